#pragma once

// The root view as the application shows it, with a user's hands on it: the HTTP and
// STOMP stubs, the published application context, the root window, and finding, clicking
// and typing as a user does. View tests own one.
#include "app_context.h"
#include "environment.h"
#include "fonts.h"
#include "local_storage.h"
#include "router.h"
#include "websocket_service.h"

#include "async_wait.h"
#include "stomp_broker_stub.h"
#include "stub_backend.h"
#include "view_window.h"

#include <QtTest>

#include <memory>

namespace velto::test {

class RootViewSession : public ViewWindow
{
public:
    StubBackend stub;
    StompBrokerStub broker;
    std::unique_ptr<WebSocketService> channel;
    std::unique_ptr<AppContext> context;

    // The window goes before the context and the channel its pages use.
    ~RootViewSession() { close(); }

    // Starts both stubs and points the environment at them (the application
    // configuration is served); install the routes next, then openRootWindow().
    void startBackends()
    {
        QVERIFY(stub.start());
        QVERIFY(broker.start());
        Environment::loadFromText("API_BASE_URL=" + stub.baseUrl().toUtf8() +
                                  "\nWEBSOCKET_URL=" + broker.url().toEncoded() + "\n");
        stub.serveAppConfig();
    }

    // The channel and the context, nothing stored, then the root window from `mainQml`;
    // it starts on the splash page and, with nothing stored, goes on to "/login".
    void openRootWindow(const char *mainQml)
    {
        channel = std::make_unique<WebSocketService>(nullptr);
        channel->setTimings(fastStompTimings());
        channel->initialize(); // the root view's start-up hook does it again
        context = std::make_unique<AppContext>(Router::instance(), channel.get());
        context->publish();
        QVERIFY(waitFor(LocalStorage::logout()));
        useBodyFontByDefault(); // as the program's start does

        QVERIFY2(openFile(QString::fromUtf8(mainQml)), "the root window was not made (the reason is logged)");
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        QTRY_COMPARE(location(), QStringLiteral("/login"));
    }

    QString location() const { return Router::instance()->currentLocation(); }
    // The text input and the trailing button of a named form field.
    QQuickItem *input(const QString &field) const
    {
        return qobject_cast<QQuickItem *>(findNamed(find(field), QStringLiteral("formFieldInput")));
    }
    QQuickItem *suffix(const QString &field) const
    {
        return qobject_cast<QQuickItem *>(findNamed(find(field), QStringLiteral("formFieldSuffix")));
    }

    void click(QQuickItem *target) const
    {
        QVERIFY(target);
        QTRY_VERIFY(target->isVisible());
        clickNow(target);
    }
    // Clicks into a form field and replaces its text by typing.
    void typeInto(const QString &field, const QString &text) const
    {
        QQuickItem *entry = input(field);
        click(entry);
        QTRY_VERIFY(entry->hasActiveFocus());
        QTest::keyClick(window(), Qt::Key_A, Qt::ControlModifier);
        type(text);
    }
};

} // namespace velto::test

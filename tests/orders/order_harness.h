#pragma once

// What the order tests share: the stub backend with the demo orders on the process-wide
// configuration, a published application context with a signed-in user and the
// capabilities the stub grants, and a prompter that answers as a test tells it.

#include "app_config.h"
#include "app_context.h"
#include "capability_auth.h"
#include "environment.h"
#include "fonts.h"
#include "local_storage.h"
#include "login_response.h"
#include "preferences.h"
#include "prompter.h"
#include "router.h"
#include "theme.h"

#include "async_wait.h"
#include "demo_data.h"
#include "stub_backend.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTemporaryDir>
#include <QFuture>
#include <QTest>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>

namespace velto::test {

// Answers confirmations and remarks from queues and records what it was asked.
class FakePrompter : public Prompter
{
public:
    struct Asked
    {
        QString kind; // "confirm" or "text"
        QString title;
        QString text; // the message or the hint
    };
    QList<std::optional<bool>> confirmAnswers;
    QList<std::optional<QString>> textAnswers;
    QList<Asked> asked;

    QFuture<std::optional<bool>> confirm(const QString &title, const QString &message) override
    {
        asked.append({QStringLiteral("confirm"), title, message});
        return QtFuture::makeReadyFuture(confirmAnswers.isEmpty() ? std::optional<bool>() : confirmAnswers.takeFirst());
    }
    QFuture<std::optional<QString>> askText(const QString &title, const QString &hint) override
    {
        asked.append({QStringLiteral("text"), title, hint});
        return QtFuture::makeReadyFuture(textAnswers.isEmpty() ? std::optional<QString>() : textAnswers.takeFirst());
    }
};

class OrderHarness
{
public:
    QTemporaryDir dir;
    StubBackend stub;
    std::unique_ptr<AppContext> context;
    FakePrompter prompter;

    // The orders path of the registry fixture.
    static QString ordersPath() { return QStringLiteral("/svc/labOrder/orders"); }
    static QString orderPath(const QString &orderId)
    {
        return QStringLiteral("/svc/labOrder/getOrder/LAB-001/") + orderId;
    }

    // Call from initTestCase.
    void start(int olderOrders = 0)
    {
        QVERIFY(dir.isValid());
        Preferences::setStorePath(dir.filePath(QStringLiteral("prefs.ini")));
        // One entry per test program: they run side by side on one keyring.
        LocalStorage::setProtectedStoreService(QStringLiteral("VeltoProviderTest-") +
                                               QCoreApplication::applicationName());
        QVERIFY(stub.start());
        Environment::loadFromText("API_BASE_URL=" + stub.baseUrl().toUtf8() + "\n");
        loadConfig();
        installDemoOrders(stub, olderOrders);
        context = std::make_unique<AppContext>(Router::instance(), nullptr);
        context->publish();
        context->authState().setUser(LoginResponse::fromJson(
            nlohmann::ordered_json{{"token", "t"}, {"type", "Bearer"}, {"refreshToken", "r"}, {"id", "USR-ADMIN-1"},
                                   {"name", "Asha Admin"}, {"roles", {"LAB_ADMIN"}}, {"entity", "LAB"},
                                   {"entityId", "LAB-001"}, {"status", "ACTIVE"}}));
        grant({QStringLiteral("LAB_ORDR:VIEW"), QStringLiteral("LAB_ORDR:*")});
        Prompter::setInstance(&prompter);
    }

    // Call from initTestCase of a test that shows pages: the fonts, no transitions, the
    // pages asking through the real dialogs, and the session stored as the app keeps it.
    void startPages(int olderOrders = 0)
    {
        QVERIFY(loadApplicationFonts());
        Theme::instance()->setTransitionDuration(0);
        start(olderOrders);
        Prompter::setInstance(nullptr);
        storeSession();
    }

    void storeSession() { test::await(LocalStorage::saveAuthData(*context->authState().currentUser())); }

    // Call from cleanupTestCase after startPages or storeSession: the stored session goes too.
    void finishSession()
    {
        test::await(LocalStorage::logout());
        finish();
    }

    // The registry of the stub (a sign-out clears it).
    void loadConfig()
    {
        test::await(AppConfig::instance().loadFromDto(
            AppConfigDTO::fromJson(nlohmann::ordered_json::parse(StubBackend::appConfigFixture().toStdString()))));
    }

    // The capabilities the signed-in user holds from now on.
    void grant(const QStringList &capabilities)
    {
        nlohmann::ordered_json data = nlohmann::ordered_json::array();
        for (const QString &c : capabilities)
            data.push_back(c.toStdString());
        stub.on("GET", QString::fromLatin1(CapabilityAuth::capabilitiesPath),
                StubReply::json(QByteArray::fromStdString(nlohmann::ordered_json{{"data", data}}.dump())));
        test::await(context->capabilities().loadCapabilities({QStringLiteral("LAB_ADMIN")}));
    }

    void finish()
    {
        Prompter::setInstance(nullptr);
        context.reset();
    }

    QByteArray lastBodyTo(const QString &path) const
    {
        const auto sent = stub.requestsTo(path);
        return sent.isEmpty() ? QByteArray() : sent.last().body;
    }
};

} // namespace velto::test

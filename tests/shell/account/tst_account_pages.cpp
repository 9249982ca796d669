// The account pages and the change-password dialog as the user sees them: the root view,
// the application context, the HTTP stub serving the demo's session and account flows,
// and the STOMP stub. The user types into the real views.
#include "app_context.h"
#include "auth_service.h"
#include "environment.h"
#include "find_named.h"
#include "fonts.h"
#include "local_storage.h"
#include "preferences.h"
#include "router.h"
#include "theme.h"
#include "websocket_service.h"

#include "async_wait.h"
#include "demo_data.h"
#include "log_capture.h"
#include "stomp_broker_stub.h"
#include "stub_backend.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>

#include <nlohmann/json.hpp>

#include <memory>

Q_IMPORT_QML_PLUGIN(Velto_ShellPlugin)

using namespace velto;
using velto::test::LogCapture;
using velto::test::StubBackend;
using Json = nlohmann::ordered_json;

namespace {

const QString kChangePath = QStringLiteral("/user/auth/v1/update-password-authenticated");

} // namespace

class TestAccountPages : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    StubBackend m_stub;
    test::StompBrokerStub m_broker;
    std::unique_ptr<LogCapture> m_log;
    std::unique_ptr<WebSocketService> m_channel;
    std::unique_ptr<AppContext> m_context;
    std::unique_ptr<QQmlEngine> m_engine;
    QPointer<QQuickWindow> m_window;
    QPointer<QObject> m_dialog;

    QObject *find(const QString &name) const { return findNamed(m_window, name); }
    QQuickItem *item(const QString &name) const { return qobject_cast<QQuickItem *>(find(name)); }
    QString location() const { return Router::instance()->currentLocation(); }

    void type(const QString &text)
    {
        for (const QChar c : text)
            QTest::keyClick(m_window, c.toLatin1());
    }
    void click(QQuickItem *target)
    {
        QVERIFY(target);
        QTRY_VERIFY(target->isVisible());
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(m_window, Qt::LeftButton, {}, centre.toPoint());
    }
    void typeInto(const QString &inputName, const QString &text)
    {
        QQuickItem *input = item(inputName);
        click(input);
        QTRY_VERIFY(input->hasActiveFocus());
        QTest::keyClick(m_window, Qt::Key_A, Qt::ControlModifier); // typing replaces what was there
        type(text);
    }
    void signIn(const QString &user, const QString &password)
    {
        test::await(AuthService(m_context->authContext()).signIn(user, password));
        QTRY_VERIFY_WITH_TIMEOUT(location() != QLatin1String("/login"), 10000);
    }
    // Opens the change-password dialog over whatever page is shown.
    void openDialog()
    {
        if (!m_dialog) {
            QQmlComponent component(m_engine.get(),
                                    QUrl(QStringLiteral("qrc:/qt/qml/Velto/Shell/account/qml/ChangePasswordDialog.qml")));
            m_dialog = component.createWithInitialProperties(
                {{QStringLiteral("parent"), QVariant::fromValue(m_window->contentItem())},
                 {QStringLiteral("formFadeDuration"), 0}});
            QVERIFY2(m_dialog, qPrintable(component.errorString()));
        }
        QVERIFY(QMetaObject::invokeMethod(m_dialog, "open"));
        QTRY_VERIFY(m_dialog->property("opened").toBool());
        QTRY_VERIFY(item("newPasswordInput") && item("newPasswordInput")->hasActiveFocus());
    }

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void changePasswordSignsOut();
    void changePasswordFieldsAndClosing();
};

void TestAccountPages::initTestCase()
{
    m_log = std::make_unique<LogCapture>();
    QVERIFY(m_dir.isValid());
    Preferences::setStorePath(m_dir.filePath("prefs.ini"));
    LocalStorage::setProtectedStoreService(QStringLiteral("VeltoProviderTest-account-pages"));
    QVERIFY(loadApplicationFonts());
    Theme::instance()->setTransitionDuration(0);

    QVERIFY(m_stub.start());
    QVERIFY(m_broker.start());
    Environment::loadFromText("API_BASE_URL=" + m_stub.baseUrl().toUtf8() + "\nWEBSOCKET_URL=" +
                              m_broker.url().toEncoded() + "\n");
    m_stub.serveAppConfig();
    test::installDemoSession(m_stub);
    test::installDemoUiConfig(m_stub);
    test::installDemoAccount(m_stub);

    m_channel = std::make_unique<WebSocketService>(nullptr);
    m_channel->setTimings(test::fastStompTimings());
    m_channel->initialize();
    m_context = std::make_unique<AppContext>(Router::instance(), m_channel.get());
    m_context->publish();
    QVERIFY(test::waitFor(LocalStorage::logout()));

    m_engine = std::make_unique<QQmlEngine>();
    m_engine->addImportPath("qrc:/qt/qml");
    QQmlComponent component(m_engine.get(), QUrl::fromLocalFile(VELTO_MAIN_QML));
    m_window = qobject_cast<QQuickWindow *>(component.create());
    QVERIFY2(m_window, qPrintable(component.errorString()));
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QTRY_COMPARE(location(), QStringLiteral("/login"));
}

void TestAccountPages::init()
{
    m_window->resize(1280, 800);
    test::await(AuthService(m_context->authContext()).logout());
    QTRY_COMPARE(location(), QStringLiteral("/login"));
    m_stub.clearRequests();
}

void TestAccountPages::cleanupTestCase()
{
    test::await(LocalStorage::logout());
    delete m_dialog;
    delete m_window;
    m_engine.reset();
}

// The new password is taken: the dialog closes and the whole session ends (tokens,
// signed-in record, channel), on "/login"; the new password opens the account.
void TestAccountPages::changePasswordSignsOut()
{
    signIn(test::kDemoUserName, test::kDemoPassword);
    QTRY_VERIFY(m_channel->isConnected());
    QVERIFY(test::await(LocalStorage::getToken()));

    openDialog();
    type("Changed#9x");
    QTest::keyClick(m_window, Qt::Key_Tab);
    QTRY_VERIFY(item("newPasswordVisibility")->hasActiveFocus()); // the eye button is next
    typeInto("confirmPasswordInput", "Changed#9x");
    QTest::keyClick(m_window, Qt::Key_Return); // Enter submits

    QTRY_VERIFY(!m_dialog->property("visible").toBool());
    QTRY_COMPARE(location(), QStringLiteral("/login"));
    QTRY_VERIFY(!test::await(LocalStorage::getToken()));
    QVERIFY(!test::await(LocalStorage::getRefreshToken()));
    QTRY_VERIFY(!m_channel->isConnected());
    QCOMPARE(m_stub.requestsTo(kChangePath).size(), 1);
    QCOMPARE(m_stub.requestsTo(QStringLiteral("/user/auth/v1/logout")).size(), 1);
    const Json body = Json::parse(m_stub.requestsTo(kChangePath)[0].body.toStdString());
    QCOMPARE(body, (Json{{"userId", nullptr}, {"otp", nullptr}, {"password", "Changed#9x"}, {"scope", "PROVIDER"}}));

    signIn(test::kDemoUserName, QStringLiteral("Changed#9x"));
    QCOMPARE(location(), QStringLiteral("/labs/LAB-001"));
}

// Field messages before anything is sent, a refusal shown in the panel, and closing by
// the close button or Esc; each opening starts with empty entries.
void TestAccountPages::changePasswordFieldsAndClosing()
{
    openDialog(); // signed out: the backend refuses the change
    click(item("resetPasswordButton"));
    QTRY_COMPARE(find("newPasswordField")->property("errorText").toString(), QStringLiteral("New Password is required"));
    QCOMPARE(find("confirmPasswordField")->property("errorText").toString(), QStringLiteral("Confirm Password is required"));
    typeInto("newPasswordInput", "Abcdef!1 ");
    typeInto("confirmPasswordInput", "Abcdef!1");
    click(item("resetPasswordButton"));
    QTRY_COMPARE(find("newPasswordField")->property("errorText").toString(),
                 QStringLiteral("Password must not begin or end with a space"));
    QCOMPARE(find("confirmPasswordField")->property("errorText").toString(), QStringLiteral("Passwords do not match"));
    QVERIFY(m_stub.requestsTo(kChangePath).isEmpty());

    typeInto("newPasswordInput", "Abcdef!1");
    click(item("resetPasswordButton"));
    QTRY_VERIFY(item("resetPasswordError")->isVisible());
    QCOMPARE(item("resetPasswordError")->findChild<QObject *>("errorPanelText")->property("text").toString(),
             QStringLiteral("Error posting data"));
    QVERIFY(m_dialog->property("visible").toBool()); // a refusal keeps the dialog
    QCOMPARE(location(), QStringLiteral("/login"));

    click(item("changePasswordClose"));
    QTRY_VERIFY(!m_dialog->property("visible").toBool());
    openDialog();
    QCOMPARE(item("newPasswordInput")->property("text").toString(), QString());
    QVERIFY(!item("resetPasswordError")->isVisible());
    QTest::keyClick(m_window, Qt::Key_Escape);
    QTRY_VERIFY(!m_dialog->property("visible").toBool());
}

QTEST_MAIN(TestAccountPages)
#include "tst_account_pages.moc"

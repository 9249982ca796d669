// The account pages and the change-password dialog as the user sees them: the root view,
// the application context, the HTTP stub serving the demo's session and account flows,
// and the STOMP stub. The user types into the real views.
#include "app_context.h"
#include "auth_service.h"
#include "environment.h"
#include "fonts.h"
#include "local_storage.h"
#include "preferences.h"
#include "reset_password_screen_controller.h"
#include "router.h"
#include "test_main.h"
#include "theme.h"
#include "user_verification_controller.h"
#include "websocket_service.h"

#include "async_wait.h"
#include "demo_data.h"
#include "log_capture.h"
#include "root_view_session.h"
#include "sent_code.h"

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

using namespace velto;
using velto::test::LogCapture;
using velto::test::sentCode;
using Json = nlohmann::ordered_json;

namespace {

// Every item of that name in the visual tree below `root` (delegates of a repeater have
// no object parent to find them by).
QList<QQuickItem *> allNamed(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> found;
    if (root->objectName() == name)
        found.append(root);
    for (QQuickItem *child : root->childItems())
        found.append(allNamed(child, name));
    return found;
}

const QString kChangePath = QStringLiteral("/user/auth/v1/update-password-authenticated");

} // namespace

class TestAccountPages : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<LogCapture> m_log;
    test::RootViewSession m_view;
    QPointer<QObject> m_dialog;

    QObject *find(const QString &name) const { return m_view.find(name); }
    QQuickItem *item(const QString &name) const { return m_view.item(name); }
    QQuickItem *input(const QString &field) const { return m_view.input(field); }
    QString location() const { return m_view.location(); }
    void type(const QString &text) const { m_view.type(text); }
    void click(QQuickItem *target) const { m_view.click(target); }
    void typeInto(const QString &field, const QString &text) const { m_view.typeInto(field, text); }
    void signIn(const QString &user, const QString &password)
    {
        test::await(AuthService(m_view.context->authContext()).signIn(user, password));
        QTRY_VERIFY_WITH_TIMEOUT(location() != QLatin1String("/login"), 10000);
    }
    // Opens the change-password dialog over whatever page is shown.
    void openDialog()
    {
        if (!m_dialog) {
            QQmlComponent component(
                m_view.engine(), QUrl(QStringLiteral("qrc:/qt/qml/Velto/Shell/account/qml/ChangePasswordDialog.qml")));
            m_dialog = component.createWithInitialProperties(
                {{QStringLiteral("parent"), QVariant::fromValue(m_view.window()->contentItem())},
                 {QStringLiteral("formFadeDuration"), 0}});
            QVERIFY2(m_dialog, qPrintable(component.errorString()));
        }
        QVERIFY(QMetaObject::invokeMethod(m_dialog, "open"));
        QTRY_VERIFY(m_dialog->property("opened").toBool());
        QTRY_VERIFY(input("newPasswordField") && input("newPasswordField")->hasActiveFocus());
    }

    // Shows a fresh page of `location` and waits until it is up.
    void show(const QString &location, const QString &pageName)
    {
        Router::instance()->go(QStringLiteral("/dashboard"));
        QTRY_VERIFY(!find(pageName));
        Router::instance()->go(location);
        QTRY_VERIFY(item(pageName) && item(pageName)->isVisible());
        settle();
    }
    // Waits until the page change and the page's entrance have ended.
    void settle()
    {
        QTRY_VERIFY(!find("rootStack")->property("busy").toBool());
        for (const char *frame : {"signupFrame", "forgotPasswordFrame", "loginFrame", "stepFrame"}) {
            if (QObject *f = find(frame))
                QTRY_COMPARE(f->property("fade").toReal(), 1.0);
        }
    }
    // The named child of the card whose title is `title`.
    QQuickItem *inCard(const QString &title, const QString &name)
    {
        const QList<QQuickItem *> cards = allNamed(m_view.window()->contentItem(), QStringLiteral("verificationCard"));
        for (QQuickItem *card : cards) {
            if (card->property("title").toString() == title && card->isVisible())
                return qobject_cast<QQuickItem *>(findNamed(card, name));
        }
        return nullptr;
    }
    // Types a code into the six boxes of a card, starting at the first.
    void enterCode(const QString &title, const QString &code)
    {
        click(inCard(title, "codeBox0"));
        QTRY_VERIFY(inCard(title, "codeBox0")->hasActiveFocus());
        type(code); // each digit moves the focus on
    }
    QString cardText(const QString &title, const QString &name)
    {
        QQuickItem *target = inCard(title, name);
        return target ? target->property("text").toString() : QStringLiteral("<none>");
    }
    // The verification panel's controller on screen: its cooldown runs fast here.
    void shortenCooldown()
    {
        QObject *panel = find("userVerification");
        QVERIFY(panel);
        auto *controller = qvariant_cast<UserVerificationController *>(panel->property("controller"));
        QVERIFY(controller);
        controller->setTickInterval(20);
    }

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void changePasswordSignsOut();
    void changePasswordFieldsAndClosing();
    void signupVerifySignOut();
    void resetThroughThePages_data();
    void resetThroughThePages();
    void verificationWithoutSession();
    void screenshots();
};

void TestAccountPages::initTestCase()
{
    m_log = std::make_unique<LogCapture>();
    QVERIFY(m_dir.isValid());
    Preferences::setStorePath(m_dir.filePath("prefs.ini"));
    LocalStorage::setProtectedStoreService(QStringLiteral("VeltoProviderTest-account-pages"));
    QVERIFY(loadApplicationFonts());
    Theme::instance()->setTransitionDuration(0);

    m_view.startBackends();
    test::installDemoSession(m_view.stub);
    test::installDemoUiConfig(m_view.stub);
    test::installDemoAccount(m_view.stub);
    m_view.openRootWindow(VELTO_MAIN_QML);
}

void TestAccountPages::init()
{
    m_view.window()->resize(1280, 800);
    test::await(AuthService(m_view.context->authContext()).logout());
    QTRY_COMPARE(location(), QStringLiteral("/login"));
    m_view.stub.clearRequests();
}

void TestAccountPages::cleanupTestCase()
{
    test::await(LocalStorage::logout());
    delete m_dialog;
    m_view.close();
}

// The new password is taken: the dialog closes and the whole session ends (tokens,
// signed-in record, channel), on "/login"; the new password opens the account.
void TestAccountPages::changePasswordSignsOut()
{
    signIn(test::kDemoUserName, test::kDemoPassword);
    QTRY_VERIFY(m_view.channel->isConnected());
    QVERIFY(test::await(LocalStorage::getToken()));

    openDialog();
    type("Changed#9x");
    QTest::keyClick(m_view.window(), Qt::Key_Tab);
    QTRY_VERIFY(m_view.suffix("newPasswordField")->hasActiveFocus()); // the eye button is next
    typeInto("confirmPasswordField", "Changed#9x");
    QTest::keyClick(m_view.window(), Qt::Key_Return); // Enter submits

    QTRY_VERIFY(!m_dialog->property("visible").toBool());
    QTRY_COMPARE(location(), QStringLiteral("/login"));
    QTRY_VERIFY(!test::await(LocalStorage::getToken()));
    QVERIFY(!test::await(LocalStorage::getRefreshToken()));
    QTRY_VERIFY(!m_view.channel->isConnected());
    QCOMPARE(m_view.stub.requestsTo(kChangePath).size(), 1);
    QCOMPARE(m_view.stub.requestsTo(QStringLiteral("/user/auth/v1/logout")).size(), 1);
    const Json body = Json::parse(m_view.stub.requestsTo(kChangePath)[0].body.toStdString());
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
    QTRY_COMPARE(find("newPasswordField")->property("errorText").toString(),
                 QStringLiteral("New Password is required"));
    QCOMPARE(find("confirmPasswordField")->property("errorText").toString(),
             QStringLiteral("Confirm Password is required"));
    typeInto("newPasswordField", "Abcdef!1 ");
    typeInto("confirmPasswordField", "Abcdef!1");
    click(item("resetPasswordButton"));
    QTRY_COMPARE(find("newPasswordField")->property("errorText").toString(),
                 QStringLiteral("Password must not begin or end with a space"));
    QCOMPARE(find("confirmPasswordField")->property("errorText").toString(), QStringLiteral("Passwords do not match"));
    // Typing clears a message; the same failing check shows it again.
    typeInto("confirmPasswordField", "Abcdef!1");
    QCOMPARE(find("confirmPasswordField")->property("errorText").toString(), QString());
    click(item("resetPasswordButton"));
    QTRY_COMPARE(find("confirmPasswordField")->property("errorText").toString(),
                 QStringLiteral("Passwords do not match"));
    QVERIFY(m_view.stub.requestsTo(kChangePath).isEmpty());

    typeInto("newPasswordField", "Abcdef!1");
    click(item("resetPasswordButton"));
    QTRY_VERIFY(item("resetPasswordError")->isVisible());
    QCOMPARE(m_view.shownText("errorPanelText", item("resetPasswordError")), QStringLiteral("Error posting data"));
    QVERIFY(m_dialog->property("visible").toBool()); // a refusal keeps the dialog
    QCOMPARE(location(), QStringLiteral("/login"));

    click(item("changePasswordClose"));
    QTRY_VERIFY(!m_dialog->property("visible").toBool());
    openDialog();
    QCOMPARE(input("newPasswordField")->property("text").toString(), QString());
    QVERIFY(!item("resetPasswordError")->isVisible());
    QTest::keyClick(m_view.window(), Qt::Key_Escape);
    QTRY_VERIFY(!m_dialog->property("visible").toBool());
}

// Sign-up through the form, then the verification page of the new account: the strip and
// resend texts, the cooldown, a wrong code and both right ones; the page then signs out.
void TestAccountPages::signupVerifySignOut()
{
    m_view.window()->resize(1280, 1400); // both cards in view
    show("/signup", "signupScreen");
    click(item("signInLink")); // "Sign In" opens the sign-in page above this one
    QTRY_COMPARE(location(), QStringLiteral("/login"));
    QVERIFY(Router::instance()->canPop());
    show("/signup", "signupScreen");
    QTRY_VERIFY(input("firstNameField")->hasActiveFocus());
    click(item("createAccountButton"));
    QTRY_COMPARE(find("firstNameField")->property("errorText").toString(), QStringLiteral("First Name is required"));
    QCOMPARE(find("phoneField")->property("errorText").toString(), QStringLiteral("Phone is required"));
    QVERIFY(m_view.stub.requestsTo(QStringLiteral("/user/v1/register/provider")).isEmpty());

    typeInto("firstNameField", "Kiran");
    QTest::keyClick(m_view.window(), Qt::Key_Tab); // Tab follows the reading order
    QTRY_VERIFY(input("lastNameField")->hasActiveFocus());
    type("Das");
    typeInto("emailField", "kiran@lab.in");
    typeInto("phoneField", "9876501234");
    typeInto("signupPasswordField", "Kiran#2025");
    typeInto("signupConfirmField", "Kiran#2025");
    QTest::keyClick(m_view.window(), Qt::Key_Return); // Enter submits

    QTRY_COMPARE_WITH_TIMEOUT(location(), QStringLiteral("/auth/verification"), 10000);
    const Json body = Json::parse(
        m_view.stub.requestsTo(QStringLiteral("/user/v1/register/provider")).value(0).body.toStdString());
    QCOMPARE(body, (Json{{"firstName", "Kiran"},
                         {"lastName", "Das"},
                         {"email", "kiran@lab.in"},
                         {"phone", "9876501234"},
                         {"companyName", ""},
                         {"password", "Kiran#2025"}}));
    QTRY_VERIFY(item("userVerificationScreen") && item("userVerificationScreen")->isVisible());
    settle();
    shortenCooldown();
    QTRY_VERIFY(inCard("Email Verification", "attemptsText"));
    QVERIFY(!item("verificationLoading")->isVisible());
    QCOMPARE(cardText("Email Verification", "attemptsText"), QStringLiteral("3 attempts remaining"));
    QCOMPARE(cardText("Mobile Verification", "resendButton"), QStringLiteral("Resend Code (3 attempts left)"));
    QTRY_VERIFY(inCard("Email Verification", "codeBox0")->hasActiveFocus()); // the first card's first box

    // A wrong code: one attempt fewer, shown in the orange strip.
    const QString emailCode = sentCode(QStringLiteral("kiran@lab.in"));
    enterCode("Email Verification",
              emailCode == QLatin1String("000000") ? QStringLiteral("111111") : QStringLiteral("000000"));
    QTRY_VERIFY(inCard("Email Verification", "codeBox5")->hasActiveFocus());
    QTest::keyClick(m_view.window(), Qt::Key_Return); // in the last box, Enter verifies
    QTRY_COMPARE(cardText("Email Verification", "attemptsText"), QStringLiteral("Only 2 attempts remaining"));
    QCOMPARE(cardText("Email Verification", "codeBox0"), QString()); // the entries are emptied
    // The focus is back in the first box: the next code is typed whole.
    QTRY_VERIFY(inCard("Email Verification", "codeBox0")->hasActiveFocus());
    const QString rightCode = sentCode(QStringLiteral("kiran@lab.in"));
    type(rightCode);
    QCOMPARE(cardText("Email Verification", "codeBox5"), rightCode.right(1));

    // A resend: the cooldown counts down, then the control is back with one resend fewer.
    click(inCard("Mobile Verification", "resendButton"));
    QTRY_VERIFY(cardText("Mobile Verification", "resendButton").startsWith(QLatin1String("Resend Code in ")));
    QVERIFY(!inCard("Mobile Verification", "resendButton")->isEnabled());
    QTRY_COMPARE(cardText("Mobile Verification", "resendButton"), QStringLiteral("Resend Code (2 attempts left)"));
    QVERIFY(inCard("Mobile Verification", "resendButton")->isEnabled());

    click(inCard("Email Verification", "verifyCodeButton"));
    QTRY_VERIFY(!inCard("Email Verification", "verifyCodeButton"));
    enterCode("Mobile Verification", sentCode(QStringLiteral("9876501234")));
    click(inCard("Mobile Verification", "verifyCodeButton"));

    // Nothing left: a full sign-out, on "/login".
    QTRY_COMPARE_WITH_TIMEOUT(location(), QStringLiteral("/login"), 10000);
    QTRY_VERIFY(!test::await(LocalStorage::getToken()));
    QCOMPARE(m_view.stub.requestsTo(QStringLiteral("/user/auth/v1/logout")).size(), 1);
}

// From the sign-in page's "Forgot Password?" by e-mail or mobile number, through the
// reset page's two steps, back on "/login"; the new password signs in.
void TestAccountPages::resetThroughThePages_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("principal");
    QTest::addColumn<QString>("newPassword");
    QTest::newRow("email") << "EMAIL"
                           << "provider@velto.demo"
                           << "Reset#2025a";
    QTest::newRow("mobile") << "MOBILE"
                            << "9800000002"
                            << "Reset#2025b";
}

void TestAccountPages::resetThroughThePages()
{
    QFETCH(QString, mode);
    QFETCH(QString, principal);
    QFETCH(QString, newPassword);

    show("/login", "loginScreen");
    click(item("forgotPasswordButton"));
    QTRY_VERIFY(item("forgotPasswordScreen") && item("forgotPasswordScreen")->isVisible());
    settle();
    QTRY_VERIFY(item("option_" + mode));
    QVERIFY(!item("sendCodeButton")->isEnabled()); // no method chosen yet
    QVERIFY(!item("principalField")->isVisible());
    click(item("option_" + mode));
    QTRY_VERIFY(item("principalField")->isVisible());
    QCOMPARE(find("principalField")->property("label").toString(),
             mode == "EMAIL" ? QStringLiteral("Email Address") : QStringLiteral("Mobile Number"));
    if (mode == "MOBILE") {
        typeInto("principalField", "98x00");
        QCOMPARE(input("principalField")->property("text").toString(), QStringLiteral("9800")); // digits only
    } else {
        typeInto("principalField", "   ");
        click(item("sendCodeButton"));
        QTRY_COMPARE(m_view.shownText("errorPanelText", item("forgotErrorPanel")),
                     QStringLiteral("Please enter a valid email address."));
    }
    typeInto("principalField", principal);
    QTest::keyClick(m_view.window(), Qt::Key_Return);
    QTRY_COMPARE(location(), QStringLiteral("/auth/reset-password/u-provider"));

    QTRY_VERIFY(item("resetPasswordScreen") && item("resetPasswordScreen")->isVisible());
    settle();
    const QString title = mode == "EMAIL" ? QStringLiteral("Email Verification")
                                          : QStringLiteral("Mobile Verification");
    QTRY_VERIFY(inCard(title, "codeBox0"));
    QCOMPARE(find("stepTitle")->property("text").toString(), QStringLiteral("Verify Identity"));
    enterCode(title, sentCode(principal));
    QTest::keyClick(m_view.window(), Qt::Key_Return);

    QTRY_COMPARE(find("stepTitle")->property("text").toString(), QStringLiteral("Reset Password"));
    QTRY_VERIFY(input("newPasswordField") && input("newPasswordField")->isVisible());
    QTRY_VERIFY(input("newPasswordField")->hasActiveFocus());
    type(newPassword);
    typeInto("confirmPasswordField", newPassword);
    QTest::keyClick(m_view.window(), Qt::Key_Return);
    QTRY_COMPARE(location(), QStringLiteral("/login"));
    const Json body = Json::parse(
        m_view.stub.requestsTo(QStringLiteral("/user/auth/v1/update-password")).value(0).body.toStdString());
    QCOMPARE(body, (Json{{"userId", "u-provider"},
                         {"otp", nullptr},
                         {"password", newPassword.toStdString()},
                         {"scope", "PROVIDER"}}));

    signIn(QString::fromLatin1(test::kDemoProviderUserName), newPassword);
    QCOMPARE(location(), QStringLiteral("/labs"));
}

// No user id and no session: no loading view that never ends and no card; "Login with
// another account" still leads away.
void TestAccountPages::verificationWithoutSession()
{
    show("/auth/verification", "userVerificationScreen");
    QTRY_VERIFY(!item("verificationLoading")->isVisible());
    QVERIFY(allNamed(m_view.window()->contentItem(), QStringLiteral("verificationCard")).isEmpty());
    QVERIFY(m_view.stub.requestsTo(QStringLiteral("/user/auth/v1/pending-verifications")).isEmpty());
    click(item("anotherAccountButton"));
    QTRY_COMPARE(location(), QStringLiteral("/login"));

    // A reset with nothing to verify goes straight to the new password; "Back to Login"
    // leaves at any step.
    show("/auth/reset-password/u-admin", "resetPasswordScreen");
    QTRY_COMPARE(find("stepTitle")->property("text").toString(), QStringLiteral("Reset Password"));
    QTRY_VERIFY(input("newPasswordField") && input("newPasswordField")->isVisible());
    click(item("backToLoginButton"));
    QTRY_COMPARE(location(), QStringLiteral("/login"));
}

// With VELTO_SCREENSHOT_DIR set (run under Xvfb for the committed pictures), saves the
// account pages and the change-password dialog.
void TestAccountPages::screenshots()
{
    const QString dir = qEnvironmentVariable("VELTO_SCREENSHOT_DIR");
    if (dir.isEmpty())
        QSKIP("VELTO_SCREENSHOT_DIR is not set");
    const auto save = [&](const QString &name) {
        QTest::qWait(900); // entrance animations
        QVERIFY(m_view.window()->grabWindow().save(QDir(dir).filePath(name + QStringLiteral(".png"))));
    };
    for (const bool dark : {false, true}) {
        Theme::instance()->setTheme(dark ? Theme::Dark : Theme::Light);
        const QString theme = dark ? QStringLiteral("dark") : QStringLiteral("light");
        for (const int width : {1280, 400}) {
            if (dark && width == 400)
                continue;
            m_view.window()->resize(width, 900);
            QTRY_COMPARE(m_view.window()->width(), width);
            const QString at = QStringLiteral("-%1-%2").arg(width).arg(theme);
            show("/signup", "signupScreen");
            save("sign-up" + at);

            // The pending demo account: two cards, one with a wrong code behind it.
            signIn(QString::fromLatin1(test::kDemoPendingUserName), QString::fromLatin1(test::kDemoPassword));
            QTRY_VERIFY(inCard("Email Verification", "codeBox0"));
            settle();
            if (cardText("Email Verification", "attemptsText") == QLatin1String("3 attempts remaining")) {
                enterCode("Email Verification", QStringLiteral("000000"));
                click(inCard("Email Verification", "verifyCodeButton"));
                QTRY_COMPARE(cardText("Email Verification", "attemptsText"),
                             QStringLiteral("Only 2 attempts remaining"));
            }
            save("verification" + at);
            test::await(AuthService(m_view.context->authContext()).logout());

            show("/auth/forgot-password", "forgotPasswordScreen");
            QTRY_VERIFY(item("option_EMAIL"));
            click(item("option_EMAIL"));
            save("forgot-password" + at);

            show("/auth/reset-password/u-admin", "resetPasswordScreen");
            save("reset-password-verify" + at);
            // The second step, as it shows after a verified code.
            find("resetPasswordScreen")->findChild<ResetPasswordScreenController *>()->onVerificationSuccess();
            QTRY_VERIFY(input("newPasswordField") && input("newPasswordField")->isVisible());
            save("reset-password" + at);

            if (width == 1280 || !dark) {
                Router::instance()->go(QStringLiteral("/dashboard")); // a page of the shell behind it
                openDialog();
                type("Short1");
                click(item("resetPasswordButton"));
                save("change-password" + at);
                QTest::keyClick(m_view.window(), Qt::Key_Escape);
            }
        }
    }
    Theme::instance()->setTheme(Theme::Light);
}

VELTO_TEST_MAIN(TestAccountPages)
#include "tst_account_pages.moc"

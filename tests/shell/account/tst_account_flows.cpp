// Sign-up, verification and password reset against the stub backend serving the demo's
// account handlers: real requests, the real protected store, the real router.
#include "account_context.h"
#include "app_context.h"
#include "environment.h"
#include "forgot_password_controller.h"
#include "local_storage.h"
#include "preferences.h"
#include "reset_password_controller.h"
#include "reset_password_screen_controller.h"
#include "router.h"
#include "signup_controller.h"
#include "test_main.h"
#include "user_api.h"
#include "user_verification_controller.h"
#include "user_verification_screen_controller.h"

#include "async_wait.h"
#include "demo_data.h"
#include "log_capture.h"
#include "sent_code.h"
#include "stub_backend.h"
#include "widget_helper.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <nlohmann/json.hpp>

using namespace velto;
using velto::test::LogCapture;
using velto::test::sentCode;
using velto::test::StubBackend;
using velto::test::StubReply;
using Json = nlohmann::ordered_json;

namespace {

using Card = VerificationCardModel;

// The verification id is what setDigit, submitVerification and resendCode take. A row number can
// shift once a verified card leaves the model, while an id read earlier still names the same card.
qint64 idAt(UserVerificationController &c, int row)
{
    return c.cards()->data(c.cards()->index(row), Card::VerificationIdRole).toLongLong();
}

// Builds a fresh index on each call, so it can stand inside QTRY_VERIFY and QTRY_COMPARE, which
// evaluate their expression again until it holds.
QVariant roleAt(UserVerificationController &c, int row, int role)
{
    return c.cards()->data(c.cards()->index(row), role);
}

// Enters a code as a user does, one character per box from box 0 on. Boxes past the end of the
// code keep what they had: "12345" leaves the sixth untouched, and an empty code, which is what
// sentCode gives when it finds no line, changes nothing.
void typeCode(UserVerificationController &c, qint64 id, const QString &code)
{
    for (int box = 0; box < code.size(); ++box)
        c.setDigit(id, box, code.mid(box, 1));
}

// The row of the card whose mode is e-mail (true) or not.
int rowOfMode(UserVerificationController &c, bool email)
{
    // The backend's order of cards is not assumed; the first card in the wanted mode wins.
    for (int row = 0; row < c.cards()->rowCount(); ++row)
        if (roleAt(c, row, Card::EmailModeRole).toBool() == email)
            return row;
    // No card has that mode. Callers use the row directly, so they first check that the expected
    // cards are there.
    return -1;
}

} // namespace

// The tests share one stub backend, one router, one published context and the accounts held by the
// demo handlers. Qt Test runs the slots in the order they are declared, and that order matters:
// signupVerifySignOut creates the account that changePasswordSignedIn uses, and each resetPassword
// row leaves a new password behind. init resets the session, the route and the recorded requests,
// but not the accounts. A new test therefore has to use its own e-mail address and phone number or
// allow for what earlier tests changed.
class TestAccountFlows : public QObject
{
    Q_OBJECT
    StubBackend m_stub;
    // Holds the preferences file of this run and is removed together with the test object.
    QTemporaryDir m_dir;
    std::unique_ptr<LogCapture> m_log; // made once the test runner has set its own handler
    // Router and context are created in initTestCase with this object as their parent, so they are
    // deleted with it and not by hand.
    Router *m_router = nullptr;
    AppContext *m_context = nullptr;

    // Signs in without the login page: asks the backend for a session, then stores it as the
    // current one. Tests that need an authenticated request call this first, because init has just
    // logged out.
    void signIn(const QString &user, const QString &password)
    {
        const LoginResponse record = test::await(AuthService(m_context->authContext()).login(user, password));
        // A QVERIFY in a helper returns from the helper only. The test counts as failed, but the
        // calling slot runs on without a stored session.
        QVERIFY(!record.id.isEmpty());
        test::await(LocalStorage::storeSession(record));
    }

private slots:
    // Runs once before all tests. Storage paths and the base URL are set before the router and the
    // context are built, so nothing is constructed against other settings.
    void initTestCase()
    {
        m_log = std::make_unique<LogCapture>();
        // When this fails Qt Test runs none of the test functions, so they need no check of their
        // own that the stub is up.
        QVERIFY(m_stub.start());
        Preferences::setStorePath(m_dir.filePath(QStringLiteral("prefs.ini")));
        // A service name of this test's own keeps the sessions stored and cleared here apart from
        // those kept under another name.
        LocalStorage::setProtectedStoreService(QStringLiteral("VeltoProviderTest-account"));
        Environment::loadFromText("API_BASE_URL=" + m_stub.baseUrl().toUtf8() + "\n");
        // What the demo session answers around the account flows: the administrator's
        // sign-in, sign-out and the verification modes.
        m_stub.on("POST", QStringLiteral("/user/auth/v1/signin"), [](const test::RecordedRequest &r) {
            // This handler knows a single user name and password. Missing fields read as empty
            // text through value() and are refused like wrong ones, instead of throwing.
            const Json body = Json::parse(r.body.toStdString());
            if (body.value("username", "") != test::kDemoUserName || body.value("password", "") != test::kDemoPassword)
                return StubReply::envelope("null", false, QStringLiteral("Invalid username or password"));
            // The id "u-admin" comes back later: in the route of the reset page and in the sign-in
            // that follows a reset.
            return StubReply::envelope(R"({"token":"a.b.c","type":"Bearer","refreshToken":"r","id":"u-admin",)"
                                       R"("name":"Asha Rao","status":"ACTIVE"})");
        });
        m_stub.on("POST", QStringLiteral("/user/auth/v1/logout"), StubReply::envelope("null"));
        // The modes are answered as a bare array, not wrapped in the envelope used by the two
        // handlers above. Its two entries are the two modes resetPassword counts.
        m_stub.on("GET", QStringLiteral("/user/auth/v1/verification-modes"),
                  StubReply::json(R"([{"label":"Email","value":"EMAIL"},{"label":"Mobile","value":"MOBILE"}])"));
        // Installed after the handlers above. Later tests sign in as newly registered users and
        // with changed passwords, which the simple sign-in handler alone would refuse.
        test::installDemoAccount(m_stub);
        // The controllers in the tests are constructed without arguments, yet they move this
        // router. They reach it through the context published below, so both must exist before the
        // first test.
        m_router = new Router(this);
        m_context = new AppContext(m_router, nullptr, nullptr, this);
        m_context->publish(); // the context the account screens work on
    }
    // Runs before each test function and before each data row. The request log is cleared last, so
    // that anything the logout or the route change may send is not counted by a test that expects
    // one request or none.
    void init()
    {
        test::await(LocalStorage::logout());
        m_router->go(QStringLiteral("/"));
        m_stub.clearRequests();
    }
    // init clears the session only ahead of a test, so the one the last test may have left is
    // removed here.
    void cleanupTestCase() { test::await(LocalStorage::logout()); }

    // The whole road of a new account: register, signed in on "/auth/verification",
    // a wrong code, a resend with its cooldown, both codes, then signed out on "/login".
    void signupVerifySignOut()
    {
        SignupController signup;
        // The spy has to exist before signup() is called, as it records only what is emitted after
        // its construction.
        QSignalSpy messages(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        // The blanks around the first name are deliberate: the registration body below must hold
        // "Meera" without them.
        signup.setProperty("firstName", " Meera ");
        signup.setProperty("lastName", "Iyer");
        signup.setProperty("email", "meera@clinic.in");
        signup.setProperty("phone", "9123456780");
        signup.setProperty("companyName", "Iyer Diagnostics");
        signup.setProperty("password", "Lab@2024x");
        signup.setProperty("confirmPassword", "Lab@2024x");
        signup.signup();
        // The busy state is set before signup() returns, not when the first answer arrives, so a
        // second click finds the form already locked.
        QVERIFY(signup.busy());
        QTRY_COMPARE(m_router->currentLocation(), QStringLiteral("/auth/verification"));
        // value(0) gives an empty list when no message was shown, so the comparison fails with a
        // readable difference instead of an index out of range.
        QCOMPARE(messages.value(0), (QVariantList{"Account created successfully", "success", true, 4000}));
        QVERIFY(signup.busy()); // the page is left busy

        const auto registered = m_stub.requestsTo(QStringLiteral("/user/v1/register/provider"));
        // Guards the index 0 used below and shows that one sign-up registers once.
        QCOMPARE(registered.size(), 1);
        // Compared byte for byte, so the order of the keys counts too. The repeated password stays
        // in the form and is not sent.
        QCOMPARE(registered[0].body,
                 QByteArray(R"({"firstName":"Meera","lastName":"Iyer","email":"meera@clinic.in",)"
                            R"("phone":"9123456780","companyName":"Iyer Diagnostics","password":"Lab@2024x"})"));
        QVERIFY(!registered[0].hasHeader("Authorization"));
        // The form signs in by itself after registering, with the e-mail address as the user name.
        const auto signin = m_stub.requestsTo(QStringLiteral("/user/auth/v1/signin"));
        QCOMPARE(Json::parse(signin.value(0).body.toStdString()).value("username", ""), "meera@clinic.in");
        const QString userId = test::await(LocalStorage::getUserId());
        QVERIFY(userId.startsWith(QLatin1String("u-new-")));

        // The panel of the verification page: no user id given, the session's is used.
        UserVerificationController panel;
        // The cooldown counts down from 30, one per tick. At 5 ms a tick that takes about 150 ms
        // and fits into the five seconds QTRY_COMPARE waits; at one second a tick it would not.
        panel.setTickInterval(5);
        panel.setVerificationType(QStringLiteral("SIGNUP"));
        QSignalSpy success(&panel, &UserVerificationController::success);
        // A second spy on the same signal. It starts empty here, so the sign-up message seen above
        // is not among its entries.
        QSignalSpy said(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        panel.start();
        QTRY_VERIFY(!panel.loading());
        QCOMPARE(panel.cards()->rowCount(), 2);
        // The raw target is compared, so the order of the query parameters is checked along with
        // the user id taken from the session.
        QCOMPARE(m_stub.requestsTo(QStringLiteral("/user/auth/v1/pending-verifications")).value(0).rawTarget,
                 QByteArray("/user/auth/v1/pending-verifications?userId=") + userId.toUtf8() +
                     "&verificationType=SIGNUP");
        const int emailRow = rowOfMode(panel, true);
        const qint64 emailId = idAt(panel, emailRow);
        QCOMPARE(roleAt(panel, emailRow, Card::TitleRole).toString(), QStringLiteral("Email Verification"));
        QCOMPARE(roleAt(panel, emailRow, Card::SubtitleRole).toString(),
                 QStringLiteral("Enter the 6-digit code sent to your email"));
        QCOMPARE(roleAt(panel, emailRow, Card::AttemptsTextRole).toString(), QStringLiteral("3 attempts remaining"));

        // Five digits: refused before any request.
        typeCode(panel, emailId, QStringLiteral("12345"));
        panel.submitVerification(emailId);
        // takeLast also removes the entry, so a later check cannot be met by this same message.
        QCOMPARE(said.takeLast(), (QVariantList{"Please enter a valid 6-digit code", "error", true, 4000}));
        QVERIFY(m_stub.requestsTo(QStringLiteral("/user/auth/v1/verify-security-code")).isEmpty());

        // A wrong code: the server's message, the entries emptied, one attempt fewer.
        const QString emailCode = sentCode(QStringLiteral("meera@clinic.in"));
        // An empty code means no console line was found for the address. Stopping here keeps the
        // wrong-code step from passing for that reason.
        QCOMPARE(emailCode.size(), 6);
        // The wrong code must differ from the real one for every possible code. A real 482913
        // gives 000000; a real 000000 gives 111111.
        const QString wrong = emailCode == QLatin1String("000000") ? QStringLiteral("111111")
                                                                   : QStringLiteral("000000");
        // Six digits overwrite the five typed before and fill the last box, so the entry needs no
        // clearing in between.
        typeCode(panel, emailId, wrong);
        panel.submitVerification(emailId);
        // The card is marked as submitting before the answer comes. Waiting for the mark to go
        // away is then a sure sign that the answer was handled.
        QVERIFY(roleAt(panel, emailRow, Card::SubmittingRole).toBool());
        QTRY_VERIFY(!roleAt(panel, emailRow, Card::SubmittingRole).toBool());
        QCOMPARE(said.takeLast(), (QVariantList{"Invalid security code", "error", true, 4000}));
        QCOMPARE(panel.getOtp(emailId), QString());
        QCOMPARE(roleAt(panel, emailRow, Card::AttemptsTextRole).toString(),
                 QStringLiteral("Only 2 attempts remaining"));
        QVERIFY(roleAt(panel, emailRow, Card::AttemptsLowRole).toBool());
        // The first recorded request is the wrong code, since the five-digit entry sent none.
        const Json verifyBody = Json::parse(
            m_stub.requestsTo(QStringLiteral("/user/auth/v1/verify-security-code")).value(0).body.toStdString());
        // Both sides are ordered_json and are compared as text, so the keys must also come in this
        // order.
        QCOMPARE(verifyBody.dump(), Json({{"code", wrong.toStdString()},
                                          {"userId", userId.toStdString()},
                                          {"verificationMode", "EMAIL"},
                                          {"verificationType", "SIGNUP"},
                                          {"scope", "PROVIDER"}})
                                        .dump());

        // A resend: one resend fewer at once, 30 seconds of cooldown, then back.
        const int phoneRow = rowOfMode(panel, false);
        const qint64 phoneId = idAt(panel, phoneRow);
        panel.resendCode(phoneId);
        // The count drops from 3 to 2 on the click, ahead of the answer. The button is disabled at
        // once too, but the countdown text appears only after the backend has confirmed.
        QCOMPARE(roleAt(panel, phoneRow, Card::ResendTextRole).toString(),
                 QStringLiteral("Resend Code (2 attempts left)"));
        QVERIFY(!roleAt(panel, phoneRow, Card::ResendEnabledRole).toBool());
        QVERIFY(said.wait());
        QCOMPARE(said.takeLast(), (QVariantList{"Security code sent", "success", true, 4000}));
        // No event loop runs between the message and these reads, so no tick can be delivered and
        // the cooldown still stands at its full 30 despite the short interval.
        QCOMPARE(roleAt(panel, phoneRow, Card::CooldownRole).toInt(), 30);
        QCOMPARE(roleAt(panel, phoneRow, Card::ResendTextRole).toString(), QStringLiteral("Resend Code in 30s"));
        QTRY_COMPARE(roleAt(panel, phoneRow, Card::CooldownRole).toInt(), 0);
        // The end of the cooldown enables the button again but does not give the used resend back:
        // two are left.
        QVERIFY(roleAt(panel, phoneRow, Card::ResendEnabledRole).toBool());
        QCOMPARE(roleAt(panel, phoneRow, Card::ResendTextRole).toString(),
                 QStringLiteral("Resend Code (2 attempts left)"));

        // The right codes: the first leaves one card, the second none, and the page signs out.
        typeCode(panel, emailId, sentCode(QStringLiteral("meera@clinic.in")));
        panel.submitVerification(emailId);
        // A verified card leaves the model. From here on phoneRow may be out of date, which is why
        // the next steps use phoneId.
        QTRY_COMPARE(panel.cards()->rowCount(), 1);
        // One card is still open, so success must not have been emitted yet.
        QCOMPARE(success.size(), 0);
        // The resend printed another line for this number. sentCode keeps the last match, so it
        // gives the code of the resend and not the first one.
        typeCode(panel, phoneId, sentCode(QStringLiteral("9123456780")));
        panel.submitVerification(phoneId);
        QTRY_COMPARE(success.size(), 1);

        // Panel and screen are not connected in this test, so the screen's handler is called by
        // hand; resetPassword covers the connected case.
        UserVerificationScreenController screen;
        screen.onVerificationSuccess();
        QTRY_COMPARE(m_router->currentLocation(), QStringLiteral("/login"));
        QVERIFY(!test::await(LocalStorage::getToken()));
        // Signing out clears the local token and also tells the backend, exactly once.
        QCOMPARE(m_stub.requestsTo(QStringLiteral("/user/auth/v1/logout")).size(), 1);

        // Verified: the account signs in as active.
        const LoginResponse again = test::await(
            AuthService(m_context->authContext()).login("meera@clinic.in", "Lab@2024x"));
        QCOMPARE(again.status, QStringLiteral("ACTIVE"));
    }

    // The e-mail address belongs to the demo account while the phone number is another one, so the
    // address is what gets refused. Unlike after a successful sign-up, the form becomes usable
    // again and the route stays where init put it.
    void signupRefused()
    {
        SignupController signup;
        QSignalSpy messages(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        signup.setProperty("firstName", "Asha");
        signup.setProperty("email", QString::fromLatin1(test::kDemoUserName));
        signup.setProperty("phone", "9000000009");
        signup.setProperty("password", "Lab@2024x");
        signup.setProperty("confirmPassword", "Lab@2024x");
        signup.signup();
        QTRY_VERIFY(!signup.busy());
        QCOMPARE(messages.value(0), (QVariantList{"An account with this email already exists", "error", true, 4000}));
        QCOMPARE(m_router->currentLocation(), QStringLiteral("/"));
    }

    // The account exists but its sign-in fails: the user signs in on "/login".
    void signupThenSignInFails()
    {
        // Later tests need the working sign-in, so the handler is kept before it is replaced by
        // one that answers with status 500. Registration is left alone and succeeds.
        const auto previous = m_stub.handler("POST", QStringLiteral("/user/auth/v1/signin"));
        m_stub.on("POST", QStringLiteral("/user/auth/v1/signin"), StubReply::json("{}", 500));
        SignupController signup;
        signup.setProperty("firstName", "Ravi");
        signup.setProperty("email", "ravi@lab.in");
        signup.setProperty("phone", "9988776655");
        signup.setProperty("password", "Lab@2024x");
        signup.setProperty("confirmPassword", "Lab@2024x");
        signup.signup();
        QTRY_COMPARE(m_router->currentLocation(), QStringLiteral("/login"));
        // Put back only after the route has changed, when the failing sign-in has been answered.
        // An earlier restore could let the sign-in succeed and lead to the verification page.
        m_stub.on("POST", QStringLiteral("/user/auth/v1/signin"), previous);
        QVERIFY(!test::await(LocalStorage::getToken()));
    }

    // Forgot password by e-mail and by mobile number, through verification to the new
    // password; the old password stops working, the new one signs in.
    void resetPassword_data()
    {
        // The principal is what the user types, the destination is where the code goes. They
        // differ in the e-mail row, whose entry has blanks around it.
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("principal");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QString>("newPassword");
        QTest::newRow("email") << "EMAIL"
                               << " admin@velto.demo "
                               << "admin@velto.demo"
                               << "Reset#2025a";
        // The number leads to the same account as the e-mail address: both rows end at user
        // "u-admin".
        QTest::newRow("mobile") << "MOBILE"
                                << "9800000001"
                                << "9800000001"
                                << "Reset#2025b";
    }

    // Walks through three controllers as the pages do: forgot password asks for a code, the panel
    // verifies it, the reset form sets the password. Each row changes the account for good, so the
    // rows build on each other.
    void resetPassword()
    {
        QFETCH(QString, mode);
        QFETCH(QString, principal);
        QFETCH(QString, destination);
        QFETCH(QString, newPassword);
        // The e-mail row starts from the demo password. The mobile row runs second and starts from
        // the password the first row set, so this literal has to match that row's newPassword.
        const QString oldPassword = QTest::currentDataTag() == QByteArray("email")
                                        ? QString::fromLatin1(test::kDemoPassword)
                                        : QStringLiteral("Reset#2025a");

        ForgotPasswordController forgot;
        QSignalSpy said(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        forgot.fetchVerificationOptions();
        QVERIFY(forgot.loadingModes());
        QTRY_VERIFY(!forgot.loadingModes());
        QCOMPARE(forgot.modes().size(), 2);
        // The mode comes first, because switching it empties the entry.
        forgot.selectMode(mode);
        forgot.setPrincipal(principal);
        forgot.submit();
        QVERIFY(forgot.submitting());
        // The user typed an address or a number, never an id. The id in the route comes from the
        // backend's answer.
        QTRY_COMPARE(m_router->currentLocation(), QStringLiteral("/auth/reset-password/u-admin"));
        QCOMPARE(said.value(0), (QVariantList{"Verification code sent successfully", "success", true, 4000}));
        const Json asked = Json::parse(
            m_stub.requestsTo(QStringLiteral("/user/auth/v1/validate-principle")).value(0).body.toStdString());
        // The key "principle" is spelled as the backend expects it. The value is the trimmed
        // entry.
        QCOMPARE(asked.dump(), Json({{"principle", principal.trimmed().toStdString()},
                                     {"verificationMode", mode.toStdString()},
                                     {"verificationType", "PASSWORD_RESET"},
                                     {"scope", "PROVIDER"}})
                                   .dump());

        ResetPasswordScreenController screen;
        screen.setProperty("userId", "u-admin");
        UserVerificationController panel;
        panel.setUserId(QStringLiteral("u-admin"));
        panel.setVerificationType(QStringLiteral("PASSWORD_RESET"));
        // Joins panel and screen as the page does, so verified() below can only turn true through
        // the panel's signal.
        connect(&panel, &UserVerificationController::success, &screen,
                &ResetPasswordScreenController::onVerificationSuccess);
        panel.start();
        // A password reset has one card, for the mode chosen above; a sign-up has two.
        QTRY_COMPARE(panel.cards()->rowCount(), 1);
        QCOMPARE(roleAt(panel, 0, Card::EmailModeRole).toBool(), mode == QLatin1String("EMAIL"));

        // Before the code is verified the password cannot be set.
        ResetPasswordController early;
        early.setProperty("userId", "u-admin");
        early.setProperty("newPassword", newPassword);
        early.setProperty("confirmPassword", newPassword);
        early.submitReset();
        // The form's own checks pass here, as both entries are equal and valid. The error is the
        // backend's refusal and has to be waited for.
        QTRY_VERIFY(!early.errorText().isEmpty());
        QCOMPARE(early.errorText(), QStringLiteral("Verify the security code before setting a new password"));

        typeCode(panel, idAt(panel, 0), sentCode(destination));
        panel.submitVerification(idAt(panel, 0));
        QTRY_VERIFY(screen.verified());

        ResetPasswordController reset;
        QSignalSpy done(&reset, &ResetPasswordController::success);
        connect(&reset, &ResetPasswordController::success, &screen, &ResetPasswordScreenController::onResetSuccess);
        reset.setProperty("userId", "u-admin");
        reset.setProperty("newPassword", newPassword);
        reset.setProperty("confirmPassword", newPassword);
        reset.submitReset();
        QVERIFY(reset.busy());
        QTRY_COMPARE(done.size(), 1);
        // The spy and the screen are called in the same emission. Once the spy has its entry the
        // screen has been told as well, so the route is compared without waiting.
        QCOMPARE(m_router->currentLocation(), QStringLiteral("/login"));
        const auto updates = m_stub.requestsTo(QStringLiteral("/user/auth/v1/update-password"));
        // last() passes over what the early attempt may have sent. "otp" is null because the code
        // is not sent again: the backend goes by the verification it has already recorded.
        QCOMPARE(updates.last().body, "{\"userId\":\"u-admin\",\"otp\":null,\"password\":\"" + newPassword.toUtf8() +
                                          "\",\"scope\":\"PROVIDER\"}");
        QVERIFY(!updates.last().hasHeader("Authorization"));

        // One verified code allows one new password.
        const ApiResponse<Json> replay = test::await(
            UserApi().updatePassword(QStringLiteral("Other#2025"), QStringLiteral("u-admin")));
        QVERIFY(!replay.success);

        // Uses the password in force before this row. Together with the next check it shows that
        // the password was replaced, not added.
        QCOMPARE(test::errorOf(AuthService(m_context->authContext()).login(test::kDemoUserName, oldPassword)),
                 QStringLiteral("Invalid username or password"));
        QCOMPARE(test::await(AuthService(m_context->authContext()).login(test::kDemoUserName, newPassword)).id,
                 QStringLiteral("u-admin"));
    }

    // The open door stays shut: a user id with "otp": null and no verified code.
    void unverifiedUpdateRefused()
    {
        const ApiResponse<Json> answer = test::await(
            UserApi().updatePassword(QStringLiteral("Open#2025x"), QStringLiteral("u-admin")));
        QVERIFY(!answer.success);
        QCOMPARE(answer.message, QStringLiteral("Verify the security code before setting a new password"));
    }

    // Without a user id (the profile menu's change of password): the authenticated path,
    // "userId": null, with the session's token.
    void changePasswordSignedIn()
    {
        // The account and its password come from signupVerifySignOut, so this test depends on that
        // one having run.
        signIn(QStringLiteral("meera@clinic.in"), QStringLiteral("Lab@2024x"));
        ResetPasswordController change;
        QSignalSpy done(&change, &ResetPasswordController::success);
        QSignalSpy said(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        // The user id is left unset, and that alone selects the authenticated endpoint checked
        // below.
        change.setProperty("newPassword", "Changed#9x");
        change.setProperty("confirmPassword", "Changed#9x");
        change.submitReset();
        QTRY_COMPARE(done.size(), 1);
        QCOMPARE(said.value(0), (QVariantList{"Password updated successfully", "success", true, 4000}));
        const auto sent = m_stub.requestsTo(QStringLiteral("/user/auth/v1/update-password-authenticated"));
        QCOMPARE(sent.size(), 1);
        QVERIFY(sent[0].header("Authorization").startsWith("Bearer "));
        QVERIFY(Json::parse(sent[0].body.toStdString())["userId"].is_null());
        // The part of the id after "u-new-" is generated, so only these six characters are
        // compared.
        QCOMPARE(test::await(AuthService(m_context->authContext()).login("meera@clinic.in", "Changed#9x")).id.left(6),
                 QStringLiteral("u-new-"));
    }

    // A refusal shows the server's message in the panel and in a snack bar.
    void changePasswordRefused()
    {
        ResetPasswordController change; // no session: the backend refuses
        QSignalSpy said(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        change.setProperty("newPassword", "Changed#9x");
        change.setProperty("confirmPassword", "Changed#9x");
        change.submitReset();
        QTRY_VERIFY(!change.busy());
        QCOMPARE(change.errorText(), QStringLiteral("Error posting data"));
        QCOMPARE(said.value(0), (QVariantList{"Error posting data", "error", true, 4000}));
    }

    // No user id and no session: no request, no card, and no endless loading view.
    void noUserNoSession()
    {
        UserVerificationController panel;
        panel.setVerificationType(QStringLiteral("SIGNUP"));
        QSignalSpy success(&panel, &UserVerificationController::success);
        panel.start();
        QTRY_VERIFY(!panel.loading());
        QCOMPARE(panel.cards()->rowCount(), 0);
        // No cards because nobody is known must not be taken for no cards because all are
        // verified: success would move the user on.
        QCOMPARE(success.size(), 0);
        QVERIFY(m_stub.requestsTo(QStringLiteral("/user/auth/v1/pending-verifications")).isEmpty());

        UserVerificationScreenController screen;
        screen.safeLogin();
        QTRY_COMPARE(m_router->currentLocation(), QStringLiteral("/login"));
    }

    // An empty list for a known user means there is nothing left to verify, so success comes
    // without a card. This relies on the resets having used up their codes, and on digitEntry,
    // which leaves one pending for the same user, being declared later.
    void nothingPendingSucceedsAtOnce()
    {
        UserVerificationController panel;
        panel.setUserId(QStringLiteral("u-admin"));
        panel.setVerificationType(QStringLiteral("PASSWORD_RESET"));
        QSignalSpy success(&panel, &UserVerificationController::success);
        panel.start();
        QVERIFY(success.wait());
        QVERIFY(panel.loading()); // the host moves on
    }

    // Focus moves: a digit goes forward (not past the sixth), emptying goes back (not
    // before the first); of a pasted text only the first digit stays.
    void digitEntry()
    {
        // Asks for a code directly through the API, so that the panel has a card to type into. The
        // code itself is never entered.
        const auto asked = test::await(
            UserApi().validatePrinciple(QStringLiteral("admin@velto.demo"), QStringLiteral("EMAIL")));
        QVERIFY(asked.success);
        UserVerificationController panel;
        panel.setUserId(QStringLiteral("u-admin"));
        panel.setVerificationType(QStringLiteral("PASSWORD_RESET"));
        panel.start();
        QTRY_COMPARE(panel.cards()->rowCount(), 1);
        const qint64 id = idAt(panel, 0);
        // setDigit returns the box to focus next, or -1 when the focus stays. "7" in box 0 gives
        // 1, the first digit of "123456" in box 1 gives 2, and "x9" in box 2 skips the letter,
        // keeps 9 and gives 3.
        QCOMPARE(panel.setDigit(id, 0, QStringLiteral("7")), 1);
        QCOMPARE(panel.setDigit(id, 1, QStringLiteral("123456")), 2);
        QCOMPARE(panel.setDigit(id, 2, QStringLiteral("x9")), 3);
        QCOMPARE(panel.setDigit(id, 5, QStringLiteral("4")), -1);
        // getOtp joins the filled boxes and skips the gaps: 7, 1, 9 and the 4 in the sixth box
        // read as "7194", although two boxes between them are empty.
        QCOMPARE(panel.getOtp(id), QStringLiteral("7194"));
        QCOMPARE(panel.setDigit(id, 5, QString()), 4);
        // A text without a digit empties the box like an empty text. Box 0 has none before it, so
        // the focus stays.
        QCOMPARE(panel.setDigit(id, 0, QStringLiteral("a")), -1);
        QCOMPARE(panel.getOtp(id), QStringLiteral("19"));
        // Box 6 does not exist, as the boxes run from 0 to 5. The digit is dropped and the list
        // below is unchanged.
        QCOMPARE(panel.setDigit(id, 6, QStringLiteral("1")), -1);
        // Unlike getOtp, this role keeps the positions: an empty text stands for each empty box.
        QCOMPARE(roleAt(panel, 0, Card::DigitsRole).toStringList(), (QStringList{"", "1", "9", "", "", ""}));
    }
};

// The class is declared in this source file, so its moc output has to be included after it.
VELTO_TEST_GUILESS_MAIN(TestAccountFlows)
#include "tst_account_flows.moc"

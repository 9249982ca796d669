// The account forms' pure parts: field checks in their order, the registration body,
// the verification cards' texts and the forgot-password formats.
#include "account_form.h"
#include "forgot_password_controller.h"
#include "reset_password_controller.h"
#include "signup_controller.h"
#include "test_main.h"
#include "verification_card_model.h"
#include "widget_helper.h"

#include <QSignalSpy>
#include <QtTest>

#include <nlohmann/json.hpp>

using namespace velto;

// Checks what the account forms decide by themselves, without a stub backend, a router or a
// context. Most tests come in pairs: a function ending in _data lists rows, and the function of
// the same name runs once per row with a fresh controller. The expected texts are those the user
// sees, so a change of wording has to be made here too.
class TestAccountForms : public QObject
{
    Q_OBJECT

private slots:
    // An empty expected message means valid.
    void signupFields_data()
    {
        // The field names the controller property to change; the property holding its error is
        // derived from it in signupFields.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");

        // Blanks alone count as nothing entered.
        QTest::newRow("first name: blanks") << "firstName"
                                            << "   "
                                            << "First Name is required";
        QTest::newRow("first name: given") << "firstName"
                                           << "Asha"
                                           << "";
        QTest::newRow("email: empty") << "email"
                                      << ""
                                      << "Email is required";
        // The rows with one, two, four and five letters pin both edges of the rule: the ending
        // must have two to four letters.
        QTest::newRow("email: two-letter ending") << "email"
                                                  << "a@b.in"
                                                  << "";
        QTest::newRow("email: four-letter ending") << "email"
                                                   << "a@b.info"
                                                   << "";
        QTest::newRow("email: five-letter ending") << "email"
                                                   << "a@b.email"
                                                   << "Enter a valid email";
        QTest::newRow("email: one-letter ending") << "email"
                                                  << "a@b.c"
                                                  << "Enter a valid email";
        // Sign-up checks the address as typed, so a leading blank is an error here. The
        // forgot-password form trims first and accepts the same address.
        QTest::newRow("email: checked as typed") << "email"
                                                 << " a@b.in"
                                                 << "Enter a valid email";
        QTest::newRow("phone: blanks") << "phone"
                                       << "  "
                                       << "Phone is required";
        // Together with the rows for 9 and 5 this marks the range of the first digit: 6 is the
        // lowest accepted, 5 is refused.
        QTest::newRow("phone: starts with 6") << "phone"
                                              << "6123456789"
                                              << "";
        QTest::newRow("phone: starts with 9") << "phone"
                                              << "9123456789"
                                              << "";
        QTest::newRow("phone: starts with 5") << "phone"
                                              << "5123456789"
                                              << "Enter a valid Indian phone number";
        // Ten valid digits and one blank: the number is not trimmed before the check, although the
        // request body trims it.
        QTest::newRow("phone: trailing space") << "phone"
                                               << "9123456789 "
                                               << "Enter a valid Indian phone number";
        QTest::newRow("phone: nine digits") << "phone"
                                            << "912345678"
                                            << "Enter a valid Indian phone number";
        // The rules in their order: each row passes the rules above it.
        QTest::newRow("password: blanks") << "password"
                                          << "        "
                                          << "Password is required";
        // Has a capital, a digit and a special character but only seven characters, so length is
        // the one rule it breaks.
        QTest::newRow("password: seven") << "password"
                                         << "Abcde1!"
                                         << "Password must be at least 8 characters long";
        // Exactly eight characters, which the length rule accepts. The capital, the digit and the
        // special character are all missing, and only the first of them is reported.
        QTest::newRow("password: lower case") << "password"
                                              << "abcdefgh"
                                              << "Must contain at least one uppercase letter";
        QTest::newRow("password: one capital") << "password"
                                               << "Abcdefgh"
                                               << "Must contain at least one number";
        QTest::newRow("password: digit") << "password"
                                         << "Abcdefg1"
                                         << "Must contain at least one special character";
        // Must equal the confirmation that signupFields fills in, or the form as a whole would not
        // be valid and the row would fail.
        QTest::newRow("password: accepted") << "password"
                                            << "Abcdef!1"
                                            << "";
        // Meets the rules above, so the blank at the end is the only thing wrong. It is refused
        // and not cut off, because the password is sent as typed.
        QTest::newRow("password: trailing space") << "password"
                                                  << "Abcdef!1 "
                                                  << "Password must not begin or end with a space";
        QTest::newRow("password: leading space") << "password"
                                                 << " Abcdef!1"
                                                 << "Password must not begin or end with a space";
        // An empty confirmation gets its own message, not the one about passwords that differ.
        QTest::newRow("confirm: empty") << "confirm"
                                        << ""
                                        << "Confirm Password is required";
        // The two passwords are compared without trimming, so a single blank makes them differ.
        QTest::newRow("confirm: trailing space differs") << "confirm"
                                                         << "Abcdef!1 "
                                                         << "Passwords do not match";
        QTest::newRow("confirm: equal") << "confirm"
                                        << "Abcdef!1"
                                        << "";
    }

    // Starts from a form in which all required fields are valid and replaces one, so the result
    // depends on the row's value alone. Last name and company name stay unset, as validation does
    // not need them.
    void signupFields()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, message);
        SignupController c;
        c.setProperty("firstName", "Asha");
        c.setProperty("email", "asha@lab.in");
        c.setProperty("phone", "9876543210");
        c.setProperty("password", "Abcdef!1");
        c.setProperty("confirmPassword", "Abcdef!1");
        // The row name "confirm" stands for confirmPassword; other names are used as they are. The
        // Latin-1 bytes are a temporary that lives until the end of this statement, so the pointer
        // must not be kept for later.
        c.setProperty(field == QLatin1String("confirm") ? "confirmPassword" : field.toLatin1().constData(), value);
        // The return value and the message have to agree: valid exactly when no message is
        // expected.
        QCOMPARE(c.validate(), message.isEmpty());
        const char *error = field == QLatin1String("confirm") ? "confirmPasswordError" : nullptr;
        // The error property is the field name with "Error" added, so phone gives phoneError. Only
        // this field's text is read: a row that changes the password also makes the confirmation
        // differ, and that message is not looked at.
        const QString shown =
            c.property(error ? error : (field + QStringLiteral("Error")).toLatin1().constData()).toString();
        QCOMPARE(shown, message);
    }

    // Last name and company name are not checked and go as empty texts; the password
    // goes exactly as typed, everything else trimmed.
    void signupPayload()
    {
        // The body is built directly, without validate(), so the blanks around the address are
        // trimmed here although the field check would refuse them.
        SignupController c;
        c.setProperty("firstName", "  Asha ");
        c.setProperty("email", " asha@lab.in ");
        c.setProperty("phone", "9876543210");
        // The blank inside the password has to survive into the body.
        c.setProperty("password", "Abc def!1");
        c.setProperty("confirmPassword", "Abc def!1");
        // The text is compared as a whole, which fixes the order of the keys and shows that the
        // confirmation is not part of the body.
        QCOMPARE(QString::fromStdString(c.buildSignupPayload().dump()),
                 QStringLiteral(R"({"firstName":"Asha","lastName":"","email":"asha@lab.in","phone":"9876543210",)"
                                R"("companyName":"","password":"Abc def!1"})"));
    }

    void signupRefusesInvalidWithoutRequest()
    {
        SignupController c;
        // Counts changes of the busy state, so even a short switch on and off again during
        // signup() would show.
        QSignalSpy busy(&c, &SignupController::busyChanged);
        c.signup();
        QVERIFY(!c.busy());
        QCOMPARE(busy.size(), 0);
        // The first and a later field both have their message after one call: validation goes
        // through the whole form and does not stop at the first error.
        QCOMPARE(c.firstNameError(), QStringLiteral("First Name is required"));
        QCOMPARE(c.passwordError(), QStringLiteral("Password is required"));
    }

    void resetPanelFields_data()
    {
        // Both errors are listed in each row, since the two fields are checked separately and one
        // can fail without the other.
        QTest::addColumn<QString>("newPassword");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<QString>("newError");
        QTest::addColumn<QString>("confirmError");
        QTest::newRow("both empty") << ""
                                    << ""
                                    << "New Password is required"
                                    << "Confirm Password is required";
        // The password breaks a rule but the confirmation equals it, so only the first field gets
        // a message.
        QTest::newRow("rule") << "abcdefgh"
                              << "abcdefgh"
                              << "Must contain at least one uppercase letter"
                              << "";
        QTest::newRow("blank at end") << "Abcdef!1 "
                                      << "Abcdef!1 "
                                      << "Password must not begin or end with a space"
                                      << "";
        // The reverse case: the new password is valid and only the confirmation is wrong.
        QTest::newRow("differ by a trailing space") << "Abcdef!1"
                                                    << "Abcdef!1 "
                                                    << ""
                                                    << "Passwords do not match";
        QTest::newRow("valid") << "Abcdef!1"
                               << "Abcdef!1"
                               << ""
                               << "";
    }

    // Sets both entries without a user id; validate() fills the two error texts without one. QTEST
    // compares each with the row's column of that name.
    void resetPanelFields()
    {
        QFETCH(QString, newPassword);
        QFETCH(QString, confirm);
        ResetPasswordController c;
        c.setProperty("newPassword", newPassword);
        c.setProperty("confirmPassword", confirm);
        c.validate();
        QTEST(c.newPasswordError(), "newError");
        QTEST(c.confirmPasswordError(), "confirmError");
    }

    void attemptsStrip_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        // Three is the last count with the neutral text. From two down the text begins with
        // "Only", which goes with the low-attempts mark of the card.
        QTest::newRow("3: neutral") << 3 << "3 attempts remaining";
        QTest::newRow("2: plural") << 2 << "Only 2 attempts remaining";
        QTest::newRow("1: singular") << 1 << "Only 1 attempt remaining";
        // The plural needs more than one, so zero takes the singular form like one.
        QTest::newRow("0: singular") << 0 << "Only 0 attempt remaining";
    }

    // attemptsText is called on the class itself, so the text can be checked without a model or a
    // card.
    void attemptsStrip()
    {
        QFETCH(int, count);
        QTEST(VerificationCardModel::attemptsText(count), "text");
    }

    void resendText_data()
    {
        // While the cooldown is above zero it decides the text and the count is not shown: 2 left
        // with 30 to go reads "Resend Code in 30s".
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("cooldown");
        QTest::addColumn<QString>("text");
        QTest::newRow("3 left") << 3 << 0 << "Resend Code (3 attempts left)";
        QTest::newRow("2 left") << 2 << 0 << "Resend Code (2 attempts left)";
        // One attempt left takes the singular here too.
        QTest::newRow("1 left") << 1 << 0 << "Resend Code (1 attempt left)";
        QTest::newRow("cooldown 30") << 2 << 30 << "Resend Code in 30s";
        QTest::newRow("cooldown 1") << 2 << 1 << "Resend Code in 1s";
    }

    // Both inputs are passed as plain numbers, so no timer has to run for the countdown texts.
    void resendText()
    {
        QFETCH(int, count);
        QFETCH(int, cooldown);
        QTEST(VerificationCardModel::resendText(count, cooldown), "text");
    }

    void principalFormats_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("error"); // empty: the request would go out
        // Each mode has a single message for whatever is wrong with the entry. Blanks alone get
        // the format message too, not one about a missing value.
        const QString email = QStringLiteral("Please enter a valid email address.");
        const QString mobile = QStringLiteral("Please enter a valid 10-digit mobile number.");
        QTest::newRow("email: spaces only") << "EMAIL"
                                            << "   " << email;
        // The sign-up form refuses an address with blanks around it; here they are removed before
        // the check.
        QTest::newRow("email: trimmed before the check") << "EMAIL"
                                                         << " a@b.in "
                                                         << "";
        QTest::newRow("email: five-letter ending") << "EMAIL"
                                                   << "a@b.email" << email;
        // Ten digits starting with 9 pass; the two rows below change the first digit or the
        // length, one at a time.
        QTest::newRow("mobile: begins with 9") << "MOBILE"
                                               << "9876543210"
                                               << "";
        QTest::newRow("mobile: begins with 5") << "MOBILE"
                                               << "5876543210" << mobile;
        QTest::newRow("mobile: eleven digits") << "MOBILE"
                                               << "98765432101" << mobile;
    }

    // Format checks stop before any request (no backend is configured here: a request
    // would come back as a failure snack bar instead).
    void principalFormats()
    {
        QFETCH(QString, mode);
        QFETCH(QString, entry);
        QFETCH(QString, error);
        // A valid entry would make submit() send a request, so these rows call the format check
        // directly on the trimmed entry and end here.
        if (error.isEmpty()) {
            QCOMPARE(mode == QLatin1String("EMAIL") ? ForgotPasswordController::isValidEmail(entry.trimmed())
                                                    : ForgotPasswordController::isValidMobile(entry.trimmed()),
                     true);
            return;
        }
        ForgotPasswordController c;
        // The mode has to be chosen before the entry is set, because a change of mode clears it.
        c.selectMode(mode);
        c.setPrincipal(entry);
        QSignalSpy messages(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        c.submit();
        // Read right after submit() without waiting: a format error is known before the call
        // returns. The text belongs to the field, so no snack bar is shown.
        QCOMPARE(c.errorText(), error);
        QVERIFY(!c.submitting());
        QCOMPARE(messages.size(), 0);
    }

    // Another mode empties the entry and the error; labels follow the mode, and a third
    // mode code keeps the e-mail helper under the "Mobile Number" label.
    void modeSwitch()
    {
        ForgotPasswordController c;
        c.selectMode(QStringLiteral("EMAIL"));
        QCOMPARE(c.principalLabel(), QStringLiteral("Email Address"));
        c.setPrincipal(QStringLiteral("nope"));
        // "nope" is no e-mail address, so this leaves an error behind for the switch below to
        // clear.
        c.submit();
        QVERIFY(!c.errorText().isEmpty());
        c.selectMode(QStringLiteral("MOBILE"));
        QCOMPARE(c.principal(), QString());
        QCOMPARE(c.errorText(), QString());
        QCOMPARE(c.principalLabel(), QStringLiteral("Mobile Number"));
        QCOMPARE(c.principalHelper(), QStringLiteral("Enter 10-digit mobile number"));
        QVERIFY(c.mobileMode());
        // Label and helper ask different questions. The label is "Email Address" for EMAIL and
        // "Mobile Number" otherwise; the helper speaks of ten digits for MOBILE and of the e-mail
        // otherwise. A third code therefore gets one text from each side, and mobileMode() stays
        // false.
        c.selectMode(QStringLiteral("WHATSAPP"));
        QCOMPARE(c.principalLabel(), QStringLiteral("Mobile Number"));
        QCOMPARE(c.principalHelper(), QStringLiteral("Enter your registered email"));
        QVERIFY(!c.mobileMode());
    }
};

// Runs without a GUI application: the controllers and the card texts are used here without any
// window.
VELTO_TEST_GUILESS_MAIN(TestAccountForms)
#include "tst_account_forms.moc"

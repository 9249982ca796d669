// The user form: every field's message at once, the roles rule, the password rules when
// adding, the confirmation in both modes, the body handed over, the header's subtitle,
// the generated password (from the cryptographic source, uniform over its alphabet and
// always passing the form's own rule) and no second submit while a save runs.

#include "password_generator.h"
#include "test_main.h"
#include "user.h"
#include "user_form_controller.h"
#include "validation_helper.h"

#include <QSignalSpy>
#include <QtTest>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>

using namespace velto;
using Json = nlohmann::ordered_json;

namespace {

// Each option is the label followed by the value, and toggleRole() takes the value. The order
// matters, since bodyHandedOver() checks the chips by position.
QList<Option> roleOptions()
{
    return {{QStringLiteral("Lab Admin"), QStringLiteral("LAB_ADMIN")},
            {QStringLiteral("Phlebotomist"), QStringLiteral("PHLEBOTOMIST")},
            {QStringLiteral("Pathologist"), QStringLiteral("PATHOLOGIST")}};
}

// FIELD_TECHNICIAN has no entry in roleOptions() on purpose: it shows that a role the form cannot
// display still survives an edit.
User editedUser()
{
    return User::fromJson(Json::parse(R"({"id":"u-7","firstName":"Ravi","lastName":"Kumar","email":"ravi@velto.demo",
        "phone":"9811000101","roles":["PHLEBOTOMIST","FIELD_TECHNICIAN"],"status":"ACTIVE"})"));
}

// No user means the form adds one; editing() passes a user and gets the other mode. The password
// and id checks differ between the two.
std::unique_ptr<UserFormController> adding()
{
    return std::make_unique<UserFormController>(std::nullopt, roleOptions());
}

std::unique_ptr<UserFormController> editing()
{
    return std::make_unique<UserFormController>(editedUser(), roleOptions());
}

// Fills every field of an added user validly, a role included.
void fillValid(UserFormController &form)
{
    // Last name and e-mail are left out because neither is required. Call this once on a fresh
    // form: toggleRole() flips the role, so a second call would unselect LAB_ADMIN and the submit
    // would fail.
    FormModel *f = form.form();
    f->setValue("firstName", "Asha");
    f->setValue("phone", "9876543210");
    f->setValue("password", "Secret1!");
    f->setValue("confirmPassword", "Secret1!");
    form.toggleRole("LAB_ADMIN");
}

} // namespace

// Each test builds its own controller, sets fields through form() as the view would, and calls
// submit(). A false result leaves messages in errors() and roleError(); a true one emits submitted
// and leaves the result in body(), which is therefore read only after a successful submit.
class TestUserForm : public QObject
{
    Q_OBJECT

private slots:
    void everyMessageAtOnce()
    {
        auto form = adding();
        // The spy has to exist before submit(), since it records only what is emitted after its
        // construction.
        QSignalSpy submitted(form.get(), &UserFormController::submitted);
        QVERIFY(!form->submit());
        const QVariantMap errors = form->form()->errors();
        QCOMPARE(errors.value("firstName").toString(), QStringLiteral("First Name is required"));
        QCOMPARE(errors.value("phone").toString(), QStringLiteral("Phone is required"));
        QCOMPARE(errors.value("password").toString(), QStringLiteral("Password is required"));
        QCOMPARE(errors.value("confirmPassword").toString(), QStringLiteral("Confirm Password is required"));
        QVERIFY(!errors.contains("lastName"));
        QVERIFY(!errors.contains("email")); // an empty e-mail is accepted
        // The missing role is reported by its own flag, not as an entry in the errors map.
        QVERIFY(form->roleError());
        QCOMPARE(submitted.size(), 0);
    }

    void rolesAloneStopTheSubmit()
    {
        auto form = adding();
        fillValid(*form);
        // The second toggle undoes the one in fillValid(), which leaves every field valid and the
        // role list empty.
        form->toggleRole("LAB_ADMIN"); // unselected again
        QSignalSpy submitted(form.get(), &UserFormController::submitted);
        QVERIFY(!form->submit());
        QVERIFY(form->roleError());
        QVERIFY(form->form()->errors().isEmpty());
        form->toggleRole("PATHOLOGIST");
        // Choosing a role clears the error at once, without waiting for the next submit.
        QVERIFY(!form->roleError());
        QVERIFY(form->submit());
        QCOMPARE(submitted.size(), 1);
    }

    // The password rules when adding, first failure only; none apply when editing.
    void passwordRules_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        // This password has a capital, digits and a special character, so its length of seven is
        // the only rule it breaks.
        QTest::newRow("seven characters") << "Abc12!x"
                                          << "Password must be at least 8 characters long";
        // The digit and the special character are missing too; the expected message shows that the
        // capital is checked before them.
        QTest::newRow("no capital") << "abcdefgh"
                                    << "Must contain at least one uppercase letter";
        // A special character is missing as well, so this row fixes the number rule as the earlier
        // of the two.
        QTest::newRow("no digit") << "Abcdefgh"
                                  << "Must contain at least one number";
        QTest::newRow("no special character") << "Abcdefg1"
                                              << "Must contain at least one special character";
        // Three spaces count as nothing typed, which is why the message is "required" and not the
        // one about eight characters.
        QTest::newRow("blank") << "   "
                               << "Password is required";
        QTest::newRow("valid") << "Abcdef1!"
                               << "";
        QTest::newRow("valid with a quote mark") << "Abcdef1\""
                                                 << "";
    }
    void passwordRules()
    {
        QFETCH(QString, password);
        QFETCH(QString, message);
        auto form = adding();
        fillValid(*form);
        // Both fields get the same text, so a mismatch can never be what stops the submit.
        form->form()->setValue("password", password);
        form->form()->setValue("confirmPassword", password);
        // An empty expected message stands for a valid row, so one comparison covers both
        // outcomes.
        QCOMPARE(form->submit(), message.isEmpty());
        QCOMPARE(form->form()->error("password"), message);

        // The same row in edit mode has to pass whatever the password is: even "abcdefgh" or three
        // spaces goes through once both fields agree.
        auto edit = editing();
        edit->form()->setValue("password", password);
        edit->form()->setValue("confirmPassword", password);
        QVERIFY(edit->submit());
    }

    // A typed password goes only once confirmed, in both modes; both empty leave the
    // stored password unchanged (null).
    void confirmation_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<QString>("message");
        QTest::newRow("edit: both empty") << true << ""
                                          << ""
                                          << "";
        QTest::newRow("edit: confirmation left empty") << true << "Secret1!"
                                                       << ""
                                                       << "Passwords do not match";
        // The comparison works both ways: a confirmation without a password is a mismatch, not
        // something to ignore.
        QTest::newRow("edit: only a confirmation") << true << ""
                                                   << "Secret1!"
                                                   << "Passwords do not match";
        QTest::newRow("edit: different") << true << "Secret1!"
                                         << "Secret2!"
                                         << "Passwords do not match";
        QTest::newRow("edit: equal") << true << "Secret1!"
                                     << "Secret1!"
                                     << "";
        // Both texts satisfy every password rule and differ only in the last character, so the
        // confirmation is the only possible error.
        QTest::newRow("add: different") << false << "Secret1!"
                                        << "Secret1?"
                                        << "Passwords do not match";
        QTest::newRow("add: equal") << false << "Secret1!"
                                    << "Secret1!"
                                    << "";
    }
    void confirmation()
    {
        QFETCH(bool, edit);
        QFETCH(QString, password);
        QFETCH(QString, confirm);
        QFETCH(QString, message);
        // An edited form is already filled from its record, so only an added one needs
        // fillValid(). The row's two passwords then overwrite the valid ones.
        auto form = edit ? editing() : adding();
        if (!edit)
            fillValid(*form);
        form->form()->setValue("password", password);
        form->form()->setValue("confirmPassword", confirm);
        QSignalSpy submitted(form.get(), &UserFormController::submitted);
        QCOMPARE(form->submit(), message.isEmpty());
        QCOMPARE(form->form()->error("confirmPassword"), message);
        // A refused submit must emit nothing, and an accepted one must emit exactly once.
        QCOMPARE(submitted.size(), message.isEmpty() ? 1 : 0);
        if (message.isEmpty())
            QCOMPARE(form->body()["password"], password.isEmpty() ? Json() : Json(password.toStdString()));
    }

    void contactChecks_data()
    {
        // The key column names the field under test, so phone and e-mail rows share one test body.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // Ten digits are not enough: a first digit of 5 is refused, while "6000000000" further
        // down passes.
        QTest::newRow("phone starting with 5") << "phone"
                                               << "5123456789"
                                               << "Enter a valid Indian phone number";
        // The phone is checked as typed. The space is not trimmed first, unlike those around the
        // first name in bodyHandedOver().
        QTest::newRow("phone with a leading space") << "phone"
                                                    << " 9876543210"
                                                    << "Enter a valid Indian phone number";
        QTest::newRow("phone of nine digits") << "phone"
                                              << "987654321"
                                              << "Enter a valid Indian phone number";
        QTest::newRow("phone") << "phone"
                               << "6000000000"
                               << "";
        QTest::newRow("e-mail without domain") << "email"
                                               << "asha@"
                                               << "Enter a valid email";
        QTest::newRow("e-mail") << "email"
                                << "asha.rao@velto.demo"
                                << "";
    }
    void contactChecks()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(QString, message);
        auto form = adding();
        // The rest of the form is made valid first, so the result of submit() depends on the one
        // field set next.
        fillValid(*form);
        form->form()->setValue(key, text);
        QCOMPARE(form->submit(), message.isEmpty());
        QCOMPARE(form->form()->error(key), message);
    }

    void bodyHandedOver()
    {
        auto form = editing();
        QCOMPARE(form->title(), QStringLiteral("Edit User"));
        QCOMPARE(form->submitLabel(), QStringLiteral("Update User"));
        // The password is never filled from the record.
        QCOMPARE(form->form()->text("password"), QString());
        // The outer spaces are dropped from the body: "  Ravi " is handed over as "Ravi".
        form->form()->setValue("firstName", "  Ravi ");
        // A cleared field has to arrive as an empty string. If it were left out or null, the body
        // compared below would differ.
        form->form()->setValue("lastName", "");
        form->form()->setValue("email", "");
        form->toggleRole("LAB_ADMIN");
        // The whole dump is compared as text, so the order of the keys counts too. ordered_json
        // keeps them in the order they were inserted.
        QVERIFY(form->submit());
        // The edited user's roles in their order, one without an option included; the
        // one chosen later after them.
        QCOMPARE(QString::fromStdString(form->body().dump()),
                 QStringLiteral(R"({"id":"u-7","firstName":"Ravi","lastName":"","email":"","phone":"9811000101",)"
                                R"("roles":["PHLEBOTOMIST","FIELD_TECHNICIAN","LAB_ADMIN"],"password":null})"));
        // Only the options get chips; the selected ones are marked.
        const QVariantList chips = form->roleChips();
        // The user now has three roles and there are three chips, but they are not the same three:
        // FIELD_TECHNICIAN has no chip, and PATHOLOGIST has one that is unselected.
        QCOMPARE(chips.size(), 3);
        QVERIFY(chips.at(0).toMap().value("selected").toBool());
        QVERIFY(chips.at(1).toMap().value("selected").toBool());
        QVERIFY(!chips.at(2).toMap().value("selected").toBool());

        auto added = adding();
        fillValid(*added);
        QVERIFY(added->submit());
        // A new user has no id yet, so the body carries null where an edited user's has "u-7".
        QCOMPARE(added->body()["id"], Json());
        QCOMPARE(added->body()["password"], "Secret1!");
    }

    void subtitle_data()
    {
        // The rows walk down the fallbacks: names, then e-mail, then phone, then the fixed text.
        // The second row has both e-mail and phone to show which comes first.
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("subtitle");
        QTest::newRow("names") << R"({"id":"1","firstName":"Ravi","lastName":"Kumar","email":"r@x.in"})"
                               << "Ravi Kumar";
        QTest::newRow("e-mail without names") << R"({"id":"1","email":"r@x.in","phone":"9800000000"})"
                                              << "r@x.in";
        QTest::newRow("phone only") << R"({"id":"1","phone":"9800000000"})"
                                    << "9800000000";
        QTest::newRow("nothing") << R"({"id":"1"})"
                                 << "New User";
    }
    void subtitle()
    {
        QFETCH(QString, json);
        QFETCH(QString, subtitle);
        UserFormController form(User::fromJson(Json::parse(json.toStdString())), roleOptions());
        QCOMPARE(form.subtitle(), subtitle);
        QSignalSpy changed(&form, &UserFormController::subtitleChanged);
        form.form()->setValue("firstName", "Meera");
        // The subtitle follows what is typed, not the loaded record. The first row becomes "Meera
        // Kumar"; in the others the typed name replaces the e-mail, the phone or "New User". The
        // check searches the row's raw JSON, so "Kumar" may appear there only as the last name.
        QCOMPARE(form.subtitle(), QStringLiteral("Meera") + (json.contains("Kumar") ? " Kumar" : ""));
        // At least one signal is required, not exactly one, so the form may also announce a change
        // more than once.
        QVERIFY(changed.size() >= 1);
    }

    // Many draws: every character from the alphabet, each about as often as another
    // (a byte taken modulo 72 without rejection would give the first 40 characters a
    // third more draws than the rest).
    void generatorDrawsUniformlyFromItsAlphabet()
    {
        const QString alphabet = passwordgen::alphabet();
        QCOMPARE(alphabet.size(), 72);
        // 288000 is 72 times 4000, which makes the expected count of each character a round
        // number.
        const QString drawn = passwordgen::draw(288000);
        QCOMPARE(drawn.size(), 288000);
        QHash<QChar, int> counts;
        for (QChar c : drawn)
            ++counts[c];
        // Every character of the alphabet has to turn up at least once. With the membership check
        // in the loop, this means that exactly the alphabet is drawn.
        QCOMPARE(counts.size(), 72);
        // The limits are about six standard deviations from 4000, so chance alone practically
        // never fails the test. The biased draw would: 256 is 3 x 72 + 40, so the first 40
        // characters would get 4/256 of the draws, 4500 each, and the rest 3/256, 3375 each. Both
        // lie outside 3600 to 4400.
        int least = INT_MAX;
        int most = 0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            QVERIFY2(alphabet.contains(it.key()), qPrintable(QString(it.key())));
            least = std::min(least, it.value());
            most = std::max(most, it.value());
        }
        // 4000 expected each; a standard deviation is about 63.
        QVERIFY2(least > 3600 && most < 4400, qPrintable(QStringLiteral("%1..%2").arg(least).arg(most)));
    }

    void generatedPasswordPassesTheFormsRule()
    {
        auto form = adding();
        fillValid(*form);
        QSet<QString> seen;
        // A generator that only sometimes misses a required kind of character could pass a single
        // try, so the rule is checked on 500 passwords.
        for (int i = 0; i < 500; ++i) {
            form->generatePassword();
            const QString password = form->form()->text("password");
            QCOMPARE(password.size(), 10);
            QCOMPARE(form->form()->text("confirmPassword"), password);
            // validatePassword() returns the message of the rule that failed, so an empty result
            // means the password passed. The failing password is printed otherwise.
            QVERIFY2(ValidationHelper::validatePassword(password).isEmpty(), qPrintable(password));
            for (QChar c : password)
                QVERIFY(passwordgen::alphabet().contains(c));
            seen.insert(password);
        }
        // The set drops duplicates, so 500 entries mean no repeat. Ten characters out of 72 allow
        // about 3.7 x 10^18 combinations, which makes a chance repeat negligible.
        QCOMPARE(seen.size(), 500); // each press replaces both fields with a fresh one
        QVERIFY(form->submit());
    }

    void noSecondSubmitWhileSaving()
    {
        auto form = adding();
        fillValid(*form);
        QSignalSpy submitted(form.get(), &UserFormController::submitted);
        // While the flag is set, submit() returns false and emits nothing, although every field is
        // valid. The input is kept, so the same form goes through once the flag is cleared.
        form->setSaving(true);
        QVERIFY(!form->submit());
        QCOMPARE(submitted.size(), 0);
        form->setSaving(false);
        QVERIFY(form->submit());
        QCOMPARE(submitted.size(), 1);
    }
};

VELTO_TEST_GUILESS_MAIN(TestUserForm)
#include "tst_user_form.moc"

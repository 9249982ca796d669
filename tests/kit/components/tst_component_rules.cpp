/*
 * Checks four sets of rules without showing any window: the text an error is described by, the
 * validation and label of a form field, the width at which filters move to a bottom sheet, and the
 * colours of a notification. Qt Test pairs each function with its _data table and runs it once per
 * row. Most rules are called as static functions, so the rows don't depend on each other. The two
 * script tests pass values from a QJSEngine, to cover what QML would hand over.
 */
#include "custom_text_form_field_controller.h"
#include "error_state_controller.h"
#include "in_app_notification_style.h"
#include "notification_notifier.h"
#include "sheet_presenter.h"
#include "test_main.h"

#include <QJSEngine>
#include <QJSValue>
#include <QTest>

using namespace velto;

// The rules behind the shared screen furniture, as tables.
class TestComponentRules : public QObject
{
    Q_OBJECT

private slots:
    void describe_data();
    void describe();
    void describeReadsScriptErrors();
    void requiredField_data();
    void requiredField();
    void requiredFieldFromScript();
    void filterMode_data();
    void filterMode();
    void notificationColours_data();
    void notificationColours();
};

// The error's text is searched for known words, ignoring case. Connection words are tried first,
// then permission, and whatever matches neither gets the general advice.
void TestComponentRules::describe_data()
{
    QTest::addColumn<QVariant>("error");
    QTest::addColumn<QString>("expected");

    const QString offline("You appear to be offline. Check your connection and try again.");
    const QString permission("You don't have permission to view this content.");
    const QString later("Please try again in a moment.");
    QTest::newRow("socket, any case") << QVariant("SocketException: Connection refused") << offline;
    QTest::newRow("connection") << QVariant("lost CONNECTION to host") << offline;
    QTest::newRow("network") << QVariant("Network is unreachable") << offline;
    QTest::newRow("timeout") << QVariant("Request Timeout") << offline;
    QTest::newRow("permission") << QVariant("Permission denied") << permission;
    // Both "network" and "permission" match here, so this row fixes the order of the two checks.
    QTest::newRow("offline words come first") << QVariant("network permission denied") << offline;
    QTest::newRow("anything else") << QVariant("Error fetching data") << later;
    QTest::newRow("empty text") << QVariant(QString()) << later;
    QTest::newRow("missing error") << QVariant() << later;
    // Unlike the row above, this QVariant is valid and holds a null pointer; both must count as
    // having no text.
    QTest::newRow("null") << QVariant::fromValue(nullptr) << later;
    // The number is read as "404", which contains none of the words.
    QTest::newRow("a number by its text") << QVariant(404) << later;
}

// Each error goes through the static function and through a controller's property, so the two
// can't drift apart.
void TestComponentRules::describe()
{
    QFETCH(QVariant, error);
    QFETCH(QString, expected);
    QCOMPARE(ErrorStateController::describe(error), expected);

    ErrorStateController controller;
    controller.setError(error);
    QCOMPARE(controller.description(), expected);
}

void TestComponentRules::describeReadsScriptErrors()
{
    // QML passes an Error object (or undefined) as a script value: its own text is read.
    QJSEngine engine;
    const QJSValue error = engine.evaluate(QStringLiteral("new Error('socket closed')"));
    // Makes sure the engine really returned an Error object; a plain string would pass the next
    // check without testing the script path.
    QVERIFY(error.isError());
    QCOMPARE(ErrorStateController::describe(QVariant::fromValue(error)),
             QStringLiteral("You appear to be offline. Check your connection and try again."));
    // Undefined must give an empty text, not the word "undefined".
    QCOMPARE(ErrorStateController::textOf(QVariant::fromValue(QJSValue(QJSValue::UndefinedValue))), QString());
    QCOMPARE(ErrorStateController::describe(QVariant::fromValue(engine.evaluate("new Error('Permission denied')"))),
             QStringLiteral("You don't have permission to view this content."));
}

// In validatorAnswer, "" is a validator that accepts and "-" means none is given. Blank values are
// settled first: an error if the field is required, valid if not. Only a filled value reaches the
// validator.
void TestComponentRules::requiredField_data()
{
    QTest::addColumn<QVariant>("value"); // invalid: absent
    QTest::addColumn<bool>("required");
    QTest::addColumn<bool>("marker");
    QTest::addColumn<QString>("validatorAnswer"); // what the validator says; "-": no validator
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("validatorAsked");

    // Three spaces count as blank, so the field's own message wins and the validator isn't called,
    // though it would have accepted.
    QTest::newRow("spaces in a required field, validator would accept") << QVariant("   ") << true << true << ""
                                                                        << "Email *"
                                                                        << "Email is required" << false;
    QTest::newRow("absent value, required") << QVariant() << true << true << ""
                                            << "Email *"
                                            << "Email is required" << false;
    // The marker affects only the label: the star is gone, yet a blank value is still refused.
    QTest::newRow("required without the marker still rejects blank") << QVariant("") << true << false << "-"
                                                                     << "Email"
                                                                     << "Email is required" << false;
    // The validator would answer "Invalid email", so an empty message shows that it was skipped.
    QTest::newRow("not required, empty: valid without the validator")
        << QVariant("") << false << true << "Invalid email"
        << "Email"
        << "" << false;
    QTest::newRow("not required, blank: valid without the validator")
        << QVariant(" \t") << false << true << "Invalid email"
        << "Email"
        << "" << false;
    // The test's validator returns the row's answer whatever the text, so the value only has to be
    // non-blank.
    QTest::newRow("filled: the validator's answer") << QVariant("a@b") << true << true << "Invalid email"
                                                    << "Email *"
                                                    << "Invalid email" << true;
    QTest::newRow("filled, validator accepts") << QVariant("a@b.com") << false << true << ""
                                               << "Email"
                                               << "" << true;
    QTest::newRow("filled, no validator") << QVariant("x") << true << true << "-"
                                          << "Email *"
                                          << "" << false;
}

void TestComponentRules::requiredField()
{
    QFETCH(QVariant, value);
    QFETCH(bool, required);
    QFETCH(bool, marker);
    QFETCH(QString, validatorAnswer);
    QFETCH(QString, label);
    QFETCH(QString, message);
    QFETCH(bool, validatorAsked);

    // Set from inside the validator, this tells a validator that accepted from one that was never
    // called; both give an empty message.
    bool asked = false;
    CustomTextFormFieldController::Validator validator;
    // For "-" the validator stays default-constructed, which is how validate() is told there is
    // none.
    if (validatorAnswer != "-") {
        validator = [&](const QString &) {
            asked = true;
            return validatorAnswer;
        };
    }
    // An invalid QVariant becomes nullopt, so an absent value is tested apart from an empty
    // string.
    const std::optional<QString> text = value.isValid() ? std::optional(value.toString()) : std::nullopt;
    QCOMPARE(CustomTextFormFieldController::validate(text, "Email", required, validator), message);
    QCOMPARE(asked, validatorAsked);
    QCOMPARE(CustomTextFormFieldController::labelText("Email", required, marker), label);
}

void TestComponentRules::requiredFieldFromScript()
{
    // The QML face: a script validator, whose falsy answer means valid.
    QJSEngine engine;
    CustomTextFormFieldController field;
    field.setLabel("Mobile");
    field.setRequired(true);
    QCOMPARE(field.displayLabel(), QStringLiteral("Mobile *"));
    // The script returns null for ten characters, which must come out as an empty message; any
    // other length gives its text.
    field.setValidator(engine.evaluate("(function(v) { return v.length === 10 ? null : 'Enter 10 digits' })"));
    // Two spaces would make the script answer "Enter 10 digits", so this message proves the
    // required check runs before it.
    QCOMPARE(field.validate(QVariant("  ")), QStringLiteral("Mobile is required"));
    QCOMPARE(field.validate(QVariant("12345")), QStringLiteral("Enter 10 digits"));
    QCOMPARE(field.validate(QVariant("1234567890")), QString());
    // The field is still required; only the star leaves the label.
    field.setShowRequiredMarker(false);
    QCOMPARE(field.displayLabel(), QStringLiteral("Mobile"));
}

// Below 600 a sheet is used, from 600 on it isn't. The width is what remains for the content, not
// the window's: 700 - 240 = 460 gives a sheet, 1280 - 240 = 1040 doesn't.
void TestComponentRules::filterMode_data()
{
    QTest::addColumn<qreal>("availableWidth");
    QTest::addColumn<bool>("sheet");

    QTest::newRow("0") << 0.0 << true;
    QTest::newRow("599") << 599.0 << true;
    // Guards against rounding: 599.5 rounded to 600 would lose the sheet.
    QTest::newRow("599.5") << 599.5 << true;
    QTest::newRow("600") << 600.0 << false;
    QTest::newRow("601") << 601.0 << false;
    QTest::newRow("700 window beside a 240 rail leaves 460") << 700.0 - 240 << true;
    QTest::newRow("1280 window beside a 240 rail") << 1280.0 - 240 << false;
    QTest::newRow("1920") << 1920.0 << false;
}

void TestComponentRules::filterMode()
{
    QFETCH(qreal, availableWidth);
    QFETCH(bool, sheet);
    QCOMPARE(SheetPresenter::usesBottomSheet(availableWidth), sheet);
}

// Types are matched exactly, including case. Any other text, the empty one too, falls back to the
// same greys, with a foreground of black at alpha 0xDD, about 87% opaque.
void TestComponentRules::notificationColours_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QRgb>("background");
    QTest::addColumn<QRgb>("border");
    QTest::addColumn<QRgb>("foreground");

    QTest::newRow("SUCCESS") << "SUCCESS" << QRgb(0xFFDFF6DD) << QRgb(0xFF388E3C) << QRgb(0xFF1B5E20);
    QTest::newRow("INFO") << "INFO" << QRgb(0xFFD7E8FF) << QRgb(0xFF1976D2) << QRgb(0xFF0D47A1);
    QTest::newRow("WARNING") << "WARNING" << QRgb(0xFFFFF4D6) << QRgb(0xFFF57C00) << QRgb(0xFFE65100);
    QTest::newRow("ERROR") << "ERROR" << QRgb(0xFFFFD7D7) << QRgb(0xFFD32F2F) << QRgb(0xFFB71C1C);
    QTest::newRow("lower case is another type")
        << "success" << QRgb(0xFFEEEEEE) << QRgb(0xFFBDBDBD) << QRgb(0xDD000000);
    QTest::newRow("other") << "ALERT" << QRgb(0xFFEEEEEE) << QRgb(0xFFBDBDBD) << QRgb(0xDD000000);
    QTest::newRow("empty") << "" << QRgb(0xFFEEEEEE) << QRgb(0xFFBDBDBD) << QRgb(0xDD000000);
}

void TestComponentRules::notificationColours()
{
    QFETCH(QString, type);
    QFETCH(QRgb, background);
    QFETCH(QRgb, border);
    QFETCH(QRgb, foreground);

    const NotificationColors colors = InAppNotificationStyle::colorsFor(type);
    // rgba() keeps the alpha, whereas rgb() would report it as opaque and the fallback's 0xDD
    // foreground would not match.
    QCOMPARE(colors.background.rgba(), background);
    QCOMPARE(colors.border.rgba(), border);
    QCOMPARE(colors.foreground.rgba(), foreground);
    // Each card lives five seconds in the list the overlay shows.
    QCOMPARE(notificationProvider().lifeSpan(), 5000);
}

VELTO_TEST_MAIN(TestComponentRules)
#include "tst_component_rules.moc"

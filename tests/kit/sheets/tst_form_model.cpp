// The form model: its rules, the messages a check sets and an edit clears, and form
// fields that show them by binding (offscreen).

#include "fonts.h"
#include "form_model.h"
#include "preferences.h"
#include "test_main.h"
#include "theme.h"
#include "validation_helper.h"
#include "view_window.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

using namespace velto;

// The rule table is tested on its own first, then the model without any view, then the model with
// fields in a window. The store path and the zero transition time are set once for the run, while
// the window is opened by the test that needs it.
class TestFormModel : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    test::ViewWindow m_inline;

    // Gives null for several matches as well as for none, so a name used twice in the markup fails
    // the test instead of picking one of them. Callers use the result unchecked, so each name they
    // pass must occur exactly once in the open window.
    QQuickItem *one(const QString &name) const
    {
        const QList<QQuickItem *> found = m_inline.all(name);
        return found.size() == 1 ? found.first() : nullptr;
    }
    // The keys go to the window, not to an item, so the target input must have the active focus
    // first. toLatin1() turns a character outside Latin-1 into zero, which limits the text to that
    // range.
    void type(const QString &text)
    {
        for (const QChar c : text)
            QTest::keyClick(m_inline.window(), c.toLatin1());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Set before the theme is touched, so that preferences stored during the run land in the
        // temporary directory, which is deleted together with the test object.
        Preferences::setStorePath(m_dir.filePath("preferences.ini"));
        QVERIFY(loadApplicationFonts());
        // The message checks compare properties straight after a key or a validation, without
        // waiting, so no transition may take time.
        Theme::instance()->setTransitionDuration(0);
    }
    void cleanup() { m_inline.close(); }

    // Each name in the first column must be a key of the table in rules(), because a lookup there
    // gives a default-constructed rule for an unknown name.
    void rules_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");

        QTest::newRow("required: blank") << "required"
                                         << "  \n"
                                         << "Required";
        QTest::newRow("required: filled") << "required"
                                          << " x "
                                          << "";
        // Three spaces are both blank and shorter than five, and the message for blank text wins.
        QTest::newRow("min length: blank") << "minLength"
                                           << "   "
                                           << "Please enter a subject";
        // The raw text has eight characters and would pass a minimum of five; only the four left
        // after trimming make it too short.
        QTest::newRow("min length: four after trimming") << "minLength"
                                                         << "  Late  "
                                                         << "Too short";
        // Exactly five characters, so the minimum itself is accepted.
        QTest::newRow("min length: five") << "minLength"
                                          << "Later"
                                          << "";
        QTest::newRow("labelled: blank and required") << "labelled"
                                                      << " "
                                                      << "Email is required";
        // The text is not blank, so the rule gets past the required check and the message comes
        // from validateEmail().
        QTest::newRow("labelled: the validator answers") << "labelled"
                                                         << "a@"
                                                         << "Enter a valid email";
        QTest::newRow("labelled: valid") << "labelled"
                                         << "a@b.in"
                                         << "";
        // The validator of this rule answers "asked" to whatever it gets, so an empty message
        // proves that it is not consulted for blank text.
        QTest::newRow("labelled, not required: blank is valid") << "optional"
                                                                << " "
                                                                << "";
        QTest::newRow("when: applies") << "when"
                                       << ""
                                       << "Required";
        // Uses the opposite condition on the same values: "on" is true, the condition is false,
        // and the wrapped required rule does not get to reject the empty text.
        QTest::newRow("when: does not apply") << "whenNot"
                                              << ""
                                              << "";
    }

    void rules()
    {
        QFETCH(QString, rule);
        QFETCH(QString, text);
        QFETCH(QString, message);

        const QHash<QString, FormRule> rules{
            {"required", FormRules::required()},
            {"minLength", FormRules::minLength(5, "Please enter a subject", "Too short")},
            {"labelled", FormRules::labelled("Email", true, &ValidationHelper::validateEmail)},
            {"optional", FormRules::labelled("Email", false, [](const QString &) { return QStringLiteral("asked"); })},
            {"when",
             FormRules::when([](const QVariantMap &v) { return v.value("on").toBool(); }, FormRules::required())},
            {"whenNot",
             FormRules::when([](const QVariantMap &v) { return !v.value("on").toBool(); }, FormRules::required())},
        };
        // The second argument stands for the values of the whole form. Of the rules here, the two
        // conditional ones read "on" from it.
        QCOMPARE(rules.value(rule)(text, {{"on", true}}), message);
    }

    // A check sets every failing field's message; an edit clears only its own; the next
    // check that passes clears the rest.
    void checksAndEdits()
    {
        FormModel form;
        form.addField("subject", FormRules::minLength(5, "Please enter a subject", "Too short"));
        form.addField("note", FormRules::required());
        // Added without a rule, so it may stay empty: the whole-map comparison below would fail if
        // it got a message.
        form.addField("remarks");
        QSignalSpy requested(&form, &FormModel::submitRequested);

        // A refused submit leaves its messages behind. It must not emit the signal either, which
        // shows later, when the total after a good submit is still one.
        QVERIFY(!form.submit());
        QCOMPARE(form.errors(), (QVariantMap{{"subject", "Please enter a subject"}, {"note", "Required"}}));
        // "Late" is still one character short, yet the message goes, because setting a value
        // clears the message without running the rule again.
        form.setValue("subject", "Late");
        QCOMPARE(form.errors(), (QVariantMap{{"note", "Required"}}));
        // Checking this one field runs its rule on the new text, so the message changes from the
        // one for blank text to the one for short text.
        QVERIFY(!form.validateField("subject"));
        QCOMPARE(form.error("subject"), QString("Too short"));

        form.setValue("subject", "Late sample");
        form.setValue("note", "Fasting");
        QVERIFY(form.submit());
        QVERIFY(form.errors().isEmpty());
        QCOMPARE(requested.size(), 1);
        // The values are still valid, so the submitting flag is the one thing that can make the
        // next submit fail.
        form.setSubmitting(true);
        QVERIFY(!form.submit()); // one at a time
        QCOMPARE(requested.size(), 1);

        form.reset();
        QCOMPARE(form.text("subject"), QString());
    }

    // Messages reach the field by binding: shown after a failing check, hidden by typing,
    // shown again by the next failing check and gone after a passing one.
    void fieldsBindTheirMessages()
    {
        // Only the two fields that appear in the markup are added, under the keys that the markup
        // gives as fieldKey.
        FormModel form;
        form.addField("email", FormRules::labelled("Email", true, &ValidationHelper::validateEmail));
        form.addField("note", FormRules::required());
        QString error;
        // The window's form property is still unset while the markup loads. Both fields bind to
        // window.form rather than take a fixed object, so they pick the model up when it is
        // assigned below.
        QQuickWindow *window = m_inline.openInline(R"(
            property FormModel form
            Column {
                width: 400
                CustomTextFormField { objectName: "email"; width: 400; label: "Email"; isRequired: true
                                      helperText: "We send the receipt here"; form: window.form; fieldKey: "email" }
                TextAreaFormField { objectName: "note"; width: 400; label: "Note"; form: window.form; fieldKey: "note" }
            }
        )",
                                                   {500, 400}, &error);
        QVERIFY2(window, qPrintable(error));
        window->setProperty("form", QVariant::fromValue(&form));
        QQuickItem *email = one("email");
        QQuickItem *note = one("note");
        // Reads what a user would see: the text of a visible message item, or an empty string for
        // a hidden one. A field without such an item gives a text of its own, so that a missing
        // item can't pass for a hidden message.
        const auto message = [](QQuickItem *field) {
            for (QQuickItem *child : field->findChildren<QQuickItem *>("formFieldMessage"))
                return child->isVisible() ? child->property("text").toString() : QString();
            return QString("no message item");
        };
        // Nothing has been checked yet, so the empty required field shows its helper text and no
        // error.
        QCOMPARE(message(email), QString("We send the receipt here"));

        form.validate();
        QCOMPARE(message(email), QString("Email is required"));
        QCOMPARE(message(note), QString("Required"));
        QCOMPARE(email->property("errorText").toString(), QString("Email is required"));

        // The focus goes to the inner input, since that is the item that must receive the typed
        // keys.
        email->property("input").value<QQuickItem *>()->forceActiveFocus();
        type("a@");
        // The other direction of the binding: typed text arrives in the model.
        QCOMPARE(form.text("email"), QString("a@"));
        QCOMPARE(message(email), QString("We send the receipt here"));
        QCOMPARE(message(note), QString("Required")); // only the edited field's goes

        // Called by name through the meta-object, as the field type is defined outside this test's
        // C++ includes. "a@" is now checked and the error replaces the helper text.
        QMetaObject::invokeMethod(email, "validate"); // the form's rule
        QCOMPARE(message(email), QString("Enter a valid email"));
        type("b.in");
        form.setValue("note", "Fasting");
        QVERIFY(form.validate());
        QCOMPARE(message(email), QString("We send the receipt here"));
        // This field has no helper text to fall back on, so its message ends up empty.
        QCOMPARE(message(note), QString());
        QVERIFY(!email->property("input").value<QQuickItem *>()->property("hasError").toBool());

        // A value set by the form shows in the field.
        form.setValue("email", "lab@velto.in");
        QCOMPARE(email->property("text").toString(), QString("lab@velto.in"));
        // "Fasting" was set on the model earlier and not typed, so this too came through the
        // binding.
        QCOMPARE(note->property("text").toString(), QString("Fasting"));
    }
};

VELTO_TEST_MAIN(TestFormModel)
#include "tst_form_model.moc"

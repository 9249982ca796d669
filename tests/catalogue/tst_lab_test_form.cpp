// The mapping form's rules: the prices of a service type as their fields change (the
// effective price), the checks before the body goes and the message each gives, the
// body itself (eight keys, "id" only when an existing mapping is edited), and what the
// form starts from.

#include "catalogue/lab_test_list.h"
#include "form_model.h"
#include "lab_test_form_controller.h"
#include "test_main.h"
#include "widget_helper.h"

#include <QSignalSpy>
#include <QtTest>

#include <nlohmann/json.hpp>

using namespace velto;
using Json = nlohmann::ordered_json;

namespace {

// The test offers two service types but has no mapping, so both start switched off.
const char *kTest = R"({"id":"T-LIPID","name":"Lipid Profile","iconFamily":"Lucide","iconName":"flask-conical",
                        "serviceTypes":["HOME_COLLECTION","LAB_VISIT"]})";

// A null pointer leaves the key as it is in the sample, while the text "null" stores a JSON null
// under it. The second form is how a test without a service type list is made.
LabTestList sampleTest(const char *mapping = nullptr, const char *serviceTypes = nullptr)
{
    Json j = Json::parse(kTest);
    if (mapping)
        j["mapping"] = Json::parse(mapping);
    if (serviceTypes)
        j["serviceTypes"] = Json::parse(serviceTypes);
    return LabTestList::fromJson(j);
}

// The form returns no pricing for a type that is switched off, reported here as "off". Otherwise
// the whole object is compared as text, so the key order and the number format (500.0, not 500)
// count too.
QString pricesOf(const LabTestFormController &form, ELabServiceType type)
{
    const ServicePricing *p = form.pricingOf(type);
    if (!p)
        return QStringLiteral("off");
    return QString::fromStdString(p->toJson().dump());
}

} // namespace

// A form keeps two things side by side: the texts of its fields, reached through form(), and the
// prices per service type, changed through updatePricing(). Submitting checks both and then
// signals the opener, which ends the attempt with finishSubmit(). Tests that imitate typing
// therefore have to feed both sides.
class TestLabTestForm : public QObject
{
    Q_OBJECT

private slots:
    void updatePricing_data()
    {
        QTest::addColumn<QStringList>("edits"); // "field=text", applied in order to LAB_VISIT
        QTest::addColumn<QString>("prices");
        // A type that has just been switched on starts with zero prices, available, at priority 1.
        // The other rows change only what their edits touch.
        const QString fresh =
            R"({"basePrice":0.0,"offerPrice":0.0,"effectivePrice":0.0,"available":true,"serviceTypePriority":1})";
        QTest::newRow("switched on") << QStringList{} << fresh;
        QTest::newRow("base without offer")
            << QStringList{"basePrice=500"}
            << R"({"basePrice":500.0,"offerPrice":0.0,"effectivePrice":500.0,"available":true,"serviceTypePriority":1})";
        // A positive offer decides the effective price, so raising the base from 500 to 600 leaves
        // it at 450.
        QTest::newRow("offer wins, a later base leaves it")
            << QStringList{"basePrice=500", "offerPrice=450", "basePrice=600"}
            << R"({"basePrice":600.0,"offerPrice":450.0,"effectivePrice":450.0,"available":true,"serviceTypePriority":1})";
        // An offer of 0 means no offer: after 500 and 450, the effective price returns to 500
        // instead of dropping to 0.
        QTest::newRow("offer of 0 falls back to the base")
            << QStringList{"basePrice=500", "offerPrice=450", "offerPrice=0"}
            << R"({"basePrice":500.0,"offerPrice":0.0,"effectivePrice":500.0,"available":true,"serviceTypePriority":1})";
        QTest::newRow("cleared offer falls back to the base")
            << QStringList{"basePrice=500", "offerPrice=450", "offerPrice="}
            << R"({"basePrice":500.0,"offerPrice":0.0,"effectivePrice":500.0,"available":true,"serviceTypePriority":1})";
        QTest::newRow("cleared base is 0")
            << QStringList{"basePrice=500", "basePrice="}
            << R"({"basePrice":0.0,"offerPrice":0.0,"effectivePrice":0.0,"available":true,"serviceTypePriority":1})";
        // Text that is no number is stored as 0 here without complaint. Reporting it is left to
        // the field check on submit, covered by "letters in a price" below.
        QTest::newRow("letters count as 0")
            << QStringList{"basePrice=abc"}
            << R"({"basePrice":0.0,"offerPrice":0.0,"effectivePrice":0.0,"available":true,"serviceTypePriority":1})";
        QTest::newRow("priority truncated, prices kept")
            << QStringList{"basePrice=99.5", "priority=2.7"}
            << R"({"basePrice":99.5,"offerPrice":0.0,"effectivePrice":99.5,"available":true,"serviceTypePriority":2})";
        // The fraction is cut off, not rounded down, so -1.9 becomes -1 and not -2.
        QTest::newRow("negative priority toward zero")
            << QStringList{"priority=-1.9"}
            << R"({"basePrice":0.0,"offerPrice":0.0,"effectivePrice":0.0,"available":true,"serviceTypePriority":-1})";
        QTest::newRow("cleared priority is 0")
            << QStringList{"priority="}
            << R"({"basePrice":0.0,"offerPrice":0.0,"effectivePrice":0.0,"available":true,"serviceTypePriority":0})";
        // Qt reads "inf" as a valid infinite number, so a failed parse does not catch it.
        // Converting infinity to an integer is undefined in C++, hence the expected result of 0.
        QTest::newRow("infinite priority is 0")
            << QStringList{"priority=inf"}
            << R"({"basePrice":0.0,"offerPrice":0.0,"effectivePrice":0.0,"available":true,"serviceTypePriority":0})";
    }
    void updatePricing()
    {
        QFETCH(QStringList, edits);
        QFETCH(QString, prices);
        LabTestFormController form(sampleTest(), QStringLiteral("LAB-001"));
        // The type has to be on before any edit is applied, because prices for a type that is off
        // are ignored, as the end of this test checks.
        form.toggleServiceType(QStringLiteral("LAB_VISIT"));
        for (const QString &edit : edits)
            form.updatePricing(QStringLiteral("LAB_VISIT"), edit.section(u'=', 0, 0), edit.section(u'=', 1));
        QCOMPARE(pricesOf(form, ELabServiceType::LAB_VISIT), prices);
        // A type that is off takes no prices.
        form.updatePricing(QStringLiteral("HOME_COLLECTION"), QStringLiteral("basePrice"), QStringLiteral("5"));
        QCOMPARE(pricesOf(form, ELabServiceType::HOME_COLLECTION), QStringLiteral("off"));
    }

    void toggleStartsOver()
    {
        LabTestFormController form(sampleTest(), QStringLiteral("LAB-001"));
        // The key joins the service type code and the field name with a colon, as in
        // "LAB_VISIT:offerPrice".
        const QString key = LabTestFormController::fieldKey(ELabServiceType::HOME_COLLECTION,
                                                            QStringLiteral("basePrice"));
        form.toggleServiceType(QStringLiteral("HOME_COLLECTION"));
        QCOMPARE(form.form()->text(key), QStringLiteral("0.0"));
        // The text and the stored price are set separately, as typing would do, so that the next
        // toggles have something to discard on both sides.
        form.form()->setValue(key, QStringLiteral("700"));
        form.updatePricing(QStringLiteral("HOME_COLLECTION"), QStringLiteral("basePrice"), QStringLiteral("700"));
        form.toggleServiceType(QStringLiteral("HOME_COLLECTION"));
        QCOMPARE(pricesOf(form, ELabServiceType::HOME_COLLECTION), QStringLiteral("off"));
        // Switching a type off drops its prices, and switching it on again does not bring 700
        // back: the field, the card and the stored price start from the defaults.
        form.toggleServiceType(QStringLiteral("HOME_COLLECTION"));
        QCOMPARE(form.form()->text(key), QStringLiteral("0.0"));
        // The first card is Home Collection because that type comes first in the sample's service
        // types.
        QCOMPARE(form.serviceCards().first().toMap().value("effectiveText").toString(), QStringLiteral("₹0"));
        // The offer starts blank although it is stored as 0.0, while the base price field shows
        // its zero.
        QCOMPARE(form.form()->text(LabTestFormController::fieldKey(ELabServiceType::HOME_COLLECTION, "offerPrice")),
                 QString());
        QCOMPARE(form.form()->text(LabTestFormController::fieldKey(ELabServiceType::HOME_COLLECTION, "priority")),
                 QStringLiteral("1"));
    }

    void validateForm_data()
    {
        // Problems surface in two ways: an unreadable field gets a message at the field and no
        // snack bar, while a broken rule gets a snack bar and no field message. The expected
        // columns keep the two apart, and empty strings in all three mean neither is expected.
        QTest::addColumn<QStringList>("setup");  // "on=TYPE", "TYPE.field=text", "reporting=text"
        QTest::addColumn<QString>("fieldError"); // the reporting time field's message
        QTest::addColumn<QString>("message");    // the rule's snack bar
        QTest::addColumn<QString>("kind");
        QTest::newRow("nothing switched on") << QStringList{} << ""
                                             << "Please configure at least one service type"
                                             << "warning";
        // Home Collection is on as well and has valid prices, so the message must name the type
        // that actually breaks the rule.
        QTest::newRow("negative base") << QStringList{"on=HOME_COLLECTION", "on=LAB_VISIT", "LAB_VISIT.basePrice=-1"}
                                       << ""
                                       << "Lab Visit base price cannot be negative"
                                       << "error";
        // Both prices are negative but only the base price is reported, as one submit shows at
        // most one message.
        QTest::newRow("base before offer")
            << QStringList{"on=LAB_VISIT", "LAB_VISIT.basePrice=-1", "LAB_VISIT.offerPrice=-2"} << ""
            << "Lab Visit base price cannot be negative"
            << "error";
        QTest::newRow("negative offer") << QStringList{"on=HOME_COLLECTION", "HOME_COLLECTION.offerPrice=-2"} << ""
                                        << "Home Collection offer price cannot be negative"
                                        << "error";
        // -5 is a readable number, so the field accepts it and the rule rejects it. Compare the
        // empty and the lettered reporting time below, which stop at the field.
        QTest::newRow("negative reporting time") << QStringList{"on=LAB_VISIT", "reporting=-5"} << ""
                                                 << "Reporting time cannot be negative"
                                                 << "error";
        QTest::newRow("empty reporting time")
            << QStringList{"on=LAB_VISIT", "reporting="} << "Reporting time is required"
            << ""
            << "";
        QTest::newRow("letters in reporting time")
            << QStringList{"on=LAB_VISIT", "reporting=abc"} << "Please enter a valid number"
            << ""
            << "";
        // The stored offer is 0 after "x", so the price rules alone would let it through; the
        // field's own check is what stops the submit. Its message belongs to another field than
        // the fieldError column covers, so the test looks for it separately.
        QTest::newRow("letters in a price") << QStringList{"on=LAB_VISIT", "LAB_VISIT.offerPrice=x"} << ""
                                            << ""
                                            << "";
        QTest::newRow("all good") << QStringList{"on=LAB_VISIT", "LAB_VISIT.basePrice=300"} << ""
                                  << ""
                                  << "";
    }
    void validateForm()
    {
        QFETCH(QStringList, setup);
        QFETCH(QString, fieldError);
        QFETCH(QString, message);
        QFETCH(QString, kind);
        LabTestFormController form(sampleTest(), QStringLiteral("LAB-001"));
        // The steps run in order, so a type's "on" must come before its prices. Steps with a dot
        // name the type and the field, and go to both the field text and the stored prices.
        for (const QString &step : setup) {
            const QString key = step.section(u'=', 0, 0);
            const QString value = step.section(u'=', 1);
            if (key == u"on") {
                form.toggleServiceType(value);
            } else if (key == u"reporting") {
                form.form()->setValue(QStringLiteral("reportingTime"), value);
            } else {
                const QString code = key.section(u'.', 0, 0);
                const QString field = key.section(u'.', 1);
                form.form()->setValue(code + u':' + field, value);
                form.updatePricing(code, field, value);
            }
        }
        // The helper is a shared instance, so the spy is attached after the setup and counts only
        // what submit() causes.
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        QSignalSpy submitted(&form, &LabTestFormController::submitted);
        // Comparing with a QByteArray compares the characters of the row name; two plain C strings
        // would compare as pointers.
        const bool letters = QTest::currentDataTag() == QByteArrayLiteral("letters in a price");
        const bool passes = fieldError.isEmpty() && message.isEmpty() && !letters;
        QCOMPARE(form.submit(), passes);
        QCOMPARE(form.form()->error(QStringLiteral("reportingTime")), fieldError);
        if (letters)
            QCOMPARE(form.form()->error(QStringLiteral("LAB_VISIT:offerPrice")),
                     QStringLiteral("Please enter a valid number"));
        QCOMPARE(toasts.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty()) {
            QCOMPARE(toasts.first().at(0).toString(), message);
            QCOMPARE(toasts.first().at(1).toString(), kind);
        }
        // A refused submit sends no signal and leaves the form ready for another try. An accepted
        // one stays in the submitting state until finishSubmit() is called.
        QCOMPARE(submitted.size(), passes ? 1 : 0);
        QCOMPARE(form.submitting(), passes);
        // While the opener sends, Save does nothing.
        if (passes) {
            QVERIFY(!form.submit());
            QCOMPARE(submitted.size(), 1);
            // Ending the attempt with false clears the submitting state, so the form is no longer
            // held by that attempt.
            form.finishSubmit(false);
            QVERIFY(!form.submitting());
        }
    }

    void body_data()
    {
        QTest::addColumn<QString>("mapping");
        QTest::addColumn<QString>("body");
        // Without a mapping, the defaults show in the body: an empty lab name, 24 hours, active,
        // and empty lists. The only pricing is the type the test switches on.
        QTest::newRow("new mapping: eight keys")
            << ""
            << R"({"testId":"T-LIPID","labId":"LAB-001","labTestName":"","instructions":[],"pricing":{"LAB_VISIT":)"
               R"({"basePrice":0.0,"offerPrice":0.0,"effectivePrice":0.0,"available":true,"serviceTypePriority":1}},)"
               R"("reportingTimeInHours":24,"active":true,"parameters":[]})";
        // The equipment visit is missing from the test's service types, so its pricing is left
        // out. The lab name is trimmed, the stored Home Collection prices stay as they were, with
        // available false and priority 3, and the newly switched on Lab Visit follows them.
        QTest::newRow("edited mapping: the id ninth, a dropped type gone")
            << R"({"id":"M-7","labTestName":"  Lipids  ","active":false,"reportingTimeInHours":12,"instructions":["Fast"],
                  "parameters":[{"name":"LDL","cptCode":"83721","calculated":true}],
                  "pricing":{"HOME_VISIT_WITH_EQUIPMENT":{"basePrice":900},"HOME_COLLECTION":{"basePrice":700,"offerPrice":600,
                  "effectivePrice":600,"available":false,"serviceTypePriority":3}}})"
            << R"({"testId":"T-LIPID","labId":"LAB-001","labTestName":"Lipids","instructions":["Fast"],"pricing":{)"
               R"("HOME_COLLECTION":{"basePrice":700.0,"offerPrice":600.0,"effectivePrice":600.0,"available":false,)"
               R"("serviceTypePriority":3},"LAB_VISIT":{"basePrice":0.0,"offerPrice":0.0,"effectivePrice":0.0,)"
               R"("available":true,"serviceTypePriority":1}},"reportingTimeInHours":12,"active":false,)"
               R"("parameters":[{"name":"LDL","cptCode":"83721","calculated":true}],"id":"M-7"})";
        // Any mapping puts the form in editing mode, even one without an id, so the title says
        // "Edit Mapping" while the body has no "id" key at all.
        QTest::newRow("mapping without an id: no id")
            << R"({"labTestName":"Lipids"})"
            << R"({"testId":"T-LIPID","labId":"LAB-001","labTestName":"Lipids","instructions":[],"pricing":{"LAB_VISIT":)"
               R"({"basePrice":0.0,"offerPrice":0.0,"effectivePrice":0.0,"available":true,"serviceTypePriority":1}},)"
               R"("reportingTimeInHours":24,"active":true,"parameters":[]})";
    }
    void body()
    {
        QFETCH(QString, mapping);
        QFETCH(QString, body);
        // The JSON text is kept in a named array because sampleTest() takes a plain pointer. An
        // empty column becomes a null pointer, which leaves the mapping out altogether.
        const QByteArray m = mapping.toUtf8();
        LabTestFormController form(sampleTest(mapping.isEmpty() ? nullptr : m.constData()), QStringLiteral("LAB-001"));
        QCOMPARE(form.editing(), !mapping.isEmpty());
        QCOMPARE(form.title(), mapping.isEmpty() ? QStringLiteral("Add Mapping") : QStringLiteral("Edit Mapping"));
        // None of the mappings in the table has Lab Visit, so this tap always switches it on. A
        // row that already had it would lose it here.
        form.toggleServiceType(QStringLiteral("LAB_VISIT"));
        // The body is compared as compact text, so the order of the keys is part of what is
        // checked, including "id" at the end.
        QCOMPARE(QString::fromStdString(form.body().dump()), body);
    }

    void startsFromTheMapping()
    {
        LabTestFormController form(
            sampleTest(R"({"id":"M-7","reportingTimeInHours":6,"pricing":{"LAB_VISIT":{"basePrice":150,"offerPrice":0,
                     "serviceTypePriority":2},"HOME_COLLECTION":{"basePrice":99.95,"offerPrice":80}}})"),
            QStringLiteral("LAB-001"));
        const auto text = [&](const char *code, const char *field) {
            return form.form()->text(QString::fromLatin1(code) + u':' + QLatin1String(field));
        };
        // Prices are shown with at least one decimal, so 150 reads "150.0" and 99.95 stays as it
        // is. The priority is a whole number and has none.
        QCOMPARE(text("LAB_VISIT", "basePrice"), QStringLiteral("150.0"));
        QCOMPARE(text("LAB_VISIT", "offerPrice"), QString()); // "No offer"
        QCOMPARE(text("LAB_VISIT", "priority"), QStringLiteral("2"));
        QCOMPARE(text("HOME_COLLECTION", "basePrice"), QStringLiteral("99.95"));
        QCOMPARE(text("HOME_COLLECTION", "offerPrice"), QStringLiteral("80.0"));
        // A stored pricing without a priority leaves the field blank; the default of 1 belongs to
        // types switched on in the form.
        QCOMPARE(text("HOME_COLLECTION", "priority"), QString());
        QCOMPARE(form.form()->text(QStringLiteral("reportingTime")), QStringLiteral("6"));
        QVERIFY(form.isActive()); // absent: visible
        // The mapping's order, which the test's own list does not change.
        QCOMPARE(form.pricing().first().first, ELabServiceType::LAB_VISIT);
    }

    void withoutServiceTypes()
    {
        // An empty list and a null list are tried separately because they reach the model as
        // different JSON, yet both must leave the form without service types.
        LabTestFormController form(sampleTest(nullptr, "[]"), QStringLiteral("LAB-001"));
        QVERIFY(!form.hasServiceTypes());
        LabTestFormController absent(sampleTest(nullptr, "null"), QStringLiteral("LAB-001"));
        QVERIFY(!absent.hasServiceTypes());
    }

    void instructionsAndParameters()
    {
        LabTestFormController form(sampleTest(R"({"instructions":["Fast"],"parameters":[{"name":"HDL"}]})"), "LAB-001");
        // Text of only spaces is ignored, and other text is trimmed before it is added, so the
        // list ends up with two entries and not three.
        form.addInstruction(QStringLiteral("   "));
        form.addInstruction(QStringLiteral("  Drink water  "));
        QCOMPARE(form.instructions(), (QStringList{"Fast", "Drink water"}));
        form.removeInstruction(0);
        QCOMPARE(form.instructions(), QStringList{"Drink water"});
        form.addParameter(QStringLiteral(" LDL "));
        // The empty name adds nothing, which is why the size below is 2: the stored HDL and the
        // new LDL.
        form.addParameter(QString());
        form.toggleParameterCalculated(0); // absent counts as false
        QCOMPARE(form.parameters().size(), 2);
        QCOMPARE(form.parameters()[0].calculated, std::optional<bool>(true));
        // A parameter added in the form has its calculated flag set to false from the start and no
        // CPT code, whereas a stored one may lack the flag altogether, as HDL did.
        QCOMPARE(form.parameters()[1], (LabTestParameter{QStringLiteral("LDL"), std::nullopt, false}));
        form.removeParameter(0);
        QCOMPARE(form.parameters().size(), 1);
        form.removeParameter(5); // out of range: nothing
        QCOMPARE(form.parameters().size(), 1);
    }
};

VELTO_TEST_MAIN(TestLabTestForm)
#include "tst_lab_test_form.moc"

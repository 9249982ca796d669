// The catalogue records read from fixtures written from their field tables and written
// back, the cases their definitions single out, the mapping body and the import result.

#include "../record_checks.h"
#include "test_main.h"

#include "import_result.h"
#include "lab_test.h"
#include "lab_test_list.h"

using namespace velto;
using namespace velto::test;

namespace {

// One object with an entry per record, keyed by the record's name. roundTrip_data() turns each
// entry into a row, and labTestWritesItsFiftyFourKeys() takes the full LabTest from it.
Json catalogueFixtures()
{
    return loadFixtures("catalogue/records.json");
}

// Lets a data row name its record as text, although opsFor needs the type at compile time. The
// returned reference stays valid for the whole run, because both objects it can point to are
// static.
const RecordOps &ops(const QString &name)
{
    // The names must equal the keys of the fixture file, since roundTrip() looks each of them up
    // here. A new record needs an entry here, a fixture, and a higher count in roundTrip_data().
    static const QHash<QString, RecordOps> all{
        {"LabTest", opsFor<LabTest>()},
        {"LabTestList", opsFor<LabTestList>()},
        {"LabTestMap", opsFor<LabTestMap>()},
        {"ServicePricing", opsFor<ServicePricing>()},
        {"LabTestParameter", opsFor<LabTestParameter>()},
        {"SpecimenStability", opsFor<SpecimenStability>()},
        {"Faq", opsFor<Faq>()},
        {"FastingDetails", opsFor<FastingDetails>()},
        {"PackageComposition", opsFor<PackageComposition>()},
    };
    static const RecordOps none;
    // An unknown name gives an empty RecordOps; without the contains() test, find() would return
    // end(), which must not be dereferenced.
    return all.contains(name) ? *all.find(name) : none;
}

// The smallest readable test and row, to which each case adds or removes keys.
Json minimalTest()
{
    // These keys are enough for both LabTest and LabTestList. readCases() changes one key of this
    // object per row, so a row's outcome can be put down to that key.
    return Json{{"id", "T1"}, {"name", "Lipid Profile"}, {"iconFamily", "Lucide"}, {"iconName", "flask"}};
}

// The tail of the read error for an unknown service type, the same for a test and for a list row.
// It is compared as text, so the order of the names matters too.
const char *kServiceTypes = "HOME_COLLECTION, LAB_VISIT, HOME_VISIT_WITH_EQUIPMENT";

} // namespace

// Most tests here are table driven: Qt Test calls the function ending in _data first, then runs
// the test of the same name once for each row it added. Rows hold JSON as text, and the test
// parses it before reading the record.
class TestCatalogueRecords : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QByteArray>("json");
        // The object needs a name of its own: items() only refers to the object it walks, so
        // calling it on the temporary result would leave the loop reading a destroyed object.
        const Json all = catalogueFixtures();
        // Nine is the number of entries in ops(). Without this check a fixture set that loaded
        // empty or in part would just give fewer rows, and the missing records would go untested.
        QCOMPARE(all.size(), size_t(9));
        for (const auto &[name, value] : all.items())
            QTest::newRow(name.c_str()) << QString::fromStdString(name) << dumped(value);
    }
    // Every key in declaration order, reals in real form: the writer gives back the same text.
    void roundTrip()
    {
        QFETCH(QString, record);
        QFETCH(QByteArray, json);
        // The expected text is the dump of the parsed fixture, so the spacing in the fixture file
        // does not matter, while the order of keys and the difference between 1 and 1.0 do.
        checkRoundTrip(ops(record), record, json);
    }

    void labTestWritesItsFiftyFourKeys()
    {
        // The input has four keys and the output 54: a value the answer did not give is written as
        // null under its key, not left out.
        const Json written = LabTest::fromJson(minimalTest()).toJson();
        QCOMPARE(written.size(), size_t(54));
        // Only the two ends of the key order are checked here; the order in between is covered by
        // the LabTest row of roundTrip().
        QCOMPARE(written.begin().key(), std::string("id"));
        QCOMPARE((--written.end()).key(), std::string("recommendedSpecialist"));
        // The object is const, so operator[] cannot add a missing key as null; the key itself has
        // to have been written.
        QVERIFY(written["mapping"].is_null());
        QVERIFY(written["consentFormTemplates"].is_null());
        // A filled record must write as many keys as the minimal one, so the number of keys does
        // not depend on which values are set.
        const Json full = catalogueFixtures()["LabTest"];
        QCOMPARE(LabTest::fromJson(full).toJson().size(), size_t(54));
        // GENERAL and HINDI are also in alphabetical order, so this line alone cannot tell kept
        // order from sorted order; the row with Z before A in readCases_data() does that.
        QCOMPARE(LabTest::fromJson(full).consentFormTemplates->keys(), (QList<QString>{"GENERAL", "HINDI"}));
    }

    // A change to the minimal test or row: the value set under a key, or the key removed
    // when the value is the text "<absent>". `check` is the field written back, or the
    // read error's message when the read must fail.
    void readCases_data()
    {
        // The value column is JSON text, so a string value carries its own quotes inside the raw
        // literal. The marker "<absent>" is written the same way.
        QTest::addColumn<QString>("record");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("reads");
        QTest::addColumn<QByteArray>("check");

        QTest::newRow("test without iconFamily") << "LabTest" << QByteArray("iconFamily") << QByteArray(R"("<absent>")")
                                                 << false << QByteArray("a required value is absent or null");
        // For a required value, null counts the same as a missing key: this row sets null, the one
        // before removes the key, and both expect the same message.
        QTest::newRow("test without iconName") << "LabTest" << QByteArray("iconName") << QByteArray("null") << false
                                               << QByteArray("a required value is absent or null");
        QTest::newRow("test without slug")
            << "LabTest" << QByteArray("slug") << QByteArray(R"("<absent>")") << true << QByteArray("null");
        // A duration is cut to its whole part, 45.5 to 45, where the counters of an import result
        // refuse a fraction.
        QTest::newRow("duration 45.5 truncates")
            << "LabTest" << QByteArray("estimatedDurationMinutes") << QByteArray("45.5") << true << QByteArray("45");
        // The value comes in as a real and goes out as an integer, so the text is 30 and not 30.0.
        QTest::newRow("validity 30.0 is 30")
            << "LabTest" << QByteArray("prescriptionValidityDays") << QByteArray("30.0") << true << QByteArray("30");
        // ASTHMA is not the one complained about: the message names the element at fault. The
        // expected text stops after the first supported value because only the start of the
        // message is compared.
        QTest::newRow("unknown contraindication")
            << "LabTest" << QByteArray("contraindications") << QByteArray(R"(["ASTHMA", "GOUT"])") << false
            << QByteArray("`GOUT` is not one of the supported values: PREGNANCY, ");
        QTest::newRow("skin allergy wire")
            << "LabTest" << QByteArray("contraindications") << QByteArray(R"(["SKIN_ALLERGY_TO_ELECTRODES"])") << true
            << QByteArray(R"(["SKIN_ALLERGY_TO_ELECTRODES"])");
        QTest::newRow("null contrast type")
            << "LabTest" << QByteArray("contrastType") << QByteArray("null") << true << QByteArray("null");
        // Together with the row before: an optional enumerated value may be null, but a name
        // outside its list still fails the read instead of becoming null.
        QTest::newRow("unknown contrast type") << "LabTest" << QByteArray("contrastType") << QByteArray(R"("AIR")")
                                               << false << QByteArray("`AIR` is not one of the supported values: ");
        // Names are matched with their case. The list is spelled out here, so the row also pins
        // the six departments and their order.
        QTest::newRow("lower-case department")
            << "LabTest" << QByteArray("department") << QByteArray(R"("pathology")") << false
            << QByteArray("`pathology` is not one of the supported values: PATHOLOGY, "
                          "RADIOLOGY, CARDIOLOGY, NEUROLOGY, PULMONOLOGY, GASTROENTEROLOGY");
        // One wrong entry fails the whole test record, even though entry A before it is a proper
        // text.
        QTest::newRow("consent template number")
            << "LabTest" << QByteArray("consentFormTemplates") << QByteArray(R"({"A": "text", "B": 2})") << false
            << QByteArray("expected a text, got a number");
        // Sorting would put A first, so this row passes only if the templates keep the order in
        // which they came.
        QTest::newRow("consent templates kept in order")
            << "LabTest" << QByteArray("consentFormTemplates") << QByteArray(R"({"Z": "z", "A": "a"})") << true
            << QByteArray(R"({"Z":"z","A":"a"})");
        QTest::newRow("faq without answer") << "LabTest" << QByteArray("faq") << QByteArray(R"([{"question": "Q"}])")
                                            << false << QByteArray("a required value is absent or null");
        // A nested record follows the same rule as the outer one: one key comes in, and all four
        // go out, with null for the values not given.
        QTest::newRow("only fasting required")
            << "LabTest" << QByteArray("fastingDetails") << QByteArray(R"({"required": true})") << true
            << QByteArray(R"({"required":true,"durationHours":null,"instructions":null,"allowsWater":null})");
        // The empty LAB_VISIT entry is readable, as every price is optional, so the failure comes
        // from the key CLINIC alone.
        QTest::newRow("unknown pricing key fails the test")
            << "LabTest" << QByteArray("mapping") << QByteArray(R"({"pricing": {"LAB_VISIT": {}, "CLINIC": {}}})")
            << false << (QByteArray("`CLINIC` is not one of the supported values: ") + kServiceTypes);
        QTest::newRow("row without mapping")
            << "LabTestList" << QByteArray("mapping") << QByteArray(R"("<absent>")") << true << QByteArray("null");
        QTest::newRow("row without category")
            << "LabTestList" << QByteArray("category") << QByteArray("null") << true << QByteArray("null");
        QTest::newRow("row without iconName") << "LabTestList" << QByteArray("iconName") << QByteArray(R"("<absent>")")
                                              << false << QByteArray("a required value is absent or null");
        // The price entry itself is good; the lower-case key alone makes the read fail, and with
        // it the whole row.
        QTest::newRow("unknown pricing key fails the row")
            << "LabTestList" << QByteArray("mapping") << QByteArray(R"({"pricing": {"lab_visit": {"basePrice": 1}}})")
            << false << (QByteArray("`lab_visit` is not one of the supported values: ") + kServiceTypes);
        // LAB_VISIT comes before HOME_COLLECTION, the reverse of both the alphabetical order and
        // the order in kServiceTypes, so only the order of the input can pass. The prices 1 and 2
        // go out as 1.0 and 2.0 because they are reals, and a mapping given one key writes all
        // ten.
        QTest::newRow("pricing order kept")
            << "LabTestList" << QByteArray("mapping")
            << QByteArray(R"({"pricing": {"LAB_VISIT": {"basePrice": 1}, "HOME_COLLECTION": {"basePrice": 2}}})")
            << true
            << QByteArray(
                   R"({"id":null,"testId":null,"labId":null,"testName":null,"labTestName":null,"active":null,"instructions":null,)"
                   R"("pricing":{"LAB_VISIT":{"basePrice":1.0,"offerPrice":null,"effectivePrice":null,"available":null,"serviceTypePriority":null},)"
                   R"("HOME_COLLECTION":{"basePrice":2.0,"offerPrice":null,"effectivePrice":null,"available":null,"serviceTypePriority":null}},)"
                   R"("reportingTimeInHours":null,"parameters":null})");
        QTest::newRow("pricing entry not an object")
            << "LabTestList" << QByteArray("mapping") << QByteArray(R"({"pricing": {"LAB_VISIT": 5}})") << false
            << QByteArray("expected an object, got a number");
        // The list comes in the reverse of the kServiceTypes order and must go out in that same
        // order.
        QTest::newRow("row service types") << "LabTestList" << QByteArray("serviceTypes")
                                           << QByteArray(R"(["HOME_VISIT_WITH_EQUIPMENT", "LAB_VISIT"])") << true
                                           << QByteArray(R"(["HOME_VISIT_WITH_EQUIPMENT","LAB_VISIT"])");
    }
    void readCases()
    {
        QFETCH(QString, record);
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, value);
        QFETCH(bool, reads);
        QFETCH(QByteArray, check);
        Json in = minimalTest();
        const std::string k = key.toStdString();
        const Json v = Json::parse(value.constData());
        // The marker is compared after parsing, so it is a JSON string here. A row can therefore
        // never set this exact text as a value.
        if (v == "<absent>")
            in.erase(k);
        else
            in[k] = v;
        const RecordOps &o = ops(record);
        // A row that must fail ends here; its check column then holds the start of the error
        // message instead of a field's JSON text.
        if (!reads)
            return checkReadFails(o, in, check);
        const Json out = o.readWrite(in);
        // The number of keys stays the same whatever the row changed. Any record other than
        // LabTest is measured as a list row with 17 keys, so rows for a third record would need a
        // count of their own.
        QCOMPARE(out.size(), record == u"LabTest" ? size_t(54) : size_t(17));
        QCOMPARE(dumped(out[k]), check);
    }

    void mappingBody_data()
    {
        QTest::addColumn<bool>("editing");
        QTest::addColumn<QByteArray>("body");
        // The text stops before its closing brace so that each row can finish it: one with the
        // brace alone, the other with the id key and then the brace.
        const QByteArray eight =
            R"({"testId":"T-CBC","labId":"LAB-001","labTestName":"CBC","instructions":["Drink water"],)"
            R"("pricing":{"LAB_VISIT":{"basePrice":400.0,"offerPrice":null,"effectivePrice":400.0,"available":true,"serviceTypePriority":1}},)"
            R"("reportingTimeInHours":12,"active":true,"parameters":[{"name":"Hb","cptCode":null,"calculated":false}])";
        QTest::newRow("new mapping: eight keys") << false << eight + "}";
        QTest::newRow("edited mapping: id last") << true << eight + R"(,"id":"M-1"})";
    }
    void mappingBody()
    {
        QFETCH(bool, editing);
        QFETCH(QByteArray, body);
        // The test never sets active, yet the expected body has it as true, so that value comes
        // from the request's own default.
        LabTestMappingRequest request;
        request.testId = QStringLiteral("T-CBC");
        request.labId = QStringLiteral("LAB-001");
        // The expected body holds "CBC", so the spaces and the newline around the name must be
        // gone by the time it is written.
        request.labTestName = QStringLiteral("  CBC \n");
        request.instructions = {QStringLiteral("Drink water")};
        // The values follow the order basePrice, offerPrice, effectivePrice, available,
        // serviceTypePriority. The missing offer price appears in the body as null, not as an
        // absent key.
        request.pricing.insert(ELabServiceType::LAB_VISIT, ServicePricing{400.0, std::nullopt, 400.0, true, 1});
        request.reportingTimeInHours = 12;
        request.parameters = {LabTestParameter{QStringLiteral("Hb"), std::nullopt, false}};
        // Unlike the optional values inside the body, an id that is not set is left out
        // altogether, which gives eight keys for a new mapping and nine for an edited one.
        if (editing)
            request.id = QStringLiteral("M-1");
        const Json json = request.toJson();
        QCOMPARE(json.size(), editing ? size_t(9) : size_t(8));
        QCOMPARE(dumped(json), body);
    }

    void pricingCopyKeepsTheRest()
    {
        const ServicePricing p{100.0, 80.0, 80.0, true, 2};
        // Each with() returns a copy with one field changed, so calls can be chained. From 100,
        // 80, 80, true, 2 the two calls give 120, 80, 120, true, 2.
        const ServicePricing q = p.with<&ServicePricing::basePrice>(120.0).with<&ServicePricing::effectivePrice>(120.0);
        QCOMPARE(q.offerPrice, std::optional<double>(80.0));
        QCOMPARE(q.available, std::optional<bool>(true));
        QCOMPARE(q.serviceTypePriority, std::optional<qint64>(2));
        QCOMPARE(q.basePrice, std::optional<double>(120.0));
        // Setting a field to the value it already has must give an equal record; the offer price
        // was 80 from the start.
        QVERIFY(p == p.with<&ServicePricing::offerPrice>(80.0));
        const LabTestParameter t =
            LabTestParameter{QStringLiteral("Hb"), std::nullopt, false}.with<&LabTestParameter::calculated>(true);
        QCOMPARE(t.calculated, std::optional<bool>(true));
    }

    void importResult_data()
    {
        QTest::addColumn<QByteArray>("json");
        // The six counters come in the order total, failed, passed, created, updated, skipped,
        // then a bar, then for each sheet its name, its own six counters and its errors in
        // brackets.
        QTest::addColumn<QString>("summary"); // counters and sheets, or the read error's path
        // The sheet gives only its total and its failed count, so its other four counters read as
        // 0. The second error has no row number and shows as N/A.
        QTest::newRow("full")
            << QByteArray(
                   R"({"success": true, "message": "ok", "totalRecords": 3, "validationFailedCount": 1, "validationPassedCount": 2,)"
                   R"( "createdCount": 1, "updatedCount": 1, "skippedCount": 0, "results": [{"sheet": "PATHOLOGY", "totalRecords": 3,)"
                   R"( "validationFailedCount": 1, "errors": [{"row": 4, "masterTestId": "T9", "errorMessage": "Unknown test"},)"
                   R"( {"errorMessage": "No price"}]}]})")
            << "3 1 2 1 1 0 | PATHOLOGY 3 1 0 0 0 0 [4 Unknown test] [N/A No price]";
        QTest::newRow("empty object") << QByteArray("{}") << "0 0 0 0 0 0 |";
        // Null is treated like an absent key for a counter, a list and a flag alike, so the
        // summary equals that of the empty object.
        QTest::newRow("nulls give defaults")
            << QByteArray(R"({"createdCount": null, "results": null, "success": null})") << "0 0 0 0 0 0 |";
        // The two spaces after the bar are the separators on either side of an empty sheet name.
        QTest::newRow("sheet without name")
            << QByteArray(R"({"results": [{"errors": null}]})") << "0 0 0 0 0 0 |  0 0 0 0 0 0";
        QTest::newRow("whole reals read as counts")
            << QByteArray(R"({"totalRecords": 3.0, "createdCount": 2.0, "results": [{"skippedCount": 1.0,)"
                          R"( "errors": [{"row": 4.0, "errorMessage": "x"}]}]})")
            << "3 0 0 2 0 0 |  0 0 0 0 0 1 [4 x]";
        // This is the largest signed 64-bit value. A detour through a double would round it up by
        // one and out of range, so the row also shows that integers are read as integers.
        QTest::newRow("largest count") << QByteArray(R"({"totalRecords": 9223372036854775807})")
                                       << "9223372036854775807 0 0 0 0 0 |";
        QTest::newRow("fraction fails") << QByteArray(R"({"createdCount": 3.5})") << "error createdCount";
        QTest::newRow("fraction in a sheet fails")
            << QByteArray(R"({"results": [{"skippedCount": 1.5}]})") << "error results[0].skippedCount";
        QTest::newRow("negative fails") << QByteArray(R"({"totalRecords": -1})") << "error totalRecords";
        QTest::newRow("negative real fails") << QByteArray(R"({"updatedCount": -2.0})") << "error updatedCount";
        // One more than the largest count. The JSON parser still holds it as an unsigned number,
        // so the reader has to check the range itself.
        QTest::newRow("past the range fails")
            << QByteArray(R"({"totalRecords": 9223372036854775808})") << "error totalRecords";
        // A real without a fraction, but far too large: it has to be refused before any
        // conversion, since converting an out-of-range real to an integer is undefined in C++.
        QTest::newRow("real past the range fails") << QByteArray(R"({"totalRecords": 1e300})") << "error totalRecords";
        QTest::newRow("text counter fails") << QByteArray(R"({"totalRecords": "3"})") << "error totalRecords";
        QTest::newRow("success as text fails") << QByteArray(R"({"success": "true"})") << "error success";
        QTest::newRow("message as number fails") << QByteArray(R"({"message": 5})") << "error message";
        // The error's path counts list elements from zero and names the element itself when the
        // element is of the wrong type.
        QTest::newRow("sheet not an object") << QByteArray(R"({"results": ["PATHOLOGY"]})") << "error results[0]";
        QTest::newRow("master test id not text") << QByteArray(R"({"results": [{"errors": [{"masterTestId": 9}]}]})")
                                                 << "error results[0].errors[0].masterTestId";
        QTest::newRow("fractional row fails")
            << QByteArray(R"({"results": [{"errors": [{"row": 2.5}]}]})") << "error results[0].errors[0].row";
    }
    void importResult()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, summary);
        // The result and each of its sheets carry the same set of counters, so one formatter
        // serves both.
        const auto counts = [](const ImportCounts &c) {
            return QStringLiteral("%1 %2 %3 %4 %5 %6")
                .arg(c.totalRecords)
                .arg(c.validationFailedCount)
                .arg(c.validationPassedCount)
                .arg(c.createdCount)
                .arg(c.updatedCount)
                .arg(c.skippedCount);
        };
        QString got;
        // A failed read becomes text as well, so a single comparison at the end covers both
        // outcomes. Only ReadError is caught; any other exception fails the test.
        try {
            const ImportResult r = ImportResult::fromJson(Json::parse(json.constData()));
            got = counts(r) + QStringLiteral(" |");
            for (const SheetResult &s : r.results) {
                got += u' ' + s.sheet + u' ' + counts(s);
                // The error's masterTestId is not part of the summary, so a wrong value there
                // would go unnoticed by these rows; only its type is covered, by the row that
                // expects an error path.
                for (const ImportError &e : s.errors)
                    got += QStringLiteral(" [%1 %2]")
                               .arg(e.row ? QString::number(*e.row) : QStringLiteral("N/A"), e.errorMessage);
            }
        } catch (const ReadError &e) {
            got = QStringLiteral("error ") + QString::fromStdString(e.path());
        }
        QCOMPARE(got, summary);
    }
};

VELTO_TEST_GUILESS_MAIN(TestCatalogueRecords)
#include "tst_catalogue_records.moc"

// The order records: the fixtures of tests/data/orders round trip exactly, the minimal
// order reads with its defaults, one bad value anywhere fails the whole order, the row
// patch, and the cases that the records single out.

#include "order_record_ops.h"
#include "record_checks.h"
#include "test_main.h"

#include <QTest>

#include <concepts>

using namespace velto;
using namespace velto::test;

namespace {

// Json hands its keys out in the order it holds them, so comparing two of these lists checks both
// which keys there are and where they stand.
QStringList keysOf(const Json &object)
{
    QStringList keys;
    for (const auto &[k, v] : object.items())
        keys << QString::fromStdString(k);
    return keys;
}

// Turns a failed read into its message and a successful one into an empty text. A row that expects
// a message therefore fails by itself when the bad value is accepted. Only ReadError is caught;
// another exception would leave the test function.
QString readFailure(const Json &order)
{
    try {
        LabOrderItem::fromJson(order);
    } catch (const ReadError &e) {
        return QString::fromStdString(e.what());
    }
    return QString();
}

} // namespace

// Qt Test finds the private slots through the meta-object, so a new check has to be declared here
// as a slot. A slot ending in _data fills the table for the slot of the same name without the
// ending, which then runs once per row.
class TestOrderRecords : public QObject
{
    Q_OBJECT
private slots:
    void fixturesRoundTrip_data();
    void fixturesRoundTrip();
    void minimalOrder();
    void badValueFailsTheWholeOrder_data();
    void badValueFailsTheWholeOrder();
    void listPageRows();
    void rowPatch();
    void agentsAreDistinctTypes();
    void singledOutCases_data();
    void singledOutCases();
    void payloadComparesDeeply();
};

void TestOrderRecords::fixturesRoundTrip_data()
{
    // The columns must exist before the first row, and each row streams its values in this order.
    // A bare literal goes in as a QString, which is why the JSON texts are passed as QByteArray.
    QTest::addColumn<QString>("record");
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("keys");
    const Json full = orderFixture("order_full.json");
    // 65 counts the keys of the fixture itself. Since the written keys must equal the fixture's,
    // the number also pins how many keys the record writes, so a field added to LabOrderItem needs
    // the fixture, this number and the count in minimalOrder() changed together.
    QTest::newRow("full order") << "LabOrderItem" << dumped(full) << 65;
    const Json page = orderFixture("order_list_page.json"); // outlives the loop
    for (const auto &row : page["rows"])
        QTest::newRow(row["id"].get<std::string>().c_str()) << "LabOrderListItem" << dumped(row) << 34;
    // The nested records of the full order, each on its own.
    QTest::newRow("patient") << "ConsumerProfile" << dumped(full["patient"]) << 10;
    QTest::newRow("address") << "ConsumerAddress" << dumped(full["address"]) << 10;
    QTest::newRow("doctor") << "PrescribedDoctor" << dumped(full["prescribedDoctor"]) << 3;
    QTest::newRow("phlebotomist") << "Phlebotomist" << dumped(full["phlebotomist"]) << 4;
    QTest::newRow("technician") << "Technician" << dumped(full["technician"]) << 4;
    QTest::newRow("line") << "LabOrderLineItem" << dumped(full["items"][1]) << 12;
    QTest::newRow("refund") << "Refund" << dumped(full["refunds"][0]) << 8;
    QTest::newRow("report") << "LabReport" << dumped(full["reports"][0]) << 5;
    QTest::newRow("slot") << "AppointmentSlot" << dumped(full["slot"]) << 9;
    QTest::newRow("event") << "LabOrderEvent" << dumped(full["allowedEvents"][0]) << 13;
    QTest::newRow("action") << "LabOrderAction" << dumped(full["allowedActions"][1]) << 12;
    QTest::newRow("timeline") << "OrderTimelineEntry" << dumped(full["timeline"][0]) << 9;
}

// Every key in declaration order and reals in real form: the writer gives back the
// fixture's text exactly, and a second read is equal with the same hash.
void TestOrderRecords::fixturesRoundTrip()
{
    QFETCH(QString, record);
    QFETCH(QByteArray, json);
    QFETCH(int, keys);
    const RecordOps &ops = orderRecordOps(record);
    const Json in = Json::parse(json.constData());
    // Checks the fixture before the record: a key dropped from both the file and the writer would
    // otherwise go unnoticed by the comparisons below, which only set the two against each other.
    QCOMPARE(int(in.size()), keys);
    const Json out = ops.readWrite(in);
    // Comes before the text comparison, since QCOMPARE leaves the function at the first mismatch:
    // a missing or moved key is then reported by name and not as two long differing texts.
    QCOMPARE(keysOf(out), keysOf(in));
    QCOMPARE(dumped(out), json);
    QCOMPARE(QByteArray::fromStdString(ops.jsonText(in)), json);
    QVERIFY(ops.stable(in));
    QVERIFY(ops.text(in).startsWith(record + u'('));
    // The field is called order in the text form, while its JSON key is orderSequence. The
    // metadata values appear without quotes, so the comma inside the date is part of one value.
    if (record == u"OrderTimelineEntry")
        QVERIFY(ops.text(in).contains(", order: 1, metadata: {date: 13 Dec 2026, 09:35 PM})"));
    if (record == u"LabReport")
        QVERIFY(ops.text(in).contains(", isPartial: true, dateCreated: 2026-12-14 09:42:10.000Z)"));
}

void TestOrderRecords::minimalOrder()
{
    const LabOrderItem order = LabOrderItem::fromJson(orderFixture("order_minimal.json"));
    QVERIFY(order.items.isEmpty());
    QCOMPARE(order.archived, false);
    QCOMPARE(order.total, 599.0);
    QVERIFY(!order.allowedEvents && !order.reports && !order.isRated && !order.slaBreached);
    QCOMPARE(order.patient.primary, false);
    QCOMPARE(order.patient.isDefault, false);
    QCOMPARE(order.patient.phone, QString(""));

    const Json out = order.toJson();
    // The writer leaves nothing out: keys that the minimal fixture lacks come back as null, or as
    // the default where the field has one, so the count is the same 65 as for the full order.
    QCOMPARE(out.size(), size_t(65));
    QCOMPARE(dumped(out["items"]), QByteArray("[]"));
    QVERIFY(out["archived"] == Json(false));
    // The field isRated travels under the key rated, so that key must be present with null and the
    // field's name must not appear as a key. `out` is const, so the lookup can't add a missing
    // key.
    QVERIFY(out["rated"].is_null());
    QVERIFY(!out.contains("isRated"));
    QCOMPARE(dumped(out["patient"]),
             QByteArray(R"({"id":"CP-20418","name":"Arjun Patel","email":null,"gender":null,"age":null,"dob":null,)"
                        R"("phone":"","primary":false,"default":false,"whatsappOptedIn":false})"));
    QCOMPARE(out["total"].is_number_float(), true);
    // The text form names fields, not keys.
    const QString text = order.toString();
    QVERIFY(text.startsWith("LabOrderItem(id: ORD-2026-001043, labName: "));
    QVERIFY(text.contains("isDefault: false, whatsappOptedIn: false)") && text.contains("isRated: null"));
    QCOMPARE(LabOrderItem::fromJson(out), order);

    // "items": null, "archived": null read as the defaults; "isRated" is not the key.
    Json nulls = orderFixture("order_minimal.json");
    // The changes to `nulls` pile up through the rest of the function. With the first three in
    // place the record must still equal the untouched one, which shows that null is treated like
    // the default here and that an unknown key is skipped without an error.
    nulls["items"] = nullptr;
    nulls["archived"] = nullptr;
    nulls["isRated"] = true;
    QCOMPARE(LabOrderItem::fromJson(nulls), order);
    nulls["rated"] = true;
    QCOMPARE(LabOrderItem::fromJson(nulls).isRated, std::optional<bool>(true));
    // Codes that no enumeration lists still read: they are texts and Options here.
    nulls["workflowType"] = "consultation";
    nulls["serviceType"]["value"] = "TELE_CONSULT";
    QCOMPARE(LabOrderItem::fromJson(nulls).workflowType, QString("consultation"));
}

void TestOrderRecords::badValueFailsTheWholeOrder_data()
{
    QTest::addColumn<QString>("pointer");  // where in the full order
    QTest::addColumn<QByteArray>("value"); // "-" removes the key
    QTest::addColumn<QString>("error");

    // The messages are compared whole. They give the path from the outermost record down to the
    // key, with list positions counted from zero, then the reason; renaming a key or a record
    // changes them.
    QTest::newRow("unknown prescriber type")
        << "/prescriberType" << QByteArray(R"("PATIENT")")
        << "LabOrderItem.prescriberType: `PATIENT` is not one of the supported values: SELF, DOCTOR";
    // The match is case-sensitive: `doctor` isn't taken for DOCTOR, and the message quotes the
    // value as it came.
    QTest::newRow("prescriber type in lower case")
        << "/prescriberType" << QByteArray(R"("doctor")")
        << "LabOrderItem.prescriberType: `doctor` is not one of the supported values: SELF, DOCTOR";
    // A removed key and a null share one message. The fixture's patient is otherwise whole, so the
    // one missing flag brings down the whole order.
    QTest::newRow("patient without whatsappOptedIn")
        << "/patient/whatsappOptedIn" << QByteArray("-")
        << "LabOrderItem.patient.whatsappOptedIn: a required value is absent or null";
    QTest::newRow("patient primary as text") << "/patient/primary" << QByteArray(R"("yes")")
                                             << "LabOrderItem.patient.primary: expected true or false, got a text";
    QTest::newRow("line without testName") << "/items/1/testName" << QByteArray("-")
                                           << "LabOrderItem.items[1].testName: a required value is absent or null";
    QTest::newRow("report without file") << "/reports/0/file" << QByteArray("-")
                                         << "LabOrderItem.reports[0].file: a required value is absent or null";
    QTest::newRow("report date not ISO")
        << "/reports/0/dateCreated" << QByteArray(R"("14/12/2026")")
        << "LabOrderItem.reports[0].dateCreated: `14/12/2026` is not an ISO 8601 date-time";
    QTest::newRow("event without requiresRemarks")
        << "/allowedEvents/2/requiresRemarks" << QByteArray("-")
        << "LabOrderItem.allowedEvents[2].requiresRemarks: a required value is absent or null";
    QTest::newRow("action without category")
        << "/allowedActions/0/category" << QByteArray("-")
        << "LabOrderItem.allowedActions[0].category: a required value is absent or null";
    QTest::newRow("slot without available")
        << "/slot/available" << QByteArray("-") << "LabOrderItem.slot.available: a required value is absent or null";
    QTest::newRow("address without countryCode")
        << "/address/countryCode" << QByteArray("-")
        << "LabOrderItem.address.countryCode: a required value is absent or null";
    QTest::newRow("technician without phone") << "/technician/phone" << QByteArray("-")
                                              << "LabOrderItem.technician.phone: a required value is absent or null";
    QTest::newRow("total as text") << "/total" << QByteArray(R"("999")")
                                   << "LabOrderItem.total: expected a number, got a text";
}

void TestOrderRecords::badValueFailsTheWholeOrder()
{
    QFETCH(QString, pointer);
    QFETCH(QByteArray, value);
    QFETCH(QString, error);
    Json order = orderFixture("order_full.json");
    const Json::json_pointer at(pointer.toStdString());
    // A non-const lookup through a pointer adds a missing key, so a misspelt pointer could leave
    // the fields that the record reads as they were. This line makes sure that the row hits a
    // value the fixture holds.
    QVERIFY(order.contains(at));
    // "-" alone isn't valid JSON, so it can't collide with a real value. To remove
    // /patient/whatsappOptedIn, the parent pointer /patient selects the object and the last part
    // names the key to erase. This works for members of objects; a list element would need an
    // index for erase.
    if (value == "-")
        order[at.parent_pointer()].erase(at.back());
    else
        order[at] = Json::parse(value.constData());
    QCOMPARE(readFailure(order), error);
}

void TestOrderRecords::listPageRows()
{
    const auto page = SearchResponse::fromJson(orderFixture("order_list_page.json"));
    const QList<LabOrderListItem> rows = page.rowsAs<LabOrderListItem>();
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0].items, (QList<QString>{"Complete Blood Count", "Lipid Profile"}));
    QCOMPARE(rows[0].allowedEvents->size(), 3);
    QCOMPARE(rows[1].prescriberType, std::nullopt);

    Json bad = orderFixture("order_list_page.json");
    // Only the second row is spoilt. The first still reads on its own, yet the page yields no rows
    // at all, and the message places the fault at rows[1]. Reading the response and converting its
    // rows both sit inside the try, so it doesn't matter which of them throws.
    bad["rows"][1]["prescriberType"] = "NURSE";
    try {
        SearchResponse::fromJson(bad).rowsAs<LabOrderListItem>();
        QFAIL("the page should not read");
    } catch (const ReadError &e) {
        QCOMPARE(
            QString::fromStdString(e.what()),
            QString("SearchResponse.rows[1].prescriberType: `NURSE` is not one of the supported values: SELF, DOCTOR"));
    }
}

void TestOrderRecords::rowPatch()
{
    const Json page = orderFixture("order_list_page.json");
    const auto row = LabOrderListItem::fromJson(page["rows"][0]);
    // The row has to start with a real value here: if it were already null, the later check for
    // null couldn't tell a field that was overwritten from one that was left alone.
    QCOMPARE(row.slaBreached, std::optional<bool>(false));

    // The order after an event: new state, events and amounts; SLA flag and events null.
    Json orderJson = orderFixture("order_full.json");
    orderJson["status"] = "REPORT_READY";
    orderJson["stage"] = "REPORT_GENERATED";
    orderJson["statusLabel"] = "Report ready";
    orderJson["total"] = 949;
    orderJson["paid"] = 900.5;
    orderJson["balance"] = 48.5;
    orderJson["allowedEvents"] = nullptr;
    orderJson["slaBreached"] = nullptr;
    orderJson["patient"]["name"] = "Someone Else"; // never reaches the row
    const auto order = LabOrderItem::fromJson(orderJson);

    // patchedWith returns a new row and `row` is const, so the same starting row serves for the
    // second patch below. Null in the order must replace the row's value and not mean "unchanged".
    const LabOrderListItem patched = row.patchedWith(order);
    QCOMPARE(patched.status, QString("REPORT_READY"));
    QCOMPARE(patched.stage, QString("REPORT_GENERATED"));
    QCOMPARE(patched.statusLabel, QString("Report ready"));
    QCOMPARE(patched.total, 949.0);
    QCOMPARE(patched.paid, 900.5);
    QCOMPARE(patched.balance, 48.5);
    QCOMPARE(patched.allowedEvents, std::nullopt);
    QCOMPARE(patched.slaBreached, std::nullopt);

    // Every other field is the row's own.
    LabOrderListItem expected = row;
    // The eight fields checked above take their patched values, which leaves the final comparison
    // to speak for the remaining fields alone. A new field of the row is covered by it at once,
    // provided that == looks at it.
    expected.status = patched.status;
    expected.stage = patched.stage;
    expected.statusLabel = patched.statusLabel;
    expected.total = patched.total;
    expected.paid = patched.paid;
    expected.balance = patched.balance;
    expected.allowedEvents = std::nullopt;
    expected.slaBreached = std::nullopt;
    QCOMPARE(patched, expected);
    QCOMPARE(patched.patientName, QString("Priya Sharma"));

    // An order with an empty event list gives an empty list, not null.
    orderJson["allowedEvents"] = Json::array();
    orderJson["slaBreached"] = true;
    const auto second = row.patchedWith(LabOrderItem::fromJson(orderJson));
    // Null and empty are different answers: the list must exist and hold nothing. The expected
    // value is spelled out as an optional around an empty list, since an empty optional would be
    // the other case.
    QCOMPARE(second.allowedEvents, std::optional<QList<LabOrderEvent>>(QList<LabOrderEvent>{}));
    QCOMPARE(second.slaBreached, std::optional<bool>(true));
}

void TestOrderRecords::agentsAreDistinctTypes()
{
    static_assert(!std::equality_comparable_with<Phlebotomist, Technician>);
    const Json agent = Json::parse(R"({"id": "USR-1", "name": "Ravi", "phone": "+91", "location": null})");
    const auto p = Phlebotomist::fromJson(agent);
    const auto t = Technician::fromJson(agent);
    // One JSON object serves both types, and they write it back alike. Since all field values are
    // equal, the differing hashes show that something besides the fields goes into qHash.
    QVERIFY(p.toJson() == t.toJson());
    QVERIFY(qHash(p) != qHash(t));
    QVERIFY(p.toString().startsWith("Phlebotomist(") && t.toString().startsWith("Technician("));
}

void TestOrderRecords::singledOutCases_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QByteArray>("written"); // empty: the read fails

    const QByteArray eventKeys = R"("event":"E","targetScope":"PROVIDER","label":"L","description":null,"icon":"i",)"
                                 R"("color":"PRIMARY","actionType":"T","requiresRemarks":false,"remarksPrompt":null,)";
    // 2.7 is cut to 2, not rounded to 3. The description, the remarks prompt and the two
    // confirmation texts are absent from the input and come back as null.
    QTest::newRow("event: real display order truncated")
        << "LabOrderEvent"
        << QByteArray(R"({"event": "E", "targetScope": "PROVIDER", "label": "L", "icon": "i", "color": "PRIMARY",
                          "actionType": "T", "requiresRemarks": false, "displayOrder": 2.7, "requiresConfirmation": true})")
        << QByteArray(
               "{" + eventKeys +
               R"("displayOrder":2,"requiresConfirmation":true,"confirmationTitle":null,"confirmationMessage":null})");
    // Has the required keys of the row above but for displayOrder, so the failure can be put down
    // to that one key. It doesn't fall back to 0.
    QTest::newRow("event: no displayOrder")
        << "LabOrderEvent" << QByteArray(R"({"event": "E", "targetScope": "P", "label": "L", "icon": "i", "color": "c",
                          "actionType": "T", "requiresRemarks": false, "requiresConfirmation": true})")
        << QByteArray();
    QTest::newRow("action: no enabled")
        << "LabOrderAction"
        << QByteArray(R"({"action": "A", "targetScope": "P", "label": "L", "icon": "i", "color": "c",
                          "actionType": "T", "category": "C", "displayOrder": 1})")
        << QByteArray();
    QTest::newRow("action: no payload")
        << "LabOrderAction"
        << QByteArray(R"({"action": "A", "targetScope": "P", "label": "L", "icon": "i", "color": "c",
                          "actionType": "T", "category": "C", "enabled": true, "displayOrder": 1})")
        << QByteArray(
               R"({"action":"A","targetScope":"P","label":"L","description":null,"icon":"i","color":"c",)"
               R"("actionType":"T","category":"C","payload":null,"enabled":true,"disabledReason":null,"displayOrder":1})");
    // The key `order` with 3 is ignored, although the field goes by that name in the text form,
    // and orderSequence stays null. The timestamp gains its milliseconds on the way.
    QTest::newRow("timeline: key order is not orderSequence")
        << "OrderTimelineEntry"
        << QByteArray(R"({"title": "T", "status": "ACTIVE", "order": 3, "timestamp": "2026-12-14T10:00:00Z"})")
        << QByteArray(R"({"title":"T","subtitle":null,"status":"ACTIVE","timestamp":"2026-12-14T10:00:00.000Z",)"
                      R"("icon":null,"iconFamily":null,"color":null,"orderSequence":null,"metadata":null})");
    // primary is null and default is absent; both end as false. The empty phone is accepted as a
    // value. The next row shows the limit: whatsappOptedIn as null is refused, not read as false.
    QTest::newRow("patient: nulls filled")
        << "ConsumerProfile"
        << QByteArray(R"({"id": "p", "name": "N", "phone": "", "whatsappOptedIn": true, "primary": null})")
        << QByteArray(R"({"id":"p","name":"N","email":null,"gender":null,"age":null,"dob":null,"phone":"",)"
                      R"("primary":false,"default":false,"whatsappOptedIn":true})");
    QTest::newRow("patient: whatsappOptedIn null")
        << "ConsumerProfile" << QByteArray(R"({"id": "p", "name": "N", "phone": "1", "whatsappOptedIn": null})")
        << QByteArray();
    QTest::newRow("address: only the required")
        << "ConsumerAddress" << QByteArray(R"({"areaLocality": "A", "formattedAddress": "F", "countryCode": "IN"})")
        << QByteArray(
               R"({"flatHouseBuilding":null,"floorFlatNo":null,"areaLocality":"A","subLocality":null,)"
               R"("landmark":null,"formattedAddress":"F","streetName":null,"streetNumber":null,"pinCode":null,"countryCode":"IN"})");
    QTest::newRow("doctor: only the name") << "PrescribedDoctor" << QByteArray(R"({"name": "Dr. X"})")
                                           << QByteArray(R"({"id":null,"name":"Dr. X","speciality":null})");
    QTest::newRow("doctor: no name") << "PrescribedDoctor" << QByteArray(R"({"id": "D"})") << QByteArray();
    QTest::newRow("line: whole prices are reals")
        << "LabOrderLineItem"
        << QByteArray(R"({"labTestId": "M", "testId": "T", "testName": "N", "basePrice": 500, "effectivePrice": 450})")
        << QByteArray(R"({"labTestId":"M","testId":"T","testName":"N","basePrice":500.0,"offerPrice":null,)"
                      R"("effectivePrice":450.0,"taxRate":null,"taxAmount":null,"taxExempted":null,)"
                      R"("fastingRequired":null,"sampleType":null,"reportingTimeInHours":null})");
    QTest::newRow("line: no effectivePrice")
        << "LabOrderLineItem" << QByteArray(R"({"labTestId": "M", "testId": "T", "testName": "N", "basePrice": 500})")
        << QByteArray();
    // Spliced into both the input and the expected text of the two report rows, so it has to be in
    // the writer's own form: every key, declaration order, no spaces.
    const QByteArray file =
        R"({"id":"f","mime":"application/pdf","name":"r.pdf","path":"p","provider":null,"url":null,)"
        R"("ext":"pdf","size":10,"formats":null,"width":null,"height":null})";
    QTest::newRow("report: partial without items")
        << "LabReport" << QByteArray(R"({"id": "R", "partial": true, "file": )" + file + "}")
        << QByteArray(R"({"id":"R","file":)" + file + R"(,"items":null,"partial":true,"dateCreated":null})");
    // An empty list stays [], where the absent list of the row above became null. The date is
    // brought to UTC: 15:30 at +05:30 is 10:00Z.
    QTest::newRow("report: empty items, offset date")
        << "LabReport"
        << QByteArray(
               R"({"id": "R", "partial": false, "items": [], "dateCreated": "2026-12-14T15:30:00+05:30", "file": )" +
               file + "}")
        << QByteArray(R"({"id":"R","file":)" + file +
                      R"(,"items":[],"partial":false,"dateCreated":"2026-12-14T10:00:00.000Z"})");
    QTest::newRow("SLA: empty object")
        << "SLAStatus" << QByteArray("{}")
        << QByteArray(R"({"orderId":null,"slaBreached":null,"slaBreachReason":null,"lastSlaCheckAt":null,)"
                      R"("summary":null,"activeSlas":null,"slaHistory":null})");
    // PAUSED goes through unchanged. progressPercentage is an integer, so 66.7 is cut to 66 and
    // not rounded to 67, while complianceRate is a real, so 100 is written as 100.0.
    QTest::newRow("SLA: unknown status, real progress, whole rate")
        << "SLAStatus"
        << QByteArray(
               R"({"orderId": "O", "activeSlas": [{"status": "PAUSED", "breachSeverity": "MEDIUM", "progressPercentage": 66.7}],
                          "summary": {"complianceRate": 100}})")
        << QByteArray(
               R"({"orderId":"O","slaBreached":null,"slaBreachReason":null,"lastSlaCheckAt":null,)"
               R"("summary":{"activeSlaCount":null,"achievedSlaCount":null,"breachedSlaCount":null,"complianceRate":100.0,)"
               R"("currentStageSla":null,"nearBreach":null,"nearBreachMinutesRemaining":null},)"
               R"("activeSlas":[{"id":null,"slaName":null,"slaKey":null,"fromStage":null,"toStage":null,)"
               R"("stageEnteredAt":null,"expectedCompletionTime":null,"actualCompletionTime":null,"breachedAt":null,)"
               R"("targetDurationMinutes":null,"actualDurationMinutes":null,"exceededDurationMinutes":null,)"
               R"("status":"PAUSED","breachSeverity":"MEDIUM","breachReason":null,"serviceType":null,"department":null,)"
               R"("progressPercentage":66,"remainingTimeMinutes":null}],"slaHistory":null})");
    // The keys of the status may be absent, but a date that is present must parse; the fault in
    // one history entry fails the whole status.
    QTest::newRow("SLA: bad deadline") << "SLAStatus"
                                       << QByteArray(R"({"slaHistory": [{"expectedCompletionTime": "tomorrow"}]})")
                                       << QByteArray();
    // Stricter than the full order, where a null items list reads as empty: the list row has no
    // default for items, and further down none for archived.
    QTest::newRow("row: no items")
        << "LabOrderListItem"
        << QByteArray(R"({"id": "O", "labName": "L", "labId": "LAB", "department": {"label": "a", "value": "b"},
                          "serviceType": {"label": "a", "value": "b"}, "patientName": "P", "status": "S", "stage": "S",
                          "statusLabel": "S", "total": 1, "paid": 0, "balance": 1, "paymentOption": {"label": "a", "value": "b"},
                          "createdAt": "c", "archived": false})")
        << QByteArray();
    QTest::newRow("row: an item that is not a text")
        << "LabOrderListItem"
        << QByteArray(R"({"id": "O", "labName": "L", "labId": "LAB", "department": {"label": "a", "value": "b"},
                          "serviceType": {"label": "a", "value": "b"}, "patientName": "P", "status": "S", "stage": "S",
                          "statusLabel": "S", "total": 1, "paid": 0, "balance": 1, "paymentOption": {"label": "a", "value": "b"},
                          "createdAt": "c", "archived": false, "items": ["CBC", 5]})")
        << QByteArray();
    QTest::newRow("row: no archived")
        << "LabOrderListItem"
        << QByteArray(R"({"id": "O", "labName": "L", "labId": "LAB", "department": {"label": "a", "value": "b"},
                          "serviceType": {"label": "a", "value": "b"}, "patientName": "P", "status": "S", "stage": "S",
                          "statusLabel": "S", "total": 1, "paid": 0, "balance": 1, "paymentOption": {"label": "a", "value": "b"},
                          "createdAt": "c", "items": []})")
        << QByteArray();
}

void TestOrderRecords::singledOutCases()
{
    QFETCH(QString, record);
    QFETCH(QByteArray, json);
    QFETCH(QByteArray, written);
    checkReadWrite(record, json, written);
}

void TestOrderRecords::payloadComparesDeeply()
{
    const auto action = [](const char *payload) {
        Json j = Json::parse(R"({"action": "A", "targetScope": "P", "label": "L", "icon": "i", "color": "c",
                                 "actionType": "T", "category": "C", "enabled": true, "displayOrder": 1})");
        j["payload"] = Json::parse(payload);
        return LabOrderAction::fromJson(j);
    };
    const auto a = action(R"({"lat": 12.97, "nested": {"x": [1, {"y": 2}]}, "phone": "+91"})");
    const auto b = action(R"({"phone": "+91", "nested": {"x": [1, {"y": 2}]}, "lat": 12.97})");
    // Json keeps keys in the order they came, so the == of the records has to match the payload's
    // keys by name and not by position. Equal records must then hash alike, or a QHash or QSet
    // could hold both.
    QCOMPARE(a, b);
    QCOMPARE(qHash(a), qHash(b));
    // In a list the order counts: [1, {"y": 2}] and [{"y": 2}, 1] hold the same elements and are
    // still unequal.
    QVERIFY(a != action(R"({"phone": "+91", "nested": {"x": [{"y": 2}, 1]}, "lat": 12.97})"));
    // Written back as it came, key order kept.
    QCOMPARE(dumped(b.toJson()["payload"]), QByteArray(R"({"phone":"+91","nested":{"x":[1,{"y":2}]},"lat":12.97})"));
}

VELTO_TEST_GUILESS_MAIN(TestOrderRecords)
#include "tst_order_records.moc"

// Each record read from a fixture written from its field table, written back, and the
// cases that its definition singles out.

#include "record_checks.h"
#include "record_ops.h"
#include "test_main.h"

#include <QFile>
#include <QTest>

using namespace velto;
using namespace velto::test;

namespace {

// The directory comes from a compile-time macro joined to the literal. If the file cannot be
// opened the result is an empty object, so the problem surfaces as a failed count in
// roundTrip_data() and not as a parse error.
Json sharedFixtures()
{
    QFile file(QStringLiteral(VELTO_TEST_DATA_DIR "/records/round_trip.json"));
    if (!file.open(QIODevice::ReadOnly))
        return Json::object();
    return Json::parse(file.readAll().toStdString());
}

} // namespace

// Qt Test runs each private slot as a test and pairs it with the slot of the same name plus _data,
// which fills the table its QFETCH calls read. Renaming one of a pair without the other breaks
// that link.
class TestRecords : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void singledOutCases_data();
    void singledOutCases();
    void searchPageRowsReadByTheCaller();
};

void TestRecords::roundTrip_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QByteArray>("json");
    const Json all = sharedFixtures();
    // The fixture has one top-level key per record, so this number must change when a record is
    // added or removed. A mismatch returns here, before any row exists.
    QCOMPARE(all.size(), size_t(19)); // every record of this folder; NavItem inside AccessDescriptor
    // The key serves as both the row label and the name handed to recordOps(), so it must be
    // spelled as recordOps() knows it. The value is dumped again, which keeps the fixture file's
    // own whitespace out of the comparison.
    for (const auto &[name, value] : all.items())
        QTest::newRow(name.c_str()) << QString::fromStdString(name) << dumped(value);
}

// The fixtures hold every key in declaration order and reals in real form, so the
// writer must give back exactly the same text.
void TestRecords::roundTrip()
{
    QFETCH(QString, record);
    QFETCH(QByteArray, json);
    const RecordOps &ops = recordOps(record);
    // This has to precede the calls below, since an unknown name is recognised by its empty
    // readWrite.
    QVERIFY2(ops.readWrite, "no such record");
    const Json in = Json::parse(json.constData());
    // The text is reached by two routes, dumping the Json that readWrite returns and asking
    // jsonText directly, and both must match the fixture byte for byte.
    QCOMPARE(dumped(ops.readWrite(in)), json);
    QCOMPARE(QByteArray::fromStdString(ops.jsonText(in)), json);
    QVERIFY(ops.stable(in));
    // The printable form opens with the record's name and a bracket, for instance "Location(".
    QVERIFY(ops.text(in).startsWith(record + u'('));
}

// The expected text is compared byte for byte, so it must be compact, in the writer's key order,
// and include the keys the input left out. The input may be spaced freely.
void TestRecords::singledOutCases_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QByteArray>("written"); // empty: the read fails

    QTest::newRow("Location: integer coordinates are reals")
        << "Location" << QByteArray(R"({"latitude": 12, "longitude": 77})")
        << QByteArray(R"({"altitude":null,"latitude":12.0,"longitude":77.0})");
    // The value is a whole number too large for 32 bits, and it must come back with its ".0" and
    // without an exponent.
    QTest::newRow("LiveLocation: whole timestamp stays real")
        << "LiveLocation" << QByteArray(R"({"latitude": 1.5, "longitude": 2.5, "timestamp": 1714557600000})")
        << QByteArray(R"({"altitude":null,"latitude":1.5,"longitude":2.5,"accuracy":null,"altitudeAccuracy":null,)"
                      R"("heading":null,"speed":null,"timestamp":1714557600000.0})");
    // The opposite of the coordinates: size is an integer, so 1024.0 is written as 1024.
    QTest::newRow("File: real size")
        << "File"
        << QByteArray(
               R"({"id": "f", "mime": "text/plain", "name": "a.txt", "path": "p", "ext": "txt", "size": 1024.0})")
        << QByteArray(R"({"id":"f","mime":"text/plain","name":"a.txt","path":"p","provider":null,"url":null,)"
                      R"("ext":"txt","size":1024,"formats":null,"width":null,"height":null})");
    QTest::newRow("File: no ext")
        << "File" << QByteArray(R"({"id": "f", "mime": "text/plain", "name": "a.txt", "path": "p", "size": 1})")
        << QByteArray();
    QTest::newRow("Document: no verified") << "Document" << QByteArray(R"({"id": 1, "fileId": "f"})") << QByteArray();
    // A null id is accepted and written back as null. The false in verified counts as a value;
    // only leaving the key out, as in the row above, fails.
    QTest::newRow("Document: null id")
        << "Document" << QByteArray(R"({"id": null, "fileId": "f", "verified": false})")
        << QByteArray(
               R"({"id":null,"documentType":null,"documentLabel":null,"fileId":"f","fileName":null,"verified":false})");
    QTest::newRow("OptionCollection: no options")
        << "OptionCollection" << QByteArray(R"({"name": "n"})") << QByteArray();
    // An empty list is a value and satisfies the required key, unlike the missing one above.
    QTest::newRow("OptionCollection: empty options")
        << "OptionCollection" << QByteArray(R"({"name": "n", "options": []})")
        << QByteArray(R"({"name":"n","options":[]})");
    // The fault lies one level down, and a failure in the nested file must fail the whole Invoice.
    QTest::newRow("Invoice: file without mime")
        << "Invoice" << QByteArray(R"({"id": "i", "entity": "LAB_ORDER", "entityId": "o",
                          "file": {"id": "f", "name": "a", "path": "p", "ext": "pdf", "size": 1}})")
        << QByteArray();
    QTest::newRow("SupportTicketResponse: empty object")
        << "SupportTicketResponse" << QByteArray("{}")
        << QByteArray(R"({"id":null,"ticketNumber":null,"subject":null,"status":null,"priority":null,)"
                      R"("departmentId":null,"webUrl":null,"createdTime":null,"modifiedTime":null})");
    QTest::newRow("Option: no value") << "Option" << QByteArray(R"({"label": "A"})") << QByteArray();
    // A number is not converted to text, so 1 is refused and not read as "1".
    QTest::newRow("Option: number value") << "Option" << QByteArray(R"({"label": "A", "value": 1})") << QByteArray();
    QTest::newRow("EntityOption: no options") << "EntityOption" << QByteArray(R"({"name": "roles"})") << QByteArray();
    // Absent roles become an empty list, while the other absent keys become null.
    QTest::newRow("User: no roles")
        << "User" << QByteArray(R"({"id": "u"})")
        << QByteArray(R"({"id":"u","name":null,"firstName":null,"lastName":null,"email":null,"phone":null,)"
                      R"("status":null,"roles":[],"password":null,"roleLabel":null})");
    QTest::newRow("Verification: real id, no nextAttempt")
        << "Verification" << QByteArray(R"({"id": 7.0, "verificationMode": {"label": "Email", "value": "EMAIL"},
                          "verificationType": {"label": "Sign up", "value": "SIGNUP"}, "editable": false,
                          "attemptExceeded": false, "remainingAttempt": 3, "remainingResendAttempt": 0})")
        << QByteArray(R"({"id":7,"verificationMode":{"label":"Email","value":"EMAIL"},)"
                      R"("verificationType":{"label":"Sign up","value":"SIGNUP"},"editable":false,)"
                      R"("attemptExceeded":false,"nextAttempt":null,"remainingAttempt":3,"remainingResendAttempt":0})");
    QTest::newRow("LoginResponse: no status")
        << "LoginResponse"
        << QByteArray(R"({"token": "t", "type": "Bearer", "refreshToken": "r", "id": "1", "name": "n"})")
        << QByteArray();
    // Differs from the row above only by status, which pins that row's failure on the missing key.
    // Absent authorities are written as null, but absent capabilities and roles as [].
    QTest::newRow("LoginResponse: only the required keys")
        << "LoginResponse"
        << QByteArray(R"({"token": "t", "type": "Bearer", "refreshToken": "r", "id": "1", "name": "n", "status": "S"})")
        << QByteArray(R"({"token":"t","type":"Bearer","refreshToken":"r","id":"1","name":"n","email":null,)"
                      R"("phone":null,"authorities":null,"capabilities":[],"roles":[],"entity":null,)"
                      R"("entityId":null,"status":"S","layout":null})");
    // The fraction is cut off, not rounded: 2.9 gives 2, not 3. An absent placement is filled with
    // "primary".
    QTest::newRow("NavItem: defaults, real order")
        << "NavItem" << QByteArray(R"({"id": "a", "label": "A", "route": "/a", "order": 2.9})")
        << QByteArray(R"({"id":"a","label":"A","route":"/a","icon":null,"iconType":null,"placement":"primary",)"
                      R"("order":2,"entity":null,"entityId":null,"requiredCapabilities":[],"children":[]})");
    QTest::newRow("AccessDescriptor: empty object")
        << "AccessDescriptor" << QByteArray("{}")
        << QByteArray(R"({"landingRoute":null,"verticals":[],"navigation":[]})");
    QTest::newRow("InAppNotification: no type")
        << "InAppNotification" << QByteArray(R"({"title": "t"})") << QByteArray();
    QTest::newRow("CustomIcon: empty object")
        << "CustomIcon" << QByteArray("{}")
        << QByteArray(R"({"name":null,"codePoint":null,"iconFamily":null,"size":null})");
    // Absent rows stay null and are not turned into [], unlike the lists of NavItem or
    // AccessDescriptor.
    QTest::newRow("SearchResponse: no rows, real page number")
        << "SearchResponse" << QByteArray(R"({"pageNo": 2.0, "totalCount": 0, "totalPages": 0})")
        << QByteArray(R"({"pageNo":2,"totalCount":0,"totalPages":0,"rows":null})");
    QTest::newRow("SearchResponse: no totalPages")
        << "SearchResponse" << QByteArray(R"({"pageNo": 0, "totalCount": 0, "rows": []})") << QByteArray();
}

void TestRecords::singledOutCases()
{
    QFETCH(QString, record);
    QFETCH(QByteArray, json);
    QFETCH(QByteArray, written);

    const Json in = Json::parse(json.constData());
    // Only ReadError counts as a refused read; any other exception escapes and fails the test.
    // Parsing stays outside the try because the input must be valid JSON even in rows that expect
    // failure.
    try {
        const Json out = recordOps(record).readWrite(in);
        // Reached only when the read succeeded, so an empty expectation here means a bad input was
        // accepted.
        QVERIFY2(!written.isEmpty(), "the read should have failed");
        QCOMPARE(dumped(out), written);
    } catch (const ReadError &e) {
        // When output was expected, the reader's own message becomes the failure text.
        QVERIFY2(written.isEmpty(), e.what());
    }
}

void TestRecords::searchPageRowsReadByTheCaller()
{
    // A malformed row does not fail the page; it fails the caller that reads it.
    const SearchResponse page = SearchResponse::fromJson(Json::parse(R"({"pageNo": 0, "totalCount": 3,
        "totalPages": 1, "rows": [{"id": "u1", "roles": ["A"]}, {"name": "no id"}, 7]})"));
    // All three rows are kept, including the one without an id and the bare 7.
    QCOMPARE(page.rows->size(), 3);
    try {
        page.rowsAs<User>();
        QFAIL("the second row should not read as a User");
    } catch (const ReadError &e) {
        // The path counts rows from zero, so rows[1] is the second row. Reading stops there, and
        // the 7 after it is never reported.
        QCOMPARE(QByteArray(e.what()), QByteArray("SearchResponse.rows[1].id: a required value is absent or null"));
    }

    const SearchResponse good = SearchResponse::fromJson(Json::parse(R"({"pageNo": 0, "totalCount": 2,
        "totalPages": 1, "rows": [{"id": "u1"}, {"id": "u2", "roles": ["LAB_ADMIN"]}]})"));
    // Any row reader will do, handed over as a plain function.
    const std::function<User(const Json &)> reader = &velto::fromJson<User>;
    const QList<User> users = good.rowsAs<User>(reader);
    QCOMPARE(users.size(), 2);
    QCOMPARE(users[1].roles, QList<QString>{QStringLiteral("LAB_ADMIN")});
    // Passing the reader explicitly and relying on the default must give equal lists.
    QCOMPARE(users, good.rowsAs<User>());

    // With rows absent, rowsAs() gives an empty list and does not throw, so callers need no check
    // of their own.
    QVERIFY(SearchResponse::fromJson(Json::parse(R"({"pageNo": 0, "totalCount": 0, "totalPages": 0})"))
                .rowsAs<User>()
                .isEmpty());
}

VELTO_TEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"

// CatalogApi against the stub backend: every call's method, target, query and body; the
// guards that send nothing; the import answers; and each broken exchange.

#include "catalog_api.h"
#include "client_fixture.h"
#include "lab_test_list.h"
#include "test_main.h"

using namespace velto;
using namespace velto::test;

namespace {

// The one row of the search answer. answer() splices it into "rows", and answersAreRead follows
// mapping, pricing and LAB_VISIT down to basePrice 300, which has to read as the double 300.0. The
// comma that ends the first literal joins the two halves into one JSON object.
const char *kRow = R"({"id":"T1","name":"Lipid Profile","iconFamily":"Lucide","iconName":"flask",)"
                   R"("mapping":{"id":"M1","pricing":{"LAB_VISIT":{"basePrice":300}}}})";

// Chooses a reply from the path alone: method, query and body play no part, so a test can send an
// empty object and still get a usable answer. The first matching check wins. Tests that need
// another answer install a route with stub.on() and count on it being used instead of this
// function.
StubReply answer(const RecordedRequest &r)
{
    const QString p = r.path;
    if (p.endsWith(QLatin1String("searchLabTest")))
        return StubReply::envelope(QByteArray(R"({"pageNo":1,"totalCount":1,"totalPages":1,"rows":[)") + kRow + "]}");
    if (p.contains(QLatin1String("getLabTest")))
        return StubReply::envelope(R"({"id":"T1","name":"Lipid Profile","iconFamily":"Lucide","iconName":"flask"})");
    if (p.endsWith(QLatin1String("/lab-test/map/bulk-discount")))
        return StubReply::envelope(R"({"labId":"LAB-001","totalMappings":4,"updatedMappings":3,"skippedMappings":1,)"
                                   R"("updatedByProviderId":"PRV-9","errors":[]})");
    // Written out with json() because the message has to be a real null here; answersAreRead
    // checks how it reads. The list path ends at the lab id, which keeps it apart from the path of
    // a single log below.
    if (p.endsWith(QLatin1String("/discount-logs/LAB-001")))
        return StubReply::json(
            R"({"success":true,"message":null,"data":{"logs":[{"id":"DL-1"}],"page":1,"totalPages":1}})");
    // The slash after the lab id marks a single log. Its data is flat on purpose: labId sits
    // beside items with no "summary" object, pageSize is left out and "note" is an extra key, so
    // answersAreRead can check what the client folds and what it leaves unset.
    if (p.contains(QLatin1String("/discount-logs/LAB-001/")))
        return StubReply::json(R"({"success":true,"message":"ok","data":{"id":"DL-1","labId":"LAB-001","items":[],)"
                               R"("page":0,"totalPages":3,"note":"dropped"}})");
    if (p.contains(QLatin1String("/mapping/import/")))
        return StubReply::envelope(R"({"totalRecords":2,"validationPassedCount":2,"createdCount":2,"results":[]})",
                                   true, QStringLiteral("Imported"));
    // An export answers with raw bytes, so the JSON content type is replaced; with it the client
    // could take the body for a refusal, as exportRefusedInASuccessfulAnswer shows. A \x escape
    // swallows every hex digit that follows, so the text after \x04 must not begin with 0-9 or
    // a-f.
    if (p.contains(QLatin1String("/mapping/export/"))) {
        StubReply bytes = StubReply::json("PK\x03\x04xlsx-bytes");
        bytes.contentType = "application/octet-stream";
        return bytes;
    }
    // Reached by the map, toggle and delete calls, whose answer carries a message but no data.
    return StubReply::json(R"({"success":true,"message":"done"})");
}

using Call = ClientCall<CatalogApi>;

// Turns an export's future into a bool so that it fits the same table column as ok() and done().
// Looking for "PK" also makes an empty result count as a failure, since the exports report trouble
// by returning no bytes.
QFuture<bool> bytes(QFuture<QByteArray> f)
{
    return f.then([](const QByteArray &b) { return b.startsWith("PK"); });
}

// Sets four fields and leaves the others at the record's defaults. The applyBulkDiscount row in
// calls() therefore pins those defaults too: discountType "PERCENTAGE", null testIds, department
// and testSubTypes, and 0.0 for the two discounts not set here. The 10 goes out as 10.0.
BulkDiscountRequest discount()
{
    BulkDiscountRequest r;
    r.labId = QStringLiteral("LAB-001");
    r.mappingIds = QList<QString>{QStringLiteral("M-101")};
    r.serviceTypes = QList<QString>{QStringLiteral("LAB_VISIT")};
    r.labVisitDiscount = 10;
    return r;
}

QString sheetPath()
{
    // Static, so the directory outlives this call and the returned path still leads to a file when
    // the client opens it. A plain local would delete the directory on return.
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lab mappings.xlsx"));
    // Rewritten on each call with the same content. The QFile closes when the function returns,
    // which flushes the bytes before a caller can read them. The space in the name is deliberate:
    // everyCall checks that it survives in the multipart header.
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write("PK\x03\x04 sheet");
    return path;
}

// The table behind everyCall. Each entry gives a row name, the call, and the method, raw target
// and body expected at the stub. everyCall_data makes the rows and everyCall looks them up again
// by index, so both must see the same list in the same order; the static table ensures that.
const QList<Call> &calls()
{
    // Static storage lets the captureless lambda in the first entry use it. The null queryString
    // has to reach the server as null, not be left out.
    static const Json search = {
        {"labId", "LAB-001"}, {"pageNumber", 1}, {"pageSize", 15}, {"queryString", nullptr}, {"mapped", true}};
    // Targets are compared still percent-encoded: the id "../T?1" must arrive as "..%2FT%3F1", so
    // its slash opens no new segment and its question mark starts no query, and the department
    // "A&B=C" as "A%26B%3DC". "<multipart>" is no literal body but a marker that sends everyCall
    // on to its own checks of the upload.
    static const QList<Call> table = {
        {"getLabTests", [](const CatalogApi &a) { return ok(a.getLabTests(search)); }, "POST",
         "/svc/catalog/searchLabTest",
         R"({"labId":"LAB-001","pageNumber":1,"pageSize":15,"queryString":null,"mapped":true})"},
        {"getLabTest", [](const CatalogApi &a) { return ok(a.getLabTest("LAB-001", "T1")); }, "GET",
         "/svc/catalog/getLabTest/LAB-001/T1", ""},
        {"getLabTest encodes ids", [](const CatalogApi &a) { return ok(a.getLabTest("LAB 1", "../T?1")); }, "GET",
         "/svc/catalog/getLabTest/LAB%201/..%2FT%3F1", ""},
        {"mapLabTest",
         [](const CatalogApi &a) {
             return done(a.mapLabTest({{"testId", "T1"}, {"id", "M1"}}));
         },
         "POST", "/svc/catalog/mapLabTest", R"({"testId":"T1","id":"M1"})"},
        {"toggleLabTestMapping", [](const CatalogApi &a) { return done(a.toggleLabTestMapping("LAB-001", "M1")); },
         "PUT", "/svc/catalog/toggleMapping/LAB-001/M1", "{}"},
        {"deleteLabTestMapping", [](const CatalogApi &a) { return done(a.deleteLabTestMapping("LAB-001", "M1")); },
         "DELETE", "/svc/catalog/deleteLabTestMapping/LAB-001/M1", ""},
        {"importMappings validate",
         [](const CatalogApi &a) { return ok(a.importMappings("LAB-001", "PATHOLOGY", sheetPath(), true)); }, "POST",
         "/svc/catalog/lab-test/mapping/import/LAB-001?department=PATHOLOGY&validateOnly=true", "<multipart>"},
        {"importMappings import",
         [](const CatalogApi &a) { return ok(a.importMappings("LAB-001", "A&B=C", sheetPath(), false)); }, "POST",
         "/svc/catalog/lab-test/mapping/import/LAB-001?department=A%26B%3DC&validateOnly=false", "<multipart>"},
        {"applyBulkDiscount", [](const CatalogApi &a) { return ok(a.applyBulkDiscount(discount())); }, "POST",
         "/svc/catalog/lab-test/map/bulk-discount",
         R"({"labId":"LAB-001","discountType":"PERCENTAGE","mappingIds":["M-101"],"testIds":null,"department":null,)"
         R"("serviceTypes":["LAB_VISIT"],"testSubTypes":null,"homeCollectionDiscount":0.0,"labVisitDiscount":10.0,)"
         R"("homeVisitWithEquipmentDiscount":0.0})"},
        {"getDiscountLogs", [](const CatalogApi &a) { return ok(a.getDiscountLogs("LAB-001", 2)); }, "GET",
         "/svc/catalog/lab-test/map/discount-logs/LAB-001?page=2&pageSize=20", ""},
        {"getDiscountLog", [](const CatalogApi &a) { return ok(a.getDiscountLog("LAB-001", "DL 1?x", 1)); }, "GET",
         "/svc/catalog/lab-test/map/discount-logs/LAB-001/DL%201%3Fx?page=1&pageSize=20", ""},
        {"exportEmptyTemplate",
         [](const CatalogApi &a) { return bytes(a.exportEmptyTemplate("LAB-001", "RADIOLOGY")); }, "GET",
         "/svc/catalog/lab-test/mapping/export/template/LAB-001?department=RADIOLOGY", ""},
        {"exportFilledData", [](const CatalogApi &a) { return bytes(a.exportFilledData("LAB-001", "PATHOLOGY")); },
         "GET", "/svc/catalog/lab-test/mapping/export/filled/LAB-001?department=PATHOLOGY", ""},
        {"exportAllData encodes", [](const CatalogApi &a) { return bytes(a.exportAllData("L/1", "A B&C")); }, "GET",
         "/svc/catalog/lab-test/mapping/export/all/L%2F1?department=A%20B%26C", ""},
    };
    return table;
}

} // namespace

// One fixture, with its stub and config, serves all the tests: started once and reset before each.
// Several tests check that no request was sent, which holds only while earlier requests are
// cleared. A test that installs a route removes it itself.
class TestCatalogApi : public QObject
{
    Q_OBJECT
    ClientFixture m_fx;

    // Builds a new client for each use, pointing at the fixture's config. In await(api().call())
    // the temporary lives to the end of the full expression, so it is still there while the answer
    // is awaited.
    CatalogApi api() { return CatalogApi(ApiService(), &m_fx.config); }

private slots:
    // A failed check here makes Qt Test skip all the test functions, so none of them runs against
    // a stub that did not start.
    void initTestCase() { QVERIFY(m_fx.start(QStringLiteral("VeltoProviderTest-catalog-api"), &answer)); }
    // Qt Test runs this before each data row, not just once per function. brokenExchanges sets
    // m_fx.fault and does not set it back, so the tests after it depend on this reset.
    void init() { m_fx.reset(); }

    void everyCall_data() { addCallRows(calls()); }
    void everyCall()
    {
        QFETCH(int, index);
        const Call &call = calls()[index];
        checkCall(call, api(), m_fx.stub);
        // A failed check inside checkCall returns from that helper only, not from this function.
        // Without asking currentTestFailed(), the upload checks would go on and bury the first
        // failure under others.
        if (call.body == "<multipart>" && !QTest::currentTestFailed()) {
            const RecordedRequest r = m_fx.stub.lastRequest();
            QVERIFY(r.header("Content-Type").startsWith("multipart/form-data"));
            QVERIFY(r.body.contains(R"(name="file"; filename="lab mappings.xlsx")"));
            QVERIFY(r.body.contains("PK\x03\x04 sheet"));
            QCOMPARE(r.body.count("Content-Disposition"), 1); // the one field
        }
    }

    void answersAreRead()
    {
        // The empty search is enough, as the stub ignores the body.
        const auto page = test::await(api().getLabTests(Json::object()));
        const QList<LabTestList> rows = page.data->rowsAs<LabTestList>();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].mapping->pricing->value(ELabServiceType::LAB_VISIT).basePrice, std::optional<double>(300.0));
        QCOMPARE(test::await(api().getLabTest("L", "T1")).data->name, QStringLiteral("Lipid Profile"));
        // The lab id "L" works because answer() looks only for "/mapping/import/". The
        // discount-log calls below must use LAB-001, which their checks in answer() name.
        const auto imported = test::await(api().importMappings("L", "PATHOLOGY", sheetPath(), false));
        QCOMPARE(imported.message, QStringLiteral("Imported"));
        QCOMPARE(imported.data->createdCount, 2);
        QCOMPARE(test::await(api().mapLabTest(Json::object())).message, QStringLiteral("done"));
        // The stub reports 4 mappings, 3 updated and 1 skipped, so 3 can only come from the right
        // counter.
        QCOMPARE(test::await(api().applyBulkDiscount(discount())).data->updatedMappings, 3);
        const auto logs = test::await(api().getDiscountLogs("LAB-001", 1));
        QCOMPARE(logs.message, QString()); // a null message reads as the empty text
        QCOMPARE(logs.data->logs->value(0).id, std::optional<QString>(QStringLiteral("DL-1")));
        // A flat detail is folded: its summary holds the summary keys it sent.
        const auto log = test::await(api().getDiscountLog("LAB-001", "DL-1", 1));
        QCOMPARE(log.message, QStringLiteral("ok"));
        QCOMPARE(log.data->summary->labId, std::optional<QString>(QStringLiteral("LAB-001")));
        QCOMPARE(log.data->totalPages, std::optional<qint64>(3));
        // The request asked for a page size of 20 but the answer named none. The field has to stay
        // unset; the client must not fill in what it asked for.
        QCOMPARE(log.data->pageSize, std::nullopt);
    }

    // The discount-log answers as the client assembles them.
    void discountLogAnswers_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("detail"); // one log, else the list
        QTest::addColumn<QString>("outcome");
        // The outcome is success, a space, the message, then " page" if a list came with data.
        // Here success and "none" are kept and a page is there even though the body had no data.
        QTest::newRow("list without data")
            << QByteArray(R"({"success":true,"message":"none"})") << false << "true none page";
        // The two spaces are meant: "false ", an empty message, then " page". A missing success
        // reads as false, yet the answer is not treated as unreadable.
        QTest::newRow("list without success") << QByteArray(R"({"data":null})") << false << "false  page";
        QTest::newRow("list data not an object")
            << QByteArray(R"({"success":true,"data":[]})") << false << "false Failed to load discount logs";
        // A success that is text is not converted to a bool. Like the array above, it makes the
        // whole answer unreadable, which gives the fixed message and no page.
        QTest::newRow("list success as text")
            << QByteArray(R"({"success":"yes","data":{}})") << false << "false Failed to load discount logs";
        // With no data and no message, a single log's answer gets the text "No data" while success
        // keeps the value sent. The next row shows that a message from the server takes
        // precedence.
        QTest::newRow("detail without data") << QByteArray(R"({"success":true})") << true << "true No data";
        QTest::newRow("detail without data, with message")
            << QByteArray(R"({"message":"Gone"})") << true << "false Gone";
        // One unknown service type in one item is enough to fail the whole log; the item is not
        // dropped quietly.
        QTest::newRow("detail unreadable")
            << QByteArray(R"({"success":true,"data":{"items":[{"serviceType":"CLINIC"}]}})") << true
            << "false Failed to load discount log";
        QTest::newRow("detail body not an object") << QByteArray("[1]") << true << "false Failed to load discount log";
    }
    void discountLogAnswers()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, detail);
        // The lab id L9 matches none of the discount-log checks in answer(). The route holds no
        // query although the client adds page and pageSize, so the stub must match on the path
        // alone.
        const QString route = QStringLiteral("/svc/catalog/lab-test/map/discount-logs/L9") + (detail ? "/D1" : "");
        m_fx.stub.on("GET", route, StubReply::json(body));
        QString outcome;
        if (detail) {
            const auto r = test::await(api().getDiscountLog("L9", "D1", 1));
            outcome = QString::fromLatin1(r.success ? "true " : "false ") + r.message;
        } else {
            const auto r = test::await(api().getDiscountLogs("L9", 1));
            outcome = QString::fromLatin1(r.success ? "true " : "false ") + r.message +
                      QString::fromLatin1(r.data ? " page" : "");
        }
        // Removed before the comparison because QTEST returns from the function when it fails, and
        // the route would then stay installed for later tests.
        m_fx.stub.remove("GET", route);
        QTEST(outcome, "outcome");
    }

    // What an import answer comes back as. A body that says it failed and a body whose
    // counters are reals are failures, never an empty clean pass.
    void importAnswers_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("message");
        QTest::addColumn<qint64>("created"); // -1: no result
        QTest::newRow("envelope") << QByteArray(R"({"success":true,"message":"ok","data":{"createdCount":3}})") << true
                                  << "ok" << qint64(3);
        // Without a success key the body itself is taken as the result: success is true, the
        // message is empty and createdCount is 1.
        QTest::newRow("bare result") << QByteArray(R"({"createdCount":1,"updatedCount":2})") << true << "" << qint64(1);
        // Here success is present and false, so the body is a refusal. Reading it as a bare result
        // would give zero counters and look like an import with nothing to do.
        QTest::newRow("bare refusal") << QByteArray(R"({"success":false,"message":"Sheet PATHOLOGY is missing"})")
                                      << false << "Sheet PATHOLOGY is missing" << qint64(-1);
        QTest::newRow("refusal without message")
            << QByteArray(R"({"success":false})") << false << "Error posting data" << qint64(-1);
        QTest::newRow("envelope refusal") << QByteArray(R"({"success":false,"message":"Invalid file","data":null})")
                                          << false << "Invalid file" << qint64(-1);
        // A real without a fraction is accepted, so 2.0 reads as 2. The next row has 2.5, which
        // must fail, not be cut to 2.
        QTest::newRow("whole real counter in envelope")
            << QByteArray(R"({"success":true,"message":"","data":{"createdCount":2.0}})") << true << "" << qint64(2);
        QTest::newRow("fractional counter bare")
            << QByteArray(R"({"createdCount":2.5})") << false << "Error posting data" << qint64(-1);
        // The same rule one level down: 1.5 in a single sheet's counter rejects the whole answer,
        // although the top level has nothing wrong with it.
        QTest::newRow("fractional counter in a sheet")
            << QByteArray(R"({"results":[{"sheet":"S","updatedCount":1.5}]})") << false << "Error posting data"
            << qint64(-1);
        QTest::newRow("negative counter")
            << QByteArray(R"({"skippedCount":-1})") << false << "Error posting data" << qint64(-1);
    }
    void importAnswers()
    {
        QFETCH(QByteArray, body);
        const QString route = QStringLiteral("/svc/catalog/lab-test/mapping/import/L1");
        m_fx.stub.on("POST", route, StubReply::json(body));
        const auto r = test::await(api().importMappings("L1", "PATHOLOGY", sheetPath(), true));
        m_fx.stub.remove("POST", route);
        QTEST(r.success, "success");
        QTEST(r.message, "message");
        // As a negative counter is rejected, -1 cannot be mistaken for a real count. The qint64 on
        // the fallback keeps the compared type equal to the column's type, which QTEST requires.
        QTEST(r.data ? r.data->createdCount : qint64(-1), "created");
    }

    void unreadableFileFailsBeforeSending()
    {
        // The client is a temporary that is gone after this line, so the future has to carry the
        // error without it. Only the start of the text is compared, since the reason that follows
        // depends on the system.
        auto f = api().importMappings("L1", "PATHOLOGY", QStringLiteral("/nonexistent/sheet.xlsx"), true);
        QVERIFY(test::errorOf(f).startsWith(QLatin1String("Cannot read /nonexistent/sheet.xlsx")));
        QVERIFY(m_fx.stub.requests().isEmpty());
    }

    // Without the catalogue base the bulk calls send nothing: "Catalog endpoint not
    // configured", or no bytes for an export. The catalogue calls go out with "null" in
    // place of their registry path and fail as the server answers.
    void missingRegistry()
    {
        AppConfig empty;
        const CatalogApi bare(ApiService(), &empty);
        QCOMPARE(test::await(bare.importMappings("L1", "PATHOLOGY", sheetPath(), true)).message,
                 QStringLiteral("Catalog endpoint not configured"));
        QVERIFY(test::await(bare.exportEmptyTemplate("L1", "PATHOLOGY")).isEmpty());
        QVERIFY(test::await(bare.exportFilledData("L1", "PATHOLOGY")).isEmpty());
        QVERIFY(test::await(bare.exportAllData("L1", "PATHOLOGY")).isEmpty());
        QCOMPARE(test::await(bare.applyBulkDiscount(discount())).message,
                 QStringLiteral("Catalog endpoint not configured"));
        QCOMPARE(test::await(bare.getDiscountLogs("L1", 1)).message, QStringLiteral("Catalog endpoint not configured"));
        QCOMPARE(test::await(bare.getDiscountLog("L1", "D1", 1)).message,
                 QStringLiteral("Catalog endpoint not configured"));
        // Has to stand before the catalogue calls below, which do reach the stub even without a
        // registry.
        QVERIFY(m_fx.stub.requests().isEmpty());

        // Waits for the answer before reading lastRequest(), so the request is surely recorded. A
        // call that unexpectedly succeeds yields "success", which matches none of the expected
        // targets and so fails the comparison.
        const auto sentTo = [this](auto future) {
            const auto r = test::await(future);
            return r.success ? QByteArray("success")
                             : m_fx.stub.lastRequest().method + ' ' + m_fx.stub.lastRequest().rawTarget;
        };
        QCOMPARE(sentTo(bare.getLabTests(Json::object())), QByteArray("POST /null"));
        QCOMPARE(sentTo(bare.getLabTest("L1", "T1")), QByteArray("GET /null/L1/T1"));
        QCOMPARE(sentTo(bare.mapLabTest(Json::object())), QByteArray("POST /null"));
        QCOMPARE(sentTo(bare.toggleLabTestMapping("L1", "M1")), QByteArray("PUT /null/L1/M1"));
        QCOMPARE(sentTo(bare.deleteLabTestMapping("L1", "M1")), QByteArray("DELETE /null/L1/M1"));
        QCOMPARE(test::await(bare.getLabTest("L1", "T1")).message, QStringLiteral("Error fetching data"));

        // With the base but no sub-paths, the bulk calls use the base.
        AppConfig baseOnly;
        // The base ends in a slash and the expected target below has just one before "lab-test",
        // so this also checks how the two are joined.
        configFrom(baseOnly, R"({"endpoints":{"catalog":{"serviceEndpoint":"/svc/catalog/","endpoints":{}}}})");
        QVERIFY(!test::await(CatalogApi(ApiService(), &baseOnly).exportAllData("L1", "PATHOLOGY")).isEmpty());
        QCOMPARE(m_fx.stub.lastRequest().rawTarget,
                 QByteArray("/svc/catalog/lab-test/mapping/export/all/L1?department=PATHOLOGY"));
    }

    // Each broken exchange answers the call's failure form: the envelope calls success
    // false with the verb's fixed message, the exports no bytes.
    void brokenExchanges_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("outcome");
        // The failure text depends on the call and not on the fault, so the loops below can cross
        // the two lists: 4 faults by 10 calls give 40 rows.
        const QList<std::pair<QString, QString>> callsAndFailures = {
            {"getLabTests", "Error posting data"},
            {"getLabTest", "Error fetching data"},
            {"mapLabTest", "Error posting data"},
            {"toggleLabTestMapping", "Error posting data"},
            {"deleteLabTestMapping", "Error posting data"},
            {"importMappings", "Error posting data"},
            {"exportAllData", "no bytes"},
            {"applyBulkDiscount", "Error posting data"},
            {"getDiscountLogs", "Failed to load discount logs"},
            {"getDiscountLog", "Failed to load discount log"},
        };
        for (Fault f : {Fault::TimeOut, Fault::ServerError, Fault::MalformedBody, Fault::Dropped}) {
            for (const auto &[call, failure] : callsAndFailures) {
                QTest::addRow("%s: %s", faultName(f), qPrintable(call)) << int(f) << call << failure;
            }
        }
    }
    void brokenExchanges()
    {
        QFETCH(int, fault);
        QFETCH(QString, call);
        m_fx.fault = Fault(fault);
        const CatalogApi a = api();
        const auto message = [](auto future) {
            const auto r = test::await(future);
            return r.success ? QStringLiteral("success") : r.message;
        };
        QString outcome;
        // The names must match those in callsAndFailures exactly. A name with no branch of its own
        // falls through to the last else and runs exportAllData, so a new call needs both an entry
        // and a branch.
        if (call == u"getLabTests")
            outcome = message(a.getLabTests(Json::object()));
        else if (call == u"getLabTest")
            outcome = message(a.getLabTest("L1", "T1"));
        else if (call == u"mapLabTest")
            outcome = message(a.mapLabTest(Json::object()));
        else if (call == u"toggleLabTestMapping")
            outcome = message(a.toggleLabTestMapping("L1", "M1"));
        else if (call == u"deleteLabTestMapping")
            outcome = message(a.deleteLabTestMapping("L1", "M1"));
        else if (call == u"importMappings")
            outcome = message(a.importMappings("L1", "PATHOLOGY", sheetPath(), false));
        else if (call == u"applyBulkDiscount")
            outcome = message(a.applyBulkDiscount(discount()));
        else if (call == u"getDiscountLogs")
            outcome = message(a.getDiscountLogs("L1", 1));
        else if (call == u"getDiscountLog")
            outcome = message(a.getDiscountLog("L1", "D1", 1));
        else
            outcome = test::await(a.exportAllData("L1", "PATHOLOGY")).isEmpty() ? QStringLiteral("no bytes")
                                                                                : QStringLiteral("bytes");
        QTEST(outcome, "outcome");
        // Shows that the failure came from the exchange and not from a guard that returns before
        // sending.
        QVERIFY(!m_fx.stub.requests().isEmpty()); // (the network layer resends once on a dropped reused connection)
    }

    // A spreadsheet export answered with a JSON body that says it failed is a failed
    // export (no bytes), never a file holding that text.
    void exportRefusedInASuccessfulAnswer_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<bool>("saved");
        QTest::newRow("refused") << QByteArray(R"({"success":false,"message":"No mappings in RADIOLOGY"})")
                                 << QByteArray("application/json") << false;
        // The charset parameter must not keep the client from seeing JSON, and an empty message is
        // still a refusal.
        QTest::newRow("refused, with a charset") << QByteArray(R"({"success":false,"message":""})")
                                                 << QByteArray("application/json; charset=utf-8") << false;
        QTest::newRow("a spreadsheet") << QByteArray("PK\x03\x04sheet") << QByteArray("application/octet-stream")
                                       << true;
    }
    void exportRefusedInASuccessfulAnswer()
    {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, contentType);
        StubReply reply = StubReply::json(body);
        reply.contentType = contentType;
        // answer() would return spreadsheet bytes for this path, so the route has to be installed
        // for the refusal to reach the client.
        const QString path = QStringLiteral("/svc/catalog/lab-test/mapping/export/filled/LAB-001");
        m_fx.stub.on("GET", path, reply);
        const QByteArray bytes = test::await(api().exportFilledData("LAB-001", "RADIOLOGY"));
        m_fx.stub.remove("GET", path);
        QTEST(!bytes.isEmpty(), "saved");
    }
};

// The moc include that follows is needed because the Q_OBJECT class is defined in this source file
// and not in a header.
VELTO_TEST_GUILESS_MAIN(TestCatalogApi)
#include "tst_catalog_api.moc"

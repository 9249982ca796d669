// LabApi against the stub backend: every call's method, target, query and body; the
// guards that send nothing; and each broken exchange.

#include "../catalogue/client_fixture.h"
#include "lab_api.h"
#include "test_main.h"

using namespace velto;
using namespace velto::test;

namespace {

// One lab text serves two shapes of answer: the data of a single-lab envelope and the only row of
// the searchLabs page. Its PATHOLOGY entry is what answersAreRead looks for.
const char *kLab = R"({"id":"LAB-001","name":"Velto Diagnostics","active":true,"departments":["PATHOLOGY"]})";
const char *kPayout = R"({"id":7,"labId":"LAB-001","payoutMethod":"UPI","upiId":"velto@okbank"})";
// Two adjacent raw literals that the compiler joins into one JSON object, so the comma that ends
// the first one is needed.
const char *kAvailability = R"({"labId":"LAB-001","labName":"Velto","currentStatus":"BUSY","acceptingOrders":true,)"
                            R"("autoRevertScheduled":false})";
// Has no active flag on purpose for answersAreRead, which expects isActive to be true and so
// checks the value a doctor gets when the answer leaves it out.
const char *kDoctor = R"({"id":"PD-1","labId":"LAB-001","name":"Dr. Meera Iyer"})";

// Chooses a reply by path, and the order of the tests matters. searchLabs and getDocumentTypes
// also lie under /svc/lab/, so they must be matched before that prefix or they would get a single
// lab in an envelope.
StubReply answerLabApi(const RecordedRequest &r)
{
    const QString p = r.path;
    if (p.contains(QLatin1String("searchLabs")))
        return StubReply::envelope(QByteArray(R"({"pageNo":1,"totalCount":1,"totalPages":1,"rows":[)") + kLab + "]}");
    // Document types come as a bare array with no envelope around it, unlike the other answers
    // under /svc/lab/.
    if (p.contains(QLatin1String("getDocumentTypes")))
        return StubReply::json(R"([{"title":"GST Certificate","slug":"gst","mandatory":true}])");
    // The slash at the end of the prefix keeps /svc/labPayout/ and /svc/labAvailability/ from
    // matching here.
    if (p.startsWith(QLatin1String("/svc/lab/")))
        return StubReply::envelope(kLab);
    if (p.startsWith(QLatin1String("/svc/labPayout/")))
        return StubReply::envelope(kPayout);
    if (p.startsWith(QLatin1String("/svc/labAvailability/")))
        return StubReply::envelope(kAvailability);
    // The hard deletion answers with success and message but no data.
    if (p.contains(QLatin1String("/hard/")))
        return StubReply::json(R"({"success":true,"message":"Deleted"})");
    // Of the paths the client uses, the panel doctor ones are left here. Its reads, the list and
    // the search, expect a bare array, while create and update fall through to the envelope below.
    if (r.method == "GET")
        return StubReply::json(QByteArray("[") + kDoctor + "]");
    return StubReply::envelope(kDoctor);
}

using LabApiCall = ClientCall<LabApi>;

// Sets just the two UPI fields. The expected body in the table shows the rest: the unset bank
// fields go out as null, and consentObtained goes out as true although nothing here sets it.
LabPayoutUpdateRequest upi()
{
    LabPayoutUpdateRequest r;
    r.payoutMethod = EPayoutMethod::UPI;
    r.upiId = QStringLiteral("velto@okbank");
    return r;
}

// Each row holds a name, the call, the method, the target and the body, with "" where no body is
// expected. The table is built on first use and then shared, so an index from everyCall_data still
// points to the same row in everyCall. The encoding rows keep a value from breaking out of its
// place: "LAB 1/x?" becomes LAB%201%2Fx%3F, one path segment, and the keyword "a&b" becomes a%26b,
// one query value.
const QList<LabApiCall> &callsLabApi()
{
    static const QList<LabApiCall> table = {
        {"getLabs",
         [](const LabApi &a) {
             // The null filter has to reach the server as "active":null; dropping the key would
             // change the body.
             return ok(a.getLabs({{"pageNumber", 1}, {"pageSize", 15}, {"active", nullptr}}));
         },
         "POST", "/svc/lab/searchLabs", R"({"pageNumber":1,"pageSize":15,"active":null})"},
        {"getLab", [](const LabApi &a) { return ok(a.getLab("LAB-001")); }, "GET", "/svc/lab/getLab/LAB-001", ""},
        {"getLab encodes the id", [](const LabApi &a) { return ok(a.getLab("LAB 1/x?")); }, "GET",
         "/svc/lab/getLab/LAB%201%2Fx%3F", ""},
        {"createLab",
         [](const LabApi &a) {
             // A new lab has no id yet, and the key is still sent with null.
             return ok(a.createLab({{"id", nullptr}, {"name", "New"}}));
         },
         "POST", "/svc/lab/createLab", R"({"id":null,"name":"New"})"},
        {"updateLab",
         [](const LabApi &a) {
             // The id travels twice, in the path and in the body. The client takes the two
             // separately, so the caller supplies both.
             return ok(a.updateLab("LAB-001", {{"id", "LAB-001"}}));
         },
         "PUT", "/svc/lab/updateLab/LAB-001", R"({"id":"LAB-001"})"},
        {"getDocumentTypes", [](const LabApi &a) { return listed(a.getDocumentTypes()); }, "GET",
         "/svc/lab/getDocumentTypes", ""},
        {"getPayoutConfig", [](const LabApi &a) { return ok(a.getPayoutConfig("LAB-001")); }, "GET",
         "/svc/labPayout/getConfig/LAB-001", ""},
        {"createOrUpdatePayoutConfig",
         [](const LabApi &a) { return ok(a.createOrUpdatePayoutConfig("LAB-001", upi())); }, "POST",
         "/svc/labPayout/createOrUpdateConfig/LAB-001",
         R"({"payoutMethod":"UPI","accountNumber":null,"ifscCode":null,"accountHolderName":null,"accountType":null,)"
         R"("upiId":"velto@okbank","consentObtained":true})"},
        {"deletePayoutConfig", [](const LabApi &a) { return ok(a.deletePayoutConfig("L1", 7)); }, "DELETE",
         "/svc/labPayout/deleteConfig/L1/7", ""},
        {"getAvailability", [](const LabApi &a) { return ok(a.getAvailability("LAB-001")); }, "GET",
         "/svc/labAvailability/getAvailability/LAB-001", ""},
        {"updateAvailability",
         [](const LabApi &a) {
             // The missing end time is expected as "unavailableUntil":null. forceOverride is not
             // passed here, yet the body carries it as true, so it comes from the request type and
             // not from the caller.
             return ok(a.updateAvailability(
                 "LAB-001", LabAvailabilityUpdateRequest::create("LAB-001", EOperationalStatus::BUSY, std::nullopt,
                                                                 QStringLiteral("Rush"), DurationPreset::HOUR_1)));
         },
         "PUT", "/svc/labAvailability/updateAvailability/LAB-001",
         R"({"labId":"LAB-001","status":"BUSY","unavailableUntil":null,"reason":"Rush","durationPreset":"HOUR_1","forceOverride":true})"},
        {"getLabPanelDoctors", [](const LabApi &a) { return listed(a.getLabPanelDoctors("LAB-001")); }, "GET",
         "/svc/panelDoctor/lab/LAB-001", ""},
        {"searchLabPanelDoctors", [](const LabApi &a) { return listed(a.searchLabPanelDoctors("LAB-001", "a&b")); },
         "GET", "/svc/panelDoctor/search?labId=LAB-001&keyword=a%26b", ""},
        {"searchLabPanelDoctors keeps the text in one value",
         [](const LabApi &a) { return listed(a.searchLabPanelDoctors("L 1", "Dr. A=1#x?")); }, "GET",
         "/svc/panelDoctor/search?labId=L%201&keyword=Dr.%20A%3D1%23x%3F", ""},
        {"createLabPanelDoctor",
         [](const LabApi &a) {
             return ok(a.createLabPanelDoctor({{"labId", "LAB-001"}, {"name", "Dr A"}}));
         },
         "POST", "/svc/panelDoctor", R"({"labId":"LAB-001","name":"Dr A"})"},
        {"updateLabPanelDoctor",
         [](const LabApi &a) {
             // The doctor's id picks the path, and the id inside the object is passed on in the
             // body as given.
             return ok(a.updateLabPanelDoctor("PD-1", {{"labId", "LAB-001"}, {"name", "Dr A"}, {"id", "PD-1"}}));
         },
         "PUT", "/svc/panelDoctor/PD-1", R"({"labId":"LAB-001","name":"Dr A","id":"PD-1"})"},
        {"hardDeleteLabPanelDoctor", [](const LabApi &a) { return done(a.hardDeleteLabPanelDoctor("D1")); }, "DELETE",
         "/svc/panelDoctor/hard/D1", ""},
    };
    return table;
}

} // namespace

// All tests share one fixture with its stub server and configuration. Anything a test changes
// there, such as a special reply or a fault, is visible to the tests after it unless it is taken
// back.
class TestLabApi : public QObject
{
    Q_OBJECT
    ClientFixture m_fx;

    // Gives each test a new client on the fixture's loaded configuration; missingRegistry builds
    // its own on an empty one instead.
    LabApi api() { return LabApi(ApiService(), &m_fx.config); }

private slots:
    // If the fixture does not start, Qt Test skips the other tests, so they need not check for a
    // running server.
    void initTestCase() { QVERIFY(m_fx.start(QStringLiteral("VeltoProviderTest-lab-api"), &answerLabApi)); }
    // Qt Test runs this before each test function and before each data row. missingRegistry
    // depends on it, since it expects an empty request list after its first call.
    void init() { m_fx.reset(); }

    void everyCall_data() { addCallRows(callsLabApi()); }
    void everyCall()
    {
        // The row carries just a position in the table, because the call itself is a function
        // object that lives there.
        QFETCH(int, index);
        checkCall(callsLabApi()[index], api(), m_fx.stub);
    }

    void answersAreRead()
    {
        // value(0) yields a default lab when the page has no rows, so an empty page fails the
        // comparison instead of reading out of range.
        QCOMPARE(test::await(api().getLabs(Json::object())).data->rowsAs<Lab>().value(0).departments,
                 (std::optional<QList<ELabDepartment>>(QList<ELabDepartment>{ELabDepartment::PATHOLOGY})));
        // The stub matches on the path prefix, so an id such as "L" gets the same answer as a real
        // one.
        QCOMPARE(test::await(api().getPayoutConfig("L")).data->payoutMethod,
                 std::optional<EPayoutMethod>(EPayoutMethod::UPI));
        QCOMPARE(test::await(api().getAvailability("L")).data->currentStatus, EOperationalStatus::BUSY);
        // kDoctor says nothing about being active, so true here is the value used when the key is
        // absent.
        QCOMPARE(test::await(api().getLabPanelDoctors("L")).value(0).isActive, true);
        QCOMPARE(test::await(api().getDocumentTypes()).value(0).slug, QStringLiteral("gst"));
        // The message is read from the top level of the answer, as there is no data object to
        // unwrap.
        QCOMPARE(test::await(api().hardDeleteLabPanelDoctor("D1")).message, QStringLiteral("Deleted"));
    }

    // A panel doctor without a name fails the whole list; a raw envelope without a
    // message fails the deletion.
    void unreadableAnswersFail()
    {
        // Replaces the general answer for this one path. The first doctor is complete and the
        // second lacks a name, and the good one must not come back as a shortened list.
        m_fx.stub.on("GET", "/svc/panelDoctor/lab/L1",
                     StubReply::json(R"([{"labId":"L1","name":"A"},{"labId":"L1"}])"));
        QCOMPARE(test::errorOf(api().getLabPanelDoctors("L1")), QStringLiteral("Error fetching data"));
        // Success is true here, so the failure can only come from the absent message.
        m_fx.stub.on("DELETE", "/svc/panelDoctor/hard/D2", StubReply::json(R"({"success":true})"));
        QCOMPARE(test::await(api().hardDeleteLabPanelDoctor("D2")).message, QStringLiteral("Error posting data"));
        // The body would read well with status 200. With 201 the list is refused, which shows that
        // this call takes no other success status for granted.
        m_fx.stub.on("GET", "/svc/lab/getDocumentTypes",
                     StubReply::json(R"([{"title":"T","slug":"s","mandatory":true}])", 201));
        QCOMPARE(test::errorOf(api().getDocumentTypes()), QStringLiteral("Error fetching data"));
        // Takes the three special replies out again so that later tests get the answers of
        // answerLabApi.
        m_fx.stub.remove("GET", "/svc/panelDoctor/lab/L1");
        m_fx.stub.remove("DELETE", "/svc/panelDoctor/hard/D2");
        m_fx.stub.remove("GET", "/svc/lab/getDocumentTypes");
    }

    // Without the registry entries createLab fails before sending; every other call
    // goes out with "null" in place of its registry path and fails as the server answers.
    void missingRegistry()
    {
        AppConfig empty;
        const LabApi bare(ApiService(), &empty);
        // errorOf is used and not an envelope's message, because this guard reports through a
        // failed future. The next line confirms that nothing reached the stub.
        QCOMPARE(test::errorOf(bare.createLab(Json::object())), QStringLiteral("Lab create endpoint not configured"));
        QVERIFY(m_fx.stub.requests().isEmpty());

        // Reads the newest recorded request, so it has meaning only once the call before it has
        // been awaited.
        const auto last = [this] { return m_fx.stub.lastRequest().method + ' ' + m_fx.stub.lastRequest().rawTarget; };
        // Awaits first and reads the request second, then joins both into one text such as "Error
        // fetching data <- GET /null/L1". An unexpected success would show as "success <- ..." and
        // fail the comparison. The parameter is auto because the calls return different response
        // types.
        const auto envelope = [&](auto future) {
            const auto r = test::await(future);
            return (r.success ? QByteArray("success") : r.message.toUtf8()) + " <- " + last();
        };
        // The same text for calls that return a plain list, whose failure is carried by the future
        // because there is no envelope to hold a message.
        const auto list = [&](auto future) {
            const QByteArray error = test::errorOf(future).toUtf8();
            return error + " <- " + last();
        };
        // Only the registry part is replaced: the id is still appended, which gives /null/L1.
        QCOMPARE(envelope(bare.getLab("L1")), QByteArray("Error fetching data <- GET /null/L1"));
        QCOMPARE(envelope(bare.getLabs(Json::object())), QByteArray("Error posting data <- POST /null"));
        QCOMPARE(envelope(bare.updateLab("L1", Json::object())), QByteArray("Error posting data <- PUT /null/L1"));
        QCOMPARE(list(bare.getDocumentTypes()), QByteArray("Error fetching data <- GET /null"));
        QCOMPARE(envelope(bare.getPayoutConfig("L1")), QByteArray("Error fetching data <- GET /null/L1"));
        QCOMPARE(envelope(bare.createOrUpdatePayoutConfig("L1", upi())),
                 QByteArray("Error posting data <- POST /null/L1"));
        QCOMPARE(envelope(bare.deletePayoutConfig("L1", 7)), QByteArray("Error posting data <- DELETE /null/L1/7"));
        QCOMPARE(envelope(bare.getAvailability("L1")), QByteArray("Error fetching data <- GET /null/L1"));
        QCOMPARE(envelope(bare.updateAvailability(
                     "L1", LabAvailabilityUpdateRequest::create("L1", EOperationalStatus::BUSY))),
                 QByteArray("Error posting data <- PUT /null/L1"));
        // The panel doctor calls add their own suffix to one shared registry path, so "lab",
        // "search" and "hard" survive behind "null" here and below.
        QCOMPARE(list(bare.getLabPanelDoctors("L1")), QByteArray("Error fetching data <- GET /null/lab/L1"));
        QCOMPARE(list(bare.searchLabPanelDoctors("L1", "x y")),
                 QByteArray("Error fetching data <- GET /null/search?labId=L1&keyword=x%20y"));
        QCOMPARE(envelope(bare.createLabPanelDoctor(Json::object())), QByteArray("Error posting data <- POST /null"));
        QCOMPARE(envelope(bare.updateLabPanelDoctor("D1", Json::object())),
                 QByteArray("Error posting data <- PUT /null/D1"));
        QCOMPARE(envelope(bare.hardDeleteLabPanelDoctor("D1")),
                 QByteArray("Error posting data <- DELETE /null/hard/D1"));
    }

    // Crosses 4 faults with 12 calls into 48 rows, each named like "<fault>: getLab".
    void brokenExchanges_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("outcome");
        // The expected text follows the HTTP method and not the purpose: getLabs only reads, but
        // it is a POST and so fails with the posting message. The "error " prefix marks the two
        // list calls, whose failure arrives as a failed future and not in an envelope.
        const QList<std::pair<QString, QString>> callsAndFailures = {
            {"getLabs", "Error posting data"},
            {"getLab", "Error fetching data"},
            {"createLab", "Error posting data"},
            {"updateLab", "Error posting data"},
            {"getPayoutConfig", "Error fetching data"},
            {"deletePayoutConfig", "Error posting data"},
            {"getAvailability", "Error fetching data"},
            {"updateAvailability", "Error posting data"},
            {"createLabPanelDoctor", "Error posting data"},
            {"hardDeleteLabPanelDoctor", "Error posting data"},
            {"getDocumentTypes", "error Error fetching data"},
            {"searchLabPanelDoctors", "error Error fetching data"},
        };
        // The fault is stored as an int and cast back in the test, which spares the enum from
        // being a column type of its own.
        for (Fault f : {Fault::TimeOut, Fault::ServerError, Fault::MalformedBody, Fault::Dropped})
            for (const auto &[call, failure] : callsAndFailures)
                QTest::addRow("%s: %s", faultName(f), qPrintable(call)) << int(f) << call << failure;
    }
    void brokenExchanges()
    {
        QFETCH(int, fault);
        QFETCH(QString, call);
        // Must be set before the call is made, since the fault shapes how the stub treats the
        // request.
        m_fx.fault = Fault(fault);
        const LabApi a = api();
        // Returns "success" for a call that wrongly succeeds, which matches no expected outcome.
        const auto message = [](auto future) {
            const auto r = test::await(future);
            return r.success ? QStringLiteral("success") : r.message;
        };
        QString outcome;
        // The names must match the data table exactly. A name without a branch of its own ends in
        // the last else and would run searchLabPanelDoctors instead.
        if (call == u"getLabs")
            outcome = message(a.getLabs(Json::object()));
        else if (call == u"getLab")
            outcome = message(a.getLab("L1"));
        else if (call == u"createLab")
            outcome = message(a.createLab(Json::object()));
        else if (call == u"updateLab")
            outcome = message(a.updateLab("L1", Json::object()));
        else if (call == u"getPayoutConfig")
            outcome = message(a.getPayoutConfig("L1"));
        else if (call == u"deletePayoutConfig")
            outcome = message(a.deletePayoutConfig("L1", 3));
        else if (call == u"getAvailability")
            outcome = message(a.getAvailability("L1"));
        else if (call == u"updateAvailability")
            outcome = message(
                a.updateAvailability("L1", LabAvailabilityUpdateRequest::create("L1", EOperationalStatus::CLOSED)));
        else if (call == u"createLabPanelDoctor")
            outcome = message(a.createLabPanelDoctor(Json::object()));
        else if (call == u"hardDeleteLabPanelDoctor")
            outcome = message(a.hardDeleteLabPanelDoctor("D1"));
        else if (call == u"getDocumentTypes")
            outcome = QStringLiteral("error ") + test::errorOf(a.getDocumentTypes());
        else
            outcome = QStringLiteral("error ") + test::errorOf(a.searchLabPanelDoctors("L1", "k"));
        // QTEST compares with the "outcome" column of the current row.
        QTEST(outcome, "outcome");
        // Shows that the failure came from the exchange itself and not from a guard that stopped
        // the call before sending.
        QVERIFY(!m_fx.stub.requests().isEmpty()); // (the network layer resends once on a dropped reused connection)
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// here, after the class.
VELTO_TEST_GUILESS_MAIN(TestLabApi)
#include "tst_lab_api.moc"

// Every operation of the order service's client and of the order-side small clients,
// against the stub backend over a real socket: method, URL with and without the
// registry, body, bearer token, and the answer on success and on each kind of failure.

#include "order/data_api.h"
#include "order/file_api.h"
#include "order/invoice_api.h"
#include "order/lab_order_api.h"
#include "order/lab_order_list_item.h"
#include "order/location_api.h"
#include "order/receipt_api.h"
#include "order/sla_api.h"
#include "order/support_api.h"
#include "test_main.h"

#include "app_config.h"
#include "environment.h"
#include "local_storage.h"
#include "preferences.h"

#include "async_wait.h"
#include "order_record_ops.h"
#include "stub_backend.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace velto;
using velto::test::RecordedRequest;
using velto::test::StubBackend;
using velto::test::StubReply;

namespace {

// Parses the fixture and writes it out again, so the replies carry compact JSON whatever the
// layout of the stored text.
QByteArray fixtureText(const char *name)
{
    return QByteArray::fromStdString(test::orderFixture(name).dump());
}

// How a call reports what came back, as one comparable text.
template <typename T>
QFuture<QString> answered(QFuture<ApiResponse<T>> f)
{
    // Gives "ok", "ok without data" or "fail: " with the message. For a Json result the data is
    // not looked at, because calls such as performUtilityAction succeed with data null or with no
    // data key. A failed future passes through untouched, so a call that can fail that way needs
    // rescued() around it.
    return f.then([](const ApiResponse<T> &r) {
        if (!r.success)
            return QStringLiteral("fail: ") + r.message;
        if constexpr (std::is_same_v<T, Json>)
            return QStringLiteral("ok");
        else
            return r.data ? QStringLiteral("ok") : QStringLiteral("ok without data");
    });
}

// Turns a failed future into the text "error: " plus the exception's message. With that, a failure
// inside an envelope ("fail: ") and one carried by the future ("error: ") stay apart in the
// comparison.
QFuture<QString> rescued(QFuture<QString> f)
{
    return f.onFailed([](const std::exception &e) { return QStringLiteral("error: ") + QString::fromUtf8(e.what()); });
}

// For calls that return a plain value without an envelope. On failure the then() step is skipped
// and the exception travels on to rescued().
template <typename T>
QFuture<QString> raised(QFuture<T> f)
{
    return rescued(f.then([](const T &) { return QStringLiteral("ok"); }));
}

// The table's calls receive this instead of a ready client, so the same row can run with the
// loaded configuration or with the empty one.
struct Clients
{
    AppConfig *config;
    LabOrderApi order() const { return LabOrderApi(ApiService(), config); }
    // Works for each client type that is constructed from an ApiService and a configuration
    // pointer.
    template <class C>
    C make() const
    {
        return C(ApiService(), config);
    }
};

// Says how a call reports failure. Fetch and Post put a fixed message into the envelope; List and
// Raw fail the future, and Raw adds the path and a detail that varies. failureOf turns this into
// the expected text.
enum class Kind { Fetch, Post, List, Raw };

// One row of the table: the call, the request it must send and the answer that makes it succeed.
// everyCall runs each row in five modes.
struct OrderCall
{
    const char *name;
    // Takes the clients as an argument, so nothing is sent or bound to a configuration when the
    // table is built.
    std::function<QFuture<QString>(const Clients &)> run;
    QByteArray method;
    QByteArray target;         // with the registry
    // Empty marks a call that refuses to send without its registry entry; everyCall then expects
    // an error and no request.
    QByteArray targetUnrouted; // without it ("null" in place of the path)
    // With nullptr, a GET must have an empty body, and any other method is checked as the
    // multipart upload.
    const char *body;          // the exact JSON text, or nullptr for none
    Kind kind;
    // Sent as the entire reply, so it includes the envelope for the calls that expect one.
    QByteArray answer; // the success answer's body
};

// These inputs are compared later as exact text. Json keeps keys in the order they were written:
// typedPayload goes out with remarks before agentId, which sorting would reverse.
const Json search = Json::parse(R"({"labId":"LAB-001","pageNumber":1,"pageSize":10,"sortOn":"dateCreated",
                                   "sortOrder":"desc","statuses":["SAMPLE_RECEIVED_AT_LAB"]})");
const Json metadata = Json::parse(R"({"date":"2026-12-15","slotId":"SLOT-LAB-001-0730"})");
const Json typedPayload = Json::parse(R"({"remarks":"from the sheet","agentId":"USR-PHL-204"})");
const Json utilityPayload = Json::parse(R"({"channel":"SMS"})");
// The amount must stay 999.0 and not shrink to 999, and the null reference must be sent, not left
// out.
const Json payment = Json::parse(R"({"amount":999.0,"paymentMode":"CASH","reference":null})");
// The timestamp is written as a floating-point number and has to leave as 1765692300000.0, with
// its fraction.
const Json position = Json::parse(R"({"userId":"USR-PHL-204","coords":{"accuracy":8.5,"altitude":915.0,
    "altitudeAccuracy":0.0,"heading":182.0,"latitude":12.9784,"longitude":77.6408,"speed":4.2},
    "timestamp":1765692300000.0,"mocked":false,"provider":"GPS"})");
const Json ticket = Json::parse(R"({"subject":"Amount mismatch","description":"Collected 999, order shows 949",
    "channel":"Provider App","orderId":"ORD-2026-001042"})");

// One file part and three text fields. everyCall searches the sent body for the entityId field,
// the order id and the file's bytes, so a change here needs the same change there.
MultipartForm reportForm()
{
    MultipartForm form;
    form.addFile(QStringLiteral("file"), QStringLiteral("report.pdf"), QByteArray("%PDF-1.4 demo"),
                 QStringLiteral("application/pdf"));
    form.addField(QStringLiteral("uploadType"), QStringLiteral("LAB_REPORT"));
    form.addField(QStringLiteral("entity"), QStringLiteral("LAB_ORDER"));
    form.addField(QStringLiteral("entityId"), QStringLiteral("ORD-2026-001042"));
    return form;
}

// The position of a row matters: answersAreRead takes the answer of row 12, the first
// getOrderSlots row, so a row inserted before it shifts that index. The second row also checks
// path encoding, where the order id "ORD/42 ?" must go out as the single segment ORD%2F42%20%3F.
const QList<OrderCall> &callsOrderClients()
{
    // Declared ahead of the table because its rows copy these texts while it is being built.
    static const QByteArray order = StubReply::envelope(fixtureText("order_full.json")).body;
    // Used in two ways: as the complete upload answer, which has no envelope, and as the nested
    // file of the invoice and the receipt.
    static const QByteArray file =
        R"({"id":"FILE-9","mime":"application/pdf","name":"report.pdf","path":"r/report.pdf",)"
        R"("ext":"pdf","size":13})";
    static const QList<OrderCall> table = {
        {"getLabOrders", [](const Clients &c) { return answered(c.order().getLabOrders(search)); }, "POST",
         "/svc/labOrder/orders", "/null/orders",
         R"({"labId":"LAB-001","pageNumber":1,"pageSize":10,"sortOn":"dateCreated","sortOrder":"desc","statuses":["SAMPLE_RECEIVED_AT_LAB"]})",
         Kind::Post, StubReply::envelope(fixtureText("order_list_page.json")).body},
        {"getLabOrder", [](const Clients &c) { return answered(c.order().getLabOrder("LAB-001", "ORD/42 ?")); }, "GET",
         "/svc/labOrder/getOrder/LAB-001/ORD%2F42%20%3F", "/null/LAB-001/ORD%2F42%20%3F", nullptr, Kind::Fetch, order},
        {"performTransition with remarks and metadata",
         [](const Clients &c) {
             // An empty remarks string is a value and is sent as "remarks":"". The bare row that
             // follows passes none, and there both the remarks and metadata keys are left out.
             return answered(
                 c.order().performTransition("REQUEST_RESCHEDULE", "LAB-001", "ORD-1", QString(""), &metadata));
         },
         "POST", "/svc/labOrder/LAB-001/ORD-1/transition", "/null/LAB-001/ORD-1/transition",
         R"({"event":"REQUEST_RESCHEDULE","labId":"LAB-001","orderId":"ORD-1","remarks":"","metadata":{"date":"2026-12-15","slotId":"SLOT-LAB-001-0730"}})",
         Kind::Post, order},
        {"performTransition bare",
         [](const Clients &c) { return answered(c.order().performTransition("CANCEL", "LAB-001", "ORD-1")); }, "POST",
         "/svc/labOrder/LAB-001/ORD-1/transition", "/null/LAB-001/ORD-1/transition",
         R"({"event":"CANCEL","labId":"LAB-001","orderId":"ORD-1"})", Kind::Post, order},
        {"callTypedEndpoint remarks replace the payload's",
         [](const Clients &c) {
             // The payload already has the remarks "from the sheet". The separate argument wins
             // and replaces them in place, while agentId is kept.
             return answered(c.order().callTypedEndpoint("LAB-001", "ORD-1", "assign-agent", QString("Nearest agent"),
                                                         &typedPayload));
         },
         "POST", "/svc/labOrder/LAB-001/ORD-1/assign-agent", "/null/LAB-001/ORD-1/assign-agent",
         R"({"remarks":"Nearest agent","agentId":"USR-PHL-204"})", Kind::Post, order},
        {"callTypedEndpoint bare",
         [](const Clients &c) {
             // Without remarks and payload the POST still carries an empty object, not an empty
             // body.
             return answered(c.order().callTypedEndpoint("LAB-001", "ORD-1", "confirm", std::nullopt));
         },
         "POST", "/svc/labOrder/LAB-001/ORD-1/confirm", "/null/LAB-001/ORD-1/confirm", "{}", Kind::Post, order},
        {"performUtilityAction with payload",
         [](const Clients &c) {
             // Here the payload is nested under its own key next to the action, whereas
             // callTypedEndpoint sends the payload itself as the body. The answer has data null
             // and still counts as a success.
             return answered(
                 c.order().performUtilityAction("SEND_APPOINTMENT_REMINDER", "LAB-001", "ORD-1", &utilityPayload));
         },
         "POST", "/svc/labOrder/LAB-001/ORD-1/utility", "/null/LAB-001/ORD-1/utility",
         R"({"action":"SEND_APPOINTMENT_REMINDER","payload":{"channel":"SMS"}})", Kind::Post,
         R"({"success":true,"message":"Reminder sent","data":null})"},
        {"performUtilityAction bare",
         [](const Clients &c) {
             // No payload means no payload key at all, not a null one.
             return answered(c.order().performUtilityAction("NOTIFY_PATIENT_EN_ROUTE", "LAB-001", "ORD-1"));
         },
         "POST", "/svc/labOrder/LAB-001/ORD-1/utility", "/null/LAB-001/ORD-1/utility",
         R"({"action":"NOTIFY_PATIENT_EN_ROUTE"})", Kind::Post, R"({"success":true,"message":"Patient notified"})"},
        {"collectPayment with map",
         [](const Clients &c) { return answered(c.order().collectPayment("LAB-001", "ORD-1", &payment)); }, "POST",
         "/svc/labOrder/collect-payment/LAB-001/ORD-1", "/null/collect-payment/LAB-001/ORD-1",
         R"({"amount":999.0,"paymentMode":"CASH","reference":null})", Kind::Post, order},
        {"collectPayment bare", [](const Clients &c) { return answered(c.order().collectPayment("LAB-001", "ORD-1")); },
         "POST", "/svc/labOrder/collect-payment/LAB-001/ORD-1", "/null/collect-payment/LAB-001/ORD-1", "{}", Kind::Post,
         order},
        {"updateInternalNote",
         [](const Clients &c) {
             // The caller passes plain text, and the client wraps it in an object under "note".
             return answered(c.order().updateInternalNote("LAB-001", "ORD-1", "OrderCall before the visit"));
         },
         "POST", "/svc/labOrder/internal-note/LAB-001/ORD-1", "/null/internal-note/LAB-001/ORD-1",
         R"({"note":"OrderCall before the visit"})", Kind::Post, order},
        {"deleteReport",
         [](const Clients &c) { return answered(c.order().deleteReport("LAB-001", "ORD-1", "RPT-5501")); }, "POST",
         "/svc/labOrder/deleteReport/LAB-001/ORD-1/RPT-5501", "/null/LAB-001/ORD-1/RPT-5501", "{}", Kind::Post, order},
        {"getOrderSlots",
         [](const Clients &c) { return raised(c.order().getOrderSlots("LAB-001", "ORD-1", "2026-12-14")); }, "GET",
         "/svc/labOrder/getSlots/LAB-001/ORD-1?date=2026-12-14", "/null/LAB-001/ORD-1?date=2026-12-14", nullptr,
         Kind::List,
         R"([{"shift":"Morning","slots":[{"id":"S1","vertical":"LAB_TEST","slotId":"MOR-0730","orderThreshold":6,"shift":"Morning",)"
         R"("startAt":"07:30 AM","endAt":"08:00 AM","collectionFee":50.0,"available":true}]},{"shift":"Evening","slots":[]}])"},
        {"getOrderSlots encodes the date",
         [](const Clients &c) { return raised(c.order().getOrderSlots("LAB-001", "ORD-1", "14 Dec&x=1")); }, "GET",
         "/svc/labOrder/getSlots/LAB-001/ORD-1?date=14%20Dec%26x%3D1", "/null/LAB-001/ORD-1?date=14%20Dec%26x%3D1",
         nullptr, Kind::List, R"([{"shift":"Morning","slots":[]}])"},
        {"getAppointmentDates", [](const Clients &c) { return raised(c.order().getAppointmentDates()); }, "GET",
         "/svc/labOrder/getAppointmentDates", "/null", nullptr, Kind::List,
         R"([{"label":"Mon, 14 Dec","value":"2026-12-14"},{"label":"Tue, 15 Dec","value":"2026-12-15"}])"},
        {"getCustomerLocation", [](const Clients &c) { return answered(c.order().getCustomerLocation("ORD-1")); },
         "GET", "/svc/labOrder/getCustomerLocation/ORD-1", "/null/ORD-1", nullptr, Kind::Fetch,
         StubReply::envelope(R"({"latitude":12.9719,"longitude":77.6412})").body},
        {"SlaApi.getSlaStatus", [](const Clients &c) { return answered(c.make<SlaApi>().getSlaStatus("ORD-1")); },
         "GET", "/svc/sla/ORD-1", "/null/ORD-1", nullptr, Kind::Fetch,
         StubReply::envelope(
             R"({"orderId":"ORD-1","slaBreached":false,"summary":{"activeSlaCount":1},"activeSlas":[]})")
             .body},
        {"InvoiceApi.generateInvoice",
         [](const Clients &c) { return answered(c.make<InvoiceApi>().generateInvoice("ORD-1")); }, "POST",
         "/svc/invoice/generateInvoice/LAB_ORDER/ORD-1", "/null/LAB_ORDER/ORD-1", "{}", Kind::Post,
         StubReply::envelope(QByteArray(R"({"id":"INV-1","entity":"LAB_ORDER","entityId":"ORD-1","file":)") + file +
                             "}")
             .body},
        {"ReceiptApi.generateReceipt",
         [](const Clients &c) { return answered(c.make<ReceiptApi>().generateReceipt("ORD-1")); }, "POST",
         "/svc/receipt/generateReceipt/LAB_ORDER/ORD-1", "/null/LAB_ORDER/ORD-1", "{}", Kind::Post,
         StubReply::envelope(QByteArray(R"({"id":"RCP-1","entity":"LAB_ORDER","entityId":"ORD-1","file":)") + file +
                             "}")
             .body},
        {"FileApi.upload", [](const Clients &c) { return rescued(answered(c.make<FileApi>().upload(reportForm()))); },
         "POST", "/svc/file/upload", QByteArray(), nullptr, Kind::Post, file},
        {"FileApi.getFileBase64",
         [](const Clients &c) { return answered(c.make<FileApi>().getFileBase64("FILE-88213")); }, "GET",
         "/svc/file/getBase64/FILE-88213", "/null/FILE-88213", nullptr, Kind::Fetch,
         StubReply::envelope(R"({"mimeType":"application/pdf","base64":"JVBERi0xLjQ="})").body},
        {"LocationApi.getLocation",
         [](const Clients &c) { return answered(c.make<LocationApi>().getLocation("USR-PHL-204")); }, "GET",
         "/svc/location/getLocation/USR-PHL-204", "/null/USR-PHL-204", nullptr, Kind::Fetch,
         StubReply::envelope(R"({"latitude":12.9784,"longitude":77.6408,"accuracy":8.5,"timestamp":1765692300000})")
             .body},
        {"LocationApi.updateLocation",
         [](const Clients &c) { return answered(c.make<LocationApi>().updateLocation("USR-PHL-204", position)); },
         "PUT", "/svc/location/updateLocation/USR-PHL-204", "/null/USR-PHL-204",
         R"({"userId":"USR-PHL-204","coords":{"accuracy":8.5,"altitude":915.0,"altitudeAccuracy":0.0,"heading":182.0,"latitude":12.9784,"longitude":77.6408,"speed":4.2},"timestamp":1765692300000.0,"mocked":false,"provider":"GPS"})",
         Kind::Post, R"({"success":true,"message":"Location updated"})"},
        {"SupportApi.createSupportTicket",
         [](const Clients &c) { return raised(c.make<SupportApi>().createSupportTicket(ticket)); }, "POST",
         "/svc/support/tickets", "/null/tickets",
         R"({"subject":"Amount mismatch","description":"Collected 999, order shows 949","channel":"Provider App","orderId":"ORD-2026-001042"})",
         Kind::Raw, R"({"id":"TCK-1","ticketNumber":"1042","subject":"Amount mismatch","status":"Open"})"},
        {"DataApi.getOrderOptions", [](const Clients &c) { return raised(c.make<DataApi>().getOrderOptions()); }, "GET",
         "/svc/orderConfig/options/labOrder", "/null/labOrder", nullptr, Kind::List,
         R"([{"name":"statuses","options":[{"label":"Sample received at lab","value":"SAMPLE_RECEIVED_AT_LAB"}]}])"},
        {"DataApi.getCatalogOptions", [](const Clients &c) { return raised(c.make<DataApi>().getCatalogOptions()); },
         "GET", "/svc/catalog/data/options/labTest", "/null/data/options/labTest", nullptr, Kind::List,
         R"([{"name":"departments","options":[{"label":"Pathology","value":"PATHOLOGY"}]}])"},
    };
    return table;
}

// The text expected when the exchange itself breaks, which is the same for an HTTP error, a
// malformed body and a dropped connection.
QString failureOf(const OrderCall &call)
{
    switch (call.kind) {
    case Kind::Fetch: return QStringLiteral("fail: Error fetching data");
    case Kind::Post: return QStringLiteral("fail: Error posting data");
    case Kind::List: return QStringLiteral("error: Error fetching data");
    // Ends at the colon because a detail follows that depends on the kind of failure, so everyCall
    // compares this one as a prefix.
    case Kind::Raw: return QStringLiteral("error: Error posting data to /svc/support/tickets: ");
    }
    // Each Kind returns inside the switch; this line gives the function a result for a value
    // outside the enum.
    return QString();
}

} // namespace

// One stub answers each request with whatever m_reply holds at that moment. A test therefore sets
// m_reply first and calls second, and a reply stays in force until the next one replaces it.
class TestOrderClients : public QObject
{
    Q_OBJECT
    StubBackend m_stub;
    QTemporaryDir m_dir;
    // Loaded from the fixture in initTestCase, it supplies the registry paths seen in the targets.
    AppConfig m_config;
    AppConfig m_empty; // no remote configuration loaded
    // Read by the stub's handlers when a request arrives, not when they are registered.
    StubReply m_reply;

private slots:
    void initTestCase()
    {
        QVERIFY(m_stub.start());
        // The preferences file and the protected store get a place and a name of their own, so
        // that the session token saved below does not land among another program's entries.
        Preferences::setStorePath(m_dir.filePath(QStringLiteral("prefs.ini")));
        LocalStorage::setProtectedStoreService(QStringLiteral("VeltoProviderTest-order-clients"));
        // A base URL with a trailing "/" so that an unrouted "null..." path still reaches the stub.
        Environment::loadFromText("API_BASE_URL=" + m_stub.baseUrl().toUtf8() + "/\n");
        test::await(
            m_config.loadFromDto(AppConfigDTO::fromJson(Json::parse(StubBackend::appConfigFixture().toStdString()))));
        // The prefix "/" catches every path of these methods, including the "/null/..." ones. That
        // is why an unrouted call still gets its answer and can be expected to succeed.
        for (const char *method : {"GET", "POST", "PUT", "DELETE"})
            m_stub.onPrefix(method, QStringLiteral("/"), [this](const RecordedRequest &) { return m_reply; });
        // Saved once for the whole run; everyCall expects it as the bearer token on each request.
        test::await(LocalStorage::saveToken(QStringLiteral("session-token")));
        ApiService::setTimeouts(5000, 5000);
    }
    // Undoes the sign-in from initTestCase after the last test, so that the token does not stay in
    // the store.
    void cleanupTestCase() { test::await(LocalStorage::logout()); }

    // Gives 26 calls in 5 modes, 130 rows, with names such as "getLabOrder bare / dropped" built
    // from the table's name and the mode.
    void everyCall_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("mode");
        for (int i = 0; i < callsOrderClients().size(); ++i) {
            for (const char *mode : {"ok", "unrouted", "http error", "malformed body", "dropped"})
                QTest::newRow((QByteArray(callsOrderClients()[i].name) + " / " + mode).constData())
                    << i << QString(mode);
        }
    }
    void everyCall()
    {
        QFETCH(int, index);
        QFETCH(QString, mode);
        const OrderCall &call = callsOrderClients()[index];
        const bool unrouted = mode == u"unrouted";
        // The unrouted mode gets the good answer too: what differs is the address of the request,
        // not the reply.
        if (mode == u"ok" || unrouted)
            m_reply = StubReply::json(call.answer);
        else if (mode == u"http error")
            m_reply = StubReply::envelope(QByteArray(), false, QStringLiteral("Internal error"));
        else if (mode == u"malformed body")
            m_reply = StubReply::json("{\"success\": true, \"data\": ");
        else
            m_reply = StubReply::dropped();
        // The envelope helper is used for the body alone, and the status is set afterwards. The
        // outcome must be the fixed failure text, so for an envelope call the server's "Internal
        // error" is not passed on.
        if (mode == u"http error")
            m_reply.status = 500;

        // The stub is shared by all rows, and both the request count and the last request are
        // checked below.
        m_stub.clearRequests();
        // The empty configuration is what makes a call unrouted; the call itself is the same.
        const QString outcome = test::await(call.run(Clients{unrouted ? &m_empty : &m_config}));

        if (unrouted && call.targetUnrouted.isEmpty()) { // guarded: nothing is sent
            // The upload reports the missing entry through a failed future, which its row's
            // rescued() has turned into this text.
            QCOMPARE(outcome, QStringLiteral("error: ") + FileApi::notConfigured);
            QCOMPARE(m_stub.requests().size(), 0);
            return;
        }
        // A dropped connection may be tried once more by the network layer, with the same request.
        const auto sent = m_stub.requests();
        // A second request is accepted only in the dropped mode and only with an identical body,
        // so a client that sent twice in another mode would fail here.
        QVERIFY(sent.size() == 1 || (mode == u"dropped" && sent.size() == 2 && sent[0].body == sent[1].body));
        const RecordedRequest r = m_stub.lastRequest();
        QCOMPARE(r.method, call.method);
        // Compares the target as it was sent, before decoding, so the percent-encoding is part of
        // the check.
        QCOMPARE(r.rawTarget, unrouted ? call.targetUnrouted : call.target);
        QCOMPARE(r.header("Authorization"), QByteArray("Bearer session-token"));
        // A comparison byte by byte, so key order, number format and null entries all count.
        if (call.body)
            QCOMPARE(r.body, QByteArray(call.body));
        else if (call.method == "GET")
            QCOMPARE(r.body, QByteArray());
        else { // the upload: a multipart form with the caller's fields
            // The multipart boundary is generated, so the body cannot be compared as a whole and
            // is checked by the parts that must be in it.
            QVERIFY(r.header("Content-Type").startsWith("multipart/form-data"));
            QVERIFY(r.body.contains("name=\"entityId\"") && r.body.contains("ORD-2026-001042"));
            QVERIFY(r.body.contains("%PDF-1.4 demo"));
        }

        if (mode == u"ok" || unrouted)
            QCOMPARE(outcome, QStringLiteral("ok"));
        else if (call.kind == Kind::Raw)
            QVERIFY2(outcome.startsWith(failureOf(call)), qPrintable(outcome));
        else
            QCOMPARE(outcome, failureOf(call));
    }

    // What the success answers read into.
    void answersAreRead()
    {
        // The order is compared as a whole with the same fixture read directly, so a difference
        // would come from the exchange or from unwrapping the envelope.
        m_reply = StubReply::envelope(fixtureText("order_full.json"));
        const auto order = test::await(LabOrderApi(ApiService(), &m_config).getLabOrder("LAB-001", "ORD-2026-001042"));
        QCOMPARE(order.data, std::optional(LabOrderItem::fromJson(test::orderFixture("order_full.json"))));

        m_reply = StubReply::envelope(fixtureText("order_list_page.json"));
        const auto page = test::await(LabOrderApi(ApiService(), &m_config).getLabOrders(search));
        // Index 1 is the second row, which shows that more than the first row of the page is read.
        QCOMPARE(page.data->rowsAs<LabOrderListItem>().value(1).id, QString("ORD-2026-001043"));

        // Row 12 of the table is the first getOrderSlots row. Its answer has two shifts, Morning
        // with one slot and Evening with none, so an empty shift must be kept and not dropped.
        m_reply = StubReply::json(callsOrderClients()[12].answer);
        const auto shifts = test::await(LabOrderApi(ApiService(), &m_config).getOrderSlots("L", "O", "d"));
        QCOMPARE(shifts.size(), 2);
        QCOMPARE(shifts[0].slotList.value(0).collectionFee, std::optional(50.0));

        // The ticket is a bare object without an envelope, and this one has just an id and a
        // number, so the other fields may be absent.
        m_reply = StubReply::json(R"({"id":"TCK-1","ticketNumber":"1042"})");
        QCOMPARE(test::await(SupportApi(ApiService(), &m_config).createSupportTicket(ticket)).ticketNumber,
                 std::optional<QString>("1042"));
    }

    // A ticket the server refused in a 2xx answer is a failure with its message, never
    // an empty ticket.
    void refusedTicketFails()
    {
        // The status is 200 and the body is valid JSON, so only "success":false marks the refusal.
        m_reply = StubReply::json(R"({"success":false,"message":"Disputes are closed for this order"})");
        // The underscore keeps this future apart from the ticket input of the same name, which is
        // still needed as the argument.
        const auto ticket_ = SupportApi(ApiService(), &m_config).createSupportTicket(ticket);
        QCOMPARE(test::errorOf(ticket_),
                 QStringLiteral("Error posting data to /svc/support/tickets: Disputes are closed for this order"));
    }

    // One bad value deep inside the order fails the whole answer with the fixed message.
    void unreadableOrderIsAFailedEnvelope()
    {
        Json bad = test::orderFixture("order_full.json");
        // "PATIENT" is not a value this field accepts. The rest of the order is the good fixture,
        // so this one entry is the cause of the failure.
        bad["prescriberType"] = "PATIENT";
        m_reply = StubReply::envelope(QByteArray::fromStdString(bad.dump()));
        const auto got = test::await(LabOrderApi(ApiService(), &m_config).getLabOrder("LAB-001", "ORD-2026-001042"));
        // A failed read must leave no data behind, so a caller cannot pick up half an order.
        QVERIFY(!got.success && !got.data);
        QCOMPARE(got.message, ApiService::fetchFailure);
        // m_reply still holds the bad order. Read through a POST, it gives the posting message in
        // place of the fetching one.
        const auto posted = test::await(LabOrderApi(ApiService(), &m_config).collectPayment("LAB-001", "O"));
        QCOMPARE(posted.message, ApiService::postFailure);
    }

    // A list answer must be status 200 and an array of objects.
    void listAnswersOtherThanAnArrayFail_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        // The body is good, so the status alone makes this row fail.
        QTest::newRow("201") << QByteArray(R"([{"label":"a","value":"b"}])") << 201;
        // A successful envelope around an empty array is refused too: the client does not look for
        // a list inside it.
        QTest::newRow("envelope object") << QByteArray(R"({"success":true,"message":"","data":[]})") << 200;
        // The first element is good in this row, but one bad element fails the list as a whole.
        QTest::newRow("element not an object") << QByteArray(R"([{"label":"a","value":"b"}, "c"])") << 200;
        // The element is an object but has no "value", so it cannot be read as a date.
        QTest::newRow("element does not read") << QByteArray(R"([{"label":"a"}])") << 200;
    }
    void listAnswersOtherThanAnArrayFail()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        m_reply = StubReply::json(body, status);
        // All four rows end in the same fixed text, carried by the future, which is why raised()
        // is used and not answered().
        QCOMPARE(test::await(raised(LabOrderApi(ApiService(), &m_config).getAppointmentDates())),
                 QStringLiteral("error: Error fetching data"));
    }

    // The upload answer: an envelope when it has "data" ("success": false is a failure
    // with its message), otherwise the file itself.
    void uploadAnswers_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("outcome");
        // Has no "data" key, so the object itself is read as the file.
        QTest::newRow("bare file") << QByteArray(R"({"id":"F","mime":"m","name":"n","path":"p","ext":"pdf","size":1})")
                                   << "ok";
        QTest::newRow("envelope")
            << QByteArray(
                   R"({"success":true,"message":"Uploaded","data":{"id":"F","mime":"m","name":"n","path":"p","ext":"pdf","size":1}})")
            << "ok";
        // The key "data" is present although it is null, so this still counts as an envelope and
        // the server's message is kept.
        QTest::newRow("refused with null data")
            << QByteArray(R"({"success":false,"message":"File too large","data":null})") << "fail: File too large";
        // Without "data" it is taken for a file, does not read as one, and ends in the fixed
        // posting message.
        QTest::newRow("bare object that is no file")
            << QByteArray(R"({"status":"stored"})") << "fail: Error posting data";
    }
    void uploadAnswers()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, outcome);
        m_reply = StubReply::json(body);
        // rescued() is not needed here: the configuration is loaded, so the guard does not fire,
        // and these failures come back inside the envelope.
        QCOMPARE(test::await(answered(FileApi(ApiService(), &m_config).upload(reportForm()))), outcome);
    }
};

// As the class is declared in this source file, its moc output is included after it.
VELTO_TEST_GUILESS_MAIN(TestOrderClients)
#include "tst_order_clients.moc"

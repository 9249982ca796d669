// The order configuration, provider and entity configuration clients against the stub
// backend: what each call sends, what it makes of the answer, and the failure form of
// each fault. These clients send even without a registry entry ("null" in the path).

#include "client_harness.h"
#include "config_api.h"
#include "order_api.h"
#include "provider_api.h"
#include "test_main.h"

#include <QFile>
#include <QUrl>

using namespace velto;
using namespace velto::test;

namespace {

// Runs one table of client calls against a stub backend and compares each result as text. answer()
// plays the healthy backend, and calls() holds for each call how to run it and the request it must
// produce. everyCall() walks the table with and without a registry, faults() walks it again with
// one route replaced by a broken reply, and answersAreRead() looks at parsed values. A call's Kind
// selects the expected success and failure texts. The tests share one harness and the global
// time-outs, so each fault row must put back what it changed.
Json fixture(const char *name)
{
    QFile file(QStringLiteral(VELTO_TEST_DATA_DIR "/settings/records.json"));
    // An unopened file gives an empty object instead of stopping here, so the problem shows up
    // later as a mismatch in the test that needed the record.
    if (!file.open(QIODevice::ReadOnly))
        return Json::object();
    return Json::parse(file.readAll().toStdString())[name];
}

QByteArray list(const char *name)
{
    // Wraps the single record in an array, which is why success() expects a count of 1 for list
    // calls.
    return QByteArray::fromStdString(Json::array({fixture(name)}).dump());
}

// Picks the reply by method first, then by a piece of the path. With no registry the path starts
// with "/null" and contains none of these pieces, so such a GET falls through to the 404 at the
// end, while a write still gets "Saved".
StubReply answer(const RecordedRequest &r)
{
    const QString p = r.path;
    // The null data matters: outcome() adds "|data" only when data is present, so this reply must
    // read as "true|Saved".
    if (r.method != "GET")
        return StubReply::json(R"({"success":true,"message":"Saved","data":null})");
    if (p.contains(QLatin1String("getConfigs")))
        return StubReply::json(list("ProviderConfig"));
    if (p.contains(QLatin1String("notificationEvents")))
        return StubReply::json(R"([{"label":"Order confirmed","value":"ORDER_CONFIRMED"}])");
    if (p.contains(QLatin1String("notificationChannels")))
        return StubReply::json(list("NotificationChannelConfig"));
    if (p.contains(QLatin1String("labDistanceFee")))
        return StubReply::json(list("LabDistanceSlab"));
    if (p.contains(QLatin1String("cartValueFee")))
        return StubReply::json(list("LabCartValueFee"));
    // One shift holding one slot. The list is counted by shifts, so the expected text is still
    // "ok, 1".
    if (p.contains(QLatin1String("getLabSlots")))
        return StubReply::json(R"([{"shift":"Morning","slots":[{"id":"s1","vertical":"LAB_TEST","slotId":"S-1",)"
                               R"("orderThreshold":6,"shift":"Morning","startAt":"07:00 AM","endAt":"08:00 AM",)"
                               R"("collectionFee":49.0,"available":true}]}])");
    // The id is written as 12.0 on purpose of the check in answersAreRead(), which expects it to
    // be read as the integer 12. This body has no envelope around it.
    if (p.contains(QLatin1String("getLabHoliday")))
        return StubReply::json(R"({"weekly":["SUNDAY"],"schedule":[{"id":12.0,"vertical":"LAB_TEST","entityId":"L1",)"
                               R"("start":"2026-12-25","end":"2026-12-25"}]})");
    if (p.contains(QLatin1String("entityConfig")))
        return StubReply::envelope(QByteArray::fromStdString(fixture("ConfigResponse").dump()));
    return StubReply::json("{}", 404);
}

// The form in which a call reports its result. It decides the success text, the failure text and
// the shape of the "unreadable answer" body in faults(), so a new kind needs a case in each of the
// three.
enum class Kind { List, Envelope, FetchEnvelope, RawBody };

// One row of the table: a call and the exact request expected from it.
struct Call
{
    const char *name;
    // Reduces the call to text, so that calls with different future types fit in one table. It
    // must wait for the answer before returning, because run() passes in temporary clients.
    std::function<QString(const OrderApi &, const ProviderApi &, const ConfigApi &)> run;
    Kind kind;
    QByteArray method;
    // Compared in its encoded form, query included. An id of "LAB 1&x" must appear as
    // "LAB%201%26x", or the ampersand would start a new parameter. faults() also derives the route
    // to break from this value.
    QByteArray target;   // with the registry fixture
    QByteArray unrouted; // with no registry at all
    // Compared byte for byte, so key order and number format count. It is empty for the GET and
    // DELETE rows.
    QByteArray body;
};

// Like outcome(), but a successful list also shows its size, so an empty list cannot pass for a
// full one.
template <typename T>
QString listed(const QFuture<QList<T>> &f)
{
    // The result is read only after "ok", since result() on a future that failed would throw the
    // stored exception.
    const QString o = outcome(f);
    return o == u"ok" ? QStringLiteral("ok, %1").arg(f.result().size()) : o;
}

// Built once and returned by reference; the tests address rows by index. getLabConfigs must stay
// first, because faults_data() adds two rows for index 0 by number. The names become test row
// names and should stay distinct.
const QList<Call> &calls()
{
    using O = const OrderApi &;
    using P = const ProviderApi &;
    using C = const ConfigApi &;
    static const QList<Call> table = {
        {"getLabConfigs",
         [](O o, P, C) { return listed(o.getLabConfigs(QStringLiteral("LAB 1&x"))); },
         Kind::List,
         "GET",
         "/svc/orderConfig/getConfigs?scope=LAB&entityId=LAB%201%26x&group=ORDER",
         "/null?scope=LAB&entityId=LAB%201%26x&group=ORDER",
         {}},
        {"updateOrderConfigs",
         [](O o, P, C) {
             // The text parsed here contains a line break and padding, while the expected body is
             // compact with the same key order: the JSON is serialised again, not passed on as
             // typed.
             return outcome(o.updateOrderConfigs(Json::parse(R"({"scope":"LAB","entityId":"LAB-001","group":"ORDER",
                 "configs":[{"id":"pc-1","value":"6"}]})")));
         },
         Kind::Envelope, "PUT", "/svc/orderConfig/updateConfigs", "/null",
         R"({"scope":"LAB","entityId":"LAB-001","group":"ORDER","configs":[{"id":"pc-1","value":"6"}]})"},
        {"getLabSlots",
         [](O o, P, C) { return listed(o.getLabSlots(QStringLiteral("LAB-001"))); },
         Kind::List,
         "GET",
         "/svc/orderConfig/getLabSlots/LAB-001",
         "/null/LAB-001",
         {}},
        {"updateLabSlots",
         [](O o, P, C) { return outcome(o.updateLabSlots(Json::parse(R"({"slots":[]})"), QStringLiteral("LAB-001"))); },
         Kind::Envelope, "PUT", "/svc/orderConfig/updateLabSlots/LAB-001", "/null/LAB-001", R"({"slots":[]})"},
        {"getOrderNotificationEvents",
         [](O o, P, C) { return listed(o.getOrderNotificationEvents()); },
         Kind::List,
         "GET",
         "/svc/orderConfig/notificationEvents?vertical=LAB_TEST",
         "/null?vertical=LAB_TEST",
         {}},
        {"getOrderNotificationChannels",
         [](O o, P, C) {
             // The space in the event must be sent as "%20" in the query.
             return listed(
                 o.getOrderNotificationChannels(QStringLiteral("LAB-001"), QStringLiteral("ORDER CONFIRMED")));
         },
         Kind::List,
         "GET",
         "/svc/orderConfig/notificationChannels?vertical=LAB_TEST&entityId=LAB-001&event=ORDER%20CONFIRMED",
         "/null?vertical=LAB_TEST&entityId=LAB-001&event=ORDER%20CONFIRMED",
         {}},
        {"updateOrderNotificationConfig",
         [](O o, P, C) {
             return outcome(o.updateOrderNotificationConfig(Json::parse(R"({"vertical":"LAB_TEST","entityId":"LAB-001",
                 "event":"ORDER_CONFIRMED","values":[{"id":"nc-1","active":false}]})")));
         },
         Kind::Envelope, "PUT", "/svc/orderConfig/updateNotificationConfig", "/null",
         R"({"vertical":"LAB_TEST","entityId":"LAB-001","event":"ORDER_CONFIRMED","values":[{"id":"nc-1","active":false}]})"},
        {"getLabDistanceFees",
         [](O o, P, C) { return listed(o.getLabDistanceFees(QStringLiteral("LAB/001"))); },
         Kind::List,
         "GET",
         "/svc/orderConfig/labDistanceFee/LAB%2F001",
         "/null/LAB%2F001",
         {}},
        {"updateLabDistanceFees",
         [](O o, P, C) {
             // The slab goes through fromJson() and toJson() before sending. The expected body has
             // "id":null and "priority":null, so unset fields are sent as null, not left out.
             LabDistanceFeeUpdateRequest request;
             request.slabs = {LabDistanceSlab::fromJson(fixture("LabDistanceSlab"))};
             return outcome(o.updateLabDistanceFees(request.toJson(), QStringLiteral("LAB-001")));
         },
         Kind::Envelope, "PUT", "/svc/orderConfig/labDistanceFee/LAB-001", "/null/LAB-001",
         R"({"slabs":[{"id":null,"labId":"LAB-001","slabName":"Within 5 km","fromDistance":0.0,"toDistance":5.0,)"
         R"("fee":0.0,"priority":null,"active":false}]})"},
        {"getLabCartValueFees",
         [](O o, P, C) { return listed(o.getLabCartValueFees(QStringLiteral("LAB-001"))); },
         Kind::List,
         "GET",
         "/svc/cartValueFee/LAB-001?serviceType=HOME_COLLECTION",
         "/null/LAB-001?serviceType=HOME_COLLECTION",
         {}},
        {"updateLabCartValueFees",
         [](O o, P, C) {
             // The slab's service type is changed to differ from the outer one. The expected body
             // keeps "LAB_VISIT" inside the slab and "HOME_COLLECTION" beside the list, which
             // shows that neither overwrites the other.
             const auto slab = LabCartValueFee::fromJson(fixture("LabCartValueFee"))
                                   .with<&LabCartValueFee::serviceType>(QStringLiteral("LAB_VISIT"));
             return outcome(o.updateLabCartValueFees(QStringLiteral("LAB-001"), {slab}));
         },
         Kind::Envelope, "PUT", "/svc/cartValueFee/LAB-001", "/null/LAB-001",
         R"({"slabs":[{"id":"cvf-1","labId":"LAB-001","slabName":"Small carts","fromAmount":0.0,"toAmount":499.99,)"
         R"("fee":99.0,"priority":1,"active":true,"serviceType":"LAB_VISIT"}],"serviceType":"HOME_COLLECTION"})"},
        {"updateLabCartValueFees, no slabs",
         [](O o, P, C) { return outcome(o.updateLabCartValueFees(QStringLiteral("LAB-001"), {})); }, Kind::Envelope,
         "PUT", "/svc/cartValueFee/LAB-001", "/null/LAB-001", R"({"slabs":[],"serviceType":"HOME_COLLECTION"})"},
        {"getLabHoliday",
         [](O, P p, C) { return outcome(p.getLabHoliday(QStringLiteral("L1"))); },
         Kind::RawBody,
         "GET",
         "/svc/provider/getLabHoliday/L1",
         "/null/L1",
         {}},
        {"addScheduleHoliday",
         [](O, P p, C) {
             return outcome(p.addScheduleHoliday(Json::parse(R"({"vertical":"LAB_TEST","entityId":"LAB-001",
                 "start":"2026-12-24","end":"2026-12-26"})")));
         },
         Kind::Envelope, "POST", "/svc/provider/addScheduleHoliday", "/null",
         R"({"vertical":"LAB_TEST","entityId":"LAB-001","start":"2026-12-24","end":"2026-12-26"})"},
        {"deleteHoliday",
         [](O, P p, C) { return outcome(p.deleteHoliday(QStringLiteral("L1"), 12)); },
         Kind::Envelope,
         "DELETE",
         "/svc/provider/deleteHoliday/L1/12",
         "/null/L1/12",
         {}},
        {"updateWeeklyHolidays",
         [](O, P p, C) {
             return outcome(p.updateWeeklyHolidays(Json::parse(R"({"vertical":"LAB_TEST","entityId":"LAB-001",
                 "weekdays":["SUNDAY"]})")));
         },
         Kind::Envelope, "PUT", "/svc/provider/updateWeeklyHolidays", "/null",
         R"({"vertical":"LAB_TEST","entityId":"LAB-001","weekdays":["SUNDAY"]})"},
        {"getLabConfig",
         [](O, P, C c) { return outcome(c.getLabConfig(QStringLiteral("L1"))); },
         Kind::FetchEnvelope,
         "GET",
         "/svc/entityConfig/LAB/L1?configKey=slot_collection_fee",
         "/null/LAB/L1?configKey=slot_collection_fee",
         {}},
    };
    return table;
}

// Expected outcome() or listed() text against answer(). For FetchEnvelope the message is empty, so
// "%1|%2%3" becomes "true" + "|" + "" + "|data", which gives the double bar.
QString success(Kind kind)
{
    switch (kind) {
    case Kind::List: return QStringLiteral("ok, 1");
    case Kind::Envelope: return QStringLiteral("true|Saved");
    case Kind::FetchEnvelope: return QStringLiteral("true||data");
    case Kind::RawBody: return QStringLiteral("ok");
    }
    // No enumerator gets here. The empty text equals no outcome, so a kind without a case would
    // fail its rows.
    return {};
}

// The text depends on the kind alone, not on the fault: a time-out and a 500 must look the same to
// the caller.
QString failure(Kind kind)
{
    switch (kind) {
    case Kind::List: return QStringLiteral("error: Error fetching data");
    case Kind::Envelope: return QStringLiteral("false|Error posting data");
    case Kind::FetchEnvelope: return QStringLiteral("false|Error fetching data");
    // Only a prefix. faults() appends the path and ": " and then requires some cause after it.
    case Kind::RawBody: return QStringLiteral("error: Error fetching data from ");
    }
    return {};
}

} // namespace

class TestSettingsClients : public QObject
{
    Q_OBJECT
    ClientHarness m_h;

    // Builds fresh clients for each call. They live until the full expression ends, which covers
    // the wait inside the row's lambda; config is passed by pointer and must outlive the call.
    QString run(const Call &call, AppConfig *config)
    {
        return call.run(OrderApi(ApiService(), config), ProviderApi(ApiService(), config),
                        ConfigApi(ApiService(), config));
    }

private slots:
    // Runs once before the tests. The "/" prefix sends each of the four methods to answer()
    // whatever the path; faults() later lays a single route over this.
    void initTestCase()
    {
        QVERIFY(m_h.start("VeltoProviderTest-settings-clients"));
        for (const char *method : {"GET", "POST", "PUT", "DELETE"})
            m_h.stub.onPrefix(method, QStringLiteral("/"), &answer);
    }

    void everyCall_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < calls().size(); ++i)
            QTest::newRow(calls()[i].name) << i;
    }
    void everyCall()
    {
        QFETCH(int, index);
        const Call &call = calls()[index];
        // checkSent() demands exactly one recorded request, so those of earlier rows must be
        // dropped first.
        m_h.stub.clearRequests();
        QCOMPARE(run(call, &m_h.config), success(call.kind));
        checkSent(m_h.stub, call.method, call.target, call.body);

        // Without any registry the request still goes out, with "null" for the path.
        AppConfig empty;
        m_h.stub.clearRequests();
        // The returned text is ignored, because reads end in a 404 here. Only the number of
        // requests and the target are checked.
        run(call, &empty);
        QCOMPARE(m_h.stub.requests().size(), 1);
        QCOMPARE(m_h.stub.lastRequest().rawTarget, call.unrouted);
    }

    // Checks single values deep in the parsed records, which the texts in everyCall() do not show.
    void answersAreRead()
    {
        const OrderApi api(ApiService(), &m_h.config);
        // value(0) yields a default element for an empty list, so a lost record appears as a wrong
        // value, not as an out-of-range access.
        const auto configs = test::await(api.getLabConfigs(QStringLiteral("LAB-001")));
        QCOMPARE(configs.value(0).configValue, QStringLiteral("6"));
        const auto channels = test::await(
            api.getOrderNotificationChannels(QStringLiteral("LAB-001"), QStringLiteral("E")));
        QCOMPARE(channels.value(0).notifications.value(0).disabled, true);
        const auto cart = test::await(api.getLabCartValueFees(QStringLiteral("LAB-001")));
        QCOMPARE(cart.value(0).toAmount, 499.99);
        const auto shifts = test::await(api.getLabSlots(QStringLiteral("LAB-001")));
        // The fee is optional. A missing one would become 0 and fail against 49.0.
        QCOMPARE(shifts.value(0).slotList.value(0).collectionFee.value_or(0), 49.0);
        const auto holiday = test::await(ProviderApi(ApiService(), &m_h.config).getLabHoliday(QStringLiteral("L1")));
        QCOMPARE(holiday.schedule.value(0).id, 12);
        QCOMPARE(holiday.weekly, QList<QString>{"SUNDAY"});
        const auto setting = test::await(ConfigApi(ApiService(), &m_h.config).getLabConfig(QStringLiteral("L1")));
        QCOMPARE(setting.data->configValue, QStringLiteral("TRUE"));
    }

    // Crosses each call with five faults and adds two rows for lists: 17 calls × 5 + 2 = 87 rows.
    // faultReply() knows the first four names; "unreadable answer" and the two extra ones make it
    // return the reply built in faults().
    void faults_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("fault");
        const QStringList faults{"time-out", "status 500", "malformed body", "dropped connection", "unreadable answer"};
        for (int i = 0; i < calls().size(); ++i) {
            for (const QString &fault : faults)
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(calls()[i].name), fault)))
                    << i << fault;
        }
        // A list answered with another success status, or holding one element that does
        // not read, fails as a whole.
        QTest::newRow("getLabConfigs, status 201") << 0 << "status 201";
        QTest::newRow("getLabConfigs, one bad element") << 0 << "bad element";
    }
    void faults()
    {
        QFETCH(int, index);
        QFETCH(QString, fault);
        const Call &call = calls()[index];
        // Drops the query and decodes the path, since the route is registered by path:
        // "/svc/orderConfig/labDistanceFee/LAB%2F001" becomes
        // "/svc/orderConfig/labDistanceFee/LAB/001".
        const QString path = QUrl(QString::fromLatin1(call.target)).path();
        StubReply other;
        if (fault == u"status 201") {
            other = StubReply::json(list("ProviderConfig"), 201);
        } else if (fault == u"bad element") {
            // A good record comes first and one without "configValue" second; the call must fail
            // and not return the good one alone.
            Json bad = fixture("ProviderConfig");
            bad.erase("configValue");
            other = StubReply::json(QByteArray::fromStdString(Json::array({fixture("ProviderConfig"), bad}).dump()));
        } else {
            // A list of a wrong kind, an envelope without its message, a record without a key.
            other = StubReply::json(call.kind == Kind::List      ? R"({"rows":[]})"
                                    : call.kind == Kind::RawBody ? R"({"weekly":["SUNDAY"],"schedule":null})"
                                    : call.kind == Kind::Envelope
                                        ? R"({"success":true})"
                                        : R"({"success":true,"message":"","data":{"configKey":"k"}})");
        }
        // For "time-out" this also shortens the receive limit to 300 ms against a reply delayed by
        // 1500 ms, so it has to come before the call.
        const StubReply reply = faultReply(fault, other);
        m_h.stub.on(call.method, path, reply);
        // The result is kept and compared only after the clean-up below. A failed check returns at
        // once and would otherwise leave the broken route and short limit in place for the next
        // rows.
        const QString got = run(call, &m_h.config);
        m_h.stub.remove(call.method, path);
        ApiService::setTimeouts(10000, 10000);
        if (call.kind == Kind::RawBody) // the path handed to the HTTP service, then the cause
            QVERIFY2(got.startsWith(failure(call.kind) + path + QStringLiteral(": ")) &&
                         !got.endsWith(QStringLiteral(": ")),
                     qPrintable(got));
        else
            QCOMPARE(got, failure(call.kind));
    }
};

VELTO_TEST_GUILESS_MAIN(TestSettingsClients)
#include "tst_settings_clients.moc"

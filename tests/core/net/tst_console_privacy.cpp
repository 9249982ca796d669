// What the console keeps of one answer of every area (orders, catalogue, labs with their
// payout account, users, settings, finance, dashboards, positions and the STOMP channel),
// read from the demo's answers: by default the request and answer lines and no personal
// value of the answers or the requests; with the body categories switched on, the bodies,
// with bank details and positions still masked.

#include "api_service.h"
#include "environment.h"
#include "local_storage.h"
#include "location_helper.h"
#include "net_log.h"
#include "notification_notifier.h"
#include "preferences.h"
#include "test_main.h"
#include "websocket_service.h"

#include "async_wait.h"
#include "demo_data.h"
#include "log_capture.h"
#include "stomp_broker_stub.h"
#include "stub_backend.h"

#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <nlohmann/json.hpp>

using namespace velto;

namespace {

// Members whose values are personal: shown only when bodies are switched on.
const QStringList kPrivacyPersonalKeys = {"name",
                                          "firstName",
                                          "lastName",
                                          "fullName",
                                          "patientName",
                                          "customerName",
                                          "phone",
                                          "patientPhone",
                                          "phoneNumber",
                                          "mobile",
                                          "email",
                                          "address",
                                          "address1",
                                          "address2",
                                          "addressLine1",
                                          "addressLine2",
                                          "landmark",
                                          "settlementContactEmail",
                                          "settlementContactPhone",
                                          "keyword",
                                          "queryString"};
// Members masked even then: bank details and positions.
const QStringList kPrivacyMaskedKeys = {"account", "accountNumber", "ifsc",      "ifscCode", "accountHolderName",
                                        "upiId",   "latitude",      "longitude", "lat",      "lng"};

// Collected values sorted by how far they must stay out of the log. Sets drop the repeats that
// come from the same record being returned by several calls.
struct PrivacyValues
{
    // Must be absent by default, but may appear once bodies are switched on.
    QSet<QString> personal;
    // Must be absent in both modes.
    QSet<QString> masked;
};

// The personal and the masked values of a document, at any depth. A bank transfer's
// "name" is its account's holder.
void collectPrivate(const Json &json, PrivacyValues &out, bool bank = false)
{
    // Elements are visited without the bank flag, so it holds only for an object sitting directly
    // under "bankTransfer". A bare string in an array has no key to judge it by and is not
    // collected.
    if (json.is_array()) {
        for (const Json &element : json)
            collectPrivate(element, out);
        return;
    }
    // Ends the recursion for null, booleans and integers. It also lets a call without a body be
    // passed in as it is.
    if (!json.is_object())
        return;
    for (const auto &[key, value] : json.items()) {
        const QString name = QString::fromStdString(key);
        // The same key can fall on either side: "name" of a lab or user is personal, while "name"
        // directly inside "bankTransfer" counts as masked.
        const bool masked = kPrivacyMaskedKeys.contains(name) || (bank && name == u"name");
        // Only strings and floating-point numbers are taken as values. A phone written as a JSON
        // integer would go to the else branch and be ignored, so fixtures need it as a string.
        if (value.is_string() || value.is_number_float()) {
            const QString text = value.is_string() ? QString::fromStdString(value.get<std::string>())
                                                   : QString::fromStdString(value.dump());
            // A short value such as "Ravi" could turn up in a log line by chance and fail the test
            // for no reason, so at least five characters are required.
            if (text.size() < 5) // too short to tell from other text
                continue;
            if (masked)
                out.masked << text;
            else if (kPrivacyPersonalKeys.contains(name))
                out.personal << text;
        } else {
            // The flag is worked out afresh at every level, so an object nested deeper inside a
            // bank transfer loses it again.
            collectPrivate(value, out, key == "bankTransfer");
        }
    }
}

// Returns the values that occur in the text instead of a plain yes or no, so that a failing check
// can print which ones leaked. The match is an exact, case-sensitive substring search.
QStringList foundIn(const QSet<QString> &values, const QString &text)
{
    QStringList out;
    for (const QString &value : values)
        if (text.contains(value))
            out << value;
    return out;
}

// One row of the request table: what runCalls() sends and, through the body, part of what it then
// looks for.
struct PrivacyCall
{
    ApiService::Method method;
    QString path;
    Json body; // null: none
};

// Coordinates with seven decimals are distinctive enough to search for as text, and they differ
// from those runChannel() sends, so a leak can be traced to its source.
PositionFix fieldAgentFix()
{
    PositionFix fix;
    fix.latitude = 12.9352718;
    fix.longitude = 77.6245173;
    fix.accuracy = 8.5;
    return fix;
}

// The token is a recognisable word that both tests search for in the log. The id "u-privacy" also
// names the notification topic and the location paths used below.
LoginResponse privacySession()
{
    return LoginResponse::fromJson(Json{{"token", "privacy-token"},
                                        {"type", "Bearer"},
                                        {"refreshToken", "ref"},
                                        {"id", "u-privacy"},
                                        {"name", "Asha Verma"},
                                        {"status", "ACTIVE"}});
}

} // namespace

// Both tests send the same traffic through runCalls() and runChannel() and differ only in the
// logging rules. Values to look for are gathered from the traffic itself, so richer demo answers
// widen the check without new code.
class TestConsolePrivacy : public QObject
{
    Q_OBJECT
    test::StubBackend m_stub;
    test::StompBrokerStub m_broker;
    QTemporaryDir m_dir;
    // Held by pointer so that capturing starts in initTestCase(), not when the test object is
    // built.
    std::unique_ptr<test::LogCapture> m_log;

    // The request table for both tests. Each entry must be answered with 200, because the line
    // counts are derived from the size of this list. Text in a path is not collected by
    // runCalls(); the search keyword is checked through its printed "***" instead.
    static QList<PrivacyCall> calls()
    {
        using M = ApiService::Method;
        const Json page = {{"labId", "LAB-001"}, {"pageNumber", 1}, {"pageSize", 15}};
        return {
            {M::Post, "/svc/labOrder/orders", page},
            {M::Get, "/svc/labOrder/getOrder/LAB-001/ORD-2026-001044", nullptr},
            {M::Get, "/svc/labOrder/getCustomerLocation/ORD-2026-001044", nullptr},
            {M::Post, "/svc/catalog/searchLabTest", page},
            {M::Post, "/svc/lab/searchLabs", {{"pageNumber", 1}, {"pageSize", 15}, {"name", "Indiranagar"}}},
            {M::Get, "/svc/lab/getLab/LAB-001", nullptr},
            {M::Get, "/svc/labPayout/getConfig/LAB-001", nullptr},
            {M::Get, "/svc/panelDoctor/search?labId=LAB-001&keyword=Meera%20Iyer", nullptr},
            {M::Post,
             "/svc/user/getUsers",
             {{"entity", "LAB"}, {"entityId", "LAB-001"}, {"pageNumber", 1}, {"pageSize", 15}}},
            {M::Post,
             "/user/v1/register/providerUser",
             {{"firstName", "Kavya"},
              {"lastName", "Raman"},
              {"email", "kavya.raman@example.in"},
              {"phone", "9876543120"},
              {"roles", {"LAB_TECHNICIAN"}},
              {"password", "Secret#123"},
              {"entity", "LAB"},
              {"entityId", "LAB-001"}}},
            {M::Get, "/svc/entityConfig/LAB/LAB-001", nullptr},
            {M::Get, "/svc/orderConfig/settlements/stl-0043", nullptr},
            {M::Get, "/svc/provider/labs/settlement/LAB-001/settlement-config", nullptr},
            {M::Get, "/svc/providerDashboard/lab-dashboard/LAB-001", nullptr},
            {M::Get, "/svc/providerDashboard/provider-dashboard", nullptr},
            {M::Put, "/svc/location/updateLocation/u-privacy", formatLocationData(fieldAgentFix(), "u-privacy")},
            {M::Get, "/svc/location/getLocation/u-privacy", nullptr},
        };
    }

    // Every call, once as a bare exchange and once read as an envelope; the values of the
    // requests and the answers.
    PrivacyValues runCalls()
    {
        // Filled from the bare exchange only; the second sending of each call just adds log lines.
        PrivacyValues values;
        for (const PrivacyCall &call : calls()) {
            // send() takes a pointer, with nullptr for no body. It points into the list the loop
            // keeps alive, and await() finishes before the next entry.
            const Json *body = call.body.is_null() ? nullptr : &call.body;
            const HttpResult result = test::await(ApiService().send(call.method, call.path, body));
            // QVERIFY2 expands to a plain return, which would not compile in a function that
            // returns a value. Inside the lambda it leaves only the lambda, so a failure is
            // recorded and the loop carries on.
            [&] { QVERIFY2(result.ok(), qPrintable(call.path + u' ' + result.errorText)); }();
            collectPrivate(call.body, values);
            if (result.json)
                collectPrivate(*result.json, values);
            // Hands the envelope's data back unparsed, since only the logging of the exchange
            // matters here.
            const auto asIs = [](const Json &data) { return data; };
            switch (call.method) {
            case ApiService::Method::Get: test::await(ApiService().get<Json>(call.path, asIs)); break;
            case ApiService::Method::Post: test::await(ApiService().post<Json>(call.path, call.body, asIs)); break;
            case ApiService::Method::Put: test::await(ApiService().put<Json>(call.path, call.body, asIs)); break;
            // The table has no DELETE call. Adding one needs a second request here, or the count
            // of two exchanges per call no longer holds.
            case ApiService::Method::Delete: break;
            }
        }
        return values;
    }

    // A notification naming a patient and a field agent's position, over the channel.
    PrivacyValues runChannel()
    {
        // Declared before the service that is given its address, so it is destroyed after it.
        NotificationNotifier list(nullptr);
        WebSocketService service(nullptr);
        service.setTimings(test::fastStompTimings());
        service.initialize(&list);
        QList<LiveLocation> positions;
        service.subscribeToTopic(QStringLiteral("/topic/TRACK_a7"), false,
                                 [&positions](const LiveLocation &l) { positions << l; });
        QSignalSpy connected(&m_broker, &test::StompBrokerStub::clientConnected);
        test::await(service.connect());
        [&] { QVERIFY(connected.wait()); }();
        // Waits until the broker knows both the tracking topic and the user's own topic. A message
        // sent before its subscription arrived would reach nobody and the waits below would time
        // out.
        [&] { QTRY_COMPARE(m_broker.subscriptions().size(), 2); }();
        const Json notification = {
            {"type", "INFO"}, {"title", "Sample collected"}, {"message", "Sample of Rohan Mehta collected"}};
        const Json position = {{"coords", {{"latitude", 12.9716531}, {"longitude", 77.5946712}}},
                               {"timestamp", 1765000000000.0}};
        m_broker.sendMessage(QStringLiteral("/topic/user_u-privacy"), QByteArray::fromStdString(notification.dump()));
        m_broker.sendMessage(QStringLiteral("/topic/TRACK_a7"), QByteArray::fromStdString(position.dump()));
        // Both messages must have been handled before the log is read, otherwise their lines could
        // still be missing and the privacy checks would prove nothing.
        [&] { QTRY_COMPARE(list.notifications().size(), 1); }();
        [&] { QTRY_COMPARE(positions.size(), 1); }();
        // The handler holds a reference to positions, which is destroyed before the service, so
        // the channel is closed first.
        service.disconnect();
        PrivacyValues values;
        // Added by hand: the name sits inside the free text of "message", a key that
        // collectPrivate() does not look at.
        values.personal << QStringLiteral("Rohan Mehta");
        collectPrivate(position, values);
        return values;
    }

private slots:
    void initTestCase()
    {
        // Both stubs must be running before the environment is loaded, because their addresses go
        // into it.
        QVERIFY(m_stub.start());
        QVERIFY(m_broker.start());
        test::installDemoOrders(m_stub);
        test::installDemoCatalogue(m_stub);
        test::installDemoLabs(m_stub);
        test::installDemoUsers(m_stub);
        test::installDemoSettings(m_stub);
        test::installDemoFinance(m_stub);
        test::installDemoDashboards(m_stub);
        // Storage and preferences are pointed at test locations before the session is stored, so
        // that it does not land in the ones the application uses.
        LocalStorage::setProtectedStoreService(QStringLiteral("VeltoProviderTest-console-privacy"));
        Preferences::setStorePath(m_dir.filePath(QStringLiteral("prefs.ini")));
        Environment::loadFromText("API_BASE_URL=" + m_stub.baseUrl().toUtf8() +
                                  "\nWEBSOCKET_URL=" + m_broker.url().toEncoded() + "\n");
        test::await(LocalStorage::storeSession(privacySession()));
        m_log = std::make_unique<test::LogCapture>();
    }
    // Captured lines are shared between tests, and the exact counts need an empty log at the
    // start.
    void init() { test::LogCapture::clear(); }
    // Runs after a failed test too, so the body categories cannot stay on for the next one.
    void cleanup() { QLoggingCategory::setFilterRules(QString()); }
    void cleanupTestCase() { test::await(LocalStorage::logout()); }

    // The shipped default: one line per request and per answer (method, path, status, time
    // taken), and nothing of what the requests and answers hold.
    void defaultConsoleHoldsNoPersonalData()
    {
        // Guards the premise: with the body category already enabled, this test would not be
        // checking the default.
        QVERIFY(!lcNetBody().isDebugEnabled());
        PrivacyValues values = runCalls();
        const PrivacyValues channel = runChannel();
        values.personal += channel.personal;
        values.masked += channel.masked;
        // The fixtures hold what is looked for: names, phones, e-mails, the settlement's bank
        // transfer and the payout account, positions.
        for (const char *value : {"9876543120", "kavya.raman@example.in", "Meera Iyer", "Rohan Mehta"})
            QVERIFY2(values.personal.contains(QLatin1String(value)), value);
        for (const char *value : {"50200012345678", "HDFC0000053", "Velto Health Pvt Ltd", "50100012349012",
                                  "HDFC0001234", "Velto Diagnostics LLP", "12.9352718", "77.6245173", "12.9716531"})
            QVERIFY2(values.masked.contains(QLatin1String(value)), value);
        // Like the checks above, this shows that the collector found something. With empty sets
        // the searches below would pass without testing anything.
        QVERIFY(values.personal.size() > 20);

        const QString all = test::LogCapture::lines().join(u'\n');
        QVERIFY2(foundIn(values.personal, all).isEmpty(), qPrintable(foundIn(values.personal, all).join(", ")));
        QVERIFY2(foundIn(values.masked, all).isEmpty(), qPrintable(foundIn(values.masked, all).join(", ")));
        // The token and the password are under none of the listed keys, so foundIn() does not
        // cover them and they are searched for by hand.
        QVERIFY(!all.contains(QLatin1String("privacy-token")));
        QVERIFY(!all.contains(QLatin1String("Secret#123")));

        // Every exchange still has its lines.
        const int exchanges = 2 * int(calls().size());
        // Each entry is sent twice, so 17 calls must give 34 request lines and 34 answer lines. An
        // extra or missing line fails the test.
        QCOMPARE(test::LogCapture::count(QStringLiteral("➡️ [")), exchanges);
        QCOMPARE(test::LogCapture::count(QStringLiteral("✅ Response: 200 - ")), exchanges);
        // The text stops before the time taken, which differs from run to run.
        QVERIFY(test::LogCapture::printed(
            QStringLiteral("✅ Response: 200 - GET /svc/orderConfig/settlements/stl-0043 in ")));
        // Parameter names stay readable while every value becomes "***", even a harmless one such
        // as the lab id.
        QVERIFY(test::LogCapture::printed(
            QStringLiteral("➡️ [GET] %1/svc/panelDoctor/search?labId=***&keyword=***").arg(m_stub.baseUrl())));
        // Shows that the notification was logged at all, so the absence of the patient's name is
        // not merely the absence of the line.
        QVERIFY(test::LogCapture::printed(QStringLiteral("Received in-app notification (")));
    }

    // Switched on, the bodies show; bank details, positions and credentials stay masked.
    void bodyCategoriesShowBodiesMasked()
    {
        // The wildcard switches on every category whose name ends in ".body"; the next check
        // confirms that lcNetBody is one of them.
        QLoggingCategory::setFilterRules(QStringLiteral("*.body.debug=true"));
        QVERIFY(lcNetBody().isDebugEnabled());
        PrivacyValues values = runCalls();
        const PrivacyValues channel = runChannel();
        values.personal += channel.personal;
        values.masked += channel.masked;

        const QString all = test::LogCapture::lines().join(u'\n');
        // Here the log itself is searched, not the collected values: the same four texts that must
        // be missing by default must now be printed.
        for (const char *value : {"9876543120", "kavya.raman@example.in", "Meera Iyer", "Rohan Mehta"})
            QVERIFY2(all.contains(QLatin1String(value)), value);
        // Fixtures must not repeat a masked value under an ordinary key, such as an account
        // holder's name as a lab's "name". It would be printed there and fail this check.
        QVERIFY2(foundIn(values.masked, all).isEmpty(), qPrintable(foundIn(values.masked, all).join(", ")));
        // The key stays and only the value is replaced, which also proves that the bodies holding
        // these fields were printed. A number such as latitude turns into the string "***".
        QVERIFY(all.contains(QLatin1String("\"account\":\"***\"")));
        QVERIFY(all.contains(QLatin1String("\"ifsc\":\"***\"")));
        QVERIFY(all.contains(QLatin1String("\"latitude\":\"***\"")));
        QVERIFY(all.contains(QLatin1String("Authorization: ***")));
        QVERIFY(!all.contains(QLatin1String("privacy-token")));
        QVERIFY(!all.contains(QLatin1String("Secret#123")));
    }
};

// No GUI application is needed. The moc output is included below because the Q_OBJECT class is
// defined in a .cpp file.
VELTO_TEST_GUILESS_MAIN(TestConsolePrivacy)
#include "tst_console_privacy.moc"

// The maps web services client against the stub: what each call sends (paths, encoded
// values, the key) and nothing of the backend's; no key, no request; an address that is
// not https, no request; the key never in a console line or an error; the IP location
// service's statuses.

#include "maps_web_client.h"
#include "test_main.h"

#include "async_wait.h"
#include "demo_data.h"
#include "log_capture.h"
#include "stub_backend.h"

#include <QtTest>

using namespace velto;

namespace {

// Letters, digits and hyphens pass through percent-encoding unchanged, so a plain text search
// finds this key inside a logged or quoted URL too.
const QString kKey = QStringLiteral("SECRET-maps-key-42");

// Turns the outcome of a call into text: the message of the exception the future carries, or a
// null string when it carries none. It blocks until the future is finished, so the tests check
// waitFor first and the wait here returns at once. An exception with an empty message would read
// as success.
QString failureOf(const QFuture<void> &future)
{
    try {
        // waitForFinished is not const, hence the copy. The copy shares its state with the
        // original, so the stored exception is rethrown here.
        QFuture<void>(future).waitForFinished();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

} // namespace

class TestMapsWebClient : public QObject
{
    Q_OBJECT

    test::StubBackend m_stub;
    std::unique_ptr<test::LogCapture> m_log;

    // Builds the settings from the stub's address as it is at the moment of the call. The result
    // is a plain value, so a test can change one member before making its client, as
    // plainHttpToAnotherComputerIsRefused does with servicesBase.
    MapsWebClient::Settings settings(const QString &key = kKey) const
    {
        return {key, QUrl(m_stub.baseUrl()), QUrl(m_stub.baseUrl() + QStringLiteral("/ip"))};
    }
    // Looks for the key itself and for "key=null", the trace of a missing key pasted into a URL.
    // QVERIFY2 returns from this helper and not from its caller, so the tests call it as their
    // last step. It also passes on an empty capture, which is why failuresNeverShowTheKey first
    // checks that something was printed.
    void noLineHoldsTheKey() const
    {
        for (const QString &line : test::LogCapture::lines())
            QVERIFY2(!line.contains(kKey) && !line.contains(QLatin1String("key=null")), qPrintable(line));
    }

private slots:
    // The capture is set up before the stub starts, so lines printed during the start are held as
    // well.
    void initTestCase()
    {
        m_log = std::make_unique<test::LogCapture>();
        QVERIFY(m_stub.start());
        test::installDemoMaps(m_stub);
    }
    // Runs before each data row. Some tests put their own replies on the shared stub, so the demo
    // answers are installed again, and the recorded requests and lines are dropped so that the
    // counts in a test concern that test alone.
    void init()
    {
        test::installDemoMaps(m_stub);
        m_stub.clearRequests();
        test::LogCapture::clear();
    }

    // The query column holds the decoded values the stub must see. The call column picks the case
    // in the test's switch.
    void callsSendTheirQueryAndNothingOfTheBackend_data()
    {
        QTest::addColumn<int>("call");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QVariantMap>("query");
        // Both numbers test the writing of coordinates: 28.0 keeps its ".0", and the longitude
        // 180.0 passed through normalizedPoint comes out as -180.0.
        QTest::newRow("directions") << 0 << "/maps/api/directions/json"
                                    << QVariantMap{{"origin", "28.0,77.209"}, {"destination", "12.9609,-180.0"}};
        // The input holds characters with a meaning in a URL. Left raw, the "&" would end the
        // value after "Café " and the "#" would start a fragment. The test passes just the input
        // to the client, so language and components are values the client adds itself.
        QTest::newRow("autocomplete") << 1 << "/maps/api/place/autocomplete/json"
                                      << QVariantMap{{"input", "Café & Co #1/2+3"},
                                                     {"language", "en"},
                                                     {"components", "country:in"}};
        // Pasted raw into the URL, this id would become placeid=id plus a second key parameter. It
        // must arrive whole as one value.
        QTest::newRow("details") << 2 << "/maps/api/place/details/json" << QVariantMap{{"placeid", "id&key=stolen"}};
        QTest::newRow("text search") << 3 << "/maps/api/place/textsearch/json"
                                     << QVariantMap{{"query", "90.0, -170.0"}};
    }
    void callsSendTheirQueryAndNothingOfTheBackend()
    {
        QFETCH(int, call);
        QFETCH(QString, path);
        QFETCH(QVariantMap, query);
        const MapsWebClient client(settings());
        // The four calls return futures of different types. Converting each to QFuture<void> drops
        // the result but keeps the completion and the exception, which is what the shared checks
        // below need.
        QFuture<void> done;
        switch (call) {
        case 0: done = QFuture<void>(client.directions({28.0, 77.209}, normalizedPoint(12.9609, 180.0))); break;
        case 1: done = QFuture<void>(client.autocomplete(query.value("input").toString())); break;
        case 2: done = QFuture<void>(client.placeDetails(query.value("placeid").toString())); break;
        default: done = QFuture<void>(client.textSearch(query.value("query").toString())); break;
        }
        QVERIFY(test::waitFor(done));
        QCOMPARE(failureOf(done), QString());
        const QList<test::RecordedRequest> sent = m_stub.requestsTo(path);
        // A request to a wrong path gives 0 here and a repeated one gives 2. The check also
        // returns before first() could run on an empty list.
        QCOMPARE(sent.size(), 1);
        const test::RecordedRequest &r = sent.first();
        for (auto it = query.cbegin(); it != query.cend(); ++it)
            QCOMPARE(r.query.queryItemValue(it.key(), QUrl::FullyDecoded), it.value().toString());
        // Exactly one key, ours: user text cannot add or replace one.
        QCOMPARE(r.query.allQueryItemValues(QStringLiteral("key")), QStringList{kKey});
        for (const QByteArray header : {"Authorization", "X-Device-Id", "X-Device-Type", "Cookie"})
            QVERIFY2(!r.hasHeader(header), header.constData());
        noLineHoldsTheKey();
    }

    void answersAreRead()
    {
        const MapsWebClient client(settings());
        // The decoded path must run from the origin to the destination, so its first latitude is
        // compared with 12.9784 and its last longitude with 77.6387.
        const RouteAnswer route = test::await(client.directions({12.9784, 77.6408}, {12.9609, 77.6387}));
        QCOMPARE(route.status, QStringLiteral("OK"));
        QVERIFY(route.hasLeg);
        QVERIFY(route.distanceText.value_or(QString()).endsWith(QLatin1String(" km")));
        QVERIFY(route.durationText.value_or(QString()).endsWith(QLatin1String("min")) ||
                route.durationText.value_or(QString()).endsWith(QLatin1String("mins")));
        QCOMPARE(route.path.first().latitude, 12.9784);
        QCOMPARE(route.path.last().longitude, 77.6387);

        const QList<PlaceSuggestion> suggestions = test::await(client.autocomplete(QStringLiteral("nagar")));
        QCOMPARE(suggestions.size(), 2);
        QCOMPARE(suggestions.first().placeId, QStringLiteral("demo-indiranagar"));
        // The id from the suggestion feeds the details call, as when a user picks a suggestion.
        // The latitude found, 12.9719, is the one the text search below turns into an address.
        const auto place = test::await(client.placeDetails(suggestions.first().placeId));
        QVERIFY(place.has_value());
        QCOMPARE(place->latitude, 12.9719);
        const AddressAnswer address = test::await(client.textSearch(QStringLiteral("12.9719, 77.6412")));
        QCOMPARE(address.formattedAddress.value_or(QString()),
                 QStringLiteral("Indiranagar, Bengaluru, Karnataka, India"));
    }

    // Without a key the futures still finish, with an error, so a caller is not left waiting. Two
    // calls give two errors but one console line about the missing key.
    void withoutKeyNothingIsSent()
    {
        const MapsWebClient client(settings(QString()));
        const QFuture<void> first(client.directions({1.0, 2.0}, {3.0, 4.0}));
        const QFuture<void> second(client.autocomplete(QStringLiteral("x")));
        QVERIFY(test::waitFor(first) && test::waitFor(second));
        QVERIFY(!failureOf(first).isEmpty());
        QVERIFY(m_stub.requests().isEmpty());
        QCOMPARE(test::LogCapture::lines().filter(QStringLiteral("GOOGLE_MAP_API_KEY is not set")).size(), 1);
        for (const QString &line : test::LogCapture::lines())
            QVERIFY2(!line.contains(QLatin1String("key=")), qPrintable(line));
    }

    // The stub is not the target here, so the refusal is read from the error, which has to name
    // https.
    void plainHttpToAnotherComputerIsRefused()
    {
        MapsWebClient::Settings s = settings();
        s.servicesBase = QUrl(QStringLiteral("http://maps.example.com"));
        const MapsWebClient client(s);
        const QFuture<void> done(client.textSearch(QStringLiteral("a")));
        QVERIFY(test::waitFor(done));
        QVERIFY(failureOf(done).contains(QLatin1String("https")));
        noLineHoldsTheKey();
    }

    // The status of the dropped row is not used, since a dropped connection has no HTTP status.
    void failuresNeverShowTheKey_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("dropped");
        QTest::newRow("not found") << 404 << false;
        QTest::newRow("dropped connection") << 0 << true;
    }
    void failuresNeverShowTheKey()
    {
        QFETCH(int, status);
        QFETCH(bool, dropped);
        m_stub.on("GET", QStringLiteral("/maps/api/directions/json"),
                  dropped ? test::StubReply::dropped() : test::StubReply::json("not json", status));
        const MapsWebClient client(settings());
        const QFuture<void> done(client.directions({1.0, 2.0}, {3.0, 4.0}));
        QVERIFY(test::waitFor(done));
        // Qt's own transfer errors quote the full URL with its query, so the text must have been
        // redacted before it reaches the caller.
        const QString error = failureOf(done);
        QVERIFY(!error.isEmpty());
        QVERIFY2(!error.contains(kKey), qPrintable(error));
        QVERIFY(!test::LogCapture::lines().isEmpty());
        noLineHoldsTheKey();
    }

    // The rows fix where a value ends: at "&" in the first and at a space in the second. The rest
    // of the text stays as it was.
    void redactsKeys_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("redacted");
        QTest::newRow("in a query") << "https://m/x?input=a&key=abc123&language=en"
                                    << "https://m/x?input=a&key=***&language=en";
        QTest::newRow("last in an error") << "Error transferring https://m/x?key=abc - server replied: Not Found"
                                          << "Error transferring https://m/x?key=*** - server replied: Not Found";
        // The parameter name must be exactly "key". In "monkey=1&apikey=2" both names merely end
        // in it, so nothing changes.
        QTest::newRow("other words ending in key") << "monkey=1&apikey=2"
                                                   << "monkey=1&apikey=2";
        // The name matches in either case and keeps its own spelling; the value alone is replaced.
        QTest::newRow("upper case") << "?KEY=abc"
                                    << "?KEY=***";
    }
    void redactsKeys()
    {
        QFETCH(QString, text);
        QFETCH(QString, redacted);
        QCOMPARE(redactMapKey(text), redacted);
    }

    // "fails" means the future carries an exception, while "success" is the service's own flag in
    // an answer that was read. A refusal such as a reserved range is therefore an answer without
    // success and not a failure.
    void ipLocationStatuses_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QVariant>("latitude");
        QTest::newRow("200 with numbers") << 200 << QByteArray(R"({"success":true,"latitude":12.97,"longitude":77.59})")
                                          << false << true << QVariant(12.97);
        // Coordinates sent as JSON strings are read like numbers: "28.61" gives 28.61.
        QTest::newRow("200 with texts") << 200
                                        << QByteArray(R"({"success":true,"latitude":"28.61","longitude":"77.2"})")
                                        << false << true << QVariant(28.61);
        QTest::newRow("200 without success")
            << 200 << QByteArray(R"({"success":false,"message":"reserved range"})") << false << false << QVariant();
        // A 404 with a JSON body is passed on with its status, while the 503 below fails although
        // its body is the same.
        QTest::newRow("404 is an answer") << 404 << QByteArray(R"({"success":false})") << false << false << QVariant();
        QTest::newRow("503 is a failure") << 503 << QByteArray(R"({"success":false})") << true << false << QVariant();
        QTest::newRow("not JSON is a failure") << 200 << QByteArray("<html>") << true << false << QVariant();
    }
    void ipLocationStatuses()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, fails);
        QFETCH(bool, success);
        QFETCH(QVariant, latitude);
        m_stub.on("GET", QStringLiteral("/ip/"), test::StubReply::json(body, status));
        const MapsWebClient client(settings(QString())); // the IP service needs no key
        const QFuture<IpAnswer> answer = client.ipLocation();
        QVERIFY(test::waitFor(answer));
        QCOMPARE(!failureOf(QFuture<void>(answer)).isEmpty(), fails);
        // A failed future holds no answer, and result() would throw its exception again.
        if (fails)
            return;
        QCOMPARE(answer.result().status, status);
        QCOMPARE(answer.result().success, success);
        // Rows without a latitude carry an invalid QVariant and skip the comparison. The fallback
        // of -1 matches no expected value, so a latitude lost in reading fails the test.
        if (latitude.isValid())
            QCOMPARE(answer.result().latitude.value_or(-1), latitude.toDouble());
        QVERIFY(!m_stub.lastRequest().hasHeader("Authorization"));
    }
};

VELTO_TEST_MAIN(TestMapsWebClient)
#include "tst_maps_web_client.moc"

// The address picker against the stub backend: the start from the given point (normalised)
// or from the device, the IP location service when the device has no position (each
// status as it counts), the place search and its pick, only the newest suggestions and
// only the address of the point still selected, and the answer.

#include "address_picker_screen_controller.h"
#include "position_provider.h"
#include "test_main.h"
#include "widget_helper.h"

#include "async_wait.h"
#include "demo_data.h"
#include "log_capture.h"
#include "maps_network.h"
#include "stub_backend.h"

#include <QBuffer>
#include <QNmeaPositionInfoSource>
#include <QSignalSpy>
#include <QtTest>

using namespace velto;

namespace {

// A distinctive text rather than a plausible key, so that the scan of the log in cleanupTestCase
// finds it wherever a line printed it, for instance as part of a request's URL.
const QString kKeyInAddressPicker = QStringLiteral("SECRET-picker-key-9");
// This path and the next serve both to register replies on the stub and to count what the picker
// asked, so one spelling covers both uses.
const QString kTextSearch = QStringLiteral("/maps/api/place/textsearch/json");
const QString kAutocomplete = QStringLiteral("/maps/api/place/autocomplete/json");

// Stands for a machine without a position source: the factory hands out null, and the picker then
// logs that and turns to the IP service. The cast gives the lambda the pointer type that a factory
// returns.
PositionProvider::SourceFactory noDevicePosition()
{
    return [](QObject *) { return static_cast<QGeoPositionInfoSource *>(nullptr); };
}

// A device at 12.9716 N, 77.5946 E.
PositionProvider::SourceFactory devicePosition()
{
    return [](QObject *parent) -> QGeoPositionInfoSource * {
        // Simulation mode replays recorded sentences from a device instead of reading live ones.
        // The source belongs to the given parent and the buffer to the source, so nothing here has
        // to be deleted by hand.
        auto *source = new QNmeaPositionInfoSource(QNmeaPositionInfoSource::SimulationMode, parent);
        auto *device = new QBuffer(source);
        // NMEA writes degrees and minutes together: 1258.296 is 12 + 58.296 / 60 = 12.9716, and
        // 07735.676 is 77 + 35.676 / 60 = 77.5946. The data goes in before open() because QBuffer
        // ignores setData() once it is open.
        device->setData("$GPRMC,120000.000,A,1258.296,N,07735.676,E,0.0,0.0,151226,,,A*6C\r\n");
        device->open(QIODevice::ReadOnly);
        source->setDevice(device);
        source->setUpdateInterval(10);
        return source;
    };
}

} // namespace

// The tests share one stub server and one log capture, set up in initTestCase; each builds its own
// picker. A slot ending in _data supplies the rows for the slot of the same name, which then runs
// once for each row.
class TestAddressPicker : public QObject
{
    Q_OBJECT

    test::StubBackend m_stub;
    std::unique_ptr<test::LogCapture> m_log;

    // Builds a picker but doesn't start it, so a test can set up its spies and replies first. An
    // argument left out stays an invalid QVariant, which means no such coordinate was given.
    std::unique_ptr<AddressPickerScreenController> picker(const QVariant &latitude = QVariant(),
                                                          const QVariant &longitude = QVariant())
    {
        auto p = std::make_unique<AddressPickerScreenController>();
        // Both the maps requests and the IP lookup go to the stub, so no test depends on the
        // outside network.
        p->setMapsSettings(
            {kKeyInAddressPicker, QUrl(m_stub.baseUrl()), QUrl(m_stub.baseUrl() + QStringLiteral("/ip"))});
        // Short waits keep the tests quick, and they must stay well under the time that the QTRY
        // macros wait by default.
        p->setSearchDelay(30);
        p->setClearDelay(40);
        p->setPositionTimeout(300);
        p->setLatitude(latitude);
        p->setLongitude(longitude);
        return p;
    }

private slots:
    void initTestCase()
    {
        m_log = std::make_unique<test::LogCapture>();
        QVERIFY(m_stub.start());
    }
    void cleanupTestCase()
    {
        // Runs after the last test, when the captured lines are there to be searched; the key must
        // not turn up in them.
        for (const QString &line : test::LogCapture::lines())
            QVERIFY2(!line.contains(kKeyInAddressPicker), qPrintable(line));
        // The factory is static and would outlive this object, so the one set by the tests is
        // taken out again.
        PositionProvider::setSourceFactory({});
    }
    void init()
    {
        // Qt Test calls this before each test and each data row. Demo replies, request list and
        // position source start afresh here, because tests put their own replies on the stub and
        // count requests from zero.
        test::installDemoMaps(m_stub);
        m_stub.clearRequests();
        PositionProvider::setSourceFactory(noDevicePosition());
    }

    void startsFromTheGivenPointNormalised()
    {
        auto p = picker(95.0, 190.0);
        QCOMPARE(p->title(), QStringLiteral("Change Location"));
        p->start();
        // Latitude is clamped, 95 to 90, while longitude wraps around the globe: 190 - 360 = -170.
        QCOMPARE(p->selectedLatitude(), 90.0);
        QCOMPARE(p->selectedLongitude(), -170.0);
        QTRY_COMPARE(m_stub.requestsTo(kTextSearch).size(), 1);
        // The address lookup is a text search for the point itself. The value is fully decoded
        // because the space between the two numbers is percent-encoded in the URL.
        QCOMPARE(
            m_stub.requestsTo(kTextSearch).first().query.queryItemValue(QStringLiteral("query"), QUrl::FullyDecoded),
            QStringLiteral("90.0, -170.0"));
        QVERIFY(!p->loading());
    }

    void startsFromTheDevice()
    {
        PositionProvider::setSourceFactory(devicePosition());
        auto p = picker(12.0); // a latitude alone is no point
        // The title and the start judge the input differently: a latitude alone is enough for this
        // title, yet the start still asks the device.
        QCOMPARE(p->title(), QStringLiteral("Change Location"));
        QSignalSpy loading(p.get(), &AddressPickerScreenController::loadingChanged);
        p->start();
        QTRY_VERIFY(!p->loading());
        QCOMPARE(loading.size(), 2); // on, then off
        // Turning minutes into degrees need not give the exact double, so the check rounds to four
        // decimals: 12.9716 * 1e4 gives 129716.
        QCOMPARE(qRound(p->selectedLatitude() * 1e4), 129716);
        QCOMPARE(qRound(p->selectedLongitude() * 1e4), 775946);
        QTRY_COMPARE(p->selectedAddress(), QStringLiteral("MG Road, Bengaluru, Karnataka, India"));
        // A position from the device makes the IP lookup needless, so it must not be sent.
        QVERIFY(m_stub.requestsTo(QStringLiteral("/ip/")).isEmpty());
    }

    void withoutDevicePositionTheIpServiceAnswers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        // The latitude expected after the start. Rows whose answer holds no usable point expect
        // 28.6139, the picker's default; the line column is the log text expected, empty where
        // there is none to check.
        QTest::addColumn<double>("latitude");
        QTest::addColumn<QString>("line");
        QTest::newRow("found") << 200 << QByteArray(R"({"success":true,"latitude":12.9352,"longitude":77.6245})")
                               << 12.9352 << QString();
        QTest::newRow("coordinates as text")
            << 200 << QByteArray(R"({"success":true,"latitude":"28.61","longitude":"77.2"})") << 28.61 << QString();
        QTest::newRow("unreadable coordinates")
            << 200 << QByteArray(R"({"success":true,"latitude":"north"})") << 28.6139
            << "IP location service: the coordinates of its answer could not be read";
        // Both error statuses leave the default point in place and differ only in the log: 404 is
        // reported as an answer with its status, 503 as a failed request.
        QTest::newRow("404 is an answer")
            << 404 << QByteArray(R"({"success":false})") << 28.6139 << "IP location service answered 404";
        QTest::newRow("503 is a failure")
            << 503 << QByteArray(R"({"success":false})") << 28.6139 << "Failed to get desktop fallback location: ";
    }
    void withoutDevicePositionTheIpServiceAnswers()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(double, latitude);
        QFETCH(QString, line);
        m_stub.on("GET", QStringLiteral("/ip/"), test::StubReply::json(body, status));
        // The helper is a shared instance, so a spy made for each row counts only that row's
        // messages.
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::iconMessageRequested);
        // Several rows print the same lines; without this an earlier row's output could satisfy
        // the checks below.
        test::LogCapture::clear();
        auto p = picker();
        QCOMPARE(p->title(), QStringLiteral("Pick a Location"));
        p->start();
        QTRY_VERIFY(!p->loading());
        QCOMPARE(p->selectedLatitude(), latitude);
        QVERIFY(
            test::LogCapture::printed(QStringLiteral("Error getting location: no position source on this machine")));
        QVERIFY(test::LogCapture::printed(QStringLiteral("Falling back to IP-based location on desktop")));
        if (!line.isEmpty())
            QVERIFY2(test::LogCapture::printed(line), qPrintable(test::LogCapture::lines().join(u'\n')));
        // The prompt follows every fallback, found or not.
        QTRY_COMPARE(toasts.size(), 1);
        QCOMPARE(toasts[0][0].toString(), QStringLiteral("Please enable location services for accurate results."));
        QCOMPARE(toasts[0][1].toString(), QStringLiteral("warning"));
        QCOMPARE(toasts[0][2].toString(), QStringLiteral("map-pin"));
        QCOMPARE(m_stub.requestsTo(QStringLiteral("/ip/")).size(), 1);
        // The IP service is not the backend, so its request must carry no Authorization header.
        QVERIFY(!m_stub.requestsTo(QStringLiteral("/ip/")).first().hasHeader("Authorization"));
        // Nothing found: the default point is answered.
        if (latitude == 28.6139) {
            QCOMPARE(p->selectedAddress(), QStringLiteral("Select an address"));
            QCOMPARE(p->answer(), (QVariantMap{{"latitude", 28.6139}, {"longitude", 77.209}}));
        }
    }

    void aPickedSuggestionSelectsItsPlace()
    {
        auto p = picker(12.9, 77.6);
        p->start();
        p->setSearchText(QStringLiteral("kora"));
        // No event loop has run since the text was set, so the delay can't have ended yet.
        QVERIFY(m_stub.requestsTo(kAutocomplete).isEmpty()); // the search waits for a pause
        QTRY_COMPARE(p->suggestions().size(), 1);
        const test::RecordedRequest asked = m_stub.requestsTo(kAutocomplete).first();
        QCOMPARE(asked.query.queryItemValue(QStringLiteral("language")), QStringLiteral("en"));
        QCOMPARE(asked.query.queryItemValue(QStringLiteral("components"), QUrl::FullyDecoded),
                 QStringLiteral("country:in"));
        QSignalSpy cleared(p.get(), &AddressPickerScreenController::clearSearch);
        // Drops the address lookup made at the start, so that the check for no text search below
        // sees only what the pick causes.
        m_stub.clearRequests();
        p->selectSuggestion(0);
        QTRY_COMPARE(p->selectedLatitude(), 12.9352);
        QCOMPARE(p->selectedLongitude(), 77.6245);
        // The suggestion's words, not a looked-up address.
        QCOMPARE(p->selectedAddress(), QStringLiteral("Koramangala, Bengaluru, Karnataka, India"));
        QVERIFY(m_stub.requestsTo(kTextSearch).isEmpty());
        // The search is cleared only after the clear delay, so the signal has to be awaited before
        // the text and the list are checked.
        QTRY_COMPARE(cleared.size(), 1);
        QCOMPARE(p->searchText(), QString());
        QVERIFY(p->suggestions().isEmpty());

        QSignalSpy confirmed(p.get(), &AddressPickerScreenController::confirmed);
        p->confirmSelection();
        // The signal comes out during the call itself, so no waiting is needed.
        QCOMPARE(confirmed.size(), 1);
        QCOMPARE(confirmed[0][0].toMap(), (QVariantMap{{"latitude", 12.9352}, {"longitude", 77.6245}}));
    }

    void onlyTheNewestSuggestionsShow()
    {
        // Echoes the typed text as the only suggestion, which shows whose answer is on display,
        // and holds back the one for "slow" so that it arrives after the one for "fast".
        m_stub.on("GET", kAutocomplete, [](const test::RecordedRequest &r) {
            const QString input = r.query.queryItemValue(QStringLiteral("input"));
            test::StubReply reply = test::StubReply::json("{\"status\":\"OK\",\"predictions\":[{\"description\":\"" +
                                                          input.toUtf8() + "\",\"place_id\":\"p\"}]}");
            reply.delayMs = input == QLatin1String("slow") ? 300 : 0;
            return reply;
        });
        auto p = picker(12.9, 77.6);
        p->start();
        p->setSearchText(QStringLiteral("slow"));
        // The first search must have gone out before the text changes; otherwise the delay would
        // swallow it and there would be no late answer to test.
        QTRY_COMPARE(m_stub.requestsTo(kAutocomplete).size(), 1);
        p->setSearchText(QStringLiteral("fast"));
        QTRY_COMPARE(p->suggestions().size(), 1);
        // The final comparison proves something only once the late answer has come in; before
        // that, "fast" would show in any case.
        QVERIFY(test::lateAnswersDelivered(m_stub, test::mapsNetwork(), kAutocomplete));
        QCOMPARE(p->suggestions().first().toMap().value("description").toString(), QStringLiteral("fast"));
    }

    void onlyTheSelectedPointsAddressShows()
    {
        m_stub.on("GET", kTextSearch, [](const test::RecordedRequest &r) {
            const QString query = r.query.queryItemValue(QStringLiteral("query"), QUrl::FullyDecoded);
            test::StubReply reply = test::StubReply::json(
                "{\"status\":\"OK\",\"results\":[{\"formatted_address\":\"near " + query.toUtf8() + "\"}]}");
            // Only the query for the point 1.0, 2.0 begins with this text, so its answer is
            // overtaken by that for 3.0, 4.0.
            reply.delayMs = query.startsWith(QLatin1String("1.0")) ? 300 : 0;
            return reply;
        });
        auto p = picker(50.0, 50.0);
        p->start();
        // Lets the lookup of the starting point finish, so the two picks below are the only ones
        // competing.
        QTRY_COMPARE(p->selectedAddress(), QStringLiteral("near 50.0, 50.0"));
        p->pick(1.0, 2.0);
        p->pick(3.0, 4.0);
        QTRY_COMPARE(p->selectedAddress(), QStringLiteral("near 3.0, 4.0"));
        QVERIFY(test::lateAnswersDelivered(m_stub, test::mapsNetwork(), kTextSearch));
        // Checked a second time because the first match came before the late answer for 1.0, 2.0
        // could overwrite it.
        QCOMPARE(p->selectedAddress(), QStringLiteral("near 3.0, 4.0"));
        QCOMPARE(p->answer(), (QVariantMap{{"latitude", 3.0}, {"longitude", 4.0}}));
    }
    void unreadableIpCoordinatesChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("latitude");
        QTest::addColumn<QByteArray>("longitude");
        // The values are pasted into the JSON as they stand, so the inner quotes make a string.
        // JSON has no number for NaN or infinity, and text is the only way they can arrive.
        QTest::newRow("nan as text") << QByteArray(R"("nan")") << QByteArray(R"("77.2")");
        QTest::newRow("inf as text") << QByteArray(R"("28.6")") << QByteArray(R"("inf")");
        QTest::newRow("-inf as text") << QByteArray(R"("-inf")") << QByteArray(R"("77.2")");
        QTest::newRow("NaN spelt otherwise") << QByteArray(R"("NaN")") << QByteArray(R"("77.2")");
        QTest::newRow("longitude 1e15") << QByteArray("28.6") << QByteArray("1e15");
        QTest::newRow("longitude -1e15") << QByteArray("28.6") << QByteArray("-1e15");
        QTest::newRow("latitude 1e300") << QByteArray("1e300") << QByteArray("77.2");
        QTest::newRow("latitude 91") << QByteArray("91.0") << QByteArray("77.2");
        // An answer with 181 is refused, not wrapped to -179 as a longitude given to the picker
        // would be.
        QTest::newRow("longitude 181") << QByteArray("28.6") << QByteArray("181.0");
        QTest::newRow("latitude -91") << QByteArray("-91.0") << QByteArray("77.2");
    }
    void unreadableIpCoordinatesChangeNothing()
    {
        QFETCH(QByteArray, latitude);
        QFETCH(QByteArray, longitude);
        m_stub.on(
            "GET", QStringLiteral("/ip/"),
            test::StubReply::json("{\"success\":true,\"latitude\":" + latitude + ",\"longitude\":" + longitude + "}"));
        test::LogCapture::clear();
        auto p = picker();
        // Set up before the start, so that a fit requested at any moment of it would be counted.
        QSignalSpy fits(p.get(), &AddressPickerScreenController::fitRequested);
        p->start();
        QTRY_VERIFY(!p->loading());
        QVERIFY(test::LogCapture::printed(
            QStringLiteral("IP location service: the coordinates of its answer could not be read")));
        // The map is not fitted to it, no address is looked up, and Confirm answers the default.
        QVERIFY(fits.isEmpty());
        QVERIFY(m_stub.requestsTo(kTextSearch).isEmpty());
        QCOMPARE(p->answer(), (QVariantMap{{"latitude", 28.6139}, {"longitude", 77.209}}));
    }

    void aPlaceOffTheEarthChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("location");
        QTest::newRow("latitude 91") << QByteArray(R"({"lat":91.0,"lng":77.6})");
        QTest::newRow("longitude 1e15") << QByteArray(R"({"lat":12.9,"lng":1e15})");
        QTest::newRow("latitude -1e300") << QByteArray(R"({"lat":-1e300,"lng":77.6})");
    }
    void aPlaceOffTheEarthChangesNothing()
    {
        QFETCH(QByteArray, location);
        // The row's location completes the body, and the three closing braces end geometry, result
        // and the whole object.
        m_stub.on("GET", QStringLiteral("/maps/api/place/details/json"),
                  test::StubReply::json(R"({"status":"OK","result":{"geometry":{"location":)" + location + "}}}"));
        auto p = picker(12.9, 77.6);
        p->start();
        p->setSearchText(QStringLiteral("kora"));
        QTRY_COMPARE(p->suggestions().size(), 1);
        test::LogCapture::clear();
        QSignalSpy loading(p.get(), &AddressPickerScreenController::loadingChanged);
        p->selectSuggestion(0);
        // The second change marks the end of the place lookup; only then does an unchanged answer
        // mean that the place was dropped.
        QTRY_COMPARE(loading.size(), 2); // on, then off
        QVERIFY(test::LogCapture::printed(QStringLiteral("Place details: the place's location is out of range")));
        QCOMPARE(p->answer(), (QVariantMap{{"latitude", 12.9}, {"longitude", 77.6}}));
    }

    void nonFiniteInputsCountAsAbsent()
    {
        auto p = picker(qQNaN(), qInf());
        // Unlike the lone latitude in startsFromTheDevice, NaN and infinity don't even count for
        // the title.
        QCOMPARE(p->title(), QStringLiteral("Pick a Location"));
        p->start();
        QTRY_VERIFY(!p->loading());
        // No device position: the IP service's point, not a point made of NaN.
        QCOMPARE(p->selectedLatitude(), 12.9716);
        QCOMPARE(p->selectedLongitude(), 77.5946);
        // One coordinate that isn't finite is enough to drop the whole pick, although 77.0 is a
        // valid longitude.
        p->pick(qQNaN(), 77.0);
        QCOMPARE(p->selectedLatitude(), 12.9716);
        // The lookup of the IP point ends before the test does.
        QTRY_COMPARE(p->selectedAddress(), QStringLiteral("MG Road, Bengaluru, Karnataka, India"));
    }
};

// The class with Q_OBJECT is declared in this .cpp, so its moc output has to be included here,
// after the declaration.
VELTO_TEST_MAIN(TestAddressPicker)
#include "tst_address_picker.moc"

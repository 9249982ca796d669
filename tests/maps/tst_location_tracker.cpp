// The live tracker against the stub backend and the STOMP broker stub over the app's
// channel: frames move the position one at a time (a burst applies the first and the
// last), whole-number coordinates count, the directions answer fills the arrival card
// and only the newest one counts, a late destination is still fitted with the position,
// the topic comes back after the channel was closed and reopened, and leaving the page
// lets go of it; the maps key never reaches the console. And the tracker-running flag.

#include "api_service.h"
#include "environment.h"
#include "location_tracker_notifier.h"
#include "location_tracker_screen_controller.h"
#include "preferences.h"
#include "test_main.h"
#include "websocket_service.h"

#include "async_wait.h"
#include "bad_coordinates.h"
#include "demo_data.h"
#include "log_capture.h"
#include "maps_network.h"
#include "session_harness.h"
#include "stomp_broker_stub.h"

#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

using namespace velto;

namespace {

// Written into the environment in initTestCase and searched for in the captured log lines in
// cleanupTestCase. The text is distinctive, so a line that contains it can only have got it from
// the key.
const QString kKeyInLocationTracker = QStringLiteral("SECRET-tracker-key-7");
// The tracked user for tests that need a position without sending a frame: the backend's demo
// answer places this user at 12.9784, 77.6408. Tests with other users hand the position in
// themselves.
const QString kAgent = QStringLiteral("USR-PHL-204");
const QString kOrder = QStringLiteral("ORD-2026-001044");
const QString kDirections = QStringLiteral("/maps/api/directions/json");

// Takes the numbers as text, because rows also need values that a double could not express:
// passing "\"28.5\"" puts a JSON string where the number belongs. The heading is fixed at 90.0,
// which framesMoveThePosition checks.
QByteArray frame(const char *latitude, const char *longitude)
{
    return QByteArray("{\"coords\":{\"latitude\":") + latitude + ",\"longitude\":" + longitude +
           ",\"heading\":90.0,\"speed\":4.5},\"timestamp\":1700000000000.0}";
}

// Builds a frame for handleTrackingData directly, past the broker and the JSON reader. Only the
// coordinates are set; the other fields keep their defaults.
LiveLocation at(double latitude, double longitude)
{
    LiveLocation l;
    l.latitude = latitude;
    l.longitude = longitude;
    return l;
}

// A directions answer with one route of one leg. The distance and duration are pasted in as ready
// text, so a test can compare them word for word on the card, and delayMs lets a later answer
// overtake this one.
test::StubReply route(const char *distance, const char *duration, int delayMs = 0)
{
    test::StubReply reply = test::StubReply::json(
        QByteArray(
            R"({"status":"OK","routes":[{"overview_polyline":{"points":"_p~iF~ps|U_ulLnnqC"},"legs":[{"distance":{"text":")") +
        distance + R"("},"duration":{"text":")" + duration + R"("}}]}]})");
    reply.delayMs = delayMs;
    return reply;
}

} // namespace

// One backend stub, one broker and one channel serve all the tests, while each test builds its own
// tracker. Tests that count frames or subscriptions therefore use a user id of their own, which
// gives them a topic of their own. Positions come in by three ways: the backend's last known
// position, a frame sent through the broker, or a direct call of handleTrackingData.
class TestLocationTracker : public QObject
{
    Q_OBJECT

    test::SessionHarness m_h;
    std::unique_ptr<test::LogCapture> m_log;
    std::unique_ptr<test::StompBrokerStub> m_broker;
    // The trackers get only a raw pointer to this channel, so it has to outlive them. It does,
    // because each tracker is local to its test.
    std::unique_ptr<WebSocketService> m_channel;

    // Returns the tracker configured but not started, so that a test can attach its spies or
    // change the route interval before start() sets off the loads and the subscription. With the
    // default entity it has a destination; the tests pass "OTHER" and "X" when they want none, and
    // then no route is asked.
    std::unique_ptr<LocationTrackerScreenController> tracker(const QString &userId,
                                                             const QString &entity = QStringLiteral("LAB_ORDER"),
                                                             const QString &entityId = kOrder)
    {
        auto t = std::make_unique<LocationTrackerScreenController>();
        t->setChannel(m_channel.get());
        t->setUserId(userId);
        t->setEntity(entity);
        t->setEntityId(entityId);
        return t;
    }
    // The broker hears of a subscription some time after start(), so this waits with the event
    // loop running. It gives false on a timeout. A frame sent before it has succeeded could find
    // nobody listening.
    bool subscribed(const QString &userId) const
    {
        return QTest::qWaitFor(
            [&] { return m_broker->subscriptions().contains(QStringLiteral("/topic/TRACK_") + userId); });
    }
    // A started tracker without destination, of a user of the current row's own (the broker
    // may still hold the last row's subscription for a moment); null unless subscribed.
    std::unique_ptr<LocationTrackerScreenController> rowTracker(const QString &prefix)
    {
        // The tag with its spaces turned into hyphens ends the user id: the row "no coords" with
        // the prefix "USR-FRAMES-" tracks "USR-FRAMES-no-coords". It needs a current data row, so
        // only data-driven tests may call this helper.
        const QString user = prefix + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-');
        auto t = tracker(user, QStringLiteral("OTHER"), QStringLiteral("X"));
        t->start();
        return subscribed(user) ? std::move(t) : nullptr;
    }

private slots:
    void initTestCase()
    {
        // Capturing starts before the harness and the channel, so that what they print while
        // starting is captured too.
        m_log = std::make_unique<test::LogCapture>();
        m_h.start({}, [](test::StubBackend &stub) {
            test::installDemoOrders(stub);
            test::installDemoMaps(stub);
        });
        m_h.storeSession();
        m_broker = std::make_unique<test::StompBrokerStub>();
        QVERIFY(m_broker->start());
        // Both addresses are read from running stubs, so this comes after their start and before
        // the channel is made. The maps address is the backend stub's own, which is why requestsTo
        // can count directions requests next to backend ones.
        Environment::loadFromText("API_BASE_URL=" + m_h.stub.baseUrl().toUtf8() + "\nWEBSOCKET_URL=" +
                                  m_broker->url().toEncoded() + "\nMAPS_API_URL=" + m_h.stub.baseUrl().toUtf8() +
                                  "\nGOOGLE_MAP_API_KEY=" + kKeyInLocationTracker.toUtf8() + "\n");
        m_channel = std::make_unique<WebSocketService>(nullptr);
        m_channel->setTimings(test::fastStompTimings());
        m_channel->initialize(nullptr);
        QSignalSpy connected(m_channel.get(), &WebSocketService::connectedChanged);
        // The end of connect() is not taken as proof of an open channel; the connected flag is
        // waited for on its own before any test subscribes.
        test::await(m_channel->connect());
        QTRY_VERIFY(m_channel->isConnected());
    }
    void cleanupTestCase()
    {
        for (const QString &line : test::LogCapture::lines())
            QVERIFY2(!line.contains(kKeyInLocationTracker), qPrintable(line));
        // The channel goes first, while the broker it talks to still exists, and the harness goes
        // last.
        m_channel.reset();
        m_broker.reset();
        m_h.finishSession();
    }
    void init()
    {
        // Runs before each test and each data row. Tests that replace the directions answer leave
        // theirs in place and rely on this to put the demo's back. The cleared request list lets
        // them count from zero.
        test::installDemoMaps(m_h.stub);
        m_h.stub.clearRequests();
    }

    void framesMoveThePosition_data()
    {
        QTest::addColumn<QByteArray>("body");
        // The expected latitude doubles as the switch between the two outcomes, since NaN can
        // never be a real one.
        QTest::addColumn<double>("latitude"); // NaN: the frame is dropped
        QTest::newRow("reals") << frame("28.5", "77.25") << 28.5;
        QTest::newRow("whole numbers are a position too") << frame("28", "77") << 28.0;
        QTest::newRow("no coords") << QByteArray(R"({"timestamp":1.0})") << qQNaN();
        // Text that looks like a number is not converted: the frame is dropped, not placed at
        // 28.5.
        QTest::newRow("latitude as text") << frame("\"28.5\"", "77.25") << qQNaN();
    }
    void framesMoveThePosition()
    {
        QFETCH(QByteArray, body);
        QFETCH(double, latitude);
        auto t = rowTracker(QStringLiteral("USR-FRAMES-"));
        QVERIFY(t);
        QSignalSpy moved(t.get(), &LocationTrackerScreenController::currentChanged);
        // Sent through the broker, so that the JSON reader is tested along with the tracker. The
        // expected 1 depends on the row's own topic, where no earlier row's subscription is left.
        QCOMPARE(m_broker->sendMessage(t->topic(), body), 1);
        if (qIsNaN(latitude)) {
            QTRY_VERIFY(test::LogCapture::printed(QStringLiteral("Error parsing tracking data")));
            test::deliverPosted(); // nothing may follow
            QVERIFY(moved.isEmpty());
            QVERIFY(!t->hasCurrent());
            return;
        }
        QTRY_VERIFY(t->hasCurrent());
        QCOMPARE(t->currentLatitude(), latitude);
        QCOMPARE(t->currentHeading(), 90.0);
        // The text shows six decimals whatever the frame carried: 28.5 becomes "28.500000" and the
        // whole number 28 becomes "28.000000".
        QVERIFY(t->currentText().startsWith(QString::number(latitude, 'f', 6) + QStringLiteral(", ")));
    }

    void aBurstAppliesTheFirstAndTheLast()
    {
        auto t = tracker(QStringLiteral("USR-BURST"), QStringLiteral("OTHER"), QStringLiteral("X"));
        t->start();
        QList<double> applied;
        connect(t.get(), &LocationTrackerScreenController::currentChanged, this,
                [&] { applied << t->currentLatitude(); });
        // The three calls follow each other without returning to the event loop, which is what
        // makes them a burst. While the second waits to be applied the third replaces it, so 2.0
        // never becomes the position.
        t->handleTrackingData(at(1.0, 1.0));
        t->handleTrackingData(at(2.0, 2.0));
        t->handleTrackingData(at(3.0, 3.0));
        QTRY_COMPARE(applied, (QList<double>{1.0, 3.0}));
        // The comparison above passes the moment the list matches. Running what is still posted
        // and comparing again catches a further position that would come after it.
        test::deliverPosted();
        QCOMPARE(applied, (QList<double>{1.0, 3.0}));
        // No destination for this entity: no route is asked.
        QVERIFY(m_h.stub.requestsTo(kDirections).isEmpty());
    }

    void routeFillsTheArrivalCardAndALateDestinationIsFitted()
    {
        // The destination comes after the position: both are still fitted together, once.
        const QString destinationPath = QStringLiteral("/svc/labOrder/getCustomerLocation/") + kOrder;
        test::StubReply late = test::StubReply::envelope(R"({"altitude":null,"latitude":12.9609,"longitude":77.6387})");
        // The delay keeps the destination away until the position has been applied, so that the
        // checks in between see a tracker with one point and not the other.
        late.delayMs = 300;
        m_h.stub.on("GET", destinationPath, late);
        auto t = tracker(kAgent);
        // Attached before start(), because the first fit already comes with the loaded position.
        QSignalSpy fits(t.get(), &LocationTrackerScreenController::fitRequested);
        t->start();
        QTRY_VERIFY(t->hasCurrent());
        QVERIFY(!t->hasDestination());
        QVERIFY(!t->showInfoCard());
        QTRY_VERIFY(t->hasDestination());
        // The card needs a route and the route needs both points, so this waits for the delayed
        // destination and then for the directions answer; hence the longer timeout.
        QTRY_VERIFY_WITH_TIMEOUT(t->showInfoCard(), 10000);
        QVERIFY(t->distanceText().endsWith(QLatin1String(" km")));
        QVERIFY(!t->durationText().isEmpty());
        QVERIFY(t->route().size() >= 2);
        QCOMPARE(t->destinationText(), QStringLiteral("12.960900, 77.638700"));
        // The first fit carries the position alone and the second carries the position and the
        // destination. More than two would mean that the view is fitted again without a new point.
        QCOMPARE(fits.size(), 2);
        QCOMPARE(fits[0][0].toList().size(), 1);
        QCOMPARE(fits[1][0].toList().size(), 2);
        // The directions request: our key, our numbers, none of the backend's headers.
        const test::RecordedRequest asked = m_h.stub.requestsTo(kDirections).last();
        // No frame was sent, so the origin is the last known position from the backend.
        // Coordinates go out in short form, 12.9609, unlike the "12.960900" on the card. The value
        // is decoded first because the comma may be percent-encoded in the query.
        QCOMPARE(asked.query.queryItemValue(QStringLiteral("origin"), QUrl::FullyDecoded),
                 QStringLiteral("12.9784,77.6408"));
        QCOMPARE(asked.query.queryItemValue(QStringLiteral("destination"), QUrl::FullyDecoded),
                 QStringLiteral("12.9609,77.6387"));
        QVERIFY(!asked.hasHeader("Authorization") && !asked.hasHeader("X-Device-Id"));
        // Later tests load the same order's destination and must not meet the delayed answer.
        m_h.stub.remove("GET", destinationPath);
    }

    void everyAppliedFrameAsksForARoute_data()
    {
        QTest::addColumn<QString>("entity");
        QTest::addColumn<int>("perFrame");
        // The expected number of directions requests for each applied frame. The other kind of job
        // has no destination to route to, so its frames ask for nothing.
        QTest::newRow("an order") << "LAB_ORDER" << 1;
        QTest::newRow("another kind of job") << "VISIT" << 0;
    }
    void everyAppliedFrameAsksForARoute()
    {
        QFETCH(QString, entity);
        QFETCH(int, perFrame);
        auto t = tracker(kAgent, entity);
        t->setRouteInterval(0); // each frame's route, without the interval between requests
        t->start();
        QTRY_VERIFY(t->hasCurrent());
        // The loads settle: the destination, then its route.
        QVERIFY(test::lateAnswersDelivered(m_h.stub, &ApiService::network(), QString()));
        // The order of the two waits matters: the destination's answer sets off a directions
        // request, so the backend has to be quiet before the maps network can be.
        QVERIFY(test::lateAnswersDelivered(m_h.stub, test::mapsNetwork(), QString()));
        // Drops the request made while loading, so that the count below covers only the three
        // frames.
        m_h.stub.clearRequests();
        for (const char *lat : {"12.97", "12.965", "12.962"}) {
            t->handleTrackingData(at(QByteArray(lat).toDouble(), 77.64));
            // Each frame must be applied before the next is handed in. Given together they would
            // be a burst, the middle one would be skipped and the order would ask for two routes
            // instead of three.
            QTRY_COMPARE(t->currentLatitude(), QByteArray(lat).toDouble());
        }
        QVERIFY(test::lateAnswersDelivered(m_h.stub, test::mapsNetwork(), kDirections));
        // Three frames give 3 * 1 = 3 requests for the order and 3 * 0 = 0 for the other job.
        QCOMPARE(m_h.stub.requestsTo(kDirections).size(), 3 * perFrame);
        QCOMPARE(t->showInfoCard(), perFrame > 0);
    }

    void onlyTheNewestRouteCounts()
    {
        // Shared with the reply function, which stays registered with the stub after this test has
        // returned; a plain local would be gone by then.
        auto count = std::make_shared<int>(0);
        m_h.stub.on("GET", kDirections, [count](const test::RecordedRequest &) {
            // The first answer is slow and would otherwise land last.
            return ++*count == 1 ? route("10.0 km", "30 mins", 400) : route("2.0 km", "6 mins");
        });
        auto t = tracker(QStringLiteral("USR-ROUTES"));
        t->setRouteInterval(0); // each frame's route, without the interval between requests
        t->start();
        QTRY_VERIFY(t->hasDestination());
        t->handleTrackingData(at(12.97, 77.64));
        // The first request has to reach the stub before the second frame comes, or it would not
        // be the one that gets the slow answer. No route may have been asked earlier either, so
        // this user's first position is the frame above.
        QTRY_COMPARE(*count, 1);
        t->handleTrackingData(at(12.965, 77.64));
        QTRY_COMPARE(t->distanceText(), QStringLiteral("2.0 km"));
        // "2.0 km" shows while the slow answer is still on its way. Only after that one has
        // arrived do the checks below prove that "10.0 km" did not replace the newer route.
        QVERIFY(test::lateAnswersDelivered(m_h.stub, test::mapsNetwork(), kDirections));
        QCOMPARE(t->distanceText(), QStringLiteral("2.0 km"));
        QCOMPARE(t->durationText(), QStringLiteral("6 mins"));
    }

    void otherStatusesAreReportedAndChangeNothing()
    {
        // The request itself succeeds and only the status inside the body says that there is no
        // route, so the tracker has to look at that field.
        m_h.stub.on("GET", kDirections, test::StubReply::json(R"({"status":"ZERO_RESULTS","routes":[]})"));
        auto t = tracker(QStringLiteral("USR-NOROUTE"));
        t->setRouteInterval(0); // each frame's route, without the interval between requests
        t->start();
        QTRY_VERIFY(t->hasDestination());
        // Cleared just before the frame, so that the message waited for belongs to this route.
        test::LogCapture::clear();
        t->handleTrackingData(at(10.0, 180.0));
        QTRY_VERIFY(test::LogCapture::printed(QStringLiteral("Directions API error: ZERO_RESULTS")));
        QVERIFY(!t->showInfoCard());
        // A longitude of 180 is asked as -180.
        QCOMPARE(
            m_h.stub.requestsTo(kDirections).last().query.queryItemValue(QStringLiteral("origin"), QUrl::FullyDecoded),
            QStringLiteral("10.0,-180.0"));
    }

    void theTopicComesBackAfterTheChannelReopens()
    {
        // start() is called once in this test. After the channel reopens, the tracker has to
        // subscribe again without help from its page.
        auto t = tracker(QStringLiteral("USR-AGAIN"), QStringLiteral("OTHER"), QStringLiteral("X"));
        t->start();
        QVERIFY(subscribed(QStringLiteral("USR-AGAIN")));
        // Paused and resumed: the channel closes, forgetting its topics, and opens again.
        m_channel->didChangeAppLifecycleState(WebSocketService::LifecycleState::paused);
        // The close has to be seen before resuming. Otherwise the later check for a connection
        // could pass on the old one.
        QTRY_VERIFY(!m_channel->isConnected());
        m_channel->didChangeAppLifecycleState(WebSocketService::LifecycleState::resumed);
        QTRY_VERIFY_WITH_TIMEOUT(m_channel->isConnected(), 10000);
        QVERIFY(subscribed(QStringLiteral("USR-AGAIN")));
        // A frame has to come through the reopened channel; a topic listed at the broker would not
        // show that the tracker still listens.
        QCOMPARE(m_broker->sendMessage(t->topic(), frame("12.5", "77.5")), 1);
        QTRY_COMPARE(t->currentLatitude(), 12.5);
    }

    void leavingLetsGoOfTheTopic()
    {
        auto t = tracker(QStringLiteral("USR-LEAVE"), QStringLiteral("OTHER"), QStringLiteral("X"));
        t->start();
        QVERIFY(subscribed(QStringLiteral("USR-LEAVE")));
        test::LogCapture::clear();
        // Destroying the tracker is the leaving. The log line and the channel's own list are
        // checked at once, as the channel lets go during destruction; the broker learns of it over
        // the connection, so that check waits.
        t.reset();
        QVERIFY(test::LogCapture::printed(QStringLiteral("Unsubscribed from: /topic/TRACK_USR-LEAVE")));
        QVERIFY(!m_channel->subscribedTopics().contains(QStringLiteral("/topic/TRACK_USR-LEAVE")));
        QTRY_VERIFY(!m_broker->subscriptions().contains(QStringLiteral("/topic/TRACK_USR-LEAVE")));
        // The channel belongs to the app and not to the page, so giving up one topic must leave it
        // connected.
        QVERIFY(m_channel->isConnected());
    }

    // Three tests share these rows, one for each way in: a direct call, the channel and the
    // backend. A new bad coordinate added to the helper is tried on all three.
    void badPositionsReturnAtOnceAndPlaceNothing_data() { test::addBadCoordinateRows(); }
    void badPositionsReturnAtOnceAndPlaceNothing()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        // No channel, user or start(): handleTrackingData has to judge the position by itself. The
        // checks after the bad frame run without the event loop, so the refusal must happen within
        // the call.
        LocationTrackerScreenController t;
        QList<double> applied;
        connect(&t, &LocationTrackerScreenController::currentChanged, this, [&] { applied << t.currentLatitude(); });
        QSignalSpy fits(&t, &LocationTrackerScreenController::fitRequested);
        test::LogCapture::clear();
        t.handleTrackingData(at(latitude, longitude));
        QVERIFY(!t.hasCurrent());
        QCOMPARE(test::LogCapture::count(QStringLiteral("Tracker: a tracking frame's position is off the earth")), 1);
        // The next good frame is applied as if the bad one had never come.
        t.handleTrackingData(at(12.5, 77.5));
        QTRY_VERIFY(t.hasCurrent());
        QCOMPARE(applied, (QList<double>{12.5}));
        // One fit, holding only the good point, shows that the bad frame did not use up the fit
        // that the first position gets.
        QCOMPARE(fits.size(), 1);
        QCOMPARE(fits[0][0].toList(), (QVariantList{geoPointMap({12.5, 77.5})}));
    }

    void badPositionsFromTheChannelAreDropped_data() { test::addBadCoordinateRows(); }
    void badPositionsFromTheChannelAreDropped()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        auto t = rowTracker(QStringLiteral("USR-OFF-"));
        QVERIFY(t);
        QList<double> applied;
        connect(t.get(), &LocationTrackerScreenController::currentChanged, this,
                [&] { applied << t->currentLatitude(); });
        test::LogCapture::clear();
        // Written as JSON writes them; NaN and the infinities make the frame unreadable.
        const QByteArray lat = QByteArray::number(latitude, 'g', 17);
        // Seventeen significant digits are enough to bring any double back unchanged, so the
        // tracker reads exactly the row's value.
        const QByteArray lng = QByteArray::number(longitude, 'g', 17);
        QCOMPARE(m_broker->sendMessage(t->topic(), frame(lat.constData(), lng.constData())), 1);
        // The good frame follows the bad one on the same topic. Once 12.5 is the position the bad
        // frame has had its turn, so its absence from the applied list can be checked without a
        // further wait.
        QCOMPARE(m_broker->sendMessage(t->topic(), frame("12.5", "77.5")), 1);
        QTRY_VERIFY(t->hasCurrent());
        QCOMPARE(applied, (QList<double>{12.5}));
        // Unreadable frames and readable ones off the earth end in the same message, once for the
        // bad frame and not at all for the good one.
        QCOMPARE(test::LogCapture::count(QStringLiteral("Error parsing tracking data")), 1);
        // The row's user id carries its tag ("-inf", "-91"), and request lines name it: leave it out.
        const QString user = t->topic().mid(QStringLiteral("/topic/TRACK_").size());
        // Each line is taken by value because the user id is cut out of it before the search. What
        // is left must not contain the refused coordinates.
        for (QString line : test::LogCapture::lines()) {
            line.remove(user);
            QVERIFY2(!line.contains(QString::fromLatin1(lat)) && !line.contains(QString::fromLatin1(lng)),
                     qPrintable(line));
        }
    }

    void badPositionsFromTheBackendAreDropped_data() { test::addBadCoordinateRows(); }
    void badPositionsFromTheBackendAreDropped()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        if (!std::isfinite(latitude) || !std::isfinite(longitude))
            QSKIP("JSON cannot carry this number; the reader refuses the answer");
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-');
        const QString user = QStringLiteral("USR-REST-") + tag;
        const QString order = QStringLiteral("ORD-REST-") + tag;
        const QByteArray position = "{\"altitude\":null,\"latitude\":" + QByteArray::number(latitude, 'g', 17) +
                                    ",\"longitude\":" + QByteArray::number(longitude, 'g', 17) + "}";
        // The same bad position answers both loads, so the user's position and the order's
        // destination are each refused under their own message.
        m_h.stub.on("GET", QStringLiteral("/svc/location/getLocation/") + user, test::StubReply::envelope(position));
        m_h.stub.on("GET", QStringLiteral("/svc/labOrder/getCustomerLocation/") + order,
                    test::StubReply::envelope(position));
        test::LogCapture::clear();
        auto t = tracker(user, QStringLiteral("LAB_ORDER"), order);
        QSignalSpy fits(t.get(), &LocationTrackerScreenController::fitRequested);
        t->start();
        QTRY_VERIFY(test::LogCapture::printed(QStringLiteral("Tracker: the last known position is off the earth")));
        // Both refusals have to be seen before the checks below, which would otherwise pass simply
        // because an answer had not arrived yet.
        QTRY_VERIFY(test::LogCapture::printed(QStringLiteral("Tracker: the destination is off the earth")));
        QVERIFY(!t->hasCurrent());
        QVERIFY(!t->hasDestination());
        QVERIFY(fits.isEmpty());
        QVERIFY(m_h.stub.requestsTo(kDirections).isEmpty());
        m_h.stub.remove("GET", QStringLiteral("/svc/location/getLocation/") + user);
        m_h.stub.remove("GET", QStringLiteral("/svc/labOrder/getCustomerLocation/") + order);
    }

    void directionsAtMostOncePerInterval()
    {
        auto now = std::make_shared<qint64>(0);
        auto t = tracker(kAgent);
        // The tracker measures the interval with this clock, which moves only when the test sets
        // it. However long the frames take on a slow machine, they all happen at time 0.
        t->setRouteInterval(5000, [now] { return *now; });
        t->start();
        QTRY_VERIFY(t->hasCurrent() && t->hasDestination());
        QTRY_COMPARE(m_h.stub.requestsTo(kDirections).size(), 1);
        // A burst of frames within the interval asks for nothing more ...
        for (int i = 1; i <= 10; ++i) {
            // Runs from 12.969 down to 12.96. Each value is waited for, so all ten frames are
            // applied and it is the interval that holds their routes back, not the skipping of a
            // burst.
            const double lat = 12.97 - i * 0.001;
            t->handleTrackingData(at(lat, 77.64));
            QTRY_COMPARE(t->currentLatitude(), lat);
        }
        // ... and once the interval has passed the next frame's route goes out at once.
        *now = 5000;
        // Exactly 5000 ms after the first request already counts as passed, so this frame's route
        // does not have to wait.
        t->handleTrackingData(at(12.95, 77.64));
        // Looks through all the requests for the one from 12.95, so that it is this frame's route
        // that went out and not one from an earlier frame.
        const auto askedForLast = [this] {
            for (const test::RecordedRequest &r : m_h.stub.requestsTo(kDirections))
                if (r.query.queryItemValue(QStringLiteral("origin"), QUrl::FullyDecoded) ==
                    QLatin1String("12.95,77.64"))
                    return true;
            return false;
        };
        QTRY_VERIFY(askedForLast());
        // The first route and the one from 12.95. The ten frames held back must not add one of
        // their own.
        QCOMPARE(m_h.stub.requestsTo(kDirections).size(), 2);
    }

    void aHeldBackRouteFollowsTheNewestPosition()
    {
        auto t = tracker(kAgent);
        // This test runs on the real clock, because the held-back request has to go out by itself
        // when the time is up, without another frame to set it off.
        t->setRouteInterval(1000);
        t->start();
        QTRY_VERIFY(t->hasCurrent() && t->hasDestination());
        QTRY_COMPARE(m_h.stub.requestsTo(kDirections).size(), 1);
        // A burst: the first and the last frame are applied, both within the interval.
        for (const double lat : {12.969, 12.968, 12.967})
            t->handleTrackingData(at(lat, 77.64));
        // 12.969 is applied first, 12.968 is skipped and 12.967 is applied last. The waiting
        // request has to take its origin when it is sent; fixed when it was held back, it would
        // ask from 12.969.
        QTRY_COMPARE(t->currentLatitude(), 12.967);
        // When the interval ends, one request for the newest position.
        QTRY_COMPARE(m_h.stub.requestsTo(kDirections).size(), 2);
        QCOMPARE(
            m_h.stub.requestsTo(kDirections).last().query.queryItemValue(QStringLiteral("origin"), QUrl::FullyDecoded),
            QStringLiteral("12.967,77.64"));
    }

    // The page waits (loading) until a position is known, whichever comes first: the last
    // known one or a frame. A failed load leaves the page as it was and shows no error; an
    // answer without a position takes the frame's away again.
    void theLastKnownPositionAgainstTheFirstFrame_data()
    {
        QTest::addColumn<QByteArray>("answer"); // the envelope's data; empty for a failed answer
        QTest::addColumn<bool>("frameFirst");
        QTest::addColumn<double>("latitude"); // NaN: still waiting
        QTest::newRow("failed, no frame") << QByteArray() << false << qQNaN();
        QTest::newRow("failed after a frame") << QByteArray() << true << 28.5;
        // "null" is a successful answer that says there is no position, so it clears the frame's
        // 28.5 and the page waits again. The empty answer of the rows above stands for a 503,
        // which leaves 28.5 alone.
        QTest::newRow("no position after a frame") << QByteArray("null") << true << qQNaN();
        // The backend's answer wins even when it comes second: 28.5 from the frame is replaced by
        // 12.5.
        QTest::newRow("a position after a frame")
            << QByteArray(R"({"latitude":12.5,"longitude":77.5})") << true << 12.5;
    }
    void theLastKnownPositionAgainstTheFirstFrame()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, frameFirst);
        QFETCH(double, latitude);
        const QString user = QStringLiteral("USR-FIRST-") +
                             QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-');
        const QString path = QStringLiteral("/svc/location/getLocation/") + user;
        m_h.stub.on("GET", path,
                    answer.isEmpty() ? test::StubReply::json(R"({"success":false,"message":"Down"})", 503)
                                     : test::StubReply::envelope(answer));
        // Keeps the answer back until release(), so that the test and not the timing decides
        // whether the frame or the answer comes first.
        m_h.stub.hold(path);
        auto t = tracker(user, QStringLiteral("OTHER"), QStringLiteral("X"));
        t->start();
        QVERIFY(t->loading());
        QTRY_COMPARE(m_h.stub.requestsTo(path).size(), 1);
        if (frameFirst) {
            QVERIFY(subscribed(user));
            QCOMPARE(m_broker->sendMessage(t->topic(), frame("28.5", "77.25")), 1);
            QTRY_COMPARE(t->state(), RecordScreenController::Shown);
        }
        m_h.stub.release(path);
        // In the failed rows the answer changes nothing visible, so there is no state to wait for.
        // This makes sure that it has been dealt with before the state is read.
        QVERIFY(test::lateAnswersDelivered(m_h.stub, &ApiService::network(), path));
        QCOMPARE(t->state(), qIsNaN(latitude) ? RecordScreenController::Loading : RecordScreenController::Shown);
        QCOMPARE(t->hasCurrent(), !qIsNaN(latitude));
        if (!qIsNaN(latitude))
            QCOMPARE(t->currentLatitude(), latitude);
        QVERIFY(t->errorText().isEmpty());
        m_h.stub.remove("GET", path);
    }

    void trackerRunningFlag_data()
    {
        // An invalid QVariant stands for a key that is absent, which is a different case from a
        // stored false even though both read as not running.
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("running");
        QTest::newRow("never stored") << QVariant() << false;
        QTest::newRow("running") << QVariant(true) << true;
        QTest::newRow("stopped") << QVariant(false) << false;
    }
    void trackerRunningFlag()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, running);
        {
            // The settings object goes out of scope before the notifier is built, so the notifier
            // reads what was just stored. The row without a value removes the key, since an
            // earlier run or row may have left one.
            auto prefs = Preferences::open();
            if (stored.isValid())
                prefs->setValue(QLatin1String(LocationTrackerNotifier::preferenceKey), stored);
            else
                prefs->remove(QLatin1String(LocationTrackerNotifier::preferenceKey));
        }
        LocationTrackerNotifier notifier(nullptr);
        // The call's answer and the property have to agree, as the property is read only after the
        // check has run.
        QCOMPARE(notifier.checkTrackingStatus(), running);
        QCOMPARE(notifier.running(), running);
    }
};

VELTO_TEST_MAIN(TestLocationTracker)
#include "tst_location_tracker.moc"

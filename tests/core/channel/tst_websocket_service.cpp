/*
 * Runs WebSocketService against an in-process STOMP broker stub and checks what each side sees:
 * the service's flag, topics and log lines, and the broker's frames, subscriptions and connection
 * counts. init() builds a new broker, notification list and service for every data row, joined
 * through the environment's WEBSOCKET_URL and a stored session for user u1. A typical test calls
 * connectService(), pushes frames or faults from the broker, then polls, because everything
 * crosses a socket and needs the event loop. Log lines, environment, preferences and session are
 * process-wide, so init() sets or clears them again before each run.
 */
#include "environment.h"
#include "json_fwd.h"
#include "local_storage.h"
#include "notification_notifier.h"
#include "preferences.h"
#include "test_main.h"
#include "websocket_service.h"

#include "async_wait.h"
#include "log_capture.h"
#include "stomp_broker_stub.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <nlohmann/json.hpp>

using namespace velto;
using velto::test::StompBrokerStub;

namespace {

using test::LogCapture;
// A reference to LogCapture's own list: clearing it also resets what printed() can find.
QStringList &g_lines = LogCapture::lines();
bool printed(const QString &start)
{
    return LogCapture::printed(start);
}

// The id and the token are what the tests trace: id u1 turns up in the topic /topic/user_u1, and
// token tok-1 in the CONNECT header as "Bearer tok-1". The other fields stay the same for all
// users.
LoginResponse session(const char *id, const char *token)
{
    return LoginResponse::fromJson(Json{{"token", token},
                                        {"type", "Bearer"},
                                        {"refreshToken", "ref"},
                                        {"id", id},
                                        {"name", "Asha"},
                                        {"status", "ACTIVE"}});
}

// Turns the outcome of a finished future into text: empty for success, otherwise the exception's
// message. Call it after waitFor() has succeeded, or it blocks without running the event loop the
// work may need. The copy is needed because waiting is not a const operation; it shares the
// argument's result.
QString failureOf(const QFuture<void> &future)
{
    try {
        QFuture<void>(future).waitForFinished(); // finished already: rethrows its failure
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

// Must match the id given to session() in init(), since the service derives this topic from the
// stored user.
const QString personal = QStringLiteral("/topic/user_u1");
const QString tracking = QStringLiteral("/topic/TRACK_a7");
// The fractional values make a swapped or truncated coordinate visible: the longitude has to come
// back as exactly 77.5.
const QByteArray position = "{\"coords\":{\"latitude\":12.5,\"longitude\":77.5},\"timestamp\":1.0}";

} // namespace

// Fixture whose members are rebuilt in init(). The service holds a plain pointer to the list and
// callbacks that write to m_positions, so it has to go before either of them does; cleanup() sees
// to that.
class TestWebSocketService : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    std::unique_ptr<LogCapture> m_log;
    std::unique_ptr<StompBrokerStub> m_broker;
    std::unique_ptr<NotificationNotifier> m_list;
    std::unique_ptr<WebSocketService> m_service;
    QList<LiveLocation> m_positions;

    // A service with a stored session, connected and subscribed to its personal topic.
    bool connectService()
    {
        // The spy exists before connect() so that no signal is missed. wait() below counts just
        // the signals that arrive after it is called, so the broker must report the client later
        // than the future finishes: the future ends once the attempt has started, not once the
        // server has answered.
        QSignalSpy connected(m_broker.get(), &StompBrokerStub::clientConnected);
        const QFuture<void> started = m_service->connect();
        if (!velto::test::waitFor(started) || !failureOf(started).isEmpty())
            return false;
        // Waiting for the personal subscription as well means CONNECTED has been handled, as
        // subscriptions are held back until then. Tests may therefore read isConnected() straight
        // after this returns true.
        return connected.wait() && QTest::qWaitFor([&] { return m_broker->subscriptions().contains(personal); });
    }
    // The callback captures the fixture, so positions from all topics given this callback end up
    // in the same list.
    WebSocketService::TrackingCallback recordPositions()
    {
        return [this](const LiveLocation &l) { m_positions << l; };
    }

private slots:
    void initTestCase()
    {
        // Gives the test its own name in the protected store, set before the first session is
        // written.
        LocalStorage::setProtectedStoreService(QStringLiteral("VeltoProviderTest-websocket"));
        m_log = std::make_unique<LogCapture>();
    }
    void init()
    {
        // The file name holds the function but not the data row, so the rows of one test share a
        // preferences file, for example prefs-frameHandling.ini.
        Preferences::setStorePath(m_dir.filePath(QStringLiteral("prefs-%1.ini").arg(QTest::currentTestFunction())));
        m_broker = std::make_unique<StompBrokerStub>();
        // The broker has to be running before its URL is read into the environment, and the
        // environment has to be loaded before a test calls connect().
        QVERIFY(m_broker->start());
        Environment::loadFromText("WEBSOCKET_URL=" + m_broker->url().toEncoded() + "\n");
        velto::test::await(LocalStorage::storeSession(session("u1", "tok-1")));
        m_list = std::make_unique<NotificationNotifier>(nullptr);
        // Replacing m_list above is fine at this point because cleanup() has already destroyed the
        // service that pointed to the previous one.
        m_service = std::make_unique<WebSocketService>(nullptr);
        m_service->setTimings(velto::test::fastStompTimings());
        m_service->initialize(m_list.get());
        m_positions.clear();
        // Cleared last, so lines printed during the set-up do not count. Tests that count lines,
        // such as frameHandling(), depend on starting from zero.
        g_lines.clear();
    }
    void cleanup()
    {
        // The service goes first. With the broker gone before it, it would see its connection
        // close and could begin reconnecting during the teardown.
        m_service.reset();
        m_broker.reset();
    }
    void cleanupTestCase() { velto::test::await(LocalStorage::logout()); }

    void withoutSessionNothingConnects()
    {
        // init() has stored a session, so it must be removed again to reach this case.
        velto::test::await(LocalStorage::logout());
        QSignalSpy flag(m_service.get(), &WebSocketService::connectedChanged);
        const QFuture<void> started = m_service->connect();
        QVERIFY(velto::test::waitFor(started));
        // A missing session is a normal outcome: the future finishes without an exception, unlike
        // the configuration errors in refusedChannelAddress().
        QCOMPARE(failureOf(started), QString());
        QVERIFY(printed(QStringLiteral("WebSocket: No auth data found, skipping connection.")));
        QVERIFY(!m_service->isConnected());
        QCOMPARE(flag.size(), 0);
        // Proving that nothing happens takes a fixed wait; here the event loop runs for 200 ms in
        // which a connection could arrive.
        QVERIFY(!QTest::qWaitFor([&] { return m_broker->connectionCount() > 0; }, 200));
    }

    void refusedChannelAddress_data()
    {
        QTest::addColumn<QByteArray>("env");
        QTest::addColumn<QString>("error");
        // This text has no WEBSOCKET_URL at all, so the row also relies on loadFromText()
        // discarding the broker URL that init() loaded.
        QTest::newRow("missing") << QByteArray("API_BASE_URL=http://127.0.0.1:1\n")
                                 << "WEBSOCKET_URL is not configured";
        QTest::newRow("plain ws to another computer")
            << QByteArray("WEBSOCKET_URL=ws://api.example.com/ws\n") << "WEBSOCKET_URL must be a wss://";
    }
    void refusedChannelAddress()
    {
        QFETCH(QByteArray, env);
        QFETCH(QString, error);
        Environment::loadFromText(env);
        const QFuture<void> started = m_service->connect();
        QVERIFY(velto::test::waitFor(started));
        // Compares just the start of the message, so its ending may change without breaking the
        // test. The failure travels in the future; connect() itself does not throw.
        QVERIFY2(failureOf(started).startsWith(error), qPrintable(failureOf(started)));
        QVERIFY(!m_service->isConnected());
    }

    void connectsWithBearerAndSubscribesPersonalTopic()
    {
        const QFuture<void> started = m_service->connect();
        QVERIFY(velto::test::waitFor(started));
        // Not connected before the server has answered; a subscription now waits for CONNECTED.
        QVERIFY(!m_service->isConnected());
        // No event loop runs between the wait above and the next check, so the CONNECTED frame
        // cannot slip in and this call is sure to meet a pending connection.
        m_service->subscribeToTopic(tracking, false, recordPositions());
        QVERIFY(m_broker->frames("SUBSCRIBE").isEmpty());

        // The order matters in this comparison: the personal topic comes first although tracking
        // was requested before the server answered.
        QTRY_COMPARE(m_broker->subscriptions(), (QStringList{personal, tracking}));
        QVERIFY(m_service->isConnected());
        const auto connects = m_broker->frames("CONNECT");
        QCOMPARE(connects.size(), 1);
        QCOMPARE(connects[0].header(u"Authorization"), QStringLiteral("Bearer tok-1"));
        QVERIFY(printed(QStringLiteral("Connecting to WebSocket...")));
        QVERIFY(printed(QStringLiteral("Connected to WebSocket")));
        // Looks at every line captured since init(), not just the two connection lines above.
        for (const QString &line : std::as_const(g_lines))
            QVERIFY2(!line.contains(QLatin1String("tok-1")), qPrintable(line)); // the token is never printed

        m_broker->sendMessage(personal, "{\"type\":\"SUCCESS\",\"title\":\"Order\",\"message\":\"Saved\"}");
        m_broker->sendMessage(tracking, position);
        // sendMessage() goes through the socket, so both the list and the positions have to be
        // polled.
        QTRY_COMPARE(m_list->rowCount(), 1);
        QCOMPARE(m_list->notifications().first(), (InAppNotification{"SUCCESS", "Order", "Saved"}));
        QTRY_COMPARE(m_positions.size(), 1);
        QCOMPARE(m_positions.first().longitude, 77.5);
    }

    // Each row sends one body to one destination and gives the expected number of list entries and
    // recorded positions. An empty line column means that no particular log line is required.
    void frameHandling_data()
    {
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("notifications");
        QTest::addColumn<int>("positions");
        QTest::addColumn<QString>("line"); // a line that must be printed

        const QString quiet = QStringLiteral("/topic/quiet");
        const QString failing = QStringLiteral("/topic/TRACK_fails");
        // The body is exactly 28 bytes long, and the log shows that size instead of the content. A
        // null title does not make the notification invalid, whereas a missing type does in the
        // next row.
        QTest::newRow("notification") << personal << QByteArray("{\"type\":\"INFO\",\"title\":null}") << 1 << 0
                                      << "Received in-app notification (28 bytes)";
        QTest::newRow("notification without type")
            << personal << QByteArray("{\"title\":\"x\"}") << 0 << 0 << "Dropped in-app notification: ";
        QTest::newRow("notification not JSON")
            << personal << QByteArray("hello") << 0 << 0 << "Dropped in-app notification: ";
        // The quiet topic is subscribed with false and no callback: its frame is logged as
        // received like a personal one, but nothing is added to the list.
        QTest::newRow("notification on a quiet topic")
            << quiet << QByteArray("{\"type\":\"INFO\"}") << 0 << 0 << "Received in-app notification (";
        QTest::newRow("position") << tracking << position << 0 << 1 << QString();
        // Whole numbers must be accepted as coordinates too: JSON writers may send 12 where 12.0
        // is meant.
        QTest::newRow("position with whole numbers")
            << tracking << QByteArray("{\"coords\":{\"latitude\":12,\"longitude\":77.5},\"timestamp\":1700000000000}")
            << 0 << 1 << QString();
        QTest::newRow("position with a text latitude")
            << tracking << QByteArray("{\"coords\":{\"latitude\":\"12\",\"longitude\":77.5}}") << 0 << 0
            << "Error parsing tracking data: ";
        // An exception from the callback is caught by the service and logged with the same prefix
        // as a bad frame, followed by its what() text. It must not escape into the event loop.
        QTest::newRow("tracking callback fails")
            << failing << position << 0 << 0 << "Error parsing tracking data: marker gone";
        // The brackets balance, 100000 opening and 100000 closing, so the text is well-formed and
        // depth alone is the reason to refuse it.
        const QByteArray deep = QByteArray(100000, '[') + QByteArray(100000, ']');
        QTest::newRow("notification nested past the limit")
            << personal << "{\"type\":\"INFO\",\"title\":" + deep + "}" << 0 << 0
            << "Dropped in-app notification: not JSON, or nested too deep";
        QTest::newRow("position nested past the limit")
            << tracking << "{\"coords\":" + deep + "}" << 0 << 0
            << "Error parsing tracking data: the tracking frame is not JSON, or nests too deep";
    }
    void frameHandling()
    {
        QFETCH(QString, destination);
        QFETCH(QByteArray, body);
        QFETCH(int, notifications);
        QFETCH(int, positions);
        QFETCH(QString, line);

        // All three topics are requested before connecting, so the service has to hold them and
        // send them once connected. With the personal topic that makes the 4 subscriptions awaited
        // below.
        m_service->subscribeToTopic(tracking, false, recordPositions());
        m_service->subscribeToTopic(QStringLiteral("/topic/quiet"), false);
        m_service->subscribeToTopic(QStringLiteral("/topic/TRACK_fails"), false,
                                    [](const LiveLocation &) { throw std::runtime_error("marker gone"); });
        QVERIFY(connectService());
        QTRY_COMPARE(m_broker->subscriptions().size(), 4);

        // An empty frame first: it is skipped without a line.
        m_broker->sendMessage(destination, QByteArray());
        QCOMPARE(m_broker->sendMessage(destination, body), 1);
        // In rows that expect 0 and 0 these two comparisons pass at once. The wait for the log
        // line is then what gives the frame time to arrive, so a new row of that kind needs a
        // line.
        QTRY_COMPARE(m_list->rowCount(), notifications);
        QTRY_COMPARE(m_positions.size(), positions);
        QTRY_VERIFY(line.isEmpty() || printed(line));
        // Exactly one line for the personal and quiet topics and none for tracking. If the empty
        // frame sent first were logged as well, the count would be 2.
        QCOMPARE(g_lines.filter(QStringLiteral("Received in-app notification (")).size(),
                 destination == personal || destination.endsWith(QLatin1String("quiet")) ? 1 : 0);
    }

    void heldAndUnknownDestinations()
    {
        QVERIFY(connectService());
        m_service->subscribeToTopic(tracking, false, recordPositions());
        QTRY_COMPARE(m_broker->subscriptions(), (QStringList{personal, tracking}));
        // Kept to compare with later, when the repeated request must not have added a frame.
        const qsizetype subscribes = m_broker->frames("SUBSCRIBE").size();

        // A topic already held is answered locally with a log line; the same goes for leaving an
        // unknown one below. Neither changes the service's list.
        m_service->subscribeToTopic(tracking);
        QVERIFY(printed(QStringLiteral("Already subscribed to: ") + tracking));
        m_service->unsubscribeFromTopic(QStringLiteral("/topic/other"));
        QVERIFY(printed(QStringLiteral("Not subscribed to: /topic/other")));
        QCOMPARE(m_service->subscribedTopics(), (QStringList{personal, tracking}));

        m_service->unsubscribeFromTopic(tracking);
        QVERIFY(printed(QStringLiteral("Unsubscribed from: ") + tracking));
        QTRY_COMPARE(m_broker->subscriptions(), QStringList{personal});
        // By now the UNSUBSCRIBE has reached the broker. Frames on one connection arrive in order,
        // so a SUBSCRIBE sent by the repeated request would have been counted already.
        QCOMPARE(m_broker->frames("SUBSCRIBE").size(), subscribes);
        // One frame for the tracking topic, hence none for /topic/other.
        QCOMPARE(m_broker->frames("UNSUBSCRIBE").size(), 1);
    }

    void reconnectsAndResubscribes_data()
    {
        QTest::addColumn<bool>("silence"); // else the server drops the connection
        QTest::newRow("server drops the connection") << false;
        QTest::newRow("server stops its heart-beats") << true;
    }
    void reconnectsAndResubscribes()
    {
        QFETCH(bool, silence);
        // Both sides are set to 50 ms heart-beats before connecting, as they are agreed in the
        // CONNECT exchange. In the silent row the socket stays open, and missing heart-beats are
        // all the client has to notice the failure by.
        StompTimings t = velto::test::fastStompTimings();
        t.heartBeatIncomingMs = 50;
        t.silenceFactor = 4;
        m_service->setTimings(t);
        m_broker->setHeartBeat(50, 0);
        QVERIFY(connectService());
        m_service->subscribeToTopic(tracking, false, recordPositions());
        QTRY_COMPARE(m_broker->subscriptions(), (QStringList{personal, tracking}));

        // Created after the first connection is up, so they record just its end and the one that
        // follows.
        QSignalSpy closed(m_broker.get(), &StompBrokerStub::connectionClosed);
        QSignalSpy connected(m_broker.get(), &StompBrokerStub::clientConnected);
        QElapsedTimer sinceClose;
        // Declared after sinceClose, so it is destroyed first and the lambda cannot touch a timer
        // that is gone.
        QObject scope; // ends the connection with this function
        connect(m_broker.get(), &StompBrokerStub::connectionClosed, &scope, [&] { sinceClose.start(); });
        if (silence)
            m_broker->setSilent(true);
        else
            m_broker->dropConnections();
        QTRY_VERIFY(!closed.isEmpty());
        // A silent broker does not answer CONNECT either, so it has to speak again before the
        // client returns.
        m_broker->setSilent(false);
        QVERIFY(connected.wait());
        QVERIFY(sinceClose.elapsed() >= 150); // the reconnection delay
        QTRY_COMPARE(m_broker->subscriptions(), (QStringList{personal, tracking}));
        // connectionCount() adds up all connections, closed ones included: the original and a
        // single reconnection make 2.
        QCOMPARE(m_broker->connectionCount(), 2);

        m_broker->sendMessage(personal, "{\"type\":\"INFO\",\"message\":\"again\"}");
        // The callback was passed before the connection broke; a recorded position shows that it
        // was kept along with the topic.
        m_broker->sendMessage(tracking, position);
        QTRY_COMPARE(m_list->rowCount(), 1);
        QTRY_COMPARE(m_positions.size(), 1);
    }

    // A pause differs from a lost connection: the service gives up its topics, so the tracking
    // screen has to subscribe again after a resume, while the personal topic comes back by itself.
    void pauseDropsTrackingResumeRestoresPersonalTopic()
    {
        QVERIFY(connectService());
        m_service->subscribeToTopic(tracking, false, recordPositions());
        QTRY_COMPARE(m_broker->subscriptions().size(), 2);

        m_service->didChangeAppLifecycleState(WebSocketService::LifecycleState::paused);
        QVERIFY(printed(QStringLiteral("App Paused: Disconnecting WebSocket...")));
        // The flag and the topic list change within the call itself, so they are read without
        // polling. The closing of the socket and the "Disconnected" line follow later.
        QVERIFY(!m_service->isConnected());
        QVERIFY(m_service->subscribedTopics().isEmpty());
        QTRY_COMPARE(m_broker->openConnections(), 0);
        QCOMPARE(m_broker->frames("DISCONNECT").size(), 1);
        QTRY_VERIFY(printed(QStringLiteral("WebSocket Disconnected")));

        // Becoming inactive must not reopen the channel; that is left to resumed.
        m_service->didChangeAppLifecycleState(WebSocketService::LifecycleState::inactive);
        QVERIFY(!m_service->isConnected());
        m_service->didChangeAppLifecycleState(WebSocketService::LifecycleState::resumed);
        QVERIFY(printed(QStringLiteral("WebSocket not connected, reconnecting...")));
        QTRY_COMPARE(m_broker->subscriptions(), QStringList{personal});
        QVERIFY(m_service->isConnected());
    }

    void aRetiredClientLeavesTheFlagAlone()
    {
        QVERIFY(connectService());
        // A renewed session replaces the client; the old one's RECEIPT comes later.
        velto::test::await(LocalStorage::storeSession(session("u1", "tok-2")));
        // Both spies are set up after the first connection, so they count what the replacement
        // causes and nothing from before.
        QSignalSpy connected(m_broker.get(), &StompBrokerStub::clientConnected);
        QSignalSpy flag(m_service.get(), &WebSocketService::connectedChanged);
        QVERIFY(velto::test::waitFor(m_service->connect()));
        QTRY_VERIFY(printed(QStringLiteral("WebSocket Disconnected")));
        // The new client may have connected already while the old one was going.
        QTRY_COMPARE(connected.size(), 1);
        QTRY_VERIFY(m_service->isConnected());
        // Down while the new client waits for its CONNECTED, up with it; the old client's
        // RECEIPT changes nothing.
        QCOMPARE(flag.size(), 2);
        QCOMPARE(m_broker->frames("CONNECT").last().header(u"Authorization"), QStringLiteral("Bearer tok-2"));
        QTRY_COMPARE(m_broker->subscriptions(), QStringList{personal});
        QCOMPARE(m_broker->openConnections(), 1);

        // The active client's ERROR does clear it.
        m_broker->sendError(QStringLiteral("shutting down"), "bye");
        QTRY_VERIFY(printed(QStringLiteral("STOMP Error: bye")));
        QVERIFY(!m_service->isConnected());
    }

    // A server that accepts the socket and never answers CONNECT: the channel is not
    // connected, so a resume tries again, and CONNECTED alone makes it connected.
    void connectedOnlyOnceTheServerSaysSo()
    {
        m_broker->setSilent(true);
        QSignalSpy flag(m_service.get(), &WebSocketService::connectedChanged);
        QVERIFY(velto::test::waitFor(m_service->connect()));
        // Waits until the CONNECT has really arrived, so the 300 ms below measure an unanswered
        // request and not a slow socket.
        QTRY_COMPARE(m_broker->frames("CONNECT").size(), 1);
        QVERIFY(!QTest::qWaitFor([&] { return m_service->isConnected(); }, 300));
        QCOMPARE(flag.size(), 0);

        m_service->didChangeAppLifecycleState(WebSocketService::LifecycleState::resumed);
        QVERIFY(printed(QStringLiteral("WebSocket not connected, reconnecting...")));
        QTRY_COMPARE(m_broker->frames("CONNECT").size(), 2);
        QVERIFY(!m_service->isConnected());

        m_broker->setSilent(false);
        m_service->didChangeAppLifecycleState(WebSocketService::LifecycleState::resumed);
        QTRY_VERIFY(m_service->isConnected());
        // Several attempts were made but the signal fired once, from false to true: an attempt
        // that fails while the flag is already down does not announce anything.
        QCOMPARE(flag.size(), 1);
        QTRY_COMPARE(m_broker->subscriptions(), QStringList{personal});
    }

    // init() has stored a valid session, so a missing one is not what keeps the channel closed
    // here. A resume reopens it when connect() was called before and disconnect() has not been
    // called since.
    void onlyAChannelASessionOpenedComesBack()
    {
        // The window's first activation, before any session was handed over.
        m_service->didChangeAppLifecycleState(WebSocketService::LifecycleState::resumed);
        QVERIFY(!QTest::qWaitFor([&] { return m_broker->connectionCount() > 0; }, 300));
        QVERIFY(!m_service->isConnected());

        QVERIFY(connectService());
        m_service->disconnect(); // sign-out
        QTRY_COMPARE(m_broker->openConnections(), 0);
        m_service->didChangeAppLifecycleState(WebSocketService::LifecycleState::resumed);
        // The closed first connection still counts, so more than 1 would mean that the resume
        // opened another.
        QVERIFY(!QTest::qWaitFor([&] { return m_broker->connectionCount() > 1; }, 300));

        // A sign-out while connect() still reads the session starts nothing.
        const QFuture<void> started = m_service->connect();
        // Called before the event loop runs again, so the pending connect() must notice it when it
        // continues. Its future still has to finish.
        m_service->disconnect();
        QVERIFY(velto::test::waitFor(started));
        QVERIFY(!QTest::qWaitFor([&] { return m_broker->connectionCount() > 1; }, 300));
        QVERIFY(!m_service->isConnected());
    }

    void anotherUsersSessionDropsTheHeldTopics()
    {
        QVERIFY(connectService());
        m_service->subscribeToTopic(tracking, false, recordPositions());
        QTRY_COMPARE(m_broker->subscriptions(), (QStringList{personal, tracking}));

        velto::test::await(LocalStorage::storeSession(session("u2", "tok-u2")));
        // Drops the frames of the first user's connection, so the single SUBSCRIBE counted at the
        // end can come just from the new one. A second would be the old tracking topic carried
        // over to another user.
        m_broker->clearFrames();
        QVERIFY(velto::test::waitFor(m_service->connect()));
        QTRY_COMPARE(m_broker->subscriptions(), QStringList{"/topic/user_u2"});
        QCOMPARE(m_service->subscribedTopics(), QStringList{"/topic/user_u2"});
        QCOMPARE(m_broker->frames("SUBSCRIBE").size(), 1);
    }

    // Each row names what the broker does to later attempts: stay silent, answer with ERROR but
    // keep the socket open, or accept them normally after the drop.
    void hangingServerIsLeftAndTheFlagFollows_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("silent") << "silent";
        QTest::newRow("ERROR without closing") << "refuse";
        QTest::newRow("connection dropped") << "drop";
    }
    void hangingServerIsLeftAndTheFlagFollows()
    {
        QFETCH(QString, fault);
        StompTimings t = velto::test::fastStompTimings();
        // In the silent row this limit is what ends an attempt; without it the client would wait
        // for CONNECTED and not try again.
        t.connectTimeoutMs = 300;
        m_service->setTimings(t);
        QVERIFY(connectService());
        QVERIFY(m_service->isConnected());

        QList<bool> states; // the flag at each change
        QObject scope;
        connect(m_service.get(), &WebSocketService::connectedChanged, &scope,
                [&] { states << m_service->isConnected(); });
        // The fault is in place before the connection is dropped, otherwise the first retry could
        // succeed.
        if (fault == QLatin1String("silent"))
            m_broker->setSilent(true);
        else if (fault == QLatin1String("refuse"))
            m_broker->setRefuseConnect(QStringLiteral("Bad CONNECT"));
        m_broker->dropConnections(); // the next attempts meet the fault
        // While the list is empty value() gives the default true, so this waits for the first
        // change and then checks that it was to false.
        QTRY_COMPARE(states.value(0, true), false);
        if (fault != QLatin1String("drop")) {
            // Each attempt ends (time limit, or the ERROR) and another follows, while the
            // flag says what is true: not connected.
            QTRY_VERIFY_WITH_TIMEOUT(m_broker->connectionCount() >= 4, 5000);
            QVERIFY(!m_service->isConnected());
            QCOMPARE(states, QList<bool>{false});
            if (fault == QLatin1String("refuse"))
                QVERIFY(printed(QStringLiteral("STOMP Error: ")));
            m_broker->setSilent(false);
            m_broker->setRefuseConnect(QString());
        }
        QTRY_VERIFY_WITH_TIMEOUT(m_service->isConnected(), 5000);
        // One change down and one up, however many attempts lay between them.
        QCOMPARE(states, (QList<bool>{false, true}));
        QTRY_COMPARE(m_broker->subscriptions(), QStringList{personal});
    }
};

VELTO_TEST_GUILESS_MAIN(TestWebSocketService)
#include "tst_websocket_service.moc"

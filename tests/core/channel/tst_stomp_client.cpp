/*
 * Drives StompClient over a WebSocket against a broker stub in the same process, and checks
 * connecting, subscribing, heart-beats, reconnecting and stopping. init() starts a fresh broker
 * for each test; most tests then build a client on its URL and take turns steering the broker and
 * waiting for the client's signals. Those waits run the event loop that both sides need. A spy has
 * to exist before the step that triggers its signal, so spies are created ahead of it. Elapsed
 * times are checked against lower bounds, which a slow machine cannot break.
 */
#include "frame_bytes.h"
#include "stomp_client.h"
#include "test_main.h"

#include "stomp_broker_stub.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

using namespace velto;
using velto::test::B;

using velto::test::fastStompTimings;
using velto::test::StompBrokerStub;

class TestStompClient : public QObject
{
    Q_OBJECT
    std::unique_ptr<StompBrokerStub> m_broker;

    // Leaves the client inactive so that a test can attach its spies first. init() must have run,
    // since the broker's URL is read here.
    std::unique_ptr<StompClient> client(const StompTimings &timings = fastStompTimings(),
                                        const StompClient::Headers &headers = {})
    {
        return std::make_unique<StompClient>(m_broker->url(), headers, timings);
    }
    // Activated and past CONNECTED; none when the broker did not answer.
    std::unique_ptr<StompClient> connectedClient(const StompTimings &timings = fastStompTimings())
    {
        auto c = client(timings);
        // Attached before activate() so that the signal cannot be missed. wait() gives up after Qt
        // Test's default of 5 s, and callers check the null result with QVERIFY.
        QSignalSpy connected(c.get(), &StompClient::connected);
        c->activate();
        return connected.wait() ? std::move(c) : nullptr;
    }

private slots:
    // Qt Test runs this before each test function and each data row, so switches such as
    // setSilent() and the recorded frames do not carry over.
    void init()
    {
        m_broker = std::make_unique<StompBrokerStub>();
        QVERIFY(m_broker->start());
    }
    // Runs after the test function has returned, so clients held in its local variables are
    // destroyed before the broker.
    void cleanup() { m_broker.reset(); }

    void connectsSubscribesAndReceives()
    {
        StompTimings t = fastStompTimings();
        // The two directions get different values, so a header with them swapped would fail.
        t.heartBeatOutgoingMs = 4000;
        t.heartBeatIncomingMs = 6000;
        // The colon in the token shows that a header value may contain the separator and still
        // arrive unchanged.
        auto c = client(t, {{QStringLiteral("Authorization"), QStringLiteral("Bearer tok:en")}});
        QSignalSpy connected(c.get(), &StompClient::connected);
        QSignalSpy connecting(c.get(), &StompClient::connecting);
        c->activate();
        QCOMPARE(connecting.size(), 1); // announced before the wait
        QVERIFY(connected.wait());

        const auto connects = m_broker->frames("CONNECT");
        QCOMPARE(connects.size(), 1);
        QCOMPARE(connects[0].header(u"accept-version"), QStringLiteral("1.0,1.1,1.2"));
        QCOMPARE(connects[0].header(u"heart-beat"), QStringLiteral("4000,6000"));
        QCOMPARE(connects[0].header(u"Authorization"), QStringLiteral("Bearer tok:en"));
        QCOMPARE(m_broker->lastSubprotocol(), QStringLiteral("v12.stomp"));
        QVERIFY(c->isConnected());
        QCOMPARE(c->connectionSerial(), 1);

        QList<QByteArray> bodies;
        QCOMPARE(c->subscribe(QStringLiteral("/topic/a"), [&](const StompFrame &f) { bodies << f.body; }),
                 QStringLiteral("sub-0"));
        QSignalSpy receipts(c.get(), &StompClient::receiptReceived);
        // The receipt header asks the broker to confirm this SUBSCRIBE. Frames on one connection
        // keep their order, so once r-1 is back both subscriptions are known and the broker's list
        // can be compared without retrying.
        QCOMPARE(c->subscribe(QStringLiteral("/topic/b"), [](const StompFrame &) {},
                              {{QStringLiteral("receipt"), QStringLiteral("r-1")}}),
                 QStringLiteral("sub-1"));
        QVERIFY(receipts.wait());
        QCOMPARE(receipts[0][0].toString(), QStringLiteral("r-1"));
        QCOMPARE(m_broker->subscriptions(), (QStringList{"/topic/a", "/topic/b"}));

        QCOMPARE(m_broker->sendMessage(QStringLiteral("/topic/a"), QByteArray("{\"x\":\"\\u0000\"}")), 1);
        QTRY_COMPARE(bodies, QList<QByteArray>{QByteArray("{\"x\":\"\\u0000\"}")});

        c->unsubscribe(QStringLiteral("sub-0"));
        QTRY_COMPARE(m_broker->subscriptions(), QStringList{"/topic/b"});
        // value(0) gives a default frame when none was recorded, so a missing UNSUBSCRIBE fails
        // the comparison instead of reading out of range.
        QCOMPARE(m_broker->frames("UNSUBSCRIBE").value(0).header(u"id"), QStringLiteral("sub-0"));
    }

    void subscribeBeforeConnectedSendsNothing()
    {
        auto c = client();
        c->activate();
        // The empty id tells the caller that nothing was subscribed. The request is not kept for
        // later either: the broker has seen no SUBSCRIBE once the client is connected.
        QCOMPARE(c->subscribe(QStringLiteral("/topic/a"), [](const StompFrame &) {}), QString());
        c->unsubscribe(QStringLiteral("sub-0")); // harmless
        QSignalSpy connected(c.get(), &StompClient::connected);
        QVERIFY(connected.wait());
        QVERIFY(m_broker->frames("SUBSCRIBE").isEmpty());
        QVERIFY(m_broker->frames("UNSUBSCRIBE").isEmpty());
    }

    void serverDropReconnectsAfterTheDelay()
    {
        auto c = connectedClient();
        QVERIFY(c);
        QSignalSpy connected(c.get(), &StompClient::connected);
        QSignalSpy closed(c.get(), &StompClient::socketClosed);
        // Gives the first connection a subscription, so that the empty list after the reconnect
        // means something.
        c->subscribe(QStringLiteral("/topic/a"), [](const StompFrame &) {});

        // Started before the drop, so the measured time covers both waits: 150 + 20 = 170 ms at
        // least.
        QElapsedTimer clock;
        clock.start();
        m_broker->dropConnections();
        QVERIFY(closed.wait());
        QVERIFY(!c->isConnected());
        QVERIFY(connected.wait());
        // The reconnection delay, then the wait before the attempt.
        QVERIFY2(clock.elapsed() >= 150 + 20, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(c->connectionSerial(), 2);
        // The broker's record spans connections, so the CONNECT of the second one adds to the
        // first.
        QCOMPARE(m_broker->frames("CONNECT").size(), 2);
        // Subscriptions belong to their connection: ids start again at 0.
        QVERIFY(m_broker->subscriptions().isEmpty());
        QCOMPARE(c->subscribe(QStringLiteral("/topic/a"), [](const StompFrame &) {}), QStringLiteral("sub-0"));
    }

    void refusedConnectionRetries()
    {
        QTcpServer reserve; // a port where nothing answers WebSocket: take one and close it
        QVERIFY(reserve.listen(QHostAddress::LocalHost));
        // The port has to be read before close(), because a QTcpServer that is not listening
        // reports port 0.
        const QUrl url(QStringLiteral("ws://127.0.0.1:%1/ws").arg(reserve.serverPort()));
        reserve.close();
        StompClient c(url, {}, fastStompTimings());
        QSignalSpy errors(&c, &StompClient::socketError);
        QSignalSpy connecting(&c, &StompClient::connecting);
        c.activate();
        QVERIFY(errors.wait());
        // Nothing ever answers here, so the retry is recognised by a second connecting signal
        // rather than by connected.
        QTRY_COMPARE(connecting.size(), 2);
        c.deactivate();
    }

    void heartBeatNegotiation_data()
    {
        // Each row holds both offers and the expected outcome. A direction is off when either side
        // gives 0, otherwise the larger value counts: we can send every 100 ms and the server
        // wants 200, so outgoing is 200; the server sends every 50 and we want 100, so incoming is
        // 100.
        QTest::addColumn<int>("weSend");
        QTest::addColumn<int>("weWant");
        QTest::addColumn<int>("serverSends");
        QTest::addColumn<int>("serverWants");
        QTest::addColumn<int>("outgoing");
        QTest::addColumn<int>("incoming");
        QTest::newRow("server wants none") << 100 << 100 << 0 << 0 << 0 << 0;
        QTest::newRow("larger of each pair") << 100 << 100 << 50 << 200 << 200 << 100;
        // The directions are settled separately: outgoing pairs 0 with 300 and is off, while
        // incoming is the larger of 100 and 300.
        QTest::newRow("we send none") << 0 << 100 << 300 << 300 << 0 << 300;
        QTest::newRow("we want none") << 100 << 0 << 300 << 50 << 100 << 0;
    }
    void heartBeatNegotiation()
    {
        QFETCH(int, weSend);
        QFETCH(int, weWant);
        QFETCH(int, serverSends);
        QFETCH(int, serverWants);
        QFETCH(int, outgoing);
        QFETCH(int, incoming);
        StompTimings t = fastStompTimings();
        t.heartBeatOutgoingMs = weSend;
        t.heartBeatIncomingMs = weWant;
        // Must be set before the client connects, since the server's offer travels in its
        // CONNECTED frame.
        m_broker->setHeartBeat(serverSends, serverWants);
        auto c = connectedClient(t);
        QVERIFY(c);
        QCOMPARE(c->outgoingHeartBeatMs(), outgoing);
        QCOMPARE(c->incomingHeartBeatMs(), incoming);
    }

    void silentServerIsClosedAndReconnected()
    {
        StompTimings t = fastStompTimings();
        // Both sides name 50 ms, so 50 is agreed, and with a factor of 4 the client gives up after
        // 200 ms without hearing anything.
        t.heartBeatIncomingMs = 50;
        t.silenceFactor = 4; // room for a busy machine while the server beats
        m_broker->setHeartBeat(50, 0);
        auto c = connectedClient(t);
        QVERIFY(c);
        QSignalSpy connected(c.get(), &StompClient::connected);
        QSignalSpy closed(c.get(), &StompClient::socketClosed);
        // Beating server: the connection stays well past the silence limit (4 x 50 ms).
        QVERIFY(!closed.wait(600));

        // The test does not drop the connection itself, so the client's silence watch has to close
        // it.
        m_broker->setSilent(true);
        QVERIFY(closed.wait());
        // The broker must answer again before the retry, or the new CONNECT would get no
        // CONNECTED.
        m_broker->setSilent(false);
        QVERIFY(connected.wait());
        QCOMPARE(c->connectionSerial(), 2);
    }

    void disconnect_data()
    {
        QTest::addColumn<bool>("receipts");
        QTest::newRow("closed on the RECEIPT") << true;
        QTest::newRow("no RECEIPT: closed after the fallback") << false;
    }
    void disconnect()
    {
        QFETCH(bool, receipts);
        m_broker->setAnswerReceipts(receipts);
        auto c = connectedClient();
        QVERIFY(c);
        QSignalSpy receipt(c.get(), &StompClient::disconnectReceipt);
        QSignalSpy stopped(c.get(), &StompClient::stopped);
        QElapsedTimer clock;
        clock.start();
        // Returns before the client has stopped: DISCONNECT asks for a receipt, and stopped
        // follows once that arrives or the fallback time is over.
        c->deactivate();
        QVERIFY(stopped.wait());
        // Tells the two ways of stopping apart, since both end in the same stopped signal.
        QCOMPARE(receipt.size(), receipts ? 1 : 0);
        if (!receipts)
            QVERIFY(clock.elapsed() >= 190);
        const auto disconnects = m_broker->frames("DISCONNECT");
        QCOMPARE(disconnects.size(), 1);
        QCOMPARE(disconnects[0].header(u"receipt"), QStringLiteral("disconnect-0"));
        QTRY_COMPARE(m_broker->openConnections(), 0);
        // After a deliberate stop nothing comes back on its own.
        QSignalSpy connecting(c.get(), &StompClient::connecting);
        QVERIFY(!connecting.wait(300));
    }

    void deactivateBeforeTheAttemptStopsAtOnce()
    {
        StompTimings t = fastStompTimings();
        // Keeps the attempt 100 ms away, so deactivate() comes before any socket is opened.
        t.connectDelayMs = 100;
        auto c = client(t);
        QSignalSpy stopped(c.get(), &StompClient::stopped);
        c->activate();
        c->deactivate();
        // Checked without an event loop turn: there is no connection to take leave of, so stopped
        // is emitted inside deactivate().
        QCOMPARE(stopped.size(), 1);
        // Covers two things: stopped must not come a second time, and the 100 ms delay runs out
        // meanwhile, so a connection count of 0 proves that the pending attempt was cancelled.
        QVERIFY(!stopped.wait(250));
        QCOMPARE(m_broker->connectionCount(), 0);
    }

    void noConnectedInTimeClosesAndRetries_data()
    {
        QTest::addColumn<bool>("refuse"); // else the server stays silent
        QTest::newRow("silent server") << false;
        QTest::newRow("ERROR without closing") << true;
    }
    void noConnectedInTimeClosesAndRetries()
    {
        QFETCH(bool, refuse);
        if (refuse)
            m_broker->setRefuseConnect(QStringLiteral("Bad CONNECT"));
        else
            m_broker->setSilent(true);
        StompTimings t = fastStompTimings();
        // With a silent server nothing else ends the attempt, so this limit is what makes the
        // client close.
        t.connectTimeoutMs = 200;
        auto c = client(t);
        QSignalSpy closed(c.get(), &StompClient::socketClosed);
        QSignalSpy connected(c.get(), &StompClient::connected);
        QSignalSpy errors(c.get(), &StompClient::errorFrame);
        QElapsedTimer clock;
        clock.start();
        c->activate();
        QVERIFY(closed.wait(3000));
        // The ERROR closes at once; silence only after the time limit.
        if (refuse)
            QCOMPARE(errors.size(), 1);
        else
            QVERIFY2(clock.elapsed() >= 200, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!c->isConnected());
        // Sockets are counted because connected is not emitted while the broker refuses or stays
        // silent.
        QTRY_VERIFY(m_broker->connectionCount() >= 2); // the reconnection runs

        // Both switches are reset whichever row ran. An attempt already under way may still fail,
        // so success is polled for up to 5 s.
        m_broker->setSilent(false);
        m_broker->setRefuseConnect(QString());
        QTRY_COMPARE_WITH_TIMEOUT(connected.size(), 1, 5000);
        QVERIFY(c->isConnected());
    }

    void connectLimit()
    {
        // No client in this test is activated, so an empty URL will do.
        QCOMPARE(StompClient(QUrl(), {}).connectLimitMs(), 10000); // the default: 10 s
        StompTimings t;
        t.connectTimeoutMs = 100;
        // The limit is the larger of the connect timeout and the silence limit: 30000 x 2 = 60000
        // ms outweighs 100 ms.
        t.heartBeatIncomingMs = 30000;
        t.silenceFactor = 2;
        QCOMPARE(StompClient(QUrl(), {}, t).connectLimitMs(), 60000); // the longer silence limit
        // The product of two int maxima is about 4.6e18, far beyond int; the limit must stay
        // positive instead of wrapping round.
        t.heartBeatIncomingMs = std::numeric_limits<int>::max();
        t.silenceFactor = std::numeric_limits<int>::max();
        QVERIFY(StompClient(QUrl(), {}, t).connectLimitMs() > 0);
    }

    void hugeServerHeartBeatKeepsTheSilenceWatch_data()
    {
        // Given as text because the longer values do not fit an int, and the last does not even
        // fit 64 bits.
        QTest::addColumn<QString>("header");
        QTest::newRow("2^30") << "1073741824,0";
        QTest::newRow("int maximum") << "2147483647,0";
        QTest::newRow("64-bit maximum") << "9223372036854775807,0";
        QTest::newRow("past 64 bits") << "123456789012345678901234567890,0";
    }
    void hugeServerHeartBeatKeepsTheSilenceWatch()
    {
        QFETCH(QString, header);
        m_broker->setHeartBeatHeader(header);
        StompTimings t = fastStompTimings();
        t.heartBeatIncomingMs = 100;
        t.silenceFactor = 3;
        auto c = connectedClient(t);
        QVERIFY(c);
        // The offers exceed our 100 ms, so the larger-value rule would pick them; the cap replaces
        // them. The silence limit is then three times the cap and still works as an interval,
        // where an overflow would have disabled the watch.
        QCOMPARE(c->incomingHeartBeatMs(), StompClient::maxHeartBeatMs);
        QCOMPARE(c->silenceLimitMs(), 3 * StompClient::maxHeartBeatMs);
        QCOMPARE(c->outgoingHeartBeatMs(), 0);
    }

    void malformedOrOversizedFramesCloseTheConnection_data()
    {
        QTest::addColumn<QByteArrayList>("messages");
        // One piece is within the limit, five in a row are not, so the size has to be counted
        // across WebSocket messages.
        const QByteArray mb(1024 * 1024, 'x');
        QTest::newRow("content-length at the 64-bit maximum")
            << QByteArrayList{"MESSAGE\nsubscription:sub-0\ncontent-length:9223372036854775807\n\nab"};
        QTest::newRow("content-length above the limit") << QByteArrayList{"MESSAGE\ncontent-length:5000000\n\n"};
        QTest::newRow("a frame that never ends") << QByteArrayList{"MESSAGE\n\n" + mb, mb, mb, mb, mb};
        QTest::newRow("one message above the limit") << QByteArrayList{QByteArray(5 * 1024 * 1024, 'y')};
        // B() serves the rows that contain a NUL, where QByteArray's constructor from a plain
        // literal would stop reading.
        QTest::newRow("header without colon") << QByteArrayList{B("MESSAGE\nbroken\n\n\0")};
        QTest::newRow("undefined escape") << QByteArrayList{B("MESSAGE\nk:\\q\n\n\0")};
        QTest::newRow("CR between frames") << QByteArrayList{"\rX"};
        QTest::newRow("invalid UTF-8 and NUL") << QByteArrayList{B("\xff\xfe\n\xc3\0\n\n\0")};
    }
    void malformedOrOversizedFramesCloseTheConnection()
    {
        QFETCH(QByteArrayList, messages);
        auto c = connectedClient();
        QVERIFY(c);
        QSignalSpy closed(c.get(), &StompClient::socketClosed);
        QSignalSpy connected(c.get(), &StompClient::connected);
        int received = 0;
        // Subscribed so that a count of 0 means something: without a handler no frame could be
        // delivered anyway.
        c->subscribe(QStringLiteral("/topic/a"), [&](const StompFrame &) { ++received; });
        for (const QByteArray &m : messages)
            m_broker->sendRaw(m);
        QVERIFY(closed.wait());
        QCOMPARE(received, 0);
        // And the client comes back, in working order.
        QVERIFY(connected.wait());
        c->subscribe(QStringLiteral("/topic/a"), [&](const StompFrame &) { ++received; });
        // Waits until the broker knows the new subscription; a message sent earlier would have no
        // receiver.
        QTRY_COMPARE(m_broker->subscriptions(), QStringList{"/topic/a"});
        m_broker->sendMessage(QStringLiteral("/topic/a"), "ok");
        QTRY_COMPARE(received, 1);
    }

    void errorFrameIsReportedThenReconnected()
    {
        auto c = connectedClient();
        QVERIFY(c);
        QSignalSpy connected(c.get(), &StompClient::connected);
        QSignalSpy errors(c.get(), &StompClient::errorFrame);
        m_broker->sendError(QStringLiteral("bad"), "details");
        QVERIFY(errors.wait());
        const auto frame = errors[0][0].value<StompFrame>();
        QCOMPARE(frame.header(u"message"), QStringLiteral("bad"));
        QCOMPARE(frame.body, QByteArray("details"));
        // The test calls nothing to bring this about: the client reconnects by itself after an
        // ERROR.
        QVERIFY(connected.wait());
    }
};

VELTO_TEST_GUILESS_MAIN(TestStompClient)
#include "tst_stomp_client.moc"

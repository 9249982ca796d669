// The order page's controller against the demo orders: the load with the user id first,
// the update contract (an order shown at once, nothing fetched again once), the failures
// that end in the error view (a failing user-id lookup included), the capability gate,
// the last load winning, and the window classes.

#include "api_service.h"
#include "order/lab_order_api.h"
#include "order_access.h"
#include "single_order_screen_controller.h"
#include "test_main.h"

#include "async_wait.h"
#include "order_harness.h"

#include <QSignalSpy>
#include <QtTest>

using namespace velto;
using Json = nlohmann::ordered_json;
using State = SingleOrderScreenController::State;

// Drives the real controller against a stubbed server and judges it from two sides: its public
// state, and the number of requests the stub recorded. One harness serves the whole run, with its
// session stored once at the start, while init() renews the request record and the capabilities
// before each test. Most tests get a controller through opened(). Those that replace a stub
// handler or the session put it back themselves.
class TestSingleOrder : public QObject
{
    Q_OBJECT

    test::OrderHarness m_h;
    const QString m_id = QStringLiteral("ORD-2026-001042");

    // The count runs from the last clearRequests() in init(), so each test, and each data row,
    // starts at zero.
    int gets() const { return int(m_h.stub.requestsTo(test::OrderHarness::orderPath(m_id)).size()); }

    // Both ids are set before start(), which begins the load. The wait of up to 10 seconds is for
    // exactly the given state, so a test that expects the error view must pass State::Failed.
    std::unique_ptr<SingleOrderScreenController> opened(State until = State::Shown)
    {
        auto c = std::make_unique<SingleOrderScreenController>();
        c->setLabId(QStringLiteral("LAB-001"));
        c->setOrderId(m_id);
        c->start();
        test::mustCome(QTest::qWaitFor([&] { return c->state() == until; }, 10000), "the order to reach the state");
        return c;
    }

private slots:
    void initTestCase()
    {
        m_h.start();
        m_h.storeSession();
    }
    void cleanupTestCase() { m_h.finishSession(); }
    // Qt Test runs this before every test function and every data row, so the narrower grant in
    // withoutTheCapability() does not reach the next test.
    void init()
    {
        m_h.stub.clearRequests();
        m_h.grant({QStringLiteral("LAB_ORDR:VIEW")});
    }

    // Each limit belongs to the smaller class: 600 is still mobile and 601 tablet, 900 is still
    // tablet and 901 desktop.
    void windowClasses_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<QString>("layout");
        QTest::newRow("600") << 600.0 << "mobile";
        QTest::newRow("601") << 601.0 << "tablet";
        QTest::newRow("900") << 900.0 << "tablet";
        QTest::newRow("901") << 901.0 << "desktop";
    }
    void windowClasses()
    {
        QFETCH(qreal, width);
        QFETCH(QString, layout);
        QCOMPARE(SingleOrderScreenController::layoutFor(width), layout);
    }

    void loadsWithTheUserId()
    {
        auto c = std::make_unique<SingleOrderScreenController>();
        c->setLabId(QStringLiteral("LAB-001"));
        c->setOrderId(m_id);
        // Setting the ids alone starts no load; the state is still the waiting one until start().
        QCOMPARE(c->state(), State::WaitingForUser);
        c->start();
        QTRY_COMPARE(c->state(), State::Shown);
        QCOMPARE(c->userId(), QString("USR-ADMIN-1"));
        QCOMPARE(c->currentOrder()->id, m_id);
        QCOMPARE(c->orderData().value("patient").toMap().value("name").toString(), QString("Priya Sharma"));
        QVERIFY(c->hasAddress());
        QVERIFY(c->hasTimeline());
        QCOMPARE(gets(), 1);
        QVERIFY(c->canView());
    }

    void updateContract()
    {
        auto c = opened();
        QVERIFY(c->currentOrder());
        // Created after the first load, so it counts only the signal of the update.
        QSignalSpy orderChanged(c.get(), &SingleOrderScreenController::orderChanged);
        const LabOrderItem changed = c->currentOrder()->with<&LabOrderItem::statusLabel>(
            QStringLiteral("Changed here"));
        c->onUpdated(orders::toVariant(changed));
        // Checked without waiting: the handed-over order must be in place when onUpdated()
        // returns. The one GET counted below is the one from opened().
        QCOMPARE(c->state(), State::Shown);
        QCOMPARE(c->currentOrder()->statusLabel, QString("Changed here"));
        QCOMPARE(orderChanged.size(), 1);
        QCOMPARE(gets(), 1);

        // Without an order: one GET, under the skeleton.
        c->onUpdated(QVariant());
        QCOMPARE(c->state(), State::Loading);
        QTRY_COMPARE(c->state(), State::Shown);
        QCOMPARE(gets(), 2);
        // The server's label is back, so the fetched order has replaced the local change.
        QCOMPARE(c->currentOrder()->statusLabel, QString("Sample received at lab"));
        // Keeps the event loop running for a moment, so that a surplus second GET would show up in
        // the count.
        QTest::qWait(50);
        QCOMPARE(gets(), 2);
    }

    void failures_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        // A success flag is not enough: with null data the load still fails, and the server's
        // message becomes the error text.
        QTest::newRow("success without data")
            << QByteArray(R"({"success":true,"message":"Nothing here","data":null})") << 200 << "Nothing here";
        QTest::newRow("refused") << QByteArray(R"({"success":false,"message":"Order not found","data":null})") << 200
                                 << "Order not found";
        // The body's own "boom" is not shown; a status of 500 gives the general text.
        QTest::newRow("server error") << QByteArray(R"({"error":"boom"})") << 500 << "Error fetching data";
    }
    void failures()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, status);
        QFETCH(QString, text);
        const QString path = test::OrderHarness::orderPath(m_id);
        m_h.stub.on("GET", path, test::StubReply::json(reply, status));
        auto c = opened(State::Failed);
        QCOMPARE(c->state(), State::Failed);
        QCOMPARE(c->errorText(), text);
        // With the failing reply gone, the same controller can recover on its retry.
        m_h.stub.remove("GET", path);
        c->refresh(); // the retry
        QTRY_COMPARE(c->state(), State::Shown);
    }

    // Without a stored session the lookup of the user id fails: the error view, not the
    // skeleton for ever; the retry reads it again.
    void failingUserIdLookup()
    {
        test::await(LocalStorage::logout());
        m_h.loadConfig();
        auto c = opened(State::Failed);
        QCOMPARE(c->state(), State::Failed);
        QCOMPARE(c->errorText(), QString("No user data found"));
        // The failed lookup ends the load before the order is requested.
        QCOMPARE(gets(), 0);
        m_h.storeSession();
        c->refresh();
        QTRY_COMPARE(c->state(), State::Shown);
        QCOMPARE(c->userId(), QString("USR-ADMIN-1"));
    }

    void withoutTheCapability()
    {
        m_h.grant({QStringLiteral("LAB:READ")});
        auto c = opened(State::Failed);
        QVERIFY(!c->canView());
        QCOMPARE(c->errorText(), QString("You don't have permission to view orders (LAB_ORDR:VIEW)."));
        // The refusal comes from the controller itself, since no request went out.
        QCOMPARE(gets(), 0);
    }

    // A slow first load that fails after a second one has shown the order is ignored.
    void lastLoadWins()
    {
        auto c = opened();
        const QString path = test::OrderHarness::orderPath(m_id);
        // Taken before on() replaces it, so that the second call can still give the normal answer.
        const test::StubHandler demo = m_h.stub.handler("GET", path);
        int calls = 0;
        // The handler holds a reference to the local counter, so it has to be removed before this
        // function returns. Call 1 gets the delayed refusal, call 2 the demo order.
        m_h.stub.on("GET", path, [demo, &calls](const test::RecordedRequest &r) {
            if (++calls > 1)
                return demo(r);
            test::StubReply slow = test::StubReply::json(R"({"success":false,"message":"slow","data":null})");
            slow.delayMs = 400;
            return slow;
        });
        c->refresh();
        // The first request must have reached the stub before the second refresh, or the slow
        // reply could go to the wrong load.
        QTRY_COMPARE(calls, 1);
        c->refresh();
        QTRY_COMPARE(c->state(), State::Shown);
        // The state is compared again only after the 400 ms reply has been delivered; checked
        // earlier, it would pass without the late failure ever having arrived.
        QVERIFY(test::lateAnswersDelivered(m_h.stub, &ApiService::network(), path));
        QCOMPARE(c->state(), State::Shown);
        QCOMPARE(calls, 2);
        m_h.stub.remove("GET", path);
    }
};

VELTO_TEST_GUILESS_MAIN(TestSingleOrder)
#include "tst_single_order.moc"

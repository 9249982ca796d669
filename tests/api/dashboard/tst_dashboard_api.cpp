// DashboardApi against the stub backend: where each call goes, that the body itself is
// the record, and that a broken exchange or a rejected record fails the call alike.

#include "../catalogue/client_fixture.h"
#include "dashboard_api.h"
#include "test_main.h"

using namespace velto;
using namespace velto::test;

namespace {

// The LAB_ASSISTANT role goes with the dashboardData alternative that labDashboard takes out with
// std::get. The line break inside the raw literal is plain JSON whitespace.
QByteArray labBody = R"({"labId":"LAB-001","labName":"Velto","userRole":"LAB_ASSISTANT","labInfo":{},
    "dashboardData":{"orderStats":{"totalOrders":2}}})";
QByteArray providerBody = R"({"providerName":"Vikram","kpis":[]})";

} // namespace

class TestDashboardApi : public QObject
{
    Q_OBJECT
    ClientFixture m_fx;
    // What the stub returns for a lab dashboard. The handler reads it through its captured this on
    // each request, so a test can change it after the stub has started.
    QByteArray m_labBody;

    DashboardApi api() { return DashboardApi(ApiService(), &m_fx.config); }

private slots:
    void initTestCase()
    {
        // A path that does not end in "provider-dashboard" gets the lab body. LAB-002 is therefore
        // answered with a record that says LAB-001, which is why the prefetch test counts requests
        // by path.
        QVERIFY(m_fx.start(QStringLiteral("VeltoProviderTest-dashboard-api"), [this](const RecordedRequest &r) {
            return StubReply::json(r.path.endsWith(QLatin1String("provider-dashboard")) ? providerBody : m_labBody);
        }));
    }
    void init()
    {
        m_fx.reset();
        // Undoes the body that a row of failures() put in place.
        m_labBody = labBody;
    }

    void labDashboard_data()
    {
        QTest::addColumn<QString>("labId");
        QTest::addColumn<QByteArray>("target");
        QTest::newRow("plain") << "LAB-001" << QByteArray("/svc/providerDashboard/lab-dashboard/LAB-001");
        // The slash, question mark and hash of "../x?y#z" must arrive as %2F, %3F and %23, all
        // within the last path segment.
        QTest::newRow("an id cannot leave its segment")
            << "../x?y#z" << QByteArray("/svc/providerDashboard/lab-dashboard/..%2Fx%3Fy%23z");
    }
    void labDashboard()
    {
        QFETCH(QString, labId);
        QFETCH(QByteArray, target);
        const LabDashboardResponse response = test::await(api().getLabDashboardData(labId));
        QCOMPARE(m_fx.stub.lastRequest().method, QByteArray("GET"));
        QCOMPARE(m_fx.stub.lastRequest().rawTarget, target);
        QCOMPARE(response.labId, QStringLiteral("LAB-001"));
        // std::get throws if the variant holds another role's data, so this line checks the chosen
        // alternative as well as the count.
        QCOMPARE(std::get<LabAssistantDashboardData>(response.dashboardData).orderStats->totalOrders, 2);
    }

    void providerDashboard()
    {
        const ProviderDashboardData data = test::await(api().getProviderDashboardData());
        QCOMPARE(m_fx.stub.lastRequest().rawTarget, QByteArray("/svc/providerDashboard/provider-dashboard"));
        QCOMPARE(data.providerName, std::optional<QString>(QStringLiteral("Vikram")));
    }

    // A lab's dashboard asked for ahead of its page: the next call takes that answer once;
    // a later call, or another lab's (which drops it), asks afresh.
    void prefetchedAnswerIsTakenOnce()
    {
        const QString lab1 = QStringLiteral("/svc/providerDashboard/lab-dashboard/LAB-001");
        const QString lab2 = QStringLiteral("/svc/providerDashboard/lab-dashboard/LAB-002");
        // The prefetch is a static call, and the next api() is a new client that still finds the
        // answer, so the waiting answer is kept outside any client.
        DashboardApi::prefetchLabDashboard(QStringLiteral("LAB-001"), ApiService(), &m_fx.config);
        // The prefetch returns nothing to wait on, so the request count is polled. It then has to
        // stay at 1 after the first call, which takes the waiting answer, and go to 2 with the
        // second.
        QTRY_COMPARE(m_fx.stub.requestsTo(lab1).size(), 1);
        QCOMPARE(test::await(api().getLabDashboardData(QStringLiteral("LAB-001"))).labId, QStringLiteral("LAB-001"));
        QCOMPARE(m_fx.stub.requestsTo(lab1).size(), 1);
        test::await(api().getLabDashboardData(QStringLiteral("LAB-001")));
        QCOMPARE(m_fx.stub.requestsTo(lab1).size(), 2);

        // This second prefetch is LAB-001's third request. The call for LAB-002 drops its answer,
        // so the last call has to send a fourth; had the answer been kept, the count would stop at
        // 3.
        DashboardApi::prefetchLabDashboard(QStringLiteral("LAB-001"), ApiService(), &m_fx.config);
        test::await(api().getLabDashboardData(QStringLiteral("LAB-002")));
        QCOMPARE(m_fx.stub.requestsTo(lab2).size(), 1);
        QTRY_COMPARE(m_fx.stub.requestsTo(lab1).size(), 3);
        test::await(api().getLabDashboardData(QStringLiteral("LAB-001")));
        QCOMPARE(m_fx.stub.requestsTo(lab1).size(), 4);
    }

    void failures_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QByteArray>("body");
        // With no fault set, the exchange itself succeeds and only the record is at fault: 2.5 is
        // not a count, and the next row has no labInfo.
        QTest::newRow("count 2.5") << int(Fault::None)
                                   << QByteArray(R"({"labId":"L","labName":"N","userRole":"LAB_ADMIN","labInfo":{},)"
                                                 R"("dashboardData":{"userStats":{"active":2.5}}})");
        QTest::newRow("labInfo absent") << int(Fault::None)
                                        << QByteArray(R"({"labId":"L","labName":"N","userRole":"X"})");
        // The fault rows use the good body, so a failure can only come from the exchange.
        QTest::newRow("time-out") << int(Fault::TimeOut) << labBody;
        QTest::newRow("5xx") << int(Fault::ServerError) << labBody;
        QTest::newRow("malformed body") << int(Fault::MalformedBody) << labBody;
        QTest::newRow("dropped") << int(Fault::Dropped) << labBody;
    }
    void failures()
    {
        QFETCH(int, fault);
        QFETCH(QByteArray, body);
        m_fx.fault = Fault(fault);
        m_labBody = body;
        const QString error = test::errorOf(api().getLabDashboardData(QStringLiteral("LAB-001")));
        // The address and the reason after it differ from case to case, so only the fixed opening
        // and the end of the path are checked.
        QVERIFY2(error.startsWith(QStringLiteral("Error fetching data from ")), qPrintable(error));
        QVERIFY2(error.contains(QStringLiteral("/lab-dashboard/LAB-001: ")), qPrintable(error));
    }
};

VELTO_TEST_GUILESS_MAIN(TestDashboardApi)
#include "tst_dashboard_api.moc"

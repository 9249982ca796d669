// The demo backend's finance data for "LAB-001" reads through the clients, and a payment
// recorded there shows in the settlement afterwards.

#include "client_harness.h"
#include "demo_data.h"
#include "discount_log_envelope.h"
#include "sales_report_api.h"
#include "settlement_api.h"
#include "test_main.h"

using namespace velto;
using namespace velto::test;

class TestFinanceDemo : public QObject
{
    Q_OBJECT
    ClientHarness m_h;

private slots:
    void initTestCase()
    {
        QVERIFY(m_h.start("VeltoProviderTest-finance-demo"));
        // Installed after start(), on the stub the harness owns. The tests share this data, and a
        // payment made in settlements() stays in it.
        installDemoFinance(m_h.stub);
    }

    void settlements()
    {
        const SettlementApi api(ApiService(), &m_h.config);
        const auto stats = test::await(api.getSettlementStatistics(QStringLiteral("LAB-001")));
        QCOMPARE(stats.completedCount, 2);
        QCOMPARE(stats.failedCount, 1);
        SettlementSearchRequest request;
        // Five is more than the four settlements, so a single page holds them all.
        request.pageSize = 5;
        const auto page = test::await(api.getSettlementsByLab(QStringLiteral("LAB-001"), request));
        QVERIFY(page.success);
        const auto rows = page.data->rowsAs<SettlementListItem>();
        QCOMPARE(rows.size(), 4);
        // The same request is used again with a status added, which narrows the four rows to one.
        request.status = ESettlementStatus::PENDING;
        const auto pending = test::await(api.getSettlementsByLab(QStringLiteral("LAB-001"), request));
        QCOMPARE(pending.data->totalCount, 1);
        // The id comes from the answer, so the test does not depend on how the demo data names it.
        // The count check above returns on failure, so index 0 is not reached with an empty list.
        const QString id = *pending.data->rowsAs<SettlementListItem>()[0].id;
        const auto before = test::await(api.getSettlement(id));
        QCOMPARE(before.orders.size(), 4);
        // The sign and the direction have to agree: a negative net amount goes with LAB_TO_VELTO.
        QCOMPARE(*before.settlementDirection, ESettlementDirection::LAB_TO_VELTO);
        QVERIFY(*before.netSettlementAmount < 0);
        const auto paid = test::await(api.processPayment(id, QStringLiteral("UTR2026121400077")));
        QCOMPARE(*paid.status, ESettlementStatus::PROCESSING);
        // Reads the settlement again instead of trusting the payment's own answer, which shows
        // that the reference was stored.
        QCOMPARE(*test::await(api.getSettlement(id)).paymentTransactionId, QStringLiteral("UTR2026121400077"));
        const auto config = test::await(api.getSettlementConfig(QStringLiteral("LAB-001")));
        // The size_t is needed because QCOMPARE wants both sides to be of the same type.
        QCOMPARE(config.data->size(), size_t(10));
    }

    void salesReport()
    {
        const SalesReportApi api(ApiService(), &m_h.config);
        const auto report = test::await(api.getLabSalesReport(QStringLiteral("LAB-001"), ReportPeriodType::lastWeek));
        QCOMPARE(*report.period->label, QStringLiteral("Last Week"));
        // One entry for each day of the week asked for.
        QCOMPARE(report.dailySales->size(), 7);
        QCOMPARE(report.paymentMethods->at(1).iconName, QStringLiteral("banknote"));
        QCOMPARE(report.topTests->at(0).colorToken, QStringLiteral("VIBRANT_GREEN"));
    }

    void discountLogs()
    {
        // The discount-log calls are the catalogue client's; their bodies fold here.
        ApiService service;
        // getAny hands over the whole body, envelope included. The fold function needs it that
        // way, since it reads success and data itself.
        const auto list = test::await(
            service.getAny(QStringLiteral("/svc/catalog/lab-test/map/discount-logs/LAB-001?page=1&pageSize=20")));
        const auto page = discountLogPageEnvelope(list);
        QVERIFY(page.success);
        QCOMPARE(page.data->logs->size(), 2);
        const auto body = test::await(service.getAny(
            QStringLiteral("/svc/catalog/lab-test/map/discount-logs/LAB-001/dl-0003?page=1&pageSize=20")));
        const auto detail = discountLogDetailEnvelope(body);
        QVERIFY(detail.success);
        // The id asked for in the path must turn up in the summary after folding, next to the
        // items.
        QCOMPARE(*detail.data->summary->id, QStringLiteral("dl-0003"));
        QCOMPARE(detail.data->items->size(), 3);
        QCOMPARE(*detail.data->summary->department, ELabDepartment::PATHOLOGY);
    }
};

VELTO_TEST_GUILESS_MAIN(TestFinanceDemo)
#include "tst_finance_demo.moc"

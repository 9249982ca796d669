// The settlement overview against the demo finance: the three requests out together and
// the page changed once all have answered; the counters, the recent rows and the
// configuration's texts; what each failing call leaves of the page; rows that open.

#include "lab_settlement_dashboard_screen_controller.h"
#include "router.h"
#include "test_main.h"

#include "finance_harness.h"
#include "large_answers.h"
#include "stub_backend.h"

#include <QSignalSpy>
#include <QtTest>

#include <nlohmann/json.hpp>

using namespace velto;
using Json = nlohmann::ordered_json;

// Each test follows one pattern: put stub answers in place of the demo ones if needed, build a
// controller, wait for it to settle, then read the page's values. The harness member is shared by
// all tests, so answers must be stubbed before the controller starts, or before the refresh that
// should meet them.
class TestSettlementOverview : public QObject
{
    Q_OBJECT

    test::FinanceHarness m_h;

    // Gives a controller for the demo lab after its first load. The lab id is set before start(),
    // and the wait runs the event loop so the answers can arrive.
    std::unique_ptr<LabSettlementDashboardScreenController> loaded()
    {
        auto c = std::make_unique<LabSettlementDashboardScreenController>();
        c->setLabId(QStringLiteral("LAB-001"));
        c->start();
        settle(*c);
        return c;
    }
    // Waits up to ten seconds until neither flag is up, so the same helper serves a first load and
    // a refresh. It must stay void, because QVERIFY leaves the function with a plain return.
    static void settle(LabSettlementDashboardScreenController &c)
    {
        QVERIFY(QTest::qWaitFor([&] { return !c.loading() && !c.refreshing(); }, 10000));
    }
    static QString stat(const LabSettlementDashboardScreenController &c, const QString &caption)
    {
        for (const QVariant &v : c.stats()) {
            if (v.toMap().value("caption") == caption)
                return v.toMap().value("value").toString();
        }
        return QStringLiteral("<none>");
    }
    static QString configValue(const LabSettlementDashboardScreenController &c, const QString &label)
    {
        for (const QVariant &v : c.configRows()) {
            if (v.toMap().value("label") == label)
                return v.toMap().value("value").toString();
        }
        return QStringLiteral("<none>");
    }

private slots:
    void initTestCase() { m_h.start(); }
    void cleanupTestCase() { m_h.finish(); }
    // Qt Test runs this before every test function and every data row. Requests are cleared
    // because requestsGoOutTogether() waits for recorded requests, and old ones would end that
    // wait at once.
    void init()
    {
        m_h.reinstall();
        m_h.stub.clearRequests();
    }

    // The total is shown in whole rupees: 4,338.75 + 2,100 = 6,438.75 appears as ₹6,439.
    void demoLab()
    {
        auto c = loaded();
        QVERIFY(c->errorText().isEmpty());
        QCOMPARE(stat(*c, "Pending"), QStringLiteral("1"));
        QCOMPARE(stat(*c, "Processing"), QStringLiteral("0"));
        QCOMPARE(stat(*c, "Completed"), QStringLiteral("2"));
        QCOMPARE(stat(*c, "Failed"), QStringLiteral("1"));
        // The two completed settlements: 4,338.75 and 2,100.
        QCOMPARE(stat(*c, "Total settled"), QStringLiteral("₹6,439"));
        // The body must ask for the newest five settlements, which is why the first recent row
        // below is expected to be the latest one.
        const Json search = Json::parse(m_h.lastBodyTo(test::FinanceHarness::searchPath()).toStdString());
        QCOMPARE(search["pageNumber"], 1);
        QCOMPARE(search["pageSize"], 5);
        QCOMPARE(search["sortOn"], "createdAt");
        QCOMPARE(search["sortOrder"], "desc");
        // The four rows agree with the counters above: 1 pending, 0 processing, 2 completed and 1
        // failed.
        QCOMPARE(c->recent().size(), 4);
        const QVariantMap first = c->recent().first().toMap();
        QCOMPARE(first.value("reference").toString(), QStringLiteral("STL/2026/12/0043"));
        QCOMPARE(first.value("period").toString(), QStringLiteral("1 Nov 2026 → 30 Nov 2026"));
        QCOMPARE(first.value("directionText").toString(), QStringLiteral("Lab owes Velto"));
        QVERIFY(c->hasConfig());
        QCOMPARE(configValue(*c, "Settlement period (days)"), QStringLiteral("30"));
        QCOMPARE(configValue(*c, "Commission percentage"), QStringLiteral("12.5"));
        QCOMPARE(configValue(*c, "Auto settle"), QStringLiteral("Yes"));
        QCOMPARE(configValue(*c, "Notes"), QStringLiteral("Settlements are raised on the 5th of each month."));
    }

    // The page waits for the slowest answer, and the other two are out meanwhile.
    void requestsGoOutTogether()
    {
        // The hold has to be in place before start(), or the statistics could be answered before
        // the checks below.
        m_h.stub.hold(test::FinanceHarness::statisticsPath());
        auto c = std::make_unique<LabSettlementDashboardScreenController>();
        c->setLabId(QStringLiteral("LAB-001"));
        // The spy is attached before start() so that no early change goes uncounted.
        QSignalSpy changed(c.get(), &LabSettlementDashboardScreenController::dataChanged);
        c->start();
        // With the statistics held, this wait ends only if the other two requests don't depend on
        // that answer. Sent one after another behind the statistics, they would never show up and
        // the wait would time out.
        QTRY_VERIFY(!m_h.stub.requestsTo(test::FinanceHarness::searchPath()).isEmpty() &&
                    !m_h.stub.requestsTo(test::FinanceHarness::configPath()).isEmpty());
        QVERIFY(c->loading());
        QCOMPARE(changed.count(), 0);
        m_h.stub.release(test::FinanceHarness::statisticsPath());
        settle(*c);
        // One signal covers all three answers; a page updated per answer would count more.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(c->recent().size(), 4);
    }

    // Each row fails one call and lists what remains. Only the statistics bring up the error view,
    // and then the other two answers aren't shown either. A failed search or configuration empties
    // just its own part.
    void failures_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("errorView");
        QTest::addColumn<int>("recent");
        QTest::addColumn<bool>("config");
        QTest::newRow("statistics") << test::FinanceHarness::statisticsPath() << true << 0 << false;
        QTest::newRow("search") << test::FinanceHarness::searchPath() << false << 0 << true;
        QTest::newRow("configuration") << test::FinanceHarness::configPath() << false << 4 << false;
    }
    void failures()
    {
        QFETCH(QString, path);
        QFETCH(bool, errorView);
        QFETCH(int, recent);
        QFETCH(bool, config);
        // The stub is keyed by method as well as path, and the search is the one POST among the
        // three.
        const QByteArray method = path == test::FinanceHarness::searchPath() ? "POST" : "GET";
        m_h.stub.on(method, path, test::StubReply::json(R"({"message":"down"})", 500));
        auto c = loaded();
        // The page shows its own fixed text, not the "down" message from the answer.
        QCOMPARE(c->errorText(), errorView ? QStringLiteral("Failed to load settlements") : QString());
        QCOMPARE(c->recent().size(), recent);
        QCOMPARE(c->hasConfig(), config);
    }

    // A failed statistics call during a refresh puts the error view over what was shown.
    void failedRefresh()
    {
        auto c = loaded();
        // Replaced only after the first load has succeeded, so just the refresh meets the failure.
        m_h.stub.on("GET", test::FinanceHarness::statisticsPath(), test::StubReply::dropped());
        c->refresh();
        // Read before the event loop runs again, so refresh() must raise the flag itself, before
        // it returns.
        QVERIFY(c->refreshing());
        QVERIFY(!c->loading()); // a refresh keeps the content, dimmed
        settle(*c);
        QCOMPARE(c->errorText(), QStringLiteral("Failed to load settlements"));
        QCOMPARE(c->recent().size(), 4); // kept behind the error view
    }

    void configurationTexts_data()
    {
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("expected");
        QTest::newRow("true") << QByteArray(R"({"autoSettle":true})") << "Auto settle"
                              << "Yes";
        QTest::newRow("false") << QByteArray(R"({"requiresInvoice":false})") << "Requires invoice"
                               << "No";
        QTest::newRow("missing") << QByteArray(R"({})") << "Settlement mode"
                                 << "-";
        QTest::newRow("null") << QByteArray(R"({"settlementMode":null})") << "Settlement mode"
                              << "-";
        QTest::newRow("whole number") << QByteArray(R"({"settlementPeriodDays":7})") << "Settlement period (days)"
                                      << "7";
        QTest::newRow("real number") << QByteArray(R"({"commissionPercentage":2.5})") << "Commission percentage"
                                     << "2.5";
        QTest::newRow("text") << QByteArray(R"({"settlementMode":"UPI"})") << "Settlement mode"
                              << "UPI";
        QTest::newRow("empty notes") << QByteArray(R"({"notes":""})") << "Notes"
                                     << "<none>";
        QTest::newRow("no notes") << QByteArray(R"({})") << "Notes"
                                  << "<none>";
    }
    void configurationTexts()
    {
        QFETCH(QByteArray, config);
        QFETCH(QString, label);
        QFETCH(QString, expected);
        m_h.stub.on("GET", test::FinanceHarness::configPath(), test::StubReply::envelope(config));
        auto c = loaded();
        // Even the empty object {} counts as a configuration.
        QVERIFY(c->hasConfig());
        QCOMPARE(configValue(*c, label), expected);
    }

    void emptyLab()
    {
        m_h.stub.on("GET", test::FinanceHarness::statisticsPath(),
                    test::StubReply::json(R"({"pendingCount":0,"processingCount":0,"completedCount":0,"failedCount":0,)"
                                          R"("totalSettledAmount":0})"));
        test::serveSettlementPages(m_h.stub, 0);
        auto c = loaded();
        QCOMPARE(stat(*c, "Total settled"), QStringLiteral("₹0"));
        QCOMPARE(stat(*c, "Pending"), QStringLiteral("0"));
        QVERIFY(c->recent().isEmpty());
    }

    // The settlement with only a reference number comes first, so row 0 has no id and no status,
    // while row 2 has both an id and a page to open.
    void rowsOpenTheirSettlement()
    {
        test::serveSettlementPages(m_h.stub, 3, {R"({"settlementReferenceNo":"STL/NO/ID"})"});
        auto c = loaded();
        Router::instance()->go(QStringLiteral("/labs/LAB-001/settlements"));
        QCOMPARE(c->recent().first().toMap().value("statusTitle").toString(), QStringLiteral("-"));
        c->openRow(0); // no id: nothing opens
        QCOMPARE(Router::instance()->currentLocation(), QStringLiteral("/labs/LAB-001/settlements"));
        c->openRow(2);
        QCOMPARE(Router::instance()->currentLocation(), QStringLiteral("/labs/LAB-001/settlements/stl-f03"));
        // Goes back to the lab's settlements page, so the list opens from there. The last pop()
        // does the same for the shared router.
        Router::instance()->pop();
        c->openList();
        QCOMPARE(Router::instance()->currentLocation(), QStringLiteral("/labs/LAB-001/settlements/list"));
        Router::instance()->pop();
    }

    // Five settlements are asked for; an answer with ten thousand still shows five.
    void recentKeepsFive()
    {
        m_h.stub.on("POST", test::FinanceHarness::searchPath(),
                    test::StubReply::json(test::largeSettlementPage(10000)));
        auto c = loaded();
        QCOMPARE(c->recent().size(), 5);
        // The first of the ten thousand is still first, so the list is cut at its end.
        QCOMPARE(c->recent().first().toMap().value("settlementId").toString(), QStringLiteral("stl-l0"));
    }
};

// The .moc file is included below because the Q_OBJECT class is declared in a .cpp file.
VELTO_TEST_MAIN(TestSettlementOverview)
#include "tst_settlement_overview.moc"

// The sales report page loaded offscreen against the demo finance with a fixed clock: the
// layout at 600/601 and 900/901 px, a period picked from the chips and from the dropdown,
// the tooltip of the day under the pointer or marked by the arrow keys, links reached by
// Tab and opened by Enter or Space, the refresh icon turning while a reload
// runs, and the error view with "Retry". With VELTO_SCREENSHOT_DIR set, pictures.

#include "clock.h"
#include "find_named.h"
#include "router.h"
#include "test_main.h"
#include "theme.h"
#include "view_window.h"

#include "finance_harness.h"
#include "large_answers.h"
#include "stub_backend.h"

#include <QQuickItem>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>
#include <functional>

#include <nlohmann/json.hpp>

using namespace velto;
using Json = nlohmann::ordered_json;

namespace {
const QUrl kReport(QStringLiteral("qrc:/qt/qml/Velto/Finance/qml/LabSalesReportScreen.qml"));
const QString kSalesReportPath = QStringLiteral("/svc/salesReport/lab/LAB-001");
} // namespace

class TestSalesReportViews : public QObject, protected test::ViewTestBase
{
    Q_OBJECT

    test::FinanceHarness m_h;

    QString lastType() const
    {
        return QString::fromStdString(
            Json::parse(m_h.lastBodyTo(kSalesReportPath).toStdString())["type"].get<std::string>());
    }

    void openReport(int width, int height = 900)
    {
        QVERIFY(m_view.openPage(kReport, {{"labId", "LAB-001"}}, {width, height}));
        QTRY_VERIFY_WITH_TIMEOUT(shown("revenueChart"), 15000);
    }
    // The pointer over the plot at `x` of its width.
    void hoverChart(qreal x)
    {
        QQuickItem *plot = item("chartPlot");
        QVERIFY(plot);
        const QPointF at = plot->mapToScene(QPointF(plot->width() * x, plot->height() / 2));
        // The first move enters the plot, the second moves over it.
        QTest::mouseMove(m_view.window(), at.toPoint() - QPoint(2, 0));
        QTest::mouseMove(m_view.window(), at.toPoint());
        QTRY_VERIFY_WITH_TIMEOUT(shown("chartTooltip"), 15000);
    }

    bool tabTo(const QString &name) const { return m_view.tabTo(name, 80); }
    bool ringOn(const QQuickItem *target) const
    {
        const QQuickItem *ring = m_view.item(QStringLiteral("focusRingFrame"));
        return ring && ring->isVisible() &&
               ring->mapRectToScene(ring->boundingRect())
                   .contains(target->mapRectToScene(target->boundingRect()).center());
    }

    // Items of the page whose objectName starts with `prefix`, shown or not.
    int madeWithPrefix(const QString &prefix) const
    {
        return countNamedWithPrefix(m_view.window()->contentItem(), prefix);
    }

private slots:
    void initTestCase()
    {
        m_h.startPages();
        Clock::set([] { return QDateTime(QDate(2026, 12, 16), QTime(10, 15)); });
    }
    void cleanupTestCase()
    {
        Clock::set(nullptr);
        m_view.close();
        m_h.finishSession();
    }
    void init()
    {
        m_h.reinstall();
        m_h.stub.clearRequests();
        Router::instance()->go(QStringLiteral("/labs/LAB-001/reports/sales"));
    }
    void cleanup()
    {
        m_view.close();
        Theme::instance()->setTheme(Theme::Light);
    }

    // Ten thousand entries in every list: the report shows at once, each card draws its
    // first rows and says how many there are.
    void largeAnswer()
    {
        m_h.stub.on("POST", kSalesReportPath, test::StubReply::json(test::largeSalesReport(10000)));
        openReport(1280);
        QTRY_VERIFY_WITH_TIMEOUT(shown("topTests"), 15000);
        QCOMPARE(madeWithPrefix("kpiCard:"), 12);
        QCOMPARE(madeWithPrefix("testRow:"), 25);
        QCOMPARE(madeWithPrefix("paymentRow:"), 25);
        QCOMPARE(madeWithPrefix("pipelineLegend:"), 24);
        QCOMPARE(madeWithPrefix("pipelineSegment"), 24);
        QCOMPARE(m_view.all("dayLabel").size() <= 30, true);
        QCOMPARE(m_view.text("statsMore"), QStringLiteral("Showing 12 of 10,000"));
        QCOMPARE(m_view.text("testsMore"), QStringLiteral("Showing 25 of 10,000"));
        QCOMPARE(m_view.text("paymentsMore"), QStringLiteral("Showing 25 of 10,000"));
        QCOMPARE(m_view.text("stagesMore"), QStringLiteral("Showing 24 of 10,000"));
        QVERIFY(shown("testsMore") && shown("stagesMore"));
    }

    void layout_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("dropdown");
        QTest::addColumn<int>("kpiColumns");
        QTest::addColumn<int>("breakdownColumns");
        QTest::newRow("600") << 600 << true << 2 << 1;
        QTest::newRow("601") << 601 << false << 2 << 2;
        QTest::newRow("900") << 900 << false << 2 << 2;
        QTest::newRow("901") << 901 << false << 4 << 2;
    }
    void layout()
    {
        QFETCH(int, width);
        QFETCH(bool, dropdown);
        QFETCH(int, kpiColumns);
        QFETCH(int, breakdownColumns);
        openReport(width);
        QCOMPARE(shown("periodDropdown"), dropdown);
        QCOMPARE(shown("periodChips"), !dropdown);
        // The download control is an icon alone on a phone, else the "Download" pill.
        QCOMPARE(shown("downloadText"), !dropdown);
        QCOMPARE(item("summaryGrid")->property("columns").toInt(), kpiColumns);
        QCOMPARE(item("reportBreakdown")->property("columns").toInt(), breakdownColumns);
        QCOMPARE(m_view.text("reportLabName"), QStringLiteral("Velto Diagnostics Indiranagar"));
        QCOMPARE(m_view.text("reportPeriod"), QStringLiteral("1/12/2026 – 16/12/2026"));
    }

    void periodFromChips()
    {
        openReport(1280);
        click("periodChip:Last Week");
        QTRY_COMPARE_WITH_TIMEOUT(m_view.text("reportPeriod"), QStringLiteral("7/12/2026 – 13/12/2026"), 15000);
        QCOMPARE(lastType(), QStringLiteral("ReportPeriodType.lastWeek"));
        QCOMPARE(m_view.all("dayLabel").size(), 7);
    }

    void periodFromDropdown()
    {
        openReport(420);
        click("periodDropdown");
        QTRY_VERIFY_WITH_TIMEOUT(shown("periodOption:Yesterday"), 15000);
        click("periodOption:Yesterday");
        QTRY_COMPARE_WITH_TIMEOUT(m_view.text("reportPeriod"), QStringLiteral("15/12/2026 – 15/12/2026"), 15000);
        QCOMPARE(lastType(), QStringLiteral("ReportPeriodType.yesterday"));
    }

    void tooltip()
    {
        openReport(1280);
        // Sixteen days: the pointer at the far right touches the last, 16 December.
        hoverChart(0.99);
        QCOMPARE(m_view.text("tooltipDate"), QStringLiteral("16/12"));
        QVERIFY(m_view.text("tooltipAmount").startsWith(QStringLiteral("₹")));
        QVERIFY(m_view.text("tooltipOrders").endsWith(QStringLiteral(" orders")));
    }

    // The chart by keys: Tab reaches the plot under the ring, Right marks the first day and
    // walks on, Left walks back and stops at the first; leaving the plot hides the tooltip.
    void chartByKeys()
    {
        openReport(1280);
        QVERIFY(!shown("chartTooltip"));
        QVERIFY(tabTo("chartPlot"));
        QQuickItem *plot = item("chartPlot");
        QTRY_VERIFY(ringOn(plot));
        QVERIFY(!shown("chartTooltip"));
        QTest::keyClick(m_view.window(), Qt::Key_Right);
        QTRY_VERIFY(shown("chartTooltip"));
        QCOMPARE(m_view.text("tooltipDate"), QStringLiteral("1/12"));
        QTest::keyClick(m_view.window(), Qt::Key_Right);
        QTest::keyClick(m_view.window(), Qt::Key_Right);
        QCOMPARE(m_view.text("tooltipDate"), QStringLiteral("3/12"));
        QVERIFY(m_view.text("tooltipOrders").endsWith(QStringLiteral(" orders")));
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(m_view.window(), Qt::Key_Left);
        QCOMPARE(m_view.text("tooltipDate"), QStringLiteral("1/12"));
        QVERIFY(plot->hasActiveFocus());
        QTest::keyClick(m_view.window(), Qt::Key_Tab);
        QTRY_VERIFY(!shown("chartTooltip"));
        // Back onto the plot, Left starts from the last day.
        QTest::keyClick(m_view.window(), Qt::Key_Backtab);
        QVERIFY(plot->hasActiveFocus());
        QTest::keyClick(m_view.window(), Qt::Key_Left);
        QTRY_COMPARE(m_view.text("tooltipDate"), QStringLiteral("16/12"));
    }

    void keyboardLinks_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("location");
        QTest::newRow("test's name, Space") << "testNameLink" << int(Qt::Key_Space) << "/labs/LAB-001/tests/t-cbc";
        QTest::newRow("test's orders, Enter")
            << "testRow:Complete Blood Count" << int(Qt::Key_Return) << "/labs/LAB-001/orders";
        QTest::newRow("payment method, Space") << "paymentRow:UPI" << int(Qt::Key_Space) << "/labs/LAB-001/orders";
    }
    void keyboardLinks()
    {
        QFETCH(QString, target);
        QFETCH(int, key);
        QFETCH(QString, location);
        openReport(1280);
        QTRY_VERIFY_WITH_TIMEOUT(shown("topTests"), 15000);
        QVERIFY(tabTo(target));
        QTRY_VERIFY(ringOn(m_view.window()->activeFocusItem()));
        QTest::keyClick(m_view.window(), Qt::Key(key));
        QTRY_COMPARE(Router::instance()->currentLocation(), location);
    }

    // The refresh icon turns once while a reload runs and turns back when it ends.
    void refreshIconTurnsWhileReloading()
    {
        openReport(1280);
        const test::StubHandler demo = m_h.stub.handler("POST", kSalesReportPath);
        m_h.stub.on("POST", kSalesReportPath, [demo](const test::RecordedRequest &r) {
            test::StubReply reply = demo(r);
            reply.delayMs = 1500;
            return reply;
        });
        QQuickItem *icon = item("refreshIcon");
        QVERIFY(icon);
        QCOMPARE(icon->rotation(), 0.0);
        click("refreshButton");
        QTRY_COMPARE_WITH_TIMEOUT(icon->rotation(), 360.0, 1400);
        QTRY_COMPARE_WITH_TIMEOUT(icon->rotation(), 0.0, 15000);
    }

    void errorAndRetry()
    {
        m_h.stub.on("POST", kSalesReportPath, test::StubReply::json(R"({"message":"down"})", 503));
        QVERIFY(m_view.openPage(kReport, {{"labId", "LAB-001"}}, {1280, 900}));
        QTRY_VERIFY_WITH_TIMEOUT(shown("reportError"), 15000);
        save("sales-report-error-1280-light");
        m_h.reinstall();
        click("reportRetry");
        QTRY_VERIFY_WITH_TIMEOUT(shown("revenueChart"), 15000);
        QVERIFY(!shown("reportError"));
    }

    void screenshots()
    {
        if (qEnvironmentVariableIsEmpty("VELTO_SCREENSHOT_DIR"))
            QSKIP("VELTO_SCREENSHOT_DIR is not set");
        for (const bool dark : {false, true}) {
            const QString theme = dark ? "dark" : "light";
            for (const int width : {1280, 420}) {
                Theme::instance()->setTheme(dark ? Theme::Dark : Theme::Light);
                openReport(width, width > 600 ? 1700 : 2300);
                hoverChart(0.6);
                save(QStringLiteral("sales-report-%1-%2").arg(width).arg(theme));
                cleanup();
            }
        }
        // The chart by keys: the ring around the plot and the marked day's tooltip.
        for (const bool dark : {false, true}) {
            Theme::instance()->setTheme(dark ? Theme::Dark : Theme::Light);
            openReport(1280, 900);
            QVERIFY(tabTo("chartPlot"));
            for (int i = 0; i < 5; ++i)
                QTest::keyClick(m_view.window(), Qt::Key_Right);
            QTRY_VERIFY(shown("chartTooltip"));
            save(QStringLiteral("sales-report-chart-keys-1280-%1").arg(dark ? "dark" : "light"));
            cleanup();
        }
        openReport(800, 900);
        save("sales-report-800-light");
    }
};

VELTO_TEST_MAIN(TestSalesReportViews)
#include "tst_sales_report_views.moc"

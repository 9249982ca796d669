/*
 * Loads a lab's sales report for one of eight preset periods, prepares its cards and chart, and
 * exports it as CSV. An accepted answer replaces the report, the cards and the chart's days
 * together before one signal announces them. Changing the period stores the new index first and
 * then refreshes, because fetch() reads the index. The export works from the report held at the
 * press and keeps its own busy flag, separate from loading.
 */
#include "lab_sales_report_screen_controller.h"

#include "screen_context.h"

#include "route_table.h"

#include "app_context.h"
#include "clock.h"
#include "display_format.h"
#include "file_dialogs.h"
#include "future_helper.h"
#include "lab_sales_report.h"
#include "navigator.h"
#include "router.h"
#include "sales_chart_model.h"
#include "sales_report_api.h"
#include "sales_report_csv.h"
#include "sales_report_view.h"
#include "url_encoding.h"
#include "whole_file.h"
#include "widget_helper.h"

#include <QTimer>

namespace velto {

namespace {

// The presets the screen offers, in the selector's order.
constexpr ReportPeriodType kPeriods[] = {
    ReportPeriodType::today,     ReportPeriodType::yesterday, ReportPeriodType::thisWeek, ReportPeriodType::lastWeek,
    ReportPeriodType::thisMonth, ReportPeriodType::lastMonth, ReportPeriodType::thisYear, ReportPeriodType::lastYear,
};
// Taken from the array, so the range check in changePeriod() follows when a preset is added;
// periodLabels() has to be extended by hand.
constexpr int kPeriodCount = int(std::size(kPeriods));

// A missing list counts as empty, which lets the "more" texts compare totals without testing each
// list first.
template <typename T>
qsizetype countOf(const std::optional<QList<T>> &list)
{
    return list ? list->size() : 0;
}

} // namespace

LabSalesReportScreenController::LabSalesReportScreenController(QObject *parent)
    : RecordScreenController(QString(), QString(), QString(), parent), m_chart(new SalesChartModel(this))
{
    // Another period or a refresh keeps the shown report under the overlay until its answer.
    setReloadsOverRecord(true);
}

LabSalesReportScreenController::~LabSalesReportScreenController() = default;

void LabSalesReportScreenController::setLabId(const QString &labId)
{
    if (m_labId == labId)
        return;
    m_labId = labId;
    emit labIdChanged();
}

// The timer is bound to this object, so the start is dropped if the controller is destroyed before
// the next turn.
void LabSalesReportScreenController::componentComplete()
{
    // On the next turn: the page's first frame does not wait for the request.
    QTimer::singleShot(0, this, &LabSalesReportScreenController::start);
}

// Must keep the order and length of kPeriods, since the selector's index is used for both: index 2
// is "This Week" here and thisWeek there.
QStringList LabSalesReportScreenController::periodLabels()
{
    return {QStringLiteral("Today"),     QStringLiteral("Yesterday"),  QStringLiteral("This Week"),
            QStringLiteral("Last Week"), QStringLiteral("This Month"), QStringLiteral("Last Month"),
            QStringLiteral("This Year"), QStringLiteral("Last Year")};
}

// Falls back to a fixed title until a report that carries a lab name has arrived.
QString LabSalesReportScreenController::title() const
{
    return m_report && m_report->labName ? *m_report->labName : QStringLiteral("Lab Dashboard");
}

QString LabSalesReportScreenController::periodText() const
{
    return sales_report_view::periodText(m_report ? m_report->period : std::nullopt);
}

// No report, no summary and no total are all shown as an amount of 0.
QString LabSalesReportScreenController::totalRevenueText() const
{
    const double total = m_report && m_report->summary ? m_report->summary->totalRevenue.value_or(0) : 0;
    return QStringLiteral("₹") + display_format::compact(total);
}

// Cuts the report's lists down to what the cards have room for and computes the texts around them.
// Done once per answer, in the closure of fetch(), so reading a card does not repeat the work.
LabSalesReportScreenController::Cards LabSalesReportScreenController::cardsOf(const LabSalesReport &report)
{
    namespace view = sales_report_view;
    Cards c;
    c.stats = view::stats(report, view::kMostStats);
    c.tests = view::tests(report, view::kMostRows);
    c.payments = view::payments(report, view::kMostRows);
    c.stages = view::stages(report, view::kMostStages);
    c.testsSubtitle = view::testsSubtitle(report);
    c.paymentsSubtitle = view::paymentsSubtitle(report);
    c.paymentsTotal = view::paymentsTotal(report);
    c.pipelineSubtitle = view::pipelineSubtitle(report);
    // These come after the lists because they compare the rows kept with the rows in the report:
    // if 5 of 8 tests were kept, moreText() gets 5 and 8.
    c.statsMore = view::moreText(c.stats.size(), countOf(report.saleStats));
    c.testsMore = view::moreText(c.tests.size(), countOf(report.topTests));
    c.paymentsMore = view::moreText(c.payments.size(), countOf(report.paymentMethods));
    c.stagesMore = view::moreText(c.stages.size(), countOf(report.revenuePipelineStages));
    return c;
}

QFuture<RecordLoad> LabSalesReportScreenController::fetch()
{
    const SalesReportApi api(ApiService(), nullptr, &Clock::now);
    // Answers are not tied to their period by the backend; the kit takes only the newest
    // request's answer, or a slow earlier period would overwrite the one now selected.
    return api.getLabSalesReport(m_labId, kPeriods[m_period])
        .then([this](const LabSalesReport &report) {
            // The closure owns a copy of the report and changes the controller only when the kit
            // runs it. The signal comes last, so its listeners find report, cards and chart from
            // the same answer.
            return RecordLoad::record([this, report] {
                m_report = std::make_unique<LabSalesReport>(report);
                m_cards = cardsOf(report);
                // A report without daily sales sets an empty list, so the days of the previous
                // period do not remain in the chart.
                m_chart->setDays(report.dailySales.value_or(QList<DailySales>{}));
                emit reportChanged();
            });
        })
        // What was shown stays; the page shows the error view only without a report.
        .onFailed([](const std::exception &) { return RecordLoad::nothing(QStringLiteral("Failed to load report")); });
}

void LabSalesReportScreenController::changePeriod(int index)
{
    // The range check protects the array access in fetch(). Choosing the current period again
    // sends no request.
    if (index < 0 || index >= kPeriodCount || index == m_period)
        return;
    m_period = index;
    emit periodChanged();
    refresh();
}

// Asks for a file and writes the report as CSV. The exporting flag goes up before the dialog
// opens, which makes a second press return at once, and each way out lowers it again: cancelled,
// failed or written.
void LabSalesReportScreenController::download()
{
    if (m_exporting || !m_report)
        return;
    setExporting(true);
    // The report as shown when pressed, whatever arrives while the dialog is open.
    const QByteArray csv = sales_report_csv::write(*m_report);
    // Shared by a failed write and by an exception from the dialog, so both show the same kind of
    // message and release the flag.
    const auto fail = [this](const QString &error) {
        WidgetHelper::instance()->showMessage(QStringLiteral("Failed to download report: ") + error,
                                              QStringLiteral("error"));
        setExporting(false);
    };
    // The suggested name is also made from the report held at the press, so name and content
    // belong to the same report.
    continueWith(
        FileDialogs::instance()->saveFile(sales_report_csv::fileName(*m_report),
                                          {{QStringLiteral("CSV spreadsheet"), {QStringLiteral("csv")}}}),
        this,
        [this, csv, fail](const std::optional<QString> &path) {
            // No path means that no file was chosen: the export ends without a message and nothing
            // is written.
            if (!path) {
                setExporting(false);
                return;
            }
            // The write returns its error as text, and an empty text means success.
            const QString error = writeWholeFile(*path, csv);
            if (!error.isEmpty())
                return fail(error);
            WidgetHelper::instance()->showMessage(QStringLiteral("Report downloaded"), QStringLiteral("success"), 2000);
            setExporting(false);
        },
        [fail](const std::exception &e) { fail(QString::fromUtf8(e.what())); });
}

// Signals only on a real change, so callers may set the flag without checking it.
void LabSalesReportScreenController::setExporting(bool exporting)
{
    if (m_exporting == exporting)
        return;
    m_exporting = exporting;
    emit exportingChanged();
}

// Uses the lab id set on this controller, so it needs no loaded report, unlike openOrders().
void LabSalesReportScreenController::openTests() const
{
    const QString to = RouteTable::location(QStringLiteral("LabTestsScreen"), {{"labId", m_labId}});
    if (!to.isEmpty())
        ScreenContext::currentNavigator()->go(to);
}

// Takes the lab id from the report, so it does nothing until a report with a non-empty id is held.
void LabSalesReportScreenController::openOrders() const
{
    if (!m_report || !m_report->labId || m_report->labId->isEmpty())
        return;
    ScreenContext::currentNavigator()->go(
        RouteTable::location(QStringLiteral("LabOrdersScreen"), {{"labId", *m_report->labId}}));
}

void LabSalesReportScreenController::follow(const QString &link) const
{
    // Only a link that inAppLink() turns into a location is followed; for an empty result the page
    // stays where it is.
    const QString location = sales_report_view::inAppLink(link);
    if (!location.isEmpty())
        ScreenContext::currentNavigator()->go(location);
}

} // namespace velto

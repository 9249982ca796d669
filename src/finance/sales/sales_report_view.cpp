/*
 * Builds the texts and row maps that the report's cards draw, reading the report anew on each call
 * and keeping nothing between calls. The row builders walk a list in its given order, stop at
 * `most` and fill absent fields with defaults. Where bars or shares are computed, the total is
 * taken over the full list first, so a shortened card still shows true proportions. Amounts go
 * through finite() before they are added or divided, because a single NaN would make the whole sum
 * NaN.
 */
#include "sales_report_view.h"

#include "display_format.h"
#include "lab_sales_report.h"
#include "server_links.h"

#include <QLocale>
#include <QVariantMap>
#include <QtNumeric>

#include <algorithm>

#include <cmath>
#include <limits>

namespace velto::sales_report_view {

namespace {

// An amount from the server that is not a finite number counts as absent.
std::optional<double> finite(const std::optional<double> &value)
{
    return value && std::isfinite(*value) ? value : std::nullopt;
}

QString rupees(const std::optional<double> &value)
{
    // An absent or non-finite amount is shown as zero here, whereas the CSV export leaves its cell
    // empty.
    return QStringLiteral("₹") + display_format::compact(finite(value).value_or(0));
}

QString percent(const std::optional<double> &value)
{
    const auto v = finite(value);
    // An absent or non-finite share skips the formatting and gives the bare "0%".
    return v ? display_format::fixed(*v, 1) + u'%' : QStringLiteral("0%");
}

qint64 saturatingAdd(qint64 a, qint64 b)
{
    qint64 sum = 0;
    // Signed overflow is undefined in C++, so the sum is checked instead of just added. It can
    // only overflow when both numbers have the same sign, so the sign of b tells which end was
    // passed: the maximum plus 1 stays at the maximum.
    if (qAddOverflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return sum;
}

// Returns a list of its own, so a range-for can loop over the result directly: the temporary lives
// as long as the loop. An absent list reads as an empty one.
template <typename T>
QList<T> listOf(const std::optional<QList<T>> &list)
{
    return list.value_or(QList<T>{});
}

// Absent and non-finite amounts add nothing, and negative ones are subtracted: 300, absent and
// -100 give 200.
double totalPaid(const LabSalesReport &report)
{
    double total = 0;
    for (const PaymentMethodSales &p : listOf(report.paymentMethods))
        total += finite(p.amount).value_or(0);
    return total;
}

double pipelineTotal(const LabSalesReport &report)
{
    double total = 0;
    for (const RevenuePipelineStage &s : listOf(report.revenuePipelineStages))
        total += finite(s.amount).value_or(0);
    return total;
}

} // namespace

qint64 totalUnits(const LabSalesReport &report)
{
    // The limit applies at each step, not to the final sum, so a negative quantity after the
    // maximum was reached still brings the total down.
    qint64 units = 0;
    for (const TestSales &t : listOf(report.topTests))
        units = saturatingAdd(units, t.quantity.value_or(0));
    return units;
}

QString moreText(qsizetype shown, qsizetype total)
{
    // Equality counts as complete, so a card that shows all its rows gets no text.
    if (shown >= total)
        return QString();
    // The locale is fixed so that the total has comma grouping on every system.
    return QStringLiteral("Showing %1 of %2")
        .arg(shown)
        .arg(QLocale(QLocale::English, QLocale::UnitedStates).toString(qint64(total)));
}

QString inAppLink(const std::optional<QString> &link)
{
    if (!link || !server_links::isInAppLink(*link))
        return QString();
    return *link;
}

QString periodText(const std::optional<ReportPeriod> &period)
{
    const ReportPeriod p = period.value_or(ReportPeriod{});
    const auto date = [](const std::optional<DateTime> &d) { return d ? display_format::dayMonthYear(*d) : QString(); };
    // The dash stays even when both dates are absent, so the result is never an empty string.
    return date(p.startDate) + QStringLiteral(" – ") + date(p.endDate);
}

QVariantList stats(const LabSalesReport &report, qsizetype most)
{
    QVariantList rows;
    for (const SaleStat &s : listOf(report.saleStats)) {
        // Checked before a row is added, so a `most` of 0 gives no rows at all.
        if (rows.size() >= most)
            break;
        // trendUp and trendText are worked out from 0 when there is no trend, so they look the
        // same as for a real zero; hasTrend is what tells the two apart.
        rows.append(QVariantMap{
            {QStringLiteral("colorToken"), s.colorToken.value_or(QStringLiteral("PRIMARY"))},
            {QStringLiteral("iconName"), s.iconName.value_or(QStringLiteral("help-circle"))},
            {QStringLiteral("value"), s.value.value_or(QStringLiteral("0"))},
            {QStringLiteral("label"), s.label.value_or(QString())},
            {QStringLiteral("subLabel"), s.subLabel.value_or(QString())},
            {QStringLiteral("hasTrend"), finite(s.trend).has_value()},
            {QStringLiteral("trendUp"), display_format::trendUp(finite(s.trend).value_or(0))},
            {QStringLiteral("trendText"), display_format::trendText(finite(s.trend).value_or(0))},
        });
    }
    return rows;
}

QVariantList tests(const LabSalesReport &report, qsizetype most)
{
    // Taken over all tests, including those past `most`, so that the bars do not grow when the
    // card is cut short.
    const qint64 units = totalUnits(report);
    QVariantList rows;
    int rank = 0;
    for (const TestSales &t : listOf(report.topTests)) {
        if (rows.size() >= most)
            break;
        const qint64 quantity = t.quantity.value_or(0);
        // The bar is the test's part of all units, while percentText repeats the report's own
        // percentage, so the two may differ. 30 of 120 units gives 0.25. Negative quantities make
        // the clamp necessary: with 10 and -4 the sum is 6, and 10 / 6 would overrun the bar. A
        // sum below 1 leaves the bar empty and avoids dividing by zero.
        rows.append(QVariantMap{
            {QStringLiteral("rank"), ++rank},
            {QStringLiteral("name"), t.testName.value_or(QString())},
            {QStringLiteral("testLink"), inAppLink(t.testLink)},
            {QStringLiteral("orderLink"), inAppLink(t.orderLink)},
            {QStringLiteral("unitsText"), QString::number(quantity) + QStringLiteral(" units")},
            {QStringLiteral("revenueText"), rupees(t.revenue)},
            {QStringLiteral("percentText"), percent(t.percentage)},
            {QStringLiteral("colorToken"), t.colorToken.value_or(QStringLiteral("PRIMARY"))},
            {QStringLiteral("progress"), units >= 1 ? std::clamp(double(quantity) / double(units), 0.0, 1.0) : 0.0},
        });
    }
    return rows;
}

QString testsSubtitle(const LabSalesReport &report)
{
    // Counts the whole list, whatever number of rows the card draws.
    return QString::number(listOf(report.topTests).size()) + QStringLiteral(" best sellers · ") +
           QString::number(totalUnits(report)) + QStringLiteral(" total units");
}

QVariantList payments(const LabSalesReport &report, qsizetype most)
{
    const double total = totalPaid(report);
    QVariantList rows;
    for (const PaymentMethodSales &p : listOf(report.paymentMethods)) {
        if (rows.size() >= most)
            break;
        const double amount = finite(p.amount).value_or(0);
        // As with the tests, the bar is computed from the amounts and percentText comes from the
        // report. 50 out of 200 gives 0.25; a total of zero or less leaves every bar empty.
        rows.append(QVariantMap{
            {QStringLiteral("method"), p.method.value_or(QString())},
            {QStringLiteral("iconName"), p.iconName.value_or(QStringLiteral("credit-card"))},
            {QStringLiteral("countText"), QString::number(p.count.value_or(0)) + QStringLiteral(" transactions")},
            {QStringLiteral("amountText"), rupees(p.amount)},
            {QStringLiteral("percentText"), percent(p.percentage)},
            {QStringLiteral("colorToken"), p.colorToken.value_or(QStringLiteral("WARNING"))},
            {QStringLiteral("link"), inAppLink(p.link)},
            {QStringLiteral("progress"), total > 0 ? std::clamp(amount / total, 0.0, 1.0) : 0.0},
        });
    }
    return rows;
}

QString paymentsSubtitle(const LabSalesReport &report)
{
    return QString::number(listOf(report.paymentMethods).size()) + QStringLiteral(" methods · ") +
           paymentsTotal(report) + QStringLiteral(" total");
}

QString paymentsTotal(const LabSalesReport &report)
{
    return rupees(totalPaid(report));
}

QVariantList stages(const LabSalesReport &report, qsizetype most)
{
    const QList<RevenuePipelineStage> list = listOf(report.revenuePipelineStages);
    const double total = pipelineTotal(report);
    // The bar divides by whole amounts; a negative one takes no width (stageShares).
    QList<double> whole;
    // Each stage adds an entry, an absent amount as 0, so that the weights below can be looked up
    // by the stage's own index. An amount of 99.9 counts as 99.
    for (const RevenuePipelineStage &s : list)
        whole.append(std::trunc(finite(s.amount).value_or(0)));
    // Every stage's part of the whole bar: the drawn ones keep their true widths.
    const QList<double> weights = display_format::stageShares(whole);
    QVariantList rows;
    for (qsizetype i = 0; i < list.size() && i < most; ++i) {
        const RevenuePipelineStage &s = list.at(i);
        // The written share uses the exact amounts, not the whole ones behind the bar, and is not
        // clamped: 1 of 8 gives 12.5, and a negative amount gives a negative share.
        const double share = total > 0 ? finite(s.amount).value_or(0) / total * 100 : 0;
        rows.append(QVariantMap{
            {QStringLiteral("label"), s.label.value_or(QString())},
            {QStringLiteral("status"), s.status.value_or(QString())},
            {QStringLiteral("colorToken"), s.colorToken.value_or(QStringLiteral("PRIMARY"))},
            {QStringLiteral("amountText"), rupees(s.amount)},
            {QStringLiteral("shareText"), display_format::fixed(share, 1) + u'%'},
            {QStringLiteral("roundShareText"), display_format::fixed(share, 0) + u'%'},
            {QStringLiteral("weight"), weights.value(i)},
            {QStringLiteral("link"), inAppLink(s.link)},
        });
    }
    return rows;
}

QString pipelineSubtitle(const LabSalesReport &report)
{
    // The same sum that the stages' shares are divided by, so subtitle and shares agree.
    return rupees(pipelineTotal(report)) + QStringLiteral(" total revenue in pipeline");
}

} // namespace velto::sales_report_view

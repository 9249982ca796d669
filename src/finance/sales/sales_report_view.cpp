#include "sales_report_view.h"

#include "display_format.h"
#include "lab_sales_report.h"
#include "server_links.h"

#include <QVariantMap>

#include <algorithm>

#include <cmath>

namespace velto::sales_report_view {

namespace {

QString rupees(const std::optional<double> &value)
{
    return QStringLiteral("₹") + display_format::compact(value.value_or(0));
}

QString percent(const std::optional<double> &value)
{
    return value ? display_format::fixed(*value, 1) + u'%' : QStringLiteral("0%");
}

template <typename T>
QList<T> listOf(const std::optional<QList<T>> &list)
{
    return list.value_or(QList<T>{});
}

qint64 totalUnits(const LabSalesReport &report)
{
    qint64 units = 0;
    for (const TestSales &t : listOf(report.topTests))
        units += t.quantity.value_or(0);
    return units;
}

double totalPaid(const LabSalesReport &report)
{
    double total = 0;
    for (const PaymentMethodSales &p : listOf(report.paymentMethods))
        total += p.amount.value_or(0);
    return total;
}

double pipelineTotal(const LabSalesReport &report)
{
    double total = 0;
    for (const RevenuePipelineStage &s : listOf(report.revenuePipelineStages))
        total += s.amount.value_or(0);
    return total;
}

} // namespace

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
    return date(p.startDate) + QStringLiteral(" – ") + date(p.endDate);
}

QVariantList stats(const LabSalesReport &report)
{
    QVariantList rows;
    for (const SaleStat &s : listOf(report.saleStats)) {
        rows.append(QVariantMap{
            {QStringLiteral("colorToken"), s.colorToken.value_or(QStringLiteral("PRIMARY"))},
            {QStringLiteral("iconName"), s.iconName.value_or(QStringLiteral("help-circle"))},
            {QStringLiteral("value"), s.value.value_or(QStringLiteral("0"))},
            {QStringLiteral("label"), s.label.value_or(QString())},
            {QStringLiteral("subLabel"), s.subLabel.value_or(QString())},
            {QStringLiteral("hasTrend"), s.trend.has_value()},
            {QStringLiteral("trendUp"), display_format::trendUp(s.trend.value_or(0))},
            {QStringLiteral("trendText"), display_format::trendText(s.trend.value_or(0))},
        });
    }
    return rows;
}

QVariantList tests(const LabSalesReport &report)
{
    const qint64 units = totalUnits(report);
    QVariantList rows;
    int rank = 0;
    for (const TestSales &t : listOf(report.topTests)) {
        const qint64 quantity = t.quantity.value_or(0);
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
    return QString::number(listOf(report.topTests).size()) + QStringLiteral(" best sellers · ") +
           QString::number(totalUnits(report)) + QStringLiteral(" total units");
}

QVariantList payments(const LabSalesReport &report)
{
    const double total = totalPaid(report);
    QVariantList rows;
    for (const PaymentMethodSales &p : listOf(report.paymentMethods)) {
        const double amount = p.amount.value_or(0);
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

QVariantList stages(const LabSalesReport &report)
{
    const QList<RevenuePipelineStage> list = listOf(report.revenuePipelineStages);
    const double total = pipelineTotal(report);
    // The bar divides by whole amounts; a negative one takes no width (stageShares).
    QList<double> whole;
    for (const RevenuePipelineStage &s : list)
        whole.append(std::trunc(s.amount.value_or(0)));
    const QList<double> weights = display_format::stageShares(whole);
    QVariantList rows;
    for (qsizetype i = 0; i < list.size(); ++i) {
        const RevenuePipelineStage &s = list.at(i);
        const double share = total > 0 ? s.amount.value_or(0) / total * 100 : 0;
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
    return rupees(pipelineTotal(report)) + QStringLiteral(" total revenue in pipeline");
}

} // namespace velto::sales_report_view

/*
 * Turns a loaded sales report into CSV bytes and proposes a file name for them. write() appends
 * line after line to one string, section by section, and encodes it once at the end. Texts and
 * dates go through cell() for escaping, while numbers go in as they are; line() only joins, so
 * what reaches it must already be escaped or need no escaping. Absent values become empty cells
 * and an absent list leaves its section with headings alone, so the layout stays the same for a
 * partly filled report.
 */
#include "sales_report_csv.h"

#include "lab_sales_report.h"

#include <QLocale>

#include <cmath>

namespace velto::sales_report_csv {

namespace {

QString text(const std::optional<QString> &value)
{
    return cell(value.value_or(QString()));
}

// A number as a spreadsheet reads it; one that is not finite is left out.
QString number(const std::optional<double> &value)
{
    // The shortest digits that read back as the same double, with a dot as decimal sign whatever
    // the user's locale. Numbers skip cell() on purpose: -12.5 would otherwise gain an apostrophe
    // and turn into text.
    return value && std::isfinite(*value) ? QString::number(*value, 'g', QLocale::FloatingPointShortest) : QString();
}

QString number(const std::optional<qint64> &value)
{
    return value ? QString::number(*value) : QString();
}

// A calendar date the way spreadsheets read one, from the date's own fields; a cell like
// any other, so whatever the year it cannot be read as a formula.
QString date(const std::optional<DateTime> &value)
{
    if (!value)
        return QString();
    const DateTime::Parts p = value->parts();
    // Padding keeps the fields at fixed widths: year 2026, month 3, day 5 gives 2026-03-05. The
    // cast makes the year match %lld.
    return cell(QString::asprintf("%04lld-%02d-%02d", static_cast<long long>(p.year), p.month, p.day));
}

} // namespace

QString cell(const QString &value)
{
    QString out = value;
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    // The formula check has to come before the quoting, because afterwards the first character
    // could be a quote and the check would miss. For example =A1,"x" first becomes '=A1,"x" and
    // then "'=A1,""x""".
    if (!out.isEmpty() && formulaStarts.contains(out.front()))
        out.prepend(u'\'');
    if (out.contains(u',') || out.contains(u'"') || out.contains(u'\n') || out.contains(u'\r'))
        out = u'"' + out.replace(u'"', QStringLiteral("\"\"")) + u'"';
    return out;
}

QString line(const QStringList &cells)
{
    return cells.join(u',') + QStringLiteral("\r\n");
}

QByteArray write(const LabSalesReport &report)
{
    QString out;
    // The leading CR LF makes the empty line that sets a section apart from the one before it.
    const auto section = [&out](const QString &title, const QStringList &columns) {
        out += QStringLiteral("\r\n") + line({title}) + line(columns);
    };

    out += line({QStringLiteral("Sales Report")});
    out += line({QStringLiteral("Lab"), text(report.labName)});
    // Without a period both dates are absent, and the line is still written with two empty cells.
    const ReportPeriod period = report.period.value_or(ReportPeriod{});
    out += line({QStringLiteral("Period"), date(period.startDate), date(period.endDate)});

    const SalesSummary s = report.summary.value_or(SalesSummary{});
    section(QStringLiteral("Summary"), {QStringLiteral("Figure"), QStringLiteral("Value")});
    // The order here is the order of the lines in the file. The labels are not passed through
    // cell(), so one with a comma or a quote would need escaping first.
    const struct
    {
        const char *label;
        QString value;
    } figures[] = {
        {"Total revenue", number(s.totalRevenue)},
        {"Total orders", number(s.totalOrders)},
        {"Completed orders", number(s.completedOrders)},
        {"Cancelled orders", number(s.cancelledOrders)},
        {"Average order value", number(s.averageOrderValue)},
        {"Total discount", number(s.totalDiscount)},
        {"Total tax", number(s.totalTax)},
        {"Total collection fee", number(s.totalCollectionFee)},
        {"Previous period revenue", number(s.previousPeriodRevenue)},
        {"Revenue growth (%)", number(s.revenueGrowth)},
    };
    for (const auto &f : figures)
        out += line({QString::fromUtf8(f.label), f.value});

    section(QStringLiteral("Daily sales"),
            {QStringLiteral("Date"), QStringLiteral("Revenue"), QStringLiteral("Orders")});
    for (const DailySales &d : report.dailySales.value_or(QList<DailySales>{}))
        out += line({date(d.date), number(d.revenue), number(d.orders)});

    section(QStringLiteral("Top tests"), {QStringLiteral("Rank"), QStringLiteral("Test"), QStringLiteral("Units"),
                                          QStringLiteral("Revenue"), QStringLiteral("Share (%)")});
    // The rank is the test's place in the report's list, counted from 1; nothing is sorted here.
    int rank = 0;
    for (const TestSales &t : report.topTests.value_or(QList<TestSales>{}))
        out += line(
            {QString::number(++rank), text(t.testName), number(t.quantity), number(t.revenue), number(t.percentage)});

    section(QStringLiteral("Payment methods"), {QStringLiteral("Method"), QStringLiteral("Transactions"),
                                                QStringLiteral("Amount"), QStringLiteral("Share (%)")});
    for (const PaymentMethodSales &p : report.paymentMethods.value_or(QList<PaymentMethodSales>{}))
        out += line({text(p.method), number(p.count), number(p.amount), number(p.percentage)});

    section(QStringLiteral("Headline figures"),
            {QStringLiteral("Figure"), QStringLiteral("Value"), QStringLiteral("Detail"), QStringLiteral("Trend (%)")});
    for (const SaleStat &st : report.saleStats.value_or(QList<SaleStat>{}))
        out += line({text(st.label), text(st.value), text(st.subLabel), number(st.trend)});

    section(QStringLiteral("Revenue pipeline"),
            {QStringLiteral("Stage"), QStringLiteral("Status"), QStringLiteral("Amount")});
    for (const RevenuePipelineStage &st : report.revenuePipelineStages.value_or(QList<RevenuePipelineStage>{}))
        out += line({text(st.label), text(st.status), number(st.amount)});

    // The mark is put in front as raw bytes after the encoding, since toUtf8() adds none itself.
    return QByteArrayLiteral("\xEF\xBB\xBF") + out.toUtf8();
}

QString fileName(const LabSalesReport &report)
{
    const ReportPeriod period = report.period.value_or(ReportPeriod{});
    // Both dates are needed: with only one of them the name falls back to the undated form.
    if (!period.startDate || !period.endDate)
        return QStringLiteral("sales-report.csv");
    return QStringLiteral("sales-report-") + date(period.startDate) + QStringLiteral("-to-") + date(period.endDate) +
           QStringLiteral(".csv");
}

} // namespace velto::sales_report_csv

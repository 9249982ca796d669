#pragma once

// A lab's sales report and the period it covers. These records read leniently (every
// member optional, an integer must be written as one, a date-time that does not parse
// is none) and write only the fields that hold a value.

#include "record_fwd.h"

#include <array>

class QDateTime;

namespace velto {

// The preset periods of the sales report. On the wire as its text form,
// "ReportPeriodType.thisMonth".
enum class ReportPeriodType {
    today,
    yesterday,
    thisWeek,
    lastWeek,
    thisMonth,
    lastMonth,
    thisYear,
    lastYear,
    custom,
};

template <>
struct EnumTraits<ReportPeriodType>
{
    static constexpr std::string_view typeName = "ReportPeriodType";
    static constexpr std::array<EnumValue<ReportPeriodType>, 9> values{{
        {ReportPeriodType::today, "today", "today"},
        {ReportPeriodType::yesterday, "yesterday", "yesterday"},
        {ReportPeriodType::thisWeek, "thisWeek", "thisWeek"},
        {ReportPeriodType::lastWeek, "lastWeek", "lastWeek"},
        {ReportPeriodType::thisMonth, "thisMonth", "thisMonth"},
        {ReportPeriodType::lastMonth, "lastMonth", "lastMonth"},
        {ReportPeriodType::thisYear, "thisYear", "thisYear"},
        {ReportPeriodType::lastYear, "lastYear", "lastYear"},
        {ReportPeriodType::custom, "custom", "custom"},
    }};
};

// A concrete period; dates are local date-times.
struct ReportPeriod
{
    std::optional<QString> label;
    std::optional<DateTime> startDate;
    std::optional<DateTime> endDate;
    std::optional<QString> type; // a ReportPeriodType text form

    VELTO_RECORD(ReportPeriod);
};

// The period a preset covers at the local time `now` (see the sales report client).
ReportPeriod reportPeriodFor(ReportPeriodType type, const QDateTime &now);

struct SalesSummary
{
    std::optional<double> totalRevenue;
    std::optional<qint64> totalOrders;
    std::optional<qint64> completedOrders;
    std::optional<qint64> cancelledOrders;
    std::optional<double> averageOrderValue;
    std::optional<double> totalDiscount;
    std::optional<double> totalTax;
    std::optional<double> totalCollectionFee;
    std::optional<double> previousPeriodRevenue;
    std::optional<double> revenueGrowth;

    VELTO_RECORD(SalesSummary);
};

struct DailySales
{
    std::optional<DateTime> date;
    std::optional<double> revenue;
    std::optional<qint64> orders;

    VELTO_RECORD(DailySales);

    // Day and month number without leading zeros ("5/3"); empty without a date.
    QString formattedDate() const;
};

struct TestSales
{
    std::optional<QString> testId;
    std::optional<QString> testName;
    std::optional<qint64> quantity;
    std::optional<double> revenue;
    std::optional<double> percentage;
    std::optional<QString> colorToken; // "VIBRANT_GREEN" when absent
    std::optional<QString> testLink;   // empty when absent
    std::optional<QString> orderLink;  // empty when absent

    VELTO_RECORD(TestSales);
};

struct PaymentMethodSales
{
    std::optional<QString> method;
    std::optional<double> amount;
    std::optional<qint64> count;
    std::optional<double> percentage;
    std::optional<QString> colorToken; // "WARNING" when absent
    std::optional<QString> link;       // empty when absent
    std::optional<QString> iconName;   // derived from the method when absent

    VELTO_RECORD(PaymentMethodSales);

    static QString _getDefaultIconName(const std::optional<QString> &method);
};

struct SaleStat
{
    std::optional<QString> id;
    std::optional<QString> label;
    std::optional<QString> subLabel;
    std::optional<QString> value; // shown as it comes
    std::optional<QString> iconName;
    std::optional<QString> colorToken;
    std::optional<double> trend;

    VELTO_RECORD(SaleStat);
};

struct RevenuePipelineStage
{
    std::optional<QString> label;
    std::optional<double> amount;
    std::optional<QString> colorToken;
    std::optional<QString> status;
    std::optional<QString> link;

    VELTO_RECORD(RevenuePipelineStage);
};

// One lab's sales for one period.
struct LabSalesReport
{
    std::optional<QString> labId;
    std::optional<QString> labName;
    std::optional<ReportPeriod> period;
    std::optional<DateTime> generatedAt;
    std::optional<SalesSummary> summary;
    std::optional<QList<DailySales>> dailySales;
    std::optional<QList<TestSales>> topTests;
    std::optional<QList<PaymentMethodSales>> paymentMethods;
    std::optional<QList<SaleStat>> saleStats;
    std::optional<QList<RevenuePipelineStage>> revenuePipelineStages;

    VELTO_RECORD(LabSalesReport);
};

} // namespace velto

/*
 * Builds one set of hard-coded figures for a test's analytics. No test is passed in, so every
 * caller gets the same numbers; only the two mapping dates move, as they are counted back from the
 * clock.
 */
#include "test_analytics.h"

#include "clock.h"

namespace velto {

TestAnalytics TestAnalyticsMock::getMockAnalytics()
{
    return {_getOrderStats(), _getPerformanceMetrics(), _getMonthlyOrders(), _getMappingDetails()};
}

testanalytics::OrderStats TestAnalyticsMock::_getOrderStats()
{
    // Filled by position in the order of OrderStats. The three states add up to the total: 23 +
    // 1187 + 35 = 1245.
    return {1245, 23, 1187, 35, 2457800.0, 1975.0, 876};
}

QList<TestPerformance> TestAnalyticsMock::_getPerformanceMetrics()
{
    return {
        {QStringLiteral("Growth Rate"), 12.5, 2.3, QStringLiteral("%")},
        {QStringLiteral("Avg. Turnaround"), 4.2, -0.5, QStringLiteral("hrs")},
        {QStringLiteral("Patient Repeat"), 34.8, 5.2, QStringLiteral("%")},
        {QStringLiteral("Cancellation Rate"), 2.8, -0.3, QStringLiteral("%")},
    };
}

QList<MonthlyOrders> TestAnalyticsMock::_getMonthlyOrders()
{
    static const char *const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // The twelve counts sum to 1245, the total in _getOrderStats(), so change both together.
    static const qint64 orders[] = {82, 91, 97, 88, 104, 110, 99, 115, 121, 108, 117, 113};
    QList<MonthlyOrders> out;
    for (int i = 0; i < 12; ++i)
        out.append({QString::fromLatin1(months[i]), orders[i]});
    return out;
}

MappingDetails TestAnalyticsMock::_getMappingDetails()
{
    const QDateTime now = Clock::now();
    return {now.addDays(-45), now.addDays(-7)};
}

} // namespace velto

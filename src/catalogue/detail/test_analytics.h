#pragma once

// Figures about one test for its analytics tab. The backend serves none yet, so the tab
// shows one fixed set (TestAnalyticsMock); none of these is read from or written to JSON.

#include <QDateTime>
#include <QList>
#include <QString>

namespace velto {

namespace testanalytics {

// Distinct from the dashboard's order counters of the same name.
struct OrderStats
{
    qint64 totalOrders = 0;
    qint64 pendingOrders = 0;
    qint64 completedOrders = 0;
    qint64 cancelledOrders = 0;
    double totalRevenue = 0;      // rupees
    double averageOrderValue = 0; // rupees
    qint64 totalPatients = 0;

    bool operator==(const OrderStats &) const = default;
};

} // namespace testanalytics

struct TestPerformance
{
    QString name;
    double value = 0;
    double change = 0; // percent; negative is a fall
    QString unit;      // written right after the value

    bool operator==(const TestPerformance &) const = default;
};

struct MonthlyOrders
{
    QString month;
    qint64 orders = 0;

    bool operator==(const MonthlyOrders &) const = default;
};

struct MappingDetails
{
    QDateTime mappedAt;
    QDateTime lastUpdated;

    bool operator==(const MappingDetails &) const = default;
};

struct TestAnalytics
{
    testanalytics::OrderStats orderStats;
    QList<TestPerformance> performanceMetrics;
    // Held for completeness of the set; no view shows them.
    QList<MonthlyOrders> monthlyOrders;
    MappingDetails mappingDetails;

    bool operator==(const TestAnalytics &) const = default;
};

class TestAnalyticsMock
{
public:
    // A new record of the fixed values on each call.
    static TestAnalytics getMockAnalytics();

private:
    static testanalytics::OrderStats _getOrderStats();
    static QList<TestPerformance> _getPerformanceMetrics();
    static QList<MonthlyOrders> _getMonthlyOrders();
    static MappingDetails _getMappingDetails();
};

} // namespace velto

#pragma once

// What each role dashboard shows, worked out from the record once per answer: every text,
// count, colour role and location, as plain maps that the views lay out. Links from the
// server that lead outside the app come out empty, so their cards do nothing. Each list
// holds at most its block's number of items, so that a large answer costs no more to draw;
// the counts beside them are the answer's (see dashboard_lists.h).

#include "lab_dashboard.h"

#include <QVariantMap>

namespace velto {

// One counter card of a stat grid.
struct StatItemData
{
    QString id;
    QString title;
    qint64 count = 0;
    std::optional<QString> subtitle;
    std::optional<QString> colorToken;
    std::optional<QString> iconName;
    std::optional<QString> link;

    QVariantMap toVariantMap() const;
};

namespace dashboard_view {

// How many items each block draws at most, whatever the answer holds; the number left
// out is given as "more" beside the list, and the block's own page shows them all.
inline constexpr int kQuickActionsShown = 12;
inline constexpr int kStatItemsShown = 12;
inline constexpr int kTeamRolesShown = 8;
inline constexpr int kRecentOrdersShown = 10;
inline constexpr int kTodayTasksShown = 20;
inline constexpr int kUpcomingTasksShown = 3;
inline constexpr int kRecentTasksShown = 3;
inline constexpr int kClinicalRowsShown = 5;
inline constexpr int kReportTestsShown = 6;

// The lab header: labName, initial, logoUrl ("" unless an http or https address),
// roleText, active, address, phone.
QVariantMap header(const LabDashboardResponse &response);

// The view of the answer's role record under "kind" ("admin", "assistant",
// "phlebotomist", "technician", "clinician"), or {"kind": ""} when it holds none.
QVariantMap of(const LabDashboardResponse &response, const QString &labId);

QVariantMap labDesk(const std::optional<OrderStats> &orders, const std::optional<TestStats> &tests,
                    const std::optional<SalesStats> &sales, const std::optional<UserStats> &users,
                    const std::optional<QList<RecentOrder>> &recent, const std::optional<QList<QuickAction>> &actions,
                    bool admin, const QString &labId, qsizetype recentTotal = 0, qsizetype actionsTotal = 0);
QVariantMap phlebotomist(const PhlebotomistDashboardData &data, const QString &labId);
QVariantMap technician(const FieldTechnicianDashboardData &data, const QString &labId);
QVariantMap clinician(const ClinicianDashboardData &data, const QString &labId);

} // namespace dashboard_view

} // namespace velto

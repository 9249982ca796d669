#pragma once

// What each role dashboard shows, worked out from the record once per answer: every text,
// count, colour role and location, as plain maps that the views lay out. Links from the
// server that lead outside the app come out empty, so their cards do nothing.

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

// The view of the answer's role record under "kind" ("admin", "assistant",
// "phlebotomist", "technician", "clinician"), or {"kind": ""} when it holds none.
QVariantMap of(const LabDashboardResponse &response, const QString &labId);

QVariantMap labDesk(const std::optional<OrderStats> &orders, const std::optional<TestStats> &tests,
                    const std::optional<SalesStats> &sales, const std::optional<UserStats> &users,
                    const std::optional<QList<RecentOrder>> &recent, const std::optional<QList<QuickAction>> &actions,
                    bool admin, const QString &labId);
QVariantMap phlebotomist(const PhlebotomistDashboardData &data, const QString &labId);
QVariantMap technician(const FieldTechnicianDashboardData &data, const QString &labId);
QVariantMap clinician(const ClinicianDashboardData &data, const QString &labId);

} // namespace dashboard_view

} // namespace velto

#pragma once

// The lab home's answer: who the lab is, the user's role there, and a block of
// dashboard data whose shape depends on that role.
//
// These records keep the backend's strictness: a counter must be a JSON integer (3.0 and
// 2.5 fail the read), a required value must be there, and any failure fails the whole
// answer. Absent optional values are left out when written.

#include "dashboard_lists.h"
#include "record_fwd.h"

#include <variant>

namespace velto {

struct LabInfo
{
    QString email;
    QString phone;
    QString address;
    QString city;
    QString state;
    QString status; // "ACTIVE" when absent
    std::optional<QString> logoUrl;
    VELTO_RECORD(LabInfo);
};

// Order and test counters carry the same seven fields, so the dashboards turn either
// into one stat card alike.
struct OrderStatItem
{
    QString id;
    QString title;
    qint64 count = 0;
    std::optional<QString> subtitle;
    std::optional<QString> colorToken;
    std::optional<QString> iconName;
    std::optional<QString> link;
    VELTO_RECORD(OrderStatItem);
};

struct TestStatItem
{
    QString id;
    QString title;
    qint64 count = 0;
    std::optional<QString> subtitle;
    std::optional<QString> colorToken;
    std::optional<QString> iconName;
    std::optional<QString> link;
    VELTO_RECORD(TestStatItem);
};

struct OrderStats
{
    qint64 totalOrders = 0;
    QList<OrderStatItem> stats;
    VELTO_RECORD(OrderStats);
    qsizetype statsTotal = 0; // see dashboard_lists.h
};

struct TestStats
{
    qint64 totalTests = 0;
    QList<TestStatItem> stats;
    VELTO_RECORD(TestStats);
    qsizetype statsTotal = 0; // see dashboard_lists.h
};

struct SalesStats
{
    double revenue = 0;
    double pendingSettlements = 0;
    double completedSettlements = 0;
    QString reportUrl;
    VELTO_RECORD(SalesStats);
};

struct UserRoleStat
{
    QString id;
    QString name;
    QString slug;
    qint64 count = 0;
    std::optional<QString> colorToken;
    std::optional<QString> iconName;
    std::optional<QString> description;
    std::optional<QString> link;
    VELTO_RECORD(UserRoleStat);
};

struct UserStats
{
    qint64 totalUsers = 0;
    qint64 active = 0;
    qint64 inactive = 0;
    QList<UserRoleStat> roles;
    VELTO_RECORD(UserStats);
    qsizetype rolesTotal = 0; // see dashboard_lists.h
};

struct RecentOrder
{
    QString id;
    QString orderNumber;
    QString patientName;
    DateTime orderDate;
    QString status;
    QString stage;
    double amount = 0;
    std::optional<QString> priority;
    std::optional<bool> isUrgent;
    VELTO_RECORD(RecentOrder);
};

// A chip of the dashboard's quick actions bar; `route` is an in-app location.
struct QuickAction
{
    QString id;
    QString label;
    std::optional<QString> colorToken;
    std::optional<QString> iconName;
    QString route;
    VELTO_RECORD(QuickAction);
};

struct LabAdminDashboardData
{
    std::optional<OrderStats> orderStats;
    std::optional<TestStats> testStats;
    std::optional<SalesStats> salesStats;
    std::optional<UserStats> userStats;
    std::optional<QList<RecentOrder>> recentOrders;
    std::optional<QList<QuickAction>> quickActions;
    VELTO_RECORD(LabAdminDashboardData);
    qsizetype recentOrdersTotal = 0; // see dashboard_lists.h
    qsizetype quickActionsTotal = 0; // see dashboard_lists.h
};

struct LabAssistantDashboardData
{
    std::optional<OrderStats> orderStats;
    std::optional<TestStats> testStats;
    std::optional<QList<RecentOrder>> recentOrders;
    std::optional<QList<QuickAction>> quickActions;
    VELTO_RECORD(LabAssistantDashboardData);
    qsizetype recentOrdersTotal = 0; // see dashboard_lists.h
    qsizetype quickActionsTotal = 0; // see dashboard_lists.h
};

struct CollectionStats
{
    qint64 totalToday = 0;
    qint64 completed = 0;
    qint64 pending = 0;
    qint64 cancelled = 0;
    VELTO_RECORD(CollectionStats);
};

struct CollectionTask
{
    QString id;
    QString orderId;
    QString patientName;
    QString address;
    QString appointmentDate; // "yyyy-MM-dd", kept as sent
    QString slot;
    QString stage;
    QString label;
    QString colorToken;
    QString iconName;
    VELTO_RECORD(CollectionTask);
};

struct FieldTask
{
    QString id;
    QString orderId;
    QString patientName;
    QString address;
    QString appointmentDate;
    QString slot;
    QString stage;
    QString label;
    QString colorToken;
    QString iconName;
    QString taskType; // "SERVICE" when absent
    std::optional<JsonObject> metadata;
    VELTO_RECORD(FieldTask);
};

struct PhlebotomistDashboardData
{
    std::optional<CollectionStats> collectionStats;
    std::optional<QList<CollectionTask>> todayCollections;
    std::optional<QList<CollectionTask>> upcomingCollections;
    std::optional<QList<CollectionTask>> recentCollections;
    VELTO_RECORD(PhlebotomistDashboardData);
    qsizetype todayCollectionsTotal = 0;    // see dashboard_lists.h
    qsizetype upcomingCollectionsTotal = 0; // see dashboard_lists.h
    qsizetype recentCollectionsTotal = 0;   // see dashboard_lists.h
};

struct FieldTechnicianDashboardData
{
    std::optional<CollectionStats> collectionStats;
    std::optional<QList<FieldTask>> todayTasks;
    std::optional<QList<FieldTask>> upcomingTasks;
    std::optional<QList<FieldTask>> recentTasks;
    std::optional<QString> department;
    VELTO_RECORD(FieldTechnicianDashboardData);
    qsizetype todayTasksTotal = 0;    // see dashboard_lists.h
    qsizetype upcomingTasksTotal = 0; // see dashboard_lists.h
    qsizetype recentTasksTotal = 0;   // see dashboard_lists.h
};

struct PendingClinicalTasks
{
    qint64 investigations = 0;
    qint64 reports = 0;
    qint64 reviews = 0;
    qint64 consultations = 0;
    VELTO_RECORD(PendingClinicalTasks);
};

struct ClinicalInvestigation
{
    QString id;
    QString orderId;
    QString patientName;
    QString testName;
    QString testCategory; // "GENERAL" when absent
    QString priority;
    DateTime assignedAt;
    std::optional<JsonObject> clinicalData;
    VELTO_RECORD(ClinicalInvestigation);
};

struct ClinicalReport
{
    QString id;
    QString orderId;
    QString patientName;
    QList<QString> tests;
    DateTime dueDate;
    std::optional<QString> findings;
    QString status; // "PENDING" when absent
    VELTO_RECORD(ClinicalReport);
    qsizetype testsTotal = 0; // see dashboard_lists.h
};

struct ClinicianDashboardData
{
    QString specialization; // the answer's, else the one of the user's role
    std::optional<PendingClinicalTasks> pendingTasks;
    std::optional<QList<ClinicalInvestigation>> pendingInvestigations;
    std::optional<QList<ClinicalReport>> pendingReports;
    VELTO_RECORD(ClinicianDashboardData);
    qsizetype pendingInvestigationsTotal = 0; // see dashboard_lists.h
    qsizetype pendingReportsTotal = 0;        // see dashboard_lists.h

    static ClinicianDashboardData fromJson(const nlohmann::ordered_json &json, const QString &userRole);
    // "Pathology" for "PATHOLOGIST" and so on; "Clinical" for any other role.
    static QString _getSpecializationFromRole(const QString &userRole);
};

// The data block: one of the five role records, or the JSON value as it came when no
// role record applies (null when absent).
using DashboardData = std::variant<JsonValue, LabAdminDashboardData, LabAssistantDashboardData,
                                   PhlebotomistDashboardData, FieldTechnicianDashboardData, ClinicianDashboardData>;

struct LabDashboardResponse
{
    QString labId;
    QString labName;
    QString userRole;
    LabInfo labInfo;
    DashboardData dashboardData;

    // Throws ReadError on any failure; the answer is then not kept at all.
    static LabDashboardResponse fromJson(const nlohmann::ordered_json &json);
    nlohmann::ordered_json toJson() const;

    // The dashboard type code that the data's keys name (in a fixed order), else the one
    // of the user's role (compared exactly); nullopt when neither names one.
    // Either may be null (absent).
    static std::optional<QString> _inferDashboardType(const nlohmann::ordered_json *data,
                                                      const nlohmann::ordered_json *userRole);
    // The role record that `type` names, read from an object; anything else kept as it came.
    static DashboardData _parseDashboardData(const std::optional<QString> &type, const nlohmann::ordered_json *data,
                                             const QString &userRole);

    bool hasRoleDashboard() const { return dashboardData.index() != 0; }
};

} // namespace velto

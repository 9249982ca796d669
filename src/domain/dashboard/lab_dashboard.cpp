/*
 * Reads a lab's dashboard answer into a record that fits the user's role, and writes it back as
 * JSON. LabDashboardResponse::fromJson settles the dashboard type first, from the given type, the
 * keys of the data or the role, and then hands the data to the matching block's reader. Each block
 * describes itself with a field table; blocks with bounded lists also have a fromJson by hand that
 * notes how long a shortened list was. Data of an unknown type is kept as raw JSON instead of
 * failing.
 */
#include "lab_dashboard.h"
#include "dashboard_read.h"

#include <array>
#include <string_view>

namespace velto {

using detail::Json;
namespace rd = dashboard_read;

// The deduced return type makes order matter throughout: a record's fields() must be defined
// before the macro or reader that uses its table.
auto LabInfo::fields()
{
    using T = LabInfo;
    return std::tuple{field(&T::email, "email").orDefault(QString()),
                      field(&T::phone, "phone").orDefault(QString()),
                      field(&T::address, "address").orDefault(QString()),
                      field(&T::city, "city").orDefault(QString()),
                      field(&T::state, "state").orDefault(QString()),
                      field(&T::status, "status").orDefault(QStringLiteral("ACTIVE")),
                      field(&T::logoUrl, "logoUrl")};
}
VELTO_DEFINE_SPARSE_DASHBOARD_RECORD(LabInfo)

// The two stat kinds share one field table.
template <class T>
auto statItemFields()
{
    // T only has to have members with these names, so a rename in one stat type must be made in
    // the other too. The count goes through rd::count: absent or null gives 0, 3 is read as 3, and
    // 3.0 fails.
    return std::tuple{field(&T::id, "id"),
                      field(&T::title, "title"),
                      field(&T::count, "count").readWith(&rd::count),
                      field(&T::subtitle, "subtitle"),
                      field(&T::colorToken, "colorToken"),
                      field(&T::iconName, "iconName"),
                      field(&T::link, "link")};
}
auto OrderStatItem::fields()
{
    return statItemFields<OrderStatItem>();
}
VELTO_DEFINE_SPARSE_DASHBOARD_RECORD(OrderStatItem)
auto TestStatItem::fields()
{
    return statItemFields<TestStatItem>();
}
VELTO_DEFINE_SPARSE_DASHBOARD_RECORD(TestStatItem)

// The two counter blocks: a total and the stat items, of which a long list keeps the first.
template <class T, class Item>
auto counterFields(qint64 T::*total, const char *totalKey)
{
    // The total's name differs between the blocks, so its member and key are passed in, while
    // `stats` must be called that in both. An absent or null list reads as empty.
    return std::tuple{field(total, totalKey).readWith(&rd::count),
                      field(&T::stats, "stats").orDefault(QList<Item>()).readWith(&rd::keptOrEmpty<Item>)};
}

// Used by both counter blocks in place of the plain record reader.
template <class T>
T readCounters(const Json &json)
{
    T out = detail::readRecord<T>(json);
    // The size has to come from the JSON, since the list just read is already cut. With 60 items
    // the list holds 50 and statsTotal is 60; with exactly 50 nothing was dropped and statsTotal
    // stays 0, so entryCount gives 60 and 50.
    out.statsTotal = rd::totalOf(json, "stats");
    return out;
}

auto OrderStats::fields()
{
    return counterFields<OrderStats, OrderStatItem>(&OrderStats::totalOrders, "totalOrders");
}
OrderStats OrderStats::fromJson(const Json &json)
{
    return readCounters<OrderStats>(json);
}
// The WRITING form leaves fromJson out, because it is defined above; the full macro would define
// it a second time. statsTotal is not in the field table, so it is not written, and a record
// written after being cut reads back with a total of 0.
VELTO_DEFINE_SPARSE_DASHBOARD_RECORD_WRITING(OrderStats)

auto TestStats::fields()
{
    return counterFields<TestStats, TestStatItem>(&TestStats::totalTests, "totalTests");
}
TestStats TestStats::fromJson(const Json &json)
{
    return readCounters<TestStats>(json);
}
VELTO_DEFINE_SPARSE_DASHBOARD_RECORD_WRITING(TestStats)

auto SalesStats::fields()
{
    using T = SalesStats;
    // The amounts start from 0.0, not 0, so that the default is a double like the values it stands
    // in for.
    return std::tuple{field(&T::revenue, "revenue").orDefault(0.0),
                      field(&T::pendingSettlements, "pendingSettlements").orDefault(0.0),
                      field(&T::completedSettlements, "completedSettlements").orDefault(0.0),
                      field(&T::reportUrl, "reportUrl").orDefault(QString())};
}
VELTO_DEFINE_SPARSE_DASHBOARD_RECORD(SalesStats)

auto UserRoleStat::fields()
{
    using T = UserRoleStat;
    return std::tuple{field(&T::id, "id"),
                      field(&T::name, "name"),
                      field(&T::slug, "slug"),
                      field(&T::count, "count").readWith(&rd::count),
                      field(&T::colorToken, "colorToken"),
                      field(&T::iconName, "iconName"),
                      field(&T::description, "description"),
                      field(&T::link, "link")};
}
VELTO_DEFINE_SPARSE_DASHBOARD_RECORD(UserRoleStat)

auto UserStats::fields()
{
    using T = UserStats;
    // The three counters are read independently; nothing here checks that active and inactive add
    // up to totalUsers.
    return std::tuple{
        field(&T::totalUsers, "totalUsers").readWith(&rd::count), field(&T::active, "active").readWith(&rd::count),
        field(&T::inactive, "inactive").readWith(&rd::count),
        field(&T::roles, "roles").orDefault(QList<UserRoleStat>()).readWith(&rd::keptOrEmpty<UserRoleStat>)};
}
UserStats UserStats::fromJson(const Json &json)
{
    UserStats out = detail::readRecord<UserStats>(json);
    // Must follow the read, which replaces the whole record. The key has to match the one in the
    // table: a misspelt key finds nothing and gives 0, which looks like a whole list.
    out.rolesTotal = rd::totalOf(json, "roles");
    return out;
}
VELTO_DEFINE_SPARSE_DASHBOARD_RECORD_WRITING(UserStats)

auto RecentOrder::fields()
{
    using T = RecentOrder;
    return std::tuple{field(&T::id, "id"),
                      field(&T::orderNumber, "orderNumber"),
                      field(&T::patientName, "patientName"),
                      field(&T::orderDate, "orderDate"),
                      field(&T::status, "status"),
                      field(&T::stage, "stage"),
                      field(&T::amount, "amount"),
                      field(&T::priority, "priority"),
                      field(&T::isUrgent, "isUrgent")};
}
VELTO_DEFINE_SPARSE_DASHBOARD_RECORD(RecentOrder)

// Written with every key, an absent token or icon as null.
auto QuickAction::fields()
{
    using T = QuickAction;
    return std::tuple{field(&T::id, "id"), field(&T::label, "label"), field(&T::colorToken, "colorToken"),
                      field(&T::iconName, "iconName"), field(&T::route, "route")};
}
VELTO_DEFINE_RECORD(QuickAction)

// The administrator's and the assistant's blocks share their two lists.
template <class T>
auto labDeskLists()
{
    // Unlike the stats lists, an absent or null list stays absent instead of becoming empty, so
    // the sparse writer leaves its key out. An empty array is a present list and is written as
    // one.
    return std::tuple{field(&T::recentOrders, "recentOrders").readWith(&rd::optionalKept<RecentOrder>),
                      field(&T::quickActions, "quickActions").readWith(&rd::optionalKept<QuickAction>)};
}

template <class T>
T readLabDesk(const Json &json)
{
    // T needs both lists and both totals. A list that was absent gets a total of 0, the same as
    // one that was read whole.
    T out = detail::readRecord<T>(json);
    out.recentOrdersTotal = rd::totalOf(json, "recentOrders");
    out.quickActionsTotal = rd::totalOf(json, "quickActions");
    return out;
}

auto LabAdminDashboardData::fields()
{
    using T = LabAdminDashboardData;
    // The writer walks the tuple from front to back, so the stat blocks are written before the two
    // shared lists.
    return std::tuple_cat(std::tuple{field(&T::orderStats, "orderStats"), field(&T::testStats, "testStats"),
                                     field(&T::salesStats, "salesStats"), field(&T::userStats, "userStats")},
                          labDeskLists<T>());
}
LabAdminDashboardData LabAdminDashboardData::fromJson(const Json &json)
{
    return readLabDesk<LabAdminDashboardData>(json);
}
VELTO_DEFINE_SPARSE_DASHBOARD_RECORD_WRITING(LabAdminDashboardData)

auto LabAssistantDashboardData::fields()
{
    using T = LabAssistantDashboardData;
    // Without the sales and user blocks that the administrator has; _inferDashboardType relies on
    // those two keys to tell the blocks apart.
    return std::tuple_cat(std::tuple{field(&T::orderStats, "orderStats"), field(&T::testStats, "testStats")},
                          labDeskLists<T>());
}
LabAssistantDashboardData LabAssistantDashboardData::fromJson(const Json &json)
{
    return readLabDesk<LabAssistantDashboardData>(json);
}
VELTO_DEFINE_SPARSE_DASHBOARD_RECORD_WRITING(LabAssistantDashboardData)

auto CollectionStats::fields()
{
    using T = CollectionStats;
    return std::tuple{field(&T::totalToday, "totalToday").readWith(&rd::count),
                      field(&T::completed, "completed").readWith(&rd::count),
                      field(&T::pending, "pending").readWith(&rd::count),
                      field(&T::cancelled, "cancelled").readWith(&rd::count)};
}
VELTO_DEFINE_SPARSE_DASHBOARD_RECORD(CollectionStats)

template <class T>
auto taskFields()
{
    // Collection tasks and field tasks have these ten fields in common; a field added here must
    // exist in both types.
    return std::tuple{field(&T::id, "id"),
                      field(&T::orderId, "orderId"),
                      field(&T::patientName, "patientName"),
                      field(&T::address, "address"),
                      field(&T::appointmentDate, "appointmentDate"),
                      field(&T::slot, "slot"),
                      field(&T::stage, "stage"),
                      field(&T::label, "label"),
                      field(&T::colorToken, "colorToken"),
                      field(&T::iconName, "iconName")};
}
auto CollectionTask::fields()
{
    return taskFields<CollectionTask>();
}
VELTO_DEFINE_SPARSE_DASHBOARD_RECORD(CollectionTask)

auto FieldTask::fields()
{
    using T = FieldTask;
    // The two extra fields follow the ten shared ones, also in the written JSON. A task without a
    // type counts as "SERVICE".
    return std::tuple_cat(taskFields<T>(),
                          std::tuple{field(&T::taskType, "taskType").orDefault(QStringLiteral("SERVICE")),
                                     field(&T::metadata, "metadata")});
}
VELTO_DEFINE_SPARSE_DASHBOARD_RECORD(FieldTask)

auto PhlebotomistDashboardData::fields()
{
    using T = PhlebotomistDashboardData;
    // Each list is bounded on its own, so up to 50 entries are kept in each of the three, and each
    // has its own total below.
    return std::tuple{field(&T::collectionStats, "collectionStats"),
                      field(&T::todayCollections, "todayCollections").readWith(&rd::optionalKept<CollectionTask>),
                      field(&T::upcomingCollections, "upcomingCollections").readWith(&rd::optionalKept<CollectionTask>),
                      field(&T::recentCollections, "recentCollections").readWith(&rd::optionalKept<CollectionTask>)};
}
PhlebotomistDashboardData PhlebotomistDashboardData::fromJson(const Json &json)
{
    PhlebotomistDashboardData out = detail::readRecord<PhlebotomistDashboardData>(json);
    // One call per bounded list of the table. A further list needs its own line here, or its total
    // would not reflect what was cut.
    out.todayCollectionsTotal = rd::totalOf(json, "todayCollections");
    out.upcomingCollectionsTotal = rd::totalOf(json, "upcomingCollections");
    out.recentCollectionsTotal = rd::totalOf(json, "recentCollections");
    return out;
}
VELTO_DEFINE_SPARSE_DASHBOARD_RECORD_WRITING(PhlebotomistDashboardData)

auto FieldTechnicianDashboardData::fields()
{
    using T = FieldTechnicianDashboardData;
    return std::tuple{field(&T::collectionStats, "collectionStats"),
                      field(&T::todayTasks, "todayTasks").readWith(&rd::optionalKept<FieldTask>),
                      field(&T::upcomingTasks, "upcomingTasks").readWith(&rd::optionalKept<FieldTask>),
                      field(&T::recentTasks, "recentTasks").readWith(&rd::optionalKept<FieldTask>),
                      field(&T::department, "department")};
}
FieldTechnicianDashboardData FieldTechnicianDashboardData::fromJson(const Json &json)
{
    FieldTechnicianDashboardData out = detail::readRecord<FieldTechnicianDashboardData>(json);
    // With 70 tasks today and 10 upcoming, todayTasksTotal becomes 70 and upcomingTasksTotal 0,
    // since only the first list was cut.
    out.todayTasksTotal = rd::totalOf(json, "todayTasks");
    out.upcomingTasksTotal = rd::totalOf(json, "upcomingTasks");
    out.recentTasksTotal = rd::totalOf(json, "recentTasks");
    return out;
}
VELTO_DEFINE_SPARSE_DASHBOARD_RECORD_WRITING(FieldTechnicianDashboardData)

auto PendingClinicalTasks::fields()
{
    using T = PendingClinicalTasks;
    return std::tuple{field(&T::investigations, "investigations").readWith(&rd::count),
                      field(&T::reports, "reports").readWith(&rd::count),
                      field(&T::reviews, "reviews").readWith(&rd::count),
                      field(&T::consultations, "consultations").readWith(&rd::count)};
}
VELTO_DEFINE_SPARSE_DASHBOARD_RECORD(PendingClinicalTasks)

auto ClinicalInvestigation::fields()
{
    using T = ClinicalInvestigation;
    return std::tuple{field(&T::id, "id"),
                      field(&T::orderId, "orderId"),
                      field(&T::patientName, "patientName"),
                      field(&T::testName, "testName"),
                      field(&T::testCategory, "testCategory").orDefault(QStringLiteral("GENERAL")),
                      field(&T::priority, "priority"),
                      field(&T::assignedAt, "assignedAt"),
                      field(&T::clinicalData, "clinicalData")};
}
VELTO_DEFINE_SPARSE_DASHBOARD_RECORD(ClinicalInvestigation)

auto ClinicalReport::fields()
{
    using T = ClinicalReport;
    // `tests` is the one list here that must be given: absent or null fails the read, while an
    // empty array passes. It is still cut to the first 50 names.
    return std::tuple{field(&T::id, "id"),
                      field(&T::orderId, "orderId"),
                      field(&T::patientName, "patientName"),
                      field(&T::tests, "tests").readWith(&rd::requiredKept<QString>),
                      field(&T::dueDate, "dueDate"),
                      field(&T::findings, "findings"),
                      field(&T::status, "status").orDefault(QStringLiteral("PENDING"))};
}
ClinicalReport ClinicalReport::fromJson(const Json &json)
{
    ClinicalReport out = detail::readRecord<ClinicalReport>(json);
    // Counted for each report by itself, apart from the total that the clinician's block keeps for
    // its list of reports.
    out.testsTotal = rd::totalOf(json, "tests");
    return out;
}
VELTO_DEFINE_SPARSE_DASHBOARD_RECORD_WRITING(ClinicalReport)

namespace {

// Read as absent (null) here; the role-aware reader fills it in.
QString optionalText(const Json *v)
{
    // Returning a null text keeps a missing specialization from failing the read. A value that is
    // present still goes through the text codec.
    if (!v || v->is_null())
        return QString();
    return detail::Codec<QString>::read(*v);
}

} // namespace

auto ClinicianDashboardData::fields()
{
    using T = ClinicianDashboardData;
    return std::tuple{
        field(&T::specialization, "specialization").readWith(&optionalText), field(&T::pendingTasks, "pendingTasks"),
        field(&T::pendingInvestigations, "pendingInvestigations").readWith(&rd::optionalKept<ClinicalInvestigation>),
        field(&T::pendingReports, "pendingReports").readWith(&rd::optionalKept<ClinicalReport>)};
}
ClinicianDashboardData ClinicianDashboardData::fromJson(const Json &json)
{
    // This overload knows no role, so a missing specialization stays null; the overload with
    // userRole builds on it.
    ClinicianDashboardData out = detail::readRecord<ClinicianDashboardData>(json);
    out.pendingInvestigationsTotal = rd::totalOf(json, "pendingInvestigations");
    out.pendingReportsTotal = rd::totalOf(json, "pendingReports");
    return out;
}
VELTO_DEFINE_SPARSE_DASHBOARD_RECORD_WRITING(ClinicianDashboardData)

ClinicianDashboardData ClinicianDashboardData::fromJson(const Json &json, const QString &userRole)
{
    ClinicianDashboardData out = fromJson(json);
    // Looks at the JSON again because the field alone does not say enough: an empty text that was
    // sent must be kept, and compares equal to the null text of a missing one. The object check
    // comes first because get_ref throws on another kind.
    const Json *given = json.is_object() ? detail::findKey(json.get_ref<const Json::object_t &>(), "specialization")
                                         : nullptr;
    // Only an absent or null value is replaced: with the role "CARDIOLOGIST" it becomes
    // "Cardiology", while a specialization that was sent stays whatever the role.
    if (!given || given->is_null())
        out.specialization = _getSpecializationFromRole(userRole);
    return out;
}

QString ClinicianDashboardData::_getSpecializationFromRole(const QString &userRole)
{
    static const std::pair<const char *, const char *> table[] = {
        {"PATHOLOGIST", "Pathology"}, {"RADIOLOGIST", "Radiology"},     {"CARDIOLOGIST", "Cardiology"},
        {"NEUROLOGIST", "Neurology"}, {"PULMONOLOGIST", "Pulmonology"}, {"GASTROENTEROLOGIST", "Gastroenterology"},
    };
    for (const auto &[role, name] : table) {
        // An exact, case-sensitive match: "pathologist" does not find "PATHOLOGIST" and ends at
        // the general name below.
        if (userRole == QLatin1String(role))
            return QString::fromLatin1(name);
    }
    return QStringLiteral("Clinical");
}

// ---- the whole answer ----

std::optional<QString> LabDashboardResponse::_inferDashboardType(const Json *data, const Json *userRole)
{
    // Collections before tasks before clinical keys; sales and users before the keys an
    // assistant's block shares with an administrator's.
    static const std::pair<std::string_view, const char *> keys[] = {
        {"todayCollections", "PHLEBOTOMIST"},
        {"upcomingCollections", "PHLEBOTOMIST"},
        {"recentCollections", "PHLEBOTOMIST"},
        {"todayTasks", "FIELD_TECHNICIAN"},
        {"upcomingTasks", "FIELD_TECHNICIAN"},
        {"recentTasks", "FIELD_TECHNICIAN"},
        {"pendingInvestigations", "CLINICIAN"},
        {"pendingReports", "CLINICIAN"},
        {"pendingTasks", "CLINICIAN"},
        {"salesStats", "LAB_ADMIN"},
        {"userStats", "LAB_ADMIN"},
        {"orderStats", "LAB_ASSISTANT"},
        {"testStats", "LAB_ASSISTANT"},
        {"recentOrders", "LAB_ASSISTANT"},
        {"quickActions", "LAB_ASSISTANT"},
    };
    // The table is searched in its own order, not in that of the JSON. Data with orderStats first
    // and salesStats later is therefore LAB_ADMIN, because salesStats stands higher in the table.
    // A key that matches also outranks the role.
    if (data && data->is_object()) {
        const auto &object = data->get_ref<const Json::object_t &>();
        for (const auto &[key, type] : keys) {
            if (detail::findKey(object, key)) // a null value counts as present
                return QString::fromLatin1(type);
        }
    }
    // Reached when the data is no object or has none of the keys. A role that is missing or not a
    // text gives no type here instead of an error; fromJson demands the role later.
    if (!userRole || !userRole->is_string())
        return std::nullopt;
    const std::string &role = userRole->get_ref<const std::string &>();
    // Two roles share the administrator's dashboard, so PROVIDER cannot simply be passed through
    // like the roles below.
    if (role == "PROVIDER" || role == "LAB_ADMIN")
        return QStringLiteral("LAB_ADMIN");
    if (role == "LAB_ASSISTANT" || role == "PHLEBOTOMIST" || role == "FIELD_TECHNICIAN")
        return QString::fromStdString(role);
    static const std::array clinical = {"PATHOLOGIST", "RADIOLOGIST",   "CARDIOLOGIST",
                                        "NEUROLOGIST", "PULMONOLOGIST", "GASTROENTEROLOGIST"};
    // The role is a std::string, so this compares characters, not pointers. The clinical
    // specialities all lead to one dashboard type, and the speciality itself is recovered later
    // from the role.
    for (const char *c : clinical) {
        if (role == c)
            return QStringLiteral("CLINICIAN");
    }
    return std::nullopt;
}

// Expects the type in upper case, as fromJson passes it, since the comparisons are exact. An empty
// type equals none of the names and so reaches the raw JSON at the end.
DashboardData LabDashboardResponse::_parseDashboardData(const std::optional<QString> &type, const Json *data,
                                                        const QString &userRole)
{
    // Checked before the type, so an array or a number is kept raw even when the type is known.
    // Missing data gives a default JsonValue.
    if (!data || !data->is_object())
        return data ? JsonValue(*data) : JsonValue();
    if (type == QLatin1String("LAB_ADMIN"))
        return LabAdminDashboardData::fromJson(*data);
    if (type == QLatin1String("LAB_ASSISTANT"))
        return LabAssistantDashboardData::fromJson(*data);
    if (type == QLatin1String("PHLEBOTOMIST"))
        return PhlebotomistDashboardData::fromJson(*data);
    if (type == QLatin1String("FIELD_TECHNICIAN"))
        return FieldTechnicianDashboardData::fromJson(*data);
    // The only block that needs the role, to fill in a missing specialization.
    if (type == QLatin1String("CLINICIAN"))
        return ClinicianDashboardData::fromJson(*data, userRole);
    // An unknown type does not fail the answer: its data is kept and toJson can write it back.
    return JsonValue(*data);
}

namespace {

// A given type's text form: texts as they are, anything else as its JSON text.
QString typeText(const Json &given)
{
    // Dumping a text would put quotes around it, and it would then match no type name. A given 5
    // becomes "5", which names no type, so its data stays raw.
    if (given.is_string())
        return QString::fromStdString(given.get<std::string>());
    return QString::fromStdString(given.dump());
}

QString requiredText(const Json::object_t &object, std::string_view key)
{
    const Json *v = detail::findKey(object, key);
    try {
        if (!v || v->is_null())
            throw ReadError("a required value is absent or null");
        return detail::Codec<QString>::read(*v);
    } catch (ReadError &err) {
        // Adds the key to the error and rethrows the same object, so the caller learns which text
        // was missing or of the wrong kind.
        err.prependKey(key);
        throw;
    }
}

} // namespace

LabDashboardResponse LabDashboardResponse::fromJson(const Json &json)
{
    try {
        // Has to come before get_ref, which would throw the JSON library's own error instead of a
        // ReadError.
        if (!json.is_object())
            detail::wrongKind("an object", json);
        const auto &object = json.get_ref<const Json::object_t &>();
        const Json *userRole = detail::findKey(object, "userRole");
        const Json *data = detail::findKey(object, "dashboardData");
        // From here on null and absent are one case: no keys to infer a type from and no block to
        // read.
        if (data && data->is_null())
            data = nullptr;
        const Json *given = detail::findKey(object, "dashboardType");

        std::optional<QString> type;
        // A type that was given wins without a look at the data; inference is only for an absent
        // or null one.
        if (!given || given->is_null())
            type = _inferDashboardType(data, userRole);
        else
            type = typeText(*given);
        // Lets a given "lab_admin" select the same block as "LAB_ADMIN". If there is still no
        // type, the data will be kept raw.
        if (type)
            type = type->toUpper();

        LabDashboardResponse out;
        // The texts are demanded in this order, so with several missing the error names the first.
        // userRole must be set before the data is parsed, because the clinician's block uses it.
        out.labId = requiredText(object, "labId");
        out.labName = requiredText(object, "labName");
        out.userRole = requiredText(object, "userRole");
        const Json *info = detail::findKey(object, "labInfo");
        // Absent, null and any other kind share this one message, which names the key itself.
        if (!info || !info->is_object())
            throw ReadError("`labInfo` must be an object");
        out.labInfo = LabInfo::fromJson(*info);
        try {
            out.dashboardData = _parseDashboardData(type, data, out.userRole);
        } catch (ReadError &err) {
            // Puts the outer key in front of the path the block's reader has built, before the
            // outer handler adds the record name.
            err.prependKey("dashboardData");
            throw;
        }
        return out;
    } catch (ReadError &err) {
        err.setRecord("LabDashboardResponse");
        throw;
    }
}

Json LabDashboardResponse::toJson() const
{
    // The chosen dashboard type is not written as a key; it survives only in which alternative
    // dashboardData holds.
    Json out = Json::object();
    out["labId"] = labId.toStdString();
    out["labName"] = labName.toStdString();
    out["userRole"] = userRole.toStdString();
    out["labInfo"] = labInfo.toJson();
    std::visit(
        [&](const auto &data) {
            using D = std::decay_t<decltype(data)>;
            // The lambda is compiled once for each alternative, and `if constexpr` drops the other
            // branch, so raw JSON needs no toJson and the blocks need no isNull.
            if constexpr (std::is_same_v<D, JsonValue>) {
                // Raw data that is null leaves the key out, so an answer that came without data is
                // written without it.
                if (!data.isNull())
                    out["dashboardData"] = data.json();
            } else {
                out["dashboardData"] = data.toJson();
            }
        },
        dashboardData);
    return out;
}

} // namespace velto

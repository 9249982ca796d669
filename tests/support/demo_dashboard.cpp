// The demo's dashboards: the lab home of LAB-001 for each role of the demo accounts (the
// role comes from the signed-in account), a lab whose answer names no dashboard
// (LAB-002), and the provider's home dashboard. Times are counted from the moment asked.
#include "demo_data.h"

#include "stub_backend.h"

#include <QDateTime>

#include <nlohmann/json.hpp>

namespace velto::test {

namespace {

using Json = nlohmann::ordered_json;

std::string localIn(qint64 seconds)
{
    return QDateTime::currentDateTime().addSecs(seconds).toString(Qt::ISODate).toStdString();
}

std::string dayIn(int days)
{
    return QDate::currentDate().addDays(days).toString(Qt::ISODate).toStdString();
}

Json labInfo()
{
    return {{"email", "indiranagar@velto.demo"}, {"phone", "+91 80 4000 0001"},
            {"address", "12, 100 Feet Road, Indiranagar"}, {"city", "Bengaluru"}, {"state", "Karnataka"},
            {"status", "ACTIVE"}, {"logoUrl", nullptr}};
}

Json stat(const char *id, const char *title, int count, const char *subtitle, const char *color, const char *icon,
          const std::string &link)
{
    Json s{{"id", id}, {"title", title}, {"count", count}, {"subtitle", subtitle}, {"colorToken", color},
           {"iconName", icon}};
    if (!link.empty())
        s["link"] = link;
    return s;
}

Json quickActions()
{
    return Json::array({
        {{"id", "qa-orders"}, {"label", "Orders"}, {"colorToken", "PRIMARY"}, {"iconName", "clipboard-list"},
         {"route", "/labs/LAB-001/orders"}},
        {{"id", "qa-today"}, {"label", "Today's visits"}, {"colorToken", "INFO"}, {"iconName", "calendar"},
         {"route", "/labs/LAB-001/orders?appointment=TODAY"}},
        {{"id", "qa-tests"}, {"label", "Test catalogue"}, {"colorToken", "SUCCESS"}, {"iconName", "microscope"},
         {"route", "/labs/LAB-001/tests"}},
        {{"id", "qa-settings"}, {"label", "Settings"}, {"colorToken", "WARNING"}, {"iconName", "settings"},
         {"route", "/labs/LAB-001/settings"}},
    });
}

Json orderStats()
{
    const std::string orders = "/labs/LAB-001/orders";
    return {{"totalOrders", 25},
            {"stats", Json::array({
                          stat("pending", "To confirm", 3, "Awaiting confirmation", "WARNING", "clock",
                               orders + "?status=PENDING_PROVIDER_CONFIRMATION"),
                          stat("today", "Today", 5, "Appointments today", "INFO", "calendar",
                               orders + "?appointment=TODAY"),
                          stat("progress", "In progress", 6, "Being served", "PRIMARY", "activity", orders),
                          stat("completed", "Completed", 14, "Reports delivered", "SUCCESS", "check-circle",
                               orders + "?appointment=COMPLETED"),
                          stat("cancelled", "Cancelled", 2, "This month", "ERROR", "circle-x", ""),
                      })}};
}

Json testStats()
{
    return {{"totalTests", 6},
            {"stats", Json::array({
                          stat("mapped", "Mapped", 4, "With prices", "SUCCESS", "check-circle", "/labs/LAB-001/tests"),
                          stat("unmapped", "Not mapped", 2, "From the catalogue", "WARNING", "file-plus",
                               "/labs/LAB-001/tests"),
                      })}};
}

Json recentOrders()
{
    struct Row
    {
        const char *id, *patient, *status, *stage;
        double amount;
        qint64 hoursAgo;
        bool urgent;
    };
    const Row rows[] = {
        {"ORD-2026-001043", "Arjun Patel", "CONFIRMATION_PENDING", "PENDING_PROVIDER_CONFIRMATION", 1249.5, 1, true},
        {"ORD-2026-001044", "Meena Iyer", "CONFIRMED", "PHLEBOTOMIST_ASSIGNED", 899, 3, false},
        {"ORD-2026-001048", "Sneha Reddy", "IN_PROGRESS", "PROCESSING_IN_PROGRESS", 2450, 20, false},
        {"ORD-2026-001046", "Fatima Khan", "COMPLETED", "COMPLETED", 1850, 30, false},
        {"ORD-2026-001047", "Vikram Singh", "CANCELLED", "CANCELLED", 650, 52, false},
    };
    Json out = Json::array();
    for (const Row &r : rows) {
        Json o{{"id", r.id}, {"orderNumber", r.id}, {"patientName", r.patient}, {"orderDate", localIn(-r.hoursAgo * 3600)},
               {"status", r.status}, {"stage", r.stage}, {"amount", r.amount}, {"priority", r.urgent ? "HIGH" : "NORMAL"}};
        if (r.urgent)
            o["isUrgent"] = true;
        out.push_back(o);
    }
    return out;
}

Json adminBlock()
{
    Json roles = Json::array({
        {{"id", "r1"}, {"name", "Lab Administrator"}, {"slug", "lab-admin"}, {"count", 1}, {"colorToken", "PRIMARY"},
         {"iconName", "shield"}, {"link", "/labs/LAB-001/users"}},
        {{"id", "r2"}, {"name", "Lab Assistant"}, {"slug", "lab-assistant"}, {"count", 2}, {"colorToken", "INFO"},
         {"iconName", "user"}, {"link", "/labs/LAB-001/users"}},
        {{"id", "r3"}, {"name", "Phlebotomist"}, {"slug", "phlebotomist"}, {"count", 3}, {"colorToken", "SUCCESS"},
         {"iconName", "syringe"}},
        {{"id", "r4"}, {"name", "Field Technician"}, {"slug", "field-technician"}, {"count", 2},
         {"colorToken", "WARNING"}, {"iconName", "stethoscope"}},
    });
    return {{"quickActions", quickActions()},
            {"orderStats", orderStats()},
            {"testStats", testStats()},
            {"salesStats", {{"revenue", 184250.5}, {"pendingSettlements", 12500}, {"completedSettlements", 96000},
                            {"reportUrl", ""}}},
            {"userStats", {{"totalUsers", 8}, {"active", 7}, {"inactive", 1}, {"roles", roles}}},
            {"recentOrders", recentOrders()}};
}

Json assistantBlock()
{
    return {{"quickActions", quickActions()}, {"orderStats", orderStats()}, {"testStats", testStats()},
            {"recentOrders", recentOrders()}};
}

Json collection(const char *order, const char *patient, const char *address, int day, const char *slot,
                const char *stage, const char *label)
{
    return {{"id", std::string("T-") + order}, {"orderId", order}, {"patientName", patient}, {"address", address},
            {"appointmentDate", dayIn(day)}, {"slot", slot}, {"stage", stage}, {"label", label},
            {"colorToken", "INFO"}, {"iconName", "clock"}};
}

Json phlebotomistBlock()
{
    return {{"collectionStats", {{"totalToday", 4}, {"completed", 1}, {"pending", 3}, {"cancelled", 0}}},
            {"todayCollections",
             Json::array({collection("ORD-2026-001044", "Meena Iyer", "7, 4th Cross, HAL 2nd Stage, Indiranagar", 0,
                                     "08:00 - 09:00", "PHLEBOTOMIST_ASSIGNED", "Assigned"),
                          collection("ORD-2026-001042", "Priya Sharma", "22, CMH Road, Indiranagar", 0, "07:00 - 08:00",
                                     "SAMPLE_RECEIVED_AT_LAB", "Sample at lab")})},
            {"upcomingCollections",
             Json::array({collection("ORD-2026-001051", "Anita Desai", "3, 80 Feet Road, Koramangala", 1, "07:00 - 08:00",
                                     "PHLEBOTOMIST_ASSIGNED", "Assigned"),
                          collection("ORD-2026-001052", "Rohan Gupta", "18, Double Road, Domlur", 1, "09:00 - 10:00",
                                     "PHLEBOTOMIST_ASSIGNED", "Assigned"),
                          collection("ORD-2026-001053", "Kavya Nair", "5, Old Airport Road, Murugeshpalya", 2,
                                     "08:00 - 09:00", "SLOT_SELECTED", "Slot booked"),
                          collection("ORD-2026-001054", "Imran Sheikh", "41, Defence Colony, Indiranagar", 3,
                                     "10:00 - 11:00", "SLOT_SELECTED", "Slot booked")})},
            {"recentCollections",
             Json::array({collection("ORD-2026-001046", "Fatima Khan", "9, 12th Main, HAL 2nd Stage", -1,
                                     "07:00 - 08:00", "SAMPLE_COLLECTED", "Collected")})}};
}

Json task(const Json &base, const char *type, const Json &metadata)
{
    Json t = base;
    t["taskType"] = type;
    if (!metadata.is_null())
        t["metadata"] = metadata;
    return t;
}

Json technicianBlock()
{
    const Json ecg = collection("ORD-2026-001045", "Rahul Verma", "14, 1st Main, Jeevan Bima Nagar", 0, "17:00 - 18:00",
                                "TECHNICIAN_ASSIGNED", "Assigned");
    const Json sample = collection("ORD-2026-001055", "Lakshmi Rao", "2, Wind Tunnel Road, Murugeshpalya", 1,
                                   "08:00 - 09:00", "TECHNICIAN_ASSIGNED", "Assigned");
    const Json setup = collection("ORD-2026-001056", "George Mathew", "60, Airport Road, Kodihalli", 2, "11:00 - 12:00",
                                  "SLOT_SELECTED", "Slot booked");
    const Json visit = collection("ORD-2026-001049", "Deepa Menon", "8, 6th Cross, Indiranagar", -1, "16:00 - 17:00",
                                  "SERVICE_COMPLETED", "Completed");
    return {{"collectionStats", {{"totalToday", 2}, {"completed", 0}, {"pending", 2}, {"cancelled", 0}}},
            {"todayTasks", Json::array({task(ecg, "ECG_COLLECTION", {{"equipment", "12-lead ECG"}, {"notes", "Resting ECG"}})})},
            {"upcomingTasks",
             Json::array({task(sample, "SAMPLE_COLLECTION",
                               {{"sampleType", "Blood"}, {"tests", {"CBC", "LFT"}}, {"specialInstructions", "Fasting"}}),
                          task(setup, "EQUIPMENT_SETUP", {{"device", "Holter monitor"}, {"duration", "24 hours"}})})},
            {"recentTasks", Json::array({task(visit, "home_visit", {{"purpose", "Follow-up"}})})},
            {"department", "CARDIOLOGY"}};
}

Json clinicianBlock()
{
    const auto investigation = [](const char *id, const char *order, const char *patient, const char *test,
                                  const char *category, const char *priority, qint64 minutesAgo) {
        return Json{{"id", id}, {"orderId", order}, {"patientName", patient}, {"testName", test},
                    {"testCategory", category}, {"priority", priority}, {"assignedAt", localIn(-minutesAgo * 60)}};
    };
    const auto report = [](const char *id, const char *order, const char *patient, Json tests, qint64 hoursAhead) {
        return Json{{"id", id}, {"orderId", order}, {"patientName", patient}, {"tests", std::move(tests)},
                    {"dueDate", localIn(hoursAhead * 3600)}};
    };
    return {{"pendingTasks", {{"investigations", 6}, {"reports", 3}, {"reviews", 2}, {"consultations", 1}}},
            {"pendingInvestigations",
             Json::array({investigation("I1", "ORD-2026-001048", "Sneha Reddy", "Complete Blood Count", "PATHOLOGY", "HIGH", 25),
                          investigation("I2", "ORD-2026-001042", "Priya Sharma", "Lipid Profile", "PATHOLOGY", "MEDIUM", 95),
                          investigation("I3", "ORD-2026-001057", "Harish Kumar", "Thyroid Panel", "GENERAL", "low", 300),
                          investigation("I4", "ORD-2026-001058", "Nisha Jain", "Chest X-Ray", "RADIOLOGY", "MEDIUM", 1500),
                          investigation("I5", "ORD-2026-001059", "Arvind Rao", "HbA1c", "PATHOLOGY", "LOW", 2900),
                          investigation("I6", "ORD-2026-001060", "Sara Thomas", "Vitamin D", "PATHOLOGY", "LOW", 3100)})},
            {"pendingReports",
             Json::array({report("R1", "ORD-2026-001046", "Fatima Khan", {"Complete Blood Count", "ESR"}, 20),
                          report("R2", "ORD-2026-001061", "Manoj Pillai", {"Liver Function Test"}, 71),
                          report("R3", "ORD-2026-001062", "Asha Kulkarni", {"Kidney Function Test", "Urine Routine"}, 24 * 5)})}};
}

Json labDashboard(const std::string &labId, const std::string &role)
{
    Json out{{"labId", labId}, {"labName", labId == "LAB-001" ? "Velto Diagnostics – Indiranagar" : "Velto Diagnostics – Whitefield"},
             {"userRole", role == "PROVIDER_ADMIN" ? "PROVIDER" : role}, {"labInfo", labInfo()}};
    if (labId != "LAB-001") {
        // A lab whose dashboard the backend does not know for this access.
        out["dashboardType"] = "RECEPTION";
        out["dashboardData"] = Json::object();
        out["labInfo"]["address"] = "";
        out["labInfo"]["status"] = "inactive";
        return out;
    }
    if (role == "LAB_ASSISTANT")
        out["dashboardData"] = assistantBlock();
    else if (role == "PHLEBOTOMIST")
        out["dashboardData"] = phlebotomistBlock();
    else if (role == "FIELD_TECHNICIAN")
        out["dashboardData"] = technicianBlock();
    else if (role == "PATHOLOGIST")
        out["dashboardData"] = clinicianBlock();
    else
        out["dashboardData"] = adminBlock();
    return out;
}

Json providerDashboard()
{
    const auto kpi = [](const char *label, const char *value, const char *sub, Json trend, const char *icon,
                        const char *color) {
        Json k{{"label", label}, {"value", value}, {"subLabel", sub}, {"iconName", icon}, {"colorToken", color}};
        if (!trend.is_null())
            k["trend"] = trend;
        return k;
    };
    const auto stage = [](const char *label, int count, const char *color, const char *route) {
        return Json{{"label", label}, {"count", count}, {"colorToken", color}, {"route", route}};
    };
    const auto business = [](const char *id, const char *name, const char *kind, const char *status, int orders,
                             const char *revenue, double trend, const char *color) {
        return Json{{"id", id},         {"name", name},       {"kind", kind},   {"status", status},
                    {"orders", orders}, {"revenue", revenue}, {"trend", trend}, {"statusColorToken", color}};
    };
    return {{"providerName", "Vikram Mehta"},
            {"kpis", Json::array({kpi("Revenue", "₹2.4L", "This month", 12.34, "banknote", "SUCCESS"),
                                  kpi("Orders", "312", "This month", 4.5, "clipboard-list", "PRIMARY"),
                                  kpi("Avg. order", "₹790", "Per order", -3.46, "receipt", "WARNING"),
                                  kpi("Businesses", "4", "Labs, pharmacies, clinics", nullptr, "building", "INFO")})},
            {"labPipeline", Json::array({stage("To confirm", 3, "WARNING", "/labs/LAB-001/orders?status=PENDING_PROVIDER_CONFIRMATION"),
                                         stage("Scheduled", 8, "INFO", "/labs/LAB-001/orders?appointment=UPCOMING"),
                                         stage("In progress", 6, "PRIMARY", "/labs/LAB-001/orders"),
                                         stage("Reporting", 4, "#7E57C2", "/labs/LAB-001/orders?stage=REPORT_PENDING"),
                                         stage("On hold", 0, "ERROR", "")})},
            {"pharmacyPipeline", Json::array()},
            {"clinicPipeline", Json::array()},
            {"businesses", Json::array({business("LAB-001", "Velto Diagnostics – Indiranagar", "lab", "Active", 212, "₹1.8L", 8.2, "SUCCESS"),
                                        business("LAB-002", "Velto Diagnostics – Whitefield", "lab", "Onboarding", 64, "₹42K", -2.5, "WARNING"),
                                        business("PH-001", "Velto Care Pharmacy", "pharmacy", "Active", 31, "₹18K", 0.0, "SUCCESS"),
                                        business("CL-001", "Velto Family Clinic", "clinic", "Paused", 5, "₹3K", -12.0, "ERROR")})},
            {"totalPipelineOrders", 21}};
}

} // namespace

QByteArray demoLabDashboard(const QString &labId, const char *role)
{
    return QByteArray::fromStdString(labDashboard(labId.toStdString(), role).dump());
}

QByteArray demoProviderDashboard()
{
    return QByteArray::fromStdString(providerDashboard().dump());
}

void installDemoDashboards(StubBackend &backend)
{
    backend.onPrefix("GET", QStringLiteral("/svc/providerDashboard/lab-dashboard/"), [](const RecordedRequest &r) {
        const std::string labId = r.path.section(u'/', -1).toStdString();
        if (labId != "LAB-001" && labId != "LAB-002")
            return StubReply::json(R"({"success":false,"message":"Lab not found"})", 404);
        const char *role = demoRoleOf(r);
        return StubReply::json(demoLabDashboard(QString::fromStdString(labId), role ? role : "LAB_ADMIN"));
    });
    backend.on("GET", QStringLiteral("/svc/providerDashboard/provider-dashboard"), [](const RecordedRequest &) {
        return StubReply::json(demoProviderDashboard());
    });
}

} // namespace velto::test

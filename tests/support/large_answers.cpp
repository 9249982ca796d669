/*
 * Makes answer bodies of a size set by the caller, with contents worked out from the entry index,
 * so the same arguments give the same bytes. The two dashboards are joined as text: small builders
 * splice the index into JSON fragments, and the public functions wrap the blocks they return. The
 * finance answers are built as ordered JSON values and dumped at the end, two of them inside a
 * success envelope. No state is kept between calls. The text half escapes nothing, so whatever is
 * spliced in must already be valid JSON where it lands.
 */
#include "large_answers.h"

#include <nlohmann/json.hpp>

#include <QDate>

#include <string>

namespace velto::test {

namespace {

// The body is written as text: built as JSON values it would take seconds in a debug
// build at ten thousand entries per list, longer than the screens it feeds.

// n objects made by `one(i)`, as a JSON array.
template <class One>
QByteArray array(int n, One one)
{
    // The brackets are written outside the loop, so n of 0 still gives a valid empty list, [].
    QByteArray out = "[";
    for (int i = 0; i < n; ++i) {
        // The comma goes before an entry, not after it, so none trails: three entries give
        // [a,b,c].
        if (i > 0)
            out += ',';
        // The index is handed over as text because the callers splice it into ids and labels, and
        // also unquoted as a JSON number.
        out += one(QByteArray::number(i));
    }
    return out + ']';
}

// The caller names the key that holds the count: stats("totalOrders", 2) gives
// {"totalOrders":2,"stats":[...]} with ids s0 and s1. The total is n itself, not the sum of the
// counters, which are 0 and 1 here.
QByteArray stats(const char *total, int n)
{
    // The first literal is wrapped in a QByteArray because a literal plus the pointer `total`
    // would not compile; from there on the joins are QByteArray ones.
    return QByteArray("{\"") + total + "\":" + QByteArray::number(n) + ",\"stats\":" +
           array(n,
                 [](const QByteArray &i) {
                     return "{\"id\":\"s" + i + "\",\"title\":\"Counter " + i + "\",\"count\":" + i +
                            ",\"subtitle\":\"Subtitle\",\"colorToken\":\"INFO\",\"iconName\":\"activity\","
                            "\"link\":\"/labs/LAB-001/orders\"}";
                 }) +
           '}';
}

// Builds the desk block shared by two roles; `admin` adds the sales and user figures between the
// counters and the recent orders.
QByteArray labDesk(int n, bool admin)
{
    // The object stays open until the return, which adds its closing brace, so blocks can be
    // appended in between.
    QByteArray out =
        "{\"quickActions\":" + array(n, [](const QByteArray &i) {
            return "{\"id\":\"qa" + i + "\",\"label\":\"Action " + i +
                   "\",\"colorToken\":\"PRIMARY\",\"iconName\":\"clipboard-list\",\"route\":\"/labs/LAB-001/orders\"}";
        });
    // Each further block brings its own leading comma, so leaving out the admin part leaves no
    // stray comma behind.
    out += ",\"orderStats\":" + stats("totalOrders", n) + ",\"testStats\":" + stats("totalTests", n);
    if (admin) {
        out += ",\"salesStats\":{\"revenue\":184250.5,\"pendingSettlements\":12500,\"completedSettlements\":96000}";
        // The user figures agree with each other: n users, n active, none inactive. The role
        // counts are just their indexes and do not add up to n.
        out += ",\"userStats\":{\"totalUsers\":" + QByteArray::number(n) + ",\"active\":" + QByteArray::number(n) +
               ",\"inactive\":0,\"roles\":" +
               array(n,
                     [](const QByteArray &i) {
                         return "{\"id\":\"r" + i + "\",\"name\":\"Role " + i + "\",\"slug\":\"role-" + i +
                                "\",\"count\":" + i +
                                ",\"colorToken\":\"INFO\",\"iconName\":\"user\",\"link\":\"/labs/LAB-001/users\"}";
                     }) +
               '}';
    }
    out += ",\"recentOrders\":" + array(n, [](const QByteArray &i) {
               // The amount is the digit 1 followed by the index, joined as text: order 0 costs
               // 10, order 7 costs 17, order 12 costs 112. The leading 1 keeps it above zero.
               // Orders whose index ends in 7 (7, 17, 27) are urgent, one in ten.
               return "{\"id\":\"ORD-" + i + "\",\"orderNumber\":\"ORD-" + i + "\",\"patientName\":\"Patient " + i +
                      "\",\"orderDate\":\"2026-03-05T09:07:00Z\",\"status\":\"CONFIRMED\",\"stage\":\"COMPLETED\","
                      "\"amount\":1" +
                      i + ",\"isUrgent\":" + (i.endsWith('7') ? "true" : "false") + '}';
           });
    return out + '}';
}

QByteArray fieldWork(int n, bool technician)
{
    // The task list is built once and reused for the three lists below, so n of 10 sends thirty
    // tasks, and the same ids come back in each list.
    const QByteArray tasks = array(n, [technician](const QByteArray &i) {
        QByteArray t = "{\"id\":\"T-" + i + "\",\"orderId\":\"ORD-" + i + "\",\"patientName\":\"Patient " + i +
                       "\",\"address\":\"12, 100 Feet Road\",\"appointmentDate\":\"2026-03-05\","
                       "\"slot\":\"09:00 - 10:00\",\"stage\":\"SAMPLE_COLLECTED\",\"label\":\"Collected\","
                       "\"colorToken\":\"INFO\",\"iconName\":\"clock\"";
        // The task object is still open here, so the technician's extra fields can be added before
        // the brace that closes it.
        if (technician)
            t +=
                ",\"taskType\":\"SAMPLE_COLLECTION\",\"metadata\":{\"sampleType\":\"Blood\",\"tests\":[\"CBC\",\"LFT\"]}";
        return t + '}';
    });
    const QByteArray count = QByteArray::number(n);
    const QByteArray stats = "{\"totalToday\":" + count + ",\"completed\":" + count + ",\"pending\":" + count +
                             ",\"cancelled\":" + count + '}';
    // These two arrays run in parallel: position l must mean the same list in both, since the loop
    // picks the key from one or the other by role.
    const char *names[] = {"todayCollections", "upcomingCollections", "recentCollections"};
    const char *taskNames[] = {"todayTasks", "upcomingTasks", "recentTasks"};
    QByteArray out = "{\"collectionStats\":" + stats;
    for (int l = 0; l < 3; ++l)
        out += ",\"" + QByteArray(technician ? taskNames[l] : names[l]) + "\":" + tasks;
    return out + '}';
}

// Builds the block for the roles that neither the desk nor the field builder serves. The four task
// counts are all n, but just investigations and reports get lists.
QByteArray clinical(int n)
{
    const QByteArray count = QByteArray::number(n);
    // A JSON array of n test names, made once outside the report builder, which captures it by
    // reference.
    const QByteArray manyTests = array(n, [](const QByteArray &i) { return "\"Test " + i + '"'; });
    return "{\"pendingTasks\":{\"investigations\":" + count + ",\"reports\":" + count + ",\"reviews\":" + count +
           ",\"consultations\":" + count + "},\"pendingInvestigations\":" +
           array(n,
                 [](const QByteArray &i) {
                     return "{\"id\":\"I-" + i + "\",\"orderId\":\"ORD-" + i + "\",\"patientName\":\"Patient " + i +
                            "\",\"testName\":\"CBC\",\"testCategory\":\"PATHOLOGY\",\"priority\":\"HIGH\","
                            "\"assignedAt\":\"2026-03-05T09:07:00Z\"}";
                 }) +
           ",\"pendingReports\":" +
           array(n,
                 [&manyTests](const QByteArray &i) {
                     // Report 0 alone carries the n test names; the others name one. Giving the
                     // full list to each report would make the body grow with the square of n:
                     // 10,000 reports would hold 100 million names.
                     return "{\"id\":\"R-" + i + "\",\"orderId\":\"ORD-" + i + "\",\"patientName\":\"Patient " + i +
                            "\",\"tests\":" + (i == "0" ? manyTests : QByteArray("[\"CBC\"]")) +
                            ",\"dueDate\":\"2026-03-08T09:07:00Z\"}";
                 }) +
           '}';
}

} // namespace

// The role picks one builder for dashboardData, and the rest of the answer does not depend on n. A
// role outside the four compared here gets the clinical block, yet is still sent back unchanged as
// userRole. It is written without escaping, so it must hold no quote or backslash.
QByteArray largeLabDashboard(int n, const QString &role)
{
    QByteArray data;
    if (role == QLatin1String("LAB_ADMIN") || role == QLatin1String("LAB_ASSISTANT"))
        data = labDesk(n, role == QLatin1String("LAB_ADMIN"));
    else if (role == QLatin1String("PHLEBOTOMIST") || role == QLatin1String("FIELD_TECHNICIAN"))
        data = fieldWork(n, role == QLatin1String("FIELD_TECHNICIAN"));
    else
        data = clinical(n);
    return "{\"labId\":\"LAB-001\",\"labName\":\"Velto Diagnostics \u2013 Indiranagar\",\"userRole\":\"" +
           role.toUtf8() +
           "\",\"labInfo\":{\"phone\":\"+91 80 4000 0001\",\"address\":\"12, 100 Feet Road\",\"status\":\"ACTIVE\"},"
           "\"dashboardData\":" +
           data + '}';
}

QByteArray largeProviderDashboard(int n)
{
    // Static, so the lambda that fills the businesses can read it without a capture.
    static const char *kinds[] = {"lab", "pharmacy", "clinic"};
    // One stage list serves the three pipelines, which therefore hold the same labels and counts.
    const QByteArray stages = array(n, [](const QByteArray &i) {
        return "{\"label\":\"Stage " + i + "\",\"count\":" + i +
               ",\"colorToken\":\"INFO\",\"route\":\"/labs/LAB-001/orders\"}";
    });
    return "{\"providerName\":\"Vikram Mehta\",\"kpis\":" +
           array(
               n,
               [](const QByteArray &i) {
                   return "{\"label\":\"Figure " + i + "\",\"value\":\"\u20B9" + i +
                          "\",\"subLabel\":\"This month\",\"trend\":2.5,\"iconName\":\"activity\",\"colorToken\":\"PRIMARY\"}";
               }) +
           ",\"labPipeline\":" + stages + ",\"pharmacyPipeline\":" + stages + ",\"clinicPipeline\":" + stages +
           ",\"businesses\":" +
           array(n,
                 [](const QByteArray &i) {
                     return "{\"id\":\"B-" + i + "\",\"name\":\"Business " + i + "\",\"kind\":\"" +
                            kinds[i.toInt() % 3] + "\",\"status\":\"ACTIVE\",\"orders\":" + i +
                            ",\"revenue\":\"\u20B91.2L\",\"trend\":-1.5,\"statusColorToken\":\"SUCCESS\"}";
                 }) +
           ",\"totalPipelineOrders\":" + QByteArray::number(n) + '}';
}

} // namespace velto::test

// ---- the finance screens ----

namespace velto::test {

namespace {

using Json = nlohmann::ordered_json;

// Joins a prefix and an index: numbered("stat-", 3) gives "stat-3".
std::string numbered(const char *prefix, int i)
{
    return prefix + std::to_string(i);
}

// The last step of the finance answers. Unlike the text building above, dump() does the quoting
// and escaping itself.
QByteArray bytes(const Json &json)
{
    return QByteArray::fromStdString(json.dump());
}

// Wraps data in the success envelope with an empty message.
QByteArray succeeded(const Json &data)
{
    return bytes(Json{{"success", true}, {"message", ""}, {"data", data}});
}

} // namespace

// One pass fills the five lists, so entries with the same index share a colour token. The period
// and the summary are fixed and are not worked out from the lists.
QByteArray largeSalesReport(int n)
{
    // Started as explicit arrays: a default Json value is null, and with n of 0 the lists would be
    // sent as null instead of [].
    Json days = Json::array();
    Json stats = Json::array();
    Json tests = Json::array();
    Json methods = Json::array();
    Json stages = Json::array();
    // Counting days from one start date gives each entry its own valid date, across months and
    // leap years: index 59 is 2000-02-29.
    const QDate first(2000, 1, 1);
    static const char *const tokens[] = {"PRIMARY", "INFO", "SUCCESS", "WARNING", "ERROR"};
    for (int i = 0; i < n; ++i) {
        // The tokens repeat every five entries: 0 and 5 are PRIMARY, 4 is ERROR.
        const char *token = tokens[i % 5];
        // Revenue stays from 8000 to 12999 and wraps: index 136 gives 5032 % 5000 = 32, so 8032.
        // Orders run from 10 to 18.
        days.push_back({{"date", first.addDays(i).toString(Qt::ISODate).toStdString() + "T00:00:00.000"},
                        {"revenue", 8000.0 + (i * 37) % 5000},
                        {"orders", 10 + i % 9}});
        // The value is sent as a string, the trend as a number from -10 to 10: index 0 gives -10,
        // index 10 gives 0, index 20 gives 10.
        stats.push_back({{"id", numbered("stat-", i)},
                         {"label", numbered("Figure ", i)},
                         {"subLabel", "in the period"},
                         {"value", std::to_string(1000 + i)},
                         {"iconName", "activity"},
                         {"colorToken", token},
                         {"trend", (i % 21) - 10.0}});
        // Revenue is 450 times the quantity, so the two agree: index 0 sells 1 for 450, index 49
        // sells 50 for 22500, and index 50 starts again at 1. The percentage is a constant, not a
        // share worked out from them.
        tests.push_back({{"testId", numbered("t-", i)},
                         {"testName", numbered("Test ", i)},
                         {"quantity", 1 + i % 50},
                         {"revenue", 450.0 * (1 + i % 50)},
                         {"percentage", 0.01},
                         {"colorToken", token},
                         {"testLink", "/labs/LAB-001/tests/" + numbered("t-", i)},
                         {"orderLink", "/labs/LAB-001/orders"}});
        methods.push_back({{"method", numbered("Method ", i)},
                           {"amount", 1000.0 + i},
                           {"count", 1 + i % 40},
                           {"percentage", 0.01},
                           {"colorToken", token},
                           {"iconName", "credit-card"},
                           {"link", "/labs/LAB-001/orders"}});
        stages.push_back({{"label", numbered("Stage ", i)},
                          {"amount", 500.0 + i},
                          {"colorToken", token},
                          {"status", numbered("STAGE_", i)},
                          {"link", "/labs/LAB-001/orders"}});
    }
    // A braced list whose members are all pairs starting with a string becomes a JSON object,
    // which is how the nested period and summary come out as objects.
    const Json report{
        {"labId", "LAB-001"},
        {"labName", "Velto Diagnostics Indiranagar"},
        {"period",
         {{"label", "This Month"},
          {"startDate", "2026-12-01T00:00:00.000"},
          {"endDate", "2026-12-16T10:15:00.000"},
          {"type", "ReportPeriodType.thisMonth"}}},
        {"summary",
         {{"totalRevenue", 184250.5},
          {"totalOrders", 212},
          {"completedOrders", 190},
          {"cancelledOrders", 9},
          {"averageOrderValue", 869.1},
          {"revenueGrowth", 14.6}}},
        {"dailySales", days},
        {"saleStats", stats},
        {"topTests", tests},
        {"paymentMethods", methods},
        {"revenuePipelineStages", stages},
        {"generatedAt", "2026-12-16T10:15:00.000Z"},
    };
    return bytes(report);
}

QByteArray largeSettlementPage(int n)
{
    // Cycles of four and three have no common factor, so the first 12 rows cover each pairing of
    // status and direction: row 0 is PENDING with VELTO_TO_LAB, row 4 PENDING with LAB_TO_VELTO,
    // and row 12 repeats row 0.
    static const char *const statuses[] = {"PENDING", "FAILED", "COMPLETED", "PROCESSING"};
    static const char *const directions[] = {"VELTO_TO_LAB", "LAB_TO_VELTO", "ZERO"};
    Json rows = Json::array();
    for (int i = 0; i < n; ++i) {
        rows.push_back({{"id", numbered("stl-l", i)},
                        {"settlementReferenceNo", numbered("STL/L/", i)},
                        {"labId", "LAB-001"},
                        {"labName", "Velto Diagnostics Indiranagar"},
                        {"settlementPeriodStart", "2026-11-01"},
                        {"settlementPeriodEnd", "2026-11-30"},
                        {"settlementDate", "2026-12-05"},
                        {"settlementType", "MONTHLY"},
                        {"status", statuses[i % 4]},
                        {"settlementDirection", directions[i % 3]},
                        {"createdAt", "2026-11-30T23:30:00.000Z"}});
    }
    // totalCount equals the number of rows sent and totalPages is 1, which tells the reader that
    // nothing is left to fetch.
    return succeeded(Json{{"pageNo", 1}, {"totalCount", n}, {"totalPages", 1}, {"rows", rows}});
}

QByteArray largeDiscountLog(int n)
{
    static const char *const types[] = {"HOME_COLLECTION", "LAB_VISIT", "HOME_VISIT_WITH_EQUIPMENT"};
    // The applied values are a map by service type, three as the backend writes it; the
    // log's list is its items. (A JSON object's keys are kept in order by a linear map, so
    // one of thousands of keys costs its reader the square of that.)
    const Json applied{{"HOME_COLLECTION", 10.0}, {"LAB_VISIT", 10.0}, {"HOME_VISIT_WITH_EQUIPMENT", 0.0}};
    Json items = Json::array();
    for (int i = 0; i < n; ++i) {
        // The previous price runs from 300 to 999, and the others follow from it at ten percent
        // off: item 0 has a base of 350, goes from 300 to 270 and has a discount of 30. Change the
        // 0.9, the 0.1 and discountPercent together.
        const double price = 300.0 + i % 700;
        items.push_back({{"mappingId", numbered("map-", i)},
                         {"testId", numbered("t-", i)},
                         {"testName", numbered("Test ", i)},
                         {"serviceType", types[i % 3]},
                         {"basePrice", price + 50.0},
                         {"previousOfferPrice", price},
                         {"newOfferPrice", price * 0.9},
                         {"previousEffectivePrice", price},
                         {"newEffectivePrice", price * 0.9},
                         {"discountPercent", 10.0},
                         {"discount", price * 0.1}});
    }
    // The nullptr filters are sent as null with their keys present, while errors is an empty list.
    // The items are not cut to pageSize: all n go out on page 1.
    const Json log{{"id", "dl-large"},
                   {"labId", "LAB-001"},
                   {"providerId", "u-admin-001"},
                   {"discountType", "PERCENTAGE"},
                   {"department", nullptr},
                   {"serviceTypes", nullptr},
                   {"testSubTypes", nullptr},
                   {"testIds", nullptr},
                   {"mappingIds", nullptr},
                   {"appliedDiscounts", applied},
                   {"totalMappings", n},
                   {"updatedMappings", n},
                   {"skippedMappings", 0},
                   {"errors", Json::array()},
                   {"dateCreated", "2026-12-12T11:20:05.000Z"},
                   {"items", items},
                   {"page", 1},
                   {"pageSize", 20},
                   {"totalItems", n},
                   {"totalPages", 1}};
    return succeeded(log);
}

} // namespace velto::test

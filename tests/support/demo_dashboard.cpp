// The demo's dashboards: the lab home of LAB-001 for each role of the demo accounts (the
// role comes from the signed-in account), the answer of a lab whose dashboard is not
// configured (every other lab), and the provider's home dashboard. Every count is worked
// out when asked from the demo's own records (orders, tests, users, settlements, labs),
// through the same routes that the screens behind the dashboard's links ask, with the
// asker's token: a counter always agrees with the list it opens, changes included.
#include "demo_data.h"
#include "demo_wire.h"

#include "stub_backend.h"

#include <QDateTime>
#include <QLocale>

#include <nlohmann/json.hpp>

#include <cmath>
#include <initializer_list>
#include <vector>

namespace velto::test {

namespace {

using Json = nlohmann::ordered_json;

// Statuses of an order, grouped as the dashboards count them.
const std::initializer_list<const char *> kScheduled = {"PROVIDER_CONFIRMED", "PHLEBOTOMIST_ASSIGNED",
                                                        "TECHNICIAN_ASSIGNED", "PENDING_SLOT_SELECTION"};
// Together with kReporting this makes the lab home's "In progress" counter, while the provider
// pipeline keeps the two as separate stages, so a status added here moves both dashboards. Keep
// kScheduled, kInService and kReporting disjoint: the pipeline sums its stages, and a status in
// two groups would count its orders twice.
const std::initializer_list<const char *> kInService = {"OUT_FOR_SERVICE", "SERVICE_IN_PROGRESS", "SERVICE_COMPLETED",
                                                        "SAMPLE_RECEIVED_AT_LAB"};
// A delivered report is left out on purpose of the counting: REPORT_DELIVERED has its own
// "Completed" counter in orderStats and belongs to no pipeline stage.
const std::initializer_list<const char *> kReporting = {"PROCESSING_IN_PROGRESS", "REPORT_PARTIALLY_GENERATED",
                                                        "REPORT_GENERATED"};
// Visits still to be made, for a field agent.
const std::initializer_list<const char *> kVisitsAhead = {"PROVIDER_CONFIRMED",  "PHLEBOTOMIST_ASSIGNED",
                                                          "TECHNICIAN_ASSIGNED", "PENDING_SLOT_SELECTION",
                                                          "OUT_FOR_SERVICE",     "SERVICE_IN_PROGRESS"};
// Bounds what one answer carries, whatever the records hold.
constexpr int kMostRows = 50;

// Builds a JSON array from one or two status groups, a's entries before b's. That order carries
// over into the links made by statusQuery. Duplicates are kept, so the two groups should not
// overlap.
Json list(std::initializer_list<const char *> a, std::initializer_list<const char *> b = {})
{
    Json out = Json::array();
    for (const char *s : a)
        out.push_back(s);
    for (const char *s : b)
        out.push_back(s);
    return out;
}

std::string joined(const Json &texts)
{
    // The separator depends on what has been gathered so far, so there is none before the first
    // text: ["A","B"] gives "A,B" and an empty array gives "". An entry that is not a string makes
    // get throw.
    std::string out;
    for (const Json &t : texts)
        out += (out.empty() ? "" : ",") + t.get<std::string>();
    return out;
}

// The order list's location for a status filter: one status, or several.
std::string statusQuery(const Json &statuses)
{
    // ["CANCELLED"] gives "?status=CANCELLED", and ["A","B"] gives "?statuses=A,B". The same array
    // goes to the order search as its "statuses" filter, which keeps a counter and its link on the
    // same set of orders.
    return (statuses.size() == 1 ? "?status=" : "?statuses=") + joined(statuses);
}

// A missing key, a null and a value of another type all give an empty string. It also accepts a
// null in place of the object, since find on a non-object returns end(); callers rely on this when
// a record could not be fetched.
std::string textIn(const Json &object, const char *key)
{
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Same tolerance as textIn, with 0.0 as the fallback, so an order or settlement without an amount
// adds nothing to a sum.
double numberIn(const Json &object, const char *key)
{
    const auto it = object.find(key);
    return it != object.end() && it->is_number() ? it->get<double>() : 0.0;
}

// "₹950", "₹42.5K", "₹1.8L": the provider dashboard's ready texts.
std::string compactRupees(double amount)
{
    // Rounds to one decimal and drops a trailing ".0", so that whole values read short: 42.5 stays
    // "42.5", while 12.0 becomes "12".
    const auto oneDecimal = [](double v) {
        QString t = QString::number(std::round(v * 10) / 10, 'f', 1);
        if (t.endsWith(QLatin1String(".0")))
            t.chop(2);
        return t.toStdString();
    };
    // The unit is chosen from the unrounded amount. 950 stays in whole rupees, 42500 is divided by
    // 1000 to give "₹42.5K", and 180000 is divided by 100000 to give "₹1.8L".
    if (amount < 1000)
        return "₹" + std::to_string(qint64(std::round(amount)));
    if (amount < 100000)
        return "₹" + oneDecimal(amount / 1000) + "K";
    return "₹" + oneDecimal(amount / 100000) + "L";
}

// The demo's records, read through the demo's own routes as the asker would read them.
class Records
{
public:
    // The two headers are copied, so the asker's request is needed only during construction. The
    // backend is kept by reference and must outlive this object.
    Records(const StubBackend &backend, const RecordedRequest &asker) : m_backend(backend)
    {
        m_auth = asker.header("Authorization");
        // Addresses the demo answers (the labs' logos) are made with the host asked.
        m_host = asker.header("Host");
    }

    // Looks up the handler that the backend has registered for the method and path, and runs it
    // directly with a request built here, so nothing goes over a socket. A route that is not
    // installed, or an answer that is not JSON, gives null instead of an exception; the callers
    // turn that into zeros and empty lists.
    Json call(const QByteArray &method, const QString &path, const Json &body = Json()) const
    {
        RecordedRequest r;
        r.method = method;
        r.path = path;
        r.rawTarget = path.toUtf8();
        // The asker's token decides what the inner route answers, so each figure is limited to
        // what this account may see. An empty header is left out rather than sent blank.
        if (!m_auth.isEmpty())
            r.headers.insert("authorization", m_auth);
        if (!m_host.isEmpty())
            r.headers.insert("host", m_host);
        if (!body.is_null())
            r.body = QByteArray::fromStdString(body.dump());
        const StubHandler handler = m_backend.handler(method, path);
        if (!handler)
            return Json();
        // With exceptions turned off, a body that cannot be parsed comes back as a "discarded"
        // value, which must not be passed on as data; the next line changes it to null.
        const Json answer = Json::parse(handler(r).body.toStdString(), nullptr, false);
        return answer.is_discarded() ? Json() : answer;
    }
    // The "data" of an enveloped answer; null when it failed.
    Json data(const QByteArray &method, const QString &path, const Json &body = Json()) const
    {
        const Json answer = call(method, path, body);
        return answer.is_object() && answer.value("success", false) ? answer.value("data", Json()) : Json();
    }
    // A failed call reaches this as null and counts as 0.
    static int countOf(const Json &page) { return page.is_object() ? page.value("totalCount", 0) : 0; }
    // Returns a copy, not a reference. The loops below iterate over rowsOf(db.orders(...)), where
    // the page itself is a temporary that is gone before the first pass; the copy lives as long as
    // the loop.
    static Json rowsOf(const Json &page)
    {
        return page.is_object() && page.contains("rows") && page["rows"].is_array() ? page["rows"] : Json::array();
    }

    // The lab's orders with the order list's filters, newest first.
    Json orders(const std::string &labId, Json filters = Json::object(), int size = kMostRows) const
    {
        // The filters are taken by value, so adding the lab and the page leaves the caller's
        // object alone. These keys are written last and override the same keys in the filters.
        filters["labId"] = labId;
        filters["pageNumber"] = 1;
        filters["pageSize"] = size;
        return data("POST", demo::kOrders + QStringLiteral("/orders"), filters);
    }
    int orderCount(const std::string &labId, Json filters = Json::object()) const
    {
        // One row is enough, because the figure is read from totalCount and not from the number of
        // rows. The count is therefore not limited by kMostRows.
        return countOf(orders(labId, std::move(filters), 1));
    }
    Json order(const std::string &labId, const std::string &id) const
    {
        return data(
            "GET",
            demo::kOrders +
                QStringLiteral("/getOrder/%1/%2").arg(QString::fromStdString(labId), QString::fromStdString(id)));
    }
    // Counts as orderCount does, by asking for a page of one test and reading its total. Without
    // filters it gives the lab's whole list; the "mapped" filter splits it in two for testStats.
    int testCount(const std::string &labId, Json filters = Json::object()) const
    {
        filters["labId"] = labId;
        filters["pageNumber"] = 1;
        filters["pageSize"] = 1;
        return countOf(data("POST", QStringLiteral("/svc/catalog/searchLabTest"), filters));
    }
    // The user search names the lab "entityId" where the order and test searches use "labId".
    int userCount(const std::string &labId, Json filters = Json::object()) const
    {
        filters["entityId"] = labId;
        filters["pageNumber"] = 1;
        filters["pageSize"] = 1;
        return countOf(data("POST", QStringLiteral("/svc/user/getUsers"), filters));
    }
    Json userRoles() const
    {
        // This route answers a bare array of named option sets with no success envelope, hence
        // call and not data. The first set named "roles" that has options is used; if there is
        // none, the result is an empty array and the users block lists no roles.
        const Json sets = call("GET", QStringLiteral("/user/data/v1/options/user"));
        if (sets.is_array())
            for (const Json &set : sets)
                if (set.is_object() && set.value("name", "") == "roles" && set.contains("options"))
                    return set["options"];
        return Json::array();
    }
    Json labs() const
    {
        // The filters are sent as explicit nulls, which leaves active, name and status
        // unrestricted. One page of up to kMostRows labs is read.
        return rowsOf(data("POST", QStringLiteral("/svc/lab/searchLabs"),
                           Json{{"pageNumber", 1},
                                {"pageSize", kMostRows},
                                {"active", nullptr},
                                {"name", nullptr},
                                {"status", nullptr},
                                {"sortOn", nullptr},
                                {"sortOrder", "asc"}}));
    }
    Json lab(const std::string &labId) const
    {
        return data("GET", QStringLiteral("/svc/lab/getLab/") + QString::fromStdString(labId));
    }
    // Every settlement of the lab in full.
    Json settlements(const std::string &labId) const
    {
        // Takes two steps: a page of rows gives the ids, then each id is fetched in full, because
        // salesStats needs fields of the full record. With n rows that is 1 + n calls. The single
        // record comes without an envelope, so it is read with call, and one that cannot be
        // fetched is skipped.
        const QString base = QStringLiteral("/svc/orderConfig/settlements");
        const Json page = data("POST", base + QStringLiteral("/lab/") + QString::fromStdString(labId),
                               Json{{"pageNumber", 1}, {"pageSize", kMostRows}, {"status", nullptr}});
        Json out = Json::array();
        for (const Json &row : rowsOf(page)) {
            const Json full = call("GET", base + u'/' + QString::fromStdString(textIn(row, "id")));
            if (full.is_object())
                out.push_back(full);
        }
        return out;
    }
    // The sales report's revenue of this month, the period its page opens on.
    double revenueThisMonth(const std::string &labId) const
    {
        // The clock is read once and both ends of the period are taken from it, so a call made
        // around midnight at the end of a month cannot mix two months. The period runs from local
        // midnight on the 1st to this moment.
        const QDateTime now = QDateTime::currentDateTime();
        const QDate today = now.date();
        const Json report = call("POST", QStringLiteral("/svc/salesReport/lab/") + QString::fromStdString(labId),
                                 Json{{"startDate", QDateTime(QDate(today.year(), today.month(), 1), QTime(0, 0))
                                                        .toString(Qt::ISODateWithMs)
                                                        .toStdString()},
                                      {"endDate", now.toString(Qt::ISODateWithMs).toStdString()}});
        // Each level is checked before it is entered, because value() throws on anything but an
        // object. A report without a summary gives a revenue of 0.
        const Json summary = report.is_object() && report.contains("data") && report["data"].is_object()
                                 ? report["data"].value("summary", Json())
                                 : Json();
        return summary.is_object() ? numberIn(summary, "totalRevenue") : 0.0;
    }

private:
    const StubBackend &m_backend;
    QByteArray m_auth;
    QByteArray m_host;
};

// One counter card of the lab home. When the link is empty the key is left out altogether, so that
// a reader can tell a card without a target by the missing key.
Json stat(const char *id, const char *title, int count, const char *subtitle, const char *color, const char *icon,
          const std::string &link)
{
    Json s{{"id", id},        {"title", title}, {"count", count}, {"subtitle", subtitle}, {"colorToken", color},
           {"iconName", icon}};
    if (!link.empty())
        s["link"] = link;
    return s;
}

Json quickActions(const std::string &labId)
{
    const std::string lab = "/labs/" + labId;
    // The paths are the app's own routes and all start from the lab's id. "Today's visits" opens
    // the same filtered list as the "today" counter of orderStats.
    return Json::array({
        {{"id", "qa-orders"},
         {"label", "Orders"},
         {"colorToken", "PRIMARY"},
         {"iconName", "clipboard-list"},
         {"route", lab + "/orders"}},
        {{"id", "qa-today"},
         {"label", "Today's visits"},
         {"colorToken", "INFO"},
         {"iconName", "calendar"},
         {"route", lab + "/orders?appointment=TODAY"}},
        {{"id", "qa-tests"},
         {"label", "Test catalogue"},
         {"colorToken", "SUCCESS"},
         {"iconName", "microscope"},
         {"route", lab + "/tests"}},
        {{"id", "qa-settings"},
         {"label", "Settings"},
         {"colorToken", "WARNING"},
         {"iconName", "settings"},
         {"route", lab + "/settings"}},
    });
}

// Each counter is the total of the order list that its link opens.
Json orderStats(const Records &db, const std::string &labId)
{
    const std::string orders = "/labs/" + labId + "/orders";
    // Runs one order search for each call. The array given here is also given to statusQuery for
    // the card's link, so change a card's statuses in the named list above the result and not in
    // one of the two places.
    const auto byStatus = [&](const Json &statuses) { return db.orderCount(labId, {{"statuses", statuses}}); };
    const Json toConfirm = list({"PENDING_PROVIDER_CONFIRMATION"});
    // Seven statuses in all, four in service and three in reporting. Scheduled orders and those on
    // hold are in no status card, and an order of today may be in "today" and in a status card
    // too, so the cards are not expected to add up to totalOrders.
    const Json underway = list(kInService, kReporting);
    const Json delivered = list({"REPORT_DELIVERED"});
    const Json cancelled = list({"CANCELLED"});
    return {{"totalOrders", db.orderCount(labId)},
            {"stats", Json::array({
                          stat("pending", "To confirm", byStatus(toConfirm), "Awaiting confirmation", "WARNING",
                               "clock", orders + statusQuery(toConfirm)),
                          stat("today", "Today", db.orderCount(labId, {{"appointment", "TODAY"}}), "Appointments today",
                               "INFO", "calendar", orders + "?appointment=TODAY"),
                          stat("progress", "In progress", byStatus(underway), "Being served", "PRIMARY", "activity",
                               orders + statusQuery(underway)),
                          stat("completed", "Completed", byStatus(delivered), "Reports delivered", "SUCCESS",
                               "check-circle", orders + statusQuery(delivered)),
                          stat("cancelled", "Cancelled", byStatus(cancelled), "Cancelled or rejected", "ERROR",
                               "circle-x", orders + statusQuery(cancelled)),
                      })}};
}

Json testStats(const Records &db, const std::string &labId)
{
    const std::string tests = "/labs/" + labId + "/tests";
    // The total and its two parts are three separate searches. Each link repeats the filter of its
    // count, mapped=true or mapped=false.
    return {{"totalTests", db.testCount(labId)},
            {"stats", Json::array({
                          stat("mapped", "Mapped", db.testCount(labId, {{"mapped", true}}), "With prices", "SUCCESS",
                               "check-circle", tests + "?mapped=true"),
                          stat("unmapped", "Not mapped", db.testCount(labId, {{"mapped", false}}), "From the catalogue",
                               "WARNING", "file-plus", tests + "?mapped=false"),
                      })}};
}

// The order's state in the words of the recent orders' status pill.
const char *recentStatus(const std::string &status)
{
    // Folds the order statuses into five words. The three exact matches come first, then the
    // scheduled group as CONFIRMED; whatever is left, such as PROCESSING_IN_PROGRESS or ON_HOLD,
    // falls through to IN_PROGRESS, and so would a status added later.
    if (status == "PENDING_PROVIDER_CONFIRMATION")
        return "CONFIRMATION_PENDING";
    if (status == "REPORT_DELIVERED")
        return "COMPLETED";
    if (status == "CANCELLED")
        return "CANCELLED";
    for (const char *s : kScheduled)
        if (status == s)
            return "CONFIRMED";
    return "IN_PROGRESS";
}

// The newest five orders, as the order list shows them first.
Json recentOrders(const Records &db, const std::string &labId)
{
    Json out = Json::array();
    for (const Json &row : Records::rowsOf(db.orders(labId, Json::object(), 5))) {
        // The default is a Json and the comparison is made on Json values, so a null or a
        // non-boolean in the row simply reads as not urgent. Asking value() for a plain bool would
        // throw on such a row.
        const bool urgent = row.value("slaBreached", Json(false)) == true;
        // Rows are const here, so operator[] does not add a missing key: the order list must
        // supply id, patientName, createdAt and stage in each row. The id serves as the order
        // number too.
        Json o{{"id", row["id"]},
               {"orderNumber", row["id"]},
               {"patientName", row["patientName"]},
               {"orderDate", row["createdAt"]},
               {"status", recentStatus(textIn(row, "status"))},
               {"stage", row["stage"]},
               {"amount", numberIn(row, "total")},
               {"priority", urgent ? "HIGH" : "NORMAL"}};
        if (urgent)
            o["isUrgent"] = true;
        out.push_back(o);
    }
    return out;
}

Json salesStats(const Records &db, const std::string &labId)
{
    // Settled: what the completed settlements paid; pending: what the open ones owe.
    double settled = 0, open = 0;
    // Splits the settlements by status: COMPLETED goes to one sum, PENDING and PROCESSING to the
    // other, and any other status to neither. For example, 500 COMPLETED, 200 PENDING and 100
    // PROCESSING give 500 settled and 300 open.
    for (const Json &s : db.settlements(labId)) {
        const std::string status = textIn(s, "status");
        if (status == "COMPLETED")
            settled += numberIn(s, "absoluteSettlementAmount");
        else if (status == "PENDING" || status == "PROCESSING")
            open += numberIn(s, "absoluteSettlementAmount");
    }
    return {{"revenue", db.revenueThisMonth(labId)},
            {"pendingSettlements", open},
            {"completedSettlements", settled},
            {"reportUrl", ""}};
}

Json userStats(const Records &db, const std::string &labId)
{
    // Colour and icon for the role codes known here. A role that is not in the table is still
    // listed, but without colorToken and iconName.
    struct Look
    {
        const char *role, *color, *icon;
    };
    static const Look looks[] = {
        {"LAB_ADMIN", "PRIMARY", "shield"},       {"LAB_ASSISTANT", "INFO", "user"},
        {"PHLEBOTOMIST", "SUCCESS", "syringe"},   {"FIELD_TECHNICIAN", "WARNING", "stethoscope"},
        {"PATHOLOGIST", "#7E57C2", "microscope"}, {"RADIOLOGIST", "#26A69A", "scan"}};
    const std::string users = "/labs/" + labId + "/users";
    Json roles = Json::array();
    // The role options decide which roles are listed and in what order, and each costs one user
    // search. Roles that nobody at the lab holds are left out.
    for (const Json &option : db.userRoles()) {
        const std::string code = textIn(option, "value");
        const int count = db.userCount(labId, {{"roles", {code}}});
        if (code.empty() || count == 0)
            continue;
        Json row{{"id", "role-" + code},
                 {"name", textIn(option, "label")},
                 {"slug", code},
                 {"count", count},
                 {"link", users + "?role=" + code}};
        for (const Look &look : looks) {
            if (code == look.role) {
                row["colorToken"] = look.color;
                row["iconName"] = look.icon;
            }
        }
        roles.push_back(row);
    }
    const int total = db.userCount(labId);
    const int active = db.userCount(labId, {{"status", "ACTIVE"}});
    // Inactive is the remainder, so it takes in every user whose status is not ACTIVE. With 12
    // users of whom 9 are active it gives 3.
    return {{"totalUsers", total}, {"active", active}, {"inactive", total - active}, {"roles", roles}};
}

// A visit of an agent's list, as its card shows it.
Json collectionOf(const Records &db, const std::string &labId, const Json &row)
{
    // The address is read from the full order, fetched here for each visit; the other fields come
    // from the list row. If the order cannot be fetched, or has no address object, the card shows
    // an empty address.
    const Json order = db.order(labId, textIn(row, "id"));
    const Json address = order.is_object() ? order.value("address", Json()) : Json();
    return {{"id", "T-" + textIn(row, "id")},
            {"orderId", row["id"]},
            {"patientName", row["patientName"]},
            {"address", address.is_object() ? address.value("formattedAddress", Json("")) : Json("")},
            {"appointmentDate", row["appointmentDate"]},
            {"slot", row["appointmentSlot"]},
            {"stage", row["stage"]},
            {"label", row["statusLabel"]},
            {"colorToken", "INFO"},
            {"iconName", "clock"}};
}

// A field technician's task: what it is follows from the order's tests.
Json taskOf(const Records &db, const std::string &labId, const Json &row)
{
    // Starts from the same card as a phlebotomist's visit and adds taskType and metadata, so a
    // change to collectionOf shows on both dashboards.
    Json task = collectionOf(db, labId, row);
    const Json order = db.order(labId, textIn(row, "id"));
    const Json items = row.value("items", Json::array());
    const std::string first = items.empty() ? std::string() : items[0].get<std::string>();
    // The workflow type is tested before the test's name, so a sample-based order is a collection
    // whatever it is called. Otherwise the first test alone decides: "12-lead ECG" gives
    // ECG_COLLECTION, "Chest X-ray" gives EQUIPMENT_SETUP. An order without tests also ends there,
    // with an empty device name.
    if (textIn(order, "workflowType") == "SAMPLE_BASED") {
        task["taskType"] = "SAMPLE_COLLECTION";
        task["metadata"] = {{"sampleType", "Blood"}, {"tests", items}};
    } else if (QString::fromStdString(first).contains(QLatin1String("cardiogram"), Qt::CaseInsensitive) ||
               QString::fromStdString(first).contains(QLatin1String("ECG"))) {
        task["taskType"] = "ECG_COLLECTION";
        task["metadata"] = {{"equipment", "12-lead ECG"}, {"notes", first}};
    } else {
        task["taskType"] = "EQUIPMENT_SETUP";
        task["metadata"] = {{"device", first}};
    }
    // Must come after the branches, since each of them assigns a new metadata object and would
    // wipe a note added earlier.
    if (const std::string note = textIn(order, "specialInstructions"); !note.empty())
        task["metadata"]["specialInstructions"] = note;
    return task;
}

// The phlebotomist's and the field technician's dashboard: the asker's own visits (the
// order search answers a field agent its own work).
Json fieldBlock(const Records &db, const std::string &labId, bool technician)
{
    // Fetches one page of up to kMostRows visits for an appointment filter and turns each row into
    // a card. Every card needs further calls for its order, one for a collection and two for a
    // task.
    const auto entries = [&](const char *appointment) {
        Json out = Json::array();
        for (const Json &row : Records::rowsOf(db.orders(labId, {{"appointment", appointment}})))
            out.push_back(technician ? taskOf(db, labId, row) : collectionOf(db, labId, row));
        return out;
    };
    // These are totals of their searches, so they can exceed the number of cards listed. "pending"
    // goes by status and not by date, and so need not equal today's visits plus the upcoming ones.
    const Json stats{{"totalToday", db.orderCount(labId, {{"appointment", "TODAY"}})},
                     {"completed", db.orderCount(labId, {{"appointment", "COMPLETED"}})},
                     {"pending", db.orderCount(labId, {{"statuses", list(kVisitsAhead)}})},
                     {"cancelled", db.orderCount(labId, {{"statuses", list({"CANCELLED"})}})}};
    // Both roles get the same figures and the same three periods. Only the key names, tasks or
    // collections, and the technician's department differ.
    if (technician)
        return {{"collectionStats", stats},
                {"todayTasks", entries("TODAY")},
                {"upcomingTasks", entries("UPCOMING")},
                {"recentTasks", entries("COMPLETED")},
                {"department", "CARDIOLOGY"}};
    return {{"collectionStats", stats},
            {"todayCollections", entries("TODAY")},
            {"upcomingCollections", entries("UPCOMING")},
            {"recentCollections", entries("COMPLETED")}};
}

std::string localIn(const std::string &utc, qint64 seconds)
{
    // Shifts a record's time and gives it as local time without an offset. With a clock at
    // UTC+5:30, 10:00Z on the 5th plus 3 * 86400 seconds gives 15:30 on the 8th. A time that
    // cannot be read is replaced by the present moment before the shift, so the result is a valid
    // date in any case.
    const QDateTime t = QDateTime::fromString(QString::fromStdString(utc), Qt::ISODateWithMs);
    return (t.isValid() ? t : QDateTime::currentDateTime())
        .addSecs(seconds)
        .toLocalTime()
        .toString(Qt::ISODate)
        .toStdString();
}

// The clinician's dashboard: each test of the orders at the lab is an investigation; the
// orders being processed owe a report, due three days after they were placed.
Json clinicianBlock(const Records &db, const std::string &labId)
{
    // An order being processed appears in both lists: once for each of its tests among the
    // investigations, and once as a whole among the reports. One such order with three tests gives
    // three investigations and one report.
    Json investigations = Json::array();
    for (const Json &row : Records::rowsOf(
             db.orders(labId, {{"statuses", list({"SAMPLE_RECEIVED_AT_LAB", "PROCESSING_IN_PROGRESS"})}}))) {
        const bool breached = row.value("slaBreached", Json(false)) == true;
        const bool processing = textIn(row, "status") == "PROCESSING_IN_PROGRESS";
        const Json department = row.value("department", Json());
        // Restarts for each order, so the ids run "<order>-1", "<order>-2" and stay distinct
        // across orders because the order's id leads.
        int n = 0;
        for (const Json &test : row.value("items", Json::array())) {
            investigations.push_back(
                {{"id", textIn(row, "id") + "-" + std::to_string(++n)},
                 {"orderId", row["id"]},
                 {"patientName", row["patientName"]},
                 {"testName", test},
                 {"testCategory",
                  department.is_object() ? department.value("value", Json("GENERAL")) : Json("GENERAL")},
                 {"priority", breached     ? "HIGH"
                              : processing ? "MEDIUM"
                                           : "LOW"},
                 {"assignedAt", localIn(textIn(row, "createdAt"), 3600)}});
        }
    }
    Json reports = Json::array();
    for (const Json &row : Records::rowsOf(
             db.orders(labId, {{"statuses", list({"PROCESSING_IN_PROGRESS", "REPORT_PARTIALLY_GENERATED"})}})))
        reports.push_back({{"id", "R-" + textIn(row, "id")},
                           {"orderId", row["id"]},
                           {"patientName", row["patientName"]},
                           {"tests", row.value("items", Json::array())},
                           {"dueDate", localIn(textIn(row, "createdAt"), 3 * 86400)}});
    // Reviews have no list on this dashboard, so only their number is asked for. The two counts
    // beside it below are the sizes of the lists just built and match what is shown.
    const int reviews = db.orderCount(labId, {{"statuses", list({"REPORT_GENERATED"})}});
    return {{"pendingTasks",
             {{"investigations", investigations.size()},
              {"reports", reports.size()},
              {"reviews", reviews},
              {"consultations", 0}}},
            {"pendingInvestigations", investigations},
            {"pendingReports", reports}};
}

Json labInfoOf(const Json &lab)
{
    // Expects an object, since value() throws on anything else; labDashboard has checked that
    // before the call.
    const Json address = lab.value("address", Json());
    std::string line;
    // Joins the street and the city with ", " and skips an empty part, so a lab with only a city
    // gets no leading comma. Without an address object the line is empty and city and state are
    // null.
    if (address.is_object())
        for (const char *key : {"address1", "city"})
            if (const std::string part = textIn(address, key); !part.empty())
                line += (line.empty() ? "" : ", ") + part;
    return {{"email", lab.value("email", Json())},
            {"phone", lab.value("phone", Json())},
            {"address", line},
            {"city", address.is_object() ? address.value("city", Json()) : Json()},
            {"state", address.is_object() ? address.value("state", Json()) : Json()},
            {"status", lab.value("status", Json())},
            {"logoUrl", lab.value("logoPath", Json())}};
}

// The lab home of a lab for the asker, or null when there is no such lab.
Json labDashboard(const Records &db, const std::string &labId, const std::string &role)
{
    // The lab is looked up before anything else. The null returned for an unknown lab is what
    // installDemoDashboards turns into a 404.
    const Json lab = db.lab(labId);
    if (!lab.is_object())
        return Json();
    // PROVIDER_ADMIN is renamed only in the answer. The choice of blocks below still tests the
    // role as it was passed in.
    Json out{{"labId", labId},
             {"labName", lab.value("name", Json(""))},
             {"userRole", role == "PROVIDER_ADMIN" ? "PROVIDER" : role},
             {"labInfo", labInfoOf(lab)}};
    // Returns before any counting, so no orders, tests or users are searched for such a lab. The
    // name and contact details are still filled in, beside an empty dashboardData object.
    if (labId != "LAB-001") {
        // A lab whose dashboard the backend does not know for this access.
        out["dashboardType"] = "RECEPTION";
        out["dashboardData"] = Json::object();
        return out;
    }
    // The last branch is the default: LAB_ADMIN, PROVIDER_ADMIN and any role not named here get
    // the full set, with sales and users. A role that must not see those needs a branch of its
    // own. An assistant gets the same blocks without these two.
    if (role == "LAB_ASSISTANT")
        out["dashboardData"] = {{"quickActions", quickActions(labId)},
                                {"orderStats", orderStats(db, labId)},
                                {"testStats", testStats(db, labId)},
                                {"recentOrders", recentOrders(db, labId)}};
    else if (role == "PHLEBOTOMIST" || role == "FIELD_TECHNICIAN")
        out["dashboardData"] = fieldBlock(db, labId, role == "FIELD_TECHNICIAN");
    else if (role == "PATHOLOGIST")
        out["dashboardData"] = clinicianBlock(db, labId);
    else
        out["dashboardData"] = {{"quickActions", quickActions(labId)}, {"orderStats", orderStats(db, labId)},
                                {"testStats", testStats(db, labId)},   {"salesStats", salesStats(db, labId)},
                                {"userStats", userStats(db, labId)},   {"recentOrders", recentOrders(db, labId)}};
    return out;
}

const char *statusColour(const std::string &status)
{
    // Upper-casing makes the match independent of case. ACTIVE has to match in full, so that
    // INACTIVE does not pass for it and gets INFO. The pending test comes before the failed one
    // and wins when a status would fit both.
    const QString s = QString::fromStdString(status).toUpper();
    if (s == u"ACTIVE")
        return "SUCCESS";
    if (s.startsWith(u"PENDING") || s.contains(u"PROGRESS"))
        return "WARNING";
    if (s.contains(u"FAILED"))
        return "ERROR";
    return "INFO";
}

// The provider's home: its labs from the lab records with their orders and revenue, the
// order pipeline across them, and the key figures summed over them.
Json providerDashboard(const Records &db, const char *provider, const char *name)
{
    struct Stage
    {
        const char *label, *color;
        Json statuses;
    };
    // The pipeline in display order. Delivered and cancelled orders are in no stage, so the sum
    // over the stages is the number of orders still open.
    const Stage stages[] = {{"To confirm", "WARNING", list({"PENDING_PROVIDER_CONFIRMATION"})},
                            {"Scheduled", "INFO", list(kScheduled)},
                            {"In service", "PRIMARY", list(kInService)},
                            {"Reporting", "#7E57C2", list(kReporting)},
                            {"On hold", "ERROR", list({"ON_HOLD"})}};
    Json businesses = Json::array();
    Json pipeline = Json::array();
    // Runs parallel to stages: entry i gathers the count of stages[i] over all labs.
    std::vector<int> stageCounts(std::size(stages), 0);
    // Holds the labs with at least one open order; its size decides further down whether a stage
    // can link to a list.
    std::vector<std::string> labsWithWork;
    double revenue = 0;
    int orders = 0;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const Json &lab : db.labs()) {
        const std::string labId = textIn(lab, "id");
        // Revenue: every order but a cancelled one; trend: orders placed this week
        // against the week before.
        double labRevenue = 0;
        int thisWeek = 0, lastWeek = 0;
        // Asks for far more rows than the usual kMostRows, because revenue and trend are added up
        // from the rows themselves and not from a total.
        const Json page = db.orders(labId, Json::object(), 1000);
        for (const Json &row : Records::rowsOf(page)) {
            if (textIn(row, "status") != "CANCELLED")
                labRevenue += numberIn(row, "total");
            const qint64 age =
                QDateTime::fromString(QString::fromStdString(textIn(row, "createdAt")), Qt::ISODate).secsTo(now);
            // Each comparison adds 0 or 1. The windows are half open, so an order exactly 7 days
            // old counts for last week alone. A creation time in the future gives a negative age
            // and counts for neither.
            thisWeek += age >= 0 && age < 7 * 86400;
            lastWeek += age >= 7 * 86400 && age < 14 * 86400;
        }
        // The total reported by the search, cancelled orders included, not the number of rows
        // received.
        const int labOrders = Records::countOf(page);
        int active = 0;
        for (std::size_t i = 0; i < std::size(stages); ++i) {
            const int n = db.orderCount(labId, {{"statuses", stages[i].statuses}});
            stageCounts[i] += n;
            active += n;
        }
        if (active > 0)
            labsWithWork.push_back(labId);
        revenue += labRevenue;
        orders += labOrders;
        // A percentage with one decimal: 4 orders this week against 3 give 1000 * 1 / 3 = 333.3,
        // rounded to 333, so 33.3. With no orders last week there is nothing to divide by, and the
        // trend is 0.
        const double trend = lastWeek > 0 ? std::round(1000.0 * (thisWeek - lastWeek) / lastWeek) / 10 : 0.0;
        businesses.push_back({{"id", labId},
                              {"name", lab.value("name", Json(""))},
                              {"kind", "lab"},
                              {"status", lab.value("statusLabel", lab.value("status", Json("")))},
                              {"orders", labOrders},
                              {"revenue", compactRupees(labRevenue)},
                              {"trend", trend},
                              {"statusColorToken", statusColour(textIn(lab, "status"))}});
    }
    // The pharmacy and the clinic have no records of their own in the demo.
    if (provider && std::string(provider) == kDemoProviderId) {
        // Fixed figures, appended after the labs have been summed. They are not in the revenue or
        // order totals, but they do raise the "Businesses" figure, which is the size of this list.
        businesses.push_back({{"id", "PH-001"},
                              {"name", "Velto Care Pharmacy"},
                              {"kind", "pharmacy"},
                              {"status", "Active"},
                              {"orders", 31},
                              {"revenue", "₹18K"},
                              {"trend", 0.0},
                              {"statusColorToken", "SUCCESS"}});
        businesses.push_back({{"id", "CL-001"},
                              {"name", "Velto Family Clinic"},
                              {"kind", "clinic"},
                              {"status", "Paused"},
                              {"orders", 5},
                              {"revenue", "₹3K"},
                              {"trend", 0.0},
                              {"statusColorToken", "ERROR"}});
    }
    // The open orders of all labs together. It is worked out again from stageCounts, since the
    // variable of the same name above belonged to a single lab.
    int active = 0;
    for (std::size_t i = 0; i < std::size(stages); ++i) {
        // A stage leads to its orders when they are all one lab's.
        const std::string route = labsWithWork.size() == 1
                                      ? "/labs/" + labsWithWork.front() + "/orders" + statusQuery(stages[i].statuses)
                                      : std::string();
        // With two or more busy labs, or none, the route is an empty string: no single order list
        // would hold all the orders counted.
        pipeline.push_back(
            {{"label", stages[i].label}, {"count", stageCounts[i]}, {"colorToken", stages[i].color}, {"route", route}});
        active += stageCounts[i];
    }
    // The value is passed as ready text, so amounts go through compactRupees and counts through
    // to_string first.
    const auto kpi = [](const char *label, const std::string &value, const char *sub, const char *icon,
                        const char *color) {
        return Json{{"label", label}, {"value", value}, {"subLabel", sub}, {"iconName", icon}, {"colorToken", color}};
    };
    // With no open orders the lab pipeline is sent as an empty array rather than as five stages of
    // zero. The average is guarded against a provider without orders.
    Json out{
        {"kpis",
         Json::array(
             {kpi("Revenue", compactRupees(revenue), "All labs' orders", "banknote", "SUCCESS"),
              kpi("Orders", std::to_string(orders), "All labs", "clipboard-list", "PRIMARY"),
              kpi("Avg. order", compactRupees(orders > 0 ? revenue / orders : 0), "Per order", "receipt", "WARNING"),
              kpi("Businesses", std::to_string(businesses.size()), "Labs, pharmacies, clinics", "building", "INFO")})},
        {"labPipeline", active > 0 ? pipeline : Json::array()},
        {"pharmacyPipeline", Json::array()},
        {"clinicPipeline", Json::array()},
        {"businesses", businesses},
        {"totalPipelineOrders", active}};
    // A null name leaves the key out, so the answer never carries an empty provider name from
    // here.
    if (name)
        out["providerName"] = name;
    return out;
}

// The demo account of a role, for the answers worked out away from a request.
const char *accountOfRole(const char *role)
{
    // A null role is read as empty text and, like LAB_ADMIN or any role not listed, ends at the
    // default demo account.
    const std::string r = role ? role : "";
    if (r == "PROVIDER_ADMIN")
        return kDemoProviderUserName;
    if (r == "LAB_ASSISTANT")
        return kDemoAssistantUserName;
    if (r == "PHLEBOTOMIST")
        return kDemoPhlebotomistUserName;
    if (r == "FIELD_TECHNICIAN")
        return kDemoTechnicianUserName;
    if (r == "PATHOLOGIST")
        return kDemoPathologistUserName;
    return kDemoUserName;
}

// A demo backend as the demo program starts it, and the request of a signed-in account.
struct FreshDemo
{
    // Owns the backend that a Records object refers to, so the FreshDemo must stay in scope while
    // the dashboard is being worked out.
    StubBackend backend;
    RecordedRequest asker;

    explicit FreshDemo(const char *role)
    {
        // All the record sets have to be installed before a dashboard is asked for: a missing
        // route would not fail, it would show as zeros and empty lists.
        installDemoSession(backend);
        installDemoOrders(backend, kDemoOlderOrders, DemoDates::FromToday);
        installDemoFinance(backend);
        installDemoCatalogue(backend);
        installDemoLabs(backend);
        installDemoUsers(backend);
        installDemoDashboards(backend);
        RecordedRequest signIn;
        signIn.method = "POST";
        signIn.path = QStringLiteral("/user/auth/v1/signin");
        signIn.body = QByteArray::fromStdString(
            Json{{"username", accountOfRole(role)}, {"password", kDemoPassword}}.dump());
        // Signs in through the demo's own route, so the session must be installed by now. The
        // token returned is put in the asker's headers, where Records picks it up for its calls.
        // Unlike in Records::call, an answer that is not JSON throws here.
        const Json answer = Json::parse(backend.handler("POST", signIn.path)(signIn).body.toStdString());
        asker.headers.insert("authorization", "Bearer " + QByteArray::fromStdString(answer["data"].value("token", "")));
    }
};

} // namespace

QByteArray demoLabDashboard(const QString &labId, const char *role)
{
    // Each call builds a new demo, so the answer shows the records as first installed and not the
    // changes made in a running one. The role is used twice: to pick the account that signs in,
    // and to choose the blocks. A null role gives the LAB_ADMIN blocks.
    FreshDemo demo(role);
    const Records db(demo.backend, demo.asker);
    return QByteArray::fromStdString(labDashboard(db, labId.toStdString(), role ? role : "LAB_ADMIN").dump());
}

QByteArray demoProviderDashboard()
{
    // Provider and name are read from the signed-in request and passed on as they are, null
    // included. The route below differs in that it puts kDemoProviderId in place of a missing
    // provider.
    FreshDemo demo("PROVIDER_ADMIN");
    const Records db(demo.backend, demo.asker);
    return QByteArray::fromStdString(
        providerDashboard(db, demoProviderOf(demo.asker), demoProviderNameOf(demo.asker)).dump());
}

void installDemoDashboards(StubBackend &backend)
{
    // The handlers keep this pointer, so the backend must stay alive and at the same address for
    // as long as it can be asked. Other routes are looked up at the time of a request, so they may
    // be installed after this one, as long as they are there before the first dashboard is asked
    // for.
    const StubBackend *records = &backend;
    backend.onPrefix("GET", QStringLiteral("/svc/providerDashboard/lab-dashboard/"),
                     [records](const RecordedRequest &r) {
                         const char *role = demoRoleOf(r);
                         // The lab's id is the last segment of the path. Records is built anew for
                         // each request, so the counts follow the present records and the token of
                         // whoever asks.
                         const Json home = labDashboard(Records(*records, r), r.path.section(u'/', -1).toStdString(),
                                                        role ? role : "LAB_ADMIN");
                         if (home.is_null())
                             return StubReply::json(R"({"success":false,"message":"Lab not found"})", 404);
                         return StubReply::json(QByteArray::fromStdString(home.dump()));
                     });
    backend.on("GET", QStringLiteral("/svc/providerDashboard/provider-dashboard"), [records](const RecordedRequest &r) {
        // An asker without a provider is treated as the demo provider and so sees the pharmacy and
        // the clinic as well; its name is then left out unless demoProviderNameOf gives one.
        const char *provider = demoProviderOf(r);
        return StubReply::json(QByteArray::fromStdString(
            providerDashboard(Records(*records, r), provider ? provider : kDemoProviderId, demoProviderNameOf(r))
                .dump()));
    });
}

} // namespace velto::test

// The dashboard answers: which role record the data block becomes (the key table, then
// the role map), what fails the whole answer, the defaults, what the writers leave out, and
// how much of a long list the records keep.

#include "lab_dashboard.h"
#include "provider_dashboard.h"
#include "read_error.h"
#include "test_main.h"

#include <QtTest>

#include <nlohmann/json.hpp>

using namespace velto;
using Json = nlohmann::ordered_json;

namespace {

// The kind of record the data block became, by name.
QString kindOf(const DashboardData &data)
{
    // The numbers are positions in the DashboardData variant, so reordering its alternatives means
    // changing these cases too.
    switch (data.index()) {
    case 1: return QStringLiteral("LabAdminDashboardData");
    case 2: return QStringLiteral("LabAssistantDashboardData");
    case 3: return QStringLiteral("PhlebotomistDashboardData");
    case 4: return QStringLiteral("FieldTechnicianDashboardData");
    case 5: return QStringLiteral("ClinicianDashboardData");
    }
    // Position 0 holds plain JSON. A null there means that the answer had no data block, anything
    // else that the block was kept as it came. If the variant gained a further alternative without
    // a case above, std::get would throw here.
    return std::get<JsonValue>(data).isNull() ? QStringLiteral("absent") : QStringLiteral("json");
}

// Builds a lab home answer in which everything but the data block, the role and the type is fixed,
// so a row differs from the others only in what decides the kind of record.
Json answer(const Json &data, const Json &userRole, const Json &type = Json())
{
    Json out{{"labId", "LAB-001"}, {"labName", "Velto"}, {"userRole", userRole}, {"labInfo", Json::object()}};
    // A discarded value is the caller's way to ask for no "dashboardData" key at all. Null could
    // not serve for that, as it is itself a value the key may have.
    if (!data.is_discarded())
        out["dashboardData"] = data;
    if (!type.is_null())
        out["dashboardType"] = type;
    return out;
}

// Only `key` can decide the kind of this block; the unrelated entry in front of it has to be
// passed over.
Json withKey(const char *key)
{
    // Null values count as present.
    return Json{{"irrelevant", 1}, {key, nullptr}};
}

// `n` copies of an entry, as a JSON list.
Json entries(int n, const Json &entry)
{
    // Starting from an array makes zero entries give an empty list; a default Json would stay
    // null.
    Json out = Json::array();
    for (int i = 0; i < n; ++i)
        out.push_back(entry);
    return out;
}

// "<key> <kept>/<count>" for every list a dashboard record holds: the entries it keeps and
// the number the answer held.
template <class L>
QString sizes(const char *key, const std::optional<L> &list, qsizetype total)
{
    // A list that is not set shows as -1, so it cannot be mistaken for an empty one.
    return QStringLiteral("%1 %2/%3")
        .arg(QLatin1String(key))
        .arg(list ? list->size() : -1)
        .arg(entryCount(list, total));
}

// Meant for the answers of longLists(): it reads orderStats, testStats, userStats and the first
// pending report without checking that they are there.
QStringList listSizes(const DashboardData &data)
{
    // The lambda is compiled once for each alternative of the variant, and `if constexpr` drops
    // the branches whose members that type does not have. The return type is spelled out because
    // some branches return a braced list.
    return std::visit(
        [](const auto &d) -> QStringList {
            using D = std::decay_t<decltype(d)>;
            if constexpr (std::is_same_v<D, LabAdminDashboardData> || std::is_same_v<D, LabAssistantDashboardData>) {
                // Inside the two stats blocks the list is a plain member, not an optional one, so
                // it is wrapped to fit sizes().
                QStringList out{sizes("orderStats", std::optional(d.orderStats->stats), d.orderStats->statsTotal),
                                sizes("testStats", std::optional(d.testStats->stats), d.testStats->statsTotal),
                                sizes("recentOrders", d.recentOrders, d.recentOrdersTotal),
                                sizes("quickActions", d.quickActions, d.quickActionsTotal)};
                // The administrator's record shares the four lists above with the assistant's and
                // adds the roles.
                if constexpr (std::is_same_v<D, LabAdminDashboardData>)
                    out << sizes("roles", std::optional(d.userStats->roles), d.userStats->rolesTotal);
                return out;
            } else if constexpr (std::is_same_v<D, PhlebotomistDashboardData>) {
                return {sizes("today", d.todayCollections, d.todayCollectionsTotal),
                        sizes("upcoming", d.upcomingCollections, d.upcomingCollectionsTotal),
                        sizes("recent", d.recentCollections, d.recentCollectionsTotal)};
            } else if constexpr (std::is_same_v<D, FieldTechnicianDashboardData>) {
                return {sizes("today", d.todayTasks, d.todayTasksTotal),
                        sizes("upcoming", d.upcomingTasks, d.upcomingTasksTotal),
                        sizes("recent", d.recentTasks, d.recentTasksTotal)};
            } else if constexpr (std::is_same_v<D, ClinicianDashboardData>) {
                // The list of tests inside a report is limited in the same way. Only the first
                // report is looked at, as longLists() makes only that one long.
                const ClinicalReport &first = d.pendingReports->at(0);
                return {sizes("investigations", d.pendingInvestigations, d.pendingInvestigationsTotal),
                        sizes("reports", d.pendingReports, d.pendingReportsTotal),
                        sizes("tests", std::optional(first.tests), first.testsTotal)};
            } else {
                // Reached when the block stayed plain JSON. The caller treats an empty result as a
                // failure.
                return {};
            }
        },
        data);
}

// A lab home answer for `role` with `n` entries in every list of its block.
Json longLists(const char *role, int n)
{
    // The sample entries carry each key their records require, since one missing key would make
    // the whole answer unreadable and hide what the lists do.
    const Json stat{{"id", "s"}, {"title", "S"}, {"count", 1}};
    const Json order{{"id", "o1"},
                     {"orderNumber", "N1"},
                     {"patientName", "P"},
                     {"orderDate", "2026-03-05T09:07:00"},
                     {"status", "CONFIRMED"},
                     {"stage", "S"},
                     {"amount", 450}};
    // One entry serves both the phlebotomist's collections and the technician's tasks.
    Json task{{"id", "t"},
              {"orderId", "o"},
              {"patientName", "P"},
              {"address", "A"},
              {"appointmentDate", "2026-03-05"},
              {"slot", "09:00"},
              {"stage", "S"},
              {"label", "L"},
              {"colorToken", "INFO"},
              {"iconName", "clock"}};
    // Copied to a std::string so that == compares the text; on two const char pointers it would
    // compare addresses.
    const std::string r = role;
    // Starts as null and becomes an object with the first key assigned to it.
    Json data;
    if (r == "LAB_ADMIN" || r == "LAB_ASSISTANT") {
        data = {{"orderStats", {{"totalOrders", n}, {"stats", entries(n, stat)}}},
                {"testStats", {{"totalTests", n}, {"stats", entries(n, stat)}}},
                {"recentOrders", entries(n, order)},
                {"quickActions", entries(n, {{"id", "q"}, {"label", "Q"}, {"route", "/labs"}})}};
        // This key is what makes the block an administrator's record. The keys of a block count
        // before the role, and the four keys above alone would give an assistant's record even for
        // LAB_ADMIN.
        if (r == "LAB_ADMIN")
            data["userStats"] = {{"roles", entries(n, {{"id", "r"}, {"name", "R"}, {"slug", "r"}, {"count", 1}})}};
    } else if (r == "PHLEBOTOMIST" || r == "FIELD_TECHNICIAN") {
        // The names are put together from the two parts, giving for example "todayTasks" for the
        // technician and "upcomingCollections" for the phlebotomist.
        const bool tech = r == "FIELD_TECHNICIAN";
        for (const char *when : {"today", "upcoming", "recent"})
            data[std::string(when) + (tech ? "Tasks" : "Collections")] = entries(n, task);
    } else {
        Json report{{"id", "r"}, {"orderId", "o"}, {"patientName", "P"}, {"tests", {"CBC"}}, {"dueDate", "2026-03-08"}};
        data["pendingInvestigations"] = entries(n, {{"id", "i"},
                                                    {"orderId", "o"},
                                                    {"patientName", "P"},
                                                    {"testName", "CBC"},
                                                    {"priority", "HIGH"},
                                                    {"assignedAt", "2026-03-05T09:07:00"}});
        data["pendingReports"] = entries(n, report);
        // Only the first report gets `n` tests: with 1000 reports of 1000 tests each the answer
        // would hold a million. There must be at least one report, so `n` may not be 0 here.
        data["pendingReports"][0]["tests"] = entries(n, "CBC");
    }
    return answer(data, role);
}

} // namespace

// Rows carry whole answers as JSON text, and the tests parse that text and read it with the same
// fromJson a real answer goes through. The helpers above build the answers, and kindOf() and
// listSizes() turn the resulting record into text that can be compared.
class TestDashboardRecords : public QObject
{
    Q_OBJECT
private slots:
    void dataBlockKind_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("kind");
        // The body is stored as text, so the test parses it anew. Qt Test copies the row name,
        // which lets callers pass the c_str() of a temporary string.
        const auto row = [](const char *name, const Json &body, const char *kind) {
            QTest::newRow(name) << QByteArray::fromStdString(body.dump()) << QString::fromLatin1(kind);
        };
        // The key table, in its order, whatever the role.
        const std::pair<const char *, const char *> keys[] = {
            {"todayCollections", "PhlebotomistDashboardData"},
            {"upcomingCollections", "PhlebotomistDashboardData"},
            {"recentCollections", "PhlebotomistDashboardData"},
            {"todayTasks", "FieldTechnicianDashboardData"},
            {"upcomingTasks", "FieldTechnicianDashboardData"},
            {"recentTasks", "FieldTechnicianDashboardData"},
            {"pendingInvestigations", "ClinicianDashboardData"},
            {"pendingReports", "ClinicianDashboardData"},
            {"pendingTasks", "ClinicianDashboardData"},
            {"salesStats", "LabAdminDashboardData"},
            {"userStats", "LabAdminDashboardData"},
            {"orderStats", "LabAssistantDashboardData"},
            {"testStats", "LabAssistantDashboardData"},
            {"recentOrders", "LabAssistantDashboardData"},
            {"quickActions", "LabAssistantDashboardData"},
        };
        // The role is PATHOLOGIST in all fifteen rows, which by itself would give a clinician's
        // record. The twelve rows that expect another kind therefore show that a key outweighs the
        // role.
        for (const auto &[key, kind] : keys)
            row((std::string("key ") + key).c_str(), answer(withKey(key), "PATHOLOGIST"), kind);
        // Here orderStats stands first in the block and alone would give an assistant's record.
        // The order of the key table decides, not the order in the answer, so salesStats wins.
        row("sales before orders",
            answer({{"orderStats", {{"totalOrders", 3}}}, {"salesStats", {{"revenue", 5}}}}, "X"),
            "LabAdminDashboardData");
        // The role says administrator, but both keys belong to the assistant's part of the table,
        // and an empty object or list counts as present.
        row("orders and quick actions",
            answer({{"orderStats", Json::object()}, {"quickActions", Json::array()}}, "LAB_ADMIN"),
            "LabAssistantDashboardData");
        row("tasks before clinical keys", answer({{"pendingReports", nullptr}, {"todayTasks", nullptr}}, "X"),
            "FieldTechnicianDashboardData");
        // The role map, compared exactly.
        const std::pair<const char *, const char *> roles[] = {
            {"PROVIDER", "LabAdminDashboardData"},
            {"LAB_ADMIN", "LabAdminDashboardData"},
            {"LAB_ASSISTANT", "LabAssistantDashboardData"},
            {"PHLEBOTOMIST", "PhlebotomistDashboardData"},
            {"FIELD_TECHNICIAN", "FieldTechnicianDashboardData"},
            {"PATHOLOGIST", "ClinicianDashboardData"},
            {"RADIOLOGIST", "ClinicianDashboardData"},
            {"CARDIOLOGIST", "ClinicianDashboardData"},
            {"NEUROLOGIST", "ClinicianDashboardData"},
            {"PULMONOLOGIST", "ClinicianDashboardData"},
            {"GASTROENTEROLOGIST", "ClinicianDashboardData"},
            {"lab_admin", "json"},
            {"RECEPTIONIST", "json"},
        };
        // The empty block has no key to go by, so the role decides. A role outside the map, such
        // as lab_admin in lower case, leaves the block as JSON.
        for (const auto &[role, kind] : roles)
            row((std::string("role ") + role).c_str(), answer(Json::object(), role), kind);
        // Without a data block the role does not produce an empty record; the data stays null.
        row("role with no data keeps it absent", answer(Json(Json::value_t::discarded), "PHLEBOTOMIST"), "absent");
        // A list has no keys, and the role is not applied to it either, although LAB_ADMIN is in
        // the map.
        row("a list stays as it came", answer(Json::array({1}), "LAB_ADMIN"), "json");
        // A given type alone decides, in any case; one that names no type keeps the JSON.
        row("given lower case", answer({{"salesStats", Json::object()}}, "LAB_ADMIN", "clinician"),
            "ClinicianDashboardData");
        // An unknown type does not fall back to the keys or the role, both of which would give an
        // administrator's record here.
        row("given unknown", answer({{"salesStats", Json::object()}}, "LAB_ADMIN", "MANAGER"), "json");
        row("given null infers", answer({{"todayTasks", Json::array()}}, "LAB_ADMIN", nullptr),
            "FieldTechnicianDashboardData");
    }
    void dataBlockKind()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, kind);
        const auto response = LabDashboardResponse::fromJson(Json::parse(json.toStdString()));
        QCOMPARE(kindOf(response.dashboardData), kind);
    }

    void failuresFailTheWholeAnswer_data()
    {
        QTest::addColumn<QByteArray>("json");
        // The role stays LAB_ADMIN in these rows, but the keys still choose the record:
        // recentOrders or quickActions alone are read as an assistant's data, userStats as an
        // administrator's.
        const auto admin = [](const Json &data) { return answer(data, "LAB_ADMIN"); };
        // A complete order that reads without error. The copies below each spoil one thing in it,
        // so that thing alone can cause the failure.
        const Json order{{"id", "o1"},
                         {"orderNumber", "N1"},
                         {"patientName", "P"},
                         {"orderDate", "2026-03-05T09:07:00"},
                         {"status", "CONFIRMED"},
                         {"stage", "S"},
                         {"amount", 450}};
        Json noLabInfo = admin(Json::object());
        noLabInfo.erase("labInfo");
        Json noRole = admin(Json::object());
        noRole.erase("userRole");
        Json noAmount = order;
        noAmount.erase("amount");
        Json badDate = order;
        // Dates are expected with the year first, as in the order above; a date with slashes is an
        // error, not an empty value.
        badDate["orderDate"] = "05/03/2026";
        QTest::newRow("labInfo absent") << QByteArray::fromStdString(noLabInfo.dump());
        Json infoText = admin(Json::object());
        infoText["labInfo"] = "x";
        QTest::newRow("labInfo not an object") << QByteArray::fromStdString(infoText.dump());
        QTest::newRow("userRole absent") << QByteArray::fromStdString(noRole.dump());
        // The innermost braces are one stat and the pair around them the list that holds it.
        QTest::newRow("count 2.5") << QByteArray::fromStdString(
            admin({{"orderStats", {{"stats", {{{"id", "a"}, {"title", "A"}, {"count", 2.5}}}}}}}).dump());
        // Counts must be sent as integers: 3.0 is refused although it is whole, whereas the import
        // result reads 3.0 as 3.
        QTest::newRow("count 3.0") << QByteArray::fromStdString(admin({{"userStats", {{"active", 3.0}}}}).dump());
        QTest::newRow("amount absent") << QByteArray::fromStdString(admin({{"recentOrders", {noAmount}}}).dump());
        QTest::newRow("date unreadable") << QByteArray::fromStdString(admin({{"recentOrders", {badDate}}}).dump());
        QTest::newRow("list element not an object")
            << QByteArray::fromStdString(admin({{"quickActions", {"x"}}}).dump());
        // Also past the entries a record keeps of a long list.
        Json longList = longLists("LAB_ADMIN", kDashboardEntriesKept + 10);
        // The bad order is the tenth past the last one kept. It must still fail the answer, which
        // means that entries are read before the surplus is dropped.
        longList["dashboardData"]["recentOrders"].back() = badDate;
        QTest::newRow("last of a long list unreadable") << QByteArray::fromStdString(longList.dump());
        Json longTask = longLists("PHLEBOTOMIST", kDashboardEntriesKept + 10);
        // The same check for a phlebotomist's list, this time with a required key missing instead
        // of an unreadable value.
        longTask["dashboardData"]["upcomingCollections"].back().erase("slot");
        QTest::newRow("last task of a long list incomplete") << QByteArray::fromStdString(longTask.dump());
        QTest::newRow("report test not a text") << QByteArray::fromStdString(
            answer(
                {{"pendingReports",
                  {{{"id", "r"}, {"orderId", "o"}, {"patientName", "p"}, {"tests", {1}}, {"dueDate", "2026-03-05"}}}}},
                "PATHOLOGIST")
                .dump());
    }
    void failuresFailTheWholeAnswer()
    {
        QFETCH(QByteArray, json);
        // Only a ReadError passes. A row whose text were not valid JSON would throw the parser's
        // own exception and fail the test.
        QVERIFY_THROWS_EXCEPTION(ReadError, LabDashboardResponse::fromJson(Json::parse(json.toStdString())));
    }

    // A screen draws a few entries of each list: a long list keeps its first entries and
    // the number the answer held, so a large answer costs no more to hold.
    void longListsKeepTheirFirstEntriesAndCount_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("n");
        // One role for each of the five kinds of record; PATHOLOGIST stands for all clinicians.
        for (const char *role : {"LAB_ADMIN", "LAB_ASSISTANT", "PHLEBOTOMIST", "FIELD_TECHNICIAN", "PATHOLOGIST"}) {
            // A short list, then exactly the limit, one more than the limit, and a list of a size
            // where dropping the rest matters.
            for (const int n : {3, int(kDashboardEntriesKept), int(kDashboardEntriesKept) + 1, 1000}) {
                QTest::addRow("%s, %d", role, n) << QByteArray::fromStdString(longLists(role, n).dump()) << n;
            }
        }
    }
    void longListsKeepTheirFirstEntriesAndCount()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, n);
        const auto response = LabDashboardResponse::fromJson(Json::parse(json.toStdString()));
        const QStringList got = listSizes(response.dashboardData);
        // Without this check a block that stayed plain JSON would give no lists, and the loop
        // below would pass without comparing anything.
        QVERIFY(!got.isEmpty());
        // The leading space matters: without it an expected 3/3 would also match a list that ended
        // in 13/3 or 23/3. Below the limit both numbers are `n`; above it the first stays at the
        // limit.
        const QString expected = QStringLiteral(" %1/%2").arg(std::min<qsizetype>(n, kDashboardEntriesKept)).arg(n);
        for (const QString &list : got)
            QVERIFY2(list.endsWith(expected), qPrintable(list));
    }

    void defaults()
    {
        // Each key inside labInfo may be missing, while the labInfo key itself is required, as
        // failuresFailTheWholeAnswer() shows.
        const LabInfo info = LabInfo::fromJson(Json::object());
        QCOMPARE(info.status, QStringLiteral("ACTIVE"));
        QVERIFY(info.email.isEmpty() && info.address.isEmpty() && !info.logoUrl);

        // The revenue is sent as the integer 1200 and accepted as a real; the trends in
        // providerDashboard() are stricter and refuse an integer.
        const SalesStats sales = SalesStats::fromJson({{"revenue", 1200}});
        QCOMPARE(sales.revenue, 1200.0);
        QCOMPARE(sales.pendingSettlements, 0.0);
        QCOMPARE(sales.reportUrl, QString());

        // A stats block that is present but empty gives a zero total and an empty list. In the
        // assistant's record below, a missing block or list stays unset, so the two cases can be
        // told apart.
        const OrderStats orders = OrderStats::fromJson(Json::object());
        QCOMPARE(orders.totalOrders, 0);
        QVERIFY(orders.stats.isEmpty());
        const auto assistant = LabAssistantDashboardData::fromJson(Json::object());
        QVERIFY(!assistant.orderStats && !assistant.testStats && !assistant.recentOrders && !assistant.quickActions);

        const Json task{{"id", "t"},
                        {"orderId", "o"},
                        {"patientName", "p"},
                        {"address", "a"},
                        {"appointmentDate", "2026-03-05"},
                        {"slot", "9-10"},
                        {"stage", "S"},
                        {"label", "L"},
                        {"colorToken", "info"},
                        {"iconName", "clock"}};
        // The task above lacks only its taskType, and the read fills that in; the report and the
        // investigation below do the same for their status and test category.
        QCOMPARE(FieldTask::fromJson(task).taskType, QStringLiteral("SERVICE"));
        const Json report{
            {"id", "r"}, {"orderId", "o"}, {"patientName", "p"}, {"tests", {"CBC"}}, {"dueDate", "2026-03-05"}};
        QCOMPARE(ClinicalReport::fromJson(report).status, QStringLiteral("PENDING"));
        const Json investigation{{"id", "i"},       {"orderId", "o"},     {"patientName", "p"},
                                 {"testName", "T"}, {"priority", "HIGH"}, {"assignedAt", "2026-03-05T10:00:00Z"}};
        QCOMPARE(ClinicalInvestigation::fromJson(investigation).testCategory, QStringLiteral("GENERAL"));
        // Also covers a date without a time and an amount sent as an integer.
        QCOMPARE(RecentOrder::fromJson({{"id", "o1"},
                                        {"orderNumber", "N"},
                                        {"patientName", "P"},
                                        {"orderDate", "2026-03-05"},
                                        {"status", "S"},
                                        {"stage", "T"},
                                        {"amount", 450}})
                     .amount,
                 450.0);
    }

    void specialization_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("specialization");
        // The block names no specialization, and pendingTasks makes it a clinician's record, so
        // the text comes from the role RADIOLOGIST.
        QTest::newRow("from the role") << QByteArray::fromStdString(
                                              answer({{"pendingTasks", Json::object()}}, "RADIOLOGIST").dump())
                                       << "Radiology";
        // The given type makes this a clinician's record although the role is LAB_ADMIN. That role
        // has no specialization of its own, so the general word is used.
        QTest::newRow("given type, other role")
            << QByteArray::fromStdString(answer(Json::object(), "LAB_ADMIN", "CLINICIAN").dump()) << "Clinical";
        // A specialization in the answer wins over the role and keeps its spelling. That key is
        // not in the key table, so here it is the role that makes the record a clinician's.
        QTest::newRow("the answer's own")
            << QByteArray::fromStdString(answer({{"specialization", "PATHOLOGY"}}, "RADIOLOGIST").dump())
            << "PATHOLOGY";
        // Present but empty counts as given, so the role's Radiology does not replace it.
        QTest::newRow("an empty one stays empty")
            << QByteArray::fromStdString(answer({{"specialization", ""}}, "RADIOLOGIST").dump()) << "";
    }
    void specialization()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, specialization);
        const auto response = LabDashboardResponse::fromJson(Json::parse(json.toStdString()));
        // std::get throws if the block became any other kind, so the rows must all lead to a
        // clinician's record.
        const auto &clinician = std::get<ClinicianDashboardData>(response.dashboardData);
        QCOMPARE(clinician.specialization, specialization);
        // QString compares a null string equal to an empty one, so the comparison above cannot see
        // the difference; this line makes sure the value is never null.
        QCOMPARE(clinician.specialization.isNull(), false);
    }

    // What comes in goes out: absent values are left out, except a quick action's nulls.
    void writersLeaveAbsentValuesOut()
    {
        // The text is already in the form the writer uses, with milliseconds in the date and a
        // fraction on every amount. Another spelling of the same values would read well but fail
        // the comparison of texts.
        const Json body = Json::parse(R"({"labId":"LAB-001","labName":"Velto","userRole":"LAB_ADMIN",
            "labInfo":{"email":"","phone":"1","address":"","city":"","state":"","status":"ACTIVE"},
            "dashboardData":{"orderStats":{"totalOrders":3,"stats":[{"id":"a","title":"A","count":3,"link":"/x"}]},
              "salesStats":{"revenue":12.5,"pendingSettlements":0.0,"completedSettlements":1.0,"reportUrl":""},
              "recentOrders":[{"id":"o","orderNumber":"N","patientName":"P","orderDate":"2026-03-05T09:07:00.000",
                               "status":"S","stage":"T","amount":450.0,"isUrgent":true}],
              "quickActions":[{"id":"q","label":"New","colorToken":null,"iconName":null,"route":"/labs"}]}})");
        // Comparing the dumps also checks the order of the keys, at every level of the answer.
        QCOMPARE(LabDashboardResponse::fromJson(body).toJson().dump(), body.dump());

        // A kept object goes out as it came, and no "dashboardType" is written.
        const Json kept = LabDashboardResponse::fromJson(answer({{"custom", 1}}, "LAB_ADMIN", "OTHER")).toJson();
        // The type OTHER names no record, so the block was kept as JSON and must come back
        // untouched.
        QCOMPARE(kept["dashboardData"].dump(), std::string(R"({"custom":1})"));
        // The type only steers the reading. An answer that is written and read again is therefore
        // judged by its keys and role.
        QVERIFY(!kept.contains("dashboardType"));
    }

    void providerDashboard()
    {
        const Json body = Json::parse(R"({"providerName":"Vikram","totalPipelineOrders":12.7,
            "kpis":[{"label":"Revenue","value":"₹1.2L","subLabel":"This month","trend":12.34,"iconName":"banknote","colorToken":"SUCCESS"}],
            "labPipeline":[{"label":"New","count":5,"colorToken":"info","route":""}],
            "businesses":[{"id":"LAB-001","name":"Velto","kind":"LAB","status":"Active","orders":3,"revenue":"₹4K","trend":-5.0,"statusColorToken":"success"},
                          {"id":"PH-1","name":"Care","kind":"pharmacy","status":"Open","orders":1,"revenue":"₹1K","trend":0.0,"statusColorToken":"info"}]})");
        const auto data = ProviderDashboardData::fromJson(body);
        // The total is cut from 12.7 to 12, unlike the count of a pipeline stage, which refuses
        // even 5.0 further down.
        QCOMPARE(data.totalPipelineOrders, std::optional<qint64>(12));
        QCOMPARE(data.businesses->at(0).kind, BusinessKind::lab); // upper case is no kind
        QCOMPARE(data.businesses->at(1).kind, BusinessKind::pharmacy);
        // text() gives the name with its type in front; it is not the form used in JSON, where the
        // kind is the bare word, as the next line shows.
        QCOMPARE(BusinessKindExt::text(BusinessKind::clinic), QStringLiteral("BusinessKind.clinic"));
        // The answer had "LAB", but the record holds only the kind, so the lower-case word is
        // written.
        QCOMPARE(data.toJson()["businesses"][0]["kind"], Json("lab"));
        QVERIFY(!data.toJson().contains("clinicPipeline"));
        // A null answer gives a record with nothing set instead of a failed read.
        QVERIFY(!ProviderDashboardData::fromJson(Json()).kpis);

        // Trends are always sent with a fraction: a bare integer is refused.
        Json kpiInt = body;
        // The JSON parser keeps 5 and 5.0 apart as integer and real, which is what lets the reader
        // refuse the one and accept the other.
        kpiInt["kpis"][0]["trend"] = 5;
        QVERIFY_THROWS_EXCEPTION(ReadError, ProviderDashboardData::fromJson(kpiInt));
        Json businessInt = body;
        businessInt["businesses"][0]["trend"] = 5;
        QVERIFY_THROWS_EXCEPTION(ReadError, ProviderDashboardData::fromJson(businessInt));
        Json stageReal = body;
        // The opposite rule for a stage: its count must be an integer, and a real is refused even
        // when it is whole.
        stageReal["labPipeline"][0]["count"] = 5.0;
        QVERIFY_THROWS_EXCEPTION(ReadError, ProviderDashboardData::fromJson(stageReal));

        // Long lists keep their first entries and the number the answer held; every entry is
        // still read.
        const int n = int(kDashboardEntriesKept) + 5;
        // A fresh copy of the valid body, so the spoiled values of the cases above do not reach
        // it.
        Json many = body;
        for (const char *key : {"kpis", "labPipeline", "businesses"})
            many[key] = entries(n, body[key][0]);
        many["pharmacyPipeline"] = many["clinicPipeline"] = many["labPipeline"];
        const auto kept = ProviderDashboardData::fromJson(many);
        // All five lists were given `n` entries, so the expected texts are the five names with the
        // same ending added: the pattern "$" matches the end of each string, and the kept and
        // total numbers go there.
        QCOMPARE((QStringList{sizes("kpis", kept.kpis, kept.kpisTotal),
                              sizes("lab", kept.labPipeline, kept.labPipelineTotal),
                              sizes("pharmacy", kept.pharmacyPipeline, kept.pharmacyPipelineTotal),
                              sizes("clinic", kept.clinicPipeline, kept.clinicPipelineTotal),
                              sizes("businesses", kept.businesses, kept.businessesTotal)}),
                 (QStringList{"kpis", "lab", "pharmacy", "clinic", "businesses"}.replaceInStrings(
                     QRegularExpression("$"), QStringLiteral(" %1/%2").arg(kDashboardEntriesKept).arg(n))));
        // The last business lies beyond the entries kept, yet its integer trend must still fail
        // the whole answer.
        many["businesses"].back()["trend"] = 5;
        QVERIFY_THROWS_EXCEPTION(ReadError, ProviderDashboardData::fromJson(many));
    }
};

VELTO_TEST_GUILESS_MAIN(TestDashboardRecords)
#include "tst_dashboard_records.moc"

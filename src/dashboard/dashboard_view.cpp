/*
 * Turns a lab dashboard response into nested QVariantMaps that views can draw without further
 * rules. The entry point of() looks at which role's data the response holds and hands it to the
 * matching builder, while header() reads the fields that don't depend on the role. The builders
 * cut each list to its display limit, report the remainder as a "more" count, and format amounts,
 * dates and colours on the way. Links sent by the server pass an in-app filter; the others are
 * built from the route table. Nothing is kept between calls, so a changed response needs a new
 * map.
 */
#include "dashboard_view.h"

#include "route_table.h"

#include "dashboard_rules.h"
#include "data_helper.h"
#include "date_helper.h"
#include "display_format.h"
#include "router.h"
#include "server_links.h"

#include <QVariantList>
#include <QtNumeric>

#include <limits>

namespace velto {

namespace {

namespace rules = dashboard_rules;
namespace fmt = display_format;

// An unset text becomes an empty string and not an invalid QVariant, which QML would see as
// undefined.
QVariant optionalText(const std::optional<QString> &text)
{
    return text ? QVariant(*text) : QVariant(QString());
}

// A server link kept only when it leads inside the app.
QString inApp(const std::optional<QString> &link)
{
    // The condition checks that the link is set before it is dereferenced; an unset link and a
    // rejected one both end as an empty string.
    return link && server_links::isInAppLink(*link) ? *link : QString();
}

// How many of `size` items a block of `limit` draws.
qsizetype shownOf(qsizetype size, int limit)
{
    // The type is named because std::min can't deduce one type from a qsizetype and an int.
    return std::min<qsizetype>(size, limit);
}

// Counts from the server may be anything a 64-bit integer holds: a sum stops at the ends.
qint64 saturatedSum(std::initializer_list<qint64> counts)
{
    // The sum stops at the first overflow and ignores the counts after it, so the order can
    // matter: the largest value, then 1, then -5 gives the largest value.
    qint64 sum = 0;
    for (const qint64 c : counts) {
        // An addition can overflow only when both operands have the same sign, so the sign of c
        // alone tells which end was passed.
        if (qAddOverflow(sum, c, &sum))
            return c > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    }
    return sum;
}

// servedLabPath and fieldWork read an empty result as "no such page" and append nothing to it.
QString labPath(const QString &labId, const QString &screen)
{
    return RouteTable::location(screen, {{"labId", labId}});
}

// A page below the lab's home, kept only while the route table has a screen for it: a
// link to a page nobody serves would open the full-window not-found page, so its
// control stays hidden instead.
QString servedLabPath(const QString &labId, const QString &rest)
{
    // The home path is resolved first and rest is appended to it, so rest must begin with a slash,
    // as in "/tasks".
    const QString lab = labPath(labId, QStringLiteral("SingleLabScreen"));
    if (lab.isEmpty())
        return lab;
    const RouteMatch match = RouteTable::match(lab + rest);
    // A match can hold several pages, and the last one is the page the path ends on, so that is
    // the one compared with the not-found screen. The empty test must come first because
    // constLast() needs at least one element.
    if (match.pages.isEmpty() || match.pages.constLast().screen == RouteTable::notFoundScreen())
        return QString();
    return lab + rest;
}

QString orderPath(const QString &labId, const QString &orderId)
{
    return RouteTable::location(QStringLiteral("SingleOrderScreen"), {{"labId", labId}, {"orderId", orderId}});
}

// A template because order and test statistics may use different item types; a type fits if it has
// the seven fields read below. Going through StatItemData gives the items of both blocks the same
// keys and the same link filter.
template <class Item>
QVariantList statItems(const QList<Item> &items)
{
    QVariantList out;
    for (qsizetype n = 0; n < shownOf(items.size(), dashboard_view::kStatItemsShown); ++n) {
        const Item &i = items[n];
        out << StatItemData{i.id, i.title, i.count, i.subtitle, i.colorToken, i.iconName, i.link}.toVariantMap();
    }
    return out;
}

// The start of a block. When the flag is false most builders return or store the map as it is, so
// a view must check "present" before it reads any other key.
QVariantMap section(bool present)
{
    return QVariantMap{{QStringLiteral("present"), present}};
}

} // namespace

// The optional texts become empty strings and the link is filtered here, so whoever builds a
// StatItemData can pass a server link as it came.
QVariantMap StatItemData::toVariantMap() const
{
    return QVariantMap{{QStringLiteral("id"), id},
                       {QStringLiteral("title"), title},
                       {QStringLiteral("count"), count},
                       {QStringLiteral("subtitle"), optionalText(subtitle)},
                       {QStringLiteral("colorToken"), optionalText(colorToken)},
                       {QStringLiteral("iconName"), optionalText(iconName)},
                       {QStringLiteral("link"), inApp(link)}};
}

namespace dashboard_view {

// Serves both the administrator and the assistant. The admin flag sets the kind and the title of
// the order block, and it gates the sales and team blocks. Each block is stored even when its data
// is missing, so the keys of the outer map are the same for both roles.
QVariantMap labDesk(const std::optional<OrderStats> &orders, const std::optional<TestStats> &tests,
                    const std::optional<SalesStats> &sales, const std::optional<UserStats> &users,
                    const std::optional<QList<RecentOrder>> &recent, const std::optional<QList<QuickAction>> &actions,
                    bool admin, const QString &labId, qsizetype recentTotal, qsizetype actionsTotal)
{
    QVariantMap out{{QStringLiteral("kind"), admin ? QStringLiteral("admin") : QStringLiteral("assistant")}};

    // Quick actions have no "present" flag: without data the view gets an empty list.
    QVariantList chips;
    if (actions) {
        for (qsizetype i = 0; i < shownOf(actions->size(), kQuickActionsShown); ++i) {
            const QuickAction &a = actions->at(i);
            chips << QVariantMap{{QStringLiteral("label"), a.label},
                                 {QStringLiteral("colorToken"), optionalText(a.colorToken)},
                                 {QStringLiteral("iconName"), optionalText(a.iconName)},
                                 {QStringLiteral("route"), inApp(a.route)}};
        }
    }
    out[QStringLiteral("quickActions")] = chips;
    // The remainder is taken from the chips really built, so drawn and hidden add up to
    // entryCount: 9 actions with 6 chips leave 3.
    out[QStringLiteral("moreActions")] = int(entryCount(actions, actionsTotal) - chips.size());

    // Only missing statistics hide this block. Statistics with an empty item list still show the
    // title, the badge and the link.
    QVariantMap orderBlock = section(orders.has_value());
    if (orders) {
        orderBlock[QStringLiteral("title")] = admin ? QStringLiteral("Orders") : QStringLiteral("Orders Overview");
        orderBlock[QStringLiteral("badge")] = QString::number(orders->totalOrders) + QStringLiteral(" total");
        orderBlock[QStringLiteral("link")] = labPath(labId, QStringLiteral("LabOrdersScreen"));
        // The list is cut in statItems and the same limit is applied again for "more" below; the
        // two must use the same constant or the remainder is off.
        orderBlock[QStringLiteral("items")] = statItems(orders->stats);
        orderBlock[QStringLiteral("more")] = int(entryCount(orders->stats, orders->statsTotal) -
                                                 shownOf(orders->stats.size(), kStatItemsShown));
    }
    out[QStringLiteral("orders")] = orderBlock;

    QVariantMap testBlock = section(tests.has_value());
    if (tests) {
        testBlock[QStringLiteral("title")] = QStringLiteral("Tests");
        testBlock[QStringLiteral("badge")] = QString::number(tests->totalTests) + QStringLiteral(" total");
        testBlock[QStringLiteral("link")] = labPath(labId, QStringLiteral("LabTestsScreen"));
        testBlock[QStringLiteral("items")] = statItems(tests->stats);
        testBlock[QStringLiteral("more")] = int(entryCount(tests->stats, tests->statsTotal) -
                                                shownOf(tests->stats.size(), kStatItemsShown));
    }
    out[QStringLiteral("tests")] = testBlock;

    // Both conditions count: sales data that arrives without the admin flag stays hidden, and an
    // administrator without the data gets just the flag.
    QVariantMap salesBlock = section(admin && sales.has_value());
    if (admin && sales) {
        salesBlock[QStringLiteral("revenue")] = fmt::amount(sales->revenue);
        salesBlock[QStringLiteral("pending")] = fmt::amount(sales->pendingSettlements);
        salesBlock[QStringLiteral("settled")] = fmt::amount(sales->completedSettlements);
        salesBlock[QStringLiteral("reportLink")] = labPath(labId, QStringLiteral("LabSalesReportScreen"));
        salesBlock[QStringLiteral("settlementLink")] = labPath(labId, QStringLiteral("LabSettlementDashboardScreen"));
    }
    out[QStringLiteral("sales")] = salesBlock;

    // Gated like sales. The member and inactive counts go into the subtitle and the active count
    // into a text of its own; all three come from the statistics and aren't counted from the roles
    // listed.
    QVariantMap teamBlock = section(admin && users.has_value());
    if (admin && users) {
        teamBlock[QStringLiteral("subtitle")] =
            QStringLiteral("%1 members \u00B7 %2 inactive").arg(users->totalUsers).arg(users->inactive);
        teamBlock[QStringLiteral("active")] = QStringLiteral("%1 active").arg(users->active);
        teamBlock[QStringLiteral("link")] = labPath(labId, QStringLiteral("LabUsersScreen"));
        QVariantList roles;
        for (qsizetype i = 0; i < shownOf(users->roles.size(), kTeamRolesShown); ++i) {
            const UserRoleStat &r = users->roles[i];
            roles << QVariantMap{{QStringLiteral("name"), r.name},
                                 {QStringLiteral("count"), r.count},
                                 {QStringLiteral("colorToken"), optionalText(r.colorToken)},
                                 {QStringLiteral("iconName"), optionalText(r.iconName)},
                                 {QStringLiteral("link"), inApp(r.link)}};
        }
        teamBlock[QStringLiteral("roles")] = roles;
        // roles.size() is the number drawn after the cut, so this is what the team page holds
        // beyond the block.
        teamBlock[QStringLiteral("moreRoles")] = int(entryCount(users->roles, users->rolesTotal) - roles.size());
    }
    out[QStringLiteral("team")] = teamBlock;

    // Here an empty list hides the block as a missing one does, unlike the order and test blocks,
    // which depend on the statistics being there.
    QVariantMap recentBlock = section(recent && !recent->isEmpty());
    if (recent && !recent->isEmpty()) {
        // The subtitle names the full count and not the rows drawn: with a count of 12 and 5 rows
        // it says "12 recent orders", and "more" below is 7.
        recentBlock[QStringLiteral("subtitle")] =
            QStringLiteral("%1 recent orders").arg(entryCount(recent, recentTotal));
        recentBlock[QStringLiteral("link")] = labPath(labId, QStringLiteral("LabOrdersScreen"));
        QVariantList rows;
        for (qsizetype i = 0; i < shownOf(recent->size(), kRecentOrdersShown); ++i) {
            const RecentOrder &o = recent->at(i);
            // The row is ready to draw: a status of "CONFIRMATION_PENDING" arrives as the label
            // "Confirmation Pending" with the colour role "warning". A patient without a name gets
            // "?" as the initial, and an unset urgency counts as not urgent.
            rows << QVariantMap{
                {QStringLiteral("patientName"), o.patientName},
                {QStringLiteral("initial"),
                 o.patientName.isEmpty() ? QStringLiteral("?") : o.patientName.left(1).toUpper()},
                {QStringLiteral("amount"), fmt::amount(o.amount)},
                {QStringLiteral("meta"), o.orderNumber + QStringLiteral(" \u00B7 ") + fmt::orderDate(o.orderDate)},
                {QStringLiteral("urgent"), o.isUrgent.value_or(false)},
                {QStringLiteral("statusLabel"), rules::statusLabel(o.status)},
                {QStringLiteral("statusRole"), rules::statusColorRole(o.status)},
                {QStringLiteral("location"), orderPath(labId, o.id)}};
        }
        recentBlock[QStringLiteral("rows")] = rows;
        recentBlock[QStringLiteral("more")] = int(entryCount(recent, recentTotal) - rows.size());
    }
    out[QStringLiteral("recent")] = recentBlock;
    return out;
}

namespace {

// The wording in which the two field roles differ; the structure of their dashboards is shared by
// fieldWork. The instances below are filled by position, so a new member must be added at the same
// place in both.
struct FieldTexts
{
    // overviewBadge is appended straight to a number and therefore begins with a space: 12 gives
    // "12 total collections".
    const char *kind, *overviewBadge, *overviewAction, *today, *upcoming, *recent;
    // In the order of the overview's items: total, completed, pending, cancelled.
    const char *subtitles[4];
};

// The pointers refer to string literals, which live as long as the program, so the constant can be
// handed around by reference.
const FieldTexts kPhlebotomist{
    "phlebotomist",
    " total collections",
    "All collections",
    "Today's Collections",
    "Upcoming Collections",
    "Recent Collections",
    {"Scheduled collections", "Successfully collected", "Awaiting collection", "Cancelled orders"}};
const FieldTexts kTechnician{"technician",
                             " total tasks",
                             "All tasks",
                             "Today's Tasks",
                             "Upcoming Tasks",
                             "Recent Tasks",
                             {"Scheduled tasks", "Successfully completed", "Awaiting completion", "Cancelled tasks"}};

// Builds the four counters at the top of a field role's dashboard. Without statistics it returns
// early with just the "present" flag.
QVariantMap overview(const std::optional<CollectionStats> &stats, const FieldTexts &texts, const QString &labId)
{
    QVariantMap out = section(stats.has_value());
    if (!stats)
        return out;
    const QString orders = labPath(labId, QStringLiteral("LabOrdersScreen"));
    // An empty link is turned into an unset one, and toVariantMap turns that back into an empty
    // string. That is how the pending and cancelled counters end up without a target.
    const auto item = [](const char *id, const char *title, const char *subtitle, qint64 count, const char *color,
                         const char *icon, const QString &link) {
        return StatItemData{QString::fromLatin1(id),
                            QString::fromLatin1(title),
                            count,
                            QString::fromLatin1(subtitle),
                            QString::fromLatin1(color),
                            QString::fromLatin1(icon),
                            link.isEmpty() ? std::nullopt : std::optional<QString>(link)}
            .toVariantMap();
    };
    out[QStringLiteral("badge")] = QString::number(stats->totalToday) + QLatin1String(texts.overviewBadge);
    out[QStringLiteral("action")] = QString::fromLatin1(texts.overviewAction);
    out[QStringLiteral("link")] = orders;
    // The first two counters open the order list with an appointment filter. The subtitles are
    // taken by index, so reordering these items means reordering the subtitles of both roles.
    out[QStringLiteral("items")] = QVariantList{
        item("total_today", "Total Today", texts.subtitles[0], stats->totalToday, "info", "calendar",
             orders + QStringLiteral("?appointment=TODAY")),
        item("completed", "Completed", texts.subtitles[1], stats->completed, "success", "check-circle",
             orders + QStringLiteral("?appointment=COMPLETED")),
        item("pending", "Pending", texts.subtitles[2], stats->pending, "warning", "clock", QString()),
        item("cancelled", "Cancelled", texts.subtitles[3], stats->cancelled, "error", "circle-x", QString()),
    };
    return out;
}

// One card for both roles' tasks. Task needs the common fields read here; what only a FieldTask
// has is added further down.
template <class Task>
QVariantMap taskCard(const Task &t, const QString &labId)
{
    QVariantMap card{{QStringLiteral("orderId"), t.orderId},
                     {QStringLiteral("patientName"), t.patientName},
                     {QStringLiteral("address"), t.address},
                     {QStringLiteral("date"), DateHelper::toFullReadableDate(t.appointmentDate)},
                     {QStringLiteral("slot"), t.slot},
                     {QStringLiteral("stage"), t.stage},
                     {QStringLiteral("label"), t.label},
                     // Until the order UI configuration is there, the stage is coloured as an order status.
                     {QStringLiteral("fallbackColor"), DataHelper::getLabOrderStatusColor(t.stage)},
                     {QStringLiteral("location"), orderPath(labId, t.orderId)}};
    // Decided at compile time: for another task type this branch is discarded, so that type needs
    // no taskType or metadata member. A plain if would not compile for it.
    if constexpr (std::is_same_v<Task, FieldTask>) {
        card[QStringLiteral("taskType")] = rules::taskTypeInfo(t.taskType);
        // The formatter takes a pointer, null for no metadata, and returns an empty line then. The
        // pointer leads into t itself and is used only during the call.
        card[QStringLiteral("metadata")] = rules::formatTaskMetadata(t.metadata ? &*t.metadata : nullptr, t.taskType);
    }
    return card;
}

// Builds one titled list of cards. A missing list and an empty one are treated alike and give just
// the "present" flag, so no title stands over an empty block.
template <class Task>
QVariantMap taskSection(const std::optional<QList<Task>> &tasks, qsizetype total, const char *title, int limit,
                        const QString &link, const QString &labId)
{
    QVariantMap out = section(tasks && !tasks->isEmpty());
    if (!tasks || tasks->isEmpty())
        return out;
    QVariantList cards;
    const qsizetype shown = shownOf(tasks->size(), limit);
    for (qsizetype i = 0; i < shown; ++i)
        cards << taskCard(tasks->at(i), labId);
    out[QStringLiteral("title")] = QString::fromLatin1(title);
    out[QStringLiteral("cards")] = cards;
    // With a count of 8 and 3 cards drawn this is 5; the link below leads to the list that has the
    // rest.
    out[QStringLiteral("more")] = int(entryCount(tasks, total) - shown);
    out[QStringLiteral("link")] = link;
    return out;
}

// The lists each come with their total (see dashboard_lists.h).
template <class Data, class Task>
QVariantMap fieldWork(const Data &data, const std::optional<QList<Task>> &today, qsizetype todayTotal,
                      const std::optional<QList<Task>> &upcoming, qsizetype upcomingTotal,
                      const std::optional<QList<Task>> &recent, qsizetype recentTotal, const FieldTexts &texts,
                      const QString &labId)
{
    const QString list = labPath(labId, QStringLiteral("LabOrdersScreen"));
    // An empty path stays empty. With the filter appended it would be a bare "?appointment=TODAY",
    // which no longer looks like a missing link to a view that tests for an empty string.
    const auto orders = [&list](const char *when) {
        return list.isEmpty() ? list : list + QStringLiteral("?appointment=") + QLatin1String(when);
    };
    // The three task lists differ in title, limit and filter. Recent tasks open the list with the
    // COMPLETED filter, so there is no filter value of their own.
    return QVariantMap{
        {QStringLiteral("kind"), QString::fromLatin1(texts.kind)},
        {QStringLiteral("overview"), overview(data.collectionStats, texts, labId)},
        {QStringLiteral("today"),
         taskSection(today, todayTotal, texts.today, kTodayTasksShown, orders("TODAY"), labId)},
        {QStringLiteral("upcoming"),
         taskSection(upcoming, upcomingTotal, texts.upcoming, kUpcomingTasksShown, orders("UPCOMING"), labId)},
        {QStringLiteral("recent"),
         taskSection(recent, recentTotal, texts.recent, kRecentTasksShown, orders("COMPLETED"), labId)},
    };
}

} // namespace

// The two field roles name their lists differently, so these wrappers pick the members and pass
// each list next to its total. Today, upcoming, recent is the order fieldWork expects; the lists
// share one type, so a swap would compile and show tasks under the wrong title.
QVariantMap phlebotomist(const PhlebotomistDashboardData &data, const QString &labId)
{
    return fieldWork(data, data.todayCollections, data.todayCollectionsTotal, data.upcomingCollections,
                     data.upcomingCollectionsTotal, data.recentCollections, data.recentCollectionsTotal, kPhlebotomist,
                     labId);
}

QVariantMap technician(const FieldTechnicianDashboardData &data, const QString &labId)
{
    return fieldWork(data, data.todayTasks, data.todayTasksTotal, data.upcomingTasks, data.upcomingTasksTotal,
                     data.recentTasks, data.recentTasksTotal, kTechnician, labId);
}

// The specialization, the pending counters, the investigations and the reports are built
// independently: one that is missing doesn't affect the others.
QVariantMap clinician(const ClinicianDashboardData &data, const QString &labId)
{
    QVariantMap out{{QStringLiteral("kind"), QStringLiteral("clinician")}};

    QVariantMap banner = section(!data.specialization.isEmpty());
    // insert() merges the colour, glyph and description into the block and would overwrite equal
    // keys; "present" isn't among them, so the flag survives. An empty specialization still gets
    // the general colours and text here, with the flag false.
    banner.insert(rules::specializationInfo(data.specialization));
    banner[QStringLiteral("text")] = data.specialization;
    out[QStringLiteral("specialization")] = banner;

    QVariantMap pending = section(data.pendingTasks.has_value());
    // p refers to the optional itself, and the condition tests whether it holds a value.
    if (const auto &p = data.pendingTasks) {
        const auto item = [](const char *id, const char *title, const char *subtitle, qint64 count, const char *color,
                             const char *icon) {
            return StatItemData{
                QString::fromLatin1(id),    QString::fromLatin1(title), count,       QString::fromLatin1(subtitle),
                QString::fromLatin1(color), QString::fromLatin1(icon),  std::nullopt}
                .toVariantMap();
        };
        // The counts come from the server and a plain sum could overflow, which is undefined for
        // signed integers. Counts of 3, 2, 0 and 1 give "6 tasks pending".
        pending[QStringLiteral("badge")] = QString::number(saturatedSum(
                                               {p->investigations, p->reports, p->reviews, p->consultations})) +
                                           QStringLiteral(" tasks pending");
        // The path is a literal below the lab's home and not a screen name, so it must be checked
        // against the route table; an unserved one gives an empty link.
        pending[QStringLiteral("link")] = servedLabPath(labId, QStringLiteral("/tasks"));
        pending[QStringLiteral("items")] = QVariantList{
            item("investigations", "Investigations", "Pending analysis", p->investigations, "info", "microscope"),
            item("reports", "Reports", "Pending generation", p->reports, "primary", "file-text"),
            item("reviews", "Reviews", "Quality check", p->reviews, "warning", "eye"),
            item("consultations", "Consultations", "Peer review", p->consultations, "success", "users"),
        };
    }
    out[QStringLiteral("pending")] = pending;

    // Shared by the investigations and the reports. The entry type is open, and row turns one
    // entry into its map; the cut, the badge and the remainder are handled here for both.
    const auto list = [&](const auto &entries, qsizetype total, const char *title, const QString &link, auto row) {
        QVariantMap block = section(entries && !entries->isEmpty());
        if (!entries || entries->isEmpty())
            return block;
        QVariantList rows;
        const qsizetype shown = shownOf(entries->size(), kClinicalRowsShown);
        for (qsizetype i = 0; i < shown; ++i)
            rows << row(entries->at(i));
        block[QStringLiteral("title")] = QString::fromLatin1(title);
        // Badge and remainder come from the same count, so they agree: with 10 entries and 4 rows
        // the badge says "10 total" and "more" is 6.
        const qsizetype count = entryCount(entries, total);
        block[QStringLiteral("badge")] = QString::number(count) + QStringLiteral(" total");
        block[QStringLiteral("rows")] = rows;
        block[QStringLiteral("more")] = int(count - shown);
        block[QStringLiteral("link")] = link;
        return block;
    };
    // Priority and category are coloured by separate rules: "HIGH" in "CARDIOLOGY" gives the role
    // "error" for the priority and the palette name "red" for the category.
    out[QStringLiteral("investigations")] = list(
        data.pendingInvestigations, data.pendingInvestigationsTotal, "Pending Investigations",
        servedLabPath(labId, QStringLiteral("/investigations")), [&](const ClinicalInvestigation &i) {
            return QVariantMap{{QStringLiteral("orderId"), i.orderId},
                               {QStringLiteral("patientName"), i.patientName},
                               {QStringLiteral("testName"), i.testName},
                               {QStringLiteral("testCategory"), i.testCategory},
                               {QStringLiteral("priority"), i.priority},
                               {QStringLiteral("priorityRole"), rules::priorityColorRole(i.priority)},
                               {QStringLiteral("categoryColor"), rules::categoryColorName(i.testCategory)},
                               {QStringLiteral("assigned"), fmt::timeAgo(i.assignedAt)},
                               {QStringLiteral("location"), orderPath(labId, i.orderId)}};
        });
    out[QStringLiteral("reports")] = list(
        data.pendingReports, data.pendingReportsTotal, "Pending Reports",
        servedLabPath(labId, QStringLiteral("/reports/pending")), [&](const ClinicalReport &r) {
            // Computed once, so that the colour, the urgent flag and the text of a row can't
            // disagree.
            const qint64 days = fmt::daysUntil(r.dueDate);
            // first() needs a length within the list, and shownOf never returns more than the
            // size.
            const qsizetype tests = shownOf(r.tests.size(), kReportTestsShown);
            // The urgent flag uses the same bound of 1 as the "error" step of urgencyRole, so a
            // change there has to be made here too. With 0 days left a report is urgent and
            // "error"; with 2 it is "warning" and not urgent.
            return QVariantMap{{QStringLiteral("orderId"), r.orderId},
                               {QStringLiteral("patientName"), r.patientName},
                               {QStringLiteral("tests"), QVariant(QStringList(r.tests.first(tests)))},
                               {QStringLiteral("moreTests"), int(entryCount(r.tests, r.testsTotal) - tests)},
                               {QStringLiteral("urgencyRole"), rules::urgencyRole(days)},
                               {QStringLiteral("urgent"), days < 1},
                               {QStringLiteral("due"),
                                QStringLiteral("Due: %1 (%2 days left)").arg(fmt::dayMonthYear(r.dueDate)).arg(days)},
                               {QStringLiteral("location"), orderPath(labId, r.orderId)}};
        });
    return out;
}

QVariantMap header(const LabDashboardResponse &response)
{
    const LabDashboardResponse &d = response;
    // A lab without a name has no first letter: a neutral glyph stands in.
    const QString initial = d.labName.isEmpty() ? QString() : d.labName.left(1).toUpper();
    // The role text falls back to the raw code for an unknown role. The status is compared in
    // upper case, so "active" counts as well, and any other value, an empty one included, makes
    // the lab inactive.
    return QVariantMap{{QStringLiteral("labName"), d.labName},
                       {QStringLiteral("initial"), initial},
                       {QStringLiteral("logoUrl"), server_links::imageAddress(d.labInfo.logoUrl.value_or(QString()))},
                       {QStringLiteral("roleText"), rules::roleDisplayName(d.userRole)},
                       {QStringLiteral("active"), d.labInfo.status.toUpper() == QLatin1String("ACTIVE")},
                       {QStringLiteral("address"), d.labInfo.address},
                       {QStringLiteral("phone"), d.labInfo.phone}};
}

// Visits the variant, so the choice rests on the type of data held and not on the userRole text
// that header() shows.
QVariantMap of(const LabDashboardResponse &response, const QString &labId)
{
    return std::visit(
        [&](const auto &data) -> QVariantMap {
            using D = std::decay_t<decltype(data)>;
            // The tests are made at compile time, one instance of the lambda per alternative. The
            // type is decayed first because data is a const reference, which would never equal a
            // plain type. An alternative added to the variant without a branch here still compiles
            // and falls to the last one, which returns an empty kind and no blocks. The
            // assistant's data goes through labDesk with no sales or user statistics, so those
            // blocks are marked absent.
            if constexpr (std::is_same_v<D, LabAdminDashboardData>)
                return labDesk(data.orderStats, data.testStats, data.salesStats, data.userStats, data.recentOrders,
                               data.quickActions, true, labId, data.recentOrdersTotal, data.quickActionsTotal);
            else if constexpr (std::is_same_v<D, LabAssistantDashboardData>)
                return labDesk(data.orderStats, data.testStats, std::nullopt, std::nullopt, data.recentOrders,
                               data.quickActions, false, labId, data.recentOrdersTotal, data.quickActionsTotal);
            else if constexpr (std::is_same_v<D, PhlebotomistDashboardData>)
                return phlebotomist(data, labId);
            else if constexpr (std::is_same_v<D, FieldTechnicianDashboardData>)
                return technician(data, labId);
            else if constexpr (std::is_same_v<D, ClinicianDashboardData>)
                return clinician(data, labId);
            else
                return QVariantMap{{QStringLiteral("kind"), QString()}};
        },
        response.dashboardData);
}

} // namespace dashboard_view

} // namespace velto

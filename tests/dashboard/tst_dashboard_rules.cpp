// The rules of the role dashboards: the stat grid's columns, the links that may be
// followed and the logos that may be loaded, the role chip, the order status texts and
// colours, the task kinds and their detail line, and what each role's view holds for a
// record, also for an answer with ten thousand entries in every list.

#include "clock.h"
#include "dashboard_rules.h"
#include "dashboard_view.h"
#include "json_value.h"
#include "large_answers.h"
#include "server_links.h"
#include "test_main.h"

#include <QtTest>

#include <nlohmann/json.hpp>

using namespace velto;
using Json = nlohmann::ordered_json;
namespace rules = dashboard_rules;

namespace {
// Entries per list in the large answers. The expected rests are worked out from it, but the texts
// "1000 recent orders" and "1000 total" further down are written out, so a change here needs those
// changed too. It must stay above 20, the longest cap tested.
constexpr int kLarge = 1000;
} // namespace

// Most checks here take one path: JSON goes through a record's fromJson, the record through a
// dashboard_view function, and the resulting QVariantMap is compared by key. No window is opened.
// Qt Test pairs a slot with its table by name, so "texts" has none, while "widthFlags" runs once
// per row of "widthFlags_data"; renaming one without the other would run the test without its
// rows.
class TestDashboardRules : public QObject
{
    Q_OBJECT
private slots:
    // Expected columns by width class: a wide grid has as many columns as items up to four, a
    // medium one up to three, a narrow one two. Six items on a wide window therefore make a row of
    // four and a row of two.
    void statGridColumns_data()
    {
        QTest::addColumn<int>("items");
        QTest::addColumn<bool>("wide");
        QTest::addColumn<bool>("medium");
        QTest::addColumn<int>("columns");
        // The exception to "as many columns as items": a lone wide item still gets two columns, so
        // its card doesn't stretch over the whole row. On a medium window a lone item does take
        // the full width.
        QTest::newRow("wide, one: half the width") << 1 << true << false << 2;
        QTest::newRow("wide, three") << 3 << true << false << 3;
        QTest::newRow("wide, four") << 4 << true << false << 4;
        QTest::newRow("wide, six: rows of four") << 6 << true << false << 4;
        QTest::newRow("medium, one: full width") << 1 << false << true << 1;
        QTest::newRow("medium, two") << 2 << false << true << 2;
        QTest::newRow("medium, five") << 5 << false << true << 3;
        // On a narrow window the number of items plays no part: one item and seven both give two
        // columns.
        QTest::newRow("narrow, one") << 1 << false << false << 2;
        QTest::newRow("narrow, seven") << 7 << false << false << 2;
    }
    void statGridColumns()
    {
        QFETCH(int, items);
        QFETCH(bool, wide);
        QFETCH(bool, medium);
        QFETCH(int, columns);
        QCOMPARE(rules::statGridColumns(items, wide, medium), columns);
    }

    // The edges of the width classes: 600 is still narrow, 601 to 900 is medium, 901 is wide. The
    // widths are written as 600.0 and so on because a row's value must have exactly its column's
    // type, and an int in a qreal column stops the test.
    void widthFlags_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<bool>("wide");
        QTest::addColumn<bool>("medium");
        QTest::newRow("600") << 600.0 << false << false;
        QTest::newRow("601") << 601.0 << false << true;
        QTest::newRow("900") << 900.0 << false << true;
        QTest::newRow("901") << 901.0 << true << false;
    }
    void widthFlags()
    {
        QFETCH(qreal, width);
        QFETCH(bool, wide);
        QFETCH(bool, medium);
        QCOMPARE(rules::isWide(width), wide);
        QCOMPARE(rules::isMedium(width), medium);
    }

    // Texts and colour roles looked up by the server's codes. Codes come in both cases, so
    // lower-case ones such as "in_progress" and "high" are mixed in on purpose, as are codes that
    // end in a general answer.
    void texts()
    {
        QCOMPARE(rules::roleDisplayName("PROVIDER"), QStringLiteral("Provider Dashboard"));
        QCOMPARE(rules::roleDisplayName("GASTROENTEROLOGIST"), QStringLiteral("Gastroenterologist"));
        // A role without a display name of its own is shown as the server sent it, not as an empty
        // chip.
        QCOMPARE(rules::roleDisplayName("RECEPTIONIST"), QStringLiteral("RECEPTIONIST"));
        QCOMPARE(rules::statusLabel("CONFIRMATION_PENDING"), QStringLiteral("Confirmation Pending"));
        QCOMPARE(rules::statusLabel("in_progress"), QStringLiteral("In Progress"));
        // Each underscore becomes one space, also when two stand together: "A__B" has an empty
        // word in its middle and so keeps two spaces.
        QCOMPARE(rules::statusLabel("A__B"), QStringLiteral("A  B"));
        QCOMPARE(rules::statusColorRole("in_progress"), QStringLiteral("warning"));
        QCOMPARE(rules::statusColorRole("CONFIRMED"), QStringLiteral("accent"));
        QCOMPARE(rules::statusColorRole("CANCELLED"), QStringLiteral("error"));
        // A status outside the warning, accent and error groups gets the plain caption colour.
        QCOMPARE(rules::statusColorRole("ON_HOLD"), QStringLiteral("caption"));
        QCOMPARE(rules::priorityColorRole("high"), QStringLiteral("error"));
        QCOMPARE(rules::categoryColorName("PULMONOLOGY"), QStringLiteral("grey"));
        QCOMPARE(rules::specializationInfo("PATHOLOGY").value("color").toString(), QStringLiteral("purple"));
        QCOMPARE(rules::specializationInfo("Clinical").value("description").toString(),
                 QStringLiteral("Clinical diagnosis and patient care"));
        QCOMPARE(rules::urgencyRole(0), QStringLiteral("error"));
        // 2 is still a warning and 3 already a success, which fixes the edge between the two
        // colours.
        QCOMPARE(rules::urgencyRole(2), QStringLiteral("warning"));
        QCOMPARE(rules::urgencyRole(3), QStringLiteral("success"));
        QCOMPARE(rules::taskTypeInfo("sample_collection").value("label").toString(), QStringLiteral("Sample"));
        // A kind without a label of its own is called by the general word "Task".
        QCOMPARE(rules::taskTypeInfo("SERVICE").value("label").toString(), QStringLiteral("Task"));
    }

    // Server links lead only inside the app.
    void inAppLinks_data()
    {
        // Links as the server might send them, and whether the app follows them. What passes is a
        // path with one leading slash and no backslash in it.
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("followed");
        QTest::newRow("app path") << "/labs/LAB-001/orders" << true;
        QTest::newRow("web page") << "https://example.com/pay" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("relative") << "labs/LAB-001" << false;
        QTest::newRow("empty") << "" << false;
        // A link starting with two slashes names a host and borrows the current scheme, so testing
        // for a leading slash alone would let it through.
        QTest::newRow("another host") << "//evil.example/pay" << false;
        QTest::newRow("backslashes") << "\\\\evil.example\\pay" << false;
        // After C++ escaping this is one slash and one backslash. Many URL readers treat a
        // backslash as a slash, which would turn it into the two-slash form above.
        QTest::newRow("slash, backslash") << "/\\evil.example/pay" << false;
        // A backslash refuses the link wherever it stands, even behind a valid first segment.
        QTest::newRow("backslash inside") << "/labs\\..\\pay" << false;
    }
    void inAppLinks()
    {
        QFETCH(QString, link);
        QFETCH(bool, followed);
        QCOMPARE(server_links::isInAppLink(link), followed);
        // Besides the rule itself, this checks that a counter's map applies it. The record is
        // filled by position with the link last, so a new field placed before the link would shift
        // these values.
        const auto stat = StatItemData{"s", "S", 1, std::nullopt, std::nullopt, std::nullopt, link}.toVariantMap();
        // A refused link arrives as empty text, which the views take as "no link". A missing key
        // would read the same here.
        QCOMPARE(stat.value("link").toString(), followed ? link : QString());
    }

    // The lab header loads its logo only from a web address.
    void logoAddresses_data()
    {
        // "loaded" is the address handed to the image after the checks; empty means that no
        // picture is requested and the header has to do without one.
        QTest::addColumn<QString>("logo");
        QTest::addColumn<QString>("loaded");
        QTest::newRow("https") << "https://cdn.example/logo.png"
                               << "https://cdn.example/logo.png";
        // Spaces around the address are cut off before it is judged, and the result no longer
        // holds them.
        QTest::newRow("http, spaces around") << " http://cdn.example/l.png "
                                             << "http://cdn.example/l.png";
        // The scheme is compared without regard to case and comes back in lower case.
        QTest::newRow("upper-case scheme") << "HTTPS://cdn.example/l.png"
                                           << "https://cdn.example/l.png";
        QTest::newRow("file") << "file:///home/user/.ssh/id_rsa"
                              << "";
        // Having a host is not enough: the scheme must be http or https as well. This form would
        // otherwise reach a network share.
        QTest::newRow("file with a host") << "file://server/share/logo.png"
                                          << "";
        // A QML image can load from the program's own resources, so this scheme has to be refused
        // explicitly too.
        QTest::newRow("resource") << "qrc:/qt/qml/Velto/Shell/assets/logo.png"
                                  << "";
        QTest::newRow("data") << "data:image/png;base64,iVBORw0KGgo="
                              << "";
        // Without a scheme the address would be completed from whatever base the page has, so it
        // is refused although it names a host.
        QTest::newRow("no scheme") << "//cdn.example/logo.png"
                                   << "";
        // Three slashes leave the host empty: the scheme is right, but there is no server to ask.
        QTest::newRow("no host") << "https:///logo.png"
                                 << "";
        QTest::newRow("a path") << "/etc/hostname"
                                << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void logoAddresses()
    {
        QFETCH(QString, logo);
        QFETCH(QString, loaded);
        QCOMPARE(server_links::imageAddress(logo), loaded);
        // The same address taken the whole way, from the answer to the header's map, so that the
        // header can't bypass the rule. The answer carries no dashboard data, which the header
        // doesn't need.
        const auto response = LabDashboardResponse::fromJson({{"labId", "L"},
                                                              {"labName", "N"},
                                                              {"userRole", "LAB_ADMIN"},
                                                              {"labInfo", {{"logoUrl", logo.toStdString()}}}});
        QCOMPARE(dashboard_view::header(response).value("logoUrl").toString(), loaded);
    }

    // A thousand entries in every list (the views' test opens ten thousand): each block
    // holds at most its number of items and counts the rest.
    void largeAnswers_data()
    {
        // One row per kind of view, with the lists to check packed into strings, so that one test
        // body can walk through views of different shape.
        QTest::addColumn<QString>("role");
        QTest::addColumn<QStringList>("lists"); // "path:shown:more", more < 0 for none
        // Builds one such string: "orders/items", 12 and 988 give "orders/items:12:988". The path
        // must not contain a colon, because the test splits at it.
        const auto entry = [](const char *path, int shown, int more) {
            return QStringLiteral("%1:%2:%3").arg(QLatin1String(path)).arg(shown).arg(more);
        };
        const int n = kLarge;
        // Quick actions and team roles get -1 because their rest isn't under the block's "more":
        // it is kept in "moreActions" and "moreRoles", which the test checks separately for this
        // role.
        QTest::newRow("administrator") << "LAB_ADMIN"
                                       << QStringList{entry("quickActions", 12, -1), entry("orders/items", 12, n - 12),
                                                      entry("tests/items", 12, n - 12), entry("team/roles", 8, -1),
                                                      entry("recent/rows", 10, n - 10)};
        QTest::newRow("assistant") << "LAB_ASSISTANT"
                                   << QStringList{entry("quickActions", 12, -1), entry("orders/items", 12, n - 12),
                                                  entry("recent/rows", 10, n - 10)};
        // Today's visits get a higher cap, 20, than upcoming and recent ones, 3 each. The overview
        // has four fixed counters, so nothing can be left over there.
        QTest::newRow("phlebotomist") << "PHLEBOTOMIST"
                                      << QStringList{entry("today/cards", 20, n - 20),
                                                     entry("upcoming/cards", 3, n - 3), entry("recent/cards", 3, n - 3),
                                                     entry("overview/items", 4, -1)};
        QTest::newRow("technician") << "FIELD_TECHNICIAN"
                                    << QStringList{entry("today/cards", 20, n - 20), entry("upcoming/cards", 3, n - 3),
                                                   entry("recent/cards", 3, n - 3)};
        QTest::newRow("clinician") << "PATHOLOGIST"
                                   << QStringList{entry("investigations/rows", 5, n - 5),
                                                  entry("reports/rows", 5, n - 5), entry("pending/items", 4, -1)};
    }
    void largeAnswers()
    {
        QFETCH(QString, role);
        QFETCH(QStringList, lists);
        const auto response = LabDashboardResponse::fromJson(
            Json::parse(test::largeLabDashboard(kLarge, role).toStdString()));
        const QVariantMap view = dashboard_view::of(response, "LAB-001");
        for (const QString &list : lists) {
            const QStringList parts = list.split(u':');
            const QStringList path = parts[0].split(u'/');
            // With a slash the list lies in a block of the view, without one at the top of the
            // view itself. A missing block becomes an empty map, so the size check fails on 0
            // instead of crashing.
            QVariantMap block = path.size() > 1 ? view.value(path[0]).toMap() : view;
            QCOMPARE(block.value(path.last()).toList().size(), parts[1].toInt());
            // A negative number skips this check, since reading an absent "more" would give 0 and
            // prove nothing.
            if (parts[2].toInt() >= 0)
                QCOMPARE(block.value("more").toInt(), parts[2].toInt());
        }
        if (role == "LAB_ADMIN") {
            // The rests of the two lists marked -1 in the table: 1000 - 12 = 988 actions and 1000
            // - 8 = 992 roles.
            QCOMPARE(view.value("moreActions").toInt(), kLarge - 12);
            QCOMPARE(view.value("team").toMap().value("moreRoles").toInt(), kLarge - 8);
            // The real count stays in the texts.
            QCOMPARE(view.value("recent").toMap().value("subtitle").toString(), QStringLiteral("1000 recent orders"));
            QCOMPARE(view.value("orders").toMap().value("badge").toString(), QStringLiteral("1000 total"));
        }
        if (role == "PATHOLOGIST") {
            // Lists nested in a row are capped as well: a report names 6 of its 1000 tests and
            // counts the other 994.
            const QVariantMap report = view.value("reports").toMap().value("rows").toList().first().toMap();
            QCOMPARE(report.value("tests").toStringList().size(), 6);
            QCOMPARE(report.value("moreTests").toInt(), kLarge - 6);
        }
    }

    // Counts from the server may be as large as a 64-bit integer: their sum stops there.
    void pendingSumSaturates()
    {
        // Added plainly, max + max + 1 would overflow a signed integer, which C++ leaves
        // undefined; on wrapping hardware the badge would read "-1 tasks pending". Expected
        // instead is the largest value itself, 9223372036854775807.
        const qint64 max = std::numeric_limits<qint64>::max();
        const auto view = dashboard_view::clinician(
            ClinicianDashboardData::fromJson(
                {{"pendingTasks", {{"investigations", max}, {"reports", max}, {"reviews", 1}}}}, "PATHOLOGIST"),
            "LAB-001");
        QCOMPARE(view.value("pending").toMap().value("badge").toString(),
                 QString::number(max) + QStringLiteral(" tasks pending"));
    }

    void taskMetadata_data()
    {
        // The metadata is the raw JSON of a task and "text" the detail line made from it. For
        // known kinds the order of the parts is fixed by the kind, not by the JSON: the ECG row
        // sends its notes first, yet the equipment leads the line.
        QTest::addColumn<QByteArray>("metadata");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("text");
        // An empty test list leaves out its whole part, heading included, and "other" is dropped
        // because a sample's line doesn't use that key.
        QTest::newRow("sample, no tests")
            << QByteArray(R"({"sampleType":"Blood","tests":[],"specialInstructions":"Fasting","other":1})")
            << "SAMPLE_COLLECTION"
            << "Sample: Blood \u2022 Note: Fasting";
        QTest::newRow("sample with tests, lower-case type")
            << QByteArray(R"({"sampleType":"Blood","tests":["CBC","LFT"],"specialInstructions":"Fasting"})")
            << "sample_collection"
            << "Sample: Blood \u2022 Tests: CBC, LFT \u2022 Note: Fasting";
        QTest::newRow("ecg") << QByteArray(R"({"notes":"Resting","equipment":"12-lead"})") << "ECG_COLLECTION"
                             << "Equipment: 12-lead \u2022 Note: Resting";
        QTest::newRow("setup") << QByteArray(R"({"duration":24,"device":"Holter"})") << "EQUIPMENT_SETUP"
                               << "Device: Holter \u2022 Duration: 24";
        // Here the entries keep the server's order, b before a. That works because Json is
        // nlohmann's ordered_json; its plain json type sorts keys and would put "a: 2" first.
        QTest::newRow("any other kind: every entry") << QByteArray(R"({"b":"x","a":2})") << "SERVICE"
                                                     << "b: x \u2022 a: 2";
        QTest::newRow("empty") << QByteArray("{}") << "SERVICE"
                               << "";
    }
    void taskMetadata()
    {
        QFETCH(QByteArray, metadata);
        QFETCH(QString, type);
        QFETCH(QString, text);
        // The object is passed by address below, so it has to be a named variable that outlives
        // the call.
        const JsonObject object(Json::parse(metadata.toStdString()));
        QCOMPARE(rules::formatTaskMetadata(&object, type), text);
    }

    void fieldSections()
    {
        // A template for the visits below. The loop changes just the order number, so that a card
        // can be told by its link.
        Json task{{"id", "t"},
                  {"orderId", "O"},
                  {"patientName", "P"},
                  {"address", "A"},
                  {"appointmentDate", "2026-03-05"},
                  {"slot", "9-10"},
                  {"stage", "SAMPLE_COLLECTED"},
                  {"label", "L"},
                  {"colorToken", "x"},
                  {"iconName", "y"}};
        Json five = Json::array();
        Json three = Json::array();
        Json ten = Json::array();
        // Fills three lists in one pass: all ten tasks, the first five and the first three. They
        // are chosen to lie below, above and exactly at the caps of their sections.
        for (int i = 0; i < 10; ++i) {
            task["orderId"] = "O" + std::to_string(i);
            ten.push_back(task);
            if (i < 5)
                five.push_back(task);
            if (i < 3)
                three.push_back(task);
        }
        const auto view = dashboard_view::phlebotomist(
            PhlebotomistDashboardData::fromJson({{"todayCollections", ten},
                                                 {"upcomingCollections", five},
                                                 {"recentCollections", three},
                                                 {"collectionStats", Json::object()}}),
            "LAB-001");
        const QVariantMap today = view.value("today").toMap();
        const QVariantMap upcoming = view.value("upcoming").toMap();
        const QVariantMap recent = view.value("recent").toMap();
        // Ten visits are fewer than the 20 allowed today, so all are shown and none is left over.
        QCOMPARE(today.value("cards").toList().size(), 10);
        QCOMPARE(today.value("more").toInt(), 0);
        // Five upcoming visits against a cap of 3: three cards, and 2 counted as more. The
        // section's link opens the lab's orders filtered to the same visits.
        QCOMPARE(upcoming.value("cards").toList().size(), 3);
        QCOMPARE(upcoming.value("more").toInt(), 2);
        QCOMPARE(upcoming.value("link").toString(), QStringLiteral("/labs/LAB-001/orders?appointment=UPCOMING"));
        // Exactly three visits fill the cap, and nothing is reported as left out.
        QCOMPARE(recent.value("more").toInt(), 0);
        const QVariantMap card = today.value("cards").toList().first().toMap();
        QCOMPARE(card.value("date").toString(), QStringLiteral("Thursday, 5 Mar 2026"));
        QCOMPARE(card.value("location").toString(), QStringLiteral("/labs/LAB-001/orders/O0"));
        // Without the order UI configuration a collected sample is green.
        QCOMPARE(card.value("fallbackColor").value<QColor>(), QColor(0xFF4CAF50));
        // The figures were sent as an empty object, and that is enough for all four counters to
        // appear. The third and fourth have no page to open, so their links are empty.
        const QVariantList stats = view.value("overview").toMap().value("items").toList();
        QCOMPARE(stats.size(), 4);
        QCOMPARE(stats[0].toMap().value("link").toString(), QStringLiteral("/labs/LAB-001/orders?appointment=TODAY"));
        QCOMPARE(stats[2].toMap().value("link").toString(), QString());
        QCOMPARE(stats[3].toMap().value("link").toString(), QString());
        // Absent or empty lists make no section at all.
        const auto empty = dashboard_view::technician(
            FieldTechnicianDashboardData::fromJson({{"todayTasks", Json::array()}}), "LAB-001");
        // Today's list was sent empty and the figures were not sent at all. Both sections still
        // answer "present" with false, which is how a view knows to leave them out.
        QVERIFY(!empty.value("today").toMap().value("present").toBool());
        QVERIFY(!empty.value("overview").toMap().value("present").toBool());
    }

    void clinicianRows()
    {
        // A fixed "now" of 15 December 2026, 10:00. The times in the answer are offsets from it,
        // so the relative texts come out the same on any day.
        const QDateTime now(QDate(2026, 12, 15), QTime(10, 0));
        // The clock is shared by the whole program, so this replacement lasts until it is taken
        // back below.
        Clock::set([now] { return now; });
        Json investigations = Json::array();
        for (int i = 0; i < 7; ++i) {
            // Assigned 59 minutes ago, the last full minute before an hour is reached. Seven such
            // rows exceed the cap of 5 by two.
            investigations.push_back({{"id", "i"},
                                      {"orderId", "O" + std::to_string(i)},
                                      {"patientName", "P"},
                                      {"testName", "T"},
                                      {"priority", "high"},
                                      {"assignedAt", now.addSecs(-59 * 60).toString(Qt::ISODate).toStdString()}});
        }
        // One report due in 20 hours and one due three days ago. The first falls on the next
        // calendar day but is less than 24 hours away.
        const Json reports = Json::array({
            {{"id", "r"},
             {"orderId", "R1"},
             {"patientName", "P"},
             {"tests", {"CBC"}},
             {"dueDate", now.addSecs(20 * 3600).toString(Qt::ISODate).toStdString()}},
            {{"id", "r"},
             {"orderId", "R2"},
             {"patientName", "P"},
             {"tests", {"CBC"}},
             {"dueDate", now.addSecs(-3 * 86400).toString(Qt::ISODate).toStdString()}},
        });
        const auto view = dashboard_view::clinician(
            ClinicianDashboardData::fromJson({{"pendingInvestigations", investigations},
                                              {"pendingReports", reports},
                                              {"pendingTasks", Json::object()}},
                                             "PATHOLOGIST"),
            "LAB-001");
        // The clock is put back before the comparisons, because a failing one leaves the function
        // at once. The view already holds finished texts and no longer needs the fixed time.
        Clock::set({});
        const QVariantMap inv = view.value("investigations").toMap();
        QCOMPARE(inv.value("rows").toList().size(), 5);
        QCOMPARE(inv.value("more").toInt(), 2);
        // The badge counts all seven investigations, not the five rows shown.
        QCOMPARE(inv.value("badge").toString(), QStringLiteral("7 total"));
        QCOMPARE(inv.value("rows").toList().first().toMap().value("assigned").toString(), QStringLiteral("59 min ago"));
        QCOMPARE(inv.value("rows").toList().first().toMap().value("priorityRole").toString(), QStringLiteral("error"));
        const QVariantList rows = view.value("reports").toMap().value("rows").toList();
        // Days left are whole 24-hour spans, not calendar days: 20 hours make 0 days although the
        // date reads 16 December. The overdue report counts below zero, -3.
        QCOMPARE(rows[0].toMap().value("due").toString(), QStringLiteral("Due: 16/12/2026 (0 days left)"));
        QVERIFY(rows[0].toMap().value("urgent").toBool());
        QCOMPARE(rows[1].toMap().value("due").toString(), QStringLiteral("Due: 12/12/2026 (-3 days left)"));
        const QVariantMap pending = view.value("pending").toMap();
        // An empty task object is read as zero for each count, and the badge is still written.
        QCOMPARE(pending.value("badge").toString(), QStringLiteral("0 tasks pending"));
        QCOMPARE(view.value("specialization").toMap().value("text").toString(), QStringLiteral("Pathology"));
    }

    void labDesk()
    {
        // A block with gaps on purpose: order figures with a total but no counters, no test
        // figures, no team, an order without a patient name and with a negative amount, and a
        // quick action that leaves the app.
        const Json block = Json::parse(R"({
            "orderStats":{"totalOrders":25,"stats":[]},
            "salesStats":{"revenue":1234.5},
            "recentOrders":[{"id":"O/1","orderNumber":"N1","patientName":"","orderDate":"2026-03-05T21:07:00Z",
                             "status":"in_progress","stage":"S","amount":-250}],
            "quickActions":[{"id":"q1","label":"Orders","route":"/labs/LAB-001/orders"},
                            {"id":"q2","label":"Pay","route":"mailto:pay@example.com"}]})");
        const auto admin = dashboard_view::of(LabDashboardResponse::fromJson({{"labId", "L"},
                                                                              {"labName", "N"},
                                                                              {"userRole", "LAB_ADMIN"},
                                                                              {"labInfo", Json::object()},
                                                                              {"dashboardData", block}}),
                                              "LAB-001");
        // No dashboard type was sent, so the role alone has led to the administrator's view.
        QCOMPARE(admin.value("kind").toString(), QStringLiteral("admin"));
        QCOMPARE(admin.value("orders").toMap().value("badge").toString(), QStringLiteral("25 total"));
        // A block that was sent but has no counters stays and keeps its badge; the tests block,
        // which was not sent, is marked as absent.
        QVERIFY(admin.value("orders").toMap().value("items").toList().isEmpty());
        QVERIFY(!admin.value("tests").toMap().value("present").toBool());
        // Amounts are shown in whole rupees with the half rounded up: 1234.5 becomes 1,235.
        QCOMPARE(admin.value("sales").toMap().value("revenue").toString(), QStringLiteral("₹1,235"));
        QVERIFY(!admin.value("team").toMap().value("present").toBool());
        const QVariantMap row = admin.value("recent").toMap().value("rows").toList().first().toMap();
        // Without a name there is no first letter, so a question mark takes its place.
        QCOMPARE(row.value("initial").toString(), QStringLiteral("?"));
        // The minus stands before the currency sign, not between it and the digits.
        QCOMPARE(row.value("amount").toString(), QStringLiteral("-₹250"));
        // 21:07 in the answer is expected as 09:07 PM, the same clock time.
        QCOMPARE(row.value("meta").toString(), QStringLiteral("N1 \u00B7 05 Mar, 09:07 PM"));
        QCOMPARE(row.value("statusLabel").toString(), QStringLiteral("In Progress"));
        // The slash in the id "O/1" is percent-encoded; left as it is, it would split the id into
        // two path segments and lead to another page.
        QCOMPARE(row.value("location").toString(), QStringLiteral("/labs/LAB-001/orders/O%2F1"));
        QCOMPARE(admin.value("recent").toMap().value("subtitle").toString(), QStringLiteral("1 recent orders"));
        const QVariantList actions = admin.value("quickActions").toList();
        QCOMPARE(actions[0].toMap().value("route").toString(), QStringLiteral("/labs/LAB-001/orders"));
        // The action stays in the list, so the positions of the others don't move, but its route
        // is emptied.
        QCOMPARE(actions[1].toMap().value("route").toString(), QString());

        // The same block read as an assistant's has neither sales nor team.
        const auto assistant = dashboard_view::of(LabDashboardResponse::fromJson({{"labId", "L"},
                                                                                  {"labName", "N"},
                                                                                  {"userRole", "LAB_ASSISTANT"},
                                                                                  {"labInfo", Json::object()},
                                                                                  {"dashboardType", "LAB_ASSISTANT"},
                                                                                  {"dashboardData", block}}),
                                                  "LAB-001");
        QCOMPARE(assistant.value("orders").toMap().value("title").toString(), QStringLiteral("Orders Overview"));
        // The block does contain sales figures, so their absence here comes from the assistant's
        // role and not from the data.
        QVERIFY(!assistant.value("sales").toMap().value("present").toBool());
    }
};

// The include below pulls in what moc generates for the test class. It is needed because a class
// with Q_OBJECT is declared in this source file rather than in a header.
VELTO_TEST_GUILESS_MAIN(TestDashboardRules)
#include "tst_dashboard_rules.moc"

// The shell's navigation rules: destinations from the access descriptor or the fallback
// list, the entity context of a location, the active route, the bottom bar's split, the app
// bar's back target and the account menu's initial.
#include "access_descriptor.h"
#include "capability_authorizer.h"
#include "custom_app_bar_controller.h"
#include "icon_helper.h"
#include "nav_destination.h"
#include "nav_destination_model.h"
#include "profile_menu_controller.h"
#include "provider_shell_controller.h"
#include "test_main.h"

#include <QAbstractItemModelTester>
#include <QtTest>

#include <nlohmann/json.hpp>

using namespace velto;
using namespace velto::ShellNavigationRules;
using Json = nlohmann::ordered_json;

namespace {

// A descriptor from compact item texts "route|order" (global) or "route|order|entity|entityId".
std::optional<AccessDescriptor> descriptorOf(const QStringList &items)
{
    // The single item "none" stands for no descriptor at all. An empty list is different: it
    // builds a descriptor whose navigation array is empty.
    if (items == QStringList{"none"})
        return std::nullopt;
    Json nav = Json::array();
    // Numbers the items from 1, so the ids i1, i2 and so on stay distinct even when two items
    // share a route.
    int n = 0;
    for (const QString &text : items) {
        // "/labs/7|1|LAB|7" splits into the route "/labs/7", the order 1, the entity "LAB" and the
        // id "7".
        const QStringList f = text.split('|');
        // The route doubles as the label, since the rows compare routes alone. A text without an
        // order, such as "/labs", gets order 0.
        Json item{{"id", "i" + std::to_string(++n)},
                  {"label", f[0].toStdString()},
                  {"route", f[0].toStdString()},
                  {"order", f.value(1, "0").toInt()}};
        // The entity and its id come as a pair: f[3] is read without a length check, so a text
        // that names an entity must have four parts.
        if (f.size() > 2) {
            item["entity"] = f[2].toStdString();
            item["entityId"] = f[3].toStdString();
        }
        nav.push_back(item);
    }
    // The items go through the descriptor's own JSON reading instead of being set field by field,
    // so the tests start from the same form as a served descriptor.
    return AccessDescriptor::fromJson(Json{{"navigation", nav}});
}

// Keeps the order of the list, so comparing the result checks the sorting as well as the
// membership.
QStringList routesOf(const QList<NavDestination> &list)
{
    QStringList routes;
    for (const NavDestination &d : list)
        routes << d.route;
    return routes;
}

} // namespace

// Qt Test calls a slot ending in _data first, then runs the slot of the same name once per row.
// QFETCH finds a column by its name, and the type must agree with addColumn. Slots without a _data
// partner run once.
class TestNavDestinations : public QObject
{
    Q_OBJECT

private slots:
    void fromNavItem_data();
    void fromNavItem();
    void fallbackDestinations();
    void matches_data();
    void matches();
    void entityContext_data();
    void entityContext();
    void destinations_data();
    void destinations();
    void barSplit_data();
    void barSplit();
    void modelMarksTheActiveRoute();
    void railStartsFromTheFirstWidth_data();
    void railStartsFromTheFirstWidth();
    void backTarget_data();
    void backTarget();
    void appBarLeading_data();
    void appBarLeading();
    void initial_data();
    void initial();
};

void TestNavDestinations::fromNavItem_data()
{
    QTest::addColumn<QString>("json");
    // The expected glyph is held as a plain code point and turned into an icon in the test.
    QTest::addColumn<int>("glyph");

    // This row fills the optional fields too, with a required capability that must not reach the
    // destination and a nested child that the test leaves uncompared.
    QTest::newRow("known icon") << R"({"id":"a","label":"Orders","route":"/labs/7/orders","icon":"clipboard-list",
        "order":3,"entity":"LAB","entityId":"7","requiredCapabilities":["LAB_ORDR:VIEW"],
        "children":[{"id":"b","label":"Nested","route":"/x"}]})"
                                << IconHelper::getLucideIcon("clipboard-list").codePoint;
    // An icon name that is not known and a missing icon must both end at the same fallback glyph.
    QTest::newRow("unknown icon") << R"({"id":"a","label":"Orders","route":"/o","icon":"no-such-icon"})"
                                  << IconHelper::lucideFallback;
    QTest::newRow("no icon") << R"({"id":"a","label":"Orders","route":"/o"})" << IconHelper::lucideFallback;
}

void TestNavDestinations::fromNavItem()
{
    QFETCH(QString, json);
    QFETCH(int, glyph);

    const NavItem item = NavItem::fromJson(Json::parse(json.toStdString()));
    // The expected values are read from the parsed item, not repeated as literals, so rows without
    // an order or an entity check that the absent value is carried over unchanged.
    const NavDestination d = NavDestination::fromNavItem(item);
    QCOMPARE(d.label, item.label);
    QCOMPARE(d.route, item.route);
    QCOMPARE(d.entity, item.entity);
    QCOMPARE(d.entityId, item.entityId);
    QCOMPARE(d.order, item.order);
    QCOMPARE(d.icon, IconHelper::lucide(glyph));
    // An item names one icon, so the selected state has no picture of its own.
    QCOMPARE(d.selectedIcon, d.icon);
    // The item's own capabilities are not a requirement of the destination.
    QCOMPARE(d.requiredCapability, std::nullopt);
}

void TestNavDestinations::fallbackDestinations()
{
    const QList<NavDestination> list = NavDestination::fallbackDestinations();
    // Pins the order as well as the routes. A failed QCOMPARE leaves the function, so a list of
    // another length never reaches the indexing below.
    QCOMPARE(routesOf(list), (QStringList{"/dashboard", "/labs", "/pharmacies", "/clinics"}));
    // Runs parallel to the routes above and the capabilities below: index i means the same
    // destination in all three.
    const QList<int> glyphs{57793, 57557, 58301, 57804};
    // The dashboard asks for no capability, which is why it stays in the list for a user who holds
    // just LAB:READ (see destinations_data).
    const QList<std::optional<QString>> capabilities{std::nullopt, "LAB:READ", "PHARMACY:READ", "CLINIC:READ"};
    for (int i = 0; i < list.size(); ++i) {
        QCOMPARE(list[i].icon.codePoint, glyphs[i]);
        QCOMPARE(list[i].selectedIcon, list[i].icon);
        QCOMPARE(list[i].requiredCapability, capabilities[i]);
        // With equal orders, the sequence of the list itself decides what is shown first.
        QCOMPARE(list[i].order, 0);
        QCOMPARE(list[i].entityId, std::nullopt);
    }
    QCOMPARE(list[0].label, QStringLiteral("Dashboard"));
}

void TestNavDestinations::matches_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("location");
    QTest::addColumn<bool>("matches");

    QTest::newRow("dashboard itself") << "/dashboard"
                                      << "/dashboard" << true;
    // The root and the empty location count as the dashboard, so it is marked before a section has
    // been chosen.
    QTest::newRow("dashboard at the root") << "/dashboard"
                                           << "/" << true;
    QTest::newRow("dashboard at the empty location") << "/dashboard"
                                                     << "" << true;
    // The dashboard is matched exactly: a query or a deeper path ends the match, while "/labs"
    // accepts both.
    QTest::newRow("dashboard with a query") << "/dashboard"
                                            << "/dashboard?tab=1" << false;
    QTest::newRow("dashboard below it") << "/dashboard"
                                        << "/dashboard/x" << false;
    QTest::newRow("equal") << "/labs"
                           << "/labs" << true;
    QTest::newRow("below") << "/labs"
                           << "/labs/7/orders" << true;
    QTest::newRow("query") << "/labs"
                           << "/labs?x=1" << true;
    // A bare "?" with nothing after it must still count as the start of a query.
    QTest::newRow("empty query after a rewrite") << "/labs"
                                                 << "/labs?" << true;
    // Sharing a prefix is not enough: after "/labs" the location must end or go on with "/" or
    // "?". Here the next character is "x".
    QTest::newRow("longer segment") << "/labs"
                                    << "/labsx/1" << false;
    QTest::newRow("other section") << "/labs"
                                   << "/clinics" << false;
    QTest::newRow("root is not labs") << "/labs"
                                      << "/" << false;
    QTest::newRow("entity item with a query") << "/labs/7/orders"
                                              << "/labs/7/orders?status=NEW" << true;
}

void TestNavDestinations::matches()
{
    QFETCH(QString, route);
    QFETCH(QString, location);
    QFETCH(bool, matches);

    // The route is the one field set, so the result cannot lean on a label, an order or an entity.
    NavDestination d;
    d.route = route;
    QCOMPARE(d.matches(location), matches);
}

void TestNavDestinations::entityContext_data()
{
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("entity"); // empty: no context
    QTest::addColumn<QString>("entityId");

    QTest::newRow("lab") << "/labs/7"
                         << "LAB"
                         << "7";
    // The id is the second segment alone; the page after it and the query are left out.
    QTest::newRow("lab page with query") << "/labs/LAB-001/orders?status=NEW"
                                         << "LAB"
                                         << "LAB-001";
    QTest::newRow("pharmacy") << "/pharmacies/p1"
                              << "PHARMACY"
                              << "p1";
    QTest::newRow("clinic") << "/clinics/c9/x"
                            << "CLINIC"
                            << "c9";
    // The path must be split before the id is decoded. Decoding first would turn "a%2Fb" into two
    // segments and give the id "a".
    QTest::newRow("encoded id") << "/labs/a%2Fb/orders"
                                << "LAB"
                                << "a/b";
    QTest::newRow("section list") << "/labs"
                                  << ""
                                  << "";
    QTest::newRow("section list with query") << "/labs?x=1"
                                             << ""
                                             << "";
    // The section is told by the first segment, so an entity-like name further along the path
    // gives no context.
    QTest::newRow("other section") << "/track/u1/LAB_ORDER/o9"
                                   << ""
                                   << "";
    // "/lab" is not "/labs": the creation page belongs to no lab, and "create" must not be taken
    // for an id.
    QTest::newRow("lab creation") << "/lab/create"
                                  << ""
                                  << "";
    QTest::newRow("root") << "/"
                          << ""
                          << "";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
}

void TestNavDestinations::entityContext()
{
    QFETCH(QString, location);
    QFETCH(QString, entity);
    QFETCH(QString, entityId);

    const std::optional<EntityContext> context = entityContextOf(location);
    // Rows without a context end here, before the optional is read.
    if (entity.isEmpty()) {
        QCOMPARE(context, std::nullopt);
        return;
    }
    // Stops the test on an empty optional, which the next lines would otherwise dereference.
    QVERIFY(context);
    QCOMPARE(context->entity, entity);
    QCOMPARE(context->entityId, entityId);
}

void TestNavDestinations::destinations_data()
{
    QTest::addColumn<QStringList>("descriptor"); // "none", or items (see descriptorOf)
    QTest::addColumn<QStringList>("capabilities");
    QTest::addColumn<QString>("location");
    QTest::addColumn<QStringList>("global");
    QTest::addColumn<QStringList>("entity"); // from the global descriptor
    // Empty when no destination matches the location.
    QTest::addColumn<QString>("active");

    const QStringList all{"/dashboard", "/labs", "/pharmacies", "/clinics"};
    // Holding no capability at all switches the filter off instead of hiding the three sections
    // that require one.
    QTest::newRow("no descriptor, no capability at all: every fallback")
        << QStringList{"none"} << QStringList{} << "/dashboard" << all << QStringList{} << "/dashboard";
    // The location lies inside lab 7, but entity items come from a descriptor and there is none,
    // so "/labs" stays active.
    QTest::newRow("no descriptor, only LAB:READ") << QStringList{"none"} << QStringList{"LAB:READ"} << "/labs/7"
                                                  << QStringList{"/dashboard", "/labs"} << QStringList{} << "/labs";
    // The capabilities are given clinic first, yet the result keeps the order of the fallback
    // list.
    QTest::newRow("no descriptor, clinic and pharmacy")
        << QStringList{"none"} << QStringList{"CLINIC:READ", "PHARMACY:READ"} << "/clinics"
        << QStringList{"/dashboard", "/pharmacies", "/clinics"} << QStringList{} << "/clinics";
    // The orders 2, 1, 2, 0 sort to 0, 1, 2, 2. "/labs" and "/clinics" tie at 2 and keep their
    // given sequence, which an unstable sort could swap.
    QTest::newRow("descriptor items by order, stable")
        << QStringList{"/labs|2", "/dashboard|1", "/clinics|2", "/pharmacies|0"} << QStringList{} << "/"
        << QStringList{"/pharmacies", "/dashboard", "/labs", "/clinics"} << QStringList{} << "/dashboard";
    // CLINIC:READ neither adds "/clinics" nor removes "/labs": capabilities filter the fallback
    // list, not a descriptor's items.
    QTest::newRow("descriptor wins over capabilities") << QStringList{"/labs|1"} << QStringList{"CLINIC:READ"}
                                                       << "/labs" << QStringList{"/labs"} << QStringList{} << "/labs";
    // A descriptor holding nothing but entity items still counts as a descriptor, so the global
    // list is empty and nothing can be active on the dashboard.
    QTest::newRow("only entity items: no global, no fallback")
        << QStringList{"/labs/7|1|LAB|7"} << QStringList{} << "/dashboard" << QStringList{} << QStringList{}
        << QString();
    // The id 7 drops the item of lab 8, and orders 1 and 2 put "/labs/7" before "/labs/7/orders".
    // Three routes match the location: "/labs", "/labs/7" and "/labs/7/orders", and the longest is
    // the active one.
    QTest::newRow("lab items under /labs/7, longer route wins")
        << QStringList{"/dashboard|1", "/labs|2", "/labs/7/orders|2|LAB|7", "/labs/7|1|LAB|7", "/labs/8|1|LAB|8"}
        << QStringList{} << "/labs/7/orders?status=NEW" << QStringList{"/dashboard", "/labs"}
        << QStringList{"/labs/7", "/labs/7/orders"} << "/labs/7/orders";
    // Settings has no item of its own, so the longest match is the lab's "/labs/7", ahead of
    // "/labs".
    QTest::newRow("lab home selects the lab item over the list")
        << QStringList{"/labs|2", "/labs/7|1|LAB|7"} << QStringList{} << "/labs/7/settings" << QStringList{"/labs"}
        << QStringList{"/labs/7"} << "/labs/7";
    // The kind of entity is not compared: a pharmacy item with id 7 is listed under lab 7. It does
    // not become active, since its route does not match the location.
    QTest::newRow("entity matched by id alone")
        << QStringList{"/labs|1", "/pharmacies/7|1|PHARMACY|7"} << QStringList{} << "/labs/7" << QStringList{"/labs"}
        << QStringList{"/pharmacies/7"} << "/labs";
    QTest::newRow("another lab: no entity items") << QStringList{"/labs|1", "/labs/7|1|LAB|7"} << QStringList{}
                                                  << "/labs/9" << QStringList{"/labs"} << QStringList{} << "/labs";
    QTest::newRow("no match") << QStringList{"/labs|1"} << QStringList{} << "/labsx/1" << QStringList{"/labs"}
                              << QStringList{} << QString();
}

void TestNavDestinations::destinations()
{
    QFETCH(QStringList, descriptor);
    QFETCH(QStringList, capabilities);
    QFETCH(QString, location);
    QFETCH(QStringList, global);
    QFETCH(QStringList, entity);
    QFETCH(QString, active);

    const std::optional<AccessDescriptor> d = descriptorOf(descriptor);
    const QList<NavDestination> globals = globalDestinations(d, CapabilityAuthorizer(capabilities));
    QCOMPARE(routesOf(globals), global);
    QList<NavDestination> entities;
    // Both are needed: the context supplies the id and the descriptor supplies the items. Without
    // either one the list stays empty, as the fallback rows expect.
    if (const std::optional<EntityContext> context = entityContextOf(location); context && d)
        entities = entityDestinations(*d, context->entityId);
    QCOMPARE(routesOf(entities), entity);
    // Both lists compete together, so a lab's own item can win over the global section that
    // contains it.
    QCOMPARE(activeRoute(globals + entities, location), active);
}

void TestNavDestinations::barSplit_data()
{
    QTest::addColumn<int>("destinations");
    QTest::addColumn<int>("onBar");

    QTest::newRow("none") << 0 << 0;
    QTest::newRow("three") << 3 << 3;
    QTest::newRow("four: all on the bar") << 4 << 4;
    // Beyond four destinations, "More" takes a place itself: five become three on the bar and two
    // behind it. The count stays at three however many follow.
    QTest::newRow("five: three and More") << 5 << 3;
    QTest::newRow("twelve") << 12 << 3;
}

void TestNavDestinations::barSplit()
{
    QFETCH(int, destinations);
    QFETCH(int, onBar);
    QCOMPARE(barCount(destinations), onBar);
}

void TestNavDestinations::modelMarksTheActiveRoute()
{
    NavDestinationModel model;
    // Checks the model's signals and indexes during the calls below and reports a violation as a
    // failure of this test. It is declared after the model, so it is destroyed first.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Both spies are attached before the first set and never cleared, so the sizes checked below
    // are running totals.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);

    // Two destinations with one route are both selected.
    QList<NavDestination> list = NavDestination::fallbackDestinations();
    // Repeats "/labs" as row 4, beside the one at row 1.
    list.append(list[1]);
    model.set(list, "/labs");
    QCOMPARE(model.rowCount(), 5);
    QCOMPARE(resets.size(), 1);
    const auto selected = [&](int row) {
        return model.data(model.index(row), NavDestinationModel::SelectedRole).toBool();
    };
    QVERIFY(selected(1) && selected(4));
    QVERIFY(!selected(0) && !selected(2));
    QVERIFY(model.hasSelected());
    QCOMPARE(model.data(model.index(2), NavDestinationModel::LabelRole).toString(), QStringLiteral("Pharmacies"));
    QCOMPARE(model.data(model.index(2), NavDestinationModel::IconRole).value<IconGlyph>().codePoint, 58301);

    // A new active route alone changes the selection, not the rows.
    model.set(list, "/clinics");
    // Still the one reset from the first set: the same list with another route must not rebuild
    // the rows, as a view would then recreate its items.
    QCOMPARE(resets.size(), 1);
    // One signal in total, so the first set announced itself by the reset alone.
    QCOMPARE(changes.size(), 1);
    QVERIFY(selected(3) && !selected(1));
    // An empty route clears the selection, as for a location that no destination matches.
    model.set(list, QString());
    QVERIFY(!model.hasSelected());
}

void TestNavDestinations::railStartsFromTheFirstWidth_data()
{
    QTest::addColumn<int>("firstWidth");
    QTest::addColumn<bool>("extended");

    QTest::newRow("1000 starts extended") << 1000 << true;
    // 900 is the first width that starts extended; 899 in the next row is the last that starts
    // collapsed.
    QTest::newRow("900 starts extended") << 900 << true;
    QTest::newRow("899 starts collapsed") << 899 << false;
    QTest::newRow("700 starts collapsed") << 700 << false;
}

void TestNavDestinations::railStartsFromTheFirstWidth()
{
    QFETCH(int, firstWidth);
    QFETCH(bool, extended);

    // A new controller for each row, because the first width it is given settles the state.
    ProviderShellController shell;
    shell.setUp(firstWidth);
    QCOMPARE(shell.extended(), extended);
    // Later widths leave it; only the toggle changes it.
    shell.setUp(extended ? 700 : 1400);
    // The second width would have chosen the opposite state on its own: after 1000 comes 700, and
    // after 700 comes 1400. An unchanged value shows that it was ignored.
    QCOMPARE(shell.extended(), extended);
    shell.toggleExtended();
    QCOMPARE(shell.extended(), !extended);
}

void TestNavDestinations::backTarget_data()
{
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("target");

    // A section list is the top of its section, so there is nowhere to go back to.
    QTest::newRow("lab list") << "/labs"
                              << "";
    QTest::newRow("lab list with query") << "/labs?x=1"
                                         << "";
    QTest::newRow("lab home") << "/labs/7"
                              << "/labs";
    // The target keeps the first segment alone: "/labs/7/orders/9" gives "/labs", not
    // "/labs/7/orders".
    QTest::newRow("order detail: the section list, not the parent") << "/labs/7/orders/9"
                                                                    << "/labs";
    QTest::newRow("pharmacy") << "/pharmacies/p1"
                              << "/pharmacies";
    QTest::newRow("clinic") << "/clinics/c1/x"
                            << "/clinics";
    QTest::newRow("dashboard") << "/dashboard"
                               << "";
    QTest::newRow("lab creation") << "/lab/create"
                                  << "";
    QTest::newRow("similar prefix") << "/labsx/1"
                                    << "";
    QTest::newRow("tracker") << "/track/u1/LAB_ORDER/o9"
                             << "";
}

void TestNavDestinations::backTarget()
{
    QFETCH(QString, location);
    QFETCH(QString, target);
    QCOMPARE(CustomAppBarController::backTargetOf(location), target);
}

void TestNavDestinations::appBarLeading_data()
{
    QTest::addColumn<QString>("location");
    QTest::addColumn<bool>("inShell");
    // The widths in the rows are written as 1000.0 because Qt Test requires a value of exactly the
    // column's type; an int would stop the test.
    QTest::addColumn<qreal>("width");
    QTest::addColumn<QString>("leading");
    QTest::addColumn<bool>("logo");
    QTest::addColumn<bool>("desktopBack");

    // Inside the shell the drawer button and the logo are left out, and a section list has no back
    // target, so nothing leads the bar.
    QTest::newRow("section list in the shell") << "/labs" << true << 1000.0 << "none" << false << true;
    QTest::newRow("dashboard in the shell") << "/dashboard" << true << 1000.0 << "none" << false << true;
    QTest::newRow("dashboard outside") << "/dashboard" << false << 1000.0 << "drawer" << true << true;
    // desktopBack follows the width alone in these rows: true at 601, false at 600, and true at
    // 1000 even where the leading control is not "back".
    QTest::newRow("below a lab, 601 wide") << "/labs/7" << true << 601.0 << "back" << false << true;
    QTest::newRow("below a lab, 600 wide") << "/labs/7" << true << 600.0 << "back" << false << false;
    // Outside the shell a back target takes precedence over the drawer button and hides the logo
    // as well.
    QTest::newRow("below a lab outside") << "/labs/7" << false << 400.0 << "back" << false << false;
}

void TestNavDestinations::appBarLeading()
{
    QFETCH(QString, location);
    QFETCH(bool, inShell);
    QFETCH(qreal, width);
    QFETCH(QString, leading);
    QFETCH(bool, logo);
    QFETCH(bool, desktopBack);

    // The location, the place and the width are all set before anything is read, so a row checks
    // their combined result.
    CustomAppBarController bar;
    bar.setLocation(location);
    bar.setInShell(inShell);
    bar.setAvailableWidth(width);
    QCOMPARE(bar.leading(), leading);
    QCOMPARE(bar.showsLogo(), logo);
    QCOMPARE(bar.desktopBack(), desktopBack);
}

void TestNavDestinations::initial_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("initial");

    // One letter is taken, not one for each word of the name.
    QTest::newRow("upper case") << "Asha Rao"
                                << "A";
    QTest::newRow("lower case") << "vikram"
                                << "V";
    // An empty name has no first letter, so "U" stands in, the same letter that the name "User"
    // gives.
    QTest::newRow("empty") << ""
                           << "U";
    QTest::newRow("no record") << "User"
                               << "U";
    // Raising the case must work on whole Unicode characters; a rule limited to ASCII would leave
    // "é" as it is.
    QTest::newRow("non-Latin") << "ébène"
                               << "É";
}

void TestNavDestinations::initial()
{
    QFETCH(QString, name);
    QFETCH(QString, initial);
    QCOMPARE(ProfileMenuController::initialOf(name), initial);
}

// Supplies the program's entry point for this class. The .moc include after it is needed because a
// class with Q_OBJECT is defined in a source file, not in a header.
VELTO_TEST_GUILESS_MAIN(TestNavDestinations)
#include "tst_nav_destinations.moc"

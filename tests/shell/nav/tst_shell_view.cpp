// The shell on real parts: the root view, the application context and the stub backend
// serving the demo accounts. A provider user is signed in; the shell is then looked at by
// width, by its destinations and their "More" sheet, inside a lab, and through its app bar,
// drawer and account menu down to the sign-out.
#include "demo_data.h"
#include "fonts.h"
#include "preferences.h"
#include "root_view_session.h"
#include "test_main.h"
#include "theme.h"

#include <QQmlComponent>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtQml/QQmlExtensionPlugin>

#include <nlohmann/json.hpp>

#include <memory>

using namespace velto;
using velto::test::StubBackend;
using velto::test::StubReply;
using Json = nlohmann::ordered_json;

namespace {

const QString kAccess = QStringLiteral("/user/v1/access");
const QString kLogout = QStringLiteral("/user/auth/v1/logout");

// A global descriptor of `count` items: Dashboard, Labs, Pharmacies, Clinics, then more.
QByteArray globalNavigation(int count)
{
    static const char *const routes[] = {"/dashboard", "/labs",       "/pharmacies",
                                         "/clinics",   "/lab/create", "/track/u1/LAB/x"};
    static const char *const labels[] = {"Dashboard", "Labs", "Pharmacies", "Clinics", "New lab", "Tracker"};
    Json nav = Json::array();
    for (int i = 0; i < count; ++i)
        nav.push_back({{"id", labels[i]}, {"label", labels[i]}, {"route", routes[i]}, {"order", i}});
    return Json{{"success", true}, {"message", ""}, {"data", {{"navigation", nav}}}}.dump().c_str();
}

} // namespace

class TestShellView : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    test::RootViewSession m_view;
    StubBackend &m_stub = m_view.stub;

    AppContext *context() const { return m_view.context.get(); }
    QQuickWindow *window() const { return m_view.window(); }
    QObject *find(const QString &name) const { return m_view.find(name); }
    QQuickItem *item(const QString &name) const { return m_view.item(name); }
    QString location() const { return m_view.location(); }
    bool shown(const QString &name) const
    {
        QQuickItem *it = item(name);
        return it && it->isVisible();
    }

    void signIn();
    // A fresh shell page at `location` in a window `width` wide.
    void openShell(const QString &location, int width = 1280);
    void click(QQuickItem *target);
    // Replaces the global descriptor with `count` items and waits until the shell has it.
    void serveGlobalNavigation(int count);

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void appBarFirstFrameReadsWhatItShows();
    void layoutByWidth_data();
    void layoutByWidth();
    void railToggleAndTooltips();
    void moreSheet_data();
    void moreSheet();
    void moreSheetByKeys();
    void labItemsUnderThisFacility();
    void fallbackFollowsTheCapabilities();
    void survivesNavigationBetweenDestinations();
    void appBarLeadingControl();
    void drawerHighlightAndNavigation_data();
    void drawerHighlightAndNavigation();
    void profileMenuNameAndThemes();
    void mandatoryUpdateSheetStays();
    void signOutAsksThenSignsOut_data();
    void signOutAsksThenSignsOut();
    void withoutStoredRecordShowsTheError();
    void screenshots();
};

void TestShellView::initTestCase()
{
    QVERIFY(m_dir.isValid());
    Preferences::setStorePath(m_dir.filePath("prefs.ini"));
    LocalStorage::setProtectedStoreService(QStringLiteral("VeltoProviderTest-shell-view"));
    QVERIFY(loadApplicationFonts());
    Theme::instance()->setTransitionDuration(0);

    m_view.startBackends();
    test::installDemoSession(m_stub);
    m_view.openRootWindow(VELTO_MAIN_QML);
}

void TestShellView::init()
{
    Theme::instance()->setTheme(Theme::Light);
    test::installDemoSession(m_stub);
    signIn();
    // The demo's own descriptor, whatever the last test served.
    context()->access().invalidateDescriptor();
    QVERIFY(test::waitFor(context()->access().descriptor()));
    m_stub.clearRequests();
}

void TestShellView::cleanupTestCase()
{
    test::await(LocalStorage::logout());
    m_view.close();
}

void TestShellView::signIn()
{
    if (context()->authState().currentUser() && test::await(LocalStorage::getToken()))
        return;
    context()->authState().invalidateUserData();
    QVERIFY(
        test::waitFor(AuthService(context()->authContext()).signIn(test::kDemoProviderUserName, test::kDemoPassword)));
    QTRY_COMPARE_WITH_TIMEOUT(location(), QStringLiteral("/labs"), 10000);
}

void TestShellView::openShell(const QString &location, int width)
{
    // Another page first, until the old shell is gone: the new one starts afresh.
    Router::instance()->go(QStringLiteral("/login"));
    QTRY_VERIFY(!find("mainScreen"));
    window()->resize(width, 800);
    QTRY_COMPARE(qRound(item("rootStack")->width()), width);
    Router::instance()->go(location);
    QTRY_VERIFY(shown("providerShell"));
    QTRY_VERIFY(!find("rootStack")->property("busy").toBool());
}

void TestShellView::click(QQuickItem *target)
{
    QVERIFY(target);
    QTRY_VERIFY(target->isVisible());
    QTRY_VERIFY(!find("rootStack")->property("busy").toBool());
    if (QObject *stack = find("shellStack"))
        QTRY_VERIFY(!stack->property("busy").toBool());
    // Moving there first ends the hover (and tooltip) of the last target, as a hand would.
    QTest::mouseMove(window(), target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
    m_view.click(target);
}

void TestShellView::serveGlobalNavigation(int count)
{
    const QByteArray body = globalNavigation(count);
    m_stub.on("GET", kAccess, [body](const test::RecordedRequest &r) {
        if (r.query.hasQueryItem(QStringLiteral("entityId")))
            return StubReply::json(R"({"success":true,"message":"","data":{"navigation":[]}})");
        return StubReply::json(body);
    });
    context()->access().invalidateDescriptor();
    QVERIFY(test::waitFor(context()->access().descriptor()));
}

// The app bar's menus are read on their first press: the first signed-in page reads none of
// their files nor the controls they are made of. Then the account menu opens by keyboard.
void TestShellView::appBarFirstFrameReadsWhatItShows()
{
    openShell(QStringLiteral("/pharmacies"), 1280);
    QTRY_VERIFY(shown("pharmaciesScreen"));
    QVERIFY(shown("profileMenuButton") && shown("themeSwitcher"));
    for (const char *file :
         {"qrc:/qt/qml/Velto/Shell/nav/qml/ProfileMenuPopups.qml", "qrc:/qt/qml/Velto/Kit/qml/ThemeSwitcherMenu.qml",
          "qrc:/qt-project.org/imports/QtQuick/Controls/Material/Menu.qml",
          "qrc:/qt-project.org/imports/QtQuick/Controls/Material/MenuItem.qml",
          "qrc:/qt-project.org/imports/QtQuick/Controls/Material/ScrollIndicator.qml"}) {
        QQmlComponent later(m_view.engine(), QUrl(QString::fromLatin1(file)), QQmlComponent::Asynchronous);
        QVERIFY2(later.isLoading(), file);
    }

    QQuickItem *button = item("profileMenuButton");
    button->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window(), Qt::Key_Space);
    QObject *menu = find("profileMenu");
    QVERIFY(menu);
    QTRY_VERIFY(menu->property("opened").toBool());
    QTest::keyClick(window(), Qt::Key_Escape);
    QTRY_VERIFY(!menu->property("visible").toBool());
}

void TestShellView::layoutByWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("bottomBar");
    QTest::addColumn<int>("railWidth"); // 0: no rail

    QTest::newRow("599: bottom bar") << 599 << true << 0;
    QTest::newRow("600: collapsed rail") << 600 << false << 80;
    QTest::newRow("899: collapsed rail") << 899 << false << 80;
    QTest::newRow("900: extended rail") << 900 << false << 240;
    QTest::newRow("1280: extended rail") << 1280 << false << 240;
}

void TestShellView::layoutByWidth()
{
    QFETCH(int, width);
    QFETCH(bool, bottomBar);
    QFETCH(int, railWidth);

    openShell(QStringLiteral("/dashboard"), width);
    QCOMPARE(shown("navBottomBar"), bottomBar);
    QCOMPARE(shown("navRail"), railWidth > 0);
    QQuickItem *content = item("shellContent");
    if (railWidth > 0) {
        QTRY_COMPARE(qRound(item("navRail")->width()), railWidth);
        // The pages measure the area beside the rail.
        QTRY_COMPARE(qRound(content->width()), width - railWidth);
        QCOMPARE(qRound(content->x()), railWidth);
        // Collapsed, the labels fold away.
        QQuickItem *label = item("railItemLabel");
        QVERIFY(label);
        QTRY_COMPARE(label->parentItem()->parentItem()->width() > 0, railWidth == 240);
    } else {
        QCOMPARE(qRound(content->width()), width);
        QQuickItem *bar = item("navBottomBar");
        QCOMPARE(qRound(bar->height()), 64);
        QVERIFY(content->y() + content->height() <= bar->y());
        // The provider's four destinations share the bar; there is no "More".
        QCOMPARE(find("barItems")->property("count").toInt(), 4);
        QVERIFY(!shown("barItemMore"));
    }
    QVERIFY(shown("placeholder:ProviderDashboardScreen"));
}

void TestShellView::railToggleAndTooltips()
{
    openShell(QStringLiteral("/dashboard"), 700);
    QQuickItem *rail = item("navRail");
    QTRY_COMPARE(qRound(rail->width()), 80);
    QQuickItem *toggle = item("railToggle");
    QCOMPARE(toggle->property("tooltip").toString(), QStringLiteral("Expand sidebar"));
    // Collapsed, an item names itself in a tooltip.
    QCOMPARE(item("railItem:Labs")->property("tooltip").toString(), QStringLiteral("Labs"));

    // A wider window leaves the rail as it is; the toggle opens it.
    window()->resize(1280, 800);
    QTRY_COMPARE(qRound(item("shellContent")->width()), 1280 - 80);
    click(toggle);
    QTRY_COMPARE(qRound(rail->width()), 240);
    QCOMPARE(toggle->property("tooltip").toString(), QStringLiteral("Collapse sidebar"));
    QCOMPARE(item("railItem:Labs")->property("tooltip").toString(), QString());

    // By keyboard: Tab reaches the items in reading order, Enter chooses.
    QQuickItem *dashboard = item("railItem:Dashboard");
    dashboard->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window(), Qt::Key_Tab);
    QTRY_VERIFY(item("railItem:Labs")->hasActiveFocus());
    QTest::keyClick(window(), Qt::Key_Return);
    QTRY_COMPARE(location(), QStringLiteral("/labs"));

    // The logo goes to the dashboard from anywhere.
    Router::instance()->go("/labs");
    QTRY_COMPARE(location(), QStringLiteral("/labs"));
    click(item("railLogo"));
    QTRY_COMPARE(location(), QStringLiteral("/dashboard"));
}

void TestShellView::moreSheet_data()
{
    QTest::addColumn<int>("destinations");
    QTest::addColumn<int>("onBar");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("four: all on the bar") << 4 << 4 << QStringList{};
    QTest::newRow("five: three, More and two rows") << 5 << 3 << QStringList{"Clinics", "New lab"};
    QTest::newRow("six") << 6 << 3 << QStringList{"Clinics", "New lab", "Tracker"};
}

void TestShellView::moreSheet()
{
    QFETCH(int, destinations);
    QFETCH(int, onBar);
    QFETCH(QStringList, rows);

    serveGlobalNavigation(destinations);
    openShell(QStringLiteral("/clinics"), 400);
    QTRY_COMPARE(find("barItems")->property("count").toInt(), onBar);
    QCOMPARE(shown("barItemMore"), !rows.isEmpty());
    if (rows.isEmpty()) {
        QVERIFY(item("barItem:Clinics")->property("selected").toBool());
        click(item("barItem:Labs"));
        QTRY_COMPARE(location(), QStringLiteral("/labs"));
        return;
    }
    // The active route lies in the sheet: "More" is drawn selected.
    QVERIFY(item("barItemMore")->property("selected").toBool());
    QVERIFY(!item("barItem:Dashboard")->property("selected").toBool());

    click(item("barItemMore"));
    QObject *sheet = find("moreSheet");
    QTRY_VERIFY(sheet->property("opened").toBool());
    QCOMPARE(find("moreRows")->property("count").toInt(), rows.size());
    for (const QString &row : rows)
        QVERIFY2(shown("moreRow:" + row), qPrintable(row));
    QVERIFY(find("moreRow:Clinics")->property("selected").toBool());
    QVERIFY(!find("moreRow:New lab")->property("selected").toBool());

    // The sheet closes, then the shell goes to the row's route; "More" stays selected.
    click(item("moreRow:New lab"));
    QTRY_COMPARE(location(), QStringLiteral("/lab/create"));
    QTRY_VERIFY(!sheet->property("visible").toBool());
    QVERIFY(item("barItemMore")->property("selected").toBool());
    // A destination of the bar takes the selection back.
    click(item("barItem:Labs"));
    QTRY_COMPARE(location(), QStringLiteral("/labs"));
    QTRY_VERIFY(!item("barItemMore")->property("selected").toBool());
    QVERIFY(item("barItem:Labs")->property("selected").toBool());
}

// With keys only: Tab reaches "More", Enter opens the sheet with the focus on the selected
// row, Down moves to the next, Enter goes there; keys never reach the page behind it.
void TestShellView::moreSheetByKeys()
{
    serveGlobalNavigation(5);
    openShell(QStringLiteral("/clinics"), 400);
    QQuickItem *more = item("barItemMore");
    QTRY_VERIFY(more && more->isVisible());
    for (int tabs = 0; tabs < 40 && !more->hasActiveFocus(); ++tabs)
        QTest::keyClick(window(), Qt::Key_Tab);
    QVERIFY(more->hasActiveFocus());
    QTest::keyClick(window(), Qt::Key_Return);
    QObject *sheet = find("moreSheet");
    QTRY_VERIFY(sheet->property("opened").toBool());
    QTRY_VERIFY(item("moreRow:Clinics")->hasActiveFocus());
    // Tab stays among the rows.
    QTest::keyClick(window(), Qt::Key_Tab);
    QVERIFY(item("moreRow:New lab")->hasActiveFocus());
    QTest::keyClick(window(), Qt::Key_Up);
    QVERIFY(item("moreRow:Clinics")->hasActiveFocus());
    QTest::keyClick(window(), Qt::Key_Down);
    QVERIFY(item("moreRow:New lab")->hasActiveFocus());
    QTest::keyClick(window(), Qt::Key_Return);
    QTRY_COMPARE(location(), QStringLiteral("/lab/create"));
    QTRY_VERIFY(!sheet->property("visible").toBool());

    // Esc closes it without going anywhere.
    more->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window(), Qt::Key_Return);
    QTRY_VERIFY(sheet->property("opened").toBool());
    QTest::keyClick(window(), Qt::Key_Escape);
    QTRY_VERIFY(!sheet->property("visible").toBool());
    QCOMPARE(location(), QStringLiteral("/lab/create"));
}

void TestShellView::labItemsUnderThisFacility()
{
    openShell(QStringLiteral("/labs/LAB-001/orders?status=NEW"), 1280);
    // The provider's descriptor has no items of the lab: the lab's own descriptor brings them.
    QTRY_VERIFY(shown("railSectionLabel"));
    QTRY_COMPARE(find("railEntity")->property("count").toInt(), 8);
    QCOMPARE(m_stub.requestsTo(kAccess).size(), 1);
    QCOMPARE(m_stub.requestsTo(kAccess)[0].query.queryItemValue("entityId"), QStringLiteral("LAB-001"));
    // Both "/labs" and the lab's orders match; the longer route is the active one.
    QVERIFY(item("railItem:Orders")->property("selected").toBool());
    QVERIFY(!item("railItem:Labs")->property("selected").toBool());

    // Choosing the item of the location without its query goes there and drops the query.
    click(item("railItem:Orders"));
    QTRY_COMPARE(location(), QStringLiteral("/labs/LAB-001/orders"));
    // Back in the lab list: the lab's section goes; returning shows it at once, from the kept answer.
    click(item("railItem:Labs"));
    QTRY_COMPARE(location(), QStringLiteral("/labs"));
    QTRY_VERIFY(!shown("railSectionLabel"));
    Router::instance()->go("/labs/LAB-001");
    QTRY_VERIFY(shown("railSectionLabel"));
    QVERIFY(item("railItem:Home")->property("selected").toBool());
    QCOMPARE(m_stub.requestsTo(kAccess).size(), 1);

    // A lab the backend gives nothing for: no section.
    Router::instance()->go("/labs/LAB-404");
    QTRY_VERIFY(!shown("railSectionLabel"));
    QVERIFY(item("railItem:Labs")->property("selected").toBool());
}

void TestShellView::fallbackFollowsTheCapabilities()
{
    // A descriptor without navigation counts as none: the fallback list, by capability.
    serveGlobalNavigation(0);
    openShell(QStringLiteral("/labs/LAB-001"), 1280);
    QTRY_COMPARE(find("railGlobal")->property("count").toInt(), 2);
    QVERIFY(shown("railItem:Dashboard") && shown("railItem:Labs"));
    QVERIFY(!find("railItem:Pharmacies"));
    // No descriptor: no lab section even inside a lab.
    QVERIFY(!shown("railSectionLabel"));
    QVERIFY(item("railItem:Labs")->property("selected").toBool());

    // With no capability at all, every fallback destination shows.
    QVERIFY(test::waitFor(context()->capabilities().clear()));
    QTRY_COMPARE(find("railGlobal")->property("count").toInt(), 4);
    QVERIFY(shown("railItem:Pharmacies") && shown("railItem:Clinics"));
}

void TestShellView::survivesNavigationBetweenDestinations()
{
    openShell(QStringLiteral("/dashboard"), 1280);
    QPointer<QObject> shell = find("providerShell");
    click(item("railToggle")); // state of the shell that must survive
    QTRY_COMPARE(qRound(item("navRail")->width()), 80);

    click(item("railItem:Labs"));
    QTRY_VERIFY(shown("placeholder:LabsScreen"));
    QCOMPARE(find("providerShell"), shell.data());
    QCOMPARE(qRound(item("navRail")->width()), 80);
    QVERIFY(item("railItem:Labs")->property("selected").toBool());

    // Choosing the current destination does nothing: the page stays as it is.
    QPointer<QObject> page = find("placeholder:LabsScreen");
    QSignalSpy changes(Router::instance(), &Router::currentLocationChanged);
    click(item("railItem:Labs"));
    QTest::qWait(50);
    QCOMPARE(changes.size(), 0);
    QVERIFY(!find("shellStack")->property("busy").toBool());
    QCOMPARE(find("placeholder:LabsScreen"), page.data());
}

void TestShellView::appBarLeadingControl()
{
    // Inside the shell at a section list: no leading control; below a lab, back to the list.
    openShell(QStringLiteral("/pharmacies"), 1280);
    QTRY_VERIFY(shown("pharmaciesScreen"));
    QVERIFY(!shown("appBarBack"));
    QVERIFY(!shown("appBarDrawerButton"));
    QVERIFY(!shown("appBarLogo"));
    QCOMPARE(find("appBarTitle")->property("text").toString(), QStringLiteral("Pharmacies"));
    QCOMPARE(find("unavailableMessage")->property("text").toString(),
             QStringLiteral("Pharmacy services are not available yet."));

    // A bar outside the shell, and one inside, on a page below a lab.
    QQmlComponent component(m_view.engine());
    component.setData(
        "import QtQuick\nimport Velto.Kit\nimport Velto.Shell\n"
        "Item { anchors.fill: parent; z: 30\n"
        "  CustomAppBar { objectName: 'barOutside'; width: 500; location: '/dashboard'\n"
        "    actions: [ Rectangle { objectName: 'extraAction'; width: 20; height: 20 } ] }\n"
        "  CustomAppBar { objectName: 'barOutsideLab'; y: 60; width: 500; location: '/labs/7/orders/9' }\n"
        "  ShellNavigationScope { y: 120; width: 700; height: 56\n"
        "    CustomAppBar { objectName: 'barInside'; width: 700; location: '/labs/7' } } }\n",
        QUrl());
    std::unique_ptr<QObject> bars(component.create());
    QVERIFY2(bars, qPrintable(component.errorString()));
    qobject_cast<QQuickItem *>(bars.get())->setParentItem(window()->contentItem());

    const auto child = [&](const char *bar, const char *name) {
        return qobject_cast<QQuickItem *>(findNamed(findNamed(bars.get(), bar), name));
    };
    // The drawer button and the logo are made only where they show.
    const auto showsChild = [&](const char *bar, const char *name) {
        QQuickItem *item = child(bar, name);
        return item && item->isVisible();
    };
    QTRY_VERIFY(showsChild("barOutside", "appBarDrawerButton"));
    QVERIFY(showsChild("barOutside", "appBarLogo"));
    // The caller's actions stand before the theme switcher.
    QQuickItem *extra = child("barOutside", "extraAction");
    QVERIFY(extra && extra->isVisible());
    QCOMPARE(extra->parentItem(), child("barOutside", "appBarActions"));
    QVERIFY(extra->mapToScene({}).x() < child("barOutside", "themeSwitcher")->mapToScene({}).x());
    QVERIFY(!child("barOutside", "appBarBack")->isVisible());
    QVERIFY(child("barOutsideLab", "appBarBack")->isVisible());
    QVERIFY(!showsChild("barOutsideLab", "appBarLogo"));
    QVERIFY(child("barInside", "appBarBack")->isVisible());
    QVERIFY(!showsChild("barInside", "appBarDrawerButton"));

    // Nothing to pop: back goes to the section's list.
    QVERIFY(!Router::instance()->canPop());
    click(child("barInside", "appBarBack"));
    QTRY_COMPARE(location(), QStringLiteral("/labs"));
    // With a page to pop, back pops it.
    Router::instance()->go("/labs/7");
    Router::instance()->push("/labs/7/orders");
    QTRY_COMPARE(location(), QStringLiteral("/labs/7/orders"));
    click(child("barInside", "appBarBack"));
    QTRY_COMPARE(location(), QStringLiteral("/labs/7"));
}

void TestShellView::drawerHighlightAndNavigation_data()
{
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("highlighted"); // empty: none

    QTest::newRow("exactly the route") << "/pharmacies"
                                       << "Pharmacies";
    QTest::newRow("with a query: none") << "/pharmacies?x=1"
                                        << "";
}

void TestShellView::drawerHighlightAndNavigation()
{
    QFETCH(QString, location);
    QFETCH(QString, highlighted);

    // 600 wide: the page beside the rail is narrow enough for its drawer.
    openShell(location, 600);
    QObject *drawer = find("customDrawer");
    QVERIFY(drawer);
    QVERIFY(drawer->property("interactive").toBool());
    QMetaObject::invokeMethod(drawer, "open");
    QTRY_VERIFY(drawer->property("opened").toBool());
    for (const char *label : {"Dashboard", "Labs", "Pharmacies", "Clinics"}) {
        QQuickItem *entry = item(QStringLiteral("drawerItem:") + label);
        QVERIFY(entry && entry->isVisible());
        QCOMPARE(entry->property("highlighted").toBool(), highlighted == label);
    }
    click(item("drawerItem:Clinics"));
    QTRY_COMPARE(this->location(), QStringLiteral("/clinics"));
    QTRY_VERIFY(shown("clinicsScreen"));
    QTRY_VERIFY(!find("pharmaciesScreen"));
    QCOMPARE(find("unavailableMessage")->property("text").toString(),
             QStringLiteral("Clinic services are not available yet."));
}

void TestShellView::profileMenuNameAndThemes()
{
    openShell(QStringLiteral("/pharmacies"), 1280);
    QTRY_VERIFY(shown("pharmaciesScreen"));
    QCOMPARE(find("profileInitial")->property("initial").toString(), QStringLiteral("V"));
    click(item("profileMenuButton"));
    QObject *menu = find("profileMenu");
    QTRY_VERIFY(menu->property("opened").toBool());
    QCOMPARE(find("profileName")->property("text").toString(), QStringLiteral("Vikram Mehta"));
    QCOMPARE(find("profileEmail")->property("text").toString(), QString(test::kDemoProviderUserName));
    QVERIFY(item("profileEmail")->isVisible());

    // The current theme carries the check; choosing another moves it, choosing it again keeps it.
    const auto checked = [&](const char *value) {
        QObject *entry = find(QStringLiteral("profileEntry:") + value);
        return findNamed(entry, "profileEntryCheck")->property("visible").toBool();
    };
    QVERIFY(checked("theme_light") && !checked("theme_dark") && !checked("theme_system"));
    click(item("profileEntry:theme_dark"));
    QTRY_COMPARE(Theme::instance()->state(), Theme::Dark);
    click(item("profileMenuButton"));
    QTRY_VERIFY(menu->property("opened").toBool());
    QVERIFY(checked("theme_dark") && !checked("theme_light"));
    click(item("profileEntry:theme_dark"));
    QTRY_VERIFY(!menu->property("opened").toBool());
    QCOMPARE(Theme::instance()->state(), Theme::Dark);

    // "Profile" answers with a snack bar.
    click(item("profileMenuButton"));
    QTRY_VERIFY(menu->property("opened").toBool());
    click(item("profileEntry:profile"));
    QTRY_COMPARE(find("toastText")->property("text").toString(), QStringLiteral("Profile screen coming soon"));

    // "Password" opens the change-password dialog.
    click(item("profileMenuButton"));
    QTRY_VERIFY(menu->property("opened").toBool());
    click(item("profileEntry:changePassword"));
    QObject *password = find("changePasswordDialog");
    QTRY_VERIFY(password->property("opened").toBool());
    QMetaObject::invokeMethod(password, "close");
    QTRY_VERIFY(!password->property("visible").toBool());

    // "Updates" opens the update panel in a sheet, which runs its own check.
    click(item("profileMenuButton"));
    QTRY_VERIFY(menu->property("opened").toBool());
    click(item("profileEntry:checkForUpdates"));
    QTRY_VERIFY(find("updateSheet")->property("opened").toBool());
    QTRY_VERIFY(shown("updateCheckerDialog"));
    QMetaObject::invokeMethod(find("updateSheet"), "close");
    QTRY_VERIFY(!find("updateSheet")->property("visible").toBool());
}

// The panel hides Close and Skip for a mandatory release: Esc, a press outside and a drag
// down leave its sheet open as well.
void TestShellView::mandatoryUpdateSheetStays()
{
    m_stub.on("GET", QStringLiteral("/svc/release/updateCheck/windows"),
              StubReply::envelope(R"({"latest_version":"9.0.0","release_notes":"Required fixes.","mandatory":true,)"
                                  R"("platform_file":{"url":"http://127.0.0.1:1/setup.exe","filename":"setup.exe"}})"));
    const QString version = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0"));
    const auto restore = qScopeGuard([version] { QCoreApplication::setApplicationVersion(version); });
    openShell(QStringLiteral("/pharmacies"), 1280);
    QTRY_VERIFY(shown("pharmaciesScreen"));
    click(item("profileMenuButton"));
    QTRY_VERIFY(find("profileMenu")->property("opened").toBool());
    click(item("profileEntry:checkForUpdates"));
    QObject *sheet = find("updateSheet");
    QTRY_VERIFY(sheet->property("opened").toBool());
    QTRY_VERIFY(find("updateCheckerDialog")->property("mandatory").toBool());

    QTest::keyClick(window(), Qt::Key_Escape);
    QTest::mouseClick(window(), Qt::LeftButton, {}, QPoint(window()->width() / 2, 10));
    QQuickItem *panel = item("updateCheckerDialog");
    const QPoint grip = panel->mapToScene(QPointF(panel->width() / 2, 8)).toPoint();
    QTest::mousePress(window(), Qt::LeftButton, {}, grip);
    for (int dy = 40; dy <= 400; dy += 40)
        QTest::mouseMove(window(), grip + QPoint(0, dy), 10);
    QTest::mouseRelease(window(), Qt::LeftButton, {}, grip + QPoint(0, 400));
    QTest::qWait(500);
    QVERIFY(sheet->property("opened").toBool());
    QCOMPARE(sheet->property("position").toReal(), 1.0);

    QMetaObject::invokeMethod(sheet, "close");
    QTRY_VERIFY(!sheet->property("visible").toBool());
}

void TestShellView::signOutAsksThenSignsOut_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("confirm");

    QTest::newRow("menu, confirmed") << "menu"
                                     << "Are you sure you want to log out of your account?" << true;
    QTest::newRow("menu, cancelled") << "menu"
                                     << "Are you sure you want to log out of your account?" << false;
    QTest::newRow("drawer, confirmed") << "drawer"
                                       << "Are you sure you want to log out?" << true;
}

void TestShellView::signOutAsksThenSignsOut()
{
    QFETCH(QString, from);
    QFETCH(QString, text);
    QFETCH(bool, confirm);

    QString dialogName;
    if (from == "menu") {
        openShell(QStringLiteral("/clinics"), 1280);
        click(item("profileMenuButton"));
        QTRY_VERIFY(find("profileMenu")->property("opened").toBool());
        click(item("profileEntry:logout"));
        dialogName = "profileLogoutDialog";
    } else {
        openShell(QStringLiteral("/clinics"), 500);
        QObject *drawer = find("customDrawer");
        QMetaObject::invokeMethod(drawer, "open");
        QTRY_VERIFY(drawer->property("opened").toBool());
        click(item("drawerLogout"));
        dialogName = "drawerLogoutDialog";
    }
    QObject *dialog = find(dialogName);
    QTRY_VERIFY(dialog->property("opened").toBool());
    QCOMPARE(dialog->property("text").toString(), text);
    QVERIFY(m_stub.requestsTo(kLogout).isEmpty());

    click(qobject_cast<QQuickItem *>(findNamed(dialog, confirm ? "logoutConfirm" : "logoutCancel")));
    QTRY_VERIFY(!dialog->property("visible").toBool());
    if (!confirm) {
        QCOMPARE(location(), QStringLiteral("/clinics"));
        QVERIFY(m_stub.requestsTo(kLogout).isEmpty());
        return;
    }
    QTRY_COMPARE(location(), QStringLiteral("/login"));
    QCOMPARE(m_stub.requestsTo(kLogout).size(), 1);
    QVERIFY(!test::await(LocalStorage::getToken()));
    QVERIFY(context()->capabilities().authorizer().isEmpty());
}

void TestShellView::withoutStoredRecordShowsTheError()
{
    test::await(AuthService(context()->authContext()).logout());
    context()->authState().invalidateUserData();
    Router::instance()->go("/dashboard");
    QTRY_VERIFY(shown("mainScreenError"));
    QCOMPARE(find("mainScreenError")->property("text").toString(),
             QStringLiteral("Error: Exception: No user data found"));
    QVERIFY(!find("providerShell"));
    QCOMPARE(location(), QStringLiteral("/dashboard")); // not sent to sign in
}

// With VELTO_SCREENSHOT_DIR set (run under Xvfb for the committed pictures): the shell in
// a lab at desktop width in both themes, collapsed, and at phone width with "More" open.
void TestShellView::screenshots()
{
    const QString dir = qEnvironmentVariable("VELTO_SCREENSHOT_DIR");
    if (dir.isEmpty())
        QSKIP("VELTO_SCREENSHOT_DIR is not set");
    const auto save = [&](const QString &name) {
        QTest::qWait(400);
        QVERIFY(window()->grabWindow().save(QDir(dir).filePath(name + QStringLiteral(".png"))));
    };
    for (const bool dark : {false, true}) {
        Theme::instance()->setTheme(dark ? Theme::Dark : Theme::Light);
        openShell(QStringLiteral("/labs/LAB-001/orders"), 1280);
        QTRY_VERIFY(shown("railSectionLabel"));
        QTRY_COMPARE(qRound(item("navRail")->width()), 240);
        save(QStringLiteral("shell-1280-%1").arg(dark ? "dark" : "light"));
    }
    Theme::instance()->setTheme(Theme::Light);
    openShell(QStringLiteral("/pharmacies"), 1280);
    QTRY_VERIFY(shown("pharmaciesScreen"));
    click(item("profileMenuButton"));
    QTRY_VERIFY(find("profileMenu")->property("opened").toBool());
    QTest::mouseMove(window(), QPoint(640, 700));
    save(QStringLiteral("shell-1280-profile-menu-light"));
    QMetaObject::invokeMethod(find("profileMenu"), "close");

    openShell(QStringLiteral("/pharmacies"), 800);
    QTRY_COMPARE(qRound(item("navRail")->width()), 80);
    save(QStringLiteral("shell-800-collapsed-light"));

    openShell(QStringLiteral("/pharmacies"), 400);
    QObject *drawer = find("customDrawer");
    QMetaObject::invokeMethod(drawer, "open");
    QTRY_VERIFY(drawer->property("opened").toBool());
    save(QStringLiteral("shell-400-drawer-light"));
    QMetaObject::invokeMethod(drawer, "close");
    QTRY_VERIFY(!drawer->property("visible").toBool());

    openShell(QStringLiteral("/labs/LAB-001/settings"), 400);
    QTRY_VERIFY(shown("barItemMore"));
    save(QStringLiteral("shell-400-light"));
    click(item("barItemMore"));
    QTRY_VERIFY(find("moreSheet")->property("opened").toBool());
    QTest::mouseMove(window(), QPoint(200, 100)); // no row under the pointer
    save(QStringLiteral("shell-400-more-light"));
    QMetaObject::invokeMethod(find("moreSheet"), "close");
}

VELTO_TEST_MAIN(TestShellView)
#include "tst_shell_view.moc"

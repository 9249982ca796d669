// The lab home and the provider's home loaded offscreen against the stub: each role's
// dashboard and "Dashboard unavailable", the status card only above an administrator's or
// an assistant's, the width rules, the error page, the status dialog's exact requests and
// the status answered, links from the server that lead outside the app, logos only from
// web addresses, counters and team roles reached and opened by keys alone, the provider
// dashboard's columns, the clinician's links only to pages that have a screen, the status
// card's and dialog's layout, the lab home's panels and rows as placed, and both homes
// opened quickly with
// ten thousand entries in every list, drawing a bounded number of items. With
// VELTO_SCREENSHOT_DIR set, pictures.

#include "app_context.h"
#include "clock.h"
#include "color_helper.h"
#include "icon_helper.h"
#include "router.h"
#include "test_main.h"
#include "theme.h"
#include "widget_helper.h"

#include "demo_data.h"
#include "find_named.h"
#include "large_answers.h"
#include "session_harness.h"
#include "view_window.h"
#include "wheel_events.h"

#include <QBuffer>
#include <QImage>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>

#include <nlohmann/json.hpp>

using namespace velto;
using Json = nlohmann::ordered_json;

namespace {
// The two pages under test, loaded from the program's compiled-in resources, so the QML module
// with them has to be linked into this test.
const QUrl kLabPage(QStringLiteral("qrc:/qt/qml/Velto/Dashboard/qml/SingleLabScreen.qml"));
const QUrl kProviderPage(QStringLiteral("qrc:/qt/qml/Velto/Dashboard/qml/ProviderDashboardScreen.qml"));
// The paths as the stub records them, with the lab id written in. Tests that count requests open
// the page for LAB-001; requests for another lab would not be found under these.
const QString kLabPath = QStringLiteral("/svc/providerDashboard/lab-dashboard/LAB-001");
const QString kUpdatePath = QStringLiteral("/svc/labAvailability/updateAvailability/LAB-001");
const QString kProviderPath = QStringLiteral("/svc/providerDashboard/provider-dashboard");
// How soon a screen with ten thousand entries per list must show its data: a few hundred
// milliseconds on a desktop, with room for a debug build on a busy machine.
constexpr int kLargeAnswerMs = 15000;
} // namespace

// The pages run for real against a stub backend: a test puts the answer into m_labBody, opens a
// page through m_view, waits for a named item and then reads items, requests or the router's
// location. The session, the router, the theme and the clock outlive a single test, so whatever a
// test changes in them has to be put back.
class TestDashboardViews : public QObject, protected test::ViewTestBase
{
    Q_OBJECT

    test::SessionHarness m_h;
    // The lab dashboard's answer. The stub reads it when a request comes in, so it must be set
    // before a page is opened or a retry is clicked, and it can be changed between the two.
    QByteArray m_labBody;
    // The HTTP status sent with that answer. init() sets it back to 200 before each test, so a
    // test that needs a failure sets it itself.
    int m_labStatus = 200;

    // Opens the demo lab as the given role sees it. A failed check in here leaves just this helper
    // and not the calling test, so one failure to open may be followed by others in the same test.
    void openLab(int width, const char *role = "LAB_ADMIN", int height = 900)
    {
        m_labBody = test::demoLabDashboard(QStringLiteral("LAB-001"), role);
        QVERIFY(m_view.openPage(kLabPage, {{"labId", "LAB-001"}}, {width, height}));
        QTRY_VERIFY_WITH_TIMEOUT(shown("labDashboardPage"), 15000);
    }
    // The status dialog is a popup, not an item.
    bool dialogOpen() const
    {
        // A dialog not found counts as closed. Qt Quick Controls keep "opened" false while a popup
        // is still moving in or out, so tests wait for this value instead of reading it once.
        QObject *dialog = m_view.find(QStringLiteral("labAvailabilityDialog"));
        return dialog && dialog->property("opened").toBool();
    }
    // How many items of the window are named with `prefix`: the delegates a block made.
    int madeWithPrefix(const QString &prefix) const
    {
        return countNamedWithPrefix(m_view.window()->contentItem(), prefix);
    }
    QStringList shownTexts(const QString &name) const
    {
        // Sorted, so that the result doesn't depend on the order in which items were created.
        // Expected lists have to be sorted as well: texts starting with "+" come before those
        // starting with "Show".
        QStringList out;
        for (QQuickItem *i : visibleNamed(name))
            out << i->property("text").toString();
        out.sort();
        return out;
    }
    bool tabTo(const QString &name) const { return m_view.tabTo(name, 120); }
    QList<QQuickItem *> visibleNamed(const QString &name) const
    {
        // Several items may share a name, such as the "showMore" under each list. isVisible() also
        // takes the parents into account, so an item in a hidden block isn't counted.
        QList<QQuickItem *> out;
        for (QQuickItem *i : m_view.all(name)) {
            if (i->isVisible())
                out << i;
        }
        return out;
    }

private slots:
    void initTestCase()
    {
        // The session is started once for all tests, and the stub is filled before any page asks
        // it. The dashboard handler matches by prefix, so it gives m_labBody for whatever lab id
        // is requested.
        m_h.startPages({}, [this](test::StubBackend &stub) {
            test::installDemoLabs(stub);
            stub.onPrefix(
                "GET", QStringLiteral("/svc/providerDashboard/lab-dashboard/"),
                [this](const test::RecordedRequest &) { return test::StubReply::json(m_labBody, m_labStatus); });
            // The provider's home has one fixed answer; the test that needs another replaces it
            // and puts this one back.
            stub.on("GET", kProviderPath, test::StubReply::json(test::demoProviderDashboard()));
        });
    }
    void cleanupTestCase()
    {
        // The page goes first, so that nothing on it still uses the session when that ends.
        m_view.close();
        m_h.finishSession();
    }
    void init()
    {
        m_labStatus = 200;
        // Requests are counted from zero in each test and each row, which makes exact counts such
        // as "one request" possible.
        m_h.stub.clearRequests();
    }
    void cleanup()
    {
        // Runs after each row, also after a failed one, so a page left open or a dark theme
        // doesn't reach the next test. The picture test calls it by hand between its pictures.
        m_view.close();
        Theme::instance()->setTheme(Theme::Light);
    }

    void roleDashboards_data()
    {
        // "view" is the name of an item that proves the right dashboard was chosen. The roles are
        // wrapped in QByteArray because a bare literal is stored as a QString, which wouldn't
        // match this column.
        QTest::addColumn<QByteArray>("role");
        QTest::addColumn<QString>("view");
        QTest::addColumn<bool>("statusCard");
        QTest::addColumn<QString>("chip");
        QTest::newRow("administrator") << QByteArray("LAB_ADMIN") << "labDeskDashboard" << true << "Lab Administrator";
        // A provider's administrator gets the same desk as a lab's administrator; just the chip
        // differs.
        QTest::newRow("provider") << QByteArray("PROVIDER_ADMIN") << "labDeskDashboard" << true << "Provider Dashboard";
        QTest::newRow("assistant") << QByteArray("LAB_ASSISTANT") << "labAssistantDashboard" << true << "Lab Assistant";
        QTest::newRow("phlebotomist") << QByteArray("PHLEBOTOMIST") << "phlebotomistDashboard" << false
                                      << "Phlebotomist";
        QTest::newRow("technician") << QByteArray("FIELD_TECHNICIAN") << "fieldTechnicianDashboard" << false
                                    << "Field Technician";
        QTest::newRow("pathologist") << QByteArray("PATHOLOGIST") << "specializationBanner" << false << "Pathologist";
    }
    void roleDashboards()
    {
        QFETCH(QByteArray, role);
        QFETCH(QString, view);
        QFETCH(bool, statusCard);
        QFETCH(QString, chip);
        // The pointer stays valid for the call because "role" lives until the end of the test.
        openLab(1280, role.constData());
        QTRY_VERIFY(shown(view));
        QCOMPARE(m_view.text("labRoleChip"), chip);
        QCOMPARE(m_view.text("labName"), QStringLiteral("Velto Diagnostics – Indiranagar"));
        QVERIFY(!shown("dashboardUnavailable"));
        QCOMPARE(shown("labAvailabilityCard"), statusCard);
        // The card loads its own status, and only when it is shown.
        if (statusCard)
            QTRY_COMPARE(m_view.text("availabilityTitle"), QStringLiteral("Accepting Orders"));
        // Exactly one status request where the card is shown and none elsewhere: a hidden card
        // that still asked the backend would be caught here.
        QCOMPARE(m_h.stub.requestsTo(QStringLiteral("/svc/labAvailability/getAvailability/LAB-001")).size(),
                 statusCard ? 1 : 0);
    }

    // A lab whose answer holds no role record: the header and "Dashboard unavailable",
    // no status card; "Retry" loads again.
    void dashboardUnavailable()
    {
        // The demo answer for LAB-002 is served while the page is opened as LAB-001, which works
        // because the stub's handler ignores the id. This keeps the request path equal to kLabPath
        // for the count below.
        Json body = Json::parse(test::demoLabDashboard(QStringLiteral("LAB-002"), "LAB_ADMIN").toStdString());
        body["labInfo"]["address"] = ""; // an empty address leaves out its item
        m_labBody = QByteArray::fromStdString(body.dump());
        QVERIFY(m_view.openPage(kLabPage, {{"labId", "LAB-001"}}, {1280, 900}));
        QTRY_VERIFY_WITH_TIMEOUT(shown("dashboardUnavailable"), 15000);
        QVERIFY(!shown("labAvailabilityCard"));
        QCOMPARE(m_view.text("labStatus"), QStringLiteral("Inactive"));
        QVERIFY(!shown("labAddress"));
        // The page has already loaded at least once, so the retry is measured as one request more
        // than before and not as a fixed total.
        const int before = m_h.stub.requestsTo(kLabPath).size();
        QVERIFY(m_view.click("unavailableRetry"));
        QTRY_COMPARE(m_h.stub.requestsTo(kLabPath).size(), before + 1);
    }

    // A lab without a name has no first letter: a neutral glyph stands in the logo box.
    void namelessLab()
    {
        // Taken as a phlebotomist's answer with just the name emptied; the header is the same part
        // of the page for all roles.
        Json body = Json::parse(test::demoLabDashboard(QStringLiteral("LAB-001"), "PHLEBOTOMIST").toStdString());
        body["labName"] = "";
        m_labBody = QByteArray::fromStdString(body.dump());
        QVERIFY(m_view.openPage(kLabPage, {{"labId", "LAB-001"}}, {1280, 900}));
        QTRY_VERIFY_WITH_TIMEOUT(shown("labDashboardPage"), 15000);
        QVERIFY(shown("labNeutralGlyph"));
        QVERIFY(!shown("labInitial"));
    }

    // Back appears once the access descriptor offers "/dashboard"; with nothing to go back
    // to it goes there.
    void backToDashboard()
    {
        // First without the entry: the session's usual access offers no "/dashboard", so there is
        // no button.
        openLab(1280);
        QVERIFY(!shown("labBackButton"));
        m_h.stub.on("GET", QStringLiteral("/user/v1/access"),
                    test::StubReply::envelope(
                        R"({"landingRoute":"","navigation":[{"id":"d","label":"Dashboard","route":"/dashboard"}]})"));
        // The descriptor is kept between pages. Dropping it makes the next page ask again and
        // receive the navigation entry set above; otherwise the button would stay hidden.
        m_h.context->access().invalidateDescriptor();
        m_view.close();
        openLab(1280);
        QTRY_VERIFY(shown("labBackButton"));
        QVERIFY(m_view.click("labBackButton"));
        QTRY_COMPARE(Router::instance()->currentLocation(), QStringLiteral("/dashboard"));
        // Undoes the change: the stub's answer is removed, the kept descriptor dropped and the
        // router sent back. Without this the later tests would run with a back button and on
        // another location.
        m_h.stub.remove("GET", QStringLiteral("/user/v1/access"));
        m_h.context->access().invalidateDescriptor();
        Router::instance()->go(QStringLiteral("/"));
    }

    void widths_data()
    {
        // Values on both sides of the width edges: the header's height, the content's left margin,
        // the columns of the order counters and whether the quick actions have their label. Header
        // and margin change between 900 and 901; the label appears somewhere between 600 and 900.
        QTest::addColumn<int>("width");
        QTest::addColumn<qreal>("header");
        QTest::addColumn<qreal>("side");
        QTest::addColumn<int>("columns");
        QTest::addColumn<bool>("quickLabel");
        // Five order counters: four columns wide, three medium, two narrow.
        QTest::newRow("600") << 600 << 160.0 << 16.0 << 2 << false;
        QTest::newRow("900") << 900 << 160.0 << 16.0 << 3 << true;
        QTest::newRow("901") << 901 << 200.0 << 24.0 << 4 << true;
    }
    void widths()
    {
        QFETCH(int, width);
        QFETCH(qreal, header);
        QFETCH(qreal, side);
        QFETCH(int, columns);
        QFETCH(bool, quickLabel);
        openLab(width);
        QTRY_VERIFY(shown("ordersBlock"));
        QCOMPARE(item("labHeaderBar")->height(), header);
        QCOMPARE(item("labContent")->x(), side);
        // More than one block contains a "statGrid", so it is looked up inside the orders block.
        QQuickItem *grid = m_view.item("statGrid", item("ordersBlock"));
        QVERIFY(grid);
        QCOMPARE(grid->property("columns").toInt(), columns);
        QCOMPARE(shown("quickActionsLabel"), quickLabel);
        // On a narrow window the sales card stands above the team card.
        const QQuickItem *sales = item("salesCard");
        const QQuickItem *team = item("userStatsCard");
        // On a narrow window the cards are stacked and the team card lies lower; from the next
        // class on it starts no lower than the sales card.
        QCOMPARE(team->y() > sales->y(), width <= 600);
    }

    void failedLoad()
    {
        m_labStatus = 503;
        m_labBody = R"({"success":false,"message":"down"})";
        // The spy is set up before the page opens, so that a message sent during loading isn't
        // missed.
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        QVERIFY(m_view.openPage(kLabPage, {{"labId", "LAB-001"}}, {1280, 900}));
        QTRY_VERIFY_WITH_TIMEOUT(shown("labError"), 15000);
        // A failed load is reported once, and the error page is shown as well; a second message
        // would fail this.
        QTRY_COMPARE(toasts.size(), 1);
        QCOMPARE(toasts.first().first().toString(), QStringLiteral("Error loading dashboard"));
        // "Try again" that succeeds shows the dashboard.
        m_labStatus = 200;
        // The good answer is in place before the click, because the retry reads it from the stub
        // at once.
        m_labBody = test::demoLabDashboard(QStringLiteral("LAB-001"), "LAB_ADMIN");
        QVERIFY(m_view.click(m_view.item("errorStateRetry")));
        QTRY_VERIFY_WITH_TIMEOUT(shown("labDeskDashboard"), 15000);
    }

    // The clinician's list pages have no screen: their "View all", "View All" and
    // "Show <n> more" would open the full-window not-found page, so the headers draw no
    // link and the count under a list is plain text; a row still opens its order.
    void clinicianLinksLeadToScreens()
    {
        Json body = Json::parse(test::demoLabDashboard(QStringLiteral("LAB-001"), "PATHOLOGIST").toStdString());
        Json &data = body["dashboardData"];
        // Checked first because the lists are read by key and index below: on a changeable Json a
        // missing key would be created as null, and the loop would then multiply empty entries.
        QVERIFY(data.contains("pendingInvestigations") && !data["pendingInvestigations"].empty());
        QVERIFY(data.contains("pendingReports") && !data["pendingReports"].empty());
        for (const char *list : {"pendingInvestigations", "pendingReports"}) {
            // A copy and not a reference: adding to the list may move its entries in memory. Seven
            // entries exceed the five rows a list shows, so each list gets a count of the other
            // two.
            const Json first = data[list][0];
            while (data[list].size() < 7)
                data[list].push_back(first);
        }
        m_labBody = QByteArray::fromStdString(body.dump());
        QVERIFY(m_view.openPage(kLabPage, {{"labId", "LAB-001"}}, {1280, 1400}));
        QTRY_VERIFY_WITH_TIMEOUT(shown("reportsSection"), 15000);
        QVERIFY(shown("pendingHeader"));
        // None of the section headers draws its link, although the headers themselves are shown.
        QVERIFY(visibleNamed("sectionHeaderAction").isEmpty());
        const auto counts = visibleNamed("showMore");
        QCOMPARE(counts.size(), 2);
        // A known starting location, so that a click on a count that led anywhere would show as a
        // change below.
        Router::instance()->go(QStringLiteral("/"));
        for (QQuickItem *more : counts) {
            // The plain form "+2 more" and not "Show 2 more", which is the wording of the
            // clickable one.
            QVERIFY2(more->property("text").toString().startsWith(u'+'), qPrintable(more->property("text").toString()));
            QVERIFY(m_view.click(more));
        }
        // The counts must not be reachable by keys either, or Enter could open what the mouse
        // can't.
        QVERIFY(!tabTo("showMore"));
        QCOMPARE(Router::instance()->currentLocation(), QStringLiteral("/"));
        // Rows are named after their order. The copies made above share the first order's number,
        // so several rows have this name, but all of them lead to the same order.
        const QString firstOrder = QString::fromStdString(data["pendingInvestigations"][0].value("orderId", ""));
        QVERIFY(m_view.click(QStringLiteral("investigation_") + firstOrder));
        QTRY_VERIFY2(Router::instance()->currentLocation().startsWith(QStringLiteral("/labs/LAB-001/orders/")),
                     qPrintable(Router::instance()->currentLocation()));
        Router::instance()->go(QStringLiteral("/"));
    }

    // The status card: the gear at the card's right end as soon as the first status is
    // shown, at every width.
    void statusCardGear_data()
    {
        // A wide and a narrow window, since the card's content has more or less room between its
        // text and the gear.
        QTest::addColumn<int>("width");
        QTest::newRow("1280") << 1280;
        QTest::newRow("420") << 420;
    }
    void statusCardGear()
    {
        QFETCH(int, width);
        openLab(width);
        QTRY_COMPARE(m_view.text("availabilityTitle"), QStringLiteral("Accepting Orders"));
        const QQuickItem *card = item("labAvailabilityCard");
        const QQuickItem *gear = item("availabilitySettings");
        // Both right edges are turned into window coordinates, because card and gear have
        // different parents and their own x values can't be compared.
        const qreal cardRight = card->mapToScene(QPointF(card->width(), 0)).x();
        const qreal gearRight = gear->mapToScene(QPointF(gear->width(), 0)).x();
        // The gear may end up to 16 pixels inside the card and not beyond it. The message prints
        // both positions, since a plain failure would say little about a layout.
        QVERIFY2(gearRight <= cardRight && cardRight - gearRight <= 16,
                 qPrintable(QStringLiteral("gear ends at %1, card at %2").arg(gearRight).arg(cardRight)));
    }

    // The status dialog as drawn: the close mark in its corner, the tiles' icons, the
    // calendar and clock on the custom end's buttons, and Cancel as high as the main
    // button.
    void statusDialogLayout_data()
    {
        // One row per status tile, with the code point its icon must have. The whole dialog is
        // opened anew for each, so the checks after the icon are repeated seven times.
        QTest::addColumn<QString>("tile");
        QTest::addColumn<int>("icon"); // Material icon code point
        QTest::newRow("accepting: check circle outline") << "ACCEPTING_ORDERS" << 0xe92d;
        QTest::newRow("temporary: clock") << "TEMPORARILY_UNAVAILABLE" << 0xe192;
        QTest::newRow("busy: engineering") << "BUSY" << 0xea3c;
        QTest::newRow("closed: cancel, outlined") << "CLOSED" << 0xe888;
        QTest::newRow("holiday: beach access") << "HOLIDAY" << 0xeb3e;
        QTest::newRow("maintenance: build circle") << "MAINTENANCE" << 0xef48;
        QTest::newRow("emergency: warning, outlined") << "EMERGENCY" << 0xf083;
    }
    void statusDialogLayout()
    {
        QFETCH(QString, tile);
        QFETCH(int, icon);
        // Narrow, and high enough for the dialog to be shown with its custom date and time
        // buttons.
        openLab(420, "LAB_ADMIN", 1000);
        QTRY_COMPARE(m_view.text("availabilityTitle"), QStringLiteral("Accepting Orders"));
        QVERIFY(m_view.click("availabilitySettings"));
        QTRY_VERIFY(dialogOpen());
        // Finds the icon drawn inside a named item: a button's icon by its name, otherwise the
        // first child with a "glyph" property. If nothing is found it gives an empty glyph, so the
        // comparison fails instead of the test crashing.
        const auto glyphIn = [this](const QString &name) {
            QQuickItem *holder = item(name);
            QQuickItem *glyph = holder ? m_view.item(QStringLiteral("buttonIcon"), holder) : nullptr;
            if (!glyph) { // a tile draws its icon without a name: the first glyph in it
                const auto icons = holder ? holder->findChildren<QQuickItem *>() : QList<QQuickItem *>();
                for (QQuickItem *i : icons) {
                    if (i->property("glyph").isValid()) {
                        glyph = i;
                        break;
                    }
                }
            }
            return glyph ? glyph->property("glyph").value<IconGlyph>() : IconGlyph{};
        };
        const IconGlyph tileGlyph = glyphIn(QStringLiteral("statusTile_") + tile);
        // The family is compared too, because a code point by itself doesn't identify an icon:
        // icon fonts use the same private range for different pictures.
        QCOMPARE(tileGlyph.family, IconHelper::materialFamily());
        QCOMPARE(tileGlyph.codePoint, icon);

        QQuickItem *frame = item("availabilityFrame");
        QQuickItem *close = item("availabilityClose");
        QVERIFY(close && close->isVisible());
        // Top right corners of the dialog's frame and of the close mark, in window coordinates.
        // The mark may lie at most 12 pixels left of the frame's corner and 12 below it.
        const QPointF corner = frame->mapToScene(QPointF(frame->width(), 0));
        const QPointF mark = close->mapToScene(QPointF(close->width(), 0));
        QVERIFY2(corner.x() - mark.x() <= 12 && mark.y() - corner.y() <= 12,
                 qPrintable(QStringLiteral("close mark's corner at %1,%2; dialog's at %3,%4")
                                .arg(mark.x())
                                .arg(mark.y())
                                .arg(corner.x())
                                .arg(corner.y())));

        QCOMPARE(item("availabilityCancel")->height(), item("availabilitySubmit")->height());
        // The date and time buttons exist for a temporary closure with a custom end, so both
        // choices have to be made before their icons can be checked.
        QVERIFY(m_view.click("statusTile_TEMPORARILY_UNAVAILABLE"));
        QVERIFY(m_view.click("preset_CUSTOM"));
        QTRY_VERIFY(shown("pickDateButton") && shown("pickTimeButton"));
        // The expected icons come from the helper by name and not as numbers, so the test still
        // holds when the icon font is renumbered.
        QCOMPARE(glyphIn(QStringLiteral("pickDateButton")).codePoint, IconHelper::getLucideIcon("calendar").codePoint);
        QCOMPARE(glyphIn(QStringLiteral("pickTimeButton")).codePoint, IconHelper::getLucideIcon("clock").codePoint);
        QVERIFY(m_view.click(close));
        QTRY_VERIFY(!dialogOpen());
        // Choosing a status and then closing with the mark throws the choice away: no update is
        // sent.
        QVERIFY(m_h.stub.requestsTo(kUpdatePath).isEmpty());
    }

    // The lab home as drawn: the quick actions panel with its shadow, each recent order's
    // Urgent badge and status pill right after its number and date, and the section
    // titles in the primary text colour, in both themes.
    void labHomeLayout_data()
    {
        // Theme and width are varied together in two rows rather than in all four pairs: light and
        // wide, dark and narrow.
        QTest::addColumn<bool>("dark");
        QTest::addColumn<int>("width");
        QTest::newRow("light, 1280") << false << 1280;
        QTest::newRow("dark, 420") << true << 420;
    }
    void labHomeLayout()
    {
        QFETCH(bool, dark);
        QFETCH(int, width);
        // Set before the page opens, so that the page is built in this theme; cleanup() returns to
        // the light one.
        Theme::instance()->setTheme(dark ? Theme::Dark : Theme::Light);
        Json body = Json::parse(test::demoLabDashboard(QStringLiteral("LAB-001"), "LAB_ADMIN").toStdString());
        // Makes sure that at least one row carries the Urgent badge, whatever the demo data holds.
        body["dashboardData"]["recentOrders"][0]["isUrgent"] = true;
        m_labBody = QByteArray::fromStdString(body.dump());
        QVERIFY(m_view.openPage(kLabPage, {{"labId", "LAB-001"}}, {width, 1600}));
        QTRY_VERIFY_WITH_TIMEOUT(shown("recentOrdersList"), 15000);
        // Read after the theme was chosen, since the expected colours are those of the current
        // theme.
        const SemanticColors colors = Theme::instance()->colors();

        QQuickItem *shadow = item("quickActionsShadow");
        QVERIFY(shadow && shadow->isVisible());
        const QQuickItem *bar = item("quickActionsBar");
        // The shadow's lower edge lies 2 pixels below the panel's. That strip is what makes it
        // visible under the panel.
        QCOMPARE(shadow->mapToScene(QPointF(0, shadow->height())).y(),
                 bar->mapToScene(QPointF(0, bar->height())).y() + 2);
        const QColor shade = shadow->property("color").value<QColor>();
        QVERIFY(shade.alpha() > 0);
        // The mask keeps red, green and blue and leaves out transparency, which may differ from
        // the theme's colour; above it was checked that the shadow isn't fully transparent.
        QCOMPARE(shade.rgb() & 0xffffff, colors.shadow.rgb() & 0xffffff);

        bool sawUrgent = false;
        // Goes on until no row of the next number exists, so the test doesn't depend on how many
        // orders the demo lab has. With no rows at all the loop would check nothing, but then
        // sawUrgent stays false and fails the test.
        for (int i = 0; QQuickItem *row = item(QStringLiteral("recentOrder_%1").arg(i)); ++i) {
            const QQuickItem *meta = m_view.item(QStringLiteral("recentOrderMeta"), row);
            const QQuickItem *status = m_view.item(QStringLiteral("recentOrderStatus"), row);
            const QQuickItem *urgent = m_view.item(QStringLiteral("recentOrderUrgent"), row);
            // The item that directly follows the text: the badge if the order is urgent, otherwise
            // the status pill.
            const QQuickItem *first = urgent->isVisible() ? urgent : status;
            sawUrgent = sawUrgent || urgent->isVisible();
            const qreal metaEnd = meta->mapToScene(QPointF(meta->width(), 0)).x();
            const qreal badgeAt = first->mapToScene(QPointF(0, 0)).x();
            // A gap of 0 to 8 pixels. More would mean that the badge was pushed to the far end of
            // the row, less than 0 that it covers the text.
            QVERIFY2(
                badgeAt - metaEnd >= 0 && badgeAt - metaEnd <= 8,
                qPrintable(QStringLiteral("row %1: text ends at %2, badge at %3").arg(i).arg(metaEnd).arg(badgeAt)));
            // The middles are compared and not the upper edges, because the pill and the text may
            // differ in height.
            QCOMPARE(status->mapToScene(QPointF(0, status->height() / 2)).y(),
                     meta->mapToScene(QPointF(0, meta->height() / 2)).y());
        }
        QVERIFY(sawUrgent);

        for (QQuickItem *title : visibleNamed("sectionHeaderTitle")) {
            const QColor ink = title->property("color").value<QColor>();
            QCOMPARE(ink, colors.textPrimary);
            // 4.5 to 1 is the contrast the web accessibility guidelines ask for in normal text. It
            // is tested besides the colour itself, so that a theme change can't make the titles
            // hard to read.
            QVERIFY(ColorHelper::contrast(ink, colors.scaffoldBackground) >= 4.5);
        }
    }

    // Links from the server go only to the app's router: a quick action that leads
    // elsewhere does nothing.
    void serverLinks()
    {
        Json body = Json::parse(test::demoLabDashboard(QStringLiteral("LAB-001"), "LAB_ADMIN").toStdString());
        // The second action gets an address outside the app while the first keeps its route, so
        // one page shows both cases.
        body["dashboardData"]["quickActions"][1]["route"] = "https://pay.example/checkout";
        m_labBody = QByteArray::fromStdString(body.dump());
        QVERIFY(m_view.openPage(kLabPage, {{"labId", "LAB-001"}}, {1280, 900}));
        QTRY_VERIFY_WITH_TIMEOUT(shown("quickAction_1"), 15000);
        const QString before = Router::instance()->currentLocation();
        QVERIFY(m_view.click("quickAction_1"));
        // "Nothing happens" can't be waited for, so a wrong navigation gets 50 milliseconds to
        // show itself before the location is compared.
        QTest::qWait(50);
        QCOMPARE(Router::instance()->currentLocation(), before);
        // The same kind of click on a good route does navigate, which proves that the first click
        // was ignored because of its link and not missed.
        QVERIFY(m_view.click("quickAction_0"));
        QTRY_COMPARE(Router::instance()->currentLocation(), QStringLiteral("/labs/LAB-001/orders"));
        Router::instance()->go(QStringLiteral("/"));
    }

    // Counter cards, team roles and recent orders with a link are reached by Tab, drawn under the focus
    // ring, and open their link on Enter or Space.
    void keyboardLinks_data()
    {
        // Keys are stored as int because that is the column's type. The locations are beginnings,
        // since the role or the order at their end depends on the demo data.
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("location"); // what the location starts with
        QTest::newRow("order counter, Space")
            << "statCard_today" << int(Qt::Key_Space) << "/labs/LAB-001/orders?appointment=TODAY";
        QTest::newRow("test counter, Enter")
            << "statCard_unmapped" << int(Qt::Key_Return) << "/labs/LAB-001/tests?mapped=false";
        QTest::newRow("team role, Space") << "teamRole_0" << int(Qt::Key_Space) << "/labs/LAB-001/users?role=";
        QTest::newRow("team role, Enter") << "teamRole_1" << int(Qt::Key_Return) << "/labs/LAB-001/users?role=";
        QTest::newRow("recent order, Space") << "recentOrder_0" << int(Qt::Key_Space) << "/labs/LAB-001/orders/";
    }
    void keyboardLinks()
    {
        QFETCH(QString, target);
        QFETCH(int, key);
        QFETCH(QString, location);
        openLab(1280);
        QTRY_VERIFY(shown(target));
        // Starts from a neutral location, so that the match at the end can't come from an earlier
        // row.
        Router::instance()->go(QStringLiteral("/"));
        QVERIFY(tabTo(target));
        QQuickItem *ring = item("focusRingFrame");
        QVERIFY(ring);
        QTRY_VERIFY(ring->isVisible());
        // The item that really has the focus. The ring is drawn elsewhere in the window, so both
        // rectangles are taken in window coordinates, and the ring must enclose the middle of this
        // item. The check is repeated because the ring may reach its place a moment after the
        // focus.
        const QQuickItem *reached = m_view.window()->activeFocusItem();
        QTRY_VERIFY(ring->mapRectToScene(ring->boundingRect())
                        .contains(reached->mapRectToScene(reached->boundingRect()).center()));
        // The key goes to the window, which passes it to the focused item, as a real key press
        // would be.
        QTest::keyClick(m_view.window(), Qt::Key(key));
        QTRY_VERIFY2(Router::instance()->currentLocation().startsWith(location),
                     qPrintable(Router::instance()->currentLocation()));
        Router::instance()->go(QStringLiteral("/"));
    }

    // A counter or a role without a link is no stop on the Tab path.
    void unlinkedTakeNoFocus()
    {
        Json body = Json::parse(test::demoLabDashboard(QStringLiteral("LAB-001"), "LAB_ADMIN").toStdString());
        // Just the second counter and the first role lose their links; their neighbours keep
        // theirs.
        body["dashboardData"]["orderStats"]["stats"][1].erase("link");
        body["dashboardData"]["userStats"]["roles"][0].erase("link");
        m_labBody = QByteArray::fromStdString(body.dump());
        QVERIFY(m_view.openPage(kLabPage, {{"labId", "LAB-001"}}, {1280, 900}));
        QTRY_VERIFY_WITH_TIMEOUT(shown("teamRole_1"), 15000);
        // Both are still drawn: losing the link takes away the focus and not the figure.
        QVERIFY(shown("statCard_today") && shown("teamRole_0"));
        QVERIFY(!tabTo("statCard_today"));
        QVERIFY(!tabTo("teamRole_0"));
        // A role that kept its link is still reached, so the two checks above don't pass merely
        // because Tab leads nowhere.
        QVERIFY(tabTo("teamRole_1"));
    }

    // Logos load from web addresses only: a file on this computer is never read, the
    // initial stands in; a logo from the backend's host loads.
    void logoSchemes()
    {
        // A real picture on disk, removed with this object at the end of the test. It has to be
        // loadable: with a missing file the initial would appear anyway and the test would prove
        // nothing.
        QTemporaryDir dir;
        QImage picture(16, 16, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(dir.filePath("logo.png")));
        QByteArray png;
        {
            // The inner block ends the buffer's life before its bytes are used for the answer.
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            QVERIFY(picture.save(&buffer, "PNG"));
        }
        // The reply is made with the JSON helper simply to carry the bytes; the content type is
        // then set to that of a picture.
        test::StubReply image = test::StubReply::json(png);
        image.contentType = "image/png";
        m_h.stub.on("GET", QStringLiteral("/logo.png"), image);

        Json body = Json::parse(test::demoLabDashboard(QStringLiteral("LAB-001"), "PHLEBOTOMIST").toStdString());
        // As a file address, the form in which a server could name a picture on this computer.
        body["labInfo"]["logoUrl"] = QUrl::fromLocalFile(dir.filePath("logo.png")).toString().toStdString();
        m_labBody = QByteArray::fromStdString(body.dump());
        QVERIFY(m_view.openPage(kLabPage, {{"labId", "LAB-001"}}, {1280, 900}));
        QTRY_VERIFY_WITH_TIMEOUT(shown("labInitial"), 15000);
        // The address never reaches the image item; it isn't loaded and then hidden.
        QCOMPARE(item("labLogo")->property("source").toUrl(), QUrl());
        m_view.close();

        // The same picture served by the stub. It now appears, so the first case failed because of
        // its scheme and not because of the picture.
        body["labInfo"]["logoUrl"] = (m_h.stub.baseUrl() + QStringLiteral("/logo.png")).toStdString();
        m_labBody = QByteArray::fromStdString(body.dump());
        QVERIFY(m_view.openPage(kLabPage, {{"labId", "LAB-001"}}, {1280, 900}));
        QTRY_VERIFY_WITH_TIMEOUT(shown("labLogo"), 15000);
        QVERIFY(!shown("labInitial"));
        // One request, so the logo did come over the network and was not fetched twice.
        QCOMPARE(m_h.stub.requestsTo(QStringLiteral("/logo.png")).size(), 1);
        m_h.stub.remove("GET", QStringLiteral("/logo.png"));
    }

    // Ten thousand entries in every list of a role's answer: the page shows its data
    // quickly, and each block makes at most its number of items and says how many it
    // leaves out.
    void largeLabAnswers_data()
    {
        // "made" counts items over the whole page, so blocks add up: 24 counter cards are 12 for
        // orders and 12 for tests, 26 task cards are 20 for today and 3 each for upcoming and
        // recent.
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("view");
        QTest::addColumn<QStringList>("made"); // "prefix:count"
        QTest::addColumn<QStringList>("more"); // the texts under the blocks, sorted
        // The four rests are 10000 less 12 orders, 12 tests, 10 recent orders and 8 roles. The
        // quick actions' rest has an item of its own and is checked in the test.
        QTest::newRow("administrator") << "LAB_ADMIN"
                                       << "labDeskDashboard"
                                       << QStringList{"quickAction_:12", "statCard_:24", "teamRole_:8",
                                                      "recentOrder_:10"}
                                       << QStringList{"Show 9988 more", "Show 9988 more", "Show 9990 more",
                                                      "Show 9992 more"};
        QTest::newRow("assistant") << "LAB_ASSISTANT"
                                   << "labAssistantDashboard"
                                   << QStringList{"quickAction_:12", "statCard_:24", "recentOrder_:10"}
                                   << QStringList{"Show 9988 more", "Show 9988 more", "Show 9990 more"};
        // Today's rest is 9980, the other two sections' 9997 each.
        QTest::newRow("phlebotomist") << "PHLEBOTOMIST"
                                      << "phlebotomistDashboard" << QStringList{"taskCard_:26", "statCard_:4"}
                                      << QStringList{"Show 9980 more", "Show 9997 more", "Show 9997 more"};
        QTest::newRow("technician") << "FIELD_TECHNICIAN"
                                    << "fieldTechnicianDashboard" << QStringList{"taskCard_:26", "statCard_:4"}
                                    << QStringList{"Show 9980 more", "Show 9997 more", "Show 9997 more"};
        QTest::newRow("clinician") << "PATHOLOGIST"
                                   << "specializationBanner"
                                   << QStringList{"investigation_:5", "report_:5", "statCard_:4"}
                                   << QStringList{"+9995 more", "+9995 more"}; // no screen lists them
    }
    void largeLabAnswers()
    {
        QFETCH(QString, role);
        QFETCH(QString, view);
        QFETCH(QStringList, made);
        QFETCH(QStringList, more);
        m_labBody = test::largeLabDashboard(10000, role);
        QVERIFY(m_view.openPage(kLabPage, {{"labId", "LAB-001"}}, {1280, 900}));
        // This wait is the speed check: it fails if the view isn't there within kLargeAnswerMs.
        QTRY_VERIFY_WITH_TIMEOUT(shown(view), kLargeAnswerMs);
        for (const QString &entry : made) {
            const QStringList parts = entry.split(u':');
            // Counts what was created and not what is in sight, since creating ten thousand items
            // is what would make the page slow.
            QCOMPARE(madeWithPrefix(parts[0]), parts[1].toInt());
        }
        QCOMPARE(shownTexts("showMore"), more);
        if (role == "LAB_ADMIN") {
            QCOMPARE(m_view.text("quickActionsMore"), QStringLiteral("+9988 more"));
            // "Show <n> more" under the recent orders opens the lab's orders.
            QQuickItem *recentMore = m_view.item("showMore", item("recentOrdersList"));
            QVERIFY(recentMore);
            // The focus is set directly and not by Tab, because the key's effect is tested here
            // and not the way to the item.
            recentMore->forceActiveFocus();
            QTest::keyClick(m_view.window(), Qt::Key_Return);
            QTRY_COMPARE(Router::instance()->currentLocation(), QStringLiteral("/labs/LAB-001/orders"));
            Router::instance()->go(QStringLiteral("/"));
        }
        // One of the five reports shown has more tests than its row names: 6 of 10000, which
        // leaves 9994.
        if (role == "PATHOLOGIST")
            QCOMPARE(shownTexts("moreTests"), QStringList{"+9994 more"});
    }

    // The provider's home with ten thousand key figures, stages and businesses.
    void largeProviderAnswer()
    {
        // Replaces the provider's usual answer for this test.
        m_h.stub.on("GET", kProviderPath, test::StubReply::json(test::largeProviderDashboard(10000)));
        QVERIFY(m_view.openPage(kProviderPage, {}, {1280, 900}));
        QTRY_VERIFY_WITH_TIMEOUT(shown("providerDashboardPage"), kLargeAnswerMs);
        // The caps of the provider's blocks: 8 key figures, 12 stages both in the bar and in its
        // legend, and 10 businesses. The rests below follow from them: 9992, 9988 and 9990.
        QCOMPARE(madeWithPrefix("kpiCard"), 8);
        QCOMPARE(madeWithPrefix("pipelineSegment"), 12);
        QCOMPARE(madeWithPrefix("pipelineLegend_"), 12);
        QCOMPARE(madeWithPrefix("businessTile_"), 10);
        // The lists of figures and stages have no page behind them and give a plain count; just
        // the businesses can be opened.
        QCOMPARE(shownTexts("showMore"), (QStringList{"+9988 more", "+9992 more", "Show 9990 more"}));
        QCOMPARE(m_view.text("pipelineActive"), QStringLiteral("10000 active orders across all labs"));
        // Puts the demo answer back; the width test that follows expects its five stages.
        m_h.stub.on("GET", kProviderPath, test::StubReply::json(test::demoProviderDashboard()));
    }

    void statusDialog_data()
    {
        // The expected body is compared byte for byte, so the order of the keys and the explicit
        // nulls belong to what is tested.
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("preset");
        QTest::addColumn<int>("daysAhead"); // of the custom date; -1 for none
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QByteArray>("body"); // empty: refused, nothing sent
        // With a preset its name is sent and the end stays null; no time is worked out by the app.
        QTest::newRow("preset")
            << "TEMPORARILY_UNAVAILABLE"
            << "HOURS_6" << -1 << "Staff shortage"
            << QByteArray(R"({"labId":"LAB-001","status":"TEMPORARILY_UNAVAILABLE","unavailableUntil":null,)"
                          R"("reason":"Staff shortage","durationPreset":"HOURS_6","forceOverride":true})");
        // The reverse of a preset: the end is sent as a time and the preset as null. A reason left
        // empty becomes null as well.
        QTest::newRow("custom time tomorrow")
            << "TEMPORARILY_UNAVAILABLE"
            << "CUSTOM" << 1 << ""
            << QByteArray(
                   R"({"labId":"LAB-001","status":"TEMPORARILY_UNAVAILABLE","unavailableUntil":"2026-12-16T09:00:00.000",)"
                   R"("reason":null,"durationPreset":null,"forceOverride":true})");
        // 9:00 on the same day is an hour before the fixed clock's 10:00, so the form must refuse
        // it.
        QTest::newRow("custom time earlier today") << "TEMPORARILY_UNAVAILABLE"
                                                   << "CUSTOM" << 0 << "" << QByteArray();
        // Just an empty reason turns into null; two spaces are sent as typed. Being busy needs no
        // end, so both the end and the preset are null.
        QTest::newRow("busy keeps spaces")
            << "BUSY"
            << "" << -1 << "  "
            << QByteArray(R"({"labId":"LAB-001","status":"BUSY","unavailableUntil":null,"reason":"  ",)"
                          R"("durationPreset":null,"forceOverride":true})");
    }
    void statusDialog()
    {
        QFETCH(QString, status);
        QFETCH(QString, preset);
        QFETCH(int, daysAhead);
        QFETCH(QString, reason);
        QFETCH(QByteArray, body);
        // Fixed before the page opens, because both the card and the form work with the current
        // time.
        Clock::set([] { return QDateTime(QDate(2026, 12, 15), QTime(10, 0)); });
        openLab(1280);
        QTRY_COMPARE(m_view.text("availabilityTitle"), QStringLiteral("Accepting Orders"));
        QVERIFY(m_view.click("availabilitySettings"));
        QTRY_VERIFY(dialogOpen());
        // The object behind the dialog that holds the choices. The test uses it for what is
        // awkward to click, such as the pickers.
        QObject *form = m_view.find("labAvailabilityDialog")->property("form").value<QObject *>();
        QVERIFY(form);
        // With the lab's current status the label is plain, its last space included. It asks for a
        // reason once one of the tested statuses is chosen.
        QCOMPARE(form->property("reasonLabel").toString(), QStringLiteral("Reason "));
        QVERIFY(m_view.click("statusTile_" + status));
        QCOMPARE(form->property("reasonLabel").toString(), QStringLiteral("Reason (Recommended)"));
        if (!preset.isEmpty())
            QVERIFY(m_view.click("preset_" + preset));
        if (daysAhead >= 0) {
            QTRY_VERIFY(shown("pickDateButton"));
            // Calls what the date picker would call, without opening it. The argument types must
            // match the form's method exactly, or the call is not made.
            QMetaObject::invokeMethod(form, "pickDate",
                                      Q_ARG(QString, QDate(2026, 12, 15).addDays(daysAhead).toString(Qt::ISODate)));
            QMetaObject::invokeMethod(form, "pickTime", Q_ARG(int, 9), Q_ARG(int, 0));
            // Confirms that date and time have arrived before anything is sent: one day ahead
            // reads "Dec 16, 2026 at 9:00 AM".
            QCOMPARE(m_view.text("customUntil"),
                     QStringLiteral("Lab will be unavailable until Dec %1, 2026 at 9:00 AM").arg(15 + daysAhead));
        }
        form->setProperty("reason", reason);
        // Set up right before the click, so that just the messages caused by sending are counted.
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        QVERIFY(m_view.click("availabilitySubmit"));
        if (body.isEmpty()) {
            QTRY_COMPARE(toasts.size(), 1);
            QCOMPARE(toasts.first().first().toString(), QStringLiteral("Please select a future date and time"));
            // After a refusal the dialog stays open with the choices in it, nothing has been sent
            // and the form isn't stuck in its sending state, so the user can correct the time.
            QVERIFY(dialogOpen());
            QVERIFY(m_h.stub.requestsTo(kUpdatePath).isEmpty());
            QVERIFY(!form->property("submitting").toBool());
        } else {
            // Waits for the request, since it is sent in the background, and then compares its
            // body. One click must send exactly one.
            QTRY_COMPARE(m_h.stub.requestsTo(kUpdatePath).size(), 1);
            QCOMPARE(m_h.lastBodyTo(kUpdatePath), body);
            QTRY_VERIFY(!dialogOpen());
            QTRY_COMPARE(toasts.size(), 1);
            QCOMPARE(toasts.first().first().toString(), QStringLiteral("Availability updated successfully"));
            // The card shows what the backend answered.
            const QString title = status == "BUSY" ? "Busy" : "Temporarily Unavailable";
            QTRY_COMPARE(m_view.text("availabilityTitle"), title);
        }
        // Takes the fixed clock back before the next row.
        Clock::set({});
        // The demo lab keeps a change for the run: put it back.
        test::installDemoLabs(m_h.stub);
    }

    // In a window lower than the dialog: its buttons stay in view under a body the wheel
    // scrolls; the chosen status's tile has the focus as it opens, so keys alone pick
    // another (Tab, Space) and Esc closes it without sending.
    void statusDialogFrame()
    {
        // 560 pixels are too few for the whole dialog, which forces its body to scroll.
        openLab(1280, "LAB_ADMIN", 560);
        QTRY_COMPARE(m_view.text("availabilityTitle"), QStringLiteral("Accepting Orders"));
        QVERIFY(m_view.click("availabilitySettings"));
        QTRY_VERIFY(dialogOpen());
        QObject *dialog = m_view.find(QStringLiteral("labAvailabilityDialog"));
        QObject *form = dialog->property("form").value<QObject *>();
        QQuickWindow *window = m_view.window();

        // The focus may arrive a little after the dialog has opened, hence the wait.
        QTRY_VERIFY(window->activeFocusItem() &&
                    window->activeFocusItem()->objectName().startsWith(QStringLiteral("statusTile_")));
        QQuickItem *chosen = window->activeFocusItem();
        QVERIFY(chosen->property("selected").toBool());
        QTest::keyClick(window, Qt::Key_Tab);
        QQuickItem *next = window->activeFocusItem();
        // Tab moves to the next tile without choosing it; Space then makes the choice.
        QVERIFY(next != chosen && next->objectName().startsWith(QStringLiteral("statusTile_")));
        QTest::keyClick(window, Qt::Key_Space);
        // Tiles are named after their status, so the form's value can be compared with the name of
        // the focused tile.
        QCOMPARE(QStringLiteral("statusTile_") + form->property("selectedStatus").toString(), next->objectName());

        for (const char *name : {"availabilityCancel", "availabilitySubmit"}) {
            QQuickItem *button = item(QString::fromLatin1(name));
            // The button's whole rectangle has to lie inside the window, not just a part of it.
            const QRectF at = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
            QVERIFY2(QRectF(0, 0, 1280, 560).contains(at), name);
        }
        QQuickItem *body = m_view.item(QStringLiteral("sheetBody"), dialog);
        QVERIFY(body);
        // The content must be higher than the space it has; otherwise the wheel would have nothing
        // to scroll and the next check could not succeed.
        QTRY_VERIFY(body->height() > 0 && body->height() < body->property("contentHeight").toReal());
        QVERIFY(test::wheelDown(body, 10));
        // More than 20 pixels, so that a slight shift doesn't pass for scrolling.
        QTRY_VERIFY(body->property("contentY").toReal() > 20);

        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!dialogOpen());
        // The tile chosen by keys above was not sent either: Esc throws the choice away.
        QVERIFY(m_h.stub.requestsTo(kUpdatePath).isEmpty());
    }

    // A pre-filled end that has passed lies before the date picker's first day: the
    // picker opens on today.
    void pastEndOpensPickerOnToday()
    {
        Clock::set([] { return QDateTime(QDate(2026, 12, 15), QTime(10, 0)); });
        // The lab's end, 10 December 18:00, lies 4 days and 16 hours before the fixed clock's 15
        // December 10:00. That is 112 hours or 6720 minutes, the number the card shows with a
        // minus.
        m_h.stub.onPrefix("GET", QStringLiteral("/svc/labAvailability/getAvailability/"),
                          [](const test::RecordedRequest &) {
                              return test::StubReply::envelope(
                                  R"({"labId":"LAB-001","labName":"Velto","currentStatus":"TEMPORARILY_UNAVAILABLE",
                "temporaryUnavailableUntil":"2026-12-10T18:00:00","acceptingOrders":false,"autoRevertScheduled":true})");
                          });
        openLab(1280);
        QTRY_COMPARE(m_view.text("availabilityTitle"), QStringLiteral("Temporarily Unavailable"));
        // An end already past counts negative minutes.
        QCOMPARE(m_view.text("availabilityUntil"), QStringLiteral("Available again -6720m"));
        QVERIFY(m_view.click("availabilitySettings"));
        QObject *form = m_view.find("labAvailabilityDialog")->property("form").value<QObject *>();
        // The form takes over the stored end as it is, even though it has passed, and doesn't
        // guess a preset for it.
        QTRY_COMPARE(form->property("selectedDate").toString(), QStringLiteral("2026-12-10"));
        QCOMPARE(form->property("selectedPreset").toString(), QString());
        QCOMPARE(form->property("firstDate").toString(), QStringLiteral("2026-12-15"));
        // The picker can't open on a day before its first one, so it takes today instead of the
        // chosen 10 December.
        QCOMPARE(form->property("openDate").toString(), QStringLiteral("2026-12-15"));
        QVERIFY(m_view.click("preset_CUSTOM"));
        // Opening on today doesn't change the choice: the text still names the stored end until
        // the user picks another.
        QCOMPARE(m_view.text("customUntil"), QStringLiteral("Lab will be unavailable until Dec 10, 2026 at 6:00 PM"));
        Clock::set({});
        // Brings back the demo lab's status in place of the expired one, which other tests would
        // otherwise receive.
        test::installDemoLabs(m_h.stub);
    }

    void providerWidths_data()
    {
        // The provider's page has its own edge: up to 720 the key figures stand in two columns
        // with the cards stacked, from 721 in four columns with the cards side by side.
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        QTest::addColumn<bool>("sideBySide");
        QTest::newRow("720") << 720 << 2 << false;
        QTest::newRow("721") << 721 << 4 << true;
    }
    void providerWidths()
    {
        QFETCH(int, width);
        QFETCH(int, columns);
        QFETCH(bool, sideBySide);
        QVERIFY(m_view.openPage(kProviderPage, {}, {width, 900}));
        QTRY_VERIFY_WITH_TIMEOUT(shown("providerDashboardPage"), 15000);
        QCOMPARE(item("kpiGrid")->property("columns").toInt(), columns);
        const QQuickItem *pipeline = item("pipelineCard");
        const QQuickItem *business = item("businessCard");
        // Side by side means the same upper edge; when stacked, the two differ.
        QCOMPARE(business->y() == pipeline->y(), sideBySide);
        QCOMPARE(m_view.text("providerName"), QStringLiteral("Vikram Mehta"));
        QCOMPARE(m_view.text("pipelineActive"), QStringLiteral("19 active orders across all labs"));
        // A stage of 0 keeps a visible segment.
        const auto segments = visibleNamed("pipelineSegment");
        QCOMPARE(segments.size(), 5);
        // The last of the demo's five stages holds no orders. A width in proportion to its count
        // would be 0 and hide it.
        QVERIFY(segments.last()->width() > 0);
    }

    void screenshots()
    {
        // An ordinary run skips this test, since it writes files and spends its time on fixed
        // waits.
        if (qEnvironmentVariableIsEmpty("VELTO_SCREENSHOT_DIR"))
            QSKIP("VELTO_SCREENSHOT_DIR is not set");
        // Role codes with the short names used in the file names, such as
        // "dashboard-admin-1280-light".
        const std::pair<const char *, const char *> roles[] = {
            {"LAB_ADMIN", "admin"},           {"LAB_ASSISTANT", "assistant"},
            {"PHLEBOTOMIST", "phlebotomist"}, {"FIELD_TECHNICIAN", "technician"},
            {"PATHOLOGIST", "pathologist"},
        };
        for (const auto &[role, name] : roles) {
            for (const int width : {1280, 420}) {
                for (const bool dark : {false, true}) {
                    Theme::instance()->setTheme(dark ? Theme::Dark : Theme::Light);
                    // Narrow pages are photographed higher, because their blocks stand below each
                    // other. Five roles, two widths and two themes make 20 pictures.
                    openLab(width, role, width == 1280 ? 1400 : 1600);
                    // A fixed pause, so that what is still loading or moving after the page
                    // appears can come to rest before the picture.
                    QTest::qWait(700);
                    QVERIFY(m_view.save(
                        QStringLiteral("dashboard-%1-%2-%3").arg(name).arg(width).arg(dark ? "dark" : "light")));
                    // Called by hand because Qt Test calls it once per test and not once per
                    // picture: it closes this page before the next one opens.
                    cleanup();
                }
            }
        }
        // A counter card reached by Tab, under the focus ring.
        for (const auto &[width, dark] : {std::pair{1280, false}, std::pair{1280, true}, std::pair{420, false}}) {
            Theme::instance()->setTheme(dark ? Theme::Dark : Theme::Light);
            openLab(width, "LAB_ADMIN", 900);
            // The counters come with the dashboard's answer, after the page itself.
            QTRY_VERIFY_WITH_TIMEOUT(shown("statCard_today"), 15000);
            // Reached by Tab and not focused directly, since the ring is meant to show for
            // keyboard use.
            QVERIFY(tabTo("statCard_today"));
            QTRY_VERIFY(item("focusRingFrame")->isVisible());
            QTest::qWait(300);
            QVERIFY(m_view.save(QStringLiteral("dashboard-keyboard-%1-%2").arg(width).arg(dark ? "dark" : "light")));
            cleanup();
        }
        // No theme is set here: the cleanup() before has returned to the light one, as the
        // picture's name says.
        m_labBody = test::demoLabDashboard(QStringLiteral("LAB-002"), "LAB_ADMIN");
        QVERIFY(m_view.openPage(kLabPage, {{"labId", "LAB-002"}}, {1280, 800}));
        QTRY_VERIFY_WITH_TIMEOUT(shown("dashboardUnavailable"), 15000);
        QTest::qWait(700);
        QVERIFY(m_view.save(QStringLiteral("dashboard-unavailable-1280-light")));
        cleanup();

        for (const bool dark : {false, true}) {
            for (const int width : {1280, 420}) {
                const QString theme = dark ? QStringLiteral("dark") : QStringLiteral("light");
                Theme::instance()->setTheme(dark ? Theme::Dark : Theme::Light);
                openLab(width, "LAB_ADMIN", 1000);
                // The card must have its status before the gear is clicked, so that the dialog
                // opens with the current one chosen.
                QTRY_COMPARE(m_view.text("availabilityTitle"), QStringLiteral("Accepting Orders"));
                QVERIFY(m_view.click("availabilitySettings"));
                QTRY_VERIFY(dialogOpen());
                QVERIFY(m_view.click("statusTile_TEMPORARILY_UNAVAILABLE"));
                // Wide: a preset's line; narrow: the custom end's date and time buttons.
                QVERIFY(m_view.click(width == 1280 ? "preset_HOURS_6" : "preset_CUSTOM"));
                QTest::qWait(400);
                QVERIFY(m_view.save(width == 1280 ? QStringLiteral("dashboard-status-dialog-%1").arg(theme)
                                                  : QStringLiteral("dashboard-status-dialog-420-%1").arg(theme)));
                // Closes the page with the dialog still open; nothing is submitted, so the demo
                // lab's status stays as it was.
                cleanup();
            }
        }
        for (const bool dark : {false, true}) {
            Theme::instance()->setTheme(dark ? Theme::Dark : Theme::Light);
            QVERIFY(m_view.openPage(kProviderPage, {}, {1280, 900}));
            QTRY_VERIFY_WITH_TIMEOUT(shown("providerDashboardPage"), 15000);
            QTest::qWait(300);
            QVERIFY(m_view.save(QStringLiteral("provider-dashboard-1280-%1").arg(dark ? "dark" : "light")));
            cleanup();
        }
        // The last picture relies on the light theme left by the loop above, and Qt Test itself
        // cleans up after it.
        QVERIFY(m_view.openPage(kProviderPage, {}, {420, 1200}));
        QTRY_VERIFY_WITH_TIMEOUT(shown("providerDashboardPage"), 15000);
        QTest::qWait(300);
        QVERIFY(m_view.save(QStringLiteral("provider-dashboard-420-light")));
    }
};

// A main with a graphical application, unlike the rules' test, because real windows are opened
// here.
VELTO_TEST_MAIN(TestDashboardViews)
#include "tst_dashboard_views.moc"

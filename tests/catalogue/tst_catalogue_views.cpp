// The test list page loaded offscreen against the demo catalogue: the cards' wordings,
// the actions the capabilities leave, the quick switch, the filter sheet applied through
// its buttons, and the mapping form in its dialog with a field message, a refused rule
// and a save. With VELTO_SCREENSHOT_DIR set, pictures.

#include "catalogue_screens.h"
#include "color_helper.h"
#include "find_named.h"
#include "fonts.h"
#include "icon_helper.h"
#include "lab_test_card_row.h"
#include "lab_tests_screen_controller.h"
#include "router.h"
#include "test_main.h"
#include "text_styles.h"
#include "theme.h"
#include "view_window.h"
#include "wheel_events.h"

#include "catalogue_harness.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>

#include <algorithm>
#include <functional>

using namespace velto;

namespace {
const QUrl kListPage(QStringLiteral("qrc:/qt/qml/Velto/Catalogue/qml/LabTestsScreen.qml"));

// Maps the item's own bounds into scene coordinates, so that items under different parents can be
// compared edge to edge.
QRectF sceneRect(const QQuickItem *i)
{
    return i->mapRectToScene(QRectF(0, 0, i->width(), i->height()));
}
// A translucent colour as it shows over an opaque one.
QColor over(const QColor &c, const QColor &ground)
{
    // Plain source-over mixing, channel by channel: black at alpha 0.1 over white gives 0 * 0.1 +
    // 1 * 0.9 = 0.9. The result is opaque and the ground's own alpha is not looked at, so `ground`
    // must be opaque.
    const float a = c.alphaF();
    return QColor::fromRgbF(c.redF() * a + ground.redF() * (1 - a), c.greenF() * a + ground.greenF() * (1 - a),
                            c.blueF() * a + ground.blueF() * (1 - a));
}
// The items of that name under `root`, by the visual tree (a repeater's items included).
QList<QQuickItem *> named(QQuickItem *root, const QString &name)
{
    // Depth first, a parent before its children and siblings in childItems() order. `root` itself
    // is not tested, and a match is searched for further matches inside it. cardsShowTheirOwnChips
    // compares the result with a row's chips in order, so the order matters.
    QList<QQuickItem *> out;
    for (QQuickItem *child : root->childItems()) {
        if (child->objectName() == name)
            out.append(child);
        out.append(named(child, name));
    }
    return out;
}
// Reads the colour through the property system, so it works on QML items with no C++ type at hand.
// A property that does not exist gives an invalid QColor; `o` is dereferenced and must not be
// null.
QColor colourOf(const QObject *o, const char *property = "color")
{
    return o->property(property).value<QColor>();
}
} // namespace

// Each test opens its own page in m_view, works it by object names through the base class's
// item(), find(), shown() and click(), and reads what the page sent from m_h.stub. init() and
// cleanup() surround each test function and each data row, so capabilities, route, recorded
// requests and theme do not carry over. Results that arrive through the event loop are awaited
// with the QTRY macros; the plain checks after them rely on that wait.
class TestCatalogueViews : public QObject, protected test::ViewTestBase
{
    Q_OBJECT

    test::CatalogueHarness m_h;

    // Looks the card up by its test id at each call, so a card rebuilt after a reload is found
    // again. Null when there is no such card or it has no item of that name.
    QQuickItem *inCard(const QString &testId, const QString &name) const
    {
        QQuickItem *card = item(QStringLiteral("labTestCard:") + testId);
        return card ? qobject_cast<QQuickItem *>(findNamed(card, name)) : nullptr;
    }
    // True only when the item and all its ancestors are visible. A missing item counts as not
    // visible, so a negated check also passes when the card never made the item. Visibility says
    // nothing of scrolling: an item outside the viewport can still be visible.
    bool visibleInCard(const QString &testId, const QString &name) const
    {
        QQuickItem *i = inCard(testId, name);
        if (!i)
            return false;
        for (QQuickItem *up = i; up; up = up->parentItem()) {
            if (!up->isVisible())
                return false;
        }
        return true;
    }
    // Loads the list page for the same lab as the route set in init(), then waits for the card of
    // T-CBC, since the rows come after the page itself. The 15 seconds exceed Qt Test's default of
    // 5 to leave room for the first load. Tests that need T-CBC can use its card straight after
    // this.
    void open(int width, int height = 900)
    {
        QVERIFY(m_view.openPage(kListPage, {{"labId", "LAB-001"}}, {width, height}));
        QTRY_VERIFY_WITH_TIMEOUT(shown("labTestCard:T-CBC"), 15000);
    }
    // Scrolls the sheet's body (or another flickable) so that `target` is in view.
    void reveal(QQuickItem *target, const QString &bodyName = QStringLiteral("sheetBody"))
    {
        QQuickItem *body = item(bodyName);
        QVERIFY(body && target);
        auto *content = body->property("contentItem").value<QQuickItem *>();
        // The target's y within the scrolled content, which does not change with the current
        // contentY.
        const qreal top = target->mapToItem(content, QPointF(0, 0)).y();
        // The furthest the content can scroll. The lower bound of 0 matters when the content is
        // shorter than the body: std::clamp requires its low limit not to exceed its high one.
        const qreal most = std::max(0.0, body->property("contentHeight").toReal() - body->height());
        // Leaves 40 px above the target where the range allows. With 1200 px of content in a 600
        // px body the limit is 600: a target at 500 gives 460, one at 20 gives 0 and one at 1100
        // gives 600.
        body->setProperty("contentY", std::clamp(top - 40, 0.0, most));
    }

private slots:
    void initTestCase() { m_h.startPages(); }
    void cleanupTestCase()
    {
        m_view.close();
        m_h.finishSession();
    }
    // Restores what a test may have changed: cardsAndCapabilities, for one, cuts the capabilities
    // down and leaves the route on a single test. The requests are cleared after the harness is
    // reinstalled and the grants are made, so the record starts empty for the page.
    void init()
    {
        m_h.reinstall();
        m_h.grant(test::CatalogueHarness::allCapabilities());
        m_h.stub.clearRequests();
        Router::instance()->go(QStringLiteral("/labs/LAB-001/tests"));
    }
    // Qt Test also runs this after a failed test, so a dark theme cannot leak into the next one.
    // screenshots() calls it directly between two pages and must then set its theme again.
    void cleanup()
    {
        m_view.close();
        Theme::instance()->setTheme(Theme::Light);
    }

    // T-CBC stands for a mapped test and T-TSH for an unmapped one. The first shows the switch,
    // edit and remove but no add; the second shows add and the unmapped mark but no edit or
    // switch.
    void cardsAndCapabilities()
    {
        open(1280);
        QCOMPARE(find("appBarTitle")->property("text").toString(), QStringLiteral("Lab Tests"));
        QTRY_COMPARE(find("totalTests")->property("text").toString(), QStringLiteral("40 total tests"));
        QCOMPARE(inCard("T-CBC", "cardName")->property("text").toString(), QStringLiteral("CBC (5-part differential)"));
        QCOMPARE(inCard("T-CBC", "cardMappedFrom")->property("text").toString(),
                 QStringLiteral("mapped from: Complete Blood Count"));
        QCOMPARE(inCard("T-CBC", "cardPrice")->property("text").toString(), QStringLiteral("₹350 - ₹450"));
        QCOMPARE(inCard("T-CBC", "cardOptions")->property("text").toString(), QStringLiteral("2 options"));
        QVERIFY(visibleInCard("T-CBC", "cardActiveSwitch"));
        QVERIFY(visibleInCard("T-CBC", "cardEdit"));
        QVERIFY(visibleInCard("T-CBC", "cardRemove"));
        QVERIFY(!visibleInCard("T-CBC", "cardAdd"));
        QVERIFY(visibleInCard("T-TSH", "cardAdd"));
        QVERIFY(visibleInCard("T-TSH", "cardUnmapped"));
        QVERIFY(!visibleInCard("T-TSH", "cardEdit"));
        QVERIFY(!visibleInCard("T-TSH", "cardActiveSwitch"));

        // Without the update and delete capabilities the cards offer no action.
        m_h.grant({QStringLiteral("FACILITY:VIEW")});
        // The page stays open while the capabilities change, so the cards must react to the new
        // grant by themselves. Only the first check waits; those after it expect the other actions
        // to have gone by the same moment.
        QTRY_VERIFY(!visibleInCard("T-CBC", "cardEdit"));
        QVERIFY(!visibleInCard("T-CBC", "cardRemove"));
        QVERIFY(!visibleInCard("T-CBC", "cardActiveSwitch"));
        QVERIFY(!visibleInCard("T-TSH", "cardAdd"));
        // A press opens the test.
        click(item("labTestCard:T-TSH"));
        // The card's press is tried with the capabilities reduced, so opening a test is shown to
        // need neither update nor delete.
        QTRY_COMPARE(Router::instance()->currentLocation(), QStringLiteral("/labs/LAB-001/tests/T-TSH"));
    }

    void quickSwitchAndFilterSheet()
    {
        open(1280);
        QCOMPARE(find("mappedQuickLabel")->property("text").toString(), QStringLiteral("All"));
        click(item("mappedQuickSwitch"));
        QTRY_VERIFY(shown("quickUnmapped"));
        // Each entry's coloured dot starts past the style's check box, not over it.
        for (const char *name : {"quickAll", "quickMapped", "quickUnmapped"}) {
            QQuickItem *entry = item(name);
            QVERIFY(entry);
            auto *box = entry->property("indicator").value<QQuickItem *>();
            auto *dot = qobject_cast<QQuickItem *>(findNamed(entry, "quickDot"));
            QVERIFY(box && dot && box->isVisible());
            // Compared in scene coordinates because the dot and the check box need not share a
            // parent. Touching edges are accepted.
            QVERIFY2(sceneRect(dot).left() >= sceneRect(box).right(), name);
        }
        click(item("quickUnmapped"));
        // 17 of the catalogue's 40 tests are unmapped. Waiting for the total makes sure the
        // filtered answer has arrived before the label and the chip are read.
        QTRY_COMPARE(find("totalTests")->property("text").toString(), QStringLiteral("17 total tests"));
        QCOMPARE(find("mappedQuickLabel")->property("text").toString(), QStringLiteral("Unmapped"));
        QVERIFY(shown("filterChip:mapped:"));
        // The quick switch's choice is shown by its label and a chip but does not light the filter
        // button's badge. The badge is checked again after the sheet is applied with nothing
        // changed in it.
        QVERIFY(!find("filterBadge")->property("visible").toBool());

        click(item("filterButton"));
        QTRY_VERIFY(shown("LabTestFilter"));
        click(item("serviceTab"));
        QTRY_VERIFY(shown("filterApply"));
        // Drops the searches made by opening the page and by the quick switch; otherwise the check
        // for at least one request would pass without Apply having sent anything.
        m_h.stub.clearRequests();
        click(item("filterApply"));
        QTRY_VERIFY(!shown("LabTestFilter"));
        // Applying asks again; a view its first page does not fill may ask for the next one too.
        QTRY_VERIFY(m_h.stub.requestsTo(test::CatalogueHarness::searchPath()).size() >= 1);
        QVERIFY(!find("filterBadge")->property("visible").toBool());
        // Clearing also undoes the choice made with the quick switch, not only what the sheet
        // holds, so the total returns to 40.
        click(item("clearFilters"));
        QTRY_COMPARE(find("totalTests")->property("text").toString(), QStringLiteral("40 total tests"));
    }

    // An applied filter's chip goes by its cross, pressed or reached by the keyboard: the
    // list shows all tests again and moves up into the chips' room.
    void appliedFilterChipGoes_data()
    {
        // 0 means a pointer press; other values are the Qt::Key sent to the focused cross.
        QTest::addColumn<int>("key");
        QTest::newRow("pressed") << 0;
        QTest::newRow("by Space") << int(Qt::Key_Space);
    }
    void appliedFilterChipGoes()
    {
        QFETCH(int, key);
        open(1280);
        auto *list = qobject_cast<QQuickItem *>(find("testsList"));
        QVERIFY(list);
        // Taken before any chip is there. It is the baseline for both moves: the list must go
        // below it while the chip shows and come back to exactly this value afterwards.
        const qreal top = sceneRect(list).top();
        click(item("mappedQuickSwitch"));
        QTRY_VERIFY(shown("quickUnmapped"));
        click(item("quickUnmapped"));
        QTRY_COMPARE(find("totalTests")->property("text").toString(), QStringLiteral("17 total tests"));
        QTRY_VERIFY(shown("filterChip:mapped:"));
        QTRY_VERIFY(sceneRect(list).top() > top);
        // Searched for inside this chip, so the cross pressed belongs to the mapped filter.
        QQuickItem *cross = item("removeFilterChip", item("filterChip:mapped:"));
        QVERIFY(cross);
        if (key == 0) {
            click(cross);
        } else {
            // Focus is given with the reason Tab would give, as if the keyboard had reached the
            // cross. The key then goes to the window, which hands it to the item with active
            // focus.
            cross->forceActiveFocus(Qt::TabFocusReason);
            QTest::keyClick(m_view.window(), Qt::Key(key));
        }
        QTRY_COMPARE(find("totalTests")->property("text").toString(), QStringLiteral("40 total tests"));
        QCOMPARE(find("mappedQuickLabel")->property("text").toString(), QStringLiteral("All"));
        QTRY_VERIFY(!shown("filterChip:mapped:"));
        QTRY_COMPARE(sceneRect(list).top(), top);
    }

    // The styles the catalogue registers at the start (the shell makes them before any list
    // opens) are those the cards draw, and the glyphs made ahead those of the texts in them:
    // a size, weight or fixed word the card takes up later is registered too.
    void cardStylesPrepared()
    {
        // Called before the page opens, in the order the application uses, so the registered
        // styles are there when the cards are built.
        registerCatalogueScreens();
        open(1280);
        auto *list = qobject_cast<QQuickItem *>(find("testsList"));
        QVERIFY(list);
        const QList<TextSample> styles = registeredTextStyles();
        const auto *content = list->property("contentItem").value<QQuickItem *>();
        QVERIFY(content);
        // Counts the cards looked at, so the test cannot pass on a loop that found none.
        int cards = 0;
        for (QQuickItem *card : content->childItems()) {
            // A list's content item can hold more than its delegates, and delegates not in use may
            // be hidden, so only visible cards by name are examined.
            if (card->isVisible() && card->objectName().startsWith(QLatin1String("labTestCard:"))) {
                QCOMPARE(test::textOutsideStyles(card, styles), QString());
                ++cards;
            }
        }
        QVERIFY(cards > 0);
    }

    // The card's switch and buttons answer a press and, once the keyboard reaches them,
    // Space and Enter; the switch shows the row's state and moves only with the reloaded row.
    void cardActions_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("key");       // 0: a press
        QTest::addColumn<QString>("opens"); // "": the mapping is switched
        QTest::newRow("switch pressed") << "cardActiveSwitch" << 0 << "";
        QTest::newRow("switch by Space") << "cardActiveSwitch" << int(Qt::Key_Space) << "";
        QTest::newRow("edit by Enter") << "cardEdit" << int(Qt::Key_Return) << "labTestForm";
        QTest::newRow("remove pressed") << "cardRemove" << 0 << "confirmDialog";
        // Qt::Key_Return is the main Enter key and Qt::Key_Enter the one on the keypad. Between
        // them the edit and remove rows cover both.
        QTest::newRow("remove by Enter") << "cardRemove" << int(Qt::Key_Enter) << "confirmDialog";
    }
    void cardActions()
    {
        QFETCH(QString, action);
        QFETCH(int, key);
        QFETCH(QString, opens);
        open(1280);
        // The switch must start on, or finding it off after the toggle would prove nothing.
        QVERIFY(inCard("T-CBC", "cardActiveSwitch")->property("checked").toBool());
        QQuickItem *target = inCard("T-CBC", action);
        // forceActiveFocus() below can focus an item that Tab skips, so being reachable by Tab is
        // checked on its own.
        QVERIFY(target && target->activeFocusOnTab());
        m_h.stub.clearRequests();
        if (key == 0) {
            click(target);
        } else {
            target->forceActiveFocus(Qt::TabFocusReason);
            QVERIFY(target->hasActiveFocus());
            QTest::keyClick(m_view.window(), Qt::Key(key));
        }
        const QString toggle = QStringLiteral("/svc/catalog/toggleMapping/LAB-001/T-CBC");
        if (opens.isEmpty()) {
            // Exactly one request: a press or key that toggled twice would leave the mapping as it
            // was.
            QTRY_COMPARE(m_h.stub.requestsTo(toggle).size(), 1);
            // The card is looked up again on each try, since the reload may replace it. The null
            // check lets the wait go on while the card is away instead of dereferencing nothing.
            QTRY_VERIFY(inCard("T-CBC", "cardActiveSwitch") &&
                        !inCard("T-CBC", "cardActiveSwitch")->property("checked").toBool());
        } else if (opens == QLatin1String("confirmDialog")) {
            QTRY_VERIFY(find(opens) && find(opens)->property("opened").toBool());
            QCOMPARE(find(opens)->property("title").toString(), QStringLiteral("Remove Mapping"));
        } else {
            QTRY_VERIFY(shown(opens));
        }
        // Edit and remove must not reach the switch's request, for instance by a press passing
        // through to another control of the card.
        if (!opens.isEmpty())
            QCOMPARE(m_h.stub.requestsTo(toggle).size(), 0);
    }

    // The sheet's three tabs carry icons; mapping status and departments are full-width
    // rows, each with its icon, the chosen one marked and its label readable on its wash;
    // the service tab says what it is for.
    void filterSheetRows_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("dark");
        QTest::newRow("1280 light") << 1280 << false;
        QTest::newRow("420 dark") << 420 << true;
    }
    void filterSheetRows()
    {
        QFETCH(int, width);
        QFETCH(bool, dark);
        // Set before the page opens, so all its items are created in the theme under test.
        Theme::instance()->setTheme(dark ? Theme::Dark : Theme::Light);
        open(width);
        click(item("filterButton"));
        QTRY_VERIFY(shown("LabTestFilter"));
        for (const char *tab : {"filterTab", "serviceTab", "sortTab"}) {
            auto *icon = qobject_cast<QQuickItem *>(findNamed(item(tab), "tabIcon"));
            QVERIFY2(icon && icon->isVisible() && icon->width() > 0, tab);
        }
        QQuickItem *page = item("filterPage");
        QVERIFY(page);
        const QStringList rows{"mapped:all",
                               "mapped:true",
                               "mapped:false",
                               "department:PATHOLOGY",
                               "department:RADIOLOGY",
                               "department:CARDIOLOGY",
                               "department:NEUROLOGY",
                               "department:PULMONOLOGY",
                               "department:GASTROENTEROLOGY"};
        for (const QString &name : rows) {
            QQuickItem *row = item(name);
            QVERIFY2(row && row->isVisible(), qPrintable(name));
            // Equal left edges and widths show that each row spans the page. Rounding to whole
            // pixels keeps fractional layout positions from failing the comparison.
            QCOMPARE(qRound(sceneRect(row).left()), qRound(sceneRect(page).left()));
            QCOMPARE(qRound(row->width()), qRound(page->width()));
        }
        QQuickItem *chosen = item("department:CARDIOLOGY");
        // The departments scroll within the filter tab's own flickable, not in the default
        // "sheetBody". The row has to be in view before it can be clicked.
        reveal(chosen, QStringLiteral("filterScroller"));
        click(chosen);
        QTRY_VERIFY(qobject_cast<QQuickItem *>(findNamed(chosen, "choiceCheck"))->isVisible());
        // The chosen row's wash may be translucent, and a contrast ratio needs opaque colours, so
        // it is first laid over the theme's surface colour.
        const QColor ground = over(colourOf(chosen->property("background").value<QQuickItem *>()),
                                   Theme::instance()->colors().surface);
        const QColor ink = colourOf(findNamed(chosen, "choiceLabel"));
        // 4.5:1 is the WCAG AA minimum for text of normal size.
        QVERIFY2(ColorHelper::contrast(ink, ground) >= 4.5, qPrintable(ink.name() + " on " + ground.name()));

        click(item("serviceTab"));
        QTRY_VERIFY(shown("serviceTypes:LAB_VISIT"));
        QStringList hints;
        // Hints are gathered from the whole view and the hidden ones left out. Comparing the full
        // list shows that this hint is the only one visible, not just one among several.
        for (QQuickItem *hint : m_view.all(QStringLiteral("sectionHint"))) {
            if (hint->isVisible())
                hints.append(hint->property("text").toString());
        }
        QCOMPARE(hints, QStringList{QStringLiteral("Select service types to filter by")});
    }

    // A set filter shows on the badge and on "Clear filters" in the error colour; a search
    // that finds nothing offers "Clear filters" with a cross.
    void filterMarksInTheErrorColour()
    {
        open(1280);
        click(item("filterButton"));
        QTRY_VERIFY(shown("LabTestFilter"));
        click(item("department:RADIOLOGY"));
        click(item("filterApply"));
        QTRY_VERIFY(!shown("LabTestFilter"));
        QTRY_VERIFY(shown("filterBadge"));
        // rgba() reduces both sides to 8 bits per channel. QColor's own comparison also takes in
        // the colour spec and 16-bit channels, and can tell apart colours that look the same.
        QCOMPARE(colourOf(item("filterBadge")).rgba(), Theme::instance()->colors().error.rgba());
        QTRY_VERIFY(shown("clearFiltersLabel"));
        const QColor clear = colourOf(item("clearFiltersLabel"));
        // The label takes the error colour from the theme's ink() set, while the badge's fill
        // takes it from colors(). The label is text on the page's background, hence the contrast
        // check that follows.
        QCOMPARE(clear.rgba(), Theme::instance()->ink().error.rgba());
        QVERIFY(ColorHelper::contrast(clear, Theme::instance()->colors().scaffoldBackground) >= 4.5);

        // The search is typed while the department filter is still set, so the empty state has
        // filters to offer for clearing.
        typeInto(item("testSearch"), QStringLiteral("no such test anywhere"));
        QTRY_VERIFY_WITH_TIMEOUT(shown("testsEmpty"), 5000);
        QQuickItem *empty = item("testsEmpty");
        QTRY_VERIFY(qobject_cast<QQuickItem *>(findNamed(empty, "emptyStateAction"))->isVisible());
        QCOMPARE(empty->property("actionLabel").toString(), QStringLiteral("Clear filters"));
        QCOMPARE(empty->property("actionGlyph").value<IconGlyph>(), IconHelper::getLucideIcon(QStringLiteral("x")));
    }

    // The title is whole at 420 px, and the cards' department and service chips read at
    // 4.5:1 or better on their washes in both themes.
    void titleAndChipsRead_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("dark");
        QTest::newRow("420 light") << 420 << false;
        QTest::newRow("420 dark") << 420 << true;
        QTest::newRow("1280 dark") << 1280 << true;
    }
    void titleAndChipsRead()
    {
        QFETCH(int, width);
        QFETCH(bool, dark);
        Theme::instance()->setTheme(dark ? Theme::Dark : Theme::Light);
        open(width);
        QQuickItem *title = item("appBarTitle");
        QCOMPARE(title->property("text").toString(), QStringLiteral("Lab Tests"));
        // `truncated` is true when a Text has cut its content with an ellipsis; the text property
        // alone would read "Lab Tests" even then.
        QVERIFY(!title->property("truncated").toBool());

        const QColor card = Theme::instance()->colors().card;
        QQuickItem *cbc = item(QStringLiteral("labTestCard:T-CBC"));
        int chips = 0;
        for (QQuickItem *chip : named(cbc, QStringLiteral("cardChip"))) {
            // A card may keep hidden places for chips it does not show now; their colours do not
            // matter.
            if (!chip->isVisible())
                continue;
            auto *text = qobject_cast<QQuickItem *>(findNamed(chip, "chipText"));
            QVERIFY(text);
            // The chip's wash lies on the card, so it is mixed with the card colour and not with
            // the page's background.
            const QColor ground = over(colourOf(chip), card);
            QVERIFY2(
                ColorHelper::contrast(colourOf(text), ground) >= 4.5,
                qPrintable(text->property("text").toString() + ": " + colourOf(text).name() + " on " + ground.name()));
            ++chips;
        }
        QVERIFY(chips >= 2); // the department and "Active"
        QQuickItem *labVisit = qobject_cast<QQuickItem *>(inCard("T-CBC", "cardService:LAB_VISIT"));
        QVERIFY(labVisit && labVisit->isVisible());
        auto *title2 = qobject_cast<QQuickItem *>(findNamed(labVisit, "cardServiceTitle"));
        QVERIFY(title2);
        QCOMPARE(title2->property("text").toString(), QStringLiteral("Lab Visit"));
        const QColor ground = over(colourOf(labVisit), card);
        QVERIFY2(ColorHelper::contrast(colourOf(title2), ground) >= 4.5,
                 qPrintable(colourOf(title2).name() + " on " + ground.name()));
    }

    // Every card shows its own row's chips and priced service types, in order, and no
    // more: on the first screen, where a card has made places only for what its row shows,
    // and after the wheel has moved the list on and reused cards show other rows.
    void cardsShowTheirOwnChips()
    {
        open(1280, 700);
        auto *list = qobject_cast<QQuickItem *>(find("testsList"));
        QVERIFY(list);
        // Compares each visible card with the row it holds and collects the card names in `seen`.
        // `fresh` is for cards that have shown one row only, and adds the check on how many places
        // they made.
        const auto check = [&](bool fresh, QSet<QString> &seen) {
            const auto *content = list->property("contentItem").value<QQuickItem *>();
            QVERIFY(content);
            for (QQuickItem *card : content->childItems()) {
                if (!card->isVisible() || !card->objectName().startsWith(QLatin1String("labTestCard:")))
                    continue;
                seen.insert(card->objectName());
                // The card's own row is the reference, so the check holds for whichever rows are
                // on screen.
                const auto row = card->property("row").value<LabTestCardRow>();
                QStringList texts, wanted;
                const QList<QQuickItem *> places = named(card, QStringLiteral("cardChip"));
                for (QQuickItem *chip : places)
                    if (chip->isVisible())
                        texts.append(chip->property("text").toString());
                for (const LabTestChip &chip : row.chips)
                    wanted.append(chip.text);
                QCOMPARE(texts, wanted);
                QStringList types, wantedTypes;
                int servicePlaces = 0;
                // A std::function because the walk calls itself. It counts all service places but
                // lists the codes of the visible ones only, in visual-tree order.
                const std::function<void(QQuickItem *)> walk = [&](QQuickItem *i) {
                    for (QQuickItem *child : i->childItems()) {
                        if (child->objectName().startsWith(QLatin1String("cardService:"))) {
                            ++servicePlaces;
                            if (child->isVisible())
                                types.append(child->objectName().mid(12));
                        }
                        walk(child);
                    }
                };
                walk(card);
                for (const LabTestServiceChip &chip : row.serviceChips)
                    wantedTypes.append(chip.code);
                QCOMPARE(types, wantedTypes);
                // On the first screen, places and chips must match in number, hidden places
                // included. A reused card may keep places from a longer row, so this is not asked
                // of it after scrolling.
                if (fresh) {
                    QCOMPARE(places.size(), row.chips.size());
                    QCOMPARE(servicePlaces, row.serviceChips.size());
                }
            }
            QVERIFY(seen.size() >= 3);
        };
        QSet<QString> first, then;
        check(true, first);
        // A failed check inside the lambda returns from the lambda only; without this the test
        // would go on to scroll and report further failures.
        if (QTest::currentTestFailed())
            return;
        QVERIFY(test::wheelDown(list, 12));
        // Waits until the list is well past its 700 px first screen and has come to rest, so cards
        // are not read while rows are still changing.
        QTRY_VERIFY(list->property("contentY").toReal() > 1000 && !list->property("moving").toBool());
        check(false, then);
        // At least one card must show a test that the first screen did not, or the second check
        // has seen nothing new.
        QVERIFY(!(then - first).isEmpty());
    }

    // A card's names take the room left of its prices, wrapping there, and its aliases
    // their own width, cut at the card's edge when longer.
    void cardTextWidths_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("aliases");
        QTest::addColumn<int>("nameLines");
        QTest::addColumn<bool>("cut");
        QTest::newRow("short") << "Lipids"
                               << "Cholesterol test" << 1 << false;
        QTest::newRow("long") << QStringLiteral("Comprehensive metabolic panel with electrolytes ").repeated(3)
                              << QStringLiteral("Thyroid stimulating hormone • ").repeated(8) << 2 << true;
    }
    void cardTextWidths()
    {
        QFETCH(QString, name);
        QFETCH(QString, aliases);
        QFETCH(int, nameLines);
        QFETCH(bool, cut);
        // The card is loaded by itself with a row made here, so its widths depend on neither the
        // catalogue's data nor the list.
        LabTestCardRow row;
        row.testId = QStringLiteral("T-1");
        row.name = name;
        row.mappedFrom = QStringLiteral("mapped from: Lipid Profile");
        row.mapped = true;
        row.priceText = QStringLiteral("₹350 - ₹450");
        row.optionsText = QStringLiteral("2 options");
        row.aliasesText = aliases;
        QVERIFY(m_view.openPage(QUrl(QStringLiteral("qrc:/qt/qml/Velto/Catalogue/qml/LabTestCard.qml")),
                                {{"row", QVariant::fromValue(row)}}, {700, 400}));
        QTRY_VERIFY(shown("labTestCard:T-1"));
        QQuickItem *card = item("labTestCard:T-1");
        QQuickItem *nameText = item("cardName", card), *price = item("cardPrice", card);
        QQuickItem *options = item("cardOptions", card), *aliasText = item("cardAliases", card);
        QVERIFY(nameText && price && options && aliasText);
        // The prices' right edges meet; the names end 8 px before the wider of them.
        QCOMPARE(sceneRect(price).right(), sceneRect(options).right());
        QVERIFY(sceneRect(options).top() >= sceneRect(price).bottom());
        // The price text is the wider of the two right-aligned texts here, so its left edge is
        // where the names' room ends.
        QCOMPARE(sceneRect(nameText).right() + 8, sceneRect(price).left());
        QCOMPARE(sceneRect(item("cardMappedFrom", card)).width(), nameText->width());
        QCOMPARE(nameText->property("lineCount").toInt(), nameLines);
        QCOMPARE(aliasText->property("truncated").toBool(), cut);
        // The pill holds what the text shows, 8 px past its end, within the card.
        const qreal shown = cut ? aliasText->width() : aliasText->property("contentWidth").toReal();
        QCOMPARE(sceneRect(item("cardAliasesPill", card)).right(), sceneRect(aliasText).left() + shown + 8);
        QVERIFY(sceneRect(aliasText).left() + shown < sceneRect(card).right() - 24);
        // An uncut alias text takes exactly its natural width, so it is neither wrapped nor
        // squeezed.
        if (!cut)
            QCOMPARE(shown, aliasText->implicitWidth());
    }

    // An empty offer sits level with Base and Priority.
    void priceFieldsLevel()
    {
        open(1280);
        click(inCard("T-TSH", "cardAdd"));
        QTRY_VERIFY(shown("labTestForm"));
        click(item("serviceSwitch:LAB_VISIT"));
        QTRY_VERIFY(shown("basePrice:LAB_VISIT"));
        // Measures the input inside the field and not the field itself, whose height may differ
        // with the helper text it carries. Rounded to whole pixels; -1 when the field has no such
        // input.
        const auto inputTop = [this](const char *field) {
            auto *input = qobject_cast<QQuickItem *>(findNamed(item(QString::fromLatin1(field)), "formFieldInput"));
            return input ? qRound(sceneRect(input).top()) : -1;
        };
        QCOMPARE(item("offerPrice:LAB_VISIT")->property("helperText").toString(), QStringLiteral("No offer"));
        // Compared once the sheet has come to rest.
        QTRY_COMPARE(inputTop("offerPrice:LAB_VISIT"), inputTop("basePrice:LAB_VISIT"));
        QTRY_COMPARE(inputTop("priority:LAB_VISIT"), inputTop("basePrice:LAB_VISIT"));
    }

    // Ten notches of the wheel over the mapping form scroll it to "Reporting Time".
    void mappingFormScrollsByWheel()
    {
        open(1280);
        click(inCard("T-TSH", "cardAdd"));
        QTRY_VERIFY(shown("labTestForm"));
        click(item("serviceSwitch:LAB_VISIT"));
        QTRY_VERIFY(shown("basePrice:LAB_VISIT"));
        QQuickItem *body = item("sheetBody");
        QVERIFY(body);
        QQuickItem *reporting = qobject_cast<QQuickItem *>(findNamed(item("reportingTime"), "formFieldInput"));
        QVERIFY(reporting);
        // The field must start out of view, or finding it in view after the wheel would prove
        // nothing.
        QVERIFY(!test::wholeInView(reporting, body));
        QVERIFY(test::wheelDown(body, 10));
        QTRY_VERIFY(test::wholeInView(reporting, body));
    }

    // Follows one mapping from refusal to save: first no service is switched on, then a required
    // field is empty, then the values are good. The form must stay open through both refusals,
    // since each step goes on with what the last one left.
    void mappingFormInItsDialog()
    {
        open(1280);
        click(inCard("T-TSH", "cardAdd"));
        QTRY_VERIFY(shown("labTestForm"));
        QCOMPARE(find("sheetTitle")->property("text").toString(), QStringLiteral("Add Mapping"));
        // Nothing switched on: the rule's message.
        click(item("formSave"));
        QTRY_COMPARE(find("toastText")->property("text").toString(),
                     QStringLiteral("Please configure at least one service type"));
        click(item("serviceSwitch:LAB_VISIT"));
        QTRY_VERIFY(shown("basePrice:LAB_VISIT"));
        QCOMPARE(find("effectivePrice:LAB_VISIT")->property("text").toString(), QStringLiteral("₹0"));
        QQuickItem *reporting = qobject_cast<QQuickItem *>(findNamed(item("reportingTime"), "formFieldInput"));
        reveal(reporting);
        // With a service switched on, the earlier rule no longer stops the save, so the emptied
        // field is what refuses it. The message is looked for inside that field.
        QVERIFY(m_view.typeInto(reporting, QString()));
        click(item("formSave"));
        QTRY_COMPARE(m_view.shownText("formFieldMessage", item("reportingTime")),
                     QStringLiteral("Reporting time is required"));
        if (!qEnvironmentVariableIsEmpty("VELTO_SCREENSHOT_DIR"))
            save("lab-test-mapping-validation-1280-light");
        QVERIFY(m_view.typeInto(reporting, QStringLiteral("12")));
        QQuickItem *base = qobject_cast<QQuickItem *>(findNamed(item("basePrice:LAB_VISIT"), "formFieldInput"));
        reveal(base);
        QVERIFY(m_view.typeInto(base, QStringLiteral("380")));
        // With no offer entered, the effective price follows the base price: ₹0 before, ₹380 once
        // 380 is typed.
        QTRY_COMPARE(find("effectivePrice:LAB_VISIT")->property("text").toString(), QStringLiteral("₹380"));
        click(item("formSave"));
        QTRY_VERIFY(!shown("labTestForm"));
        QTRY_COMPARE(find("toastText")->property("text").toString(), QStringLiteral("Test mapped"));
        // The once unmapped card must now offer edit, which shows that the list took up the saved
        // mapping and not only that the form closed. Its one configured service gives a single
        // price, not a range.
        QTRY_VERIFY(visibleInCard("T-TSH", "cardEdit"));
        QCOMPARE(inCard("T-TSH", "cardPrice")->property("text").toString(), QStringLiteral("₹380"));
    }

    void screenshots()
    {
        if (qEnvironmentVariableIsEmpty("VELTO_SCREENSHOT_DIR"))
            QSKIP("VELTO_SCREENSHOT_DIR is not set");
        // Two themes at two widths, with four save() calls each: the list, two tabs of the filter
        // sheet and the mapping form.
        for (const bool dark : {false, true}) {
            const QString theme = dark ? "dark" : "light";
            for (const int width : {1280, 420}) {
                Theme::instance()->setTheme(dark ? Theme::Dark : Theme::Light);
                open(width, 860);
                save(QStringLiteral("lab-tests-%1-%2").arg(width).arg(theme));
                click(item("filterButton"));
                QTRY_VERIFY(shown("LabTestFilter"));
                save(QStringLiteral("lab-test-filter-%1-%2").arg(width).arg(theme));
                click(item("serviceTab"));
                QTRY_VERIFY(shown("serviceTypes:LAB_VISIT"));
                save(QStringLiteral("lab-test-filter-service-%1-%2").arg(width).arg(theme));
                // The filter sheet is still open, so the page is closed and loaded afresh for the
                // form. cleanup() also sets the light theme, which is why the theme is set again
                // next.
                cleanup();
                Theme::instance()->setTheme(dark ? Theme::Dark : Theme::Light);
                open(width, 860);
                click(inCard("T-CBC", "cardEdit"));
                QTRY_VERIFY(shown("labTestForm"));
                save(QStringLiteral("lab-test-mapping-%1-%2").arg(width).arg(theme));
                cleanup();
            }
        }
    }
};

// Q_OBJECT sits in a .cpp file here, so moc's output has to be included at the end, after the
// class is complete.
VELTO_TEST_MAIN(TestCatalogueViews)
#include "tst_catalogue_views.moc"

// The filter sheet's working copies, changes, chips, Reset All and Apply over a list's
// specs; and the one FilterSheet view offscreen, driven by keys alone: Enter on a button
// presses that button and never applies, Enter anywhere else applies, and Tab keeps the
// focused control in view.

#include "filter_sheet_controller.h"
#include "fonts.h"
#include "preferences.h"
#include "shared_records.h"
#include "test_filter_specs.h"
#include "test_main.h"
#include "theme.h"
#include "view_window.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

using namespace velto;
using velto::test::describe;
using velto::test::kitSpecs;

namespace {

// Fills the two option sets that kitSpecs() refers to by name, since the role and status specs
// carry no choices of their own. The collection names have to match each spec's optionSet, or
// those codes have no labels to show.
class KitSheet : public FilterSheetController
{
public:
    KitSheet() : FilterSheetController(kitSpecs())
    {
        setOptionSets({OptionCollection{"roles", {{"Administrator", "ADMIN"}, {"Assistant", "ASSISTANT"}}},
                       OptionCollection{"userStatus", {{"Active", "ACTIVE"}, {"Suspended", "SUSPENDED"}}}});
    }
};

// Taps as words: "key:value" chooses, "remove:key:value" clears a chip, "order:desc"
// sets the sort order, "reset" is Reset All.
void play(FilterSheetController &c, const QString &steps)
{
    // Steps are parted by spaces, so a key or value can't contain one. Empty parts are skipped,
    // which makes "" a row with no taps.
    for (const QString &step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Later parts are read with value(), which gives an empty string where a part is missing,
        // so "reset" with its single part stays in range.
        const QStringList p = step.split(QLatin1Char(':'));
        if (p[0] == u"remove")
            c.removeChip(p.value(1), p.value(2));
        else if (p[0] == u"order")
            c.setSortOrder(p.value(1));
        else if (p[0] == u"reset")
            c.resetFilters();
        else
            c.choose(p[0], p.value(1));
    }
}

QStringList texts(const QVariantList &chips)
{
    QStringList out;
    for (const QVariant &chip : chips)
        out << chip.toMap().value("text").toString();
    return out;
}

// Reads what the controller would hand over without calling apply(), so a test can look at the
// working copies between key presses and emit no signal.
QString applied(const FilterSheetController &c)
{
    return describe(FilterValues::fromMap(c.specs(), c.appliedValues()));
}

// The sheet in a window, made once its controller is given.
const QByteArray kSheetWindow = R"(
    property QtObject sheetController: null
    Loader {
        anchors.fill: parent
        focus: true
        active: window.sheetController !== null
        sourceComponent: FilterSheet {
            objectName: "kitSheet"
            title: "Filter Users"
            controller: window.sheetController
        }
    }
)";

} // namespace

class TestFilterSheet : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    test::ViewWindow m_inline;
    // Null while no item has the name, so it can be polled until the Loader has made the sheet.
    QQuickItem *one(const QString &name) const
    {
        const QList<QQuickItem *> items = m_inline.all(name);
        return items.isEmpty() ? nullptr : items.first();
    }
    QQuickItem *focused() const { return m_inline.window()->activeFocusItem(); }

    // Tabs until the named control has the focus; every control reached inside the
    // sheet's scrolling body lies in its view.
    bool tabTo(const QString &name)
    {
        // Looked up once for the whole walk; without a scroller the view check is skipped.
        QQuickItem *scroller = one("filterScroller");
        // Focus goes round in a cycle, so the bound ends the walk when the name isn't among the
        // controls.
        for (int step = 0; step < 60; ++step) {
            // Tab comes before the look at the focus, so a control that already has it matches
            // only after a full round.
            QTest::keyClick(m_inline.window(), Qt::Key_Tab);
            QQuickItem *at = focused();
            if (!at)
                return false;
            if (scroller && scroller->isAncestorOf(at)) {
                // Runs pending events, so that scrolling set off by the focus change can take
                // effect before the position is read.
                QTest::qWait(0);
                const QRectF shown = at->mapRectToItem(scroller, at->boundingRect());
                // In the scroller's coordinates the view runs from 0 to its height, with half a
                // pixel allowed for rounding: at height 300 a bottom edge of 300.4 passes and
                // 300.6 fails. This comes before the name check, so the target itself must be in
                // view too.
                if (shown.top() < -0.5 || shown.bottom() > scroller->height() + 0.5) {
                    qWarning() << at->objectName() << "out of view at" << shown;
                    return false;
                }
            }
            if (at->objectName() == name)
                return true;
        }
        qWarning() << "never reached" << name;
        return false;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Set ahead of the theme and the windows, so that preferences go to the temporary
        // directory instead of a real store.
        Preferences::setStorePath(m_dir.filePath("preferences.ini"));
        QVERIFY(loadApplicationFonts());
        // Without transitions, positions and colours are final when a test reads them.
        Theme::instance()->setTransitionDuration(0);
    }
    // Also runs after tests that opened no window and after the one that has closed its own, so
    // close() has to accept both.
    void cleanup() { m_inline.close(); }

    void workingCopies_data()
    {
        QTest::addColumn<QVariantMap>("opening");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<bool>("hasChanges");
        QTest::addColumn<QStringList>("chips");
        QTest::addColumn<QString>("applied");
        const QVariantMap none;
        // Chips show labels and describe() shows codes: ADMIN reads "Administrator" behind the
        // spec's "Role: " prefix. An opening without a sort order is ascending.
        QTest::newRow("untouched") << QVariantMap{{"role", "ADMIN"}, {"sortField", "name"}} << "" << false
                                   << QStringList{"Role: Administrator", "Sort: Name"} << "role=ADMIN sort=name/asc";
        // The chip takes the choice's short third text, "Unmapped", not its label "Unmapped
        // Tests". With no sort field, describe() writes "null" and still gives the order.
        QTest::newRow("a flag by its chip text, cleared by All")
            << none << "mapped:false" << true << QStringList{"Unmapped"} << "mapped=false sort=null/asc";
        QTest::newRow("the flag's All") << QVariantMap{{"mapped", true}} << "mapped:all" << true << QStringList()
                                        << "sort=null/asc";
        QTest::newRow("the selected single tapped again clears it")
            << QVariantMap{{"department", "RADIOLOGY"}} << "department:RADIOLOGY" << true << QStringList()
            << "sort=null/asc";
        QTest::newRow("another single replaces it")
            << QVariantMap{{"department", "RADIOLOGY"}} << "department:NEUROLOGY" << true
            << QStringList{"Dept: Neurology"} << "department=NEUROLOGY sort=null/asc";
        QTest::newRow("a single whose tap keeps it") << QVariantMap{{"status", "ACTIVE"}} << "status:ACTIVE" << false
                                                     << QStringList{"Status: Active"} << "status=ACTIVE sort=null/asc";
        // The first tap takes LAB_VISIT out and the second appends it, giving HOME_COLLECTION,
        // LAB_VISIT. Chips and applied values follow that new order, while the comparison ignores
        // it.
        QTest::newRow("the same codes in another order are no change")
            << QVariantMap{{"serviceTypes", QStringList{"LAB_VISIT", "HOME_COLLECTION"}}}
            << "serviceTypes:LAB_VISIT serviceTypes:LAB_VISIT" << false << QStringList{"Home Collection", "Lab Visit"}
            << "serviceTypes=HOME_COLLECTION,LAB_VISIT sort=null/asc";
        // A list emptied by taps compares equal to one that was not set, so no change is reported.
        QTest::newRow("a list tapped empty is handed over absent")
            << none << "serviceTypes:LAB_VISIT serviceTypes:LAB_VISIT" << false << QStringList() << "sort=null/asc";
        QTest::newRow("a chip removes one code")
            << QVariantMap{{"serviceTypes", QStringList{"LAB_VISIT", "HOME_COLLECTION"}}}
            << "remove:serviceTypes:LAB_VISIT" << true << QStringList{"Home Collection"}
            << "serviceTypes=HOME_COLLECTION sort=null/asc";
        QTest::newRow("a code the option set lacks reads as itself")
            << QVariantMap{{"role", "AUDITOR"}} << "" << false << QStringList{"Role: AUDITOR"}
            << "role=AUDITOR sort=null/asc";
        // The order alone makes the change here, and the chip's text doesn't show it.
        QTest::newRow("the sort tapped again keeps its field, the order changes")
            << QVariantMap{{"sortField", "name"}} << "sortField:name order:desc" << true << QStringList{"Sort: Name"}
            << "sort=name/desc";
        QTest::newRow("Reset All: the kept filter stays, no field, ascending")
            << QVariantMap{{"mapped", true},
                           {"role", "ADMIN"},
                           {"status", "SUSPENDED"},
                           {"sortField", "createdAt"},
                           {"sortOrder", "desc"}}
            << "reset" << true << QStringList{"Status: Suspended"} << "status=SUSPENDED sort=null/asc";
        QTest::newRow("a removed chip of a single")
            << QVariantMap{{"role", "ADMIN"}} << "remove:role:" << true << QStringList() << "sort=null/asc";
    }
    void workingCopies()
    {
        QFETCH(QVariantMap, opening);
        QFETCH(QString, steps);
        QFETCH(bool, hasChanges);
        QFETCH(QStringList, chips);
        // Hides the free function applied() within this test.
        QFETCH(QString, applied);
        KitSheet c;
        c.setValues(opening);
        QVERIFY(!c.hasChanges());
        play(c, steps);
        QCOMPARE(c.hasChanges(), hasChanges);
        QCOMPARE(texts(c.chips()), chips);
        // Watching starts after the taps, so the count below covers apply() alone.
        QSignalSpy handed(&c, &FilterSheetController::applied);
        c.apply();
        QCOMPARE(handed.size(), 1);
        QCOMPARE(describe(FilterValues::fromMap(c.specs(), handed.first().first().toMap())), applied);
    }

    // Values set again while the sheet is open (the list reloaded) move only what counts
    // as a change; the working copies stay.
    void laterValuesOnlyMoveTheComparison()
    {
        KitSheet c;
        c.setValues({{"role", "ADMIN"}});
        // The first call set both the working copy and the values compared against; this one moves
        // just the latter. ADMIN against ASSISTANT is then a change with nothing tapped.
        c.setValues({{"role", "ASSISTANT"}});
        QVERIFY(c.hasChanges());
        QCOMPARE(::applied(c), QString("role=ADMIN sort=null/asc"));
    }

    void sectionsByKind()
    {
        KitSheet c;
        c.setValues({{"serviceTypes", QStringList{"LAB_VISIT"}}, {"sortField", "nonsense"}});
        // Specs that name no tab are gathered under "Filter"; a section's "tab" is an index into
        // this list, so 1 is "Service".
        QCOMPARE(c.tabs(), (QStringList{"Filter", "Service", "Sort"}));
        const QVariantMap service = c.section("serviceTypes");
        QCOMPARE(service.value("kind").toString(), QString("multiple"));
        QCOMPARE(service.value("tab").toInt(), 1);
        const QVariantList choices = service.value("choices").toList();
        QCOMPARE(choices.size(), 3);
        // Relies on the enumeration's order, in which LAB_VISIT is second.
        const QVariantMap labVisit = choices.at(1).toMap();
        QVERIFY(labVisit.value("selected").toBool());
        QCOMPARE(labVisit.value("color").value<QColor>(), QColor(0xFF2196F3));
        // Without a look: the section's colour.
        QCOMPARE(choices.at(0).toMap().value("color").value<QColor>(), Theme::instance()->colors().primary);
        QCOMPARE(c.section("role").value("choices").toList().size(), 2);
        QCOMPARE(c.section("sortField").value("kind").toString(), QString("sort"));
        // The unknown field "nonsense" reads as Name, the first sort choice, unlike an unknown
        // role, which reads as its own code.
        QCOMPARE(c.sortSummary(), QString("Sorting by Name (ASC)"));
        QVERIFY(!c.isLoadingOptions());
    }

    // Keys alone, from the sheet's first focus: Tab to a choice and Space picks it; Enter
    // on a chip's remove mark, on Reset All or on Cancel presses that and applies
    // nothing; Enter on a choice applies.
    void enterAppliesOnlyOffTheButtons()
    {
        KitSheet c;
        c.setValues({{"sortField", "name"}});
        QString error;
        QVERIFY2(m_inline.openInline(kSheetWindow, {420, 420}, &error), qPrintable(error));
        // Giving the controller activates the Loader, so the sheet is made from here on. The
        // variant has to hold a plain QObject pointer to fit the QtObject property.
        m_inline.window()->setProperty("sheetController", QVariant::fromValue<QObject *>(&c));
        // Items have active focus only in an active window, so this must come before the focus
        // check.
        QVERIFY(QTest::qWaitForWindowActive(m_inline.window()));
        QTRY_VERIFY(one("kitSheet"));
        QTRY_VERIFY(one("kitSheet")->hasActiveFocus());
        QSignalSpy handed(&c, &FilterSheetController::applied);
        // The sheet goes before its controller.
        const auto closing = qScopeGuard([this] { m_inline.close(); });

        // The last department lies below the fold of a 420 pixel window.
        QVERIFY(tabTo("department:GASTROENTEROLOGY"));
        QTest::keyClick(m_inline.window(), Qt::Key_Space);
        QCOMPARE(::applied(c), QString("department=GASTROENTEROLOGY sort=name/asc"));
        // The chip is made in answer to the pick, so wait for its remove mark before tabbing to
        // it.
        QTRY_VERIFY(one("removeChip"));

        QVERIFY(tabTo("removeChip"));
        QTest::keyClick(m_inline.window(), Qt::Key_Return);
        QCOMPARE(::applied(c), QString("sort=name/asc"));
        // The spy isn't cleared between steps, so each zero covers all the presses so far.
        QCOMPARE(handed.size(), 0);

        QVERIFY(tabTo("filterReset"));
        // The keypad's Enter is a key of its own, apart from Return, and must press the button as
        // well.
        QTest::keyClick(m_inline.window(), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(::applied(c), QString("sort=null/asc"));
        QCOMPARE(handed.size(), 0);

        QVERIFY(tabTo("filterCancel"));
        QTest::keyClick(m_inline.window(), Qt::Key_Return);
        QCOMPARE(handed.size(), 0);

        // Tab moves the focus without choosing, and Enter applies without choosing either: the
        // values handed over below have no "mapped=true".
        QVERIFY(tabTo("mapped:true"));
        QTest::keyClick(m_inline.window(), Qt::Key_Return);
        QCOMPARE(handed.size(), 1);
        QCOMPARE(describe(FilterValues::fromMap(c.specs(), handed.first().first().toMap())), QString("sort=null/asc"));
    }
};

VELTO_TEST_MAIN(TestFilterSheet)
#include "tst_filter_sheet.moc"

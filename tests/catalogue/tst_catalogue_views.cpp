// The test list page loaded offscreen against the demo catalogue: the cards' wordings,
// the actions the capabilities leave, the quick switch, the filter sheet applied through
// its buttons, and the mapping form in its dialog with a field message, a refused rule
// and a save. With VELTO_SCREENSHOT_DIR set, pictures.

#include "find_named.h"
#include "router.h"
#include "test_main.h"
#include "theme.h"
#include "view_window.h"
#include "wheel_events.h"

#include "catalogue_harness.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>

#include <algorithm>

using namespace velto;

namespace {
const QUrl kListPage(QStringLiteral("qrc:/qt/qml/Velto/Catalogue/qml/LabTestsScreen.qml"));
} // namespace

class TestCatalogueViews : public QObject, protected test::ViewTestBase
{
    Q_OBJECT

    test::CatalogueHarness m_h;

    QQuickItem *inCard(const QString &testId, const QString &name) const
    {
        QQuickItem *card = item(QStringLiteral("labTestCard:") + testId);
        return card ? qobject_cast<QQuickItem *>(findNamed(card, name)) : nullptr;
    }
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
    void open(int width, int height = 900)
    {
        QVERIFY(m_view.openPage(kListPage, {{"labId", "LAB-001"}}, {width, height}));
        QTRY_VERIFY_WITH_TIMEOUT(shown("labTestCard:T-CBC"), 15000);
    }
    // Scrolls the sheet's body so that `target` is in view.
    void reveal(QQuickItem *target)
    {
        QQuickItem *body = item(QStringLiteral("sheetBody"));
        QVERIFY(body && target);
        auto *content = body->property("contentItem").value<QQuickItem *>();
        const qreal top = target->mapToItem(content, QPointF(0, 0)).y();
        const qreal most = std::max(0.0, body->property("contentHeight").toReal() - body->height());
        body->setProperty("contentY", std::clamp(top - 40, 0.0, most));
    }

private slots:
    void initTestCase() { m_h.startPages(); }
    void cleanupTestCase()
    {
        m_view.close();
        m_h.finishSession();
    }
    void init()
    {
        m_h.reinstall();
        m_h.grant(test::CatalogueHarness::allCapabilities());
        m_h.stub.clearRequests();
        Router::instance()->go(QStringLiteral("/labs/LAB-001/tests"));
    }
    void cleanup()
    {
        m_view.close();
        Theme::instance()->setTheme(Theme::Light);
    }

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
        QTRY_VERIFY(!visibleInCard("T-CBC", "cardEdit"));
        QVERIFY(!visibleInCard("T-CBC", "cardRemove"));
        QVERIFY(!visibleInCard("T-CBC", "cardActiveSwitch"));
        QVERIFY(!visibleInCard("T-TSH", "cardAdd"));
        // A press opens the test.
        click(item("labTestCard:T-TSH"));
        QTRY_COMPARE(Router::instance()->currentLocation(), QStringLiteral("/labs/LAB-001/tests/T-TSH"));
    }

    void quickSwitchAndFilterSheet()
    {
        open(1280);
        QCOMPARE(find("mappedQuickLabel")->property("text").toString(), QStringLiteral("All"));
        click(item("mappedQuickSwitch"));
        QTRY_VERIFY(shown("quickUnmapped"));
        click(item("quickUnmapped"));
        QTRY_COMPARE(find("totalTests")->property("text").toString(), QStringLiteral("17 total tests"));
        QCOMPARE(find("mappedQuickLabel")->property("text").toString(), QStringLiteral("Unmapped"));
        QVERIFY(shown("filterChip:mapped:"));
        QVERIFY(!find("filterBadge")->property("visible").toBool());

        click(item("filterButton"));
        QTRY_VERIFY(shown("LabTestFilter"));
        click(item("serviceTab"));
        QTRY_VERIFY(shown("filterApply"));
        m_h.stub.clearRequests();
        click(item("filterApply"));
        QTRY_VERIFY(!shown("LabTestFilter"));
        // Applying asks again; a view its first page does not fill may ask for the next one too.
        QTRY_VERIFY(m_h.stub.requestsTo(test::CatalogueHarness::searchPath()).size() >= 1);
        QVERIFY(!find("filterBadge")->property("visible").toBool());
        click(item("clearFilters"));
        QTRY_COMPARE(find("totalTests")->property("text").toString(), QStringLiteral("40 total tests"));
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
        QTest::newRow("remove by Enter") << "cardRemove" << int(Qt::Key_Enter) << "confirmDialog";
    }
    void cardActions()
    {
        QFETCH(QString, action);
        QFETCH(int, key);
        QFETCH(QString, opens);
        open(1280);
        QVERIFY(inCard("T-CBC", "cardActiveSwitch")->property("checked").toBool());
        QQuickItem *target = inCard("T-CBC", action);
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
            QTRY_COMPARE(m_h.stub.requestsTo(toggle).size(), 1);
            QTRY_VERIFY(inCard("T-CBC", "cardActiveSwitch") &&
                        !inCard("T-CBC", "cardActiveSwitch")->property("checked").toBool());
        } else if (opens == QLatin1String("confirmDialog")) {
            QTRY_VERIFY(find(opens) && find(opens)->property("opened").toBool());
            QCOMPARE(find(opens)->property("title").toString(), QStringLiteral("Remove Mapping"));
        } else {
            QTRY_VERIFY(shown(opens));
        }
        if (!opens.isEmpty())
            QCOMPARE(m_h.stub.requestsTo(toggle).size(), 0);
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
        QVERIFY(!test::wholeInView(reporting, body));
        QVERIFY(test::wheelDown(body, 10));
        QTRY_VERIFY(test::wholeInView(reporting, body));
    }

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
        QTRY_COMPARE(find("effectivePrice:LAB_VISIT")->property("text").toString(), QStringLiteral("₹380"));
        click(item("formSave"));
        QTRY_VERIFY(!shown("labTestForm"));
        QTRY_COMPARE(find("toastText")->property("text").toString(), QStringLiteral("Test mapped"));
        QTRY_VERIFY(visibleInCard("T-TSH", "cardEdit"));
        QCOMPARE(inCard("T-TSH", "cardPrice")->property("text").toString(), QStringLiteral("₹380"));
    }

    void screenshots()
    {
        if (qEnvironmentVariableIsEmpty("VELTO_SCREENSHOT_DIR"))
            QSKIP("VELTO_SCREENSHOT_DIR is not set");
        for (const bool dark : {false, true}) {
            const QString theme = dark ? "dark" : "light";
            for (const int width : {1280, 420}) {
                Theme::instance()->setTheme(dark ? Theme::Dark : Theme::Light);
                open(width, 860);
                save(QStringLiteral("lab-tests-%1-%2").arg(width).arg(theme));
                click(item("filterButton"));
                QTRY_VERIFY(shown("LabTestFilter"));
                save(QStringLiteral("lab-test-filter-%1-%2").arg(width).arg(theme));
                cleanup();
            }
        }
        open(420, 860);
        click(inCard("T-CBC", "cardEdit"));
        QTRY_VERIFY(shown("labTestForm"));
        save("lab-test-mapping-420-light");
    }
};

VELTO_TEST_MAIN(TestCatalogueViews)
#include "tst_catalogue_views.moc"

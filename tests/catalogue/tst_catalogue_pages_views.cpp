// The page of one test and the bulk mapping page loaded offscreen against the demo
// catalogue: the tabs a test gives and what each shows, the analytics after their wait,
// the list's way to the bulk page, and a validation with errors on it. With
// VELTO_SCREENSHOT_DIR set, pictures.

#include "color_helper.h"
#include "fake_file_dialogs.h"
#include "router.h"
#include "test_main.h"
#include "theme.h"
#include "view_window.h"

#include "catalogue_harness.h"

#include <QQuickItem>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>

using namespace velto;

namespace {
const QUrl kTestPage(QStringLiteral("qrc:/qt/qml/Velto/Catalogue/qml/SingleTestScreen.qml"));
const QUrl kBulkPage(QStringLiteral("qrc:/qt/qml/Velto/Catalogue/qml/BulkMappingScreen.qml"));
const QUrl kListPageInCataloguePagesViews(QStringLiteral("qrc:/qt/qml/Velto/Catalogue/qml/LabTestsScreen.qml"));
const QStringList kCbcTabs{"Mapping",    "Overview", "Analytics", "Details",
                           "Useful For", "Specimen", "FAQs",      "Parameters"};
} // namespace

class TestCataloguePagesViews : public QObject, protected test::ViewTestBase
{
    Q_OBJECT

    test::CatalogueHarness m_h;
    test::FakeFileDialogs m_dialogs;

    bool pictures() const { return !qEnvironmentVariableIsEmpty("VELTO_SCREENSHOT_DIR"); }

    void openTest(const QString &testId, int width, int height = 900)
    {
        QVERIFY(m_view.openPage(kTestPage, {{"labId", "LAB-001"}, {"testId", testId}}, {width, height}));
        QTRY_VERIFY_WITH_TIMEOUT(shown("testHeader"), 15000);
        QTRY_COMPARE(item("testHeader")->opacity(), 1.0); // faded in
    }
    QObject *testController() const { return find("singleTestScreen")->property("controller").value<QObject *>(); }
    void openBulk(int width, int height = 900)
    {
        QVERIFY(m_view.openPage(kBulkPage, {{"labId", "LAB-001"}}, {width, height}));
        QTRY_VERIFY_WITH_TIMEOUT(shown("departmentSelect"), 15000);
    }
    QObject *bulkController() const { return find("bulkMappingScreen")->property("controller").value<QObject *>(); }
    // The bulk page after a validation whose sheet has errors, the errors shown.
    void validateWithErrors()
    {
        bulkController()->setProperty("department", QStringLiteral("PATHOLOGY"));
        click("importTab");
        m_dialogs.answers = {QStringLiteral(VELTO_TEST_DATA_DIR "/catalogue/lab_mappings_demo.xlsx")};
        click("fileBox");
        QTRY_COMPARE(find("fileTitle")->property("text").toString(), QStringLiteral("lab_mappings_demo.xlsx"));
        click("validateButton");
        QTRY_VERIFY_WITH_TIMEOUT(shown("resultSummary"), 10000);
        click("sheetErrorsToggle");
        QTRY_VERIFY(shown("sheetErrors"));
    }

private slots:
    void initTestCase()
    {
        m_h.startPages();
        FileDialogs::setInstance(&m_dialogs);
    }
    void cleanupTestCase()
    {
        FileDialogs::setInstance(nullptr);
        m_view.close();
        m_h.finishSession();
    }
    void init()
    {
        m_h.reinstall();
        m_h.grant(test::CatalogueHarness::allCapabilities());
        m_h.stub.clearRequests();
        m_dialogs = test::FakeFileDialogs();
        Router::instance()->go(QStringLiteral("/labs/LAB-001/tests/T-CBC"));
    }
    void cleanup()
    {
        m_view.close();
        Theme::instance()->setTheme(Theme::Light);
    }

    // Each tab of the blood count shows its own view.
    void everyTabOfATest_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("shows");
        QTest::newRow("Mapping") << "Mapping"
                                 << "pricingCard:LAB_VISIT";
        QTest::newRow("Overview") << "Overview"
                                  << "detailRow:Workflow";
        QTest::newRow("Analytics") << "Analytics"
                                   << "keyMetric:Revenue";
        QTest::newRow("Details") << "Details"
                                 << "tabText";
        QTest::newRow("FAQs") << "FAQs"
                              << "faq:0";
        QTest::newRow("Parameters") << "Parameters"
                                    << "parameter:MCHC";
    }
    void everyTabOfATest()
    {
        QFETCH(QString, tab);
        QFETCH(QString, shows);
        openTest(QStringLiteral("T-CBC"), 1280);
        QCOMPARE(find("testHeaderName")->property("text").toString(), QStringLiteral("CBC (5-part differential)"));
        QCOMPARE(find("testMappedFrom")->property("text").toString(),
                 QStringLiteral("mapped from: Complete Blood Count"));
        for (const QString &title : kCbcTabs)
            QVERIFY2(shown("tab:" + title), qPrintable(title));
        click("tab:" + tab);
        QTRY_VERIFY_WITH_TIMEOUT(shown(shows), 5000);
    }

    // The tab bar follows the header while it scrolls and stays under the app bar once the
    // header has scrolled away; its tabs still answer there.
    void tabBarSticksUnderTheAppBar()
    {
        openTest(QStringLiteral("T-CBC"), 1280, 600);
        QQuickItem *scroll = item("testContent");
        QQuickItem *header = item("testHeader");
        QQuickItem *bar = item("testTabBar");
        QVERIFY(scroll && header && bar);
        const qreal top = scroll->mapToScene(QPointF(0, 0)).y();
        const auto barAt = [bar] { return qRound(bar->mapToScene(QPointF(0, 0)).y()); };
        QCOMPARE(barAt(), qRound(top + header->height()));
        const qreal most = scroll->property("contentHeight").toReal() - scroll->height();
        QVERIFY(most > header->height());
        scroll->setProperty("contentY", header->height() / 2);
        QCOMPARE(barAt(), qRound(top + header->height() / 2));
        scroll->setProperty("contentY", most);
        QCOMPARE(barAt(), qRound(top));
        click("tab:FAQs");
        QTRY_VERIFY(shown("faq:0"));
        QCOMPARE(barAt(), qRound(top));
    }

    // A test the catalogue does not know: the kit's error view says "Test not found", and
    // its retry asks again.
    void unknownTestOffersARetry()
    {
        QVERIFY(m_view.openPage(kTestPage, {{"labId", "LAB-001"}, {"testId", "T-NONE"}}, {1280, 900}));
        QTRY_VERIFY_WITH_TIMEOUT(shown("errorState"), 15000);
        QCOMPARE(m_view.text("errorStateTitle"), QStringLiteral("Test not found"));
        QVERIFY(!shown("testHeader"));
        const QString path = QStringLiteral("/svc/catalog/getLabTest/LAB-001/T-NONE");
        QCOMPARE(m_h.stub.requestsTo(path).size(), 1);
        click("errorStateRetry");
        QTRY_COMPARE(m_h.stub.requestsTo(path).size(), 2);
        QTRY_VERIFY(shown("errorState"));
    }

    // The mapping tab's switch turns the mapping off and the page shows it; an unmapped test
    // offers "Add Mapping", which opens the form.
    void mappingTabActions()
    {
        openTest(QStringLiteral("T-CBC"), 1280);
        QCOMPARE(m_view.shownText("mappingStatus"), QStringLiteral("Active"));
        click("mappingSwitch");
        QTRY_COMPARE(m_view.shownText("mappingStatus"), QStringLiteral("Inactive"));
        QTRY_COMPARE(find("toastText")->property("text").toString(), QStringLiteral("Mapping deactivated"));
        m_view.close();

        openTest(QStringLiteral("T-TSH"), 1280);
        QVERIFY(shown("notMappedTitle"));
        QVERIFY(!shown("headerEdit"));
        click("mappingAdd");
        QTRY_VERIFY(shown("labTestForm"));
        QCOMPARE(find("sheetTitle")->property("text").toString(), QStringLiteral("Add Mapping"));
    }

    // The list's "Bulk Mapping" goes to the lab's bulk page.
    void listLeadsToTheBulkPage()
    {
        Router::instance()->go(QStringLiteral("/labs/LAB-001/tests"));
        QVERIFY(m_view.openPage(kListPageInCataloguePagesViews, {{"labId", "LAB-001"}}, {1280, 900}));
        QTRY_VERIFY_WITH_TIMEOUT(shown("bulkMappingButton"), 15000);
        click("bulkMappingButton");
        QTRY_COMPARE(Router::instance()->currentLocation(), QStringLiteral("/labs/LAB-001/tests/bulk-mapping"));
    }

    // The tabs of the test page and of the bulk page read as given, not upper-cased.
    void tabTitlesAsGiven()
    {
        const auto check = [this](const QString &name, const QString &title) {
            QQuickItem *tab = item(name);
            QVERIFY2(tab, qPrintable(name));
            auto *label = tab->property("contentItem").value<QQuickItem *>();
            QCOMPARE(label->property("text").toString(), title);
            QCOMPARE(label->property("font").value<QFont>().capitalization(), QFont::MixedCase);
        };
        openTest(QStringLiteral("T-CBC"), 1280);
        for (const QString &title : kCbcTabs)
            check(QStringLiteral("tab:") + title, title);
        cleanup();
        openBulk(1280);
        check(QStringLiteral("exportTab"), QStringLiteral("Export"));
        check(QStringLiteral("importTab"), QStringLiteral("Import / Validate"));
    }

    // "Validate Only" carries its icon; until a department and a file are chosen it is
    // disabled and looks it: its label fades from the primary ink.
    void validateOnlyLooksDisabledUntilItCanRun()
    {
        openBulk(1280);
        click("importTab");
        QTRY_VERIFY(shown("validateButton"));
        QQuickItem *button = item("validateButton");
        QVERIFY(!button->isEnabled());
        QVERIFY(shown("validateIcon"));
        const QColor ground = Theme::instance()->colors().scaffoldBackground;
        const QColor disabledInk = item("validateLabel")->property("color").value<QColor>();
        bulkController()->setProperty("department", QStringLiteral("PATHOLOGY"));
        m_dialogs.answers = {QStringLiteral(VELTO_TEST_DATA_DIR "/catalogue/lab_mappings_demo.xlsx")};
        click("fileBox");
        QTRY_VERIFY(button->isEnabled());
        const QColor ink = item("validateLabel")->property("color").value<QColor>();
        QCOMPARE(ink, Theme::instance()->ink().primary);
        QVERIFY2(ColorHelper::contrast(disabledInk, ground) < ColorHelper::contrast(ink, ground) - 1,
                 qPrintable(disabledInk.name() + " beside " + ink.name()));
    }

    void bulkPageAfterAValidation()
    {
        openBulk(1280);
        QVERIFY(!item("exportTemplate")->isEnabled());
        QVERIFY(!item("serviceTypeSelect")->isEnabled());
        QCOMPARE(item("serviceTypeSelect")->property("displayText").toString(), QStringLiteral("All"));
        validateWithErrors();
        QCOMPARE(m_view.shownText("summaryTitle"), QStringLiteral("Validation Summary"));
        QCOMPARE(m_view.shownText("summaryBadge"), QStringLiteral("Has Errors"));
        QCOMPARE(m_view.shownText("summaryRate"), QStringLiteral("83.3%"));
        QCOMPARE(m_view.shownText("sheetBadge"), QStringLiteral("Has Errors"));
    }

    void screenshots()
    {
        if (!pictures())
            QSKIP("VELTO_SCREENSHOT_DIR is not set");
        for (const bool dark : {false, true}) {
            const QString theme = dark ? "dark" : "light";
            for (const int width : {1280, 420}) {
                Theme::instance()->setTheme(dark ? Theme::Dark : Theme::Light);
                openTest(QStringLiteral("T-CBC"), width);
                for (int index = 0; index < kCbcTabs.size(); ++index) {
                    const QString &tab = kCbcTabs[index];
                    // Every tab in the light theme; the dark one where colours carry meaning.
                    if (dark && tab != u"Mapping" && tab != u"Overview" && tab != u"Analytics")
                        continue;
                    // Chosen as the tab bar does: on a phone the later tabs lie past its edge.
                    testController()->setProperty("currentTab", index);
                    if (tab == u"Analytics")
                        QTRY_VERIFY_WITH_TIMEOUT(shown("keyMetric:Revenue"), 5000);
                    if (tab == u"FAQs")
                        click("faq:0");
                    QString slug = tab.toLower();
                    slug.replace(u' ', u'-');
                    save(QStringLiteral("test-detail-%1-%2-%3").arg(slug).arg(width).arg(theme));
                }
                cleanup();
                Theme::instance()->setTheme(dark ? Theme::Dark : Theme::Light);
                openBulk(width, 1100);
                save(QStringLiteral("bulk-mapping-export-%1-%2").arg(width).arg(theme));
                validateWithErrors();
                save(QStringLiteral("bulk-mapping-validation-%1-%2").arg(width).arg(theme));
                cleanup();
            }
        }
    }
};

VELTO_TEST_MAIN(TestCataloguePagesViews)
#include "tst_catalogue_pages_views.moc"

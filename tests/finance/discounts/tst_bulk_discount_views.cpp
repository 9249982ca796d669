// The bulk discount pages offscreen against the demo: a discount applied with a scope
// from the apply tab (the body, the result, the move to a freshly loaded logs tab), the
// field messages, the values side by side or stacked, a log opened from its card, a log
// whose items fill a tall window page by page, and the back control. With
// VELTO_SCREENSHOT_DIR set, pictures.

#include "api_service.h"
#include "router.h"
#include "test_main.h"
#include "theme.h"
#include "view_window.h"

#include "async_wait.h"
#include "discount_harness.h"
#include "stub_backend.h"

#include <QQuickItem>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>

#include <nlohmann/json.hpp>

using namespace velto;
using Json = nlohmann::ordered_json;
using test::DiscountHarness;

namespace {
// The tests load the pages directly by these addresses and not through the router. Its location is
// therefore set separately wherever a test depends on it.
const QUrl kScreen(QStringLiteral("qrc:/qt/qml/Velto/Finance/qml/BulkDiscountScreen.qml"));
const QUrl kLog(QStringLiteral("qrc:/qt/qml/Velto/Finance/qml/BulkDiscountLogDetailScreen.qml"));
} // namespace

// Each test opens a page in a window of a chosen size, works it through named items and compares
// the shown texts and the requests on the stub. QObject has to stay the first base, as moc
// requires.
class TestBulkDiscountViews : public QObject, protected test::ViewTestBase
{
    Q_OBJECT

    DiscountHarness m_h;

    // The three fields share the name "formFieldInput" for their inputs, so the search starts at
    // the field's own item. A failure here leaves only this helper; the calling test runs on,
    // already marked as failed.
    void typeInto(const QString &field, const QString &text)
    {
        QVERIFY(m_view.typeInto(item("formFieldInput", item("discountField:" + field)), text));
    }
    QString message(const QString &field) const
    {
        return m_view.shownText("formFieldMessage", item("discountField:" + field));
    }

    void openScreen(int width, int height = 900)
    {
        QVERIFY(m_view.openPage(kScreen, {{"labId", "LAB-001"}}, {width, height}));
        // The option sets have come.
        QTRY_VERIFY_WITH_TIMEOUT(shown("chip:LAB_VISIT"), 15000);
    }
    void openLogsTab(int width, int height = 900)
    {
        openScreen(width, height);
        click("logsTab");
        QTRY_VERIFY_WITH_TIMEOUT(shown("logCard:dl-0003"), 15000);
    }
    // Returns once the summary shows. Further pages of items may still be loading then, so tests
    // that count items wait for them on their own.
    void openLog(const QString &id, int width, int height = 900)
    {
        QVERIFY(m_view.openPage(kLog, {{"labId", "LAB-001"}, {"logId", id}}, {width, height}));
        QTRY_VERIFY_WITH_TIMEOUT(shown("logSummary"), 15000);
    }
    // Lists the pages in the order the requests are recorded, repeats included. A request without
    // a page would read as 0.
    QList<int> pagesAsked(const QString &path) const
    {
        QList<int> pages;
        for (const auto &r : m_h.stub.requestsTo(path))
            pages << r.query.queryItemValue("page").toInt();
        return pages;
    }

private slots:
    void initTestCase() { m_h.startPages(); }
    // The page is closed before the session ends, so none is left open that could still use it.
    void cleanupTestCase()
    {
        m_view.close();
        m_h.finishSession();
    }
    // The router outlives a test, and some tests leave it on a log. Setting it here gives each one
    // the same starting location.
    void init()
    {
        m_h.reinstall();
        m_h.stub.clearRequests();
        Router::instance()->go(QStringLiteral("/labs/LAB-001/bulk-discount"));
    }
    // The theme is shared as well: a dark one left over from the screenshots would carry into the
    // next test.
    void cleanup()
    {
        m_view.close();
        Theme::instance()->setTheme(Theme::Light);
    }

    void applyWithAScope()
    {
        openScreen(1280, 1100);
        click("discountType:FIXED");
        typeInto("labVisitDiscount", QStringLiteral("50"));
        // A fixed amount has no suffix; fieldMessages() checks the "%" of a percentage.
        QCOMPARE(m_view.shownText("discountSuffix", item("discountField:labVisitDiscount")), QString());
        click("chip:LAB_VISIT");
        QVERIFY(m_view.typeInto(item("mappedTestSearch"), QStringLiteral("Lipid")));
        QTRY_VERIFY_WITH_TIMEOUT(shown("mappedTest:M-102"), 15000);
        click("mappedTest:M-102");
        // The chip shows that the choice has arrived in the scope. Applying earlier could send the
        // body without "M-102".
        QTRY_VERIFY_WITH_TIMEOUT(shown("mappingChip:M-102"), 15000);
        save("bulk-discount-apply-filled-1280-light");
        click("applyDiscount");
        // The logs tab, made anew, shows the new log first.
        QTRY_VERIFY_WITH_TIMEOUT(shown("logCard:dl-1002"), 15000);
        QTRY_COMPARE_WITH_TIMEOUT(item("discountPages")->property("currentIndex").toInt(), 1, 15000);
        // The demo starts with two logs, and the application adds the third.
        QCOMPARE(m_view.shownText("logsCount"), QStringLiteral("3 logs"));
        QCOMPARE(m_h.lastBodyTo(DiscountHarness::applyPath()),
                 QByteArray(
                     R"({"labId":"LAB-001","discountType":"FIXED","mappingIds":["M-102"],"testIds":null,)"
                     R"("department":null,"serviceTypes":["LAB_VISIT"],"testSubTypes":null,)"
                     R"("homeCollectionDiscount":0.0,"labVisitDiscount":50.0,"homeVisitWithEquipmentDiscount":0.0})"));
        // One load in all: opening the screen asks for no logs, and the tab made anew asks for
        // page 1 just once.
        QCOMPARE(pagesAsked(DiscountHarness::logsPath()), QList<int>{1});
        save("bulk-discount-logs-after-apply-1280-light");
        // The result card must still be there after the move to the logs and back.
        click("applyTab");
        QTRY_VERIFY_WITH_TIMEOUT(shown("discountResult"), 15000);
        QCOMPARE(m_view.shownText("metricValue", item("metric:Updated", item("discountResult"))), QStringLiteral("5"));
    }

    // The department drop-down (the forms' outlined one) by keys: Down picks the next
    // department, and the tab keeps it.
    void departmentByKeys()
    {
        openScreen(1280, 1100);
        QQuickItem *box = item("departmentChoice");
        QVERIFY(box);
        QCOMPARE(box->property("displayText").toString(), QStringLiteral("Any"));
        // The key goes to the window, which hands it to the item with the focus, so the box needs
        // the focus first.
        box->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(m_view.window(), Qt::Key_Down);
        QTRY_COMPARE_WITH_TIMEOUT(box->property("displayText").toString(), QStringLiteral("Pathology"), 5000);
        // Read from the controller, because the text of the box alone would not show that the tab
        // took the choice. Index 0 is "Any", so Pathology is 1.
        QCOMPARE(find(QStringLiteral("applyDiscountTab"))
                     ->property("controller")
                     .value<QObject *>()
                     ->property("departmentIndex")
                     .toInt(),
                 1);
    }

    void fieldMessages_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        QTest::newRow("desktop: one row") << 1280 << 3;
        QTest::newRow("phone: stacked") << 390 << 1;
    }
    void fieldMessages()
    {
        QFETCH(int, width);
        QFETCH(int, columns);
        openScreen(width);
        QCOMPARE(item("discountValues")->property("columns").toInt(), columns);
        QCOMPARE(m_view.shownText("discountSuffix", item("discountField:labVisitDiscount")), QStringLiteral("%"));
        typeInto("homeCollectionDiscount", QStringLiteral("abc"));
        typeInto("labVisitDiscount", QStringLiteral("-1"));
        // Typed into last, this field has the focus and receives the Return below.
        typeInto("homeVisitWithEquipmentDiscount", QStringLiteral("100.5"));
        // Enter in a field applies, as the button does.
        QTest::keyClick(m_view.window(), Qt::Key_Return);
        // Only the first message needs waiting for: one press checks all three fields, so the
        // others are there by then.
        QTRY_COMPARE_WITH_TIMEOUT(message("homeCollectionDiscount"), QStringLiteral("Enter a valid number"), 15000);
        QCOMPARE(message("labVisitDiscount"), QStringLiteral("Cannot be negative"));
        QCOMPARE(message("homeVisitWithEquipmentDiscount"), QStringLiteral("Max 100%"));
        save(QStringLiteral("bulk-discount-apply-errors-%1-light").arg(width));
        QVERIFY(m_h.stub.requestsTo(DiscountHarness::applyPath()).isEmpty());
    }

    void logCardOpensItsLog()
    {
        openLogsTab(1280);
        QCOMPARE(m_view.shownText("logsCount"), QStringLiteral("2 logs"));
        QCOMPARE(m_view.shownText("logType", item("logCard:dl-0002")), QStringLiteral("Fixed Amount"));
        // The amount of a fixed discount stands without a sign; logDetail() has "10.0%" for a
        // percentage.
        QVERIFY(shown("applied:Lab Visit: 50.0"));
        click("logCard:dl-0002");
        QTRY_COMPARE_WITH_TIMEOUT(Router::instance()->currentLocation(),
                                  QStringLiteral("/labs/LAB-001/bulk-discount/logs/dl-0002"), 15000);
    }

    void logDetail()
    {
        openLog(QStringLiteral("dl-0003"), 1280);
        QCOMPARE(m_view.shownText("itemsCount"), QStringLiteral("3 items"));
        QVERIFY(!shown("scrollForMore"));
        QQuickItem *cbc = item("itemRow:Complete Blood Count");
        QVERIFY(cbc);
        // The three texts belong together: 10% off 450.00 gives 405.00.
        QCOMPARE(m_view.shownText("itemPercent", cbc), QStringLiteral("10% off"));
        QCOMPARE(m_view.shownText("itemOffer", cbc), QStringLiteral("Offer ₹405.00"));
        QCOMPARE(m_view.shownText("itemOfferWas", cbc), QStringLiteral("was ₹450.00"));
        QVERIFY(shown("applied:Home Collection: 10.0%"));
    }

    // A log whose items fit a tall window goes on to the next page by itself, whichever
    // page the server reports back, and never asks for a page twice.
    void tallWindowFillsPageByPage_data()
    {
        QTest::addColumn<int>("reports");
        QTest::addColumn<QList<int>>("pages");
        // The 45 items fill pages 0 to 2. When the answer to page 2 reports 2 of 3 pages, one more
        // request is expected, and page 3 comes back empty. When it reports 3 of 3, loading ends
        // there.
        QTest::newRow("reports the page asked") << int(test::Reports::AskedPage) << QList<int>({0, 1, 2, 3});
        QTest::newRow("reports the next page") << int(test::Reports::NextPage) << QList<int>({0, 1, 2});
    }
    void tallWindowFillsPageByPage()
    {
        QFETCH(int, reports);
        QFETCH(QList<int>, pages);
        test::serveLog(m_h.stub, 45, test::Reports(reports), false);
        openLog(QStringLiteral("dl-x"), 1280, 4400);
        QTRY_COMPARE_WITH_TIMEOUT(item("itemsList")->property("count").toInt(), 45, 15000);
        // The list reaches 45 items with page 2, while a request for page 3 may still be under
        // way. The pages are compared only after this step, so that a late or repeated request
        // counts too.
        QVERIFY(test::lateAnswersDelivered(m_h.stub, &ApiService::network(), DiscountHarness::logPath("dl-x")));
        QCOMPARE(pagesAsked(DiscountHarness::logPath("dl-x")), pages);
        QVERIFY(!shown("scrollForMore"));
    }

    // Back from a log leads to the bulk discount screen of the same lab.
    void backLeadsToTheDiscounts()
    {
        // init() has already put the router on the page that Back leads to. Without this move the
        // check at the end would pass even if the click did nothing.
        Router::instance()->go(QStringLiteral("/labs/LAB-001/bulk-discount/logs/dl-0003"));
        openLog(QStringLiteral("dl-0003"), 1280);
        click("appBarBack");
        QTRY_COMPARE_WITH_TIMEOUT(Router::instance()->currentLocation(), QStringLiteral("/labs/LAB-001/bulk-discount"),
                                  15000);
    }

    void screenshots()
    {
        if (qEnvironmentVariableIsEmpty("VELTO_SCREENSHOT_DIR"))
            QSKIP("VELTO_SCREENSHOT_DIR is not set");
        for (const bool dark : {false, true}) {
            const QString theme = dark ? "dark" : "light";
            for (const int width : {1280, 390}) {
                // Set anew for each width, since cleanup() at the end of a round returns to the
                // light theme.
                Theme::instance()->setTheme(dark ? Theme::Dark : Theme::Light);
                openScreen(width, 1100);
                save(QStringLiteral("bulk-discount-apply-%1-%2").arg(width).arg(theme));
                m_view.close();
                openLogsTab(width);
                save(QStringLiteral("bulk-discount-logs-%1-%2").arg(width).arg(theme));
                m_view.close();
                openLog(QStringLiteral("dl-0003"), width);
                save(QStringLiteral("bulk-discount-log-%1-%2").arg(width).arg(theme));
                cleanup();
            }
        }
        // Flat answers bring the summary's keys with every page. This comes after the loop, whose
        // last cleanup() has restored the light theme that the picture is named for.
        test::serveLog(m_h.stub, 45, test::Reports::NextPage, true);
        openLog(QStringLiteral("dl-x"), 1280, 900);
        save("bulk-discount-log-paged-1280-light");
    }
};

VELTO_TEST_MAIN(TestBulkDiscountViews)
#include "tst_bulk_discount_views.moc"

// The discount logs and one log's items against the stub: pages of twenty, the count
// lines, failures and "Retry", and the items of a log under both page conventions that
// servers follow (reporting the page asked for, or the one after it), nested and flat.

#include "api_service.h"
#include "bulk_discount_log_detail_screen_controller.h"
#include "discount_logs_tab_controller.h"
#include "test_main.h"

#include "discount_harness.h"
#include "stub_backend.h"

#include <QAbstractItemModelTester>
#include <QtTest>

#include <nlohmann/json.hpp>

using namespace velto;
using Json = nlohmann::ordered_json;
using test::DiscountHarness;

using test::Reports;
using test::serveLog;
using test::serveLogs;

// The demo answers are put back and the recorded requests forgotten before each test, so a list of
// pages compared at the end of a test holds that test's requests alone. Controllers live inside
// the test functions and go with them; their answers are awaited through settle.
class TestDiscountLogs : public QObject
{
    Q_OBJECT

    DiscountHarness m_h;

    // Ready means that none of the list's three loading flags is set; ten seconds without that is
    // a failure. QVERIFY returns from this helper only, so the calling test runs on and its own
    // checks fail next. The macro's bare return is also why the wait sits in a void function and
    // not in the helpers that return a controller.
    template <class C>
    static void settle(C &c)
    {
        QVERIFY(QTest::qWaitFor(
            [&] { return !c.list()->loading() && !c.list()->loadingMore() && !c.list()->refreshing(); }, 10000));
    }
    // The lab id is set before start, which sends the first request. The controller comes back
    // with that request settled, whether it succeeded or failed, so tests of failures use this
    // helper too.
    std::unique_ptr<DiscountLogsTabController> logsTab()
    {
        auto c = std::make_unique<DiscountLogsTabController>();
        c->setLabId(QStringLiteral("LAB-001"));
        // The tester is a child of the controller and is deleted with it. It watches the model's
        // signals from before the first rows arrive, so rows inserted or removed without the
        // proper notices fail the test even where the counts come out right.
        new QAbstractItemModelTester(c->model(), QAbstractItemModelTester::FailureReportingMode::QtTest, c.get());
        c->start();
        settle(*c);
        return c;
    }
    // Like logsTab, but both ids must be set before start. The default "dl-x" is the log for which
    // the tests put their own answers on the stub; "dl-0002" is one the demo holds.
    std::unique_ptr<BulkDiscountLogDetailScreenController> logPage(const QString &id = QStringLiteral("dl-x"))
    {
        auto c = std::make_unique<BulkDiscountLogDetailScreenController>();
        c->setLabId(QStringLiteral("LAB-001"));
        c->setLogId(id);
        new QAbstractItemModelTester(c->model(), QAbstractItemModelTester::FailureReportingMode::QtTest, c.get());
        c->start();
        settle(*c);
        return c;
    }
    // The pages come in the order in which the stub got the requests, repeats included, so a page
    // asked twice or out of turn shows up in a comparison. A request without a page number would
    // read as 0.
    QList<int> pagesAsked(const QString &path) const
    {
        QList<int> pages;
        for (const auto &r : m_h.stub.requestsTo(path))
            pages << r.query.queryItemValue("page").toInt();
        return pages;
    }
    // Read through the model's data and role, as a view reads it, so the list shows the rows'
    // order and contents as drawn.
    static QStringList titles(const BulkDiscountLogDetailScreenController &c)
    {
        QStringList out;
        for (int row = 0; row < c.model()->count(); ++row)
            out << c.model()
                       ->data(c.model()->index(row), DiscountLogItemModel::ItemRole)
                       .toMap()
                       .value("title")
                       .toString();
        return out;
    }
    // Scrolls to the end until no further page comes.
    template <class C>
    static void scrollToTheEnd(C &c)
    {
        // The limit of ten rounds ends the loop for a controller that never stops asking. The flag
        // is read right after scrolled, which therefore has to raise it before returning; settling
        // in between lets the next round start from the page just added.
        for (int i = 0; i < 10; ++i) {
            c.scrolled(1000, 1000);
            if (!c.list()->loadingMore())
                return;
            settle(c);
        }
    }

private slots:
    void initTestCase() { m_h.start(); }
    void cleanupTestCase() { m_h.finish(); }
    void init()
    {
        // Tests replace answers under paths that others need, so the demo's go back first.
        m_h.reinstall();
        m_h.stub.clearRequests();
    }

    void demoLogs()
    {
        // The log list counts its pages from 1, while the items of a log count from 0, as demoLog
        // shows.
        auto c = logsTab();
        QCOMPARE(c->countText(), QStringLiteral("2 logs"));
        const QVariantMap first = c->model()->data(c->model()->index(0), DiscountLogListModel::LogRole).toMap();
        QCOMPARE(first.value("typeTitle").toString(), QStringLiteral("Percentage"));
        QCOMPARE(first.value("date").toString(), QStringLiteral("12/12/2026 11:20"));
        QCOMPARE(first.value("chips").toStringList().first(), QStringLiteral("Home Collection: 10.0%"));
        QCOMPARE(pagesAsked(DiscountHarness::logsPath()), QList<int>{1});
    }

    // 45 logs in three pages: page 2, then 3, then nothing further; a reload starts at
    // page 1 again and goes on with page 2.
    void logPages()
    {
        // The pages hold 20, 20 and 5 logs. After the third the controller knows from the totals
        // that it has reached the end, so the last scroll sends nothing and no page 4 is recorded.
        serveLogs(m_h.stub, 45);
        auto c = logsTab();
        QCOMPARE(c->model()->count(), 20);
        QCOMPARE(c->countText(), QStringLiteral("45 logs"));
        scrollToTheEnd(*c);
        QCOMPARE(c->model()->count(), 45);
        QCOMPARE(pagesAsked(DiscountHarness::logsPath()), QList<int>({1, 2, 3}));
        // The reload has to put the paging back as well as the rows: with the old position kept,
        // the scroll below would ask for nothing, not for page 2.
        c->refresh();
        settle(*c);
        QCOMPARE(c->model()->count(), 20);
        c->scrolled(1000, 1000);
        settle(*c);
        QCOMPARE(pagesAsked(DiscountHarness::logsPath()), QList<int>({1, 2, 3, 1, 2}));
    }

    void logCounts_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QString>("count");
        QTest::addColumn<int>("rows");
        QTest::newRow("one") << QByteArray(R"({"logs":[{"id":"a"}],"totalItems":1,"totalPages":1})") << "1 log" << 1;
        QTest::newRow("none") << QByteArray(R"({"logs":[],"totalItems":0})") << "0 logs" << 0;
        // The count line is taken from the server's total and not from the rows: two logs without
        // totals still read "0 logs". A missing page count stands for a single page, so scrolling
        // asks for nothing more.
        QTest::newRow("no totals: one page") << QByteArray(R"({"logs":[{"id":"a"},{"id":"b"}]})") << "0 logs" << 2;
    }
    void logCounts()
    {
        QFETCH(QByteArray, page);
        QFETCH(QString, count);
        QFETCH(int, rows);
        // This one answer serves whatever page is asked, so a needless second request would
        // succeed and be seen in the recorded pages.
        m_h.stub.on("GET", DiscountHarness::logsPath(), test::StubReply::envelope(page));
        auto c = logsTab();
        QCOMPARE(c->countText(), count);
        QCOMPARE(c->model()->count(), rows);
        QCOMPARE(c->list()->isEmpty(), rows == 0);
        c->scrolled(1000, 1000);
        // No wait is needed here, as a further page would have raised the flag within the call to
        // scrolled.
        QVERIFY(!c->list()->loadingMore());
        QCOMPARE(pagesAsked(DiscountHarness::logsPath()), QList<int>{1});
    }

    // A first page refused without a message; "Retry" asks for page 1 again.
    void logsRefused()
    {
        // The refusal is in the body's success flag. Its message is empty, so the controller's own
        // text has to fill in.
        m_h.stub.on("GET", DiscountHarness::logsPath(),
                    test::StubReply::json(R"({"success":false,"message":"","data":null})"));
        auto c = logsTab();
        QCOMPARE(c->list()->error(), QStringLiteral("Failed to load discount logs"));
        // Putting the demo back leaves the recorded requests alone, so the list at the end holds
        // both the refused request and the repeated one.
        m_h.reinstall();
        c->refresh();
        settle(*c);
        QCOMPARE(c->list()->error(), QString());
        QCOMPARE(c->model()->count(), 2);
        QCOMPARE(pagesAsked(DiscountHarness::logsPath()), QList<int>({1, 1}));
    }

    void demoLog()
    {
        auto c = logPage(QStringLiteral("dl-0002"));
        QVERIFY(c->hasSummary());
        QCOMPARE(c->summary().value("typeTitle").toString(), QStringLiteral("Fixed Amount"));
        QCOMPARE(c->summary().value("chips").toStringList().at(1), QStringLiteral("Lab Visit: 50.0"));
        QCOMPARE(c->countText(), QStringLiteral("3 items"));
        QCOMPARE(titles(*c).first(), QStringLiteral("Complete Blood Count"));
        QVERIFY(!c->morePages());
        // One request, for page 0: three items fit on the first page.
        QCOMPARE(pagesAsked(DiscountHarness::logPath("dl-0002")), QList<int>{0});
    }

    void itemPages_data()
    {
        QTest::addColumn<int>("reports");
        QTest::addColumn<bool>("flat");
        QTest::addColumn<QList<int>>("pages");
        // Echoing the page asked: an empty page ends the paging.
        QTest::newRow("reports the page asked, nested") << int(Reports::AskedPage) << false << QList<int>({0, 1, 2, 3});
        QTest::newRow("reports the page asked, flat") << int(Reports::AskedPage) << true << QList<int>({0, 1, 2, 3});
        // Here the answer to page 2 already names page 3 of 3, which ends the paging without
        // another request. A server that echoes 2 of 3 leaves one more page to ask for, hence the
        // extra 3 in the rows above.
        QTest::newRow("reports the next page, flat") << int(Reports::NextPage) << true << QList<int>({0, 1, 2});
        QTest::newRow("reports the next page, nested") << int(Reports::NextPage) << false << QList<int>({0, 1, 2});
    }
    // Every item once, in order, whichever page the server reports back; the summary of
    // the first page stays when later pages carry none.
    void itemPages()
    {
        QFETCH(int, reports);
        QFETCH(bool, flat);
        QFETCH(QList<int>, pages);
        serveLog(m_h.stub, 45, Reports(reports), flat);
        auto c = logPage();
        QCOMPARE(c->model()->count(), 20);
        QVERIFY(c->morePages());
        QCOMPARE(c->countText(), QStringLiteral("45 items"));
        scrollToTheEnd(*c);
        QStringList expected;
        // Comparing the whole list from "Test 0" to "Test 44" catches a skipped page, a page added
        // twice and a wrong order at once.
        for (int i = 0; i < 45; ++i)
            expected << QStringLiteral("Test %1").arg(i);
        QCOMPARE(titles(*c), expected);
        QCOMPARE(pagesAsked(DiscountHarness::logPath("dl-x")), pages);
        QVERIFY(!c->morePages());
        QCOMPARE(c->summary().value("total").toInt(), 45);
    }

    void itemCounts_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("count");
        QTest::addColumn<bool>("more");
        // Unlike the log list, a log without totals counts the items it holds.
        QTest::newRow("no totals: the items held, one page")
            << QByteArray(R"({"summary":{"id":"dl-x"},"items":[{"testId":"t-1"},{"testId":"t-2"},{"testId":"t-3"}]})")
            << "3 items" << false;
        QTest::newRow("one item") << QByteArray(R"({"summary":{"id":"dl-x"},"items":[{"testId":"t-1"}]})") << "1 items"
                                  << false;
        // The total of 41 wins over the single item held, and page 1 of 3 leaves more to load.
        QTest::newRow("page 1 of 3") << QByteArray(R"({"summary":{"id":"dl-x"},"items":[{"testId":"t-1"}],"page":1,)"
                                                   R"("totalPages":3,"totalItems":41})")
                                     << "41 items" << true;
        // Page 0 of 2 would promise another page, but an empty page ends the paging whatever the
        // totals say.
        QTest::newRow("no items") << QByteArray(R"({"summary":{"id":"dl-x","discountType":"FIXED"},"items":[],)"
                                                R"("page":0,"totalPages":2,"totalItems":0})")
                                  << "0 items" << false;
    }
    void itemCounts()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, count);
        QFETCH(bool, more);
        m_h.stub.on("GET", DiscountHarness::logPath("dl-x"), test::StubReply::envelope(data));
        auto c = logPage();
        QCOMPARE(c->countText(), count);
        QCOMPARE(c->morePages(), more);
        QVERIFY(c->hasSummary());
        // Only rows without further pages may be scrolled here; "page 1 of 3" would rightly send a
        // second request.
        if (!more) {
            c->scrolled(1000, 1000);
            QVERIFY(!c->list()->loadingMore());
            QCOMPARE(pagesAsked(DiscountHarness::logPath("dl-x")), QList<int>{0});
        }
    }

    void failedFirstPage_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("message");
        QTest::newRow("refused without a message") << "dl-x"
                                                   << "Failed to load discount log";
        QTest::newRow("an unknown log") << "dl-none"
                                        << "Discount log not found";
    }
    // A failed first page shows its message; "Retry" asks for page 0 again and shows the log.
    void failedFirstPage()
    {
        QFETCH(QString, id);
        QFETCH(QString, message);
        // The last argument lists the pages that fail, once each: the retry below gets page 0. For
        // "dl-none" nothing fails on purpose, as the stub does not know that log.
        serveLog(m_h.stub, 5, Reports::AskedPage, false, id == QStringLiteral("dl-x") ? QList<int>{0} : QList<int>{});
        auto c = logPage(id);
        QCOMPARE(c->list()->error(), message);
        QVERIFY(c->list()->isEmpty());
        // The unknown log is swapped for the one served, so both rows end with the same five
        // items; for "dl-x" the id stays as it was.
        c->setLogId(QStringLiteral("dl-x"));
        c->refresh();
        settle(*c);
        QCOMPARE(c->list()->error(), QString());
        QCOMPARE(c->model()->count(), 5);
        // Only the last request is compared, since "dl-x" has been asked twice by now in one row
        // and once in the other.
        QCOMPARE(pagesAsked(DiscountHarness::logPath("dl-x")).last(), 0);
    }

    // A failed further page keeps the items; the next scroll asks for the same page.
    void failedNextPage()
    {
        serveLog(m_h.stub, 45, Reports::NextPage, false, {1});
        auto c = logPage();
        c->scrolled(1000, 1000);
        settle(*c);
        QCOMPARE(c->model()->count(), 20);
        // The position must not move on when a page fails. Otherwise the second scroll would ask
        // for page 2 and leave out items 20 to 39.
        QVERIFY(c->morePages());
        c->scrolled(1000, 1000);
        settle(*c);
        QCOMPARE(c->model()->count(), 40);
        QCOMPARE(pagesAsked(DiscountHarness::logPath("dl-x")), QList<int>({0, 1, 1}));
    }

    // A reload while a further page is out: that page's late answer is dropped.
    void reloadDropsALateNextPage()
    {
        serveLog(m_h.stub, 45, Reports::NextPage, false);
        auto c = logPage();
        // Installed after the first page has come, so it answers only the requests that follow.
        // Page 2, for example, gets items 40 to 44, and the number reported is that of the next
        // page.
        const auto handler = [](const test::RecordedRequest &r) {
            const int page = r.query.queryItemValue("page").toInt();
            Json items = Json::array();
            for (int i = page * 20; i < 45 && i < (page + 1) * 20; ++i)
                items.push_back(Json{{"testName", "Test " + std::to_string(i)}});
            test::StubReply reply = test::StubReply::envelope(QByteArray::fromStdString(
                Json{{"items", items}, {"page", page + 1}, {"totalPages", 3}, {"totalItems", 45}}.dump()));
            // Page 1 is held back for 600 ms while page 0 is answered at once, so the reload
            // overtakes the page asked for before it.
            reply.delayMs = page == 1 ? 600 : 0;
            return reply;
        };
        m_h.stub.on("GET", DiscountHarness::logPath("dl-x"), handler);
        c->scrolled(1000, 1000);
        // Makes sure that page 1 is really on its way when the reload starts; without that there
        // would be no late answer to drop.
        QVERIFY(c->list()->loadingMore());
        c->refresh();
        settle(*c);
        // The reload settles before the delayed answer is in. Without this wait the checks below
        // would pass simply because nothing had come yet.
        QVERIFY(test::lateAnswersDelivered(m_h.stub, &ApiService::network(), DiscountHarness::logPath("dl-x")));
        QCOMPARE(c->model()->count(), 20);
        // Had the late page been added, there would be 40 rows ending with "Test 39".
        QCOMPARE(titles(*c).last(), QStringLiteral("Test 19"));
        // Page 1 is still to be had after its first answer was dropped, and follows on from row 19
        // without a gap.
        c->scrolled(1000, 1000);
        settle(*c);
        QCOMPARE(c->model()->count(), 40);
        QCOMPARE(titles(*c).at(20), QStringLiteral("Test 20"));
    }
};

VELTO_TEST_MAIN(TestDiscountLogs)
#include "tst_discount_logs.moc"

// The settlement list against the stub: the search body of each chip, pages as the view
// nears its end and no further than the last, rows that do not read left out, a row
// without an id that opens nothing, and a failed first page.

#include "lab_settlement_list_screen_controller.h"
#include "router.h"
#include "test_main.h"

#include "finance_harness.h"
#include "stub_backend.h"

#include <QAbstractItemModelTester>
#include <QtTest>

#include <nlohmann/json.hpp>

using namespace velto;
using Json = nlohmann::ordered_json;

// Runs the settlement list controller and its model against a stub server and compares the search
// requests it sends with the rows it then holds. Tests usually set the stub's pages, call opened()
// for a controller with page 1 loaded, then press a chip, scroll or open a row, calling settle()
// before they look at the result of a load. The stub's request log is shared, so init() empties it
// and a test counts its own searches, the one made on opening included.
class TestSettlementList : public QObject
{
    Q_OBJECT

    test::FinanceHarness m_h;

    QList<test::RecordedRequest> searches() const { return m_h.stub.requestsTo(test::FinanceHarness::searchPath()); }
    // Needs at least one recorded search, since last() must not be called on an empty list; after
    // opened() there is one.
    Json lastSearch() const { return Json::parse(searches().last().body.toStdString()); }

    std::unique_ptr<LabSettlementListScreenController> opened()
    {
        auto c = std::make_unique<LabSettlementListScreenController>();
        // Lab and location are set before start(), because start() sends the first search and that
        // search already carries the lab id.
        c->setLabId(QStringLiteral("LAB-001"));
        c->setLocation(QStringLiteral("/labs/LAB-001/settlements/list"));
        c->start();
        settle(*c);
        return c;
    }
    static void settle(LabSettlementListScreenController &c)
    {
        // Waits for both kinds of load: the first page, which replaces the rows, and a further
        // page, which adds to them. When neither is running it returns at once, so it may be
        // called after a scroll that asks for nothing.
        QVERIFY(QTest::qWaitFor([&] { return !c.model()->loading() && !c.model()->loadingMore(); }, 10000));
    }
    static QVariantMap rowAt(const LabSettlementListScreenController &c, int row)
    {
        return c.model()->data(c.model()->index(row), SettlementListModel::RowRole).toMap();
    }

private slots:
    void initTestCase() { m_h.start(); }
    void cleanupTestCase() { m_h.finish(); }
    void init()
    {
        m_h.reinstall();
        m_h.stub.clearRequests();
    }

    void chipsAskForTheirStatus_data()
    {
        QTest::addColumn<QString>("chip");
        QTest::addColumn<QString>("status"); // "" for null
        QTest::addColumn<int>("rows");
        // The standard list holds four settlements, and the counts of the four status chips add up
        // to it: 1 + 0 + 2 + 1. Processing has none, which covers a chip that ends in an empty
        // list.
        QTest::newRow("All") << ""
                             << "" << 4;
        QTest::newRow("Pending") << "PENDING"
                                 << "PENDING" << 1;
        QTest::newRow("Processing") << "PROCESSING"
                                    << "PROCESSING" << 0;
        QTest::newRow("Completed") << "COMPLETED"
                                   << "COMPLETED" << 2;
        QTest::newRow("Failed") << "FAILED"
                                << "FAILED" << 1;
    }
    void chipsAskForTheirStatus()
    {
        QFETCH(QString, chip);
        QFETCH(QString, status);
        QFETCH(int, rows);
        auto c = opened();
        // Attached after the first page so that it follows the clearing and refilling that a chip
        // causes, and reports broken model signals as test failures. The controller is its parent
        // and deletes it.
        new QAbstractItemModelTester(c->model(), QAbstractItemModelTester::FailureReportingMode::QtTest, c.get());
        // On opening: page 1 of ten, newest first, the lab and no status; every other key null.
        const Json first = lastSearch();
        // Counts the null keys too, so a key dropped from the body or added to it fails here.
        QCOMPARE(first.size(), size_t(29));
        QCOMPARE(first["pageNumber"], 1);
        QCOMPARE(first["pageSize"], 10);
        QCOMPARE(first["sortOn"], "createdAt");
        QCOMPARE(first["sortOrder"], "desc");
        QCOMPARE(first["labId"], "LAB-001");
        QVERIFY(first["status"].is_null());
        QCOMPARE(c->model()->count(), 4);

        c->changeStatus(chip);
        // The rows go at once and the spinner shows while page 1 comes.
        QVERIFY(c->model()->loading());
        QVERIFY(c->model()->isEmpty());
        settle(*c);
        const Json body = lastSearch();
        QCOMPARE(body["pageNumber"], 1);
        // The chip for all settlements has the value "", which is sent as a JSON null and not as
        // an empty string; a default Json is that null.
        QCOMPARE(body["status"], status.isEmpty() ? Json() : Json(status.toStdString()));
        QCOMPARE(c->model()->count(), rows);
        QCOMPARE(c->status(), chip);
        for (const QVariant &v : c->chips()) {
            const QVariantMap m = v.toMap();
            // Compares both ways, so the chosen chip must be marked and the others must not be.
            QCOMPARE(m.value("selected").toBool(), m.value("value").toString() == chip);
        }
    }

    // Pressing the chosen chip again loads page 1 again.
    void chosenChipReloads()
    {
        auto c = opened();
        c->changeStatus(QStringLiteral("FAILED"));
        settle(*c);
        const auto before = searches().size();
        c->changeStatus(QStringLiteral("FAILED"));
        settle(*c);
        QCOMPARE(searches().size(), before + 1);
        QCOMPARE(lastSearch()["pageNumber"], 1);
    }

    void pagesAsTheViewNearsItsEnd()
    {
        // 25 settlements at ten a page make three pages: 10, 10 and 5 rows, so the count goes 10,
        // 20, 25.
        test::serveSettlementPages(m_h.stub, 25);
        auto c = opened();
        QCOMPARE(c->model()->count(), 10);
        QCOMPARE(c->model()->totalPages(), 3);
        // 200 px from the end is not near enough yet at 201.
        c->scrolled(799, 1000);
        QCOMPARE(searches().size(), 1);
        c->scrolled(800, 1000);
        settle(*c);
        QCOMPARE(lastSearch()["pageNumber"], 2);
        QCOMPARE(c->model()->count(), 20);
        c->scrolled(2000, 2000);
        settle(*c);
        QCOMPARE(lastSearch()["pageNumber"], 3);
        QCOMPARE(c->model()->count(), 25);
        // After the last page nothing more is asked for.
        c->scrolled(2500, 2500);
        settle(*c);
        // One search from opening and one for each of the two scrolls that loaded a page.
        QCOMPARE(searches().size(), 3);
    }

    void noPagesStopsLoading()
    {
        test::serveSettlementPages(m_h.stub, 0);
        auto c = opened();
        QCOMPARE(c->model()->totalPages(), 0);
        // With no content the distance to the end is 0, well within the 200 px that ask for more,
        // so it is the page count of 0 that must hold the next page back.
        c->scrolled(0, 0);
        c->fill(0, 0);
        QCOMPARE(searches().size(), 1);
        QVERIFY(c->model()->isEmpty());
        QVERIFY(c->model()->error().isEmpty()); // the empty view, not the error view
    }

    void rowsThatDoNotReadAreLeftOut()
    {
        // The given rows take the place of the first ones: one has a status the list does not
        // know, the other is not an object. Page 1 therefore keeps 10 - 2 = 8 rows. A row with no
        // status at all is still read, as rowTexts shows.
        test::serveSettlementPages(m_h.stub, 12, {R"({"id":"stl-bad","status":"ON_HOLD"})", R"(42)"});
        auto c = opened();
        QCOMPARE(c->model()->count(), 8);
        QCOMPARE(c->model()->rowOf(QStringLiteral("stl-bad")), -1);
        // The number is that of the next page to ask for, so it is 2 once page 1 is in.
        QCOMPARE(c->model()->pageNumber(), 2); // the page still counts as loaded
    }

    // A row without an id would open "/labs/LAB-001/settlements/" and so a page of no
    // settlement: it opens nothing.
    void rowWithoutIdIsInert()
    {
        test::serveSettlementPages(m_h.stub, 3, {R"({"settlementReferenceNo":"STL/NO/ID","status":"FAILED"})"});
        auto c = opened();
        // The router is one shared instance, so the test sets a known location first; otherwise an
        // unchanged location would prove nothing.
        Router::instance()->go(QStringLiteral("/labs/LAB-001/settlements/list"));
        QCOMPARE(rowAt(*c, 0).value("reference").toString(), QStringLiteral("STL/NO/ID"));
        QCOMPARE(rowAt(*c, 0).value("openable").toBool(), false);
        c->openRow(0);
        QCOMPARE(Router::instance()->currentLocation(), QStringLiteral("/labs/LAB-001/settlements/list"));
        // The second row is one of the stub's own and has an id, which shows that opening works
        // and that row 0 stayed shut for want of one.
        c->openRow(1);
        QCOMPARE(Router::instance()->currentLocation(), QStringLiteral("/labs/LAB-001/settlements/stl-f02"));
        // Takes the opened page off again, so that the shared router does not carry it into the
        // next test.
        Router::instance()->pop();
    }

    void rowTexts_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        const QByteArray full = R"({"id":"a","settlementReferenceNo":"STL/1","settlementPeriodStart":"2024-03-01",)"
                                R"("settlementPeriodEnd":"2024-03-31","status":"COMPLETED",)"
                                R"("settlementDirection":"VELTO_TO_LAB","createdAt":"2024-04-05T10:00:00Z"})";
        QTest::newRow("period") << full << "period"
                                << "1 Mar 2024 → 31 Mar 2024";
        // A period without its start is a plain "-" here, whereas the detail screen still shows
        // the end date after the arrow.
        QTest::newRow("no start") << QByteArray(R"({"id":"a","settlementPeriodEnd":"2024-03-31"})") << "period"
                                  << "-";
        QTest::newRow("reference") << full << "reference"
                                   << "STL/1";
        QTest::newRow("no reference") << QByteArray(R"({"id":"a"})") << "reference"
                                      << "-";
        QTest::newRow("status") << full << "statusTitle"
                                << "Completed";
        QTest::newRow("status colour") << full << "statusColor"
                                       << "success";
        QTest::newRow("no status") << QByteArray(R"({"id":"a"})") << "statusTitle"
                                   << "Unknown";
        // A cancelled settlement has a colour of its own choosing, the muted one also used where
        // there is no direction.
        QTest::newRow("cancelled muted") << QByteArray(R"({"id":"a","status":"CANCELLED"})") << "statusColor"
                                         << "textMuted";
        QTest::newRow("velto owes") << full << "directionText"
                                    << "Velto owes lab";
        QTest::newRow("lab owes") << QByteArray(R"({"id":"a","settlementDirection":"LAB_TO_VELTO"})") << "directionText"
                                  << "Lab owes Velto";
        QTest::newRow("lab owes colour") << QByteArray(R"({"id":"a","settlementDirection":"LAB_TO_VELTO"})")
                                         << "directionColor"
                                         << "warning";
        QTest::newRow("no direction") << QByteArray(R"({"id":"a"})") << "directionText"
                                      << "No payment";
        QTest::newRow("no direction colour") << QByteArray(R"({"id":"a"})") << "directionColor"
                                             << "textMuted";
        // The date comes from createdAt, the one timestamp in this row's JSON; when that is empty
        // the text is "-".
        QTest::newRow("updated") << full << "updated"
                                 << "5 Apr 2024";
        QTest::newRow("not updated") << QByteArray(R"({"id":"a","createdAt":""})") << "updated"
                                     << "-";
    }
    void rowTexts()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        test::serveSettlementPages(m_h.stub, 1, {json});
        auto c = opened();
        // One settlement is served and the given row replaces it, so row 0 is the row under test.
        // The check also fails if the JSON was left out as unreadable.
        QCOMPARE(c->model()->count(), 1);
        QCOMPARE(rowAt(*c, 0).value(key).toString(), expected);
    }

    void failedFirstPageShowsItsMessage()
    {
        m_h.stub.on("POST", test::FinanceHarness::searchPath(), test::StubReply::json(R"({"message":"down"})", 503));
        auto c = opened();
        QVERIFY(c->model()->isEmpty());
        // The list shows a fixed message and not the server's "down", unlike the payment toast on
        // the detail screen, which repeats the server's words.
        QCOMPARE(c->model()->error(), QStringLiteral("Error posting data"));
    }
};

VELTO_TEST_MAIN(TestSettlementList)
#include "tst_settlement_list.moc"

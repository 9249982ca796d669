// The order list: the search body, the presets of the location's query, the title rule,
// and the screen's controller against the demo orders: pages as the view scrolls, the
// delayed search, "Clear filters" with a search still waiting, a superseded answer that
// arrives late, the deferred sheet values, the row patch and the capability gate.

#include "api_service.h"
#include "lab_orders_screen_controller.h"
#include "order/lab_order_api.h"
#include "order_access.h"
#include "test_main.h"

#include "async_wait.h"
#include "widget_helper.h"

#include "order_harness.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using namespace velto;
using Json = nlohmann::ordered_json;

namespace {

// Parses a recorded body into the order-preserving JSON type, so the cases can read single fields.
// A body that is not JSON makes the parser throw, so pass only requests that carry one.
Json bodyOf(const test::RecordedRequest &request)
{
    return Json::parse(request.body.toStdString());
}

} // namespace

// The data-driven cases build queries, filters and titles directly; the others run a real
// controller against one shared harness. initTestCase starts it once, and init empties its request
// record and sets the grant before each case, so request counts begin at zero. A case that puts
// its own handler on the orders path takes it off again at its end, because init does not.
class TestOrderList : public QObject
{
    Q_OBJECT

    test::OrderHarness m_h;

    // Reads the stub's record anew on each call, so a QTRY_COMPARE on its size sees requests that
    // arrive while it waits. The cases take first() as the oldest request and last() as the
    // newest, and both need a list that is not empty.
    QList<test::RecordedRequest> searches() const { return m_h.stub.requestsTo(test::OrderHarness::ordersPath()); }

    // A controller on LAB-001 that has loaded its first page.
    std::unique_ptr<LabOrdersScreenController> opened(const QString &location = QStringLiteral("/labs/LAB-001/orders"))
    {
        auto c = std::make_unique<LabOrdersScreenController>();
        // Lab, location and delay are set before start(), which asks for the first page.
        c->setLabId(QStringLiteral("LAB-001"));
        c->setLocation(location);
        // The delay must stay well below the 150 and 200 ms that later cases wait to show that no
        // second search follows. With a longer one those checks would end before the timer could
        // fire.
        c->setSearchDelay(60);
        c->start();
        // qWaitFor tests its condition before it waits, so this works because loading() is already
        // true when start() returns. A failed page ends the loading too, which
        // failedFirstPageShowsItsMessage needs.
        test::mustCome(QTest::qWaitFor([&] { return !c->model()->loading(); }, 10000), "the first page");
        return c;
    }

private slots:
    // The controller cases count on 25 orders with this argument, in pages of 10, 10 and 5. Other
    // demo data would change their totals.
    void initTestCase() { m_h.start(test::kDemoOlderOrders); }
    void cleanupTestCase() { m_h.finish(); }
    void init()
    {
        m_h.stub.clearRequests();
        // withoutTheCapabilityNothingIsSent swaps this grant for another, so it is given again
        // before each case.
        m_h.grant({QStringLiteral("LAB_ORDR:VIEW")});
    }

    // Each row pairs short keys, such as statuses=A,B;archived=false, with the exact JSON text
    // expected. Text is compared, so the order of the fields matters as much as their values.
    void searchBody_data()
    {
        QTest::addColumn<QString>("query"); // what to set, as short keys
        QTest::addColumn<QString>("expected");
        // Page 2 is set by the case itself, while the page size of 10 is the query's own default.
        const QString head = R"({"labId":"LAB-001","pageNumber":2,"pageSize":10,)";
        QTest::newRow("defaults") << "" << head + R"("sortOn":"dateCreated","sortOrder":"desc"})";
        QTest::newRow("search") << "q=CBC"
                                << head + R"("sortOn":"dateCreated","sortOrder":"desc","queryString":"CBC"})";
        // These keys set empty texts and empty lists instead of leaving the fields unset. Both
        // must vanish, which gives the same body as the defaults row.
        QTest::newRow("empty texts and lists are left out")
            << "q=;statuses=;department=;appointment=" << head + R"("sortOn":"dateCreated","sortOrder":"desc"})";
        // The archived=false part must reach the body: a flag that is unset is left out, but one
        // set to false is a filter of its own.
        QTest::newRow("every filter")
            << "q=x;statuses=A,B;stages=S;department=PATHOLOGY;serviceType=LAB_VISIT;payment=ONLINE;archived=false;"
               "sla=true;appointment=TODAY"
            << head + R"("sortOn":"dateCreated","sortOrder":"desc","queryString":"x","statuses":["A","B"],)"
                      R"("currentStages":["S"],"department":"PATHOLOGY","serviceType":"LAB_VISIT",)"
                      R"("paymentOption":"ONLINE","archived":false,"slaBreached":true,"appointment":"TODAY"})";
        // A missing sort field is written as null, unlike the empty filters, which are dropped
        // from the body.
        QTest::newRow("sort reset by the sheet")
            << "sort=null;order=asc" << head + R"("sortOn":null,"sortOrder":"asc"})";
    }
    // Translates the row's keys into query fields and compares the dumped body. A key that no
    // branch knows is passed over without a failure, so a new filter needs its own branch here.
    void searchBody()
    {
        QFETCH(QString, query);
        QFETCH(QString, expected);
        OrderListQuery q;
        q.labId = QStringLiteral("LAB-001");
        q.pageNumber = 2;
        // SkipEmptyParts makes the empty text of the defaults row give no pairs at all.
        for (const QString &pair : query.split(u';', Qt::SkipEmptyParts)) {
            const QString key = pair.section(u'=', 0, 0);
            // Takes the rest of the pair after the first equals sign, so a value may contain one
            // itself.
            const QString value = pair.section(u'=', 1);
            // Splitting an empty text would give a list with one empty entry, so that case is
            // turned into an empty list by hand. "A,B" gives two entries.
            const QStringList list = value.isEmpty() ? QStringList() : value.split(u',');
            if (key == u"q")
                q.searchQuery = value;
            else if (key == u"statuses")
                q.filters.statuses = list;
            else if (key == u"stages")
                q.filters.stages = list;
            else if (key == u"department")
                q.filters.department = value;
            else if (key == u"serviceType")
                q.filters.serviceType = value;
            else if (key == u"payment")
                q.filters.paymentOption = value;
            else if (key == u"archived")
                q.filters.archived = value == u"true";
            else if (key == u"sla")
                q.filters.slaBreached = value == u"true";
            else if (key == u"appointment")
                q.filters.appointment = value;
            else if (key == u"sort")
                q.sortField = std::nullopt;
            else if (key == u"order")
                q.sortOrder = value;
        }
        QCOMPARE(QString::fromStdString(q.body().dump()), expected);
    }

    // Each row gives a location and the presets it must produce. An invalid QVariant stands for a
    // filter that stays unset, and count is what appliedCount() must return.
    void locationPresets_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QVariant>("statuses");
        QTest::addColumn<QVariant>("stages");
        QTest::addColumn<QVariant>("slaBreached");
        QTest::addColumn<QVariant>("appointment");
        QTest::addColumn<int>("count");
        const QVariant none;
        const QString base = QStringLiteral("/labs/LAB-001/orders");
        QTest::newRow("no query") << base << none << none << none << none << 0;
        // The singular key takes its value whole, so "A,B" is one status. The plural key in the
        // next row splits the same text into two.
        QTest::newRow("status keeps its comma")
            << base + "?status=A,B" << QVariant(QStringList{"A,B"}) << none << none << none << 1;
        QTest::newRow("statuses split") << base + "?statuses=A,B" << QVariant(QStringList{"A", "B"}) << none << none
                                        << none << 1;
        // The singular key wins wherever it stands: here it follows the plural one, and in the
        // next row it comes before it.
        QTest::newRow("status wins over statuses")
            << base + "?statuses=A,B&status=C" << QVariant(QStringList{"C"}) << none << none << none << 1;
        QTest::newRow("stage and stages")
            << base + "?stage=X,Y&stages=Z" << none << QVariant(QStringList{"X,Y"}) << none << none << 1;
        // Stage names keep the case they were written in, whereas the appointment value today
        // becomes TODAY further down.
        QTest::newRow("stages split, case kept") << base + "?stages=processing,Done" << none
                                                 << QVariant(QStringList{"processing", "Done"}) << none << none << 1;
        QTest::newRow("slaBreached TRUE") << base + "?slaBreached=TRUE" << none << none << QVariant(true) << none << 1;
        // A text such as yes sets the flag to false; it does not leave it unset, so the filter
        // still counts as one.
        QTest::newRow("slaBreached yes is false")
            << base + "?slaBreached=yes" << none << none << QVariant(false) << none << 1;
        QTest::newRow("appointment today")
            << base + "?appointment=today" << none << none << none << QVariant("TODAY") << 1;
        QTest::newRow("appointment PENDING")
            << base + "?appointment=PENDING" << none << none << none << QVariant("PENDING") << 1;
        // An appointment value that is not accepted leaves the filter unset and the count at 0.
        QTest::newRow("appointment OVERDUE ignored")
            << base + "?appointment=OVERDUE" << none << none << none << none << 0;
        // The count is of filters, not of their entries: the statuses A and B above make 1, and
        // two different filters make 2.
        QTest::newRow("badge of two") << base + "?appointment=TODAY&slaBreached=true" << none << none << QVariant(true)
                                      << QVariant("TODAY") << 2;
        // The %20 is decoded to a space, and the unrelated key adds nothing to the count.
        QTest::newRow("encoded value") << base + "?status=ON%20HOLD&other=1" << QVariant(QStringList{"ON HOLD"}) << none
                                       << none << none << 1;
    }
    void locationPresets()
    {
        QFETCH(QString, location);
        QFETCH(QVariant, statuses);
        QFETCH(QVariant, stages);
        QFETCH(QVariant, slaBreached);
        QFETCH(QVariant, appointment);
        QFETCH(int, count);
        const OrderListFilters f = OrderListFilters::fromLocation(location);
        // Turning each optional into a QVariant keeps unset apart from set but empty: an invalid
        // variant does not equal one that holds an empty list.
        QCOMPARE(f.statuses ? QVariant(*f.statuses) : QVariant(), statuses);
        QCOMPARE(f.stages ? QVariant(*f.stages) : QVariant(), stages);
        QCOMPARE(f.slaBreached ? QVariant(*f.slaBreached) : QVariant(), slaBreached);
        QCOMPARE(f.appointment ? QVariant(*f.appointment) : QVariant(), appointment);
        QCOMPARE(f.appliedCount(), count);
    }

    void title_data()
    {
        QTest::addColumn<QStringList>("granted");
        QTest::addColumn<QString>("title");
        QTest::newRow("nothing") << QStringList{} << "Orders";
        // Both kinds of grant together give Tasks; a collection grant alone, in the next row,
        // gives Collections.
        QTest::newRow("device and collection")
            << QStringList{"PDR:7:LAB_ORDR:COLLECT_SAMPLE", "PDR:7:DEVICE:CALIBRATE"} << "Tasks";
        QTest::newRow("collection") << QStringList{"PDR:7:LAB_ORDR:MARK_ENROUTE"} << "Collections";
        // Without the PDR:7: part in front, the grant has no effect on the title. The wildcard in
        // the next row has that part but names no single capability.
        QTest::newRow("bare string is not explicit") << QStringList{"DEVICE:MAINTAIN"} << "Orders";
        QTest::newRow("wildcard is not explicit") << QStringList{"PDR:7:LAB_ORDR:*"} << "Orders";
    }
    // titleFor() is static and gets an authorizer built from the row, so the harness's own grant
    // plays no part.
    void title()
    {
        QFETCH(QStringList, granted);
        QFETCH(QString, title);
        QCOMPARE(LabOrdersScreenController::titleFor(CapabilityAuthorizer(granted)), title);
    }

    void pagesAsTheViewScrolls()
    {
        auto c = opened();
        // Checks the model's signals against its rows at each change, so a page added with wrong
        // insert signals fails even when the counts are right.
        QAbstractItemModelTester tester(c->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(c->model()->count(), 10);
        QCOMPARE(c->model()->totalCount(), 25);
        QCOMPARE(bodyOf(searches().first())["pageNumber"], 1);
        QCOMPARE(bodyOf(searches().first())["pageSize"], 10);
        // The newest first.
        QVERIFY(c->model()->at(0).createdAt >= c->model()->at(9).createdAt);

        // 900 pixels are still left below this position, so no page may be asked for.
        c->scrolled(100, 1000);
        QCOMPARE(searches().size(), 1);
        // 1000 - 701 leaves 299, just inside the limit.
        c->scrolled(701, 1000); // within 300 pixels of the end
        QTRY_COMPARE(c->model()->count(), 20);
        QCOMPARE(bodyOf(searches().last())["pageNumber"], 2);
        c->scrolled(2000, 2000);
        QTRY_COMPARE(c->model()->count(), 25);
        QVERIFY(!c->model()->loadingMore());
        // All 25 rows are loaded, so this scroll must stay silent. The short wait gives a wrongly
        // sent fourth request time to show up.
        c->scrolled(2500, 2500);
        QTest::qWait(50);
        QCOMPARE(searches().size(), 3); // three pages of three: nothing more to ask
    }

    // Two texts set within one delay must lead to a single request that carries the second.
    void searchWaitsForTheLastKey()
    {
        auto c = opened();
        m_h.stub.clearRequests();
        c->setSearchText(QStringLiteral("Priy"));
        QVERIFY(c->hasSearchText());
        c->setSearchText(QStringLiteral("Priya"));
        QTRY_COMPARE(searches().size(), 1);
        // The stub records a request before the model has its answer, so the rows are read only
        // after loading ends.
        QTRY_VERIFY(!c->model()->loading());
        QCOMPARE(bodyOf(searches().first())["queryString"], "Priya");
        QCOMPARE(bodyOf(searches().first())["pageNumber"], 1);
        QVERIFY(c->filtered());
        // More than twice the delay of 60, so a timer left over from the first text would have
        // fired by now.
        QTest::qWait(150);
        QCOMPARE(searches().size(), 1);
        // With no rows the loop below would pass without comparing anything.
        QVERIFY(c->model()->count() > 0);
        for (int row = 0; row < c->model()->count(); ++row)
            QCOMPARE(c->model()->data(c->model()->index(row), LabOrderListModel::PatientNameRole).toString(),
                     QString("Priya Sharma"));
    }

    void clearFiltersDropsAWaitingSearch()
    {
        auto c = opened(QStringLiteral("/labs/LAB-001/orders?slaBreached=true"));
        QCOMPARE(c->appliedFilterCount(), 1);
        // Sets a sort that differs from the default, so the end of the case can tell a kept sort
        // from a reset one.
        c->applyFilters({{"slaBreached", true}, {"sortField", "total"}, {"sortOrder", "asc"}});
        // applyFilters() sends later, so last() is at first still the opening request; the macro
        // reads again until the sorted one arrives.
        QTRY_COMPARE(bodyOf(searches().last())["sortOn"], "total");
        QTRY_VERIFY(!c->model()->loading());
        m_h.stub.clearRequests();

        // Starts the delay, and the reset comes before it has run out. The reset must stop the
        // waiting search and send one request of its own.
        c->setSearchText(QStringLiteral("meena"));
        c->resetAllFilters();
        // These checks do not wait: the reset must clear its state within the call, before an
        // answer is in.
        QCOMPARE(c->appliedFilterCount(), 0);
        QVERIFY(!c->filtersSet());
        QVERIFY(!c->hasSearchText());
        QVERIFY(!c->searchPending());
        QTRY_COMPARE(searches().size(), 1);
        QTest::qWait(200); // past the search delay
        QCOMPARE(searches().size(), 1);
        const Json body = bodyOf(searches().first());
        QVERIFY(!body.contains("queryString"));
        QVERIFY(!body.contains("slaBreached"));
        QCOMPARE(body["sortOn"], "total"); // the sort stays
        QCOMPARE(body["sortOrder"], "asc");
        QTRY_COMPARE(c->model()->totalCount(), 25);
    }

    // A slow search answer that the clear button has superseded arrives last: the list
    // keeps the answer of the clear.
    void supersededAnswerArrivesLate()
    {
        auto c = opened();
        const QString path = test::OrderHarness::ordersPath();
        // Fetched before on() puts another handler in its place. The new one holds this copy and
        // calls it for the real answer.
        const test::StubHandler demo = m_h.stub.handler("POST", path);
        m_h.stub.on("POST", path, [demo](const test::RecordedRequest &r) {
            test::StubReply reply = demo(r);
            // The search is held back by 500 ms while the clear's request, which has no
            // queryString, is not, so the answers arrive in reverse order.
            if (r.body.contains("queryString"))
                reply.delayMs = 500;
            return reply;
        });
        m_h.stub.clearRequests();
        c->setSearchText(QStringLiteral("Priya"));
        // Waits until the search has really been sent; a clear during the delay would just drop
        // it, and no answer could be superseded.
        QTRY_COMPARE(searches().size(), 1);
        c->clearSearch();
        QTRY_COMPARE(searches().size(), 2);
        QTRY_VERIFY(!c->model()->loading());
        QCOMPARE(c->model()->totalCount(), 25);
        // Without this wait the checks below would pass simply because the slow answer was still
        // on its way.
        QVERIFY(test::lateAnswersDelivered(m_h.stub, &ApiService::network(), path)); // the slow answer has come
        QCOMPARE(c->model()->count(), 10);
        QCOMPARE(c->model()->totalCount(), 25);
        QVERIFY(!c->model()->loading());
        m_h.stub.remove("POST", path);
    }

    void sheetValuesApplyOnTheNextTurn()
    {
        auto c = opened();
        m_h.stub.clearRequests();
        QSignalSpy changed(c.get(), &LabOrdersScreenController::queryChanged);
        // The empty list and the invalid value both mean no filter, while archived=false is one.
        // Together with statuses that makes the count of 2 checked below.
        c->applyFilters({{"statuses", QStringList{"CANCELLED"}},
                         {"stages", QStringList{}},
                         {"department", QVariant()},
                         {"archived", false},
                         {"sortField", "dateCreated"},
                         {"sortOrder", "desc"}});
        // Neither the request nor the signal may happen inside applyFilters(). The event loop runs
        // again only in the QTRY_COMPARE that follows.
        QCOMPARE(searches().size(), 0);
        QCOMPARE(changed.size(), 0);
        QTRY_COMPARE(searches().size(), 1);
        const Json body = bodyOf(searches().first());
        QCOMPARE(body["statuses"], Json::array({"CANCELLED"}));
        QVERIFY(!body.contains("currentStages"));
        QCOMPARE(body["archived"], false);
        QCOMPARE(c->appliedFilterCount(), 2);
        QTRY_VERIFY(!c->model()->loading());
        QVERIFY(c->model()->count() > 0);
        for (const LabOrderListItem &row : c->model()->rows())
            QCOMPARE(row.status, QString("CANCELLED"));
        // The empty list that was handed in is read back as unset, not as an empty list.
        QCOMPARE(c->filters().value("stages"), QVariant());
    }

    // Confirms an order directly through the API, then hands the answer to the controller and
    // checks that one row is patched in place without a new search.
    void rowPatchAfterAnAction()
    {
        auto c = opened();
        LabOrderListModel *model = c->model();
        // Picks a row that the confirm call can act on; if several match, the last one is used.
        int row = -1;
        for (int r = 0; r < model->count(); ++r) {
            if (model->at(r).status == QLatin1String("PENDING_PROVIDER_CONFIRMATION"))
                row = r;
        }
        QVERIFY(row >= 0);
        // A copy, because the row in the model is about to change.
        const LabOrderListItem before = model->at(row);
        QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
        const auto answer = test::await(
            LabOrderApi().callTypedEndpoint(before.labId, before.id, "confirm", std::nullopt));
        QVERIFY(answer.success && answer.data);
        m_h.stub.clearRequests();

        c->orderUpdated(orders::toVariant(*answer.data));
        // One dataChanged signal means the row was updated where it stands.
        QCOMPARE(changed.size(), 1);
        const LabOrderListItem after = model->at(row);
        QCOMPARE(after.id, before.id);
        QCOMPARE(after.status, QString("PROVIDER_CONFIRMED"));
        QCOMPARE(after.statusLabel, QString("Confirmed"));
        QVERIFY(after.allowedEvents != before.allowedEvents);
        QCOMPARE(after.patientName, before.patientName);
        QCOMPARE(after.createdAt, before.createdAt);
        QCOMPARE(model->totalCount(), 25);
        QCOMPARE(searches().size(), 0);

        // An order that is not in the list, and a value that is no order, change nothing.
        c->orderUpdated(orders::toVariant(answer.data->with<&LabOrderItem::id>(QStringLiteral("ORD-NOPE"))));
        c->orderUpdated(QVariant(QStringLiteral("not an order")));
        QCOMPARE(changed.size(), 1);
    }

    void failedFirstPageShowsItsMessage()
    {
        const QString path = test::OrderHarness::ordersPath();
        // Set before opened(), so that the very first page fails.
        m_h.stub.on("POST", path, test::StubReply::json(R"({"success":false,"message":"Search is down","data":null})"));
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        auto c = opened();
        QCOMPARE(c->model()->error(), QString("Search is down"));
        QVERIFY(c->model()->isEmpty());
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(toasts.first().at(0).toString(), QString("Search is down"));
        QCOMPARE(toasts.first().at(1).toString(), QString("error"));

        // This answer reports success, but its one row holds nothing except an id and does not
        // read as an order. The message then has a prefix of its own, where the earlier toast
        // showed the server's text alone.
        m_h.stub.on(
            "POST", path,
            test::StubReply::json(
                R"({"success":true,"message":"","data":{"pageNo":1,"totalCount":1,"totalPages":1,"rows":[{"id":3}]}})"));
        c->refresh();
        QTRY_COMPARE(toasts.size(), 2);
        QVERIFY(toasts.last().at(0).toString().startsWith("Error loading orders: "));
        m_h.stub.remove("POST", path);
    }

    void withoutTheCapabilityNothingIsSent()
    {
        m_h.grant({QStringLiteral("LAB:READ")});
        // Built here and not by opened(), so that canView() can be checked before start().
        LabOrdersScreenController c;
        c.setLabId(QStringLiteral("LAB-001"));
        QVERIFY(!c.canView());
        QVERIFY(c.hasUser());
        c.start();
        c.refresh();
        QTest::qWait(50);
        QCOMPARE(searches().size(), 0);
        // A controller that already exists must follow a change of grant. More than one signal is
        // accepted, as only the final state matters.
        QSignalSpy access(&c, &LabOrdersScreenController::accessChanged);
        m_h.grant({QStringLiteral("LAB_ORDR:VIEW")});
        QVERIFY(access.size() >= 1);
        QVERIFY(c.canView());
    }
};

// The class is declared in a source file, so the moc output is included after it.
VELTO_TEST_GUILESS_MAIN(TestOrderList)
#include "tst_order_list.moc"

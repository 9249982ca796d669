// The lab test list against the demo catalogue: the search body with its ten keys, the
// "mapped" preset of the location, pages as the view scrolls, a superseded answer that
// arrives late, the badge and the applied-filter chips, both "Clear filters", and the
// mapping actions (form, switch, removal) reloading page 1 with the server's message.

#include "api_service.h"
#include "catalog_api.h"
#include "lab_test_form_controller.h"
#include "lab_tests_screen_controller.h"
#include "router.h"
#include "test_main.h"

#include "async_wait.h"
#include "widget_helper.h"

#include "catalogue_harness.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <nlohmann/json.hpp>

using namespace velto;
using Json = nlohmann::ordered_json;

namespace {

// Turns a recorded request back into JSON. Json is the ordered variant here, so members keep the
// order in which they were sent.
Json bodyOf(const test::RecordedRequest &request)
{
    // A body that is empty or not JSON makes parse throw instead of returning null, so a broken
    // request stops the test before a comparison can mislead.
    return Json::parse(request.body.toStdString());
}

} // namespace

// One harness serves the whole class. A test usually opens a controller, acts on it, waits for the
// page to settle and then reads both the model and the requests the stub recorded, so it checks
// what was asked as well as what is shown.
class TestLabTestList : public QObject
{
    Q_OBJECT

    test::CatalogueHarness m_h;

    // Read afresh from the stub at each call, so QTRY_COMPARE(searches().size(), n) can poll it.
    // The count starts from the last clearRequests(), which is why tests clear just before the
    // action they measure.
    QList<test::RecordedRequest> searches() const { return m_h.stub.requestsTo(test::CatalogueHarness::searchPath()); }
    // Needs at least one recorded search, since last() must not be called on an empty list. Wait
    // for the expected count or for the page to settle first.
    Json lastSearch() const { return bodyOf(searches().last()); }

    // A controller on LAB-001 that has loaded its first page.
    std::unique_ptr<LabTestsScreenController> opened(const QString &location = QStringLiteral("/labs/LAB-001/tests"))
    {
        // The lab, the location and the delay are all set before start(), so the first request
        // already carries the lab and the preset from the location.
        auto c = std::make_unique<LabTestsScreenController>();
        c->setLabId(QStringLiteral("LAB-001"));
        c->setLocation(location);
        // A short typing delay keeps the search tests quick. It is still a delay: after
        // setSearchText() the request is not out yet, so tests wait for the count or for
        // searchPending() to fall.
        c->setSearchDelay(60);
        c->start();
        settle(*c);
        return c;
    }
    // Waits until neither a first page nor a further one is loading. It returns at once when
    // nothing has started yet, so after typing a search a test has to wait for the pending search
    // first, or it would read the old page.
    static void settle(LabTestsScreenController &c)
    {
        // qWaitFor runs the event loop while it polls, which lets the stub's answers reach the
        // controller. It gives up after 10 seconds, and mustCome receives that outcome together
        // with a name for what was awaited.
        test::mustCome(QTest::qWaitFor([&] { return !c.model()->loading() && !c.model()->loadingMore(); }, 10000),
                       "the page");
    }
    // Looks the row up by test id in the model's present rows. After a reload the tests generally
    // ask again instead of keeping an old index.
    int rowOf(const LabTestsScreenController &c, const QString &testId) { return c.model()->rowOf(testId); }

private slots:
    void initTestCase() { m_h.start(); }
    void cleanupTestCase() { m_h.finish(); }
    // Qt Test runs this before each test function and again before each data row, so handlers,
    // recorded requests, capabilities and prompt answers set by one case do not carry over to the
    // next.
    void init()
    {
        // Some tests leave their own handler on the search path or on an action when they end. The
        // harness is therefore installed again before the next case starts counting requests.
        m_h.reinstall();
        m_h.stub.clearRequests();
        m_h.grant(test::CatalogueHarness::allCapabilities());
        // Unused answers and earlier questions are dropped, because switchAndRemoval counts the
        // questions asked and lines up its answers in order.
        m_h.prompter.confirmAnswers.clear();
        m_h.prompter.asked.clear();
    }

    // The query column is a small notation of key=value pairs parted by semicolons, which
    // searchBody() takes apart. The expected column is the exact JSON text, so key order and
    // explicit nulls are part of the check.
    void searchBody_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("expected");
        // Page 2 is set by the test, while the page size of 15 is not set anywhere in it and so
        // has to come from LabTestQuery itself.
        const QString head = R"({"labId":"LAB-001","pageNumber":2,"pageSize":15,)";
        QTest::newRow("nothing set: every key, nulls")
            << ""
            << head + R"("queryString":null,"mapped":null,"department":null,"serviceTypes":null,"status":null,)"
                      R"("sortOn":null,"sortOrder":"asc"})";
        // Two spaces are a real query and must come out as two spaces. Trimming them, or treating
        // them as no query, would give null and fail this row.
        QTest::newRow("spaces are sent as typed")
            << "q=  "
            << head + R"("queryString":"  ","mapped":null,"department":null,"serviceTypes":null,"status":null,)"
                      R"("sortOn":null,"sortOrder":"asc"})";
        // False and null are different answers to the filter: false asks for the unmapped tests,
        // null asks for both kinds. A body that drops false as if it were unset fails here.
        QTest::newRow("unmapped only")
            << "mapped=false"
            << head + R"("queryString":null,"mapped":false,"department":null,"serviceTypes":null,)"
                      R"("status":null,"sortOn":null,"sortOrder":"asc"})";
        // The service types stay in the order given, and "order" in the notation arrives as
        // sortOrder, replacing the "asc" that the other rows get by default.
        QTest::newRow("every filter")
            << "q=cbc;mapped=true;department=RADIOLOGY;serviceTypes=LAB_VISIT,HOME_COLLECTION;sortOn=price;order=desc"
            << head +
                   R"("queryString":"cbc","mapped":true,"department":"RADIOLOGY",)"
                   R"("serviceTypes":["LAB_VISIT","HOME_COLLECTION"],"status":null,"sortOn":"price","sortOrder":"desc"})";
    }
    void searchBody()
    {
        QFETCH(QString, query);
        QFETCH(QString, expected);
        LabTestQuery q;
        q.labId = QStringLiteral("LAB-001");
        q.pageNumber = 2;
        QVariantMap values;
        // Empty parts are skipped so that the first row, whose query is "", yields no pair at all.
        // Otherwise split() would return one empty string and a filter with an empty key would be
        // inserted.
        for (const QString &pair : query.split(u';', Qt::SkipEmptyParts)) {
            const QString key = pair.section(u'=', 0, 0);
            // Takes everything after the first equals sign, untrimmed: "q=  " gives the key "q"
            // and a value of two spaces.
            const QString value = pair.section(u'=', 1);
            // The search text is a member of the query itself and does not go through the filter
            // map, unlike the other keys of the notation.
            if (key == u"q")
                q.queryString = value;
            else if (key == u"mapped")
                values.insert(key, value == u"true");
            else if (key == u"serviceTypes")
                values.insert(key, value.split(u','));
            else if (key == u"order")
                values.insert(QStringLiteral("sortOrder"), value);
            else
                values.insert(key, value);
        }
        // The map passes through the filter specs before it reaches the query, so this also covers
        // the conversion of the raw values and the defaults for the missing ones.
        q.filters = FilterValues::fromMap(labTestFilterSpecs(), values);
        // Compared as text on purpose: dump() without arguments writes compact JSON, so a missing
        // key, an extra one or a changed order shows up as a difference.
        QCOMPARE(QString::fromStdString(q.body().dump()), expected);
    }

    // An invalid QVariant stands for no preset. The two presets split the catalogue, 23 mapped and
    // 17 unmapped making 40, and a value other than the exact lower-case words falls back to all
    // 40.
    void mappedPreset_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QVariant>("mapped");
        QTest::addColumn<int>("total");
        const QString base = QStringLiteral("/labs/LAB-001/tests");
        QTest::newRow("none") << base << QVariant() << 40;
        QTest::newRow("true") << base + "?mapped=true" << QVariant(true) << 23;
        QTest::newRow("false") << base + "?mapped=false" << QVariant(false) << 17;
        QTest::newRow("TRUE is ignored") << base + "?mapped=TRUE" << QVariant() << 40;
        QTest::newRow("1 is ignored") << base + "?mapped=1" << QVariant() << 40;
    }
    void mappedPreset()
    {
        QFETCH(QString, location);
        QFETCH(QVariant, mapped);
        QFETCH(int, total);
        auto c = opened(location);
        QCOMPARE(c->mapped(), mapped);
        QCOMPARE(c->appliedFilterCount(), 0); // the mapping filter is not on the badge
        // One search means the preset was part of the first request. Loading the full list first
        // and filtering afterwards would give two.
        QCOMPARE(searches().size(), 1);
        const Json body = lastSearch();
        QCOMPARE(body["pageNumber"], 1);
        QCOMPARE(body["pageSize"], 15);
        QCOMPARE(body["sortOrder"], "asc");
        QVERIFY(body["status"].is_null());
        // The invalid variant has to be compared with a JSON null. Calling toBool() on it would
        // give false and hide the difference between no preset and "unmapped".
        QCOMPARE(body["mapped"], mapped.isValid() ? Json(mapped.toBool()) : Json());
        QCOMPARE(c->model()->totalCount(), total);
    }

    void pagesAsTheViewScrolls()
    {
        auto c = opened();
        // The tester stays attached while pages are added and reports broken insert signals or
        // indexes as failures of this test.
        QAbstractItemModelTester tester(c->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(c->model()->count(), 15);
        // 40 tests at 15 a page make two full pages and a third of 10.
        QCOMPARE(c->model()->totalPages(), 3);
        c->scrolled(700, 1000);
        // Something that must not happen cannot be polled for, so the test waits a little to give
        // a wrong request time to reach the stub.
        QTest::qWait(30);
        QCOMPARE(searches().size(), 1); // 300 from the end: not yet
        // The second page is asked for somewhere between 300 and 200 from the end; these two calls
        // bracket the limit without fixing its exact value.
        c->scrolled(800, 1000);         // 200 from the end
        QTRY_COMPARE(c->model()->count(), 30);
        QCOMPARE(lastSearch()["pageNumber"], 2);
        c->scrolled(2000, 2000);
        QTRY_COMPARE(c->model()->count(), 40);
        // The load has to be over before the next scroll. Otherwise the missing fourth request
        // could be due to a load still running, and not to the last page having been reached.
        settle(*c);
        c->scrolled(3000, 3000);
        QTest::qWait(50);
        // The three are the first page and the two further ones, with row counts going 15, 30, 40.
        QCOMPARE(searches().size(), 3); // past the last page nothing more is asked
        // The rows in the server's order, pages appended.
        QCOMPARE(c->model()->at(0).id, QStringLiteral("T-CBC"));
        QCOMPARE(c->model()->at(39).id, QStringLiteral("T-AMYLASE"));
    }

    // A search answered late, after a newer query has started, must not put its rows into
    // the list of the newer one.
    void supersededAnswerIsDropped()
    {
        // The demo's own handler is fetched before it is replaced and copied into the new one,
        // which passes each request on to it and changes nothing but the timing.
        const test::StubHandler demo = m_h.stub.handler("POST", test::CatalogueHarness::searchPath());
        m_h.stub.on("POST", test::CatalogueHarness::searchPath(), [demo](const test::RecordedRequest &r) {
            test::StubReply reply = demo(r);
            // A null or missing queryString compares unequal to "ECG", so the first page and the
            // search after clearing are answered without the delay.
            if (Json::parse(r.body.toStdString()).value("queryString", Json()) == "ECG")
                reply.delayMs = 600;
            return reply;
        });
        auto c = opened();
        c->setSearchText(QStringLiteral("ECG"));
        // The slow request must really be out before the search is cleared. Clearing during the
        // typing delay could leave nothing to supersede.
        QTRY_COMPARE(searches().size(), 2);
        c->clearSearch(); // a new first page while the slow one is out
        QTRY_COMPARE(searches().size(), 3);
        settle(*c);
        QCOMPARE(c->model()->count(), 15);
        // This is what gives the test its force: the checks above may pass while the ECG answer is
        // still held back for 600 ms. The same figures are read again once that answer has been
        // delivered.
        QVERIFY(test::lateAnswersDelivered(m_h.stub, &ApiService::network(), test::CatalogueHarness::searchPath()));
        QCOMPARE(c->model()->count(), 15);
        QCOMPARE(c->model()->totalCount(), 40);
        QCOMPARE(c->model()->at(0).id, QStringLiteral("T-CBC"));
        QVERIFY(!c->model()->loading());
        m_h.reinstall();
    }

    void failedPageSaysSo()
    {
        m_h.stub.on("POST", test::CatalogueHarness::searchPath(),
                    test::StubReply::json(R"({"success":false,"message":"Catalogue is down"})"));
        // The spy is in place before the controller is opened, because the toast comes during the
        // first load.
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        auto c = opened();
        // The two texts go different ways: the server's message becomes the model's error, while
        // the toast has a fixed wording.
        QCOMPARE(c->model()->error(), QStringLiteral("Catalogue is down"));
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(toasts.first().at(0).toString(), QStringLiteral("Error loading tests"));
        QCOMPARE(toasts.first().at(1).toString(), QStringLiteral("error"));
    }

    void badgeChipsAndClearing()
    {
        auto c = opened();
        // A search is set before the filters so that the reset at the end can show that it leaves
        // the search alone.
        c->setSearchText(QStringLiteral("a"));
        // First the typing delay has to run out, then the page has to load. Calling settle() alone
        // could return before the search had been sent.
        QTRY_VERIFY(!c->searchPending());
        settle(*c);
        // Starts from the current values and changes three keys, so the rest go back to
        // applyFilters() as they were.
        QVariantMap values = c->filters();
        values["department"] = "PATHOLOGY";
        values["serviceTypes"] = QStringList{"LAB_VISIT", "HOME_COLLECTION"};
        values["sortOn"] = "name";
        c->applyFilters(values);
        // The badge counts department, service types and sort as 3. The two service types count
        // once, which the chip removals below confirm.
        QTRY_COMPARE(c->appliedFilterCount(), 3);
        settle(*c);
        QCOMPARE(lastSearch()["serviceTypes"], Json::array({"LAB_VISIT", "HOME_COLLECTION"}));
        QCOMPARE(c->filterChips().size(), 3);
        QCOMPARE(c->filterChips().first().toMap().value("text").toString(), QStringLiteral("Dept: Pathology"));

        // The mapping filter alone is not counted.
        c->setMappedFilter(false);
        // The reload is awaited before lastSearch() is read, so the body belongs to this change
        // and not to the earlier filter.
        settle(*c);
        QCOMPARE(lastSearch()["mapped"], false);
        QCOMPARE(c->appliedFilterCount(), 3);
        // The mapping chip takes the first place, ahead of the department chip that was first a
        // moment ago, although it adds nothing to the badge.
        QCOMPARE(c->filterChips().first().toMap().value("text").toString(), QStringLiteral("Unmapped"));
        // An invalid variant takes the mapping filter off again, and the body then carries null,
        // not false.
        c->setMappedFilter(QVariant());
        settle(*c);
        QVERIFY(lastSearch()["mapped"].is_null());

        // The last service type's cross: the key goes null, the badge down by one.
        c->removeFilterChip(QStringLiteral("serviceTypes"), QStringLiteral("LAB_VISIT"));
        settle(*c);
        QCOMPARE(c->appliedFilterCount(), 3);
        c->removeFilterChip(QStringLiteral("serviceTypes"), QStringLiteral("HOME_COLLECTION"));
        settle(*c);
        QVERIFY(lastSearch()["serviceTypes"].is_null());
        QCOMPARE(c->appliedFilterCount(), 2);

        // The summary bar's "Clear filters": the search and the sort stay, the badge reads 0.
        c->setMappedFilter(true);
        settle(*c);
        QVERIFY(c->filtersSet());
        c->resetAllFilters();
        settle(*c);
        const Json cleared = lastSearch();
        QCOMPARE(cleared["queryString"], "a");
        QCOMPARE(cleared["sortOn"], "name");
        QVERIFY(cleared["department"].is_null());
        QVERIFY(cleared["mapped"].is_null());
        // The badge reads 0 although sortOn is still "name", so it cannot be taken as the number
        // of keys that hold a value.
        QCOMPARE(c->appliedFilterCount(), 0);
        QVERIFY(!c->filtersSet());
    }

    // This clearing works the other way round from resetAllFilters(): here the search goes and the
    // department stays, there the search stays and the department goes.
    void emptyViewClearKeepsTheDepartment()
    {
        auto c = opened();
        QVariantMap values = c->filters();
        values["department"] = "NEUROLOGY";
        c->applyFilters(values);
        QTRY_COMPARE(c->appliedFilterCount(), 1);
        // The text matches nothing within the department, which brings up the empty view whose
        // button is tested next.
        c->setSearchText(QStringLiteral("zzz"));
        QTRY_VERIFY(!c->searchPending());
        settle(*c);
        QVERIFY(c->model()->isEmpty());
        QVERIFY(c->filtered());
        c->clearEmptyFilters();
        settle(*c);
        QVERIFY(lastSearch()["queryString"].is_null());
        QCOMPARE(lastSearch()["department"], "NEUROLOGY");
        // The department is still sent, yet the badge is 0 after this clearing too.
        QCOMPARE(c->appliedFilterCount(), 0);
        QVERIFY(!c->hasSearchText());
        // With only the department left the empty view no longer words itself as filtered.
        QVERIFY(!c->filtered());
    }

    // Adding and editing follow the same capability, so they share the update column. Neither
    // single grant allows removal, which only the full set does here.
    void capabilityFlags_data()
    {
        QTest::addColumn<QStringList>("granted");
        QTest::addColumn<bool>("view");
        QTest::addColumn<bool>("update");
        QTest::addColumn<bool>("remove");
        QTest::newRow("all") << test::CatalogueHarness::allCapabilities() << true << true << true;
        QTest::newRow("view only") << QStringList{"FACILITY:VIEW"} << true << false << false;
        QTest::newRow("update only") << QStringList{"FACILITY:UPDATE"} << false << true << false;
        QTest::newRow("none") << QStringList{} << false << false << false;
    }
    void capabilityFlags()
    {
        QFETCH(QStringList, granted);
        QFETCH(bool, view);
        QFETCH(bool, update);
        QFETCH(bool, remove);
        // Replaces the full grant from init() before the controller exists, so its flags are read
        // under this row's capabilities.
        m_h.grant(granted);
        auto c = opened();
        // No capability gates the list itself.
        QCOMPARE(c->model()->count(), 15);
        QCOMPARE(c->canViewTest(), view);
        QCOMPARE(c->canAdd(), update);
        QCOMPARE(c->canEdit(), update);
        QCOMPARE(c->canDelete(), remove);
        // The location is noted beforehand because a refused openRow() must leave it exactly as it
        // was. Row 0 is T-CBC in the demo's order.
        const QString before = Router::instance()->currentLocation();
        c->openRow(0);
        QCOMPARE(Router::instance()->currentLocation(), view ? QStringLiteral("/labs/LAB-001/tests/T-CBC") : before);
        // Going back is needed only where a page was pushed. Popping without one would disturb the
        // router for the rows that follow.
        if (view)
            Router::instance()->pop();
    }

    // T-TSH has no mapping and opens the form for adding, T-LIPID has one and opens it for
    // editing. Both go to the same endpoint, so the server's message tells the two cases apart.
    void mapAndEditAgainstTheStub_data()
    {
        QTest::addColumn<QString>("testId");
        QTest::addColumn<bool>("editing");
        QTest::addColumn<QString>("message");
        QTest::newRow("add") << "T-TSH" << false << "Test mapped";
        QTest::newRow("edit") << "T-LIPID" << true << "Mapping updated";
    }
    void mapAndEditAgainstTheStub()
    {
        QFETCH(QString, testId);
        QFETCH(bool, editing);
        QFETCH(QString, message);
        auto c = opened();
        // From here on this local spy hides the member function opened(), so the controller has to
        // be created before it.
        QSignalSpy opened(c.get(), &LabTestsScreenController::mappingFormOpened);
        LabTestFormController *form = c->openMappingForm(rowOf(*c, testId));
        QVERIFY(form);
        QCOMPARE(opened.size(), 1);
        QCOMPARE(form->editing(), editing);
        // A new mapping starts without the service type and needs it switched on. For the edited
        // one the same call would switch it off, so it is left out.
        if (!editing)
            form->toggleServiceType(QStringLiteral("LAB_VISIT"));
        // The price is given twice: as the text of the form field, whose name joins service type
        // and price key, and to the pricing through updatePricing().
        form->form()->setValue(QStringLiteral("LAB_VISIT:basePrice"), QStringLiteral("640"));
        form->updatePricing(QStringLiteral("LAB_VISIT"), QStringLiteral("basePrice"), QStringLiteral("640"));
        // The spaces are deliberate. The request below must carry "Lab name" without them.
        form->form()->setValue(QStringLiteral("labTestName"), QStringLiteral(" Lab name "));
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        QSignalSpy closed(form, &LabTestFormController::closeRequested);
        // Cleared after the form is filled, so the single search counted further down can only be
        // the reload that follows the save.
        m_h.stub.clearRequests();
        QVERIFY(form->submit());
        QTRY_COMPARE(closed.size(), 1);
        QVERIFY(!form->submitting());
        QCOMPARE(toasts.last().at(0).toString(), message);
        QCOMPARE(toasts.last().at(1).toString(), QStringLiteral("success"));
        const Json sent = Json::parse(m_h.lastBodyTo(QStringLiteral("/svc/catalog/mapLabTest")).toStdString());
        QCOMPARE(sent["testId"], testId.toStdString());
        QCOMPARE(sent["labId"], "LAB-001");
        QCOMPARE(sent["labTestName"], "Lab name");
        QCOMPARE(sent.contains("id"), editing);
        // The total catches stray keys that the single checks would miss: 8 for a new mapping, and
        // 9 for an edit, where id is added.
        QCOMPARE(sent.size(), size_t(editing ? 9 : 8));
        // Page 1 again, now with the new mapping.
        QTRY_COMPARE(searches().size(), 1);
        QCOMPARE(lastSearch()["pageNumber"], 1);
        settle(*c);
        const LabTestList &row = c->model()->at(rowOf(*c, testId));
        QCOMPARE(row.mapping->labTestName, std::optional<QString>(QStringLiteral("Lab name")));
        // Only a base price was typed, and the effective price of the reloaded row comes out as
        // the same 640.
        QCOMPARE(row.mapping->pricing->value(ELabServiceType::LAB_VISIT).effectivePrice, std::optional<double>(640.0));
        // Comes last because the form pointer is used up to here. It must not be touched
        // afterwards.
        c->discardMappingForm(form);
    }

    void refusedSaveKeepsTheForm()
    {
        auto c = opened();
        m_h.stub.on("POST", QStringLiteral("/svc/catalog/mapLabTest"),
                    test::StubReply::json(R"({"success":false,"message":"Price out of range"})"));
        LabTestFormController *form = c->openMappingForm(rowOf(*c, QStringLiteral("T-TSH")));
        form->toggleServiceType(QStringLiteral("HOME_COLLECTION"));
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        QSignalSpy closed(form, &LabTestFormController::closeRequested);
        m_h.stub.clearRequests();
        // submit() returning true means that the save was sent, not that it was accepted. The
        // refusal arrives later, and submitting() falls when it does.
        QVERIFY(form->submit());
        QTRY_VERIFY(!form->submitting());
        QCOMPARE(closed.size(), 0);
        QCOMPARE(toasts.last().at(0).toString(), QStringLiteral("Price out of range"));
        QCOMPARE(toasts.last().at(1).toString(), QStringLiteral("error"));
        QCOMPARE(searches().size(), 0);                             // nothing reloads
        QVERIFY(form->pricingOf(ELabServiceType::HOME_COLLECTION)); // the edits stay
    }

    void switchAndRemoval()
    {
        auto c = opened();
        const int lipid = rowOf(*c, QStringLiteral("T-LIPID"));
        // The fallbacks are chosen so that a missing value fails: false here, where active is
        // expected, and true after the switch, where inactive is expected.
        QVERIFY(c->model()->at(lipid).mapping->active.value_or(false));
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        m_h.stub.clearRequests();
        c->toggleMapping(lipid);
        // The one search is the reload, and it has to settle before the row is read, or the old
        // mapping would still be there.
        QTRY_COMPARE(searches().size(), 1);
        settle(*c);
        QCOMPARE(m_h.stub.requestsTo(QStringLiteral("/svc/catalog/toggleMapping/LAB-001/T-LIPID")).size(), 1);
        QCOMPARE(toasts.last().at(0).toString(), QStringLiteral("Mapping deactivated"));
        QVERIFY(!c->model()->at(rowOf(*c, QStringLiteral("T-LIPID"))).mapping->active.value_or(true));

        // Cancelled or dismissed: nothing is sent.
        m_h.prompter.confirmAnswers = {false, std::nullopt};
        // The index from before the reload still serves, because the switch leaves T-LIPID at its
        // place in the list.
        c->deleteMapping(lipid);
        c->deleteMapping(lipid);
        QTest::qWait(50);
        QCOMPARE(m_h.prompter.asked.size(), 2);
        QCOMPARE(m_h.prompter.asked.first().title, QStringLiteral("Remove Mapping"));
        QCOMPARE(m_h.prompter.asked.first().text, QStringLiteral("Are you sure you want to remove this mapping?"));
        QCOMPARE(m_h.stub.requestsTo(QStringLiteral("/svc/catalog/deleteLabTestMapping/LAB-001/T-LIPID")).size(), 0);

        m_h.prompter.confirmAnswers = {true};
        m_h.stub.clearRequests();
        c->deleteMapping(lipid);
        QTRY_COMPARE(searches().size(), 1);
        settle(*c);
        QCOMPARE(m_h.stub.requestsTo(QStringLiteral("/svc/catalog/deleteLabTestMapping/LAB-001/T-LIPID")).size(), 1);
        QCOMPARE(toasts.last().at(0).toString(), QStringLiteral("Mapping deleted"));
        // The row itself is still found: removal takes away the lab's mapping, while the catalogue
        // test stays in the unfiltered list.
        QVERIFY(!c->model()->at(rowOf(*c, QStringLiteral("T-LIPID"))).mapping);
    }

    void transportFailureOfAnAction()
    {
        auto c = opened();
        // The connection is dropped without an HTTP answer, so there is no server message to show.
        // The test therefore checks the kind of the toast and not its text.
        m_h.stub.on("PUT", QStringLiteral("/svc/catalog/toggleMapping/LAB-001/T-CBC"), test::StubReply::dropped());
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        m_h.stub.clearRequests();
        c->toggleMapping(rowOf(*c, QStringLiteral("T-CBC")));
        QTRY_COMPARE(toasts.size(), 1);
        QCOMPARE(toasts.first().at(1).toString(), QStringLiteral("error"));
        // A failed action loads nothing again, so the list stays as it was.
        QCOMPARE(searches().size(), 0);
        m_h.stub.remove("PUT", QStringLiteral("/svc/catalog/toggleMapping/LAB-001/T-CBC"));
    }
};

// The generated .moc file is included after this because the class with Q_OBJECT is declared in a
// source file, where its meta-object code needs the full class in view. A function named like a
// test with _data at the end supplies that test's rows.
VELTO_TEST_MAIN(TestLabTestList)
#include "tst_lab_test_list.moc"

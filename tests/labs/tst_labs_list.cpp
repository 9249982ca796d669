// The labs list: the search body, the status chip, the card's texts and the logo rule,
// and the screen's controller against the demo labs: pages as the view scrolls, the
// delayed search, the sheet's values and "Clear filters", the sort menu, and where a card
// and the empty view lead.

#include "lab_api.h"
#include "lab_card.h"
#include "lab_filter_controller.h"
#include "labs_screen_controller.h"
#include "router.h"
#include "test_main.h"
#include "theme_data.h"

#include "async_wait.h"
#include "demo_data.h"
#include "session_harness.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <nlohmann/json.hpp>

using namespace velto;
using Json = nlohmann::ordered_json;

namespace {

// Checks the labs list without drawing it. Pure helpers (the search body, the chip, the card
// texts, the logo rule) run against data tables, while the controller tests run against one stub
// backend shared by the whole class. A controller test gets a loaded controller from opened(),
// acts on it, waits in settled(), then reads the recorded search bodies by position. The record is
// emptied before each test, so position 0 is the first page's search and position 1 is the first
// search the test itself causes.
const QString kSearchPath = QStringLiteral("/svc/lab/searchLabs");

// Parses into ordered_json, which keeps the keys in the order they were sent, so a later dump()
// can be compared with a literal text. A body that is not JSON throws from parse().
Json bodyOf(const test::RecordedRequest &request)
{
    return Json::parse(request.body.toStdString());
}

} // namespace

// The tests share the sixteen labs set up in initTestCase(). Totals such as 16 rows, 2 inactive
// labs or 1 match for "hebbal" hold only while no test adds or changes a lab.
class TestLabsList : public QObject
{
    Q_OBJECT

    test::SessionHarness m_h;

    // Gives the searches since the last clearRequests(), oldest first. The list is a temporary at
    // each call, so use its elements within the same expression, as bodyOf(searches().at(1)) does;
    // the Json that comes back is independent of it.
    QList<test::RecordedRequest> searches() const { return m_h.stub.requestsTo(kSearchPath); }

    // Returns a controller whose first page has already arrived, so its search is counted before
    // the test acts. Location and delay are set before start(). The wait goes through mustCome
    // because QVERIFY ends in a plain return, which does not compile in a function that returns a
    // value.
    std::unique_ptr<LabsScreenController> opened()
    {
        auto c = std::make_unique<LabsScreenController>();
        c->setLocation(QStringLiteral("/labs"));
        // Milliseconds. searchWaitsAndClears() waits 100 ms to show that no further search
        // follows, so this delay must stay below that.
        c->setSearchDelay(60);
        c->start();
        test::mustCome(QTest::qWaitFor([&] { return !c->model()->loading(); }, 10000), "the first page");
        return c;
    }

    // Waits until at least this many searches were recorded since init(), the first page's
    // included, and nothing is loading. The count is needed because a delayed search has not begun
    // right after the action: the loading flags alone would still be false and the wait would end
    // at once. More searches than asked for also pass, so a test that forbids them compares the
    // size itself. Gives false after 10 seconds.
    bool settled(LabsScreenController &c, qsizetype requests)
    {
        return QTest::qWaitFor(
            [&] { return searches().size() >= requests && !c.model()->loading() && !c.model()->loadingMore(); }, 10000);
    }

private slots:
    void initTestCase()
    {
        m_h.start({}, [](test::StubBackend &stub) { test::installDemoLabs(stub); });
        // Ten more labs than the demo's six make a second page.
        for (int i = 0; i < 10; ++i) {
            // These labs are active and their names do not contain "hebbal", so they leave the
            // counts for the inactive filter and the name search to the demo labs. They sort
            // behind LAB-001, which firstPageShowsTheDemoLabs() expects in row 0.
            const Json lab = {{"name", "Paged lab " + std::to_string(i)}, {"active", true}};
            QVERIFY(test::await(LabApi().createLab(lab)).success);
        }
    }
    void cleanupTestCase() { m_h.finish(); }
    // Runs before each test function and before each row of a data table. It drops only the
    // recorded requests; the labs stay.
    void init() { m_h.stub.clearRequests(); }

    // The expected texts are whole bodies in compact form, so a changed key order or a missing
    // null fails too. Unset values are sent as null rather than left out, except the order, which
    // falls back to "asc".
    void searchBody_data()
    {
        QTest::addColumn<QVariantMap>("sheet");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        // A null QString here means that no name is set at all, which differs from an empty or
        // blank one.
        QTest::newRow("nothing set") << QVariantMap() << QString()
                                     << R"({"pageNumber":2,"pageSize":15,"active":null,"name":null,"status":null,)"
                                        R"("sortOn":null,"sortOrder":"asc"})";
        QTest::newRow("search sent untrimmed") << QVariantMap() << "  "
                                               << R"({"pageNumber":2,"pageSize":15,"active":null,"name":"  ",)"
                                                  R"("status":null,"sortOn":null,"sortOrder":"asc"})";
        // The sheet's "sortField" goes out under the key "sortOn", and false is a real value for
        // "active", not the same as unset.
        QTest::newRow("every value")
            << QVariantMap{{"active", false}, {"status", "ARCHIVE"}, {"sortField", "email"}, {"sortOrder", "desc"}}
            << "velto"
            << R"({"pageNumber":2,"pageSize":15,"active":false,"name":"velto","status":"ARCHIVE","sortOn":"email",)"
               R"("sortOrder":"desc"})";
        // An invalid QVariant and an empty status both count as unset, just like a key that is
        // missing from the map.
        QTest::newRow("absent values from the sheet")
            << QVariantMap{{"active", QVariant()}, {"status", ""}, {"sortField", QVariant()}} << QString()
            << R"({"pageNumber":2,"pageSize":15,"active":null,"name":null,"status":null,"sortOn":null,)"
               R"("sortOrder":"asc"})";
    }
    void searchBody()
    {
        QFETCH(QVariantMap, sheet);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        LabListQuery query;
        query.filters = FilterValues::fromMap(labFilterSpecs(), sheet);
        query.pageNumber = 2;
        // Only a null string skips the assignment. The two blanks of the "untrimmed" row are not
        // null, so they are assigned and must arrive as they are.
        if (!name.isNull())
            query.name = name;
        QCOMPARE(QString::fromStdString(query.body().dump()), expected);
    }

    // The mixed-case rows show that a status is matched without regard to case. Null and unknown
    // statuses share the same grey in the light theme, but only null gets the label "Inactive".
    void statusChip_data()
    {
        QTest::addColumn<QVariant>("status");
        QTest::addColumn<bool>("light");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("colour"); // a slot of the colour set, or #rrggbb
        QTest::newRow("null") << QVariant() << true << "Inactive"
                              << "#9e9e9e";
        QTest::newRow("null, dark") << QVariant() << false << "Inactive"
                                    << "#bdbdbd";
        QTest::newRow("archive in lower case") << QVariant("archive") << true << "Archived"
                                               << "#795548";
        QTest::newRow("archive, dark") << QVariant("ARCHIVE") << false << "Archived"
                                       << "#a1887f";
        QTest::newRow("active") << QVariant("ACTIVE") << true << "Active"
                                << "success";
        QTest::newRow("pending") << QVariant("Pending_Verification") << true << "Pending"
                                 << "warning";
        QTest::newRow("in progress") << QVariant("VERIFICATION_IN_PROGRESS") << false << "In Progress"
                                     << "info";
        QTest::newRow("failed") << QVariant("VERIFICATION_FAILED") << true << "Failed"
                                << "error";
        QTest::newRow("outside the table keeps its text") << QVariant("Suspended") << true << "Suspended"
                                                          << "#9e9e9e";
    }
    void statusChip()
    {
        QFETCH(QVariant, status);
        QFETCH(bool, light);
        QFETCH(QString, label);
        QFETCH(QString, colour);
        const ThemeData theme = light ? buildLightTheme() : buildDarkTheme();
        const QVariantMap chip = LabCardStyle().statusChip(status, theme);
        QCOMPARE(chip.value("label").toString(), label);
        // Reads a colour slot by its name through the meta-object, so the table can say "success"
        // and the value comes from the theme under test instead of a copied number. A name without
        // a slot gives an invalid colour, which fails the comparison. Names starting with '#' are
        // taken as literal colours.
        const QMetaObject &colourSlots = SemanticColors::staticMetaObject;
        const QColor expected = colour.startsWith('#')
                                    ? QColor(colour)
                                    : colourSlots.property(colourSlots.indexOfProperty(colour.toLatin1()))
                                          .readOnGadget(&theme.colors)
                                          .value<QColor>();
        QCOMPARE(chip.value("color").value<QColor>(), expected);
    }

    void formatAddress_data()
    {
        QTest::addColumn<QString>("address"); // JSON, or "" for none
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << ""
                              << "Not provided";
        QTest::newRow("line 1, city and state; the rest not shown")
            << R"({"address1":"12 MG Road","address2":"Floor 2","city":"Pune","state":"MH","country":"India","pinCode":"411001"})"
            << "12 MG Road, Pune, MH";
        QTest::newRow("no city") << R"({"address1":"12 MG Road","state":"MH","country":"India","pinCode":"411001"})"
                                 << "12 MG Road, MH";
        QTest::newRow("empty parts are skipped")
            << R"({"address1":"","city":"Pune","state":"","country":"India","pinCode":"411001"})"
            << "Pune";
        // Here an address does exist, but it has only a part that the card does not show, so the
        // result is the same as for no address.
        QTest::newRow("only a country") << R"({"address1":"","city":null,"state":"","country":"India","pinCode":""})"
                                        << "Not provided";
    }
    void formatAddress()
    {
        QFETCH(QString, address);
        QFETCH(QString, expected);
        // Only the first row passes nullopt; the others pass a parsed Address, even where all
        // shown parts are empty.
        const std::optional<Address> value = address.isEmpty()
                                                 ? std::nullopt
                                                 : std::optional(Address::fromJson(Json::parse(address.toStdString())));
        QCOMPARE(LabCard::formatAddress(value), expected);
    }

    // No list and an empty list both give an empty text rather than "0 documents"; the plural
    // starts at two.
    void documentsText()
    {
        const Document doc = Document::fromJson(Json{{"fileId", "f"}, {"verified", false}});
        QCOMPARE(LabCard::documentsText(std::nullopt), QString());
        QCOMPARE(LabCard::documentsText(QList<Document>()), QString());
        QCOMPARE(LabCard::documentsText(QList<Document>{doc}), QStringLiteral("1 document"));
        QCOMPARE(LabCard::documentsText(QList<Document>{doc, doc}), QStringLiteral("2 documents"));
    }

    // Only web addresses are ever loaded as a logo; anything else shows the lab icon.
    void logoUrl_data()
    {
        QTest::addColumn<QString>("logoPath");
        QTest::addColumn<QString>("expected");
        QTest::newRow("https") << "https://cdn.velto.example/l/1.png"
                               << "https://cdn.velto.example/l/1.png";
        // The expected text has a small-letter scheme because the address comes back in normalised
        // form, not as it was typed.
        QTest::newRow("http, any case") << "HTTP://cdn.velto.example/1.png"
                                        << "http://cdn.velto.example/1.png";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("a file on this computer") << "file:///etc/passwd"
                                                 << "";
        // A host alone is not enough, the scheme must be http or https as well; the last row shows
        // the reverse, a web scheme that fails for want of a host.
        QTest::newRow("a file with a host") << "file://server/share/logo.png"
                                            << "";
        QTest::newRow("a resource") << "qrc:/qt/qml/Velto/Shell/logo.png"
                                    << "";
        QTest::newRow("a bare path") << "/home/user/logo.png"
                                     << "";
        QTest::newRow("a relative path") << "logo.png"
                                         << "";
        QTest::newRow("data") << "data:image/png;base64,AAAA"
                              << "";
        QTest::newRow("another scheme") << "ftp://files.velto.example/1.png"
                                        << "";
        QTest::newRow("web address without a host") << "https:///1.png"
                                                    << "";
    }
    void logoUrl()
    {
        QFETCH(QString, logoPath);
        QFETCH(QString, expected);
        QCOMPARE(LabCard::logoUrl(logoPath), expected);
    }

    void firstPageShowsTheDemoLabs()
    {
        auto c = opened();
        // Attached to the loaded model, it checks the model's consistency and reports a broken
        // rule as a failure of this test.
        QAbstractItemModelTester tester(c->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(c->model()->rowCount(), 15);
        // The total comes from the whole search, 6 + 10 = 16, while only the first fifteen rows
        // are loaded.
        QCOMPARE(c->model()->totalCount(), 16);
        const QModelIndex first = c->model()->index(0);
        QCOMPARE(first.data(LabListModel::LabIdRole).toString(), QStringLiteral("LAB-001"));
        QVERIFY(first.data(LabListModel::LogoRole).toString().startsWith(m_h.stub.baseUrl() + "/demo/logos/"));
        QCOMPARE(first.data(LabListModel::DocumentsRole).toString(), QStringLiteral("2 documents"));
        const QModelIndex hebbal = c->model()->index(4);
        QCOMPARE(hebbal.data(LabListModel::EmailRole).toString(), QStringLiteral("Not provided"));
        QCOMPARE(hebbal.data(LabListModel::AddressRole).toString(), QStringLiteral("Outer Ring Road, Karnataka"));
        // Page numbers start at 1.
        QCOMPARE(bodyOf(searches().first())["pageNumber"], 1);
    }

    // Pages of fifteen come as the view nears its end, and none after the last.
    void pagesComeAsTheListScrolls()
    {
        auto c = opened();
        QCOMPARE(c->model()->rowCount(), 15);
        QCOMPARE(c->model()->totalPages(), 2);

        // The arguments are the scroll position and its end: 1000 - 100 leaves 900 px, more than
        // the 300 px at which the next page is asked for.
        c->scrolled(100, 1000); // far from the end: nothing
        QCOMPARE(searches().size(), 1);
        // 1000 - 700 is exactly 300, so the limit itself counts as near the end.
        c->scrolled(700, 1000); // within 300 px
        QVERIFY(settled(*c, 2));
        QCOMPARE(bodyOf(searches().at(1))["pageNumber"], 2);
        QCOMPARE(c->model()->rowCount(), 16);
        // At the very end, but page 2 of 2 is already loaded. The short wait below gives an
        // unwanted search time to be recorded before the count is checked.
        c->scrolled(1000, 1000);
        QTest::qWait(50);
        QCOMPARE(searches().size(), 2);
    }

    // Two keys inside the delay make one search with both; the clear button drops it.
    void searchWaitsAndClears()
    {
        auto c = opened();
        // No event loop runs between the two calls, so the delay cannot run out after the first.
        c->setSearchText(QStringLiteral("hebba"));
        c->setSearchText(QStringLiteral("hebbal"));
        QVERIFY(settled(*c, 2));
        // Longer than the 60 ms delay: a separate search for "hebba" would show up as a third
        // request.
        QTest::qWait(100);
        QCOMPARE(searches().size(), 2);
        QCOMPARE(bodyOf(searches().at(1))["name"], "hebbal");
        QCOMPARE(c->model()->rowCount(), 1);

        c->clearSearch();
        QVERIFY(settled(*c, 3));
        // Clearing sends null, not an empty string.
        QVERIFY(bodyOf(searches().at(2))["name"].is_null());
        QCOMPARE(c->hasSearchText(), false);
    }

    // The sheet's values apply after it has closed; the dot counts the two statuses only;
    // "Clear filters" drops search, filters and the sort field and keeps the order.
    void filtersAndClear()
    {
        auto c = opened();
        // The map holds all four of the sheet's values and replaces the earlier set. Of these only
        // "active" adds to the count checked below: false counts as a set filter, while the sort
        // field and order do not.
        c->applyFilters({{"active", false}, {"status", QVariant()}, {"sortField", "createdAt"}, {"sortOrder", "desc"}});
        QVERIFY(settled(*c, 2));
        const Json applied = bodyOf(searches().at(1));
        QCOMPARE(applied["active"], false);
        QCOMPARE(applied["sortOn"], "createdAt");
        QCOMPARE(applied["sortOrder"], "desc");
        QCOMPARE(c->appliedFilterCount(), 1);
        QCOMPARE(c->model()->rowCount(), 2);

        c->applyFilters(
            {{"active", QVariant()}, {"status", "ACTIVE"}, {"sortField", QVariant()}, {"sortOrder", "desc"}});
        // Waiting after each change keeps the positions fixed: this search is number 3, the text
        // search number 4 and the reset number 5.
        QVERIFY(settled(*c, 3));
        c->setSearchText(QStringLiteral("no such lab"));
        QVERIFY(settled(*c, 4));
        QVERIFY(c->model()->isEmpty());
        QVERIFY(c->filtered());

        // All values are dropped together and one search follows. The "desc" from the last sheet
        // survives, unlike with the sheet's own reset in filterSheet(), which goes back to "asc".
        c->resetAllFilters();
        QVERIFY(settled(*c, 5));
        QCOMPARE(QString::fromStdString(bodyOf(searches().at(4)).dump()),
                 QStringLiteral(R"({"pageNumber":1,"pageSize":15,"active":null,"name":null,"status":null,)"
                                R"("sortOn":null,"sortOrder":"desc"})"));
        QCOMPARE(c->appliedFilterCount(), 0);
        QVERIFY(!c->filtered());
    }

    // The sheet edits copies of the list's values and hands all four back; the list then
    // searches with them.
    void filterSheet()
    {
        auto c = opened();
        LabFilterController sheet;
        // hasChanges() is measured against the values given here, so choosing something and
        // undoing it counts as no change.
        sheet.setValues(c->filters());
        QVERIFY(!sheet.hasChanges());
        // No sort field is set, and the sheet presents that as Name.
        QCOMPARE(sheet.sortSummary(), QStringLiteral("Sorting by Name (ASC)"));
        // Active, then Active again: all labs once more.
        sheet.choose(QStringLiteral("active"), QStringLiteral("true"));
        QVERIFY(sheet.hasChanges());
        sheet.choose(QStringLiteral("active"), QStringLiteral("true"));
        QVERIFY(!sheet.hasChanges());
        // A tile stays chosen when tapped again.
        sheet.choose(QStringLiteral("status"), QStringLiteral("VERIFICATION_FAILED"));
        sheet.choose(QStringLiteral("status"), QStringLiteral("VERIFICATION_FAILED"));
        sheet.choose(QStringLiteral("active"), QStringLiteral("false"));
        sheet.choose(QStringLiteral("sortField"), QStringLiteral("email"));
        sheet.setSortOrder(QStringLiteral("desc"));
        QCOMPARE(sheet.sortSummary(), QStringLiteral("Sorting by Email (DESC)"));
        // The choices were made as strings, yet the body must carry "active" as a JSON false, not
        // as the text "false".
        c->applyFilters(sheet.appliedValues());
        QVERIFY(settled(*c, 2));
        QCOMPARE(QString::fromStdString(bodyOf(searches().at(1)).dump()),
                 QStringLiteral(R"({"pageNumber":1,"pageSize":15,"active":false,"name":null,)"
                                R"("status":"VERIFICATION_FAILED","sortOn":"email","sortOrder":"desc"})"));
        QCOMPARE(c->appliedFilterCount(), 2);
        // The sort menu has no entry for e-mail, so no entry is marked.
        QCOMPARE(c->sortMenuIndex(), -1);

        // Reset All, then Apply: nothing set, ascending.
        LabFilterController again;
        again.setValues(c->filters());
        again.resetFilters();
        c->applyFilters(again.appliedValues());
        QVERIFY(settled(*c, 3));
        QCOMPARE(QString::fromStdString(bodyOf(searches().at(2)).dump()),
                 QStringLiteral(R"({"pageNumber":1,"pageSize":15,"active":null,"name":null,"status":null,)"
                                R"("sortOn":null,"sortOrder":"asc"})"));
    }

    // The index is the marked entry of the sort menu: 0 name, 1 date, 2 status, and -1 for a field
    // that the menu does not offer.
    void sortMenu_data()
    {
        QTest::addColumn<QString>("sheetField");
        QTest::addColumn<int>("index");
        QTest::newRow("none set shows name") << QString() << 0;
        QTest::newRow("date") << "createdAt" << 1;
        QTest::newRow("status") << "status" << 2;
        QTest::newRow("e-mail is not offered") << "email" << -1;
    }
    void sortMenu()
    {
        QFETCH(QString, sheetField);
        QFETCH(int, index);
        auto c = opened();
        c->applyFilters({{"sortField", sheetField}, {"sortOrder", "desc"}});
        QVERIFY(settled(*c, 2));
        QCOMPARE(c->sortMenuIndex(), index);
        // Choosing an entry sets the field only.
        c->chooseSort(QStringLiteral("status"));
        QVERIFY(settled(*c, 3));
        QCOMPARE(bodyOf(searches().at(2))["sortOn"], "status");
        QCOMPARE(bodyOf(searches().at(2))["sortOrder"], "desc");
        QCOMPARE(c->sortMenuIndex(), 2);
    }

    // A card replaces the list with the lab's page; the empty view's "Create Lab" is
    // pushed above it, so back returns to the list.
    void navigation()
    {
        // The router is one shared instance, so the test first puts it in a known place instead of
        // relying on where it was left.
        Router *router = Router::instance();
        router->go(QStringLiteral("/labs"));
        auto c = opened();
        // Takes a row of the list, not a lab's id; row 0 is LAB-001. Nothing can be popped
        // afterwards because the location was replaced.
        c->openLab(0);
        QCOMPARE(router->currentLocation(), QStringLiteral("/labs/LAB-001"));
        QVERIFY(!router->canPop());

        router->go(QStringLiteral("/labs"));
        c->createLab();
        QCOMPARE(router->currentLocation(), QStringLiteral("/lab/create"));
        QVERIFY(router->canPop());
    }

    // A failed further page keeps the rows; the next scroll asks for the same page again.
    void failedPageKeepsRows()
    {
        // Keeps the working handler so that the replacement can pass other pages on to it and the
        // test can put it back later.
        const test::StubHandler search = m_h.stub.handler("POST", kSearchPath);
        // Only page 2 fails, so opened() still gets its first page. The failure is a normal JSON
        // answer with success set to false, and its message must reach loadFailed.
        m_h.stub.on("POST", kSearchPath, [search](const test::RecordedRequest &r) {
            if (bodyOf(r)["pageNumber"] == 2)
                return test::StubReply::json(R"({"success":false,"message":"Search is down"})");
            return search(r);
        });
        auto c = opened();
        QSignalSpy failures(c->model(), &PagedListModel::loadFailed);
        c->scrolled(1000, 1000);
        QVERIFY(settled(*c, 2));
        QCOMPARE(failures.size(), 1);
        QCOMPARE(failures.first().first().toString(), QStringLiteral("Search is down"));
        QCOMPARE(c->model()->rowCount(), 15);

        // The backend works again. The same scroll position now asks for page 2 a second time,
        // since the failure did not move the list on, and the sixteenth row arrives once.
        m_h.stub.on("POST", kSearchPath, search);
        c->scrolled(1000, 1000);
        QVERIFY(settled(*c, 3));
        QCOMPARE(bodyOf(searches().at(2))["pageNumber"], 2);
        QCOMPARE(c->model()->rowCount(), 16);
    }
};

// The class has Q_OBJECT inside a .cpp file, so its moc file has to be included after the class.
VELTO_TEST_MAIN(TestLabsList)
#include "tst_labs_list.moc"

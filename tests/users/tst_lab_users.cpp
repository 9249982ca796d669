// The lab users list against the demo users: the search body (no "roles" without a role
// filter), the "role" and "status" presets of the location, pages as the view scrolls and
// none twice, the delayed search, sort-only filters, both "Clear filters", the option sets
// that the filter sheet offers with its status colours, and adding, editing and deleting
// users with the ids the screen adds, each reloading page 1 with the server's message.

#include "lab_users_screen_controller.h"
#include "test_main.h"

#include "async_wait.h"
#include "user_filter_controller.h"
#include "user_form_controller.h"
#include "widget_helper.h"

#include "users_harness.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <nlohmann/json.hpp>

using namespace velto;
using Json = nlohmann::ordered_json;

namespace {

// Keeps the keys in the order they were sent. A body that is not JSON makes parse() throw.
Json bodyOf(const test::RecordedRequest &request)
{
    return Json::parse(request.body.toStdString());
}

} // namespace

// The harness, with its stub server, prompter and capabilities, is shared by all the tests here,
// and init() puts it back before each one. Each test opens its own controller, whose first load is
// search number 1, so the expected request counts start from there.
class TestLabUsers : public QObject
{
    Q_OBJECT

    test::UsersHarness m_h;

    // The searches since init() cleared the record, oldest first.
    QList<test::RecordedRequest> searches() const { return m_h.stub.requestsTo(test::UsersHarness::searchPath()); }
    // Needs at least one recorded search, as last() on an empty list is not allowed.
    Json lastSearch() const { return bodyOf(searches().last()); }

    // A started controller with its first page in. The lab, the location and the delay are set
    // before start(), so that the first request already carries the location's presets. The delay
    // of 60 ms keeps the search tests short.
    std::unique_ptr<LabUsersScreenController> opened(const QString &location = QStringLiteral("/labs/LAB-001/users"))
    {
        auto c = std::make_unique<LabUsersScreenController>();
        c->setLabId(QStringLiteral("LAB-001"));
        c->setLocation(location);
        c->setSearchDelay(60);
        c->start();
        settle(*c);
        return c;
    }
    static void settle(LabUsersScreenController &c)
    {
        // Both flags must be down, as a reload and a further page are told apart. When nothing has
        // started yet this returns at once: after an action whose request goes out later, wait for
        // the request count first and settle then.
        test::mustCome(QTest::qWaitFor([&] { return !c.model()->loading() && !c.model()->loadingMore(); }, 10000),
                       "the page");
    }
    // Fills an added user's form validly.
    static void fill(UserFormController &form, const QString &phone)
    {
        // The email stays empty, which the form accepts.
        form.form()->setValue("firstName", "Zara");
        form.form()->setValue("lastName", "Ali");
        form.form()->setValue("phone", phone);
        form.form()->setValue("password", "Secret1!");
        form.form()->setValue("confirmPassword", "Secret1!");
        form.toggleRole("PHLEBOTOMIST");
    }

private slots:
    void initTestCase() { m_h.start(); }
    void cleanupTestCase() { m_h.finish(); }
    void init()
    {
        // Undoes what the last test did to the server: adding a user expects 19 and deleting one
        // expects 17, both counted from the same 18 demo users.
        m_h.reinstall();
        m_h.stub.clearRequests();
        // Everything is allowed by default; the capability test narrows this before it opens the
        // screen.
        m_h.grant(test::UsersHarness::allCapabilities());
        // Answers left unused or questions recorded by an earlier test would upset the counts of
        // the next.
        m_h.prompter.confirmAnswers.clear();
        m_h.prompter.asked.clear();
    }

    void searchBody_data()
    {
        // The expected body is compared as text, so the order of its keys counts as well as their
        // values.
        QTest::addColumn<QVariantMap>("values");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("expected");
        const QString head = R"({"entity":"LAB","entityId":"LAB-001","pageNumber":2,"pageSize":15,)";
        // Even with nothing chosen the sort order goes out as "asc", while the other unset values
        // are null and "roles" is left out altogether.
        QTest::newRow("nothing set: no roles key, nulls")
            << QVariantMap() << QString()
            << head + R"("queryString":null,"status":null,"sortOn":null,"sortOrder":"asc"})";
        QTest::newRow("a role travels as a list of one")
            << QVariantMap{{"role", "PHLEBOTOMIST"}} << "ra"
            << head + R"("queryString":"ra","roles":["PHLEBOTOMIST"],"status":null,"sortOn":null,"sortOrder":"asc"})";
        // The spaces around the search text are kept: " a " travels as typed.
        QTest::newRow("everything")
            << QVariantMap{{"role", "LAB_ADMIN"}, {"status", "ACTIVE"}, {"sortOn", "email"}, {"sortOrder", "desc"}}
            << " a "
            << head + R"("queryString":" a ","roles":["LAB_ADMIN"],"status":"ACTIVE","sortOn":"email",)"
                      R"("sortOrder":"desc"})";
    }
    void searchBody()
    {
        QFETCH(QVariantMap, values);
        QFETCH(QString, query);
        QFETCH(QString, expected);
        UserQuery q;
        q.labId = QStringLiteral("LAB-001");
        q.pageNumber = 2;
        // A null string in the row means that no query is set, so the field keeps its default and
        // goes out as null.
        if (!query.isNull())
            q.queryString = query;
        q.filters = FilterValues::fromMap(userFilterSpecs(), values);
        QCOMPARE(QString::fromStdString(q.body().dump()), expected);
    }

    void presetsOfTheLocation_data()
    {
        // `badge` is the number of filters shown as applied, and `total` the number of demo users
        // that match: 18 in all, 2 suspended, 3 active phlebotomists.
        QTest::addColumn<QString>("location");
        QTest::addColumn<int>("badge");
        QTest::addColumn<int>("total");
        const QString base = QStringLiteral("/labs/LAB-001/users");
        QTest::newRow("none") << base << 0 << 18;
        QTest::newRow("status") << base + "?status=SUSPENDED" << 1 << 2;
        QTest::newRow("role and status") << base + "?role=PHLEBOTOMIST&status=ACTIVE" << 2 << 3;
    }
    void presetsOfTheLocation()
    {
        QFETCH(QString, location);
        QFETCH(int, badge);
        QFETCH(int, total);
        auto c = opened(location);
        // Attached once the first page is in; it checks the model's signals and indexes from here
        // on.
        QAbstractItemModelTester tester(c->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(c->appliedFilterCount(), badge);
        QCOMPARE(c->filtersSet(), badge > 0);
        QCOMPARE(c->filtered(), badge > 0);
        // The presets are part of the first search: there is no unfiltered load before it.
        QCOMPARE(searches().size(), 1);
        const Json body = lastSearch();
        QCOMPARE(body["pageNumber"], 1);
        QCOMPARE(body["pageSize"], 15);
        QVERIFY(body["sortOn"].is_null());
        QCOMPARE(body["sortOrder"], "asc");
        // The location's own text tells which keys to expect, so one body check serves all three
        // rows.
        QCOMPARE(body.contains("roles"), location.contains("role="));
        if (location.contains("role="))
            QCOMPARE(body["roles"], Json::array({"PHLEBOTOMIST"}));
        QCOMPARE(body["status"].is_null(), !location.contains("status="));
        QCOMPARE(c->model()->totalCount(), total);
        // A page holds 15: of 18 users the first page brings 15, of 2 it brings both.
        QCOMPARE(c->model()->count(), std::min(total, 15));
    }

    void pagesAsTheViewScrolls()
    {
        auto c = opened();
        // 18 users at 15 a page make two pages, the second with 3.
        QCOMPARE(c->model()->count(), 15);
        QCOMPARE(c->model()->totalPages(), 2);
        c->scrolled(1000, 1000);
        c->scrolled(1000, 1000); // while page 2 is out: not asked again
        QTRY_COMPARE(c->model()->count(), 18);
        settle(*c);
        // The last page is in, so a further scroll must ask for nothing. The short wait gives a
        // wrong third request time to show up before the count is checked.
        c->scrolled(2000, 2000);
        QTest::qWait(50);
        QCOMPARE(searches().size(), 2);
        QCOMPARE(lastSearch()["pageNumber"], 2);
        // Rows count from 0 across the pages, so the last of 18 users is in row 17.
        QCOMPARE(c->model()->rowOf("u-117"), 17);
        const QModelIndex last = c->model()->index(17);
        QCOMPARE(last.data(UserListModel::ContactRole).toString(), QStringLiteral("No contact"));
        QCOMPARE(last.data(UserListModel::StatusTextRole).toString(), QStringLiteral("UNKNOWN"));
        QCOMPARE(last.data(UserListModel::InitialsRole).toString(), QStringLiteral("SG"));
    }

    void delayedSearch()
    {
        auto c = opened();
        // The second text comes well within the 60 ms delay and replaces the first before it is
        // sent. The expected count of 2 is the first load and one search for "ra".
        c->setSearchText(QStringLiteral("r"));
        c->setSearchText(QStringLiteral("ra"));
        QTRY_COMPARE(searches().size(), 2);
        settle(*c);
        // Twice the search delay, so that a separate search for "r" would have been sent by now.
        QTest::qWait(120);
        QCOMPARE(searches().size(), 2); // one search for both keys
        QCOMPARE(lastSearch()["queryString"], "ra");
        QCOMPARE(lastSearch()["pageNumber"], 1);
        // Emptying the field drops the query: it goes out as null, not as an empty string.
        c->setSearchText(QString());
        QTRY_COMPARE(searches().size(), 3);
        QVERIFY(lastSearch()["queryString"].is_null());
    }

    void sortOnlyLeavesTheBadge()
    {
        auto c = opened(QStringLiteral("/labs/LAB-001/users?status=ACTIVE"));
        // Starts from the values in force, as applyFilters() is given the whole set: the status
        // has to be in it to stay applied.
        QVariantMap values = c->filters();
        values.insert("sortOrder", "desc");
        c->applyFilters(values);
        QTRY_COMPARE(searches().size(), 2);
        QCOMPARE(lastSearch()["sortOrder"], "desc");
        QCOMPARE(lastSearch()["status"], "ACTIVE");
        QCOMPARE(lastSearch()["pageNumber"], 1);
        // Only the status counts; the sort order changes the request but not the badge.
        QCOMPARE(c->appliedFilterCount(), 1);
    }

    // The summary bar's "Clear filters" keeps the search and the sort; the empty view's
    // empties the search too.
    void clearingFilters()
    {
        auto c = opened(QStringLiteral("/labs/LAB-001/users?role=RADIOLOGIST&status=SUSPENDED"));
        // No demo user is a suspended radiologist, so the list is empty, as it is when the empty
        // view offers its own "Clear filters".
        QCOMPARE(c->model()->count(), 0);
        QVariantMap values = c->filters();
        values.insert("sortOn", "email");
        c->applyFilters(values);
        // Each step is waited for by its own search: 1 is the first load, 2 the sort, 3 the text,
        // 4 and 5 the two ways of clearing.
        QTRY_COMPARE(searches().size(), 2);
        c->setSearchText(QStringLiteral("x"));
        QTRY_COMPARE(searches().size(), 3);
        settle(*c);

        c->resetAllFilters();
        QTRY_COMPARE(searches().size(), 4);
        Json body = lastSearch();
        QVERIFY(!body.contains("roles"));
        QVERIFY(body["status"].is_null());
        QCOMPARE(body["queryString"], "x");
        QCOMPARE(body["sortOn"], "email");
        QCOMPARE(c->appliedFilterCount(), 0);
        QVERIFY(c->filtered()); // the search is still applied

        c->clearEmptyFilters();
        QTRY_COMPARE(searches().size(), 5);
        body = lastSearch();
        QVERIFY(body["queryString"].is_null());
        QCOMPARE(body["sortOn"], "email");
        QCOMPARE(c->searchText(), QString());
        // The sort by email is still set, yet it does not make the list count as filtered.
        QVERIFY(!c->filtered());
    }

    void failedPageSaysSo()
    {
        // The reply claims success and counts 3 users but carries no list of them, which the
        // screen has to treat as a failed load.
        m_h.stub.on("POST", test::UsersHarness::searchPath(),
                    test::StubReply::json(R"({"success":true,"message":"",)"
                                          R"("data":{"pageNo":1,"totalCount":3,"totalPages":1}})"));
        // Made before the controller, as the toast comes while opened() is still waiting for the
        // page.
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        auto c = opened();
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(toasts.first().at(0).toString(), QStringLiteral("Error loading users"));
        QCOMPARE(c->model()->count(), 0);
        QCOMPARE(c->model()->pageNumber(), 1);
    }

    // The option sets are fetched once, beside the first page; the sheet offers them and
    // colours a status by its lower-cased value ("pending" is orange there, while a card
    // knows no "pending").
    void filterSheetOffersTheOptionSets()
    {
        auto c = opened();
        // settle() watches the list only, so the option sets need a wait of their own.
        QTRY_COMPARE(c->optionSets().size(), 2);
        c->refresh();
        settle(*c);
        // The refresh loaded the users again but not the options: still one request.
        QCOMPARE(m_h.stub.requestsTo("/user/data/v1/options/user").size(), 1);

        UserFilterController sheet;
        // "PENDING" is on purpose none of the offered statuses, which have "PENDING VERIFICATION"
        // instead.
        sheet.setValues(QVariantMap{{"role", "PHLEBOTOMIST"}, {"status", "PENDING"}, {"sortOrder", "asc"}});
        sheet.setScreen(c.get());
        const QVariantList roles = sheet.choices("role");
        QCOMPARE(roles.size(), 6);
        QCOMPARE(roles.at(2).toMap().value("label").toString(), QStringLiteral("Phlebotomist"));
        QVERIFY(roles.at(2).toMap().value("selected").toBool());
        QHash<QString, QString> colours;
        for (const QVariant &choice : sheet.choices("status"))
            colours.insert(choice.toMap().value("value").toString(),
                           choice.toMap().value("color").value<QColor>().name());
        QCOMPARE(colours.value("ACTIVE"), QStringLiteral("#4caf50"));
        QCOMPARE(colours.value("PENDING VERIFICATION"), QStringLiteral("#ff9800"));
        QCOMPARE(colours.value("SUSPENDED"), QStringLiteral("#f44336"));
        QCOMPARE(colours.value("ARCHIVED"), QStringLiteral("#9e9e9e"));

        // A status that is no option shows its value, in the orange of "pending".
        const QVariantList chips = sheet.chips();
        // Three values are set but only the role and the status get a chip; the sort order has
        // none.
        QCOMPARE(chips.size(), 2);
        QCOMPARE(chips.at(0).toMap().value("text").toString(), QStringLiteral("Role: Phlebotomist"));
        QCOMPARE(chips.at(1).toMap().value("text").toString(), QStringLiteral("Status: PENDING"));
        QCOMPARE(chips.at(1).toMap().value("color").value<QColor>().name(), QStringLiteral("#ff9800"));

        // Tapping the chosen role clears it; the chosen sort field stays when tapped again.
        sheet.choose("role", "PHLEBOTOMIST");
        sheet.choose("sortOn", "email");
        sheet.choose("sortOn", "email");
        QVariantMap applied = sheet.appliedValues();
        QVERIFY(!applied.value("role").isValid());
        QCOMPARE(applied.value("sortOn").toString(), QStringLiteral("email"));
        // A reset clears the role, the status and the sort field, but the sort order goes back to
        // "asc" instead of becoming empty.
        sheet.resetFilters();
        applied = sheet.appliedValues();
        QVERIFY(!applied.value("role").isValid());
        QVERIFY(!applied.value("status").isValid());
        QVERIFY(!applied.value("sortOn").isValid());
        QCOMPARE(applied.value("sortOrder").toString(), QStringLiteral("asc"));
    }

    void addingAUser()
    {
        auto c = opened();
        // The form's role chips come from the option sets, so these must be in before it opens.
        QTRY_COMPARE(c->optionSets().size(), 2);
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        // Row -1 asks for an empty form for a new user; a row of the list opens that user for
        // editing.
        UserFormController *form = c->openUserForm(-1);
        QVERIFY(form);
        QCOMPARE(form->roleChips().size(), 6);
        QSignalSpy closed(form, &UserFormController::closeRequested);

        // A refused save keeps the form open with what was typed.
        fill(*form, QStringLiteral("9811000101"));
        // True means that the form was valid and the request is on its way, not that the server
        // agreed: saving() stays true until the reply.
        QVERIFY(form->submit());
        QVERIFY(form->saving());
        QTRY_VERIFY(!form->saving());
        QCOMPARE(closed.size(), 0);
        QCOMPARE(toasts.last().at(0).toString(), QStringLiteral("A user with this phone number already exists"));
        QCOMPARE(toasts.last().at(1).toString(), QStringLiteral("error"));
        QCOMPARE(form->form()->text("firstName"), QStringLiteral("Zara"));

        // Only the phone changes. The other values in the second request must be those kept from
        // the refused one.
        form->form()->setValue("phone", "9811000999");
        // Taken after the refused save, so that the one search more can only belong to the save
        // that succeeds.
        const int before = int(searches().size());
        QVERIFY(form->submit());
        QTRY_COMPARE(closed.size(), 1);
        const QList<test::RecordedRequest> posts = m_h.stub.requestsTo("/user/v1/register/providerUser");
        // The refused request and the accepted one.
        QCOMPARE(posts.size(), 2);
        // The entity and its id are added by the screen, the id of a new user is null, and an
        // email left empty goes out as "". The repeated password is checked in the form and not
        // sent.
        QCOMPARE(
            QString::fromUtf8(posts.last().body),
            QStringLiteral(R"({"id":null,"firstName":"Zara","lastName":"Ali","email":"","phone":"9811000999",)"
                           R"("roles":["PHLEBOTOMIST"],"password":"Secret1!","entity":"LAB","entityId":"LAB-001"})"));
        QCOMPARE(toasts.last().at(0).toString(), QStringLiteral("User created successfully"));
        QCOMPARE(toasts.last().at(1).toString(), QStringLiteral("success"));
        QTRY_COMPARE(int(searches().size()), before + 1);
        settle(*c);
        // The list starts over from page 1, and its total is 18 and the new user.
        QCOMPARE(lastSearch()["pageNumber"], 1);
        QCOMPARE(c->model()->totalCount(), 19);
        // The form came from the controller and is handed back to it; `form` is not used after
        // this.
        c->discardUserForm(form);
    }

    void editingAUser()
    {
        auto c = opened();
        // Found by id, so the test does not depend on where the list puts this user.
        const int row = c->model()->rowOf("u-101");
        UserFormController *form = c->openUserForm(row);
        QVERIFY(form);
        QVERIFY(form->editing());
        QCOMPARE(form->subtitle(), QStringLiteral("Ravi Kumar"));
        QSignalSpy closed(form, &UserFormController::closeRequested);
        form->form()->setValue("lastName", "Kumar Rao");
        QVERIFY(form->submit());
        QTRY_COMPARE(closed.size(), 1);
        const QList<test::RecordedRequest> puts = m_h.stub.requestsTo("/svc/user/updateProviderUser/u-101");
        QCOMPARE(puts.size(), 1);
        const Json body = bodyOf(puts.first());
        QCOMPARE(body["id"], "u-101");
        // The test never enters a password: for an existing user it goes out as null.
        QVERIFY(body["password"].is_null());
        QCOMPARE(body["entity"], "LAB");
        QCOMPARE(body["entityId"], "LAB-001");
        settle(*c);
        // The row is looked up again on each try, as the reload may have moved the user or not yet
        // brought the new name.
        QTRY_COMPARE(c->model()->index(c->model()->rowOf("u-101")).data(UserListModel::FullNameRole).toString(),
                     QStringLiteral("Ravi Kumar Rao"));
    }

    // Only a "Confirm" deletes; a dismissed or cancelled question sends nothing.
    void deletingAfterTheConfirmation()
    {
        auto c = opened();
        const QString path = QStringLiteral("/svc/user/deleteProviderUser/u-105");
        // Used up in this order, one for each question: dismissed, cancelled, confirmed. The loop
        // below takes the first two and the last call the third.
        m_h.prompter.confirmAnswers = {std::nullopt, false, true};
        for (int i = 0; i < 2; ++i) {
            c->deleteUser(c->model()->rowOf("u-105"));
            // Gives a delete sent by mistake time to reach the stub before the requests are
            // counted.
            QTest::qWait(30);
        }
        QCOMPARE(m_h.stub.requestsTo(path).size(), 0);
        QCOMPARE(m_h.prompter.asked.size(), 2);
        QCOMPARE(m_h.prompter.asked.first().title, QStringLiteral("Delete User"));
        QCOMPARE(m_h.prompter.asked.first().text, QStringLiteral("Are you sure you want to delete Karan Singh?"));
        const int before = int(searches().size());
        c->deleteUser(c->model()->rowOf("u-105"));
        QTRY_COMPARE(m_h.stub.requestsTo(path).size(), 1);
        // The confirmed delete is followed by one reload, which brings the list without the user.
        QTRY_COMPARE(int(searches().size()), before + 1);
        settle(*c);
        // rowOf() gives -1 for an id that is not in the list. The total falls from 18 to 17.
        QCOMPARE(c->model()->rowOf("u-105"), -1);
        QCOMPARE(c->model()->totalCount(), 17);
    }

    void capabilitiesGateTheActions()
    {
        // Replaces the full set granted by init(), before the controller is made.
        m_h.grant({QStringLiteral("USER_MGMT:UPDATE")});
        auto c = opened();
        QVERIFY(!c->canCreate());
        QVERIFY(c->canEdit());
        QVERIFY(!c->canDelete());
        // Without the right to create, the call gives null and no form.
        QVERIFY(!c->openUserForm(-1));
        // A "yes" lies ready, so a question would be answered and the delete would go ahead. That
        // none was asked shows that the capability is checked before the prompt.
        m_h.prompter.confirmAnswers = {true};
        c->deleteUser(0);
        QTest::qWait(30);
        QVERIFY(m_h.prompter.asked.isEmpty());
        // The same call with a row still works, as editing needs only the update capability.
        UserFormController *form = c->openUserForm(0);
        QVERIFY(form);
        c->discardUserForm(form);
    }
};

VELTO_TEST_MAIN(TestLabUsers)
#include "tst_lab_users.moc"

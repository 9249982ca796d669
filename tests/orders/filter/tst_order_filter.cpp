// The order list's filter and sort sheet: choices, the box of current values, Reset All
// and what Apply hands over; the server's option sets as the stub serves them; the round
// trip through the list into its search body; and the sheet offscreen, opened from the
// list as a side panel or, at phone width, as a bottom sheet. With VELTO_SCREENSHOT_DIR
// set, pictures.

#include "find_named.h"
#include "fonts.h"
#include "lab_order_filter_controller.h"
#include "lab_orders_screen_controller.h"
#include "test_main.h"

#include "async_wait.h"
#include "theme.h"

#include "order_harness.h"
#include "order_views.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>

#include <memory>

// Drives the filter sheet at three levels against one stubbed server: its controller alone, the
// controller connected to the list's controller, and the QML page in an offscreen window. The
// controller tests open a sheet with sheet(), tap through it with play() and compare the outcome
// as short text made by describe() and field(). The stub is shared by the whole run, so init()
// installs its demo answers before each row and a test that replaces the option reply does so
// before its controller starts. What the stub recorded is the proof of what was sent, which is why
// the tests clear that record just before the action they measure. The metatype declared here lets
// a StubReply be a column of test data.
Q_DECLARE_METATYPE(velto::test::StubReply)

using namespace velto;
using velto::test::StubReply;
using Json = nlohmann::ordered_json;

namespace {

// Both the route whose reply some tests replace and the one whose requests they count, so the two
// cannot drift apart.
const QString kOptionsPath = QStringLiteral("/svc/orderConfig/options/labOrder");
const QUrl kListPage(QStringLiteral("qrc:/qt/qml/Velto/Orders/qml/LabOrdersScreen.qml"));

// The list's values before anything was chosen.
QVariantMap listDefaults(const QVariantMap &more = {})
{
    // Entries of `more` go in after the two sort keys and win over them: {"sortField", "total"}
    // gives total with desc. A filter that is not passed stays absent from the map, which is how
    // "not set" looks to the sheet.
    QVariantMap v{{"sortField", "dateCreated"}, {"sortOrder", "desc"}};
    for (auto it = more.cbegin(); it != more.cend(); ++it)
        v.insert(it.key(), it.value());
    return v;
}

// Taps as words: "status:X" toggles, "sla:true" picks a choice, "remove:status:X" clears a
// chip, "reset" is Reset All.
void play(LabOrderFilterController &c, const QString &steps)
{
    // SkipEmptyParts turns an empty script into no steps at all, which rows such as "nothing
    // changed" rely on. Blanks separate steps and colons separate their parts, so a value can
    // contain neither.
    for (const QString &step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // value() gives an empty string for a part that is not there, so "reset" with one part and
        // "remove:status:CANCELLED" with three need no length checks.
        const QStringList p = step.split(QLatin1Char(':'));
        const QString what = p.value(0);
        const QString value = p.value(1);
        if (what == u"archived")
            c.chooseArchived(value);
        else if (what == u"sla")
            c.chooseSlaBreached(value);
        else if (what == u"appointment")
            c.chooseAppointment(value);
        else if (what == u"status")
            c.toggleStatusSelection(value);
        else if (what == u"stage")
            c.toggleStageSelection(value);
        else if (what == u"dept")
            c.chooseDepartment(value);
        else if (what == u"service")
            c.chooseServiceType(value);
        else if (what == u"payment")
            c.choosePaymentOption(value);
        else if (what == u"field")
            c.setSortField(value);
        else if (what == u"order")
            c.setSortOrder(value);
        else if (what == u"remove")
            c.removeChip(value, p.value(2));
        else if (what == u"reset")
            c.resetFilters();
        else
            QFAIL(qPrintable("unknown step " + step));
    }
}

// The handed-over values in short: set ones only, then "sort=<field>/<order>".
QString describe(const QVariantMap &v)
{
    QStringList parts;
    // The order of this list is the order of the text, whatever order the map keeps its keys in.
    // Expected strings in the data rows have to follow it.
    for (const char *key : {"archived", "slaBreached", "statuses", "stages", "department", "serviceType",
                            "paymentOption", "appointment"}) {
        // Absent and null both count as not set. The test is for presence, not truth, so a choice
        // of false still prints, as in "archived=false". An empty list would print too, as
        // "statuses=", so a cleared list that was handed over empty would not pass for an absent
        // one. A plain string becomes a list of one, which lets department and statuses share a
        // branch.
        const QVariant value = v.value(QLatin1String(key));
        if (value.isValid() && !value.isNull())
            parts << QLatin1String(key) + QLatin1Char('=') +
                         (value.typeId() == QMetaType::Bool ? (value.toBool() ? "true" : "false")
                                                            : value.toStringList().join(QLatin1Char(',')));
    }
    // A missing sort field and a null one both read as "null", so the state after Reset All is
    // "sort=null/asc".
    const QVariant field = v.value(QStringLiteral("sortField"));
    parts << QStringLiteral("sort=") + (field.isNull() ? QStringLiteral("null") : field.toString()) + QLatin1Char('/') +
                 v.value(QStringLiteral("sortOrder")).toString();
    return parts.join(QLatin1Char(' '));
}

// Picks one key out of each row and keeps the rows' order, so comparisons also check the order on
// screen. With selectedOnly a row that has no "selected" entry counts as unselected.
QStringList field(const QVariantList &rows, const char *key, bool selectedOnly = false)
{
    QStringList out;
    for (const QVariant &row : rows) {
        const QVariantMap m = row.toMap();
        if (!selectedOnly || m.value(QStringLiteral("selected")).toBool())
            out << m.value(QLatin1String(key)).toString();
    }
    return out;
}

// Stub replies carry raw bytes, so the JSON is written out here once for the tests that build
// their own option sets.
QByteArray served(const Json &collections)
{
    return QByteArray::fromStdString(collections.dump());
}

// Builds one named set the way the server sends it: collection("labServiceTypes", {{"Lab Visit",
// "LAB_VISIT"}}) gives {"name":"labServiceTypes","options":[{"label":"Lab
// Visit","value":"LAB_VISIT"}]}. In each pair the label comes first and the code second.
Json collection(const char *name, std::initializer_list<std::pair<const char *, const char *>> options)
{
    // Starting from an explicit array keeps a set without options as [] instead of null.
    Json list = Json::array();
    for (const auto &[label, value] : options)
        list.push_back(Json{{"label", label}, {"value", value}});
    return Json{{"name", name}, {"options", list}};
}

} // namespace

// QObject has to stay the first base, as moc requires. One harness serves all the tests, which run
// in the order they are declared.
class TestOrderFilter : public QObject, protected test::ViewTestBase
{
    Q_OBJECT

    test::OrderHarness m_h;

    // Asks the stub anew on each call, so it can stand inside QTRY_COMPARE and see a request that
    // arrives while polling.
    QList<test::RecordedRequest> searches() const { return m_h.stub.requestsTo(test::OrderHarness::ordersPath()); }
    // Throws when the body is not valid JSON, so a search sent without a proper body ends the test
    // instead of comparing as empty.
    static Json bodyOf(const test::RecordedRequest &r) { return Json::parse(r.body.toStdString()); }

    // A sheet opened with `values` whose option sets have come.
    std::unique_ptr<LabOrderFilterController> sheet(const QVariantMap &values)
    {
        // The values go in before start(), so they are the state that later changes are measured
        // against. Loading is already true before start(), so the wait below cannot end before the
        // answer is in. It runs the event loop, which lets the reply be delivered, for at most ten
        // seconds. QVERIFY contains a bare return and would not compile in a function that returns
        // a value, hence mustCome().
        auto c = std::make_unique<LabOrderFilterController>();
        c->setValues(values);
        c->start();
        test::mustCome(QTest::qWaitFor([&] { return !c->isLoadingOptions(); }, 10000), "the option sets");
        return c;
    }

    std::unique_ptr<LabOrdersScreenController> list(const QString &location)
    {
        // Lab and location are set before start() because the first search is built from them; an
        // appointment in the location's query is already a filter when this returns.
        auto c = std::make_unique<LabOrdersScreenController>();
        c->setLabId(QStringLiteral("LAB-001"));
        c->setLocation(location);
        c->start();
        test::mustCome(QTest::qWaitFor([&] { return !c->model()->loading(); }, 10000), "the first page");
        return c;
    }

    bool shown(const QString &name) const
    {
        // isVisible() also covers the parents, so an item inside a hidden section counts as not
        // shown, and so does one without width. A missing item gives false, so this can be polled
        // while a page is still being built or after a sheet has gone.
        QQuickItem *i = item(name);
        return i && i->isVisible() && i->width() > 0;
    }
    void openList(int width, int height = 900)
    {
        // The card waited for belongs to a served order, so once it shows, the first page has been
        // loaded and laid out. The checks here return only from this helper.
        QVERIFY(m_view.openPage(kListPage, {{"labId", "LAB-001"}}, {width, height}));
        QTRY_VERIFY_WITH_TIMEOUT(shown("orderCard:ORD-2026-001044"), 15000);
    }
    void click(const QString &name)
    {
        // The lookup is checked first so that a missing item fails with its name.
        QVERIFY2(item(name), qPrintable(name));
        QVERIFY(m_view.click(item(name)));
    }
    // Opens the sheet from the list's filter button and waits for its option sets.
    void openSheet()
    {
        // The status tile waited for is built from the server's answer, so its appearance shows
        // that the option sets have arrived and not just that the sheet is open.
        click("filterButton");
        QTRY_VERIFY(shown("LabOrderFilter"));
        QTRY_VERIFY(shown("status:PROVIDER_CONFIRMED"));
    }

private slots:
    void initTestCase() { m_h.startPages(test::kDemoOlderOrders); }
    void cleanupTestCase()
    {
        // The window closes first, so no page is still using the session when it ends.
        m_view.close();
        m_h.finishSession();
    }
    void init()
    {
        // Runs before each data row, not just each test, so an answer replaced by one row, such as
        // the server error, does not reach the next. The record is cleared last to start each row
        // from zero requests.
        test::installDemoOrders(m_h.stub, test::kDemoOlderOrders);
        m_h.grant({QStringLiteral("LAB_ORDR:VIEW")});
        m_h.stub.clearRequests();
    }
    void cleanup()
    {
        // Also called by screenshots() between two pictures, so this has to bear running with the
        // window closed and the theme already light.
        m_view.close();
        Theme::instance()->setTheme(Theme::Light);
    }

    void changesChipsAndApply_data()
    {
        // hasChanges and chips are separate expectations: the first compares with the opening
        // values, the second lists what is set now. A row can therefore have chips without
        // changes, or changes without chips.
        QTest::addColumn<QVariantMap>("opening");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<bool>("hasChanges");
        QTest::addColumn<QStringList>("chips");
        QTest::addColumn<QString>("applied");
        const QString sorted = "sort=dateCreated/desc";
        QTest::newRow("nothing changed") << listDefaults() << "" << false << QStringList() << sorted;
        QTest::newRow("one status") << listDefaults() << "status:PROVIDER_CONFIRMED" << true
                                    << QStringList{"Status: Confirmed"} << "statuses=PROVIDER_CONFIRMED " + sorted;
        QTest::newRow("only the appointment: no box, still handed over")
            << listDefaults() << "appointment:TODAY" << false << QStringList() << "appointment=TODAY " + sorted;
        QTest::newRow("only the sort order: the box without chips")
            << listDefaults() << "order:asc" << true << QStringList() << "sort=dateCreated/asc";
        // The first tap takes CANCELLED out and leaves [COMPLETED]; the second appends it, giving
        // [COMPLETED, CANCELLED]. That is the order handed over, yet it counts as unchanged
        // because the order of the statuses does not matter. COMPLETED reads as its code because
        // the demo sets do not list it as a status.
        QTest::newRow("the same statuses in another order")
            << listDefaults({{"statuses", QStringList{"CANCELLED", "COMPLETED"}}})
            << "status:CANCELLED status:CANCELLED" << false << QStringList{"Status: COMPLETED", "Status: Cancelled"}
            << "statuses=COMPLETED,CANCELLED " + sorted;
        // "all" removes the value instead of setting it to false, so slaBreached is missing from
        // what is applied.
        QTest::newRow("All Orders clears the breach filter")
            << listDefaults({{"slaBreached", true}}) << "sla:all" << true << QStringList() << sorted;
        // Picking the chosen value a second time unsets it, which brings the sheet back to its
        // opening state.
        QTest::newRow("deselecting SLA Breached Only")
            << listDefaults() << "sla:true sla:true" << false << QStringList() << sorted;
        QTest::newRow("archive and breach")
            << listDefaults() << "archived:false sla:true" << true << QStringList{"Archived: No", "SLA Breached: Yes"}
            << "archived=false slaBreached=true " + sorted;
        // The taps run from payment to status while the chips run from status to payment: chips
        // follow a fixed order of sections, not the order of choosing.
        QTest::newRow("every chip by its server label")
            << listDefaults() << "payment:ONLINE service:LAB_VISIT dept:PATHOLOGY stage:COMPLETED status:CANCELLED"
            << true
            << QStringList{"Status: Cancelled", "Stage: Completed", "Dept: Pathology", "Service: Lab Visit",
                           "Payment: Online"}
            << "statuses=CANCELLED stages=COMPLETED department=PATHOLOGY serviceType=LAB_VISIT paymentOption=ONLINE " +
                   sorted;
        QTest::newRow("a code the server does not list reads as itself")
            << listDefaults({{"statuses", QStringList{"PENDING_PAYMENT"}}}) << "sla:true" << true
            << QStringList{"SLA Breached: Yes", "Status: PENDING_PAYMENT"}
            << "slaBreached=true statuses=PENDING_PAYMENT " + sorted;
        // Opens with one status so that removing its chip empties the list. The key must then be
        // gone altogether, as an empty list would show up as "statuses=" in the text.
        QTest::newRow("the last status chip removed: statuses absent")
            << listDefaults({{"statuses", QStringList{"CANCELLED"}}}) << "remove:status:CANCELLED" << true
            << QStringList() << sorted;
        QTest::newRow("the selected department tapped again")
            << listDefaults({{"department", "PATHOLOGY"}}) << "dept:PATHOLOGY" << true << QStringList() << sorted;
        // Opens with every filter set, slaBreached as false among them, so that each one has
        // something to lose. The sort goes from total/desc to null/asc.
        QTest::newRow("Reset All keeps the appointment, no sort field, ascending")
            << listDefaults({{"archived", true},
                             {"slaBreached", false},
                             {"statuses", QStringList{"CANCELLED"}},
                             {"stages", QStringList{"COMPLETED"}},
                             {"department", "PATHOLOGY"},
                             {"serviceType", "LAB_VISIT"},
                             {"paymentOption", "ONLINE"},
                             {"appointment", "TODAY"},
                             {"sortField", "total"}})
            << "reset" << true << QStringList() << "appointment=TODAY sort=null/asc";
        // No filter is there to clear, but the sort moves from dateCreated/desc to null/asc, and
        // that alone counts as a change.
        QTest::newRow("Reset All from nothing set still changes the order")
            << listDefaults() << "reset" << true << QStringList() << "sort=null/asc";
    }
    void changesChipsAndApply()
    {
        QFETCH(QVariantMap, opening);
        QFETCH(QString, steps);
        QFETCH(bool, hasChanges);
        QFETCH(QStringList, chips);
        QFETCH(QString, applied);
        auto c = sheet(opening);
        // Makes sure that merely opening with these values is no change, so the later result comes
        // from the steps alone.
        QVERIFY(!c->hasChanges());
        play(*c, steps);
        QCOMPARE(c->hasChanges(), hasChanges);
        QCOMPARE(field(c->chips(), "text"), chips);
        // The spy starts after the steps, so the single signal it must hold comes from apply().
        // The count is checked before first(), which needs a non-empty list.
        QSignalSpy handed(c.get(), &LabOrderFilterController::applied);
        c->apply();
        QCOMPARE(handed.size(), 1);
        QCOMPARE(describe(handed.first().first().toMap()), applied);
    }

    void selectedChoices_data()
    {
        // `choices` is the name of a controller property, and `selected` lists the values marked
        // in it. An empty `summary` means that the row does not check the sort line.
        QTest::addColumn<QVariantMap>("opening");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("choices");
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<QString>("summary");
        QTest::newRow("nothing set: All Orders")
            << listDefaults() << ""
            << "archivedChoices" << QStringList{"all"} << "Sorting by Order Placed (DESC)";
        QTest::newRow("active only") << listDefaults({{"archived", false}}) << ""
                                     << "archivedChoices" << QStringList{"false"} << "";
        QTest::newRow("no appointment: All Appointments") << listDefaults() << ""
                                                          << "appointmentChoices" << QStringList{"all"} << "";
        // PENDING is set but matches none of the choices. It must not fall back to "all", which
        // stands for no appointment filter, so nothing is marked.
        QTest::newRow("an appointment from the location that the sheet does not list")
            << listDefaults({{"appointment", "PENDING"}}) << ""
            << "appointmentChoices" << QStringList() << "";
        // CANCELLED is tapped first but comes out second, because the tiles keep the order of the
        // server's list.
        QTest::newRow("statuses in the grid")
            << listDefaults() << "status:CANCELLED status:PROCESSING_IN_PROGRESS"
            << "statusTiles" << QStringList{"PROCESSING_IN_PROGRESS", "CANCELLED"} << "";
        QTest::newRow("the chosen sort field")
            << listDefaults() << "field:total order:asc"
            << "sortFieldChoices" << QStringList{"total"} << "Sorting by Amount (ASC)";
        // The sort field is null after the reset, so no choice is marked, while the summary still
        // names Order Placed, now with ASC.
        QTest::newRow("after Reset All no field is chosen")
            << listDefaults({{"sortField", "stage"}}) << "reset"
            << "sortFieldChoices" << QStringList() << "Sorting by Order Placed (ASC)";
        QTest::newRow("an unknown sort field reads as Order Placed")
            << listDefaults({{"sortField", "patientName"}}) << ""
            << "sortFieldChoices" << QStringList() << "Sorting by Order Placed (DESC)";
        QTest::newRow("payment") << listDefaults() << "payment:PAY_AT_LAB"
                                 << "paymentChoices" << QStringList{"PAY_AT_LAB"} << "";
    }
    void selectedChoices()
    {
        QFETCH(QVariantMap, opening);
        QFETCH(QString, steps);
        QFETCH(QString, choices);
        QFETCH(QStringList, selected);
        QFETCH(QString, summary);
        auto c = sheet(opening);
        play(*c, steps);
        // Reads the list by name through the meta-object. The name has to be an existing property:
        // an unknown one reads as an empty list, which would equal an expected empty selection.
        QCOMPARE(field(c->property(qPrintable(choices)).toList(), "value", true), selected);
        if (!summary.isEmpty())
            QCOMPARE(c->sortSummary(), summary);
    }

    void optionSets_data()
    {
        QTest::addColumn<StubReply>("reply");
        QTest::addColumn<QList<int>>("sizes"); // statuses, stages, departments, service types, payment
        QTest::addColumn<QString>("warning");
        // A default StubReply has an empty body, which the test takes as "keep the demo answer".
        QTest::newRow("the demo lab's sets") << StubReply() << QList<int>{12, 7, 3, 3, 3} << "";
        // The sets come in another order than the sheet's sections, payment first, so this also
        // shows that they are found by name and not by position. The missing one leaves its
        // section with no options.
        QTest::newRow("without departments")
            << StubReply::json(served(Json::array({collection("paymentOptions", {{"Online", "ONLINE"}}),
                                                   collection("labOrderStatuses", {{"Cancelled", "CANCELLED"}}),
                                                   collection("labOrderStages", {{"Completed", "COMPLETED"}}),
                                                   collection("labServiceTypes", {{"Lab Visit", "LAB_VISIT"}})})))
            << QList<int>{1, 1, 0, 1, 1} << "";
        QTest::newRow("an empty answer") << StubReply::json("[]") << QList<int>{0, 0, 0, 0, 0} << "";
        QTest::newRow("a server error") << StubReply::json(R"({"message":"down"})", 500) << QList<int>{0, 0, 0, 0, 0}
                                        << "Error fetching options: ";
        // Valid JSON of the wrong shape, an object where a list is expected, must end like a
        // failed request: no options and a warning.
        QTest::newRow("a body that is no list") << StubReply::json(R"({"name":"labOrderStatuses"})")
                                                << QList<int>{0, 0, 0, 0, 0} << "Error fetching options: ";
    }
    void optionSets()
    {
        QFETCH(StubReply, reply);
        QFETCH(QList<int>, sizes);
        QFETCH(QString, warning);
        // "[]" is not an empty body, so the row with an empty answer does replace the demo sets.
        if (!reply.body.isEmpty())
            m_h.stub.on("GET", kOptionsPath, reply);
        // An expected warning that never comes fails the test, so this both silences and requires
        // it. Only the beginning is matched because the error text follows it. It has to be
        // registered before start() sets off the request.
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^" + QRegularExpression::escape(warning)));
        LabOrderFilterController c;
        c.setValues(listDefaults());
        QVERIFY(c.isLoadingOptions());
        // The footer works while the sets load.
        c.toggleStatusSelection(QStringLiteral("CANCELLED"));
        c.start();
        QTRY_VERIFY(!c.isLoadingOptions());
        // One sheet asks once: one request brings all five sets, and a failed answer is not
        // followed by another try within the wait.
        QCOMPARE(m_h.stub.requestsTo(kOptionsPath).size(), 1);
        // The outer parentheses keep the macro from splitting at the commas inside the braces. The
        // int() casts are needed because sizes are wider and braces do not allow narrowing.
        QCOMPARE(
            (QList<int>{int(c.statusOptions().size()), int(c.stageOptions().size()), int(c.departmentOptions().size()),
                        int(c.serviceTypeOptions().size()), int(c.paymentOptions().size())}),
            sizes);
        QCOMPARE(c.statusTiles().size(), sizes[0]);
        // The built-in sections stay whatever the server said.
        QCOMPARE(c.archivedChoices().size(), 3);
        // Five includes "all", which is one of the choices and not a separate control.
        QCOMPARE(c.appointmentChoices().size(), 5);
        // The status tapped before start() has to be there in every row, so neither the arriving
        // sets nor a failed request may reset what was already chosen.
        QSignalSpy handed(&c, &LabOrderFilterController::applied);
        c.apply();
        QCOMPARE(describe(handed.first().first().toMap()), "statuses=CANCELLED sort=dateCreated/desc");
    }

    void answerAfterTheSheetClosedIsDropped()
    {
        // One status named A is served in place of the demo's twelve, so the count at the end
        // tells this answer from the demo sets.
        StubReply slow = StubReply::json(served(Json::array({collection("labOrderStatuses", {{"A", "A"}})})));
        slow.delayMs = 200;
        m_h.stub.on("GET", kOptionsPath, slow);
        auto closed = std::make_unique<LabOrderFilterController>();
        closed->start();
        // Waits until the stub has the request, so the controller is destroyed while the answer is
        // held back for its 200 ms and not before anything was sent.
        QTRY_COMPARE(m_h.stub.requestsTo(kOptionsPath).size(), 1);
        closed.reset();
        // A second sheet's answer comes after the first one's.
        auto open = sheet(listDefaults());
        // The second request is sent later and delayed just as long, so by now the first answer
        // has had its time to arrive at a controller that no longer exists.
        QCOMPARE(open->statusOptions().size(), 1);
    }

    void tileAndChipColours_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QColor>("tile");
        QTest::addColumn<QColor>("chip");
        // The fallback colours of the tiles are read from the theme, so the expectations follow
        // its palette. A code without a colour of its own gets the section's fallback on the tile
        // (primary for status and stage, info for department, warning for service type), but the
        // same grey on the chip in every section.
        const SemanticColors semantic = Theme::instance()->colors();
        const QColor grey(0xFF9E9E9E);
        QTest::newRow("listed status") << "status"
                                       << "CANCELLED" << QColor(0xFFF44336) << QColor(0xFFF44336);
        QTest::newRow("unlisted status") << "status"
                                         << "ON_HOLD" << semantic.primary << grey;
        QTest::newRow("unlisted stage") << "stage"
                                        << "WAITING" << semantic.primary << grey;
        QTest::newRow("listed department") << "department"
                                           << "NEUROLOGY" << QColor(0xFF3F51B5) << QColor(0xFF3F51B5);
        QTest::newRow("unlisted department") << "department"
                                             << "DERMATOLOGY" << semantic.info << grey;
        QTest::newRow("unlisted service type") << "serviceType"
                                               << "TELE_CONSULT" << semantic.warning << grey;
    }
    void tileAndChipColours()
    {
        QFETCH(QString, section);
        QFETCH(QString, code);
        QFETCH(QColor, tile);
        QFETCH(QColor, chip);
        // Keeps the bytes alive while the four sets below are built from pointers into them.
        const QByteArray c8 = code.toUtf8();
        // The same code is served in all four sections, so one reply fits every row and only the
        // tapped section decides the colours.
        m_h.stub.on("GET", kOptionsPath,
                    StubReply::json(served(Json::array({collection("labOrderStatuses", {{"Code", c8.constData()}}),
                                                        collection("labOrderStages", {{"Code", c8.constData()}}),
                                                        collection("labDepartments", {{"Code", c8.constData()}}),
                                                        collection("labServiceTypes", {{"Code", c8.constData()}})}))));
        auto c = sheet(listDefaults());
        // Turns the section's name into the word play() knows: "department" with NEUROLOGY becomes
        // "dept:NEUROLOGY".
        const QHash<QString, QString> step{
            {"status", "status:"}, {"stage", "stage:"}, {"department", "dept:"}, {"serviceType", "service:"}};
        play(*c, step.value(section) + code);
        // The section's name plus "Tiles" is the property, such as "statusTiles". One option was
        // served, so the first tile is the one just tapped.
        const QVariantMap shownTile = c->property(qPrintable(section + "Tiles")).toList().value(0).toMap();
        QCOMPARE(shownTile.value("color").value<QColor>(), tile);
        QVERIFY(shownTile.value("selected").toBool());
        QCOMPARE(c->chips().size(), 1);
        QCOMPARE(c->chips().first().toMap().value("color").value<QColor>(), chip);
        // Cuts off the section's prefix, so "Dept: Code" leaves "Code". The chip must show the
        // label even when the code has no colour of its own.
        QCOMPARE(c->chips().first().toMap().value("text").toString().section(": ", 1), QString("Code"));
    }

    // Chosen values reach the list's search body, the badge counts them, and Reset All
    // clears them but for the appointment.
    void roundTripThroughTheList()
    {
        auto orders = list(QStringLiteral("/labs/LAB-001/orders?appointment=completed"));
        // The appointment from the location already counts as an applied filter, before the sheet
        // was ever used.
        QCOMPARE(orders->appliedFilterCount(), 1);
        auto c = sheet(orders->filters());
        // Stands in for the page, which connects the sheet to the list in the same way: apply()
        // hands its map straight to applyFilters(), which starts a new search.
        connect(c.get(), &LabOrderFilterController::applied, orders.get(), &LabOrdersScreenController::applyFilters);
        QCOMPARE(field(c->appointmentChoices(), "value", true), QStringList{"COMPLETED"});
        play(*c, "status:REPORT_DELIVERED status:CANCELLED dept:PATHOLOGY sla:false field:total order:asc");
        // The list's first page was a search too; without clearing, the count of one below would
        // already be met by it.
        m_h.stub.clearRequests();
        c->apply();
        QTRY_COMPARE(searches().size(), 1);
        QTRY_VERIFY(!orders->model()->loading());
        Json body = bodyOf(searches().first());
        // The statuses are sent in the order they were tapped.
        QCOMPARE(body["statuses"], Json::array({"REPORT_DELIVERED", "CANCELLED"}));
        QCOMPARE(body["department"], "PATHOLOGY");
        QCOMPARE(body["slaBreached"], false);
        QCOMPARE(body["appointment"], "COMPLETED");
        QCOMPARE(body["sortOn"], "total");
        QCOMPARE(body["sortOrder"], "asc");
        // The sheet's "stages" travel as "currentStages", and with none chosen the key is left
        // out. contains() is used because reading a missing key with [] would add it to this body.
        QVERIFY(!body.contains("currentStages"));
        // Statuses, department, breach and appointment make four. Two statuses count once, and the
        // sort is not counted.
        QCOMPARE(orders->appliedFilterCount(), 4);
        // Without rows the loop below would pass without checking anything.
        QVERIFY(orders->model()->count() > 0);
        for (int row = 0; row < orders->model()->count(); ++row)
            QVERIFY(QStringList({"REPORT_DELIVERED", "CANCELLED"}).contains(orders->model()->at(row).status));

        // Opened again with what the list now holds: nothing has changed yet.
        auto again = sheet(orders->filters());
        connect(again.get(), &LabOrderFilterController::applied, orders.get(),
                &LabOrdersScreenController::applyFilters);
        QVERIFY(!again->hasChanges());
        QCOMPARE(field(again->chips(), "text"),
                 (QStringList{"SLA Breached: No", "Status: Report delivered", "Status: Cancelled", "Dept: Pathology"}));
        again->resetFilters();
        m_h.stub.clearRequests();
        again->apply();
        QTRY_COMPARE(searches().size(), 1);
        QTRY_VERIFY(!orders->model()->loading());
        body = bodyOf(searches().first());
        // Cleared filters have to be missing from the body, not sent as null or as empty lists.
        for (const char *gone :
             {"statuses", "currentStages", "department", "serviceType", "paymentOption", "archived", "slaBreached"})
            QVERIFY2(!body.contains(gone), gone);
        QCOMPARE(body["appointment"], "COMPLETED");
        QCOMPARE(body["sortOn"], nullptr);
        QCOMPARE(body["sortOrder"], "asc");
        QCOMPARE(orders->appliedFilterCount(), 1);
    }

    void chooseAndApplyFromTheList()
    {
        openList(1280);
        openSheet();
        // The same sheet sits in one of two frames by width. find() checks that the other one does
        // not exist at all, which is stricter than not being shown.
        QVERIFY(find("filterSidePanel"));
        QVERIFY(!find("filterSheet"));
        // Esc closes it without applying.
        click("status:PROVIDER_CONFIRMED");
        QTRY_VERIFY(shown("filterValueBox"));
        m_h.stub.clearRequests();
        QTest::keyClick(m_view.window(), Qt::Key_Escape);
        QTRY_VERIFY(!find("LabOrderFilter"));
        // A search that should not happen cannot be waited for, so a stray one gets 50 ms to reach
        // the stub before the count.
        QTest::qWait(50);
        QCOMPARE(searches().size(), 0);

        openSheet();
        // The status tapped before Esc is gone: the sheet opens from what the list holds, not from
        // where it was left.
        QVERIFY(!shown("filterValueBox"));
        click("status:PROVIDER_CONFIRMED");
        QTRY_VERIFY(shown("filterValueBox"));
        QVERIFY(shown("valueChip:status:PROVIDER_CONFIRMED"));
        click("slaBreached:false");
        click("sortTab");
        QTRY_VERIFY(shown("sortField:total"));
        click("sortField:total");
        // Only the field was chosen, so the direction stays at the opening desc.
        QTRY_COMPARE(find("sortSummary")->property("text").toString(), QString("Sorting by Amount (DESC)"));
        m_h.stub.clearRequests();
        click("filterApply");
        QTRY_VERIFY(!find("LabOrderFilter"));
        QTRY_COMPARE(searches().size(), 1);
        const Json body = bodyOf(searches().first());
        QCOMPARE(body["statuses"], Json::array({"PROVIDER_CONFIRMED"}));
        QCOMPARE(body["slaBreached"], false);
        QCOMPARE(body["sortOn"], "total");
        QTRY_VERIFY(shown("orderCard:ORD-2026-001045"));
        // The old rows may stay until the new answer is in, so the vanishing of an order that does
        // not match is polled too.
        QTRY_VERIFY(!shown("orderCard:ORD-2026-001048"));
        QTRY_VERIFY(find("filterBadge")->property("visible").toBool());
        QVERIFY(shown("clearFilters"));
    }

    void phoneWidthShowsABottomSheet()
    {
        openList(420);
        openSheet();
        QVERIFY(find("filterSheet"));
        QVERIFY(!find("filterSidePanel"));
        QVERIFY(shown("sheetHandle"));
        click("archived:false");
        // The name is built from section and value. Archived has a single value, so its chip has
        // none in the name and ends in a colon, unlike "valueChip:status:PROVIDER_CONFIRMED".
        QTRY_VERIFY(shown("valueChip:archived:"));
        m_h.stub.clearRequests();
        // Cancel discards the choice and sends nothing.
        click("filterCancel");
        QTRY_VERIFY(!find("LabOrderFilter"));
        QTest::qWait(50);
        QCOMPARE(searches().size(), 0);
        QVERIFY(!find("filterBadge")->property("visible").toBool());

        // Opened again it starts from the list's values. By keyboard: Space picks the
        // focused choice, which keeps the focus; Enter applies.
        openSheet();
        QVERIFY(!shown("valueChip:archived:"));
        QVERIFY(find("archived:all")->property("checked").toBool());
        // This pointer is used again after the choice, so the item has to survive it. Comparing it
        // with the focus item below shows that picking did not replace the control and drop the
        // focus.
        QQuickItem *archivedOnly = item("archived:true");
        archivedOnly->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(m_view.window(), Qt::Key_Space);
        QTRY_VERIFY(shown("valueChip:archived:"));
        QVERIFY(archivedOnly->property("checked").toBool());
        QCOMPARE(m_view.window()->activeFocusItem(), archivedOnly);
        QTest::keyClick(m_view.window(), Qt::Key_Return);
        QTRY_VERIFY(!find("LabOrderFilter"));
        QTRY_COMPARE(searches().size(), 1);
        QCOMPARE(bodyOf(searches().first())["archived"], true);
        QTRY_VERIFY(find("filterBadge")->property("visible").toBool());
        // The demo lab's four archived orders.
        QTRY_COMPARE(find("totalOrders")->property("text").toString(), QString("4 total orders"));
    }

    void screenshots()
    {
        // The pictures are for people to look at; an ordinary run skips this test instead of
        // failing it.
        if (qEnvironmentVariableIsEmpty("VELTO_SCREENSHOT_DIR"))
            QSKIP("VELTO_SCREENSHOT_DIR is not set");
        for (const bool dark : {false, true}) {
            Theme::instance()->setTheme(dark ? Theme::Dark : Theme::Light);
            openList(1280, 860);
            openSheet();
            click("archived:false");
            click("slaBreached:true");
            click("status:PROVIDER_CONFIRMED");
            click("status:PENDING_PROVIDER_CONFIRMATION");
            save(QStringLiteral("order-filter-panel-1280-") + (dark ? "dark" : "light"));
            // The sort tab is pictured in light only. This comes after the panel's picture because
            // the click leaves the filter tab.
            if (!dark) {
                click("sortTab");
                QTRY_VERIFY(shown("sortField:total"));
                click("sortField:total");
                save("order-filter-sort-1280-light");
            }
            // Called by hand because Qt runs it only after the whole test. It closes the window
            // before the next page opens and sets the theme back to light, which the phone picture
            // after the loop depends on.
            cleanup();
        }
        openList(420, 860);
        openSheet();
        click("archived:true");
        click("slaBreached:false");
        click("status:PROVIDER_CONFIRMED");
        save("order-filter-sheet-420-light");
    }
};

// The .moc include below is needed because the Q_OBJECT class is defined in this source and not in
// a header.
VELTO_TEST_MAIN(TestOrderFilter)
#include "tst_order_filter.moc"

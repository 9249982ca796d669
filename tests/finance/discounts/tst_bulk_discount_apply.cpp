// The apply tab and its mapped-test search against the stub: the field rules, the body
// of an application with and without a scope, the messages of a refusal, the option
// sets, and the search (its body, rows that do not read, overlapping answers).

#include "api_service.h"
#include "apply_discount_tab_controller.h"
#include "catalog_api.h"
#include "mapped_test_selector_controller.h"
#include "test_main.h"
#include "widget_helper.h"

#include "async_wait.h"
#include "discount_harness.h"
#include "stub_backend.h"

#include <QSignalSpy>
#include <QtTest>

#include <nlohmann/json.hpp>

using namespace velto;
using Json = nlohmann::ordered_json;
using test::DiscountHarness;
using test::StubReply;

namespace {

// A catalogue search row with a mapping (none when mappingId is null).
Json searchRow(const char *name, Json mappingId, Json testName = nullptr)
{
    Json row{{"id", std::string("t-") + name}, {"name", name}, {"iconFamily", "lucide"}, {"iconName", "flask"}};
    // A mapping object is written as soon as either value is given. A test name with a null id
    // therefore makes a row that has a mapping but no mapping id, which is a different case from a
    // row without any mapping.
    if (!mappingId.is_null() || !testName.is_null())
        row["mapping"] = Json{{"id", mappingId}, {"testName", testName}};
    return row;
}

// Answers one page holding all the given rows. The count includes rows the client cannot read, and
// the delay lets a test decide which of two answers arrives first.
StubReply searchPage(const Json &rows, int delayMs = 0)
{
    StubReply reply = StubReply::envelope(QByteArray::fromStdString(
        Json{{"pageNo", 1}, {"totalCount", rows.size()}, {"totalPages", 1}, {"rows", rows}}.dump()));
    reply.delayMs = delayMs;
    return reply;
}

} // namespace

// Every test builds its own controller and checks two sides: what the controller exposes, and
// which requests reached the stub. A test that needs another answer puts its own handler on the
// stub before the request is made.
class TestBulkDiscountApply : public QObject
{
    Q_OBJECT

    DiscountHarness m_h;

    // Gives a controller for LAB-001 whose option sets have been answered, so that departments and
    // chips can be used at once. The spy is made before the fetch, so the signal cannot be missed.
    std::unique_ptr<ApplyDiscountTabController> opened()
    {
        auto c = std::make_unique<ApplyDiscountTabController>();
        c->setLabId(QStringLiteral("LAB-001"));
        QSignalSpy options(c.get(), &ApplyDiscountTabController::optionsChanged);
        c->fetchOptions();
        // QVERIFY leaves its function with a plain return, which does not compile in a function
        // that returns a value; the lambda gives it a void one. On a timeout the test is marked
        // failed, yet the controller is still returned.
        [&] { QVERIFY(options.wait(10000)); }();
        return c;
    }
    // Takes the values in the order home collection, lab visit, home visit with equipment. It only
    // sets texts; the rules run on submit().
    static void fill(ApplyDiscountTabController &c, const QString &home, const QString &lab, const QString &visit)
    {
        c.form()->setValue(QStringLiteral("homeCollectionDiscount"), home);
        c.form()->setValue(QStringLiteral("labVisitDiscount"), lab);
        c.form()->setValue(QStringLiteral("homeVisitWithEquipmentDiscount"), visit);
    }
    // Waits for the end of an application. After a submit() that was stopped by the rules nothing
    // is in progress and this returns at once, so both outcomes can share the same call.
    static void settle(ApplyDiscountTabController &c) { QTRY_VERIFY_WITH_TIMEOUT(!c.submitting(), 10000); }
    qsizetype applications() const { return m_h.stub.requestsTo(DiscountHarness::applyPath()).size(); }

    // The 40 ms pause keeps the tests short, and is still long enough for two texts set directly
    // after each other to end in one search.
    std::unique_ptr<MappedTestSelectorController> selector()
    {
        auto s = std::make_unique<MappedTestSelectorController>();
        s->setLabId(QStringLiteral("LAB-001"));
        s->setSearchDelay(40);
        return s;
    }
    // Joins each row to "id=title", so a single list comparison covers the order, the ids and the
    // titles.
    static QStringList ids(const MappedTestSelectorController &s)
    {
        QStringList out;
        for (const QVariant &v : s.results())
            out << v.toMap().value("id").toString() + u'=' + v.toMap().value("title").toString();
        return out;
    }

private slots:
    void initTestCase() { m_h.start(); }
    void cleanupTestCase() { m_h.finish(); }
    // Runs before each data row too. The demo handlers replace those a previous row has set, and
    // the emptied record lets a test compare request counts with absolute numbers.
    void init()
    {
        m_h.reinstall();
        m_h.stub.clearRequests();
    }

    void fieldRules_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("blank is 0") << "PERCENTAGE"
                                    << "  "
                                    << "";
        QTest::newRow("a decimal") << "PERCENTAGE"
                                   << "12.5"
                                   << "";
        // The limit is inclusive: 100 passes and 100.5 does not. It holds for percentages alone,
        // so the fixed row below accepts the same 100.5.
        QTest::newRow("100 itself") << "PERCENTAGE"
                                    << "100"
                                    << "";
        QTest::newRow("above 100") << "PERCENTAGE"
                                   << "100.5"
                                   << "Max 100%";
        QTest::newRow("above 100, fixed") << "FIXED"
                                          << "100.5"
                                          << "";
        QTest::newRow("negative") << "PERCENTAGE"
                                  << "-1"
                                  << "Cannot be negative";
        QTest::newRow("negative, fixed") << "FIXED"
                                         << "-0.5"
                                         << "Cannot be negative";
        QTest::newRow("not a number") << "PERCENTAGE"
                                      << "abc"
                                      << "Enter a valid number";
        // Qt's own text conversion reads "inf" and "nan" as numbers, so parsing is not enough to
        // refuse them. A nan would also slip past both range rules, since it is neither below 0
        // nor above 100.
        QTest::newRow("not finite") << "FIXED"
                                    << "inf"
                                    << "Enter a valid number";
        QTest::newRow("nan") << "PERCENTAGE"
                             << "nan"
                             << "Enter a valid number";
        QTest::newRow("blanks around") << "PERCENTAGE"
                                       << " 7 "
                                       << "";
    }
    // The rules hold when "Apply Discount" is pressed; a failing field sends nothing.
    void fieldRules()
    {
        QFETCH(QString, type);
        QFETCH(QString, text);
        QFETCH(QString, message);
        auto c = opened();
        c->setDiscountType(type);
        QCOMPARE(c->suffix(), type == "PERCENTAGE" ? QStringLiteral("%") : QString());
        // The 5 in another field keeps the form from counting as empty. Without it the blank row
        // would end in the "at least one discount value" message and send nothing, instead of the
        // one request expected below.
        fill(*c, QStringLiteral("5"), text, QString());
        QCOMPARE(c->form()->error(QStringLiteral("labVisitDiscount")), QString()); // not before the press
        c->submit();
        QCOMPARE(c->form()->error(QStringLiteral("labVisitDiscount")), message);
        settle(*c);
        QCOMPARE(applications(), message.isEmpty() ? 1 : 0);
    }

    // The same 100.5 fails as a percentage and passes as a fixed amount on the next press.
    void typeSwitchRechecks()
    {
        auto c = opened();
        fill(*c, QStringLiteral("100.5"), QString(), QString());
        c->submit();
        QCOMPARE(c->form()->error(QStringLiteral("homeCollectionDiscount")), QStringLiteral("Max 100%"));
        // Changing the type alone is not checked for its effect on the message; the old error has
        // to be gone after the next submit().
        c->setDiscountType(QStringLiteral("FIXED"));
        c->submit();
        QCOMPARE(c->form()->error(QStringLiteral("homeCollectionDiscount")), QString());
        settle(*c);
        // Two presses, one request: the first was stopped by "Max 100%".
        QCOMPARE(applications(), 1);
    }

    void nothingToApply_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::newRow("all empty") << QStringList{"", "", ""};
        // The number decides, not the text: "0.0" and " 0 " are as empty as a blank field.
        QTest::newRow("all zero") << QStringList{"0", "0.0", " 0 "};
        QTest::newRow("zero and blanks") << QStringList{"", "0", "  "};
    }
    void nothingToApply()
    {
        QFETCH(QStringList, values);
        auto c = opened();
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        fill(*c, values[0], values[1], values[2]);
        c->submit();
        // The message comes within submit() itself, so no waiting is needed before it is counted.
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(toasts.first().at(0).toString(), QStringLiteral("Please enter at least one discount value"));
        QCOMPARE(toasts.first().at(1).toString(), QStringLiteral("error"));
        QVERIFY(!c->submitting());
        // Gives a request sent by mistake the time to reach the stub; counted right after
        // submit(), 0 would prove little.
        QTest::qWait(50);
        QCOMPARE(applications(), 0);
    }

    void body_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("scoped");
        QTest::addColumn<QByteArray>("body");
        // The body is compared byte by byte, so the order of the keys and the form of the numbers
        // matter. The blank field travels as 0.0, "12.5" as 12.5 and " 7 " as 7.0. What was not
        // chosen is sent as null and not left out.
        QTest::newRow("no scope")
            << "PERCENTAGE" << false
            << QByteArray(R"({"labId":"LAB-001","discountType":"PERCENTAGE","mappingIds":null,"testIds":null,)"
                          R"("department":null,"serviceTypes":null,"testSubTypes":null,"homeCollectionDiscount":0.0,)"
                          R"("labVisitDiscount":12.5,"homeVisitWithEquipmentDiscount":7.0})");
        QTest::newRow("scope, in the order chosen")
            << "FIXED" << true
            << QByteArray(R"({"labId":"LAB-001","discountType":"FIXED","mappingIds":["map-2","map-1"],"testIds":null,)"
                          R"("department":"RADIOLOGY","serviceTypes":["LAB_VISIT","HOME_COLLECTION"],)"
                          R"("testSubTypes":["xray"],"homeCollectionDiscount":0.0,"labVisitDiscount":12.5,)"
                          R"("homeVisitWithEquipmentDiscount":7.0})");
    }
    // The ten keys of an application; the result card, the success message and the
    // switch to the logs follow the answer.
    void body()
    {
        QFETCH(QString, type);
        QFETCH(bool, scoped);
        QFETCH(QByteArray, body);
        auto c = opened();
        QSignalSpy applied(c.get(), &ApplyDiscountTabController::applied);
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        c->setDiscountType(type);
        fill(*c, QString(), QStringLiteral("12.5"), QStringLiteral(" 7 "));
        if (scoped) {
            QCOMPARE(c->departmentChoices(), QStringList({"Any", "Pathology", "Radiology", "Cardiology"}));
            // Index 0 is "Any", so 2 picks Radiology, which travels as RADIOLOGY.
            c->setDepartmentIndex(2);
            c->toggleServiceType(QStringLiteral("LAB_VISIT"), true);
            c->toggleServiceType(QStringLiteral("HOME_COLLECTION"), true);
            c->toggleServiceType(QStringLiteral("LAB_VISIT"), true); // chosen again: keeps its place
            // Of the two sub types "ecg" is taken back again, which leaves "xray" alone in the
            // body.
            c->toggleTestSubType(QStringLiteral("ecg"), true);
            c->toggleTestSubType(QStringLiteral("xray"), true);
            c->toggleTestSubType(QStringLiteral("ecg"), false);
            // Chosen against the order of their ids, so a sorted list would not match the expected
            // body.
            c->toggleMapping(QStringLiteral("map-2"), QStringLiteral("Lipid"), true);
            c->toggleMapping(QStringLiteral("map-1"), QStringLiteral("CBC"), true);
        } else {
            // Chosen and removed again: the set is empty and travels as null.
            c->toggleServiceType(QStringLiteral("LAB_VISIT"), true);
            c->toggleServiceType(QStringLiteral("LAB_VISIT"), false);
            // Going to Pathology and back to "Any" must end in a null department, with nothing
            // left of the earlier choice.
            c->setDepartmentIndex(1);
            c->setDepartmentIndex(0);
        }
        QVERIFY(!c->hasResult());
        c->submit();
        // The flag has to be up as soon as submit() returns. settle() relies on that: were it
        // raised later, settle() would return before the answer and the checks below would run too
        // early.
        QVERIFY(c->submitting());
        settle(*c);
        QCOMPARE(m_h.lastBodyTo(DiscountHarness::applyPath()), body);
        QCOMPARE(applied.size(), 1);
        QCOMPARE(toasts.last().at(0).toString(), QStringLiteral("Discount applied"));
        QCOMPARE(toasts.last().at(1).toString(), QStringLiteral("success"));
        QVERIFY(c->hasResult());
        QCOMPARE(c->result().value("updated").toInt(), 5);
        // The backend logged the run: the logs now start with it.
        const auto logs = test::await(CatalogApi().getDiscountLogs(QStringLiteral("LAB-001"), 1));
        // The wire text of the data row is turned into the enum, so it can be compared with the
        // log as the API returns it.
        QCOMPARE(logs.data->logs->first().discountType, enumFromWire<EDiscountType>(type));
    }

    void refusals_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("refused without a message")
            << QByteArray(R"({"success":false,"message":"","data":null})") << 200 << "Failed to apply discount";
        QTest::newRow("refused with a message")
            << QByteArray(R"({"success":false,"message":"Lab is locked","data":null})") << 200 << "Lab is locked";
        // A success without data counts as a failure, with the same text as a refusal that has an
        // empty message.
        QTest::newRow("success without a result")
            << QByteArray(R"({"success":true,"data":null})") << 200 << "Failed to apply discount";
        // The body is not JSON and none of it reaches the user; the message is a general one.
        QTest::newRow("server error") << QByteArray("oops") << 500 << "Error posting data";
    }
    // A refusal keeps the form and the result shown before.
    void refusals()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, status);
        QFETCH(QString, message);
        auto c = opened();
        // The first application succeeds against the demo. It supplies the result that the refused
        // one must leave in place.
        fill(*c, QStringLiteral("10"), QString(), QString());
        c->submit();
        settle(*c);
        QCOMPARE(c->result().value("total").toInt(), 5);
        // Replaced only now, so that just the second press is refused. The spies are made after
        // the first answer as well; otherwise its applied signal would be counted below.
        m_h.stub.on("POST", DiscountHarness::applyPath(), StubReply::json(answer, status));
        QSignalSpy applied(c.get(), &ApplyDiscountTabController::applied);
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        c->submit();
        settle(*c);
        QCOMPARE(toasts.last().at(0).toString(), message);
        QCOMPARE(toasts.last().at(1).toString(), QStringLiteral("error"));
        QCOMPARE(applied.size(), 0);
        QVERIFY(c->hasResult());
        QCOMPARE(c->result().value("total").toInt(), 5);
        QCOMPARE(c->form()->text(QStringLiteral("homeCollectionDiscount")), QStringLiteral("10"));
    }

    // A result without counts shows 0s; its errors one per line.
    void resultWithoutCounts()
    {
        // The answer has errors but none of the three counts, and must still be taken as a result.
        m_h.stub.on("POST", DiscountHarness::applyPath(),
                    StubReply::envelope(R"({"errors":["CBC: price below cost","TSH: inactive"]})"));
        auto c = opened();
        fill(*c, QStringLiteral("10"), QString(), QString());
        c->submit();
        settle(*c);
        const QVariantMap r = c->result();
        QCOMPARE(QList<int>({r.value("total").toInt(), r.value("updated").toInt(), r.value("skipped").toInt()}),
                 QList<int>({0, 0, 0}));
        QCOMPARE(r.value("errors").toString(), QStringLiteral("CBC: price below cost\nTSH: inactive"));
    }

    void options_data()
    {
        QTest::addColumn<bool>("served");
        QTest::newRow("served") << true;
        QTest::newRow("failed") << false;
    }
    // Without the option sets the scope offers only "Any" and no chips.
    void options()
    {
        QFETCH(bool, served);
        // Has to be in place before opened(), which fetches the options. optionsChanged must
        // follow a failed fetch too, since opened() waits for it in both rows.
        if (!served)
            m_h.stub.on("GET", DiscountHarness::optionsPath(), StubReply::json("nope", 500));
        auto c = opened();
        if (served) {
            // "Any" and the three departments of the demo.
            QCOMPARE(c->departmentChoices().size(), 4);
            QCOMPARE(c->serviceTypeChips().size(), 3);
            // The label is for display and the value is what travels: compare "xray" in the body
            // of an application.
            const QVariantMap first = c->testSubTypeChips().first().toMap();
            QCOMPARE(first.value("label").toString(), QStringLiteral("Hematology"));
            QCOMPARE(first.value("value").toString(), QStringLiteral("hematology"));
        } else {
            QCOMPARE(c->departmentChoices(), QStringList{QStringLiteral("Any")});
            QVERIFY(c->serviceTypeChips().isEmpty());
            QVERIFY(c->testSubTypeChips().isEmpty());
        }
    }

    void searchBody_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("as typed")
            << "Blood"
            << QByteArray(R"({"labId":"LAB-001","pageNumber":1,"pageSize":12,"mapped":true,"queryString":"Blood"})");
        // The text is not trimmed: two blanks are searched for as they are. Only an empty field
        // travels as null, which emptiedAndMissed() checks.
        QTest::newRow("blanks are a text")
            << "  "
            << QByteArray(R"({"labId":"LAB-001","pageNumber":1,"pageSize":12,"mapped":true,"queryString":"  "})");
    }
    // One search per pause in typing, with the text at that moment.
    void searchBody()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, body);
        auto s = selector();
        QCOMPARE(s->hint(), QStringLiteral("Type to search mapped tests"));
        // No event loop runs between the two texts, so the pause cannot end after "x" and only the
        // second text may be searched for.
        s->setSearchText(QStringLiteral("x"));
        s->setSearchText(text);
        QTRY_COMPARE_WITH_TIMEOUT(m_h.stub.requestsTo(DiscountHarness::searchPath()).size(), 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!s->searching(), 10000);
        QCOMPARE(m_h.lastBodyTo(DiscountHarness::searchPath()), body);
        // Counted again after the answer, because the wait above ends at the first moment the
        // count is 1 and would not see a second request that follows.
        QCOMPARE(m_h.stub.requestsTo(DiscountHarness::searchPath()).size(), 1);
    }

    // Emptied, the field lists up to twelve mapped tests; a search without hits says so.
    void emptiedAndMissed()
    {
        auto s = selector();
        // Starting with a search that finds nothing leaves the list empty, so the rows awaited
        // next can only come from the search of the emptied field.
        s->setSearchText(QStringLiteral("no such test"));
        QTRY_COMPARE_WITH_TIMEOUT(s->hint(), QStringLiteral("No mapped tests found"), 10000);
        s->setSearchText(QString());
        QTRY_VERIFY_WITH_TIMEOUT(!s->results().isEmpty(), 10000);
        QVERIFY(Json::parse(m_h.lastBodyTo(DiscountHarness::searchPath()).toStdString())["queryString"].is_null());
        // Twelve is the page size that the search body asks for.
        QCOMPARE(s->results().size(), 12);
        QCOMPARE(s->hint(), QString());
    }

    // A row that does not read costs only itself; rows without a mapping id are not
    // listed; a mapping without a test name is titled by the test's name.
    void oddRows()
    {
        // It has a mapping id and would be listed, were it not for a department that is none of
        // the known ones.
        Json unreadable = searchRow("Broken", "map-x");
        unreadable["department"] = "ASTROLOGY";
        // Two of the six entries remain. "Broken" and 42 do not read, "Lipid" has no mapping, and
        // the mapping of "Sugar" has a name but a null id. "TSH" has an id without a name and so
        // keeps its own name as the title.
        m_h.stub.on("POST", DiscountHarness::searchPath(),
                    searchPage(Json::array({searchRow("CBC", "map-1", "Complete Blood Count"), unreadable,
                                            searchRow("Lipid", nullptr), searchRow("Sugar", nullptr, "Glucose"), 42,
                                            searchRow("TSH", "map-4")})));
        auto s = selector();
        s->setSearchText(QStringLiteral("a"));
        QTRY_VERIFY_WITH_TIMEOUT(!s->results().isEmpty(), 10000);
        QCOMPARE(ids(*s), QStringList({"map-1=Complete Blood Count", "map-4=TSH"}));
    }

    // An older search answering after a newer one does not replace its rows, nor end
    // its progress.
    void newestSearchWins()
    {
        // The delays turn the order of the answers around: the first search takes 600 ms, and the
        // second, sent a little later, takes 200 ms and overtakes it.
        m_h.stub.on("POST", DiscountHarness::searchPath(), [](const test::RecordedRequest &r) {
            const bool slow = Json::parse(r.body.toStdString())["queryString"] == "slow";
            return slow ? searchPage(Json::array({searchRow("Old", "map-old")}), 600)
                        : searchPage(Json::array({searchRow("New", "map-new")}), 200);
        });
        auto s = selector();
        s->setSearchText(QStringLiteral("slow"));
        // The slow search must have reached the stub before the text changes. Set within the same
        // pause, the two texts would end in a single search and nothing would overlap.
        QTRY_COMPARE_WITH_TIMEOUT(m_h.stub.requestsTo(DiscountHarness::searchPath()).size(), 1, 10000);
        s->setSearchText(QStringLiteral("fast"));
        QTRY_COMPARE_WITH_TIMEOUT(m_h.stub.requestsTo(DiscountHarness::searchPath()).size(), 2, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!s->searching(), 10000);
        // At this point the slow answer may still be on its way, so the rows are compared once
        // more after the late answers.
        QCOMPARE(ids(*s), QStringList{"map-new=New"});
        QVERIFY(test::lateAnswersDelivered(m_h.stub, &ApiService::network(), DiscountHarness::searchPath()));
        QCOMPARE(ids(*s), QStringList{"map-new=New"});
        QVERIFY(!s->searching());
    }

    // Choices made under one search stay, with their labels, under the next.
    void mappingsKeepTheirLabels()
    {
        auto c = opened();
        c->toggleMapping(QStringLiteral("map-1"), QStringLiteral("Complete Blood Count"), true);
        c->toggleMapping(QStringLiteral("map-4"), QStringLiteral("TSH"), true);
        // Removing gives up the place in the list. Chosen again, "map-1" goes behind "map-4" and
        // takes the label given then, "CBC". Choosing an entry that is still selected keeps its
        // place instead, as body() shows for a service type.
        c->toggleMapping(QStringLiteral("map-1"), QStringLiteral("Complete Blood Count"), false);
        c->toggleMapping(QStringLiteral("map-1"), QStringLiteral("CBC"), true);
        QStringList shown;
        for (const QVariant &v : c->selectedMappings())
            shown << v.toMap().value("id").toString() + u'=' + v.toMap().value("label").toString();
        QCOMPARE(shown, QStringList({"map-4=TSH", "map-1=CBC"}));
        QCOMPARE(c->selectedMappingIds(), QStringList({"map-4", "map-1"}));
    }
};

// Q_OBJECT is used in a .cpp file, so the output of moc has to be included after the class, as the
// line below does.
VELTO_TEST_MAIN(TestBulkDiscountApply)
#include "tst_bulk_discount_apply.moc"

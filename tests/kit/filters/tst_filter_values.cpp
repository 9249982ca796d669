// A list's filter values: presets from a location's query, the badge count, what
// "Clear filters" sees, the way to and from the sheet, and the request body.

#include "filter_values.h"
#include "list_filters.h"
#include "test_filter_specs.h"
#include "test_main.h"

#include <QTest>

#include <nlohmann/json.hpp>

using namespace velto;
using velto::test::describe;
using velto::test::kitSpecs;

// Feeds FilterValues from a location's query, from a sheet's map and from single choices, then
// compares the outcome as describe()'s text, as counts or as dumped JSON. Each function named with
// _data fills the rows for the test of the same name, which runs once for each row. Every value is
// built on kitSpecs(), so which words are accepted, which filters count and which keys a body
// holds all rest on those specs. The tests share no members and can run in any order.
class TestFilterValues : public QObject
{
    Q_OBJECT

private slots:
    // The values column is describe()'s text: filters that are not set are left out and the sort
    // stands last, "sort=null/asc" when no field is chosen.
    void presetsFromTheQuery_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("values");
        QTest::addColumn<int>("count");
        const QString base = QStringLiteral("/labs/LAB-001/tests");
        QTest::newRow("no query") << base << "sort=null/asc" << 0;
        // Set and counted are two things: mapped is kept here, yet the count stays 0.
        QTest::newRow("a flag that does not count") << base + "?mapped=true"
                                                    << "mapped=true sort=null/asc" << 0;
        // Only the exact lower-case word sets the flag, and a key no filter knows is passed over.
        QTest::newRow("a strict flag ignores other words") << base + "?mapped=TRUE&other=1"
                                                           << "sort=null/asc" << 0;
        // The status is matched without regard to case and stored in the list's own spelling,
        // active becoming ACTIVE.
        QTest::newRow("two single filters") << base + "?role=ADMIN&status=active"
                                            << "role=ADMIN status=ACTIVE sort=null/asc" << 2;
        // A status outside the accepted ones is dropped whole, so it neither shows nor counts.
        QTest::newRow("a value the list does not accept") << base + "?status=PENDING"
                                                          << "sort=null/asc" << 0;
        // serviceType wins although serviceTypes stands before it in the query, so the query's
        // order does not decide. The loser's A,B is not merged in.
        QTest::newRow("the first key wins and keeps its comma") << base + "?serviceTypes=A,B&serviceType=LAB_VISIT,X"
                                                                << "serviceTypes=LAB_VISIT,X sort=null/asc" << 1;
        QTest::newRow("the list key is split") << base + "?serviceTypes=LAB_VISIT,HOME_COLLECTION"
                                               << "serviceTypes=LAB_VISIT,HOME_COLLECTION sort=null/asc" << 1;
        QTest::newRow("decoded") << base + "?role=LAB%20ADMIN"
                                 << "role=LAB ADMIN sort=null/asc" << 1;
        // Without a path or a question mark the whole text is read as the query. The next row is
        // the counterpart: an equals sign inside a path sets nothing.
        QTest::newRow("a bare query") << "role=X"
                                      << "role=X sort=null/asc" << 1;
        QTest::newRow("a path without a query") << "/labs/role=X/tests"
                                                << "sort=null/asc" << 0;
    }
    void presetsFromTheQuery()
    {
        QFETCH(QString, location);
        QFETCH(QString, values);
        QFETCH(int, count);
        const FilterValues v = FilterValues::fromQuery(kitSpecs(), location);
        QCOMPARE(describe(v), values);
        // Checked apart from the text, because a filter can be set without adding to the count.
        QCOMPARE(v.count(), count);
    }

    // From the sheet's map to the list's values and on into the body; the map back.
    void countsAndBodies_data()
    {
        // The body column is compared as text, so it fixes the order of the keys as well as their
        // values.
        QTest::addColumn<QVariantMap>("sheet");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("anySet");
        QTest::addColumn<QString>("body");
        // Absent filters are still written, as null, except role, whose key is left out. The order
        // falls back to asc.
        QTest::newRow("nothing set: nulls, and no roles key")
            << QVariantMap{} << 0 << false
            << R"({"mapped":null,"department":null,"serviceTypes":null,"status":null,"sortOn":null,"sortOrder":"asc"})";
        // Both an invalid QVariant and one holding nullptr mean absent. A sort order without a
        // field reaches the body but neither counts nor makes anySet() true.
        QTest::newRow("undefined and null are absent")
            << QVariantMap{{"mapped", QVariant()}, {"role", QVariant::fromValue(nullptr)}, {"sortOrder", "desc"}} << 0
            << false
            << R"({"mapped":null,"department":null,"serviceTypes":null,"status":null,"sortOn":null,"sortOrder":"desc"})";
        // Six values are set but five count: department, serviceTypes, role, status and the sort
        // field, not mapped. Two change on the way out: role becomes the one-element array roles,
        // and sortField becomes sortOn.
        QTest::newRow("every filter")
            << QVariantMap{{"mapped", false},
                           {"department", "PATHOLOGY"},
                           {"serviceTypes", QStringList{"LAB_VISIT", "HOME_COLLECTION"}},
                           {"role", "ADMIN"},
                           {"status", "ACTIVE"},
                           {"sortField", "name"},
                           {"sortOrder", "desc"}}
            << 5 << true
            << R"({"mapped":false,"department":"PATHOLOGY","serviceTypes":["LAB_VISIT","HOME_COLLECTION"],)"
               R"("roles":["ADMIN"],"status":"ACTIVE","sortOn":"name","sortOrder":"desc"})";
        QTest::newRow("an emptied list is absent")
            << QVariantMap{{"serviceTypes", QVariantList{}}} << 0 << false
            << R"({"mapped":null,"department":null,"serviceTypes":null,"status":null,"sortOn":null,"sortOrder":"asc"})";
        // The reverse of the emptied list above: an empty text counts and makes anySet() true, yet
        // department goes out as null and roles is left out.
        QTest::newRow("an empty text is set but travels as absent")
            << QVariantMap{{"department", ""}, {"role", ""}} << 2 << true
            << R"({"mapped":null,"department":null,"serviceTypes":null,"status":null,"sortOn":null,"sortOrder":"asc"})";
        // A QVariantList must give the same array as the QStringList in the row for every filter.
        QTest::newRow("a list from QML")
            << QVariantMap{{"serviceTypes", QVariantList{"LAB_VISIT"}}} << 1 << true
            << R"({"mapped":null,"department":null,"serviceTypes":["LAB_VISIT"],"status":null,"sortOn":null,"sortOrder":"asc"})";
    }
    void countsAndBodies()
    {
        QFETCH(QVariantMap, sheet);
        QFETCH(int, count);
        QFETCH(bool, anySet);
        QFETCH(QString, body);
        const FilterValues v = FilterValues::fromMap(kitSpecs(), sheet);
        QCOMPARE(v.count(), count);
        QCOMPARE(v.anySet(), anySet);
        Json out = Json::object();
        v.writeBody(out);
        QCOMPARE(QString::fromStdString(out.dump()), body);
        // The way back must lose nothing: reading toMap() again gives an equal value, also for
        // empty texts and emptied lists.
        QCOMPARE(FilterValues::fromMap(kitSpecs(), v.toMap()), v);
    }

    // Writes one body in pieces, with other keys set in between. Each call adds its keys behind
    // those already there, which the expected text shows.
    void bodyParts()
    {
        FilterValues v = FilterValues::fromMap(kitSpecs(),
                                               {{"mapped", true}, {"status", "ACTIVE"}, {"sortField", "name"}});
        Json body{{"pageNumber", 1}};
        v.writeBody(body, FilterValues::Part::Sort);
        body["queryString"] = "x";
        // Named filters are written in the order of the list, status before mapped, and a name no
        // filter has adds nothing.
        v.writeBody(body, QStringList{"status", "mapped", "unknown"});
        QCOMPARE(
            QString::fromStdString(body.dump()),
            QString(
                R"({"pageNumber":1,"sortOn":"name","sortOrder":"asc","queryString":"x","status":"ACTIVE","mapped":true})"));
        Json filters = Json::object();
        v.writeBody(filters, FilterValues::Part::Filters);
        QVERIFY(!filters.contains("sortOn"));
        // Only mapped and status are set, but department and serviceTypes are there as null, which
        // makes four.
        QCOMPARE(int(filters.size()), 4); // the absent role is left out
    }

    void clearFiltersKeepsTheSort()
    {
        FilterValues v = FilterValues::fromQuery(kitSpecs(), "?role=A&mapped=false");
        v.set("sortField", "createdAt");
        v.setSortOrder("desc");
        v.clearFilters();
        // anySet() looks at the filters alone, so it is false here while the sort field still
        // gives a count of 1 below.
        QVERIFY(!v.anySet());
        QCOMPARE(describe(v), QString("sort=createdAt/desc"));
        QCOMPARE(v.count(), 1); // this list counts a chosen sort field
    }

    // A strip of one filter's choices: the chosen one selected, the filter's allValue
    // while it is not set; choosing that value unsets it again.
    void choiceStrip_data()
    {
        // The chosen values are applied one after another to the same FilterValues, so a row can
        // test what a later choice does to an earlier one.
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<bool>("set");
        QTest::newRow("nothing chosen") << QStringList() << "All Tests" << false;
        // A flag chosen as false is set, unlike one never chosen.
        QTest::newRow("a flag's false") << QStringList{"false"} << "Unmapped Tests" << true;
        QTest::newRow("another choice replaces it") << QStringList{"false", "true"} << "Mapped Tests" << true;
        QTest::newRow("all unsets it") << QStringList{"true", "all"} << "All Tests" << false;
    }
    void choiceStrip()
    {
        QFETCH(QStringList, chosen);
        QFETCH(QString, selected);
        QFETCH(bool, set);
        FilterValues v(kitSpecs());
        for (const QString &value : chosen)
            v.choose("mapped", value);
        QCOMPARE(v.isSet("mapped"), set);
        QStringList labels;
        QStringList picked;
        for (const QVariant &chip : v.choiceChips("mapped")) {
            labels << chip.toMap().value("label").toString();
            if (chip.toMap().value("selected").toBool())
                picked << chip.toMap().value("label").toString();
        }
        QCOMPARE(labels, QStringList({"All Tests", "Mapped Tests", "Unmapped Tests"}));
        // Labels of all selected chips are gathered, so two selected chips fail as surely as none.
        QCOMPARE(picked, QStringList{selected});
        QVERIFY(v.choiceChips("no such filter").isEmpty());
    }

    // As a list screen keeps them: presets replace what was there, the sheet's values
    // replace them again, "Clear filters" keeps the sort.
    void asAListKeepsThem()
    {
        ListFilters filters(kitSpecs());
        ListFilterValues &list = filters;
        // These values are there to be replaced: after the preset neither RADIOLOGY nor the sort
        // by name may remain, and the order is asc again.
        list.takeSheetValues({{"department", "RADIOLOGY"}, {"sortField", "name"}, {"sortOrder", "desc"}});
        list.presetFrom("/labs/LAB-001/users?role=ADMIN");
        QCOMPARE(describe(filters.values()), QString("role=ADMIN sort=null/asc"));
        list.takeSheetValues({{"mapped", true}, {"role", "ADMIN"}, {"sortField", "createdAt"}, {"sortOrder", "desc"}});
        // role and the sort field count, mapped does not.
        QCOMPARE(list.appliedCount(), 2);
        list.clear();
        QVERIFY(!list.anySet());
        QCOMPARE(list.sheetValues().value("sortField").toString(), QString("createdAt"));
        Json body = Json::object();
        // The kept sort must reach the request too, while the cleared filters go out as null.
        list.addTo(body);
        QCOMPARE(
            QString::fromStdString(body.dump()),
            QString(
                R"({"mapped":null,"department":null,"serviceTypes":null,"status":null,"sortOn":"createdAt","sortOrder":"desc"})"));
    }
};

VELTO_TEST_GUILESS_MAIN(TestFilterValues)
#include "tst_filter_values.moc"

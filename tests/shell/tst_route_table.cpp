/*
 * Checks the static functions of RouteTable against tables of cases: a single rewrite step, the
 * match of a location to a chain of pages, and the building of a location from a screen and its
 * parameters. Qt Test runs a test slot once per row of the slot with the same name plus _data, and
 * QFETCH needs the column names and types declared there. A location that fits no route still
 * matches, as the not-found page, whereas the unmatchable rows must give an error and no pages.
 * The location test feeds what it built back into the matcher, so building and matching are held
 * to each other.
 */
#include "route_table.h"
#include "test_main.h"

#include <QTest>

using velto::RouteTable;

class TestRouteTable : public QObject
{
    Q_OBJECT

private slots:
    void redirect_data();
    void redirect();
    void match_data();
    void match();
    void unmatchable_data();
    void unmatchable();
    void location_data();
    void location();
};

void TestRouteTable::redirect_data()
{
    // String literals streamed into a row are stored as QString, which is why they fit these
    // columns.
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("expected"); // null: the location stands

    // A rewritten location carries a question mark even when its query is empty, so "/provider"
    // becomes "/?" and not "/".
    QTest::newRow("bare prefix") << "/provider"
                                 << "/?";
    QTest::newRow("prefix with slash") << "/provider/"
                                       << "/?";
    QTest::newRow("trailing slash removed") << "/provider/labs/"
                                            << "/labs?";
    QTest::newRow("only one trailing slash") << "/provider/labs//"
                                             << "/labs/?";
    QTest::newRow("query kept") << "/provider/labs?x=1"
                                << "/labs?x=1";
    // The query is decoded and encoded again, not copied: the plus in "c+d" reads as a space and
    // comes out as "c%20d".
    QTest::newRow("query re-encoded") << "/provider/labs?q=a%20b&r=c+d"
                                      << "/labs?q=a%20b&r=c%20d";
    // One call takes off one prefix. Repeating the step is left to match(), whose "rewritten
    // twice" row carries this kind of location through to "/labs?".
    QTest::newRow("one step at a time") << "/provider/provider/labs"
                                        << "/provider/labs?";
    // The prefix counts only as a whole first segment. QString() is null, which redirect() tells
    // apart from an empty string, so "" here would wrongly demand a result.
    QTest::newRow("longer first segment stands") << "/providers" << QString();
    QTest::newRow("longer first segment with path") << "/providerx/labs" << QString();
    QTest::newRow("other path") << "/labs/7" << QString();
    QTest::newRow("prefix not at start") << "/labs/provider" << QString();
}

void TestRouteTable::redirect()
{
    QFETCH(QString, location);
    QFETCH(QString, expected);
    const auto result = RouteTable::redirect(location);
    // QCOMPARE leaves the slot on failure, so past this line a result is present exactly when the
    // row expects one.
    QCOMPARE(result.has_value(), !expected.isNull());
    if (result)
        QCOMPARE(*result, expected);
}

void TestRouteTable::match_data()
{
    QTest::addColumn<QString>("location");
    // The final location is the one left after rewriting. Screens and paths run in parallel from
    // the bottom page to the leaf, inShell holds for each page of the row, and the arguments are
    // those of the leaf alone.
    QTest::addColumn<QString>("finalLocation");
    QTest::addColumn<QStringList>("screens");
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<bool>("inShell");
    QTest::addColumn<QVariantMap>("leafArguments");

    const QVariantMap none;
    QTest::newRow("splash") << "/"
                            << "/" << QStringList{"SplashScreen"} << QStringList{"/"} << false << none;
    QTest::newRow("reset password") << "/auth/reset-password/u1"
                                    << "/auth/reset-password/u1" << QStringList{"ResetPasswordScreen"}
                                    << QStringList{"/auth/reset-password/u1"} << false << QVariantMap{{"userId", "u1"}};
    QTest::newRow("dashboard in shell") << "/dashboard"
                                        << "/dashboard" << QStringList{"ProviderDashboardScreen"}
                                        << QStringList{"/dashboard"} << true << none;
    // The location keeps its trailing slash while the page's path drops it. "/labs/" and "/labs"
    // therefore give pages with the same path.
    QTest::newRow("trailing slash") << "/labs/"
                                    << "/labs/" << QStringList{"LabsScreen"} << QStringList{"/labs"} << true << none;
    QTest::newRow("empty query") << "/labs?"
                                 << "/labs?" << QStringList{"LabsScreen"} << QStringList{"/labs"} << true << none;
    QTest::newRow("rewritten") << "/provider/labs"
                               << "/labs?" << QStringList{"LabsScreen"} << QStringList{"/labs"} << true << none;
    QTest::newRow("rewritten twice") << "/provider/provider/labs"
                                     << "/labs?" << QStringList{"LabsScreen"} << QStringList{"/labs"} << true << none;
    // Together with the "six rewrites" row of unmatchable_data() this pins the limit from both
    // sides: five prefixes still resolve, a sixth gives an error.
    QTest::newRow("five rewrites are within the limit")
        << "/provider/provider/provider/provider/provider/labs"
        << "/labs?" << QStringList{"LabsScreen"} << QStringList{"/labs"} << true << none;
    QTest::newRow("rewritten to splash") << "/provider/"
                                         << "/?" << QStringList{"SplashScreen"} << QStringList{"/"} << false << none;
    // Each page's path is a leading part of the location, growing from "/labs/7" to
    // "/labs/7/orders/9". The query "tab=2" stays in the location and enters neither the paths nor
    // the arguments.
    QTest::newRow("order detail chain") << "/labs/7/orders/9?tab=2"
                                        << "/labs/7/orders/9?tab=2"
                                        << QStringList{"SingleLabScreen", "LabOrdersScreen", "SingleOrderScreen"}
                                        << QStringList{"/labs/7", "/labs/7/orders", "/labs/7/orders/9"} << true
                                        << QVariantMap{{"labId", "7"}, {"orderId", "9"}};
    // "list" stands where "55" stands in the settlement detail row, so it could also be taken for
    // an id. The fixed segment has to win, which shows in the screen and in the absence of a
    // settlementId.
    QTest::newRow("settlement list before id")
        << "/labs/7/settlements/list"
        << "/labs/7/settlements/list"
        << QStringList{"SingleLabScreen", "LabSettlementDashboardScreen", "LabSettlementListScreen"}
        << QStringList{"/labs/7", "/labs/7/settlements", "/labs/7/settlements/list"} << true
        << QVariantMap{{"labId", "7"}};
    QTest::newRow("bulk mapping before test id")
        << "/labs/7/tests/bulk-mapping"
        << "/labs/7/tests/bulk-mapping" << QStringList{"SingleLabScreen", "LabTestsScreen", "BulkMappingScreen"}
        << QStringList{"/labs/7", "/labs/7/tests", "/labs/7/tests/bulk-mapping"} << true << QVariantMap{{"labId", "7"}};
    // The leaf receives only settlementId although the path also holds lab 7. A leaf's arguments
    // are thus not always the full set of path parameters, and location() below allows for that.
    QTest::newRow("settlement detail without lab id")
        << "/labs/7/settlements/55"
        << "/labs/7/settlements/55"
        << QStringList{"SingleLabScreen", "LabSettlementDashboardScreen", "LabSettlementDetailScreen"}
        << QStringList{"/labs/7", "/labs/7/settlements", "/labs/7/settlements/55"} << true
        << QVariantMap{{"settlementId", "55"}};
    // The last page covers two segments, "logs/3", so no page exists for ".../bulk-discount/logs"
    // and the chain has three pages.
    QTest::newRow("two-segment child with parameter")
        << "/labs/7/bulk-discount/logs/3"
        << "/labs/7/bulk-discount/logs/3"
        << QStringList{"SingleLabScreen", "BulkDiscountScreen", "BulkDiscountLogDetailScreen"}
        << QStringList{"/labs/7", "/labs/7/bulk-discount", "/labs/7/bulk-discount/logs/3"} << true
        << QVariantMap{{"labId", "7"}, {"logId", "3"}};
    // "/labs/7/reports" gets no page of its own here, and the row "half of a two-segment child"
    // shows that stopping there is not found.
    QTest::newRow("two-segment child") << "/labs/7/reports/sales"
                                       << "/labs/7/reports/sales"
                                       << QStringList{"SingleLabScreen", "LabSalesReportScreen"}
                                       << QStringList{"/labs/7", "/labs/7/reports/sales"} << true
                                       << QVariantMap{{"labId", "7"}};
    QTest::newRow("tracker") << "/track/u1/LAB_ORDER/o9"
                             << "/track/u1/LAB_ORDER/o9" << QStringList{"LocationTrackerScreen"}
                             << QStringList{"/track/u1/LAB_ORDER/o9"} << true
                             << QVariantMap{{"userId", "u1"}, {"entity", "LAB_ORDER"}, {"entityId", "o9"}};
    // Splitting comes before decoding, so %2F does not end the segment. Decoding happens once:
    // "a%2Fb%253F" gives "a/b%3F", where a second pass would give "a/b?". Paths keep the encoded
    // form.
    QTest::newRow("parameter decoded once")
        << "/labs/a%2Fb%253F/orders"
        << "/labs/a%2Fb%253F/orders" << QStringList{"SingleLabScreen", "LabOrdersScreen"}
        << QStringList{"/labs/a%2Fb%253F", "/labs/a%2Fb%253F/orders"} << true << QVariantMap{{"labId", "a/b%3F"}};

    // Everything else reaches the not-found page outside the shell.
    const QStringList notFound{"NotFoundPage"};
    // A failed child does not leave the lab page below it: the chain shrinks to one page that
    // holds the full path and no arguments.
    QTest::newRow("unknown lab child") << "/labs/7/archive"
                                       << "/labs/7/archive" << notFound << QStringList{"/labs/7/archive"} << false
                                       << none;
    QTest::newRow("half of a two-segment child")
        << "/labs/7/reports"
        << "/labs/7/reports" << notFound << QStringList{"/labs/7/reports"} << false << none;
    QTest::newRow("pharmacy by id") << "/pharmacies/5"
                                    << "/pharmacies/5" << notFound << QStringList{"/pharmacies/5"} << false << none;
    QTest::newRow("longer prefix is not rewritten")
        << "/providers"
        << "/providers" << notFound << QStringList{"/providers"} << false << none;
    QTest::newRow("case counts") << "/Labs"
                                 << "/Labs" << notFound << QStringList{"/Labs"} << false << none;
    // The empty segment is not accepted as a lab id, nor is it skipped to read the location as
    // "/labs/orders".
    QTest::newRow("empty segment") << "/labs//orders"
                                   << "/labs//orders" << notFound << QStringList{"/labs//orders"} << false << none;
    QTest::newRow("too short for tracker")
        << "/track/u1/LAB_ORDER"
        << "/track/u1/LAB_ORDER" << notFound << QStringList{"/track/u1/LAB_ORDER"} << false << none;
}

void TestRouteTable::match()
{
    QFETCH(QString, location);
    QFETCH(QString, finalLocation);
    QFETCH(QStringList, screens);
    QFETCH(QStringList, paths);
    QFETCH(bool, inShell);
    QFETCH(QVariantMap, leafArguments);

    const velto::RouteMatch m = RouteTable::match(location);
    // This holds for the not-found rows too: an unknown route is a page, not an error.
    QVERIFY2(m.error.isEmpty(), qPrintable(m.error));
    QCOMPARE(m.location, finalLocation);
    QStringList gotScreens, gotPaths;
    for (const auto &page : m.pages) {
        gotScreens << page.screen;
        gotPaths << page.path;
        QCOMPARE(page.inShell, inShell);
    }
    QCOMPARE(gotScreens, screens);
    QCOMPARE(gotPaths, paths);
    QCOMPARE(m.inShell(), inShell);
    // constLast() needs a non-empty list. The comparison of screens above ensures it, since each
    // row names at least one screen.
    QCOMPARE(m.pages.constLast().arguments, leafArguments);
}

void TestRouteTable::unmatchable_data()
{
    QTest::addColumn<QString>("location");
    QTest::newRow("relative path") << "labs/7";
    QTest::newRow("empty") << "";
    // One prefix more than the longest chain that match_data() expects to resolve.
    QTest::newRow("six rewrites") << "/provider/provider/provider/provider/provider/provider/labs";
}

void TestRouteTable::unmatchable()
{
    QFETCH(QString, location);
    const velto::RouteMatch m = RouteTable::match(location);
    // Error and pages are checked together, so a failed match may not hand out a partial chain.
    QVERIFY(!m.error.isEmpty());
    QVERIFY(m.pages.isEmpty());
}

void TestRouteTable::location_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QVariantMap>("parameters");
    QTest::addColumn<QString>("expected"); // "" when nothing may be built

    QTest::newRow("no parameters") << "LabsScreen" << QVariantMap{} << "/labs";
    QTest::newRow("nested") << "SingleOrderScreen" << QVariantMap{{"labId", "7"}, {"orderId", "9"}}
                            << "/labs/7/orders/9";
    // labId has to be supplied because the path needs it, even though the matched leaf does not
    // get it back as an argument.
    QTest::newRow("parent's parameter") << "LabSettlementDetailScreen"
                                        << QVariantMap{{"labId", "7"}, {"settlementId", "s1"}}
                                        << "/labs/7/settlements/s1";
    // Characters that would end a segment are encoded, and so is the percent sign itself: "50%
    // off" becomes "50%25%20off". Left bare, the slash in the first id would split it into two
    // segments.
    QTest::newRow("hostile ids stay one segment")
        << "SingleOrderScreen" << QVariantMap{{"labId", "a/b?c#d"}, {"orderId", "50% off"}}
        << "/labs/a%2Fb%3Fc%23d/orders/50%25%20off";
    // Dots need no encoding in ordinary text, but a bare ".." segment means "one level up" when a
    // URL is normalized, so the id would vanish from the path.
    QTest::newRow("dot segment") << "SingleLabScreen" << QVariantMap{{"labId", ".."}} << "/labs/%2E%2E";
    QTest::newRow("fixed text beside parameters")
        << "LocationTrackerScreen" << QVariantMap{{"userId", "u1"}, {"entity", "LAB_ORDER"}, {"entityId", "o2"}}
        << "/track/u1/LAB_ORDER/o2";
    QTest::newRow("missing parameter") << "SingleOrderScreen" << QVariantMap{{"labId", "7"}} << "";
    // Built as it stands, an empty id would give "/labs/", which match() resolves to LabsScreen
    // instead of a lab.
    QTest::newRow("empty parameter") << "SingleLabScreen" << QVariantMap{{"labId", ""}} << "";
    QTest::newRow("unknown screen") << "NoSuchScreen" << QVariantMap{} << "";
}

void TestRouteTable::location()
{
    QFETCH(QString, screen);
    QFETCH(QVariantMap, parameters);
    QFETCH(QString, expected);

    const QString built = RouteTable::location(screen, parameters);
    QCOMPARE(built, expected);
    // There is nothing to lead back: an empty location is itself one of the unmatchable rows.
    if (expected.isEmpty())
        return;
    // What is built leads back to the screen with the very parameters it was given.
    const velto::RouteMatch m = RouteTable::match(built);
    QVERIFY2(m.error.isEmpty(), qPrintable(m.error));
    QCOMPARE(m.pages.constLast().screen, screen);
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it) {
        // Parameters the leaf does not receive are passed over, such as labId for
        // LabSettlementDetailScreen. Those it does receive must equal the original, undecorated
        // value: "a%2Fb%3Fc%23d" has to return as "a/b?c#d".
        if (m.pages.constLast().arguments.contains(it.key()))
            QCOMPARE(m.pages.constLast().arguments.value(it.key()), it.value());
    }
}

// The class with Q_OBJECT is defined in a source file, so the .moc include below must follow it;
// without that the meta-object code would be missing at link time.
VELTO_TEST_GUILESS_MAIN(TestRouteTable)
#include "tst_route_table.moc"

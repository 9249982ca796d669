/*
 * Drives a Router through go, push and pop and reads the outcome from its stack models. Pages
 * inside the shell show up as one MainScreen row on the root stack and as rows of their own on the
 * shell stack, while other pages sit directly on the root. The tests compare both stacks, the
 * current location and the signals sent along the way. Each test makes its own Router, but screens
 * and prefetches are registered through static functions, so a registration outlives the router
 * and can reach later tests.
 */
#include "route_table.h"
#include "router.h"
#include "test_main.h"

#include <QAbstractItemModelTester>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

using velto::Router;
using velto::RouteStackModel;

namespace {

// Lists the stack from the bottom row to the top one. A null model gives an empty list, so a test
// can compare the shell stack without first asking whether there is one; where the difference
// counts, the tests compare the pointer with nullptr.
QStringList screens(const RouteStackModel *model)
{
    QStringList out;
    for (int row = 0; model && row < model->rowCount(); ++row)
        out << model->at(row).screen;
    return out;
}

} // namespace

class TestRouter : public QObject
{
    Q_OBJECT

private slots:
    void startsAtSplash();
    void goBuildsTheChainAndPopWalksBack();
    void goKeepsTheShellAndSharedPages();
    void goOutsideTheShellReplacesIt();
    void push_data();
    void push();
    void popAtTheRootDoesNothing();
    void idsTravelAsOneSegment_data();
    void idsTravelAsOneSegment();
    void screensRegisterTheirPages();
    void prefetchLeavesBeforeThePageIsMade();
    void pagesGetTheirLocationsQuery_data();
    void pagesGetTheirLocationsQuery();
    void observerFollowsEveryPageChange();
};

void TestRouter::startsAtSplash()
{
    Router router(nullptr);
    QCOMPARE(screens(router.rootStack()), QStringList{"SplashScreen"});
    QCOMPARE(router.currentLocation(), QString("/"));
    QVERIFY(!router.canPop());
    // At the start there is no shell model at all, not an empty one.
    QCOMPARE(router.shellStack(), nullptr);
}

void TestRouter::goBuildsTheChainAndPopWalksBack()
{
    Router router(nullptr);
    // The calls go through the Navigator interface, which checks that it is enough for moving and
    // for asking the location; only the stacks are read from Router.
    velto::Navigator &nav = router;
    // The tester checks the model's consistency whenever it signals a change, so it has to be
    // attached before the first move.
    QAbstractItemModelTester rootTester(router.rootStack());
    QSignalSpy locationSpy(&router, &Router::currentLocationChanged);

    nav.go("/labs/7/orders/9");
    QCOMPARE(screens(router.rootStack()), QStringList{"MainScreen"});
    RouteStackModel *shell = router.shellStack();
    QVERIFY(shell);
    // The shell's model exists only after go(), so this tester sees the pops but not the first
    // filling.
    QAbstractItemModelTester shellTester(shell);
    QCOMPARE(screens(shell), (QStringList{"SingleLabScreen", "LabOrdersScreen", "SingleOrderScreen"}));
    QCOMPARE(shell->data(shell->index(2), RouteStackModel::ArgumentsRole).toMap(),
             (QVariantMap{{"labId", "7"}, {"orderId", "9"}}));
    QCOMPARE(nav.currentLocation(), QString("/labs/7/orders/9"));
    QVERIFY(nav.canPop());
    // Three shell pages were put in place, yet the location is announced once for the whole move.
    QCOMPARE(locationSpy.count(), 1);

    nav.pop();
    QCOMPARE(screens(shell), (QStringList{"SingleLabScreen", "LabOrdersScreen"}));
    QCOMPARE(nav.currentLocation(), QString("/labs/7/orders"));
    nav.pop();
    QCOMPARE(screens(shell), QStringList{"SingleLabScreen"});
    QCOMPARE(nav.currentLocation(), QString("/labs/7"));
    // One page is left in the shell. It cannot be popped, and the MainScreen row below it does not
    // count as a step back.
    QVERIFY(!nav.canPop());
    // One signal from go() and one from each of the two pops.
    QCOMPARE(locationSpy.count(), 3);
}

void TestRouter::goKeepsTheShellAndSharedPages()
{
    Router router(nullptr);
    router.go("/labs/7/orders/9");
    RouteStackModel *shell = router.shellStack();
    QSignalSpy rootRemoved(router.rootStack(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy shellRemoved(shell, &QAbstractItemModel::rowsRemoved);

    // The lab home is shared: only the pages above it change.
    router.go("/labs/7/tests");
    QCOMPARE(router.shellStack(), shell);
    QCOMPARE(screens(shell), (QStringList{"SingleLabScreen", "LabTestsScreen"}));
    // The pages go one at a time from the top, in two signals and not as one range. The second
    // argument of rowsRemoved is the first removed row: 2 for the order page, then 1 for the
    // orders page.
    QCOMPARE(shellRemoved.count(), 2);
    QCOMPARE(shellRemoved.at(0).at(1).toInt(), 2);
    QCOMPARE(shellRemoved.at(1).at(1).toInt(), 1);

    // Another destination of the rail: the shell page itself stays.
    router.go("/dashboard?from=rail");
    QCOMPARE(router.shellStack(), shell);
    QCOMPARE(screens(shell), QStringList{"ProviderDashboardScreen"});
    // Since the MainScreen row was never taken off the root, the shell model stays the same object
    // and the pointer fetched at the start is still valid here.
    QCOMPARE(rootRemoved.count(), 0);
    // The root row of the shell carries the full location of what is shown inside it, query
    // included.
    QCOMPARE(router.rootStack()->at(0).location, QString("/dashboard?from=rail"));

    // Same page with another query: the page stays, its location follows.
    QSignalSpy changed(shell, &QAbstractItemModel::dataChanged);
    router.go("/dashboard?from=menu");
    QCOMPARE(screens(shell), QStringList{"ProviderDashboardScreen"});
    // The spy was made after the move to "?from=rail", so the single signal belongs to the change
    // of query alone.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(router.currentLocation(), QString("/dashboard?from=menu"));
    // The page's query follows its location.
    QVERIFY(changed.at(0).at(2).value<QList<int>>().contains(RouteStackModel::QueryRole));
    QCOMPARE(shell->data(shell->index(0), RouteStackModel::QueryRole).toMap(), (QVariantMap{{"from", "menu"}}));
}

void TestRouter::goOutsideTheShellReplacesIt()
{
    Router router(nullptr);
    router.go("/labs/7");
    // Made after the shell was entered, so it counts only the change on leaving.
    QSignalSpy shellChanged(&router, &Router::shellStackChanged);
    router.go("/login");
    QCOMPARE(screens(router.rootStack()), QStringList{"LoginScreen"});
    // The shell model goes with its page, so a pointer kept from before the move must not be used
    // after it.
    QCOMPARE(router.shellStack(), nullptr);
    QCOMPARE(shellChanged.count(), 1);
    QVERIFY(!router.canPop());
}

void TestRouter::push_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("pushed");
    QTest::addColumn<QStringList>("root");
    QTest::addColumn<QStringList>("shell"); // the topmost shell's stack
    // The state after one pop is written out for both stacks, because the page that goes may lie
    // on either of them.
    QTest::addColumn<QStringList>("rootAfterPop");
    QTest::addColumn<QStringList>("shellAfterPop");

    QTest::newRow("deeper page in the shell")
        << "/labs/7/orders"
        << "/labs/7/orders/9" << QStringList{"MainScreen"}
        << QStringList{"SingleLabScreen", "LabOrdersScreen", "SingleOrderScreen"} << QStringList{"MainScreen"}
        << QStringList{"SingleLabScreen", "LabOrdersScreen"};
    // Unlike go(), push() does not build the chain: neither the lab page nor its orders page is
    // put under the order, and pop returns straight to the dashboard.
    QTest::newRow("only the leaf is added") << "/dashboard"
                                            << "/labs/7/orders/9" << QStringList{"MainScreen"}
                                            << QStringList{"ProviderDashboardScreen", "SingleOrderScreen"}
                                            << QStringList{"MainScreen"} << QStringList{"ProviderDashboardScreen"};
    // The not-found page lies outside the shell, so it lands on the root above MainScreen. The
    // shell below it remains and is still the one shellStack() reports.
    QTest::newRow("not found above the shell")
        << "/labs/7"
        << "/labs/7/archive" << QStringList{"MainScreen", "NotFoundPage"} << QStringList{"SingleLabScreen"}
        << QStringList{"MainScreen"} << QStringList{"SingleLabScreen"};
    // With no shell on the root yet, pushing a shell page brings its own MainScreen row, and one
    // pop takes both away.
    QTest::newRow("shell above not found")
        << "/nowhere"
        << "/dashboard" << QStringList{"NotFoundPage", "MainScreen"} << QStringList{"ProviderDashboardScreen"}
        << QStringList{"NotFoundPage"} << QStringList{};
    QTest::newRow("outside the shell") << "/login"
                                       << "/signup" << QStringList{"LoginScreen", "SignupScreen"} << QStringList{}
                                       << QStringList{"LoginScreen"} << QStringList{};
}

void TestRouter::push()
{
    QFETCH(QString, start);
    QFETCH(QString, pushed);
    QFETCH(QStringList, root);
    QFETCH(QStringList, shell);
    QFETCH(QStringList, rootAfterPop);
    QFETCH(QStringList, shellAfterPop);

    Router router(nullptr);
    QAbstractItemModelTester tester(router.rootStack());
    router.go(start);
    // Read back from the router, so that the pop is held to the location really shown before the
    // push.
    const QString startLocation = router.currentLocation();
    router.push(pushed);
    QCOMPARE(screens(router.rootStack()), root);
    // The helper turns a missing shell into an empty list, which is what the rows outside the
    // shell expect.
    QCOMPARE(screens(router.shellStack()), shell);
    QCOMPARE(router.currentLocation(), pushed);
    QVERIFY(router.canPop());

    router.pop();
    QCOMPARE(screens(router.rootStack()), rootAfterPop);
    QCOMPARE(screens(router.shellStack()), shellAfterPop);
    QCOMPARE(router.currentLocation(), startLocation);
}

void TestRouter::popAtTheRootDoesNothing()
{
    Router router(nullptr);
    router.go("/labs/7");
    // Has to come before pop(): it accepts one warning still to come, and the test fails if that
    // warning is not given.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Nothing to pop"));
    router.pop();
    QCOMPARE(screens(router.shellStack()), QStringList{"SingleLabScreen"});
    QCOMPARE(router.currentLocation(), QString("/labs/7"));
}

void TestRouter::idsTravelAsOneSegment_data()
{
    QTest::addColumn<QString>("id");
    QTest::newRow("slash and query") << "a/b?c=1";
    // The "%2F" in this id is plain text. It has to travel as "%252F" and be decoded once;
    // otherwise the id would come back with a slash in it.
    QTest::newRow("hash and percent") << "x#y%2F";
    QTest::newRow("dot dot") << "..";
    QTest::newRow("spaces and unicode") << "lab ünï";
}

void TestRouter::idsTravelAsOneSegment()
{
    QFETCH(QString, id);
    Router router(nullptr);
    // The id goes through RouteTable::location() and not into a hand-made string. For ".." that
    // gives "/labs/%2E%2E/orders", which keeps the id as a segment of its own.
    router.go(velto::RouteTable::location("LabOrdersScreen", {{"labId", id}}));
    // Two pages, not more: a slash in the id that split the segment would show here first.
    QCOMPARE(screens(router.shellStack()), (QStringList{"SingleLabScreen", "LabOrdersScreen"}));
    QCOMPARE(router.shellStack()->at(1).arguments.value("labId").toString(), id);
}

void TestRouter::screensRegisterTheirPages()
{
    // Holds only as long as nothing has registered LabsScreen in this process, so a test that
    // registers it earlier would break this line.
    QVERIFY(Router::isPlaceholder("LabsScreen"));
    QCOMPARE(Router::pageFor("LabsScreen").fileName(), QString("PlaceholderPage.qml"));
    Router::registerScreen("LabsScreen", QUrl("qrc:/labs/LabsPage.qml"));
    QVERIFY(!Router::isPlaceholder("LabsScreen"));

    Router router(nullptr);
    // The router is made after the registration and still finds the page, since the registration
    // belongs to no single router.
    router.go("/labs");
    const RouteStackModel *shell = router.shellStack();
    QCOMPARE(shell->data(shell->index(0), RouteStackModel::PageUrlRole).toUrl(), QUrl("qrc:/labs/LabsPage.qml"));
    QCOMPARE(shell->data(shell->index(0), RouteStackModel::PlaceholderRole).toBool(), false);
}

// go() hands the shown page's screen its arguments before the page is on a stack.
void TestRouter::prefetchLeavesBeforeThePageIsMade()
{
    Router router(nullptr);
    QVariantList seen;
    // Stays -1 if the prefetch never runs, which keeps that case apart from a run with no pages on
    // the shell stack.
    int pagesThen = -1;
    Router::registerPrefetch("SingleLabScreen", [&](const QVariantMap &arguments) {
        seen << arguments.value("labId");
        pagesThen = router.shellStack() ? router.shellStack()->rowCount() : 0;
    });
    // The callback holds references to locals of this function. The guard drops it even when a
    // failed QCOMPARE returns early, and as it is declared after those locals it runs before they
    // are destroyed.
    const auto unregister = qScopeGuard([] { Router::registerPrefetch("SingleLabScreen", {}); });
    router.go(velto::RouteTable::location("SingleLabScreen", {{"labId", "L/1"}}));
    // The callback gets the decoded id, "L/1", not the encoded segment of the location.
    QCOMPARE(seen, QVariantList{"L/1"});
    QCOMPARE(pagesThen, 0);
    QCOMPARE(router.shellStack()->rowCount(), 1);
    // Only the page shown: the lab page under another one asks nothing.
    router.go("/labs/L2/orders");
    QCOMPARE(seen, QVariantList{"L/1"});
    // An empty function takes the registration back. The next move shows a lab page, so "L3" would
    // be added to the list if the callback were still in place.
    Router::registerPrefetch("SingleLabScreen", {});
    router.go("/labs/L3");
    QCOMPARE(seen, QVariantList{"L/1"});
}

void TestRouter::pagesGetTheirLocationsQuery_data()
{
    QTest::addColumn<QString>("location");
    QTest::addColumn<QVariantMap>("query");
    QTest::newRow("none") << "/labs/7/orders" << QVariantMap{};
    // The query is split before it is decoded: "%26" turns into an ampersand inside the value of q
    // and does not start a new key.
    QTest::newRow("decoded") << "/labs/7/orders?status=NEW&q=a%20b%26c"
                             << QVariantMap{{"status", "NEW"}, {"q", "a b&c"}};
    QTest::newRow("first of a repeated key")
        << "/labs/7/orders?status=NEW&status=DONE" << QVariantMap{{"status", "NEW"}};
    // A key with an empty value is kept, not dropped, and "#top" does not become part of the value
    // of x.
    QTest::newRow("empty value, no fragment") << "/labs/7/orders?q=&x=1#top" << QVariantMap{{"q", ""}, {"x", "1"}};
}

void TestRouter::pagesGetTheirLocationsQuery()
{
    QFETCH(QString, location);
    QFETCH(QVariantMap, query);
    Router router(nullptr);
    router.go(location);
    const RouteStackModel *shell = router.shellStack();
    // The last row is the leaf, the page that owns the location's query.
    QCOMPARE(shell->get(shell->rowCount() - 1).value("query").toMap(), query);
    QCOMPARE(shell->get(0).value("query").toMap(), QVariantMap{}); // the lab's page shows no query
}

void TestRouter::observerFollowsEveryPageChange()
{
    struct Recorder : velto::RouteObserver
    {
        QStringList seen;
        void didChangePage(Change change, const QString &location, const QString &previous) override
        {
            const char *kind = change == Change::Push ? "push" : change == Change::Pop ? "pop" : "go";
            // One arg() call fills all three places in a single pass, so a percent sequence inside
            // a location is not mistaken for a placeholder.
            seen << QStringLiteral("%1 %2 <- %3").arg(QLatin1String(kind), location, previous);
        }
    } recorder;
    // Declared after the recorder, so the router is destroyed first and the observer outlives it
    // even if the test ends early.
    Router router(nullptr);
    router.addObserver(&recorder);
    router.addObserver(&recorder); // once only

    router.go("/labs/7");            // into the shell
    router.go("/labs/7");            // same location: no page change
    router.push("/labs/7/orders/9"); // inside the shell
    router.push("/login");           // outside it
    router.pop();
    router.pop();
    router.go("/login"); // leaves the shell
    // From here on nothing may be recorded, which is why "/dashboard" is absent from the list
    // below.
    router.removeObserver(&recorder);
    router.go("/dashboard");
    // Seven moves give six entries, as the repeated go() adds none. Each entry's previous location
    // is the one the entry before it arrived at, and a second registration of the recorder would
    // have doubled them.
    QCOMPARE(recorder.seen, (QStringList{"go /labs/7 <- /", "push /labs/7/orders/9 <- /labs/7",
                                         "push /login <- /labs/7/orders/9", "pop /labs/7/orders/9 <- /login",
                                         "pop /labs/7 <- /labs/7/orders/9", "go /login <- /labs/7"}));
}

VELTO_TEST_GUILESS_MAIN(TestRouter)
#include "tst_router.moc"

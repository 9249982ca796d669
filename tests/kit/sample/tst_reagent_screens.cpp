// A lab's reagents, a list and detail screen made the way docs/new-screen.md says, against
// the stub backend: the pages of the list and its search, a row opened from the keyboard,
// the reagent page with its failure and retry, and "Use one" patching the list's row.

#include "find_named.h"
#include "reagent_screen_controller.h"
#include "reagents_screen_controller.h"
#include "route_table.h"
#include "router.h"
#include "session_harness.h"
#include "test_main.h"
#include "view_window.h"

#include <QAbstractItemModelTester>
#include <QQuickItem>
#include <QtTest>

#include <nlohmann/json.hpp>

#include <memory>

using namespace velto;

namespace {

using Json = nlohmann::ordered_json;

const QUrl kListPage(QStringLiteral("qrc:/qt/qml/Velto/Reagents/qml/ReagentsScreen.qml"));
const QUrl kReagentPage(QStringLiteral("qrc:/qt/qml/Velto/Reagents/qml/ReagentScreen.qml"));
const QString kSearch = QStringLiteral("/svc/reagent/search");
const QString kLab = QStringLiteral("LAB-1");

QByteArray envelope(const Json &data, bool success = true, const char *message = "")
{
    return QByteArray::fromStdString(Json{{"success", success}, {"message", message}, {"data", data}}.dump());
}

// Reagents r01..r45 of LAB-1, named "Reagent 01".., each with as many ml as its number.
void installReagents(test::StubBackend &stub)
{
    auto store = std::make_shared<std::vector<Json>>();
    for (int i = 1; i <= 45; ++i) {
        const std::string n = (i < 10 ? "0" : "") + std::to_string(i);
        store->push_back({{"id", "r" + n}, {"name", "Reagent " + n}, {"stock", i}, {"unit", "ml"}});
    }
    stub.on("POST", kSearch, [store](const test::RecordedRequest &request) {
        const Json body = Json::parse(request.body.toStdString(), nullptr, false);
        const std::string search = body.value("searchText", "");
        std::vector<Json> found;
        for (const Json &r : *store)
            if (r["name"].get<std::string>().find(search) != std::string::npos)
                found.push_back(r);
        const int size = body.value("pageSize", 20), page = body.value("pageNo", 1);
        Json rows = Json::array();
        for (int i = (page - 1) * size; i < std::min<int>(page * size, int(found.size())); ++i)
            rows.push_back(found[i]);
        const int total = int(found.size());
        return test::StubReply::json(envelope(
            {{"pageNo", page}, {"totalCount", total}, {"totalPages", (total + size - 1) / size}, {"rows", rows}}));
    });
    const QString prefix = QStringLiteral("/svc/reagent/LAB-1/");
    stub.onPrefix("GET", prefix, [store, prefix](const test::RecordedRequest &request) {
        for (const Json &r : *store)
            if (QString::fromStdString(r["id"]) == request.path.mid(prefix.size()))
                return test::StubReply::json(envelope(r));
        return test::StubReply::json(envelope(nullptr, false, "Reagent not found"));
    });
    stub.onPrefix("POST", prefix, [store, prefix](const test::RecordedRequest &request) {
        for (Json &r : *store)
            if (QString::fromStdString(r["id"]) + QStringLiteral("/use") == request.path.mid(prefix.size())) {
                r["stock"] = r["stock"].get<int>() - 1;
                return test::StubReply::json(envelope(r));
            }
        return test::StubReply::json(envelope(nullptr, false, "Reagent not found"));
    });
}

} // namespace

class TestReagentScreens : public QObject, protected test::ViewTestBase
{
    Q_OBJECT

    test::SessionHarness m_h;

    Json lastSearch() const { return Json::parse(m_h.lastBodyTo(kSearch).toStdString()); }
    QString text(const QString &name) const { return find(name)->property("text").toString(); }

private slots:
    void initTestCase()
    {
        // The application ships no reagent screens: the test adds their route and page.
        RouteTable::addRoute(QStringLiteral("/labs/:labId/reagents/:reagentId"), QStringLiteral("ReagentScreen"),
                             {QStringLiteral("labId"), QStringLiteral("reagentId")});
        Router::registerScreen(QStringLiteral("ReagentScreen"), kReagentPage);
        m_h.startPages({QStringLiteral("REAGENT:VIEW")}, installReagents);
    }
    void cleanupTestCase()
    {
        m_view.close();
        m_h.finishSession();
    }
    void init()
    {
        installReagents(m_h.stub);
        m_h.stub.clearRequests();
    }
    void cleanup() { m_view.close(); }

    // Twenty at a time until the last page; a search starts again at the first.
    void pagesAndSearch()
    {
        ReagentsScreenController list;
        QAbstractItemModelTester tester(list.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        list.setLabId(kLab);
        list.setSearchDelay(0);
        list.start();
        QTRY_COMPARE(list.model()->count(), 20);
        QCOMPARE(lastSearch()["labId"], "LAB-1");
        QCOMPARE(lastSearch()["pageNo"], 1);
        QCOMPARE(list.model()->data(list.model()->index(2), ReagentListModel::StockRole).toString(), "3 ml");
        list.model()->loadMore();
        QTRY_COMPARE(list.model()->count(), 40);
        list.model()->loadMore();
        QTRY_COMPARE(list.model()->count(), 45);
        list.model()->loadMore(); // none left
        QCOMPARE(m_h.stub.requestsTo(kSearch).size(), 3);

        list.setSearchText(QStringLiteral("4"));
        QTRY_COMPARE(list.model()->totalCount(), 10); // 04, 14, 24, 34, 40..45
        QCOMPARE(list.model()->count(), 10);
        QCOMPARE(lastSearch()["pageNo"], 1);
        QCOMPARE(lastSearch()["searchText"], "4");
    }

    // A reagent that is not there shows the server's reason; the retry shows it once it is.
    void failureAndRetry()
    {
        ReagentScreenController reagent;
        reagent.setProperty("labId", kLab);
        reagent.setProperty("reagentId", "r99");
        reagent.start();
        QTRY_COMPARE(reagent.state(), RecordScreenController::Failed);
        QCOMPARE(reagent.errorText(), "Reagent not found");
        reagent.setProperty("reagentId", "r07");
        reagent.refresh();
        QTRY_COMPARE(reagent.state(), RecordScreenController::Shown);
        QCOMPARE(reagent.stockText(), "7 ml");
    }

    // "Use one" shows the answer at once and the list under the page patches its row
    // without asking for its pages again.
    void useOnePatchesTheList()
    {
        ReagentsScreenController list;
        list.setLabId(kLab);
        list.start();
        QTRY_COMPARE(list.model()->count(), 20);
        ReagentScreenController reagent;
        reagent.setProperty("labId", kLab);
        reagent.setProperty("reagentId", "r02");
        reagent.start();
        QTRY_COMPARE(reagent.stockText(), "2 ml");
        reagent.useOne();
        QVERIFY(reagent.busy());
        QTRY_COMPARE(reagent.stockText(), "1 ml");
        QVERIFY(!reagent.busy());
        QCOMPARE(list.model()->at(1).stock, 1);
        QCOMPARE(list.model()->at(2).stock, 3);
        QCOMPARE(m_h.stub.requestsTo(kSearch).size(), 1);
    }

    // By keys alone: a search typed into the field, a row opened with Enter, and on the
    // reagent's page "Use one" pressed with Space.
    void keyboardPath()
    {
        QVERIFY(m_view.openPage(kListPage, {{"labId", kLab}}, {1000, 700}));
        QTRY_VERIFY(shown("reagentRow:r01"));
        QTRY_COMPARE(text("totalReagents"), "45 reagents");
        QVERIFY(m_view.tabTo("reagentSearch", 10));
        m_view.type(QStringLiteral("4"));
        QTRY_COMPARE(text("totalReagents"), "10 reagents");
        QVERIFY(!shown("reagentRow:r01"));
        QVERIFY(m_view.tabTo("reagentRow:r14", 20));
        QTest::keyClick(m_view.window(), Qt::Key_Return);
        QTRY_COMPARE(Router::instance()->currentLocation(), "/labs/LAB-1/reagents/r14");

        // The page the route table gives that location, with its arguments.
        const RoutePage shown = RouteTable::match(Router::instance()->currentLocation()).pages.constLast();
        QCOMPARE(shown.screen, "ReagentScreen");
        QVERIFY(m_view.openPage(Router::pageFor(shown.screen), shown.arguments, {1000, 700}));
        QTRY_COMPARE(m_view.shownText("reagentStock"), "14 ml");
        QCOMPARE(m_view.shownText("reagentName"), "Reagent 14");
        QVERIFY(m_view.tabTo("useOne", 10));
        QTest::keyClick(m_view.window(), Qt::Key_Space);
        QTRY_COMPARE(m_view.shownText("reagentStock"), "13 ml");
    }

    // A row opens on a click anywhere on it, its padding too, and on each activating key.
    void rowOpens_data()
    {
        QTest::addColumn<int>("key");    // 0: a click
        QTest::addColumn<QPointF>("at"); // where, as a fraction of the row
        QTest::newRow("return") << int(Qt::Key_Return) << QPointF();
        QTest::newRow("enter") << int(Qt::Key_Enter) << QPointF();
        QTest::newRow("space") << int(Qt::Key_Space) << QPointF();
        QTest::newRow("click on its name") << 0 << QPointF(0.2, 0.5);
        QTest::newRow("click in its padding") << 0 << QPointF(0.5, 0.05);
    }
    void rowOpens()
    {
        QFETCH(int, key);
        QFETCH(QPointF, at);
        Router::instance()->go(QStringLiteral("/labs"));
        QVERIFY(m_view.openPage(kListPage, {{"labId", kLab}}, {1000, 700}));
        QTRY_VERIFY(shown("reagentRow:r03"));
        QQuickItem *row = item("reagentRow:r03");
        if (key) {
            QVERIFY(m_view.tabTo("reagentRow:r03", 20));
            QTest::keyClick(m_view.window(), Qt::Key(key));
        } else {
            // Its place once the list has settled (a click in its middle, which opens it); back,
            // and the click asked for.
            QVERIFY(m_view.click(row));
            const QPoint point = row->mapToScene({row->width() * at.x(), row->height() * at.y()}).toPoint();
            Router::instance()->go(QStringLiteral("/labs"));
            QTest::mouseClick(m_view.window(), Qt::LeftButton, {}, point);
        }
        QTRY_COMPARE(Router::instance()->currentLocation(), "/labs/LAB-1/reagents/r03");
    }
};

VELTO_TEST_MAIN(TestReagentScreens)
#include "tst_reagent_screens.moc"

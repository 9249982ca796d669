// The shared paged list: loads of each kind, the guard of further pages, superseded
// answers dropped by generation, failures and the rows that stay, a refresh that keeps
// the rows until its answer, no further page while a refresh is out, and a view that its
// rows do not fill going on by itself. The pages come from promises the test fulfils by
// hand.

#include "paged_list_model.h"
#include "test_main.h"

#include <QAbstractItemModelTester>
#include <QPromise>
#include <QSignalSpy>
#include <QThreadPool>
#include <QtTest>

#include <nlohmann/json.hpp>

#include <memory>
#include <stdexcept>

using namespace velto;
using Json = nlohmann::ordered_json;

namespace {

// Rows are numbers; a page's rows are asked for and answered by the test.
class NumberList : public PagedListModel
{
public:
    struct Request
    {
        qint64 page;
        std::shared_ptr<QPromise<ApiResponse<SearchResponse>>> promise;
    };
    QList<Request> requests;
    bool allowed = true;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid) || role != Qt::DisplayRole)
            return {};
        return m_rows.at(index.row());
    }
    QList<int> rows() const { return m_rows; }

    // Answers request `i` with rows first..first+n-1 out of `pages` pages.
    void answer(qsizetype i, int first, int n, qint64 pages, qint64 total)
    {
        Json rows = Json::array();
        for (int k = 0; k < n; ++k)
            rows.push_back(Json{{"n", first + k}});
        answerWith(
            i, {true,
                {},
                SearchResponse::fromJson(Json{
                    {"pageNo", requests.at(i).page}, {"totalCount", total}, {"totalPages", pages}, {"rows", rows}})});
    }
    void answerWith(qsizetype i, const ApiResponse<SearchResponse> &answer)
    {
        requests.at(i).promise->addResult(answer);
        requests.at(i).promise->finish();
    }
    void answerThrown(qsizetype i, const char *what)
    {
        requests.at(i).promise->setException(std::make_exception_ptr(std::runtime_error(what)));
        requests.at(i).promise->finish();
    }

protected:
    bool canLoad() const override { return allowed; }
    QFuture<ApiResponse<SearchResponse>> fetchPage(qint64 page) override
    {
        auto promise = std::make_shared<QPromise<ApiResponse<SearchResponse>>>();
        promise->start();
        requests.append({page, promise});
        return promise->future();
    }
    struct Numbers : PageRows
    {
        QList<int> numbers;
    };
    PageReading pageReading() const override
    {
        return [](const SearchResponse &page) -> std::shared_ptr<PageRows> {
            auto read = std::make_shared<Numbers>();
            for (const JsonValue &row : page.rows.value_or(QList<JsonValue>())) {
                if (!row.json().contains("n") || !row.json()["n"].is_number())
                    throw std::runtime_error("row without a number");
                read->numbers.append(row.json()["n"].get<int>());
            }
            return read;
        };
    }
    qsizetype stageRows(PageRows &read) override
    {
        m_staged = std::move(static_cast<Numbers &>(read).numbers);
        return m_staged.size();
    }
    void commitStagedRows() override
    {
        m_rows += m_staged;
        m_staged.clear();
    }
    void clearRows() override { m_rows.clear(); }
    QString thrownErrorMessage(const QString &error) const override { return QStringLiteral("Failed: ") + error; }

private:
    QList<int> m_rows;
    QList<int> m_staged;
};

} // namespace

class TestPagedListModel : public QObject
{
    Q_OBJECT

    std::unique_ptr<NumberList> m_list;
    std::unique_ptr<QAbstractItemModelTester> m_tester;

    // Lets the answers' readings on the workers end and their continuations run.
    static void settle()
    {
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

private slots:
    void init()
    {
        m_list = std::make_unique<NumberList>();
        m_tester = std::make_unique<QAbstractItemModelTester>(m_list.get(),
                                                              QAbstractItemModelTester::FailureReportingMode::QtTest);
    }
    void cleanup()
    {
        m_tester.reset();
        m_list.reset();
    }

    void pagesFollowEachOtherUntilTheLast()
    {
        // A view lays out before its screen has set the query: its scrolling asks nothing
        // until the screen's first load, and the list shows as loading, not as empty.
        m_list->scrolled(0, 0);
        QCOMPARE(m_list->requests.size(), 0);
        QVERIFY(m_list->loading());
        m_list->reload();
        QVERIFY(m_list->loading());
        QCOMPARE(m_list->requests.size(), 1);
        m_list->answer(0, 0, 10, 3, 25);
        QTRY_VERIFY(!m_list->loading());
        QCOMPARE(m_list->count(), 10);
        QCOMPARE(m_list->totalCount(), 25);
        QCOMPARE(m_list->pageNumber(), 2);

        // Far from the end nothing happens; within the distance the next page is asked.
        m_list->scrolled(100, 1000);
        QCOMPARE(m_list->requests.size(), 1);
        m_list->scrolled(700, 1000);
        QCOMPARE(m_list->requests.size(), 2);
        QCOMPARE(m_list->requests.at(1).page, 2);
        QVERIFY(m_list->loadingMore());
        // One further page at a time.
        m_list->scrolled(1000, 1000);
        QCOMPARE(m_list->requests.size(), 2);
        m_list->answer(1, 10, 10, 3, 25);
        QTRY_VERIFY(!m_list->loadingMore());
        m_list->loadMore();
        m_list->answer(2, 20, 5, 3, 25);
        QTRY_COMPARE(m_list->count(), 25);
        QCOMPARE(m_list->rows().first(), 0);
        QCOMPARE(m_list->rows().last(), 24);
        // All three pages are in: no more requests.
        m_list->loadMore();
        QCOMPARE(m_list->requests.size(), 3);
    }

    // A reset while a first page or a further page is still out: the old answers arrive
    // last and are dropped, and they do not end the new load's state.
    void supersededAnswersAreDropped()
    {
        m_list->reload();
        m_list->answer(0, 0, 10, 5, 50);
        QTRY_COMPARE(m_list->count(), 10);
        m_list->loadMore(); // request 1: page 2 of the old list
        m_list->reload();   // request 2: the new first page
        QCOMPARE(m_list->count(), 0);
        QVERIFY(m_list->loading());
        QVERIFY(!m_list->loadingMore());
        m_list->reload();                 // request 3: superseding request 2
        m_list->answer(1, 10, 10, 5, 50); // the old page 2
        m_list->answer(2, 100, 3, 1, 3);  // the superseded first page
        settle();
        QCOMPARE(m_list->count(), 0);
        QVERIFY(m_list->loading());
        m_list->answer(3, 200, 2, 1, 2);
        QTRY_VERIFY(!m_list->loading());
        QCOMPARE(m_list->rows(), (QList<int>{200, 201}));
        QCOMPARE(m_list->totalCount(), 2);
    }

    void failuresKeepTheRows_data()
    {
        QTest::addColumn<int>("kind"); // 0 envelope, 1 thrown, 2 a row that does not read
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("message");
        QTest::newRow("envelope") << 0 << "Error fetching data"
                                  << "Error fetching data";
        QTest::newRow("thrown") << 1 << "connection lost"
                                << "Failed: connection lost";
        QTest::newRow("bad row") << 2 << "row without a number"
                                 << "Failed: row without a number";
    }
    void failuresKeepTheRows()
    {
        QFETCH(int, kind);
        QFETCH(QString, error);
        QFETCH(QString, message);
        QSignalSpy failed(m_list.get(), &PagedListModel::loadFailed);
        m_list->reload();
        m_list->answer(0, 0, 10, 2, 20);
        QTRY_COMPARE(m_list->count(), 10);
        m_list->loadMore();
        if (kind == 0)
            m_list->answerWith(1, ApiResponse<SearchResponse>::failure("Error fetching data"));
        else if (kind == 1)
            m_list->answerThrown(1, "connection lost");
        else
            m_list->answerWith(1, {true,
                                   {},
                                   SearchResponse::fromJson(Json{{"pageNo", 2},
                                                                 {"totalCount", 20},
                                                                 {"totalPages", 2},
                                                                 {"rows", {Json{{"n", 10}}, Json{{"x", 1}}}}})});
        QTRY_COMPARE(failed.size(), 1);
        QCOMPARE(failed.at(0).at(0).toString(), message);
        QCOMPARE(m_list->error(), error);
        QCOMPARE(m_list->count(), 10); // nothing of the failed page, the first stays
        QVERIFY(!m_list->loadingMore());
        // The same page is asked for again at the end of the list.
        m_list->scrolled(1000, 1000);
        QCOMPARE(m_list->requests.size(), 3);
        QCOMPARE(m_list->requests.at(2).page, 2);
    }

    void refreshKeepsRowsUntilItsAnswer()
    {
        m_list->reload();
        m_list->answer(0, 0, 10, 2, 20);
        QTRY_COMPARE(m_list->count(), 10);
        m_list->refresh();
        QVERIFY(m_list->refreshing());
        QVERIFY(!m_list->loading());
        QCOMPARE(m_list->count(), 10);
        QCOMPARE(m_list->requests.last().page, 1);
        m_list->answer(1, 50, 4, 1, 4);
        QTRY_VERIFY(!m_list->refreshing());
        QCOMPARE(m_list->rows(), (QList<int>{50, 51, 52, 53}));
        QCOMPARE(m_list->pageNumber(), 2);
    }

    // A view scrolls while the first page is still out (an empty list sits at its end):
    // no page is asked for twice, neither the first nor a further one.
    void noPageTwiceWhileOneIsOut()
    {
        m_list->reload();
        m_list->scrolled(0, 0);
        m_list->loadMore();
        QCOMPARE(m_list->requests.size(), 1);
        m_list->answer(0, 0, 10, 3, 30);
        QTRY_COMPARE(m_list->count(), 10);
        m_list->scrolled(1000, 1000);
        m_list->scrolled(1000, 1000);
        m_list->loadMore();
        QCOMPARE(m_list->requests.size(), 2);
        QCOMPARE(m_list->requests.last().page, 2);
        m_list->answer(1, 10, 10, 3, 30);
        QTRY_COMPARE(m_list->count(), 20);
        QCOMPARE(m_list->rows().at(10), 10);
    }

    // A further page asked for while a refresh is out would share its generation and land
    // right after the refreshed page 1 (page 3 after page 1, say): it is refused, and
    // asked for again once the refresh has landed.
    void noFurtherPageWhileRefreshing()
    {
        m_list->reload();
        m_list->answer(0, 0, 10, 3, 30);
        QTRY_COMPARE(m_list->count(), 10);
        m_list->loadMore();
        m_list->answer(1, 10, 10, 3, 30);
        QTRY_COMPARE(m_list->count(), 20);
        m_list->refresh();
        m_list->loadMore();
        m_list->scrolled(1000, 1000);
        m_list->fill(0, 0);
        QCOMPARE(m_list->requests.size(), 3);
        QVERIFY(m_list->refreshing());
        QVERIFY(!m_list->loadingMore());
        m_list->answer(2, 100, 10, 3, 30);
        QTRY_VERIFY(!m_list->refreshing());
        QCOMPARE(m_list->count(), 10);
        QCOMPARE(m_list->rows().first(), 100);
        m_list->scrolled(1000, 1000);
        QCOMPARE(m_list->requests.size(), 4);
        QCOMPARE(m_list->requests.last().page, 2);
        m_list->answer(3, 110, 10, 3, 30);
        QTRY_COMPARE(m_list->count(), 20);
        QCOMPARE(m_list->rows().at(10), 110);
    }

    // fill() is what a view says after a page has landed or it has grown: it goes on
    // while the rows end within the load-ahead distance, and never while a page is out
    // (a view lays out while its first page is coming).
    void fillGoesOnWhileTheRowsDoNotReach()
    {
        m_list->fill(0, 0);
        QCOMPARE(m_list->requests.size(), 0);
        m_list->reload();
        m_list->fill(0, 0);
        QCOMPARE(m_list->requests.size(), 1);
        m_list->answer(0, 0, 3, 3, 9);
        QTRY_COMPARE(m_list->count(), 3);
        m_list->fill(0, 0); // three short rows: the view is not full
        QCOMPARE(m_list->requests.size(), 2);
        m_list->fill(0, 0);
        QCOMPARE(m_list->requests.size(), 2);
        m_list->answer(1, 3, 3, 3, 9);
        QTRY_COMPARE(m_list->count(), 6);
        m_list->fill(0, 2000); // the rows reach well past the view's end
        QCOMPARE(m_list->requests.size(), 2);
    }

    void successWithoutDataAndNoLoadWhenRefused()
    {
        {
            // Refused from the start: no longer loading, and the view is told.
            NumberList refused;
            refused.allowed = false;
            QSignalSpy state(&refused, &PagedListModel::stateChanged);
            refused.reload();
            QVERIFY(!refused.loading());
            QCOMPARE(state.size(), 1);
            QCOMPARE(refused.requests.size(), 0);
        }
        m_list->reload();
        m_list->answerWith(0, {true, {}, std::nullopt});
        QTRY_VERIFY(!m_list->loading());
        QVERIFY(m_list->isEmpty());
        QVERIFY(m_list->error().isEmpty());

        m_list->allowed = false;
        m_list->reload();
        m_list->loadMore();
        QCOMPARE(m_list->requests.size(), 1);
    }
};

VELTO_TEST_GUILESS_MAIN(TestPagedListModel)
#include "tst_paged_list_model.moc"

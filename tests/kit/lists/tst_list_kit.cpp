// The list and record screen kit: the typed rows (role table, a row by key, replaced in
// place, busy flags by key), the list controller (delayed search, filters through their
// seam with presets and the deferred sheet values, "Clear filters", the capability gate)
// and the record controller (only the last load shown, an update shown at once, and the
// list under the page patching its row). Pages come from promises the test fulfils.

#include "list_filter_values.h"
#include "paged_list_controller.h"
#include "paged_rows_model.h"
#include "record_screen_controller.h"
#include "test_main.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QPromise>
#include <QSignalSpy>
#include <QThread>
#include <QUrlQuery>
#include <QtTest>

#include <nlohmann/json.hpp>

#include <memory>
#include <stdexcept>

using namespace velto;

namespace {

struct Sample
{
    QString id;
    QString name;
};

template <class T>
struct Promised
{
    QList<std::shared_ptr<QPromise<T>>> promises;
    QFuture<T> next()
    {
        auto promise = std::make_shared<QPromise<T>>();
        promise->start();
        promises.append(promise);
        return promise->future();
    }
    void answer(qsizetype i, const T &value)
    {
        promises.at(i)->addResult(value);
        promises.at(i)->finish();
    }
};

enum SampleRole { IdRole = Qt::UserRole + 1, NameRole, BusyRole };

class SampleRows : public PagedRows<Sample>
{
public:
    SampleRows()
        : PagedRows({{IdRole, "sampleId"}, {NameRole, "name"}, {BusyRole, "busy"}}, {BusyRole}, &readRows, nullptr)
    {
    }

    Promised<ApiResponse<SearchResponse>> pages;
    QList<QString> queries; // the search each load was made with

    QString search;
    // Where the last page was read: "ui" or "worker".
    static inline QString readOn;

    // Answers load `i` with rows named first..first+n-1 (ids "s<n>") of `total` rows.
    void answer(qsizetype i, int first, int n, qint64 totalPages, qint64 total)
    {
        Json rows = Json::array();
        for (int k = 0; k < n; ++k)
            rows.push_back(Json{{"id", "s" + std::to_string(first + k)}, {"name", "n" + std::to_string(first + k)}});
        pages.answer(i, {true,
                         {},
                         SearchResponse::fromJson(
                             Json{{"pageNo", 1}, {"totalCount", total}, {"totalPages", totalPages}, {"rows", rows}})});
    }

protected:
    QFuture<ApiResponse<SearchResponse>> fetchPage(qint64) override
    {
        queries.append(search);
        return pages.next();
    }
    static QList<Sample> readRows(const SearchResponse &page)
    {
        readOn = QThread::currentThread() == QCoreApplication::instance()->thread() ? QStringLiteral("ui")
                                                                                    : QStringLiteral("worker");
        QList<Sample> out;
        for (const JsonValue &row : page.rows.value_or(QList<JsonValue>()))
            out.append({QString::fromStdString(row.json()["id"].get<std::string>()),
                        QString::fromStdString(row.json()["name"].get<std::string>())});
        return out;
    }
    QVariant roleOf(const Sample &row, int role) const override
    {
        switch (role) {
        case IdRole: return row.id;
        case NameRole: return row.name;
        case BusyRole: return !busyCodes(row.id).isEmpty();
        default: return {};
        }
    }
};

// One flag and one list, preset by the location's "active" and "tags".
class SampleFilters : public ListFilterValues
{
public:
    std::optional<bool> active;
    QStringList tags;

    int appliedCount() const override { return (active ? 1 : 0) + (tags.isEmpty() ? 0 : 1); }
    bool anySet() const override { return appliedCount() > 0; }
    void clear() override
    {
        active.reset();
        tags.clear();
    }
    void presetFrom(const QString &location) override
    {
        const QUrlQuery query(QUrl(location).query());
        if (query.hasQueryItem(QStringLiteral("active")))
            active = query.queryItemValue(QStringLiteral("active")) == QLatin1String("true");
        if (query.hasQueryItem(QStringLiteral("tags")))
            tags = query.queryItemValue(QStringLiteral("tags")).split(QLatin1Char(','));
    }
    QVariantMap sheetValues() const override
    {
        return {{"active", active ? QVariant(*active) : QVariant()}, {"tags", tags}};
    }
    void takeSheetValues(const QVariantMap &values) override
    {
        const QVariant a = values.value(QStringLiteral("active"));
        active = a.isValid() && !a.isNull() ? std::optional<bool>(a.toBool()) : std::nullopt;
        tags = values.value(QStringLiteral("tags")).toStringList();
    }
    void addTo(Json &body) const override
    {
        if (active)
            body["active"] = *active;
    }
};

class SampleListController : public PagedListController
{
public:
    explicit SampleListController(const QString &capability = QString())
        : SampleListController(new SampleRows, capability)
    {
    }
    SampleRows *rows() const { return m_rows; }
    SampleFilters filterValues;

protected:
    void prepareLoad() override { rows()->search = searchQuery(); }
    QString rowLocation(int row) const override { return QStringLiteral("/samples/") + rows()->at(row).id; }
    void recordChanged(const QVariant &record) override
    {
        const QVariantMap map = record.toMap();
        const int row = rows()->rowOf(map.value("id").toString());
        if (row >= 0)
            rows()->replace(row, {map.value("id").toString(), map.value("name").toString()});
    }

private:
    SampleListController(SampleRows *rows, const QString &capability)
        : PagedListController(rows, &filterValues, capability, QStringLiteral("sample"), nullptr), m_rows(rows)
    {
    }
    SampleRows *m_rows;
};

// Its loads answer a map: a record, {} for nothing, {"quiet": true} for nothing without a
// text, {"cleared": true} for no record, or {"error": text} for a failure.
class SampleRecordController : public RecordScreenController
{
public:
    explicit SampleRecordController(const QString &capability = QString(), bool reloadsOverRecord = false)
        : RecordScreenController(capability, QStringLiteral("Not yours to see."), QStringLiteral("sample"), nullptr)
    {
        setReloadsOverRecord(reloadsOverRecord);
    }
    Promised<QVariantMap> loads;
    Promised<QString> users;
    bool needsUser = false;
    QString user;
    QVariantMap shownRecord;

    void answer(qsizetype i, const QVariantMap &record) { loads.answer(i, record); }
    void push(const QVariantMap &record)
    {
        shownRecord = record;
        pushed();
    }

protected:
    QFuture<RecordLoad> fetch() override
    {
        return loads.next().then([this](const QVariantMap &record) {
            if (record.isEmpty())
                return RecordLoad::nothing(QStringLiteral("Gone"));
            if (record.contains("quiet"))
                return RecordLoad::nothing();
            if (record.contains("cleared"))
                return RecordLoad::cleared([this] { shownRecord.clear(); });
            if (record.contains("error"))
                return RecordLoad::failed(record.value("error").toString());
            return RecordLoad::record([this, record] { shownRecord = record; });
        });
    }
    bool prepared() const override { return !needsUser || !user.isEmpty(); }
    QFuture<void> prepare() override
    {
        return users.next().then([this](const QString &id) {
            if (id.isEmpty())
                throw std::runtime_error("No user");
            user = id;
        });
    }
    bool takeRecord(const QVariant &record) override
    {
        if (record.metaType().id() != QMetaType::QVariantMap)
            return false;
        shownRecord = record.toMap();
        return true;
    }
    QVariant record() const override { return shownRecord; }
};

QVariantMap sample(const QString &id, const QString &name)
{
    return {{"id", id}, {"name", name}};
}

} // namespace

class TestListKit : public QObject
{
    Q_OBJECT

private slots:
    void rowsByKeyReplacedAndBusy()
    {
        SampleRows rows;
        QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(rows.roleNames().value(NameRole), QByteArray("name"));
        rows.reload();
        rows.answer(0, 0, 5, 2, 8);
        QTRY_COMPARE(rows.count(), 5);
        rows.loadMore();
        rows.answer(1, 5, 3, 2, 8);
        QTRY_COMPARE(rows.count(), 8);
        QCOMPARE(rows.at(6).name, QString("n6"));
        QCOMPARE(rows.rowOf(QStringLiteral("s6")), 6);
        QCOMPARE(rows.rowOf(QStringLiteral("s60")), -1);
        QCOMPARE(rows.data(rows.index(2), NameRole).toString(), QString("n2"));

        QSignalSpy changed(&rows, &QAbstractItemModel::dataChanged);
        rows.replace(6, {QStringLiteral("s6"), QStringLiteral("renamed")});
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 6);
        QCOMPARE(rows.data(rows.index(6), NameRole).toString(), QString("renamed"));

        // Busy flags are the row key's: only the busy role of that row changes, and a
        // replaced row keeps them until they are cleared.
        rows.setBusy(QStringLiteral("s3"), QStringLiteral("CONFIRM"), true);
        QCOMPARE(changed.size(), 2);
        QCOMPARE(changed.at(1).at(0).toModelIndex().row(), 3);
        QCOMPARE(changed.at(1).at(2).value<QList<int>>(), QList<int>{BusyRole});
        rows.replace(3, {QStringLiteral("s3"), QStringLiteral("after")});
        QVERIFY(rows.data(rows.index(3), BusyRole).toBool());
        rows.setBusy(QStringLiteral("s3"), QStringLiteral("NOTE"), true);
        rows.setBusy(QStringLiteral("s3"), QStringLiteral("CONFIRM"), false);
        QVERIFY(rows.data(rows.index(3), BusyRole).toBool());
        rows.clearBusy(QStringLiteral("s3"));
        QVERIFY(!rows.data(rows.index(3), BusyRole).toBool());
        const qsizetype before = changed.size();
        rows.clearBusy(QStringLiteral("s3")); // nothing left: nothing to tell
        rows.setBusy(QStringLiteral("gone"), QStringLiteral("CONFIRM"), false);
        QCOMPARE(changed.size(), before);
        QVERIFY(rows.busyCodes(QStringLiteral("gone")).isEmpty());
    }

    // The controller keeps the rows it was made with as its child: they go with it.
    // A page's rows are read on a worker, a row that does not read failing the page there;
    // the UI thread only takes the finished rows in.
    void rowsReadOffTheUiThread_data()
    {
        QTest::addColumn<bool>("badRow");
        QTest::newRow("rows read") << false;
        QTest::newRow("a row that does not read") << true;
    }
    void rowsReadOffTheUiThread()
    {
        QFETCH(bool, badRow);
        SampleRows rows;
        QSignalSpy failed(&rows, &PagedListModel::loadFailed);
        SampleRows::readOn.clear();
        rows.reload();
        if (badRow)
            rows.pages.answer(0, {true,
                                  {},
                                  SearchResponse::fromJson(Json{{"pageNo", 1},
                                                                {"totalCount", 1},
                                                                {"totalPages", 1},
                                                                {"rows", {Json{{"id", 1}, {"name", "n"}}}}})});
        else
            rows.answer(0, 0, 3, 1, 3);
        QTRY_VERIFY(!rows.loading());
        QCOMPARE(SampleRows::readOn, QStringLiteral("worker"));
        QCOMPARE(rows.count(), badRow ? 0 : 3);
        QCOMPARE(failed.size(), badRow ? 1 : 0);
    }

    void rowsGoWithTheirController()
    {
        auto *c = new SampleListController;
        const QPointer<PagedListModel> rows = c->list();
        QCOMPARE(rows->parent(), c);
        delete c;
        QVERIFY(rows.isNull());
    }

    void searchWaitsAndClearDropsIt()
    {
        SampleListController c;
        c.setSearchDelay(40);
        c.start();
        c.start(); // once
        QCOMPARE(c.rows()->queries.size(), 1);
        c.rows()->answer(0, 0, 3, 1, 3);
        c.setSearchText(QStringLiteral("a"));
        c.setSearchText(QStringLiteral("ab"));
        QVERIFY(c.hasSearchText());
        QTRY_COMPARE(c.rows()->queries.size(), 2);
        QCOMPARE(c.rows()->queries.last(), QString("ab"));
        QCOMPARE(c.searchQuery(), QString("ab"));
        QVERIFY(c.filtered());
        // A search still waiting when the field is cleared never runs.
        c.setSearchText(QStringLiteral("abc"));
        c.clearSearch();
        QVERIFY(!c.searchPending());
        QCOMPARE(c.rows()->queries.size(), 3);
        QCOMPARE(c.rows()->queries.last(), QString());
        QTest::qWait(100);
        QCOMPARE(c.rows()->queries.size(), 3);
        QVERIFY(!c.filtered());
    }

    void filtersThroughTheirSeam_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<int>("count");
        QTest::newRow("none") << "/samples" << 0;
        QTest::newRow("flag") << "/samples?active=false" << 1;
        QTest::newRow("both") << "/samples?active=true&tags=a,b" << 2;
    }
    void filtersThroughTheirSeam()
    {
        QFETCH(QString, location);
        QFETCH(int, count);
        SampleListController c;
        c.setLocation(location);
        // Made by its page: the first page is asked for at once, with the location's presets.
        c.componentComplete();
        QCOMPARE(c.rows()->queries.size(), 1);
        QCOMPARE(c.appliedFilterCount(), count);
        QCOMPARE(c.filtersSet(), count > 0);
        QCOMPARE(c.filters().value("tags").toStringList().size(), count == 2 ? 2 : 0);

        // The sheet's values land on the next turn (after the sheet has closed).
        QSignalSpy query(&c, &PagedListController::queryChanged);
        c.applyFilters({{"active", true}, {"tags", QStringList{"x"}}});
        QCOMPARE(query.size(), 0);
        QCOMPARE(c.rows()->queries.size(), 1);
        QTRY_COMPARE(c.rows()->queries.size(), 2);
        QCOMPARE(c.appliedFilterCount(), 2);
        c.resetAllFilters();
        QCOMPARE(c.appliedFilterCount(), 0);
        QVERIFY(!c.filtersSet());
        QCOMPARE(c.rows()->queries.size(), 3);
    }

    void capabilityGate()
    {
        // No signed-in context holds the capability: nothing is asked.
        SampleListController c(QStringLiteral("SAMPLE:VIEW"));
        QVERIFY(!c.canView());
        c.start();
        c.refresh();
        QCOMPARE(c.rows()->queries.size(), 0);
        QVERIFY(!c.list()->loading());

        SampleRecordController r(QStringLiteral("SAMPLE:VIEW"));
        r.start();
        QCOMPARE(r.state(), RecordScreenController::Failed);
        QCOMPARE(r.errorText(), QString("Not yours to see."));
        QVERIFY(r.loads.promises.isEmpty());
    }

    // Only the last load is shown; a card's update shows at once and ends any load still
    // out; the list kept under the page patches its row each time, without a request.
    void recordLoadsAndUpdates()
    {
        SampleListController list;
        list.start();
        list.rows()->answer(0, 0, 5, 1, 5);
        QTRY_COMPARE(list.rows()->count(), 5);

        SampleRecordController r;
        QCOMPARE(r.state(), RecordScreenController::WaitingForUser);
        r.start();
        r.refresh();
        QCOMPARE(r.state(), RecordScreenController::Loading);
        r.answer(1, sample("s2", "second load"));
        QTRY_COMPARE(r.state(), RecordScreenController::Shown);
        r.answer(0, sample("s2", "first load"));
        QTest::qWait(10);
        QCOMPARE(r.shownRecord.value("name").toString(), QString("second load"));
        // A plain load is no change: the list keeps its row.
        QCOMPARE(list.rows()->at(2).name, QString("n2"));

        r.refresh();
        r.onUpdated(sample("s2", "updated"));
        QCOMPARE(r.state(), RecordScreenController::Shown);
        QCOMPARE(list.rows()->at(2).name, QString("updated"));
        r.answer(2, sample("s2", "stale"));
        QTest::qWait(10);
        QCOMPARE(r.shownRecord.value("name").toString(), QString("updated"));

        // Nothing came back: the page loads again, and the list hears of what it shows.
        r.onUpdated(QVariant());
        QCOMPARE(r.state(), RecordScreenController::Loading);
        QCOMPARE(list.rows()->at(2).name, QString("updated"));
        r.answer(3, sample("s2", "reloaded"));
        QTRY_COMPARE(list.rows()->at(2).name, QString("reloaded"));
        QCOMPARE(list.rows()->queries.size(), 1);
        QCOMPARE(list.rows()->count(), 5);
    }

    // A reload goes back to the loading view, or, for a page that reloads over its record,
    // keeps the record shown while it runs. A failure shows the error view either way; an
    // answer that brings nothing keeps a record once taken and fails without one.
    void reloadsAndFailures_data()
    {
        QTest::addColumn<bool>("overRecord");
        QTest::newRow("back to loading") << false;
        QTest::newRow("over the record") << true;
    }
    void reloadsAndFailures()
    {
        QFETCH(bool, overRecord);
        SampleRecordController r(QString(), overRecord);
        r.start();
        QVERIFY(r.loading());
        QVERIFY(!r.refreshing());
        r.answer(0, {});
        QTRY_COMPARE(r.state(), RecordScreenController::Failed);
        QCOMPARE(r.errorText(), QString("Gone"));
        QVERIFY(!r.loading());

        r.refresh(); // the error view's retry
        QCOMPARE(r.state(), RecordScreenController::Loading);
        QVERIFY(r.errorText().isEmpty());
        r.answer(1, sample("s1", "first"));
        QTRY_COMPARE(r.state(), RecordScreenController::Shown);

        r.refresh();
        QCOMPARE(r.state(), overRecord ? RecordScreenController::Shown : RecordScreenController::Loading);
        QCOMPARE(r.refreshing(), overRecord);
        QCOMPARE(r.loading(), !overRecord);
        r.answer(2, {});
        QTRY_COMPARE(r.state(), RecordScreenController::Shown);
        QVERIFY(!r.refreshing());
        QCOMPARE(r.shownRecord.value("name").toString(), QString("first"));

        r.refresh();
        r.answer(3, {{"error", "Server down"}});
        QTRY_COMPARE(r.state(), RecordScreenController::Failed);
        QCOMPARE(r.errorText(), QString("Server down"));
        QVERIFY(!r.refreshing());
        QCOMPARE(r.shownRecord.value("name").toString(), QString("first"));

        // A failed page reloads under the loading view, whatever the page.
        r.refresh();
        QCOMPARE(r.state(), RecordScreenController::Loading);
        r.answer(4, sample("s1", "second"));
        QTRY_COMPARE(r.shownRecord.value("name").toString(), QString("second"));
        QCOMPARE(r.state(), RecordScreenController::Shown);
    }

    // A page fed by more than its load (a channel pushes its record): a load without a
    // record and without a text waits on, a pushed record shows at once without cutting the
    // load short, a shown record stays through a quiet reload, and a load that clears it
    // goes back to waiting.
    void recordFedByMoreThanItsLoad()
    {
        SampleRecordController r(QString(), true);
        r.start();
        r.answer(0, {{"quiet", true}});
        QCoreApplication::processEvents(); // whatever the answer did is done
        QCOMPARE(r.state(), RecordScreenController::Loading);
        QVERIFY(r.errorText().isEmpty());

        r.refresh();
        r.push(sample("s1", "pushed"));
        QCOMPARE(r.state(), RecordScreenController::Shown);
        r.answer(1, sample("s1", "loaded"));
        QTRY_COMPARE(r.shownRecord.value("name").toString(), QString("loaded"));

        r.refresh();
        QVERIFY(r.refreshing());
        r.answer(2, {{"quiet", true}});
        QTRY_VERIFY(!r.refreshing());
        QCOMPARE(r.state(), RecordScreenController::Shown);
        QCOMPARE(r.shownRecord.value("name").toString(), QString("loaded"));

        r.refresh();
        r.answer(3, {{"cleared", true}});
        QTRY_COMPARE(r.state(), RecordScreenController::Loading);
        QVERIFY(r.shownRecord.isEmpty());
        QVERIFY(!r.refreshing());
        r.push(sample("s1", "again"));
        QCOMPARE(r.state(), RecordScreenController::Shown);
    }

    // What a load needs first is waited for under WaitingForUser, once it has come not
    // again; when it fails the error view says why, and the retry asks again.
    void loadWaitsForWhatItNeeds()
    {
        SampleRecordController r;
        r.needsUser = true;
        r.start();
        QCOMPARE(r.state(), RecordScreenController::WaitingForUser);
        QVERIFY(r.loading());
        r.users.answer(0, QString());
        QTRY_COMPARE(r.state(), RecordScreenController::Failed);
        QCOMPARE(r.errorText(), QString("No user"));
        QVERIFY(r.loads.promises.isEmpty());

        r.refresh();
        QCOMPARE(r.state(), RecordScreenController::WaitingForUser);
        r.refresh(); // the first wait is superseded: its end asks for nothing
        r.users.answer(1, QStringLiteral("u1"));
        QTRY_COMPARE(r.user, QString("u1"));
        QVERIFY(r.loads.promises.isEmpty());
        r.users.answer(2, QStringLiteral("u1"));
        QTRY_COMPARE(r.state(), RecordScreenController::Loading);
        QCOMPARE(r.loads.promises.size(), 1);
        r.answer(0, sample("s1", "shown"));
        QTRY_COMPARE(r.state(), RecordScreenController::Shown);

        r.refresh();
        QCOMPARE(r.state(), RecordScreenController::Loading);
        QCOMPARE(r.users.promises.size(), 3);
        QCOMPARE(r.loads.promises.size(), 2);
    }
};

VELTO_TEST_GUILESS_MAIN(TestListKit)
#include "tst_list_kit.moc"

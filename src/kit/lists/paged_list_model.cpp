#include "paged_list_model.h"
#include "future_helper.h"

#include <QPromise>
#include <QThreadPool>

#include <exception>

namespace velto {

PagedListModel::PagedListModel(QObject *parent) : QAbstractListModel(parent) {}

void PagedListModel::setLoadAhead(qreal pixels)
{
    if (qFuzzyCompare(m_loadAhead, pixels))
        return;
    m_loadAhead = pixels;
    emit loadAheadChanged();
}

void PagedListModel::reload()
{
    request(Mode::Reset);
}

void PagedListModel::refresh()
{
    request(Mode::Refresh);
}

void PagedListModel::loadMore()
{
    request(Mode::Next);
}

void PagedListModel::request(Mode mode)
{
    const bool first = !m_started;
    m_started = true;
    load(mode);
    // A first request that was refused leaves the list no longer loading.
    if (first && !m_loading)
        emit stateChanged();
}

void PagedListModel::scrolled(qreal offset, qreal maxExtent)
{
    if (m_started && offset >= maxExtent - m_loadAhead)
        load(Mode::Next);
}

void PagedListModel::fill(qreal offset, qreal maxExtent)
{
    if (!m_loading && !m_refreshing && !m_loadingMore && rowCount() > 0)
        scrolled(offset, maxExtent);
}

void PagedListModel::clearAll()
{
    if (rowCount() == 0)
        return;
    beginResetModel();
    clearRows();
    endResetModel();
    emit countChanged();
}

void PagedListModel::load(Mode mode)
{
    if (!canLoad())
        return;
    // Nothing further while any page is out: a first page still loading would otherwise
    // be asked for again (an empty list at page 1 turns a further page into a reset).
    if (mode == Mode::Next && (m_loading || m_loadingMore || m_refreshing || m_totalPages < m_pageNumber))
        return;
    // A further page of an empty list at page 1 is the first page after all; so is a
    // refresh with nothing shown.
    if (mode == Mode::Next && m_pageNumber == 1 && rowCount() == 0)
        mode = Mode::Reset;
    if (mode == Mode::Refresh && rowCount() == 0)
        mode = Mode::Reset;

    qint64 page = 1;
    switch (mode) {
    case Mode::Reset:
        ++m_generation;
        m_loading = true;
        m_loadingMore = false;
        m_refreshing = false;
        m_error.clear();
        clearAll();
        m_pageNumber = 1;
        m_totalPages = 1;
        m_totalCount = 0;
        break;
    case Mode::Refresh:
        ++m_generation;
        m_refreshing = true;
        m_loadingMore = false;
        m_error.clear();
        break;
    case Mode::Next:
        m_loadingMore = true;
        page = m_pageNumber;
        break;
    }
    emit stateChanged();

    const quint64 generation = m_generation;
    const bool replace = mode == Mode::Refresh;
    continueWith(
        fetchPage(page), this,
        [this, generation, page, replace](const ApiResponse<SearchResponse> &answer) {
            if (m_generation == generation)
                read(generation, page, replace, answer);
        },
        [this, generation](const std::exception &e) {
            if (m_generation == generation)
                failed(QString::fromUtf8(e.what()));
        });
}

void PagedListModel::read(quint64 generation, qint64 page, bool replace, const ApiResponse<SearchResponse> &answer)
{
    if (!answer.success) {
        m_error = answer.message;
        emit loadFailed(failedAnswerMessage(answer.message));
        settle();
        return;
    }
    if (!answer.data) {
        settle();
        return;
    }
    // The page is read on a worker: the UI thread only swaps the finished rows in. It lets
    // go of its copies of the page while the worker reads, so a large page's document is
    // freed there too. (The page is copied, not taken out of its future: in Qt 6.4 taking
    // a result resets a future that is still finishing, and its continuations run again.)
    PageOutcome outcome;
    outcome.totalPages = answer.data->totalPages;
    outcome.totalCount = answer.data->totalCount;
    auto promise = std::make_shared<QPromise<PageOutcome>>();
    promise->start();
    continueWith(promise->future(), this, [this, generation, page, replace](const PageOutcome &done) {
        if (m_generation == generation)
            answered(page, replace, done);
    });
    QThreadPool::globalInstance()->start([promise, reading = pageReading(), outcome, data = *answer.data]() mutable {
        try {
            outcome.rows = reading(data);
        } catch (const std::exception &e) {
            outcome.thrown = QString::fromUtf8(e.what());
        } catch (...) {
            outcome.thrown = QStringLiteral("unknown error");
        }
        data = SearchResponse(); // the worker's share of the document goes here
        promise->addResult(std::move(outcome));
        promise->finish();
    });
}

void PagedListModel::answered(qint64 page, bool replace, const PageOutcome &answer)
{
    if (answer.thrown) {
        failed(*answer.thrown);
        return;
    }
    const qsizetype staged = stageRows(*answer.rows);
    if (replace) {
        beginResetModel();
        clearRows();
        commitStagedRows();
        endResetModel();
        emit countChanged();
    } else if (staged > 0) {
        const int first = rowCount();
        beginInsertRows(QModelIndex(), first, first + int(staged) - 1);
        commitStagedRows();
        endInsertRows();
        emit countChanged();
    }
    m_totalPages = answer.totalPages;
    m_totalCount = answer.totalCount;
    m_pageNumber = page + 1;
    m_error.clear();
    settle();
}

void PagedListModel::failed(const QString &error)
{
    m_error = error;
    emit loadFailed(thrownErrorMessage(error));
    settle();
}

void PagedListModel::settle()
{
    m_loading = false;
    m_loadingMore = false;
    m_refreshing = false;
    emit stateChanged();
}

} // namespace velto

#include "paged_list_model.h"
#include "future_helper.h"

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
                answered(page, replace, answer);
        },
        [this, generation](const std::exception &e) {
            if (m_generation == generation)
                failed(QString::fromUtf8(e.what()));
        });
}

void PagedListModel::answered(qint64 page, bool replace, const ApiResponse<SearchResponse> &answer)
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
    qsizetype staged = 0;
    try {
        staged = stageRows(*answer.data);
    } catch (const std::exception &e) {
        failed(QString::fromUtf8(e.what()));
        return;
    }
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
    m_totalPages = answer.data->totalPages;
    m_totalCount = answer.data->totalCount;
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

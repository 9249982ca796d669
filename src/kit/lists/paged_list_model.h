#pragma once

#include "api_response.h"
#include "search_response.h"

#include <QAbstractListModel>
#include <QFuture>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace velto {

// The base of every list that pages through a server-side search. It keeps the paging
// state and the rules; a subclass keeps the rows and says how to ask for a page.
//
// Loads:
//   reload()   a reset load: the rows go at once and page 1 is asked for (skeleton)
//   refresh()  page 1 again while the rows stay (refreshing) until the answer replaces them
//   loadMore() the next page, when none is loading, no refresh is out and pages remain
//   scrolled(offset, maxExtent)  loadMore() once the view is within loadAhead of its end;
//                                nothing before the screen's first reload() or refresh()
//                                (a view lays out before its screen has set the query)
//   fill(offset, maxExtent)      the same after a page has landed or the view has grown,
//                                while no page is out: a view taller than its rows goes on
//                                to the next page without being scrolled
// Every reset or refresh starts a new request generation: an answer of an earlier
// generation (a superseded first page, or a further page asked for before the reset)
// is dropped, so it can neither land in the restarted list nor end its loading state.
// A further page is not asked for while a refresh is out: it would share the refresh's
// generation and land after its page 1.
//
// QML properties: loading (a first page, no rows shown; also before the first request),
// loadingMore, refreshing,
// error (the last failure's text, empty when none), empty (no rows), count,
// totalCount, totalPages, pageNumber (the page asked for next), loadAhead (pixels).
// loadFailed(message) carries the text for the error snack bar.
class PagedListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The base of the screens' paged list models")
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool loadingMore READ loadingMore NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString error READ error NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool empty READ isEmpty NOTIFY countChanged FINAL)
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)
    Q_PROPERTY(int totalCount READ totalCount NOTIFY stateChanged FINAL)
    Q_PROPERTY(int totalPages READ totalPages NOTIFY stateChanged FINAL)
    Q_PROPERTY(int pageNumber READ pageNumber NOTIFY stateChanged FINAL)
    Q_PROPERTY(qreal loadAhead READ loadAhead WRITE setLoadAhead NOTIFY loadAheadChanged FINAL)

public:
    // A page's rows as read, of the subclass's own kind.
    struct PageRows
    {
        virtual ~PageRows() = default;
    };
    // Reads a page's rows. It runs on a worker thread (a page of ten thousand records
    // would hold the UI thread for a hundred milliseconds), so it depends on the page
    // alone: no QObject, no state of the model. Throws (ReadError or another
    // std::exception) at a row that does not read; nothing of the page is kept then.
    using PageReading = std::function<std::shared_ptr<PageRows>(const SearchResponse &page)>;

    explicit PagedListModel(QObject *parent = nullptr);

    // Until the screen first asks for a page nothing is known yet: the list shows as
    // loading (its skeleton), not as an empty list.
    bool loading() const { return m_loading || !m_started; }
    bool loadingMore() const { return m_loadingMore; }
    bool refreshing() const { return m_refreshing; }
    QString error() const { return m_error; }
    bool isEmpty() const { return count() == 0; }
    int count() const { return rowCount(); }
    int totalCount() const { return int(m_totalCount); }
    int totalPages() const { return int(m_totalPages); }
    int pageNumber() const { return int(m_pageNumber); }
    qreal loadAhead() const { return m_loadAhead; }
    void setLoadAhead(qreal pixels);
    // Rises with every reset or refresh; answers of an earlier one are dropped.
    quint64 generation() const { return m_generation; }

    Q_INVOKABLE void reload();
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void loadMore();
    Q_INVOKABLE void scrolled(qreal offset, qreal maxExtent);
    Q_INVOKABLE void fill(qreal offset, qreal maxExtent);

    using QAbstractListModel::rowCount;

signals:
    void stateChanged();
    void countChanged();
    void loadAheadChanged();
    void loadFailed(const QString &message);

protected:
    // Whether a load may run now (a capability, say); false sends nothing.
    virtual bool canLoad() const { return true; }
    // Asks for one page (pages count from 1).
    virtual QFuture<ApiResponse<SearchResponse>> fetchPage(qint64 pageNumber) = 0;
    // The reading of the next page; asked on the UI thread as the request goes out.
    virtual PageReading pageReading() const = 0;
    // On the UI thread: takes the rows read into a staging area and answers how many
    // there are.
    virtual qsizetype stageRows(PageRows &read) = 0;
    // Appends the staged rows to the rows.
    virtual void commitStagedRows() = 0;
    virtual void clearRows() = 0;
    // The snack bar text of a thrown error (the stored error stays the bare text).
    virtual QString thrownErrorMessage(const QString &error) const { return error; }
    // The snack bar text of a refused answer (the stored error stays its message).
    virtual QString failedAnswerMessage(const QString &message) const { return message; }

private:
    enum class Mode { Reset, Refresh, Next };
    // A page as the worker leaves it: its rows read, or why they did not read.
    struct PageOutcome
    {
        std::optional<QString> thrown;
        qint64 totalPages = 0;
        qint64 totalCount = 0;
        std::shared_ptr<PageRows> rows;
    };
    void request(Mode mode);
    void load(Mode mode);
    // Sends a successful answer's page to be read on a worker.
    void read(quint64 generation, qint64 page, bool replace, const ApiResponse<SearchResponse> &answer);
    void answered(qint64 page, bool replace, const PageOutcome &answer);
    void failed(const QString &error);
    void settle();
    void clearAll();

    bool m_loading = false;
    bool m_loadingMore = false;
    bool m_refreshing = false;
    QString m_error;
    qint64 m_pageNumber = 1;
    qint64 m_totalPages = 1;
    qint64 m_totalCount = 0;
    qreal m_loadAhead = 300;
    quint64 m_generation = 0;
    bool m_started = false;
};

} // namespace velto

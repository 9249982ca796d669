/*
 * Fetches a lab's discount logs and fits them to the list kit, which works on search pages.
 * fetchPage() turns each log into JSON inside a SearchResponse, readRows() turns that JSON back
 * into summaries, and roleOf() serves them to QML.
 */
#include "discount_log_list_model.h"

#include "catalog_api.h"
#include "discount_log_envelope.h"
#include "discount_texts.h"

#include <nlohmann/json.hpp>

namespace velto {

DiscountLogListModel::DiscountLogListModel(QObject *parent)
    : PagedRows({{LogIdRole, "logId"}, {LogRole, "log"}}, {}, &readRows, parent)
{
}

QFuture<ApiResponse<SearchResponse>> DiscountLogListModel::fetchPage(qint64 pageNumber)
{
    // The logs come as their own page record; the list reads them as a search page.
    return CatalogApi().getDiscountLogs(m_labId, int(pageNumber)).then([](const ApiResponse<DiscountLogPage> &answer) {
        // A successful answer without data also counts as a failure; the fixed text stands in when
        // the backend sent no message.
        if (!answer.success || !answer.data)
            return ApiResponse<SearchResponse>::failure(answer.message.isEmpty() ? discountLogsFailure
                                                                                 : answer.message);
        SearchResponse page;
        page.totalCount = answer.data->totalItems.value_or(0);
        // Without a page total the log list counts as one page, so paging ends there.
        page.totalPages = answer.data->totalPages.value_or(1);
        QList<JsonValue> rows;
        for (const DiscountLogSummary &log : answer.data->logs.value_or(QList<DiscountLogSummary>()))
            rows << JsonValue(log.toJson());
        page.rows = rows;
        return ApiResponse<SearchResponse>{true, answer.message, page};
    });
}

QList<DiscountLogSummary> DiscountLogListModel::readRows(const SearchResponse &page)
{
    return page.rowsAs<DiscountLogSummary>();
}

QVariant DiscountLogListModel::roleOf(const DiscountLogSummary &row, int role) const
{
    switch (role) {
    case LogIdRole: return row.id.value_or(QString());
    // The display map is built anew on each read of this role.
    case LogRole: return discount_text::summary(row);
    default: return {};
    }
}

} // namespace velto

/*
 * Supplies the paged list of one lab's settlements. The base class gets its pages from
 * fetchPage(), the parser readRows() through the constructor, and the values for the view from
 * roleOf(). Lab and status are read when a page is requested, so both must be set before loading
 * starts.
 */
#include "settlement_list_model.h"

#include "settlement_api.h"
#include "settlement_texts.h"

#include <nlohmann/json.hpp>

namespace velto {

SettlementListModel::SettlementListModel(QObject *parent)
    : PagedRows({{SettlementIdRole, "settlementId"}, {RowRole, "row"}}, {}, &readRows, parent)
{
    setLoadAhead(200);
}

QFuture<ApiResponse<SearchResponse>> SettlementListModel::fetchPage(qint64 pageNumber)
{
    SettlementSearchRequest request;
    request.pageNumber = pageNumber;
    request.pageSize = 10;
    request.status = m_status;
    return SettlementApi().getSettlementsByLab(m_labId, request);
}

QList<SettlementListItem> SettlementListModel::readRows(const SearchResponse &page)
{
    QList<SettlementListItem> out;
    // An answer without rows reads as an empty page, not as an error.
    if (!page.rows)
        return out;
    for (const JsonValue &value : *page.rows) {
        const Json &json = value.json();
        // Entries that are not objects are dropped before parsing, so fromJson() sees objects
        // only.
        if (!json.is_object())
            continue;
        try {
            out.append(SettlementListItem::fromJson(json));
        } catch (const std::exception &) {
            // Left out without a word; the rest of the page is shown.
        }
    }
    return out;
}

QVariant SettlementListModel::roleOf(const SettlementListItem &row, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
    case SettlementIdRole: return row.id.value_or(QString());
    case RowRole: return settlement_text::row(row, QStringLiteral("Unknown"));
    default: return {};
    }
}

} // namespace velto

/*
 * Asks for one page of a lab's reagents at a time and turns the rows read from it into role
 * values. The lab and search are read at each request, so they must be set before a load.
 */
#include "reagent_list_model.h"

#include "reagent_api.h"

#include <nlohmann/json.hpp>

namespace velto {

ReagentListModel::ReagentListModel(QObject *parent)
    : PagedRows({{IdRole, "reagentId"}, {NameRole, "name"}, {StockRole, "stockText"}}, {}, &readRows, parent)
{
}

QFuture<ApiResponse<SearchResponse>> ReagentListModel::fetchPage(qint64 pageNumber)
{
    Json body{{"labId", labId.toStdString()}, {"pageNo", pageNumber}, {"pageSize", 20}};
    // An unset search leaves the key out of the body; an empty one is still sent.
    if (search)
        body["searchText"] = search->toStdString();
    return ReagentApi().search(body);
}

QVariant ReagentListModel::roleOf(const Reagent &row, int role) const
{
    switch (role) {
    case IdRole: return row.id;
    case NameRole: return row.name;
    case StockRole: return QString::number(row.stock) + u' ' + row.unit;
    default: return {};
    }
}

} // namespace velto

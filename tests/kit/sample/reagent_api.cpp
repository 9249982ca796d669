/*
 * Turns each reagent operation into one call on the service, naming the function that reads the
 * answer. Search posts the caller's body as it is; the other two calls build their address from
 * the same helper.
 */
#include "reagent_api.h"

#include "url_encoding.h"

#include <nlohmann/json.hpp>

namespace velto {

QFuture<ApiResponse<SearchResponse>> ReagentApi::search(const Json &body) const
{
    return m_service.post<SearchResponse>(QStringLiteral("/svc/reagent/search"), body, &SearchResponse::fromJson);
}

QString ReagentApi::path(const QString &labId, const QString &reagentId)
{
    // The two-argument arg() fills both places in one pass, so a "%2" inside the first id is not
    // taken for a placeholder.
    return QStringLiteral("/svc/reagent/%1/%2").arg(pathSegment(labId), pathSegment(reagentId));
}

QFuture<ApiResponse<Reagent>> ReagentApi::get(const QString &labId, const QString &reagentId) const
{
    return m_service.get<Reagent>(path(labId, reagentId), &Reagent::fromJson);
}

QFuture<ApiResponse<Reagent>> ReagentApi::useOne(const QString &labId, const QString &reagentId) const
{
    return m_service.post<Reagent>(path(labId, reagentId) + QStringLiteral("/use"), Json::object(), &Reagent::fromJson);
}

} // namespace velto

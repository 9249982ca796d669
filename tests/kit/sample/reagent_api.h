#pragma once

#include "api_service.h"
#include "reagent.h"
#include "search_response.h"

namespace velto {

// Client of the reagent service: a page of a lab's reagents and one reagent.
class ReagentApi
{
public:
    // body: {"labId", "pageNo", "pageSize", "searchText"}.
    QFuture<ApiResponse<SearchResponse>> search(const Json &body) const;
    QFuture<ApiResponse<Reagent>> get(const QString &labId, const QString &reagentId) const;
    // Takes one unit from the stock; answers the reagent as it now stands.
    QFuture<ApiResponse<Reagent>> useOne(const QString &labId, const QString &reagentId) const;

private:
    static QString path(const QString &labId, const QString &reagentId);
    ApiService m_service;
};

} // namespace velto

/*
 * Maps one search page to JSON: rows may be absent or null, while the three numbers must be
 * present.
 */
#include "search_response.h"
#include "record.h"

namespace velto {

auto SearchResponse::fields()
{
    return std::tuple{
        field(&SearchResponse::pageNo, "pageNo"),
        field(&SearchResponse::totalCount, "totalCount"),
        field(&SearchResponse::totalPages, "totalPages"),
        field(&SearchResponse::rows, "rows"),
    };
}
VELTO_DEFINE_RECORD(SearchResponse)

} // namespace velto

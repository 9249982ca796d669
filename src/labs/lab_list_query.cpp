#include "lab_list_query.h"

#include "lab_filter_controller.h"

#include <nlohmann/json.hpp>

namespace velto {

LabListQuery::LabListQuery() : filters(labFilterSpecs()) {}

Json LabListQuery::body() const
{
    Json body = Json::object();
    body["pageNumber"] = pageNumber;
    body["pageSize"] = pageSize;
    // The filters' keys first, so that the search text keeps its place among them.
    body["active"] = nullptr;
    body["name"] = name ? Json(name->toStdString()) : Json(nullptr);
    filters.writeBody(body);
    return body;
}

} // namespace velto

#pragma once

#include "filter_values.h"
#include "json_fwd.h"

#include <QString>

#include <optional>

namespace velto {

// One request of the lab search, built afresh from the list's state.
struct LabListQuery
{
    LabListQuery();

    int pageSize = 15;
    qint64 pageNumber = 1;
    std::optional<QString> name; // the search text, sent as typed
    // The account and verification status and the sort, as labFilterSpecs() describes them.
    FilterValues filters;

    // pageNumber, pageSize, active, name, status, sortOn, sortOrder, in this order, the
    // absent ones as null.
    Json body() const;
};

} // namespace velto

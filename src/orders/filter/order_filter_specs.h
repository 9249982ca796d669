#pragma once

#include "filter_spec.h"

namespace velto {

// The order list's eight filters and its sort, in the order the filter sheet shows them:
// archived, slaBreached, statuses, stages, department, serviceType, paymentOption,
// appointment, and the sort (sortField, sortOrder; first "dateCreated", "desc").
const FilterSpecs &orderFilterSpecs();

} // namespace velto

#pragma once

// The discount-log answers come as raw bodies: the catalogue client assembles their
// envelopes here, and folds a flat log detail into the nested shape first.

#include "api_response.h"
#include "bulk_discount.h"

namespace velto {

// "Failed to load discount logs" / "Failed to load discount log": any failure of the
// two calls, transport or reading.
extern const QString discountLogsFailure;
extern const QString discountLogFailure;

// The list answer: data must be an object or null (null reads as an empty page);
// success null is false and message null the empty text. Any bad member answers
// the failure envelope.
ApiResponse<DiscountLogPage> discountLogPageEnvelope(const Json &body);

// The detail answer: without data, the body's success (null is false) and its message
// or "No data"; else the folded data read as a DiscountLogDetail.
ApiResponse<DiscountLogDetail> discountLogDetailEnvelope(const Json &body);

// A payload with a non-null "summary" is kept as it is; a flat one becomes
// {"summary": {its summary keys}, "items", "page", "pageSize", "totalItems", "totalPages"}.
Json normalizeDiscountLogDetail(const Json &payload);

} // namespace velto

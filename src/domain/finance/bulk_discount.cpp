/*
 * Lists the JSON members of the bulk discount records. Each fields() pairs struct members with
 * their keys in a tuple, and the VELTO_DEFINE_RECORD line after it belongs to the VELTO_RECORD
 * line in the struct. A request goes out and a result comes back; logs come as pages of summaries,
 * or as one detail that holds a summary and a page of items. A member added to a struct also needs
 * its entry here to take part in the JSON.
 */
#include "bulk_discount.h"
#include "record.h"

namespace velto {

namespace {
// Ignores its argument, so a value that a caller puts into testIds does not reach the backend.
nlohmann::ordered_json alwaysNull(const std::optional<JsonValue> &)
{
    return nullptr;
}
} // namespace

auto BulkDiscountRequest::fields()
{
    using T = BulkDiscountRequest;
    return std::tuple{
        field(&T::labId, "labId"),
        field(&T::discountType, "discountType"),
        field(&T::mappingIds, "mappingIds"),
        field(&T::testIds, "testIds").writeWith(&alwaysNull),
        field(&T::department, "department"),
        field(&T::serviceTypes, "serviceTypes"),
        field(&T::testSubTypes, "testSubTypes"),
        field(&T::homeCollectionDiscount, "homeCollectionDiscount"),
        field(&T::labVisitDiscount, "labVisitDiscount"),
        field(&T::homeVisitWithEquipmentDiscount, "homeVisitWithEquipmentDiscount"),
    };
}
// Stays below fields(): that function returns auto, and C++ does not let such a function be used
// before its body has been seen.
VELTO_DEFINE_RECORD(BulkDiscountRequest)

auto BulkDiscountResult::fields()
{
    using T = BulkDiscountResult;
    return std::tuple{
        field(&T::labId, "labId"),
        field(&T::totalMappings, "totalMappings"),
        field(&T::updatedMappings, "updatedMappings"),
        field(&T::skippedMappings, "skippedMappings"),
        field(&T::updatedByProviderId, "updatedByProviderId"),
        field(&T::errors, "errors"),
    };
}
VELTO_DEFINE_RECORD(BulkDiscountResult)

auto DiscountLogSummary::fields()
{
    using T = DiscountLogSummary;
    // Here the filters are typed values, unlike the plain texts of the request, and testIds is an
    // ordinary field without alwaysNull.
    return std::tuple{
        field(&T::id, "id"),
        field(&T::labId, "labId"),
        field(&T::providerId, "providerId"),
        field(&T::discountType, "discountType"),
        field(&T::department, "department"),
        field(&T::serviceTypes, "serviceTypes"),
        field(&T::testSubTypes, "testSubTypes"),
        field(&T::testIds, "testIds"),
        field(&T::mappingIds, "mappingIds"),
        field(&T::appliedDiscounts, "appliedDiscounts"),
        field(&T::totalMappings, "totalMappings"),
        field(&T::updatedMappings, "updatedMappings"),
        field(&T::skippedMappings, "skippedMappings"),
        field(&T::errors, "errors"),
        field(&T::dateCreated, "dateCreated"),
    };
}
VELTO_DEFINE_RECORD(DiscountLogSummary)

auto DiscountLogPage::fields()
{
    using T = DiscountLogPage;
    return std::tuple{
        field(&T::logs, "logs"),
        field(&T::page, "page"),
        field(&T::pageSize, "pageSize"),
        field(&T::totalItems, "totalItems"),
        field(&T::totalPages, "totalPages"),
    };
}
VELTO_DEFINE_RECORD(DiscountLogPage)

auto DiscountLogItem::fields()
{
    using T = DiscountLogItem;
    return std::tuple{
        field(&T::mappingId, "mappingId"),
        field(&T::testId, "testId"),
        field(&T::testName, "testName"),
        field(&T::serviceType, "serviceType"),
        field(&T::basePrice, "basePrice"),
        field(&T::previousOfferPrice, "previousOfferPrice"),
        field(&T::newOfferPrice, "newOfferPrice"),
        field(&T::previousEffectivePrice, "previousEffectivePrice"),
        field(&T::newEffectivePrice, "newEffectivePrice"),
        field(&T::discountPercent, "discountPercent"),
        field(&T::discount, "discount"),
    };
}
VELTO_DEFINE_RECORD(DiscountLogItem)

auto DiscountLogDetail::fields()
{
    using T = DiscountLogDetail;
    // summary is a whole record under its own key; the paging numbers beside it belong to items,
    // where those of DiscountLogPage belong to logs.
    return std::tuple{
        field(&T::summary, "summary"),   field(&T::items, "items"),           field(&T::page, "page"),
        field(&T::pageSize, "pageSize"), field(&T::totalItems, "totalItems"), field(&T::totalPages, "totalPages"),
    };
}
VELTO_DEFINE_RECORD(DiscountLogDetail)

} // namespace velto

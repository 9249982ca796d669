#pragma once

// Bulk discounts on a lab's test mappings: the request, its result, and the logs.

#include "enums.h"
#include "record_fwd.h"

namespace velto {

// The body of a bulk discount; only ever sent. Filters are the option sets' plain
// values; an empty selection travels as null, never as an empty array.
struct BulkDiscountRequest
{
    std::optional<QString> labId;
    EDiscountType discountType = EDiscountType::PERCENTAGE;
    std::optional<QList<QString>> mappingIds;
    std::optional<JsonValue> testIds; // always null
    std::optional<QString> department;
    std::optional<QList<QString>> serviceTypes;
    std::optional<QList<QString>> testSubTypes;
    double homeCollectionDiscount = 0;
    double labVisitDiscount = 0;
    double homeVisitWithEquipmentDiscount = 0;

    VELTO_RECORD(BulkDiscountRequest);
};

// The backend's answer to a bulk discount.
struct BulkDiscountResult
{
    std::optional<QString> labId;
    std::optional<qint64> totalMappings;
    std::optional<qint64> updatedMappings;
    std::optional<qint64> skippedMappings;
    std::optional<QString> updatedByProviderId;
    std::optional<QList<QString>> errors;

    VELTO_RECORD(BulkDiscountResult);
};

// One logged bulk discount.
struct DiscountLogSummary
{
    std::optional<QString> id;
    std::optional<QString> labId;
    std::optional<QString> providerId;
    std::optional<EDiscountType> discountType;
    std::optional<ELabDepartment> department;
    std::optional<QList<ELabServiceType>> serviceTypes;
    std::optional<QList<ETestSubType>> testSubTypes;
    std::optional<QList<QString>> testIds;
    std::optional<QList<QString>> mappingIds;
    // Per service type as the backend keys it; keys stay texts, values are reals.
    std::optional<OrderedMap<QString, double>> appliedDiscounts;
    std::optional<qint64> totalMappings;
    std::optional<qint64> updatedMappings;
    std::optional<qint64> skippedMappings;
    std::optional<QList<QString>> errors;
    std::optional<DateTime> dateCreated;

    VELTO_RECORD(DiscountLogSummary);
};

// One page of a lab's discount logs.
struct DiscountLogPage
{
    std::optional<QList<DiscountLogSummary>> logs;
    std::optional<qint64> page;
    std::optional<qint64> pageSize;
    std::optional<qint64> totalItems;
    std::optional<qint64> totalPages;

    VELTO_RECORD(DiscountLogPage);
};

// One price change of one mapping for one service type.
struct DiscountLogItem
{
    std::optional<QString> mappingId;
    std::optional<QString> testId;
    std::optional<QString> testName;
    std::optional<ELabServiceType> serviceType;
    std::optional<double> basePrice;
    std::optional<double> previousOfferPrice;
    std::optional<double> newOfferPrice;
    std::optional<double> previousEffectivePrice;
    std::optional<double> newEffectivePrice;
    std::optional<double> discountPercent;
    std::optional<double> discount;

    VELTO_RECORD(DiscountLogItem);
};

// One log with one page of its items.
struct DiscountLogDetail
{
    std::optional<DiscountLogSummary> summary;
    std::optional<QList<DiscountLogItem>> items;
    std::optional<qint64> page;
    std::optional<qint64> pageSize;
    std::optional<qint64> totalItems;
    std::optional<qint64> totalPages;

    VELTO_RECORD(DiscountLogDetail);
};

} // namespace velto

/*
 * Checks each enum table of enums.h while compiling, and turns two kinds of status text into enum
 * values, with a default where the text names no value.
 */
#include "enums.h"

namespace velto {

// A new enum needs its own line here: this file does not check a table that has none.
static_assert(enumTableInOrder<ELabServiceType>());
static_assert(enumTableInOrder<ELabDepartment>());
static_assert(enumTableInOrder<ETestSubType>());
static_assert(enumTableInOrder<ELabOrderWorkflowType>());
static_assert(enumTableInOrder<EReportFormat>());
static_assert(enumTableInOrder<EConsentType>());
static_assert(enumTableInOrder<EContraindication>());
static_assert(enumTableInOrder<EPregnancySafety>());
static_assert(enumTableInOrder<EContrastType>());
static_assert(enumTableInOrder<PrescriberType>());
static_assert(enumTableInOrder<EPayoutMethod>());
static_assert(enumTableInOrder<EPayoutVerificationStatus>());
static_assert(enumTableInOrder<EOperationalStatus>());
static_assert(enumTableInOrder<DurationPreset>());
static_assert(enumTableInOrder<ESettlementStatus>());
static_assert(enumTableInOrder<ESettlementDirection>());
static_assert(enumTableInOrder<EDiscountType>());

EOperationalStatus operationalStatusFromJson(const std::optional<QString> &currentStatus)
{
    if (currentStatus) {
        // "closed" in lower case names no value, so it falls through to the default below, just as
        // null does.
        if (auto v = enumFromName<EOperationalStatus>(*currentStatus))
            return *v;
    }
    return EOperationalStatus::ACCEPTING_ORDERS;
}

std::optional<ESettlementStatus> settlementStatusFromJson(const std::optional<QString> &value)
{
    if (!value)
        return std::nullopt;
    // Null has already returned above, so PENDING here stands for an unknown text and not for a
    // missing one.
    return enumFromName<ESettlementStatus>(*value).value_or(ESettlementStatus::PENDING);
}

} // namespace velto

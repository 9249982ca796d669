/*
 * Ties the fee slab structs to their JSON keys, one table per record. Each table comes before its
 * VELTO_DEFINE_RECORD because fields() returns auto, so its type is unknown until the body is
 * seen.
 */
#include "fee_slabs.h"
#include "record.h"

namespace velto {

auto LabCartValueFee::fields()
{
    // A missing or null active reads as true; a missing fee fails the read, because the struct's =
    // 0 is not a descriptor default.
    return std::tuple{
        field(&LabCartValueFee::id, "id"),
        field(&LabCartValueFee::labId, "labId"),
        field(&LabCartValueFee::slabName, "slabName"),
        field(&LabCartValueFee::fromAmount, "fromAmount"),
        field(&LabCartValueFee::toAmount, "toAmount"),
        field(&LabCartValueFee::fee, "fee"),
        field(&LabCartValueFee::priority, "priority"),
        field(&LabCartValueFee::active, "active").orDefault(true),
        field(&LabCartValueFee::serviceType, "serviceType"),
    };
}
VELTO_DEFINE_RECORD(LabCartValueFee)

auto LabDistanceSlab::fields()
{
    // Unset id, labId and priority are written as null, not left out.
    return std::tuple{
        field(&LabDistanceSlab::id, "id"),
        field(&LabDistanceSlab::labId, "labId"),
        field(&LabDistanceSlab::slabName, "slabName"),
        field(&LabDistanceSlab::fromDistance, "fromDistance"),
        field(&LabDistanceSlab::toDistance, "toDistance"),
        field(&LabDistanceSlab::fee, "fee"),
        field(&LabDistanceSlab::priority, "priority"),
        field(&LabDistanceSlab::active, "active").orDefault(true),
    };
}
VELTO_DEFINE_RECORD(LabDistanceSlab)

auto LabDistanceFeeUpdateRequest::fields()
{
    return std::tuple{field(&LabDistanceFeeUpdateRequest::slabs, "slabs")};
}
VELTO_DEFINE_RECORD(LabDistanceFeeUpdateRequest)

} // namespace velto

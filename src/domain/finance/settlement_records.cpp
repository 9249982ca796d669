/*
 * Ties the members of the settlement records to the JSON keys they travel under. Each fields()
 * returns a tuple with one entry per member, pairing a member pointer with its key; an entry may
 * add a default for a member that cannot be empty, or a writer that replaces the member's own
 * value. A VELTO_DEFINE_RECORD line follows each table. No amount is computed or compared here, so
 * a record carries the figures it was given.
 */
#include "settlement_records.h"
#include "record.h"

namespace velto {

namespace {
// Members that every body carries as null, whatever the request holds.
template <class M>
nlohmann::ordered_json alwaysNull(const M &)
{
    // nullptr turns into a JSON null. The argument is ignored, so a value that a caller puts in
    // the member does not reach the body. Being a template, the function serves both member types
    // that need it, optional JsonValue and optional QString.
    return nullptr;
}
} // namespace

// The return type is deduced, so the body has to stand above any code in this file that calls
// fields(). The same holds for the other tables.
auto SettlementListItem::fields()
{
    using T = SettlementListItem;
    // A tuple rather than an array, because the entries point to members of different types. The
    // compiler checks the member pointer but not the text beside it: a mistyped key still builds.
    return std::tuple{
        field(&T::id, "id"),
        field(&T::settlementReferenceNo, "settlementReferenceNo"),
        field(&T::labId, "labId"),
        field(&T::labName, "labName"),
        field(&T::settlementPeriodStart, "settlementPeriodStart"),
        field(&T::settlementPeriodEnd, "settlementPeriodEnd"),
        field(&T::settlementDate, "settlementDate"),
        field(&T::settlementType, "settlementType"),
        field(&T::status, "status"),
        field(&T::settlementDirection, "settlementDirection"),
        field(&T::createdAt, "createdAt"),
    };
}
VELTO_DEFINE_RECORD(SettlementListItem)

auto SettlementOrderSummary::fields()
{
    using T = SettlementOrderSummary;
    // Each figure has a key of its own. veltoCommission is not worked out from providerOrderAmount
    // and commissionPercent, so the three agree only if the sender made them agree.
    return std::tuple{
        field(&T::orderId, "orderId"),
        field(&T::paymentCollectedBy, "paymentCollectedBy"),
        field(&T::providerOrderAmount, "providerOrderAmount"),
        field(&T::commissionPercent, "commissionPercent"),
        field(&T::veltoCommission, "veltoCommission"),
        field(&T::netImpact, "netImpact"),
    };
}
VELTO_DEFINE_RECORD(SettlementOrderSummary)

auto BankTransfer::fields()
{
    using T = BankTransfer;
    // These keys sit one level down, inside the object that VeltoTransferDetails holds under
    // "bankTransfer".
    return std::tuple{
        field(&T::name, "name"),       field(&T::bankName, "bankName"), field(&T::branch, "branch"),
        field(&T::account, "account"), field(&T::ifsc, "ifsc"),
    };
}
VELTO_DEFINE_RECORD(BankTransfer)

auto VeltoTransferDetails::fields()
{
    using T = VeltoTransferDetails;
    return std::tuple{
        field(&T::paymentLInk, "paymentLInk"),
        field(&T::bankTransfer, "bankTransfer"),
        field(&T::upiId, "upiId"),
    };
}
VELTO_DEFINE_RECORD(VeltoTransferDetails)

auto SettlementResponse::fields()
{
    using T = SettlementResponse;
    // All eleven keys of SettlementListItem occur here again with the same spelling, so a key that
    // changes on the wire has to change in both tables. orders is the one member that is not
    // optional, which is why it alone names a default, the empty list.
    return std::tuple{
        field(&T::id, "id"),
        field(&T::settlementReferenceNo, "settlementReferenceNo"),
        field(&T::labId, "labId"),
        field(&T::labName, "labName"),
        field(&T::settlementPeriodStart, "settlementPeriodStart"),
        field(&T::settlementPeriodEnd, "settlementPeriodEnd"),
        field(&T::settlementDate, "settlementDate"),
        field(&T::settlementType, "settlementType"),
        field(&T::status, "status"),
        field(&T::settlementDirection, "settlementDirection"),
        field(&T::totalVeltoCollectedAmount, "totalVeltoCollectedAmount"),
        field(&T::totalCommissionOnVeltoCollected, "totalCommissionOnVeltoCollected"),
        field(&T::netPayableToLab, "netPayableToLab"),
        field(&T::veltoCollectedOrderCount, "veltoCollectedOrderCount"),
        field(&T::totalLabCollectedAmount, "totalLabCollectedAmount"),
        field(&T::totalCommissionOnLabCollected, "totalCommissionOnLabCollected"),
        field(&T::labCollectedOrderCount, "labCollectedOrderCount"),
        field(&T::netSettlementAmount, "netSettlementAmount"),
        field(&T::absoluteSettlementAmount, "absoluteSettlementAmount"),
        field(&T::paymentDirection, "paymentDirection"),
        field(&T::paymentTransactionId, "paymentTransactionId"),
        field(&T::paymentInitiatedAt, "paymentInitiatedAt"),
        field(&T::paymentCompletedAt, "paymentCompletedAt"),
        field(&T::invoiceFileId, "invoiceFileId"),
        field(&T::invoiceNumber, "invoiceNumber"),
        field(&T::settlementReportFileId, "settlementReportFileId"),
        field(&T::processedBy, "processedBy"),
        field(&T::processedAt, "processedAt"),
        field(&T::failureReason, "failureReason"),
        field(&T::notes, "notes"),
        field(&T::createdAt, "createdAt"),
        field(&T::settlementPeriodDaysUsed, "settlementPeriodDaysUsed"),
        field(&T::orders, "orders").orDefault({}),
        field(&T::transferDetails, "transferDetails"),
        field(&T::invoiceSent, "invoiceSent"),
        field(&T::reportSent, "reportSent"),
        field(&T::gstOnCommission, "gstOnCommission"),
        field(&T::labGstin, "labGstin"),
        field(&T::veltoGstin, "veltoGstin"),
        field(&T::gstRate, "gstRate"),
        field(&T::totalWithGst, "totalWithGst"),
    };
}
VELTO_DEFINE_RECORD(SettlementResponse)

auto SettlementStatistics::fields()
{
    using T = SettlementStatistics;
    // Plain numbers cannot express "no value", so every entry names a default. A reader therefore
    // cannot tell a failedCount of 0 that was sent from one that was missing.
    return std::tuple{
        field(&T::pendingCount, "pendingCount").orDefault(0),
        field(&T::processingCount, "processingCount").orDefault(0),
        field(&T::completedCount, "completedCount").orDefault(0),
        field(&T::failedCount, "failedCount").orDefault(0),
        field(&T::totalSettledAmount, "totalSettledAmount").orDefault(0.0),
    };
}
VELTO_DEFINE_RECORD(SettlementStatistics)

auto SettlementSearchRequest::fields()
{
    using T = SettlementSearchRequest;
    // The page number and size are plain integers that start at 1 and 10. The three entries with
    // alwaysNull drop whatever their member holds: filling statuses has no effect on the body
    // until its writer is removed too. A filter by state goes through the single status member.
    return std::tuple{
        field(&T::pageNumber, "pageNumber"),
        field(&T::pageSize, "pageSize"),
        field(&T::sortOn, "sortOn"),
        field(&T::sortOrder, "sortOrder"),
        field(&T::queryString, "queryString"),
        field(&T::settlementId, "settlementId"),
        field(&T::labId, "labId"),
        field(&T::labName, "labName"),
        field(&T::status, "status"),
        field(&T::statuses, "statuses").writeWith(&alwaysNull<std::optional<JsonValue>>),
        field(&T::notStatuses, "notStatuses").writeWith(&alwaysNull<std::optional<JsonValue>>),
        field(&T::settlementDirection, "settlementDirection").writeWith(&alwaysNull<std::optional<JsonValue>>),
        field(&T::settlementDateFrom, "settlementDateFrom"),
        field(&T::settlementDateTo, "settlementDateTo"),
        field(&T::periodStartFrom, "periodStartFrom"),
        field(&T::periodStartTo, "periodStartTo"),
        field(&T::periodEndFrom, "periodEndFrom"),
        field(&T::periodEndTo, "periodEndTo"),
        field(&T::minSettlementAmount, "minSettlementAmount"),
        field(&T::maxSettlementAmount, "maxSettlementAmount"),
        field(&T::settlementReferenceNo, "settlementReferenceNo"),
        field(&T::invoiceNumber, "invoiceNumber"),
        field(&T::paymentTransactionId, "paymentTransactionId"),
        field(&T::autoGenerated, "autoGenerated"),
        field(&T::active, "active"),
        field(&T::processedBy, "processedBy"),
        field(&T::createdBy, "createdBy"),
        field(&T::createdAtFrom, "createdAtFrom"),
        field(&T::createdAtTo, "createdAtTo"),
    };
}
VELTO_DEFINE_RECORD(SettlementSearchRequest)

auto SettlementPaymentRequest::fields()
{
    using T = SettlementPaymentRequest;
    // The template argument repeats the declared type of paymentCompletedAt, so the two change
    // together. The start time is passed on as text and not converted here; the caller has to
    // supply it in its final form. processedBy keeps its initial value unless the caller
    // overwrites it.
    return std::tuple{
        field(&T::settlementId, "settlementId"),
        field(&T::paymentTransactionId, "paymentTransactionId"),
        field(&T::paymentInitiatedAt, "paymentInitiatedAt"),
        field(&T::paymentCompletedAt, "paymentCompletedAt").writeWith(&alwaysNull<std::optional<QString>>),
        field(&T::processedBy, "processedBy"),
    };
}
VELTO_DEFINE_RECORD(SettlementPaymentRequest)

} // namespace velto

#pragma once

// Settlements between a lab and the platform: rows, full records, statistics, and the
// two bodies that the app sends. Dates and times stay texts as the backend writes them.

#include "enums.h"
#include "record_fwd.h"

namespace velto {

// One row of a settlement search.
struct SettlementListItem
{
    std::optional<QString> id;
    std::optional<QString> settlementReferenceNo;
    std::optional<QString> labId;
    std::optional<QString> labName;
    std::optional<QString> settlementPeriodStart;
    std::optional<QString> settlementPeriodEnd;
    std::optional<QString> settlementDate;
    std::optional<QString> settlementType;
    std::optional<ESettlementStatus> status; // the strict wire table, no fallback
    std::optional<ESettlementDirection> settlementDirection;
    std::optional<QString> createdAt;

    VELTO_RECORD(SettlementListItem);
};

// One order inside a settlement.
struct SettlementOrderSummary
{
    std::optional<QString> orderId;
    std::optional<QString> paymentCollectedBy; // "VELTO" or "LAB"; other texts kept
    std::optional<double> providerOrderAmount;
    std::optional<double> commissionPercent;
    std::optional<double> veltoCommission;
    std::optional<double> netImpact;

    VELTO_RECORD(SettlementOrderSummary);
};

// The bank account that the lab can pay the platform into.
struct BankTransfer
{
    std::optional<QString> name;
    std::optional<QString> bankName;
    std::optional<QString> branch;
    std::optional<QString> account;
    std::optional<QString> ifsc;

    VELTO_RECORD(BankTransfer);
};

// How the lab can pay the platform. The backend spells the link's key "paymentLInk".
struct VeltoTransferDetails
{
    std::optional<QString> paymentLInk;
    std::optional<BankTransfer> bankTransfer;
    std::optional<QString> upiId;

    VELTO_RECORD(VeltoTransferDetails);
};

// One settlement in full.
struct SettlementResponse
{
    std::optional<QString> id;
    std::optional<QString> settlementReferenceNo;
    std::optional<QString> labId;
    std::optional<QString> labName;
    std::optional<QString> settlementPeriodStart;
    std::optional<QString> settlementPeriodEnd;
    std::optional<QString> settlementDate;
    std::optional<QString> settlementType;
    std::optional<ESettlementStatus> status;
    std::optional<ESettlementDirection> settlementDirection;
    std::optional<double> totalVeltoCollectedAmount;
    std::optional<double> totalCommissionOnVeltoCollected;
    std::optional<double> netPayableToLab;
    std::optional<qint64> veltoCollectedOrderCount;
    std::optional<double> totalLabCollectedAmount;
    std::optional<double> totalCommissionOnLabCollected;
    std::optional<qint64> labCollectedOrderCount;
    std::optional<double> netSettlementAmount; // may be negative
    std::optional<double> absoluteSettlementAmount;
    std::optional<QString> paymentDirection;
    std::optional<QString> paymentTransactionId;
    std::optional<QString> paymentInitiatedAt;
    std::optional<QString> paymentCompletedAt;
    std::optional<QString> invoiceFileId;
    std::optional<QString> invoiceNumber;
    std::optional<QString> settlementReportFileId;
    std::optional<QString> processedBy;
    std::optional<QString> processedAt;
    std::optional<QString> failureReason;
    std::optional<QString> notes;
    std::optional<QString> createdAt;
    std::optional<qint64> settlementPeriodDaysUsed;
    QList<SettlementOrderSummary> orders; // absent or null reads as empty, never null
    std::optional<VeltoTransferDetails> transferDetails;
    std::optional<bool> invoiceSent;
    std::optional<bool> reportSent;
    std::optional<double> gstOnCommission;
    std::optional<QString> labGstin;
    std::optional<QString> veltoGstin;
    std::optional<double> gstRate; // percent: 18 means 18 %
    std::optional<double> totalWithGst;

    VELTO_RECORD(SettlementResponse);
};

// Counters of one lab's settlements by state; never null.
struct SettlementStatistics
{
    qint64 pendingCount = 0;
    qint64 processingCount = 0;
    qint64 completedCount = 0;
    qint64 failedCount = 0;
    double totalSettledAmount = 0;

    VELTO_RECORD(SettlementStatistics);
};

// The body of the settlement search. The app fills the page, the page size, the sort,
// the lab and the state; the other fields are sent as null (statuses, notStatuses and
// settlementDirection always).
struct SettlementSearchRequest
{
    qint64 pageNumber = 1;
    qint64 pageSize = 10;
    std::optional<QString> sortOn;
    std::optional<QString> sortOrder;
    std::optional<JsonValue> queryString;
    std::optional<JsonValue> settlementId;
    std::optional<QString> labId;
    std::optional<JsonValue> labName;
    std::optional<ESettlementStatus> status;
    std::optional<JsonValue> statuses;
    std::optional<JsonValue> notStatuses;
    std::optional<JsonValue> settlementDirection;
    std::optional<JsonValue> settlementDateFrom;
    std::optional<JsonValue> settlementDateTo;
    std::optional<JsonValue> periodStartFrom;
    std::optional<JsonValue> periodStartTo;
    std::optional<JsonValue> periodEndFrom;
    std::optional<JsonValue> periodEndTo;
    std::optional<JsonValue> minSettlementAmount;
    std::optional<JsonValue> maxSettlementAmount;
    std::optional<JsonValue> settlementReferenceNo;
    std::optional<JsonValue> invoiceNumber;
    std::optional<JsonValue> paymentTransactionId;
    std::optional<JsonValue> autoGenerated;
    std::optional<JsonValue> active;
    std::optional<JsonValue> processedBy;
    std::optional<JsonValue> createdBy;
    std::optional<JsonValue> createdAtFrom;
    std::optional<JsonValue> createdAtTo;

    VELTO_RECORD(SettlementSearchRequest);
};

// The body that records a payment made against a settlement.
struct SettlementPaymentRequest
{
    QString settlementId;
    QString paymentTransactionId;              // the UTR as typed, trimmed
    QString paymentInitiatedAt;                // UTC, ISO 8601 with milliseconds and Z
    std::optional<QString> paymentCompletedAt; // always null
    QString processedBy = QStringLiteral("PROVIDER_USER");

    VELTO_RECORD(SettlementPaymentRequest);
};

} // namespace velto

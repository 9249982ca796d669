#pragma once

// The lists of an order: its test lines, refunds and report files.

#include "shared_records.h"

namespace velto {

// One test of an order.
struct LabOrderLineItem
{
    QString labTestId; // reports and the report sheet refer to lines by this id
    QString testId;
    QString testName;
    double basePrice = 0;
    std::optional<double> offerPrice;
    double effectivePrice = 0;
    std::optional<double> taxRate;
    std::optional<double> taxAmount;
    std::optional<bool> taxExempted;
    std::optional<bool> fastingRequired;
    std::optional<QString> sampleType;
    std::optional<qint64> reportingTimeInHours;

    VELTO_RECORD(LabOrderLineItem);
};

// One refund made on an order.
struct Refund
{
    QString refundId;
    std::optional<QString> paymentId;
    std::optional<QString> entity;
    std::optional<QString> paymentGateway;
    std::optional<QString> paymentOption; // a code, not an Option
    QString status;
    double amount = 0;
    std::optional<JsonObject> checkoutOptions; // held exactly as sent

    VELTO_RECORD(Refund);
};

// One report file attached to an order.
struct LabReport
{
    QString id;
    File file;
    std::optional<QList<QString>> items; // labTestIds of the lines it covers
    bool isPartial = false;              // travels as "partial"
    std::optional<DateTime> dateCreated;

    VELTO_RECORD(LabReport);
};

} // namespace velto

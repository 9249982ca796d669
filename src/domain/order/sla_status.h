#pragma once

// The service-level picture of one order. Every field is optional and kept as sent:
// statuses, severities, service types and departments are plain texts.

#include "record_fwd.h"

namespace velto {

// One SLA of one stage transition.
struct SLAInstance
{
    std::optional<QString> id;
    std::optional<QString> slaName;
    std::optional<QString> slaKey;
    std::optional<QString> fromStage;
    std::optional<QString> toStage;
    std::optional<DateTime> stageEnteredAt;
    std::optional<DateTime> expectedCompletionTime;
    std::optional<DateTime> actualCompletionTime;
    std::optional<DateTime> breachedAt;
    std::optional<qint64> targetDurationMinutes;
    std::optional<qint64> actualDurationMinutes;
    std::optional<qint64> exceededDurationMinutes;
    std::optional<QString> status;         // "ACHIEVED", "BREACHED", running ones
    std::optional<QString> breachSeverity; // "LOW", "HIGH", "CRITICAL"
    std::optional<QString> breachReason;
    std::optional<QString> serviceType;
    std::optional<QString> department;
    std::optional<qint64> progressPercentage;
    std::optional<qint64> remainingTimeMinutes;

    VELTO_RECORD(SLAInstance);
};

// Counters of an order's SLAs.
struct SLASummary
{
    std::optional<qint64> activeSlaCount;
    std::optional<qint64> achievedSlaCount;
    std::optional<qint64> breachedSlaCount;
    std::optional<double> complianceRate; // per cent
    std::optional<SLAInstance> currentStageSla;
    std::optional<bool> nearBreach;
    std::optional<qint64> nearBreachMinutesRemaining;

    VELTO_RECORD(SLASummary);
};

// The SLA picture of one order.
struct SLAStatus
{
    std::optional<QString> orderId;
    std::optional<bool> slaBreached;
    std::optional<QString> slaBreachReason;
    std::optional<DateTime> lastSlaCheckAt;
    std::optional<SLASummary> summary;
    std::optional<QList<SLAInstance>> activeSlas;
    std::optional<QList<SLAInstance>> slaHistory;

    VELTO_RECORD(SLAStatus);
};

} // namespace velto

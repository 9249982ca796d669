#pragma once

// A lab's operational status: the server's account of it and the request to change it.

#include "enums.h"
#include "record_fwd.h"

namespace velto {

// The two statuses are read leniently: a text that names no status (a lower-case
// one included) reads as ACCEPTING_ORDERS instead of failing the answer.
struct LabAvailabilityResponse
{
    QString labId;
    QString labName;
    std::optional<QString> labLogo;
    std::optional<QString> labPhone;
    std::optional<QString> labEmail;
    EOperationalStatus currentStatus = EOperationalStatus::ACCEPTING_ORDERS;
    std::optional<QString> currentStatusDescription;
    std::optional<QString> temporaryUnavailableUntil; // ISO 8601 text as sent
    std::optional<QString> statusReason;
    bool acceptingOrders = false;
    std::optional<QString> nextAvailableTime;
    std::optional<QString> nextAvailableDateTime;
    std::optional<QString> statusLastUpdatedAt;
    std::optional<QString> lastUpdatedBy;
    std::optional<QString> statusMessage;
    bool autoRevertScheduled = false;
    bool isOverrideActive = false; // JSON "overrideActive", false when absent
    std::optional<EOperationalStatus> baseStatus;

    VELTO_RECORD(LabAvailabilityResponse);

    // The end of a temporary unavailability; null when there is none or its text does
    // not parse. Never fails.
    std::optional<DateTime> temporaryUntilDateTime() const;
    // The status is TEMPORARILY_UNAVAILABLE and an end text is present (parsed or not:
    // a caller that shows the time checks temporaryUntilDateTime() for null).
    bool hasTemporaryEndTimer() const;
};

// Built only through create(), which always asks to override.
struct LabAvailabilityUpdateRequest
{
    QString labId;
    EOperationalStatus status = EOperationalStatus::ACCEPTING_ORDERS;
    std::optional<QString> unavailableUntil; // ISO 8601 text
    std::optional<QString> reason;
    std::optional<DurationPreset> durationPreset;
    bool forceOverride = true;

    VELTO_RECORD(LabAvailabilityUpdateRequest);

    static LabAvailabilityUpdateRequest create(const QString &labId, EOperationalStatus status,
                                               const std::optional<DateTime> &unavailableUntil = std::nullopt,
                                               const std::optional<QString> &reason = std::nullopt,
                                               const std::optional<DurationPreset> &durationPreset = std::nullopt);
};

} // namespace velto

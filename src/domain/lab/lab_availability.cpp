/*
 * Maps a lab's availability answer and the request to change it to their named fields, and derives
 * the end of a temporary closure from the answer. Two local readers replace the usual reading of
 * the status fields: the current status must be present, while the base status may be missing. The
 * end time stays text in both records and becomes a DateTime only when asked for; create() goes
 * the other way and writes a DateTime as text.
 */
#include "lab_availability.h"
#include "record.h"

namespace velto {

namespace {

using detail::Json;

// A status must be a text; what it names is looked up leniently.
EOperationalStatus readCurrentStatus(const Json *value)
{
    // An absent key (null pointer) and a JSON null both fail the read here, so the member's
    // ACCEPTING_ORDERS initializer never hides a missing status. Only a text that is present but
    // unknown gets the lenient lookup below.
    if (!value || value->is_null())
        throw ReadError(enumMissingMessage<EOperationalStatus>());
    return operationalStatusFromJson(detail::Codec<QString>::read(*value));
}

std::optional<EOperationalStatus> readBaseStatus(const Json *value)
{
    // Unlike the current status, a missing or null base status is a valid answer and stays null.
    if (!value || value->is_null())
        return std::nullopt;
    return operationalStatusFromJson(detail::Codec<QString>::read(*value));
}

} // namespace

auto LabAvailabilityResponse::fields()
{
    // The first name follows the member; jsonKey replaces only the key in the JSON, so
    // isOverrideActive is read from "overrideActive".
    return std::tuple{
        field(&LabAvailabilityResponse::labId, "labId"),
        field(&LabAvailabilityResponse::labName, "labName"),
        field(&LabAvailabilityResponse::labLogo, "labLogo"),
        field(&LabAvailabilityResponse::labPhone, "labPhone"),
        field(&LabAvailabilityResponse::labEmail, "labEmail"),
        field(&LabAvailabilityResponse::currentStatus, "currentStatus").readWith(&readCurrentStatus),
        field(&LabAvailabilityResponse::currentStatusDescription, "currentStatusDescription"),
        field(&LabAvailabilityResponse::temporaryUnavailableUntil, "temporaryUnavailableUntil"),
        field(&LabAvailabilityResponse::statusReason, "statusReason"),
        field(&LabAvailabilityResponse::acceptingOrders, "acceptingOrders"),
        field(&LabAvailabilityResponse::nextAvailableTime, "nextAvailableTime"),
        field(&LabAvailabilityResponse::nextAvailableDateTime, "nextAvailableDateTime"),
        field(&LabAvailabilityResponse::statusLastUpdatedAt, "statusLastUpdatedAt"),
        field(&LabAvailabilityResponse::lastUpdatedBy, "lastUpdatedBy"),
        field(&LabAvailabilityResponse::statusMessage, "statusMessage"),
        field(&LabAvailabilityResponse::autoRevertScheduled, "autoRevertScheduled"),
        field(&LabAvailabilityResponse::isOverrideActive, "isOverrideActive")
            .jsonKey("overrideActive")
            .orDefault(false),
        field(&LabAvailabilityResponse::baseStatus, "baseStatus").readWith(&readBaseStatus),
    };
}
VELTO_DEFINE_RECORD(LabAvailabilityResponse)

std::optional<DateTime> LabAvailabilityResponse::temporaryUntilDateTime() const
{
    if (!temporaryUnavailableUntil)
        return std::nullopt;
    // The status is not consulted: an end text sent along with ACCEPTING_ORDERS still gives a time
    // here.
    return DateTime::parse(*temporaryUnavailableUntil);
}

bool LabAvailabilityResponse::hasTemporaryEndTimer() const
{
    // With the status TEMPORARILY_UNAVAILABLE and the text "soon", this is true although
    // temporaryUntilDateTime() is null.
    return currentStatus == EOperationalStatus::TEMPORARILY_UNAVAILABLE && temporaryUnavailableUntil.has_value();
}

auto LabAvailabilityUpdateRequest::fields()
{
    return std::tuple{
        field(&LabAvailabilityUpdateRequest::labId, "labId"),
        field(&LabAvailabilityUpdateRequest::status, "status"),
        field(&LabAvailabilityUpdateRequest::unavailableUntil, "unavailableUntil"),
        field(&LabAvailabilityUpdateRequest::reason, "reason"),
        field(&LabAvailabilityUpdateRequest::durationPreset, "durationPreset"),
        field(&LabAvailabilityUpdateRequest::forceOverride, "forceOverride"),
    };
}
VELTO_DEFINE_RECORD(LabAvailabilityUpdateRequest)

LabAvailabilityUpdateRequest LabAvailabilityUpdateRequest::create(const QString &labId, EOperationalStatus status,
                                                                  const std::optional<DateTime> &unavailableUntil,
                                                                  const std::optional<QString> &reason,
                                                                  const std::optional<DurationPreset> &durationPreset)
{
    LabAvailabilityUpdateRequest out;
    out.labId = labId;
    out.status = status;
    // Without an end time the field stays null; the status is not checked against it, so the
    // caller has to pass a pair that fits.
    if (unavailableUntil)
        out.unavailableUntil = unavailableUntil->toIso8601();
    out.reason = reason;
    out.durationPreset = durationPreset;
    out.forceOverride = true;
    return out;
}

} // namespace velto

/*
 * Pairs the members of each order record with their names in JSON, and has VELTO_DEFINE_RECORD
 * turn each table into reading, writing, text form, hash and QML map. The engine in record.h walks
 * a table from top to bottom, so its order is both the order of reading and the order of the
 * written keys. An incoming key that no entry names is ignored and does not come back on writing.
 * Whether a value may be missing follows from the member's type: std::optional takes absent or
 * null, while a plain member fails unless its entry has orDefault().
 */
#include "record.h"

#include "order/order_lines.h"
#include "order/order_parties.h"
#include "order/order_workflow.h"
#include "order/sla_status.h"

namespace velto {

// The return type is deduced from the tuple, so this body must stand before the macro that uses
// it; moving VELTO_DEFINE_RECORD above it does not compile.
auto LabOrderEvent::fields()
{
    // The "= false" and "= 0" in the struct are not defaults for reading: an event without
    // requiresRemarks or displayOrder is refused, because those entries have no orDefault().
    return std::tuple{
        field(&LabOrderEvent::event, "event"),
        field(&LabOrderEvent::targetScope, "targetScope"),
        field(&LabOrderEvent::label, "label"),
        field(&LabOrderEvent::description, "description"),
        field(&LabOrderEvent::icon, "icon"),
        field(&LabOrderEvent::color, "color"),
        field(&LabOrderEvent::actionType, "actionType"),
        field(&LabOrderEvent::requiresRemarks, "requiresRemarks"),
        field(&LabOrderEvent::remarksPrompt, "remarksPrompt"),
        field(&LabOrderEvent::displayOrder, "displayOrder"),
        field(&LabOrderEvent::requiresConfirmation, "requiresConfirmation"),
        field(&LabOrderEvent::confirmationTitle, "confirmationTitle"),
        field(&LabOrderEvent::confirmationMessage, "confirmationMessage"),
    };
}
VELTO_DEFINE_RECORD(LabOrderEvent)

auto LabOrderAction::fields()
{
    // payload takes any JSON object but refuses a list or a text. enabled must be sent, so an
    // action that lacks it fails instead of showing up as disabled.
    return std::tuple{
        field(&LabOrderAction::action, "action"),
        field(&LabOrderAction::targetScope, "targetScope"),
        field(&LabOrderAction::label, "label"),
        field(&LabOrderAction::description, "description"),
        field(&LabOrderAction::icon, "icon"),
        field(&LabOrderAction::color, "color"),
        field(&LabOrderAction::actionType, "actionType"),
        field(&LabOrderAction::category, "category"),
        field(&LabOrderAction::payload, "payload"),
        field(&LabOrderAction::enabled, "enabled"),
        field(&LabOrderAction::disabledReason, "disabledReason"),
        field(&LabOrderAction::displayOrder, "displayOrder"),
    };
}
VELTO_DEFINE_RECORD(LabOrderAction)

auto OrderTimelineEntry::fields()
{
    // The last entry but one has two names: JSON reads and writes "orderSequence", while
    // toString() and the QML map say "order". A real number is cut toward zero here, so 3.7 is
    // kept as 3.
    return std::tuple{
        field(&OrderTimelineEntry::title, "title"),
        field(&OrderTimelineEntry::subtitle, "subtitle"),
        field(&OrderTimelineEntry::status, "status"),
        field(&OrderTimelineEntry::timestamp, "timestamp"),
        field(&OrderTimelineEntry::icon, "icon"),
        field(&OrderTimelineEntry::iconFamily, "iconFamily"),
        field(&OrderTimelineEntry::color, "color"),
        field(&OrderTimelineEntry::order, "order").jsonKey("orderSequence"),
        field(&OrderTimelineEntry::metadata, "metadata"),
    };
}
VELTO_DEFINE_RECORD(OrderTimelineEntry)

// "primary" and "default" are filled with false when absent or null before the patient
// is read; a present value of another kind still fails.
auto ConsumerProfile::fields()
{
    // orDefault(false) covers two of the three flags; whatsappOptedIn has none, so a patient
    // without it is refused. A wrong kind under "default" is reported by its JSON key, as
    // "ConsumerProfile.default: expected true or false, got a text".
    return std::tuple{
        field(&ConsumerProfile::id, "id"),
        field(&ConsumerProfile::name, "name"),
        field(&ConsumerProfile::email, "email"),
        field(&ConsumerProfile::gender, "gender"),
        field(&ConsumerProfile::age, "age"),
        field(&ConsumerProfile::dob, "dob"),
        field(&ConsumerProfile::phone, "phone"),
        field(&ConsumerProfile::primary, "primary").orDefault(false),
        field(&ConsumerProfile::isDefault, "isDefault").jsonKey("default").orDefault(false),
        field(&ConsumerProfile::whatsappOptedIn, "whatsappOptedIn"),
    };
}
VELTO_DEFINE_RECORD(ConsumerProfile)

auto ConsumerAddress::fields()
{
    // areaLocality, formattedAddress and countryCode are the required ones. Only the kind is
    // checked, so an empty text passes for each of them.
    return std::tuple{
        field(&ConsumerAddress::flatHouseBuilding, "flatHouseBuilding"),
        field(&ConsumerAddress::floorFlatNo, "floorFlatNo"),
        field(&ConsumerAddress::areaLocality, "areaLocality"),
        field(&ConsumerAddress::subLocality, "subLocality"),
        field(&ConsumerAddress::landmark, "landmark"),
        field(&ConsumerAddress::formattedAddress, "formattedAddress"),
        field(&ConsumerAddress::streetName, "streetName"),
        field(&ConsumerAddress::streetNumber, "streetNumber"),
        field(&ConsumerAddress::pinCode, "pinCode"),
        field(&ConsumerAddress::countryCode, "countryCode"),
    };
}
VELTO_DEFINE_RECORD(ConsumerAddress)

auto PrescribedDoctor::fields()
{
    // A doctor may come without an id, so code that needs a key for the doctor cannot count on
    // one; the name alone is required.
    return std::tuple{
        field(&PrescribedDoctor::id, "id"),
        field(&PrescribedDoctor::name, "name"),
        field(&PrescribedDoctor::speciality, "speciality"),
    };
}
VELTO_DEFINE_RECORD(PrescribedDoctor)

auto Phlebotomist::fields()
{
    // Holds the same four keys as Technician, yet the two tables are separate: a key added here
    // does not reach the other. Text form and hash also start from the record's own name, which
    // keeps them apart.
    return std::tuple{
        field(&Phlebotomist::id, "id"),
        field(&Phlebotomist::name, "name"),
        field(&Phlebotomist::phone, "phone"),
        field(&Phlebotomist::location, "location"),
    };
}
VELTO_DEFINE_RECORD(Phlebotomist)

auto Technician::fields()
{
    // An absent or null location leaves the member empty, and it is then written back as null, not
    // left out.
    return std::tuple{
        field(&Technician::id, "id"),
        field(&Technician::name, "name"),
        field(&Technician::phone, "phone"),
        field(&Technician::location, "location"),
    };
}
VELTO_DEFINE_RECORD(Technician)

auto LabOrderLineItem::fields()
{
    // Prices are taken as sent; nothing here derives effectivePrice from basePrice and offerPrice.
    // A whole number such as 450 is read as 450.0, but the text "450" is refused.
    return std::tuple{
        field(&LabOrderLineItem::labTestId, "labTestId"),
        field(&LabOrderLineItem::testId, "testId"),
        field(&LabOrderLineItem::testName, "testName"),
        field(&LabOrderLineItem::basePrice, "basePrice"),
        field(&LabOrderLineItem::offerPrice, "offerPrice"),
        field(&LabOrderLineItem::effectivePrice, "effectivePrice"),
        field(&LabOrderLineItem::taxRate, "taxRate"),
        field(&LabOrderLineItem::taxAmount, "taxAmount"),
        field(&LabOrderLineItem::taxExempted, "taxExempted"),
        field(&LabOrderLineItem::fastingRequired, "fastingRequired"),
        field(&LabOrderLineItem::sampleType, "sampleType"),
        field(&LabOrderLineItem::reportingTimeInHours, "reportingTimeInHours"),
    };
}
VELTO_DEFINE_RECORD(LabOrderLineItem)

auto Refund::fields()
{
    // amount accepts any JSON number and has no range check, so zero and negative values pass. A
    // checkoutOptions value that is present must be an object.
    return std::tuple{
        field(&Refund::refundId, "refundId"),
        field(&Refund::paymentId, "paymentId"),
        field(&Refund::entity, "entity"),
        field(&Refund::paymentGateway, "paymentGateway"),
        field(&Refund::paymentOption, "paymentOption"),
        field(&Refund::status, "status"),
        field(&Refund::amount, "amount"),
        field(&Refund::checkoutOptions, "checkoutOptions"),
    };
}
VELTO_DEFINE_RECORD(Refund)

auto LabReport::fields()
{
    // isPartial is required under the key "partial", and a report that sends "isPartial" instead
    // fails as if the value were absent. dateCreated may be missing, but a text that is no ISO
    // 8601 date-time still refuses the whole report.
    return std::tuple{
        field(&LabReport::id, "id"),
        field(&LabReport::file, "file"),
        field(&LabReport::items, "items"),
        field(&LabReport::isPartial, "isPartial").jsonKey("partial"),
        field(&LabReport::dateCreated, "dateCreated"),
    };
}
VELTO_DEFINE_RECORD(LabReport)

auto SLAInstance::fields()
{
    // An empty object {} reads without error and is written back with 19 nulls. Optional does not
    // mean lenient, though: a duration sent as the text "90" fails, while 90.9 is cut to 90.
    return std::tuple{
        field(&SLAInstance::id, "id"),
        field(&SLAInstance::slaName, "slaName"),
        field(&SLAInstance::slaKey, "slaKey"),
        field(&SLAInstance::fromStage, "fromStage"),
        field(&SLAInstance::toStage, "toStage"),
        field(&SLAInstance::stageEnteredAt, "stageEnteredAt"),
        field(&SLAInstance::expectedCompletionTime, "expectedCompletionTime"),
        field(&SLAInstance::actualCompletionTime, "actualCompletionTime"),
        field(&SLAInstance::breachedAt, "breachedAt"),
        field(&SLAInstance::targetDurationMinutes, "targetDurationMinutes"),
        field(&SLAInstance::actualDurationMinutes, "actualDurationMinutes"),
        field(&SLAInstance::exceededDurationMinutes, "exceededDurationMinutes"),
        field(&SLAInstance::status, "status"),
        field(&SLAInstance::breachSeverity, "breachSeverity"),
        field(&SLAInstance::breachReason, "breachReason"),
        field(&SLAInstance::serviceType, "serviceType"),
        field(&SLAInstance::department, "department"),
        field(&SLAInstance::progressPercentage, "progressPercentage"),
        field(&SLAInstance::remainingTimeMinutes, "remainingTimeMinutes"),
    };
}
VELTO_DEFINE_RECORD(SLAInstance)

auto SLASummary::fields()
{
    // currentStageSla is a nested record, so one bad value inside it makes the whole summary fail,
    // and with it the SLAStatus being read.
    return std::tuple{
        field(&SLASummary::activeSlaCount, "activeSlaCount"),
        field(&SLASummary::achievedSlaCount, "achievedSlaCount"),
        field(&SLASummary::breachedSlaCount, "breachedSlaCount"),
        field(&SLASummary::complianceRate, "complianceRate"),
        field(&SLASummary::currentStageSla, "currentStageSla"),
        field(&SLASummary::nearBreach, "nearBreach"),
        field(&SLASummary::nearBreachMinutesRemaining, "nearBreachMinutesRemaining"),
    };
}
VELTO_DEFINE_RECORD(SLASummary)

auto SLAStatus::fields()
{
    // A null list and an empty one stay distinct: null gives an empty optional and is written as
    // null, [] gives a list of size zero and is written as []. A wrong status in the second active
    // entry is reported as "SLAStatus.activeSlas[1].status: expected a text, got a number".
    return std::tuple{
        field(&SLAStatus::orderId, "orderId"),
        field(&SLAStatus::slaBreached, "slaBreached"),
        field(&SLAStatus::slaBreachReason, "slaBreachReason"),
        field(&SLAStatus::lastSlaCheckAt, "lastSlaCheckAt"),
        field(&SLAStatus::summary, "summary"),
        field(&SLAStatus::activeSlas, "activeSlas"),
        field(&SLAStatus::slaHistory, "slaHistory"),
    };
}
VELTO_DEFINE_RECORD(SLAStatus)

} // namespace velto

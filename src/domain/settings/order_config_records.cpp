/*
 * Maps the order configuration and notification records to their named fields. Each fields()
 * returns a tuple that pairs members with names, and the macro after it defines the record's
 * functions from that list. OrderApi hands the resulting fromJson functions to its list calls.
 */
#include "order_config_records.h"
#include "record.h"

namespace velto {

auto ProviderConfig::fields()
{
    // Brace deduction lets the tuple hold entries of different member types. A member added to the
    // struct but not listed here stays out of the mapping.
    return std::tuple{
        field(&ProviderConfig::id, "id"),
        field(&ProviderConfig::providerId, "providerId"),
        field(&ProviderConfig::scope, "scope"),
        field(&ProviderConfig::entityId, "entityId"),
        field(&ProviderConfig::groupLabel, "groupLabel"),
        field(&ProviderConfig::groupKey, "groupKey"),
        field(&ProviderConfig::configKey, "configKey"),
        field(&ProviderConfig::configLabel, "configLabel"),
        field(&ProviderConfig::configDescription, "configDescription"),
        field(&ProviderConfig::configValue, "configValue"),
        field(&ProviderConfig::valueType, "valueType"),
    };
}
// fields() has a deduced return type, so its body must stay above any code that calls it.
VELTO_DEFINE_RECORD(ProviderConfig)

auto NotificationConfig::fields()
{
    return std::tuple{
        field(&NotificationConfig::id, "id"),
        field(&NotificationConfig::notificationChannel, "notificationChannel"),
        field(&NotificationConfig::event, "event"),
        field(&NotificationConfig::entityId, "entityId"),
        field(&NotificationConfig::providerId, "providerId"),
        field(&NotificationConfig::userRole, "userRole"),
        field(&NotificationConfig::userScope, "userScope"),
        field(&NotificationConfig::vertical, "vertical"),
        field(&NotificationConfig::active, "active"),
        field(&NotificationConfig::disabled, "disabled"),
    };
}
VELTO_DEFINE_RECORD(NotificationConfig)

auto NotificationChannelConfig::fields()
{
    // The notifications entry is a list of NotificationConfig, so the field names listed above
    // also shape this record.
    return std::tuple{
        field(&NotificationChannelConfig::channel, "channel"),
        field(&NotificationChannelConfig::notifications, "notifications"),
    };
}
VELTO_DEFINE_RECORD(NotificationChannelConfig)

auto ConfigResponse::fields()
{
    return std::tuple{
        field(&ConfigResponse::configKey, "configKey"),
        field(&ConfigResponse::configValue, "configValue"),
    };
}
VELTO_DEFINE_RECORD(ConfigResponse)

} // namespace velto

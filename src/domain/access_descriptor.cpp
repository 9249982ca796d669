/*
 * Pairs the members of the navigation records with their keys and names the defaults for keys that
 * may be absent.
 */
#include "access_descriptor.h"
#include "record.h"

namespace velto {

// An entry without placement and order gets "primary" and 0. These repeat the member initialisers
// in the header, so change both together. The children are NavItem records themselves, read by
// this same table.
auto NavItem::fields()
{
    return std::tuple{
        field(&NavItem::id, "id"),
        field(&NavItem::label, "label"),
        field(&NavItem::route, "route"),
        field(&NavItem::icon, "icon"),
        field(&NavItem::iconType, "iconType"),
        field(&NavItem::placement, "placement").orDefault(QStringLiteral("primary")),
        field(&NavItem::order, "order").orDefault(0),
        field(&NavItem::entity, "entity"),
        field(&NavItem::entityId, "entityId"),
        field(&NavItem::requiredCapabilities, "requiredCapabilities").orDefault({}),
        field(&NavItem::children, "children").orDefault({}),
    };
}
VELTO_DEFINE_RECORD(NavItem)

auto AccessDescriptor::fields()
{
    return std::tuple{
        field(&AccessDescriptor::landingRoute, "landingRoute"),
        field(&AccessDescriptor::verticals, "verticals").orDefault({}),
        field(&AccessDescriptor::navigation, "navigation").orDefault({}),
    };
}
VELTO_DEFINE_RECORD(AccessDescriptor)

} // namespace velto

#pragma once

#include "icon_glyph.h"

#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velto {

class CapabilityAuthorizer;
struct AccessDescriptor;
struct NavItem;

// One entry of the shell's navigation: a route with its label and glyphs. Entries without
// `entityId` are global; the others belong to one entity (a lab) and show under its section.
//
// QML (a row of NavDestinationModel carries the same fields): label, icon, selectedIcon,
// route, requiredCapability, entity, entityId (empty when none), order.
struct NavDestination
{
    Q_GADGET
    QML_VALUE_TYPE(navDestination)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(velto::IconGlyph icon MEMBER icon CONSTANT)
    Q_PROPERTY(velto::IconGlyph selectedIcon MEMBER selectedIcon CONSTANT)
    Q_PROPERTY(QString route MEMBER route CONSTANT)
    Q_PROPERTY(QString requiredCapability READ requiredCapabilityText CONSTANT)
    Q_PROPERTY(QString entity READ entityText CONSTANT)
    Q_PROPERTY(QString entityId READ entityIdText CONSTANT)
    Q_PROPERTY(qint64 order MEMBER order CONSTANT)

public:
    QString label;
    IconGlyph icon;
    IconGlyph selectedIcon;
    QString route;
    std::optional<QString> requiredCapability;
    std::optional<QString> entity;
    std::optional<QString> entityId;
    qint64 order = 0;

    // Label, route, entity and order copied; both glyphs from the item's icon name (the
    // lookup's fallback glyph for an unknown or missing name). Nested items, the item's own
    // capabilities and placement are not used: the backend's list is shown as sent.
    static NavDestination fromNavItem(const NavItem &item);

    // Whether `location` (path and query, as the router holds it) lies under this entry.
    // "/dashboard" claims only itself, "/" and the empty location; any other route claims
    // itself and whatever continues it with "/" or "?".
    bool matches(const QString &location) const;

    // Dashboard, Labs, Pharmacies and Clinics, for users whom the backend grants no navigation.
    static QList<NavDestination> fallbackDestinations();

    QString requiredCapabilityText() const { return requiredCapability.value_or(QString()); }
    QString entityText() const { return entity.value_or(QString()); }
    QString entityIdText() const { return entityId.value_or(QString()); }

    bool operator==(const NavDestination &) const = default;
};

// The entity whose pages a location shows: "/labs/<id>..." is ("LAB", id), likewise
// "/pharmacies/<id>" (PHARMACY) and "/clinics/<id>" (CLINIC). Also the key of the entity's
// own access descriptor.
struct EntityContext
{
    QString entity;
    QString entityId;
    bool operator==(const EntityContext &) const = default;
};

namespace ShellNavigationRules {

// The entity context of a location, or none (fewer than two path segments, another section).
std::optional<EntityContext> entityContextOf(const QString &location);

// The global destinations: the descriptor's items without an entity id, by order (stable);
// without a descriptor (or one without items) the fallback destinations that the authorizer
// allows; an authorizer that holds nothing at all allows every fallback.
QList<NavDestination> globalDestinations(const std::optional<AccessDescriptor> &descriptor,
                                         const CapabilityAuthorizer &authorizer);

// The items of `descriptor` that belong to `entityId` (the entity kind is not compared),
// by order (stable).
QList<NavDestination> entityDestinations(const AccessDescriptor &descriptor, const QString &entityId);

// The route of the best match among `destinations` (global first, then entity): the first
// match, replaced only by a later match with a strictly longer route. Empty when none matches.
QString activeRoute(const QList<NavDestination> &destinations, const QString &location);

// The bottom bar holds at most four entries: with more destinations the first three stay
// on the bar and the rest go to the "More" sheet.
constexpr int maxBarItems = 4;
qsizetype barCount(qsizetype destinations);

} // namespace ShellNavigationRules

} // namespace velto

/*
 * Builds navigation entries, from the backend's items or from a fixed fallback list, and holds the
 * rules that pick among them for a location. The rules keep no state: the caller passes in the
 * descriptor, the authorizer and the location, and gets new lists back. A location is used twice,
 * once to find the entity whose entries should show and once to find the entry to mark as active,
 * which relies on matches().
 */
#include "nav_destination.h"

#include "access_descriptor.h"
#include "capability_authorizer.h"
#include "icon_helper.h"

#include <QUrl>

#include <algorithm>

namespace velto {

namespace {

NavDestination fallback(const char *label, int glyph, const char *route, const char *capability)
{
    NavDestination d;
    d.label = QString::fromLatin1(label);
    d.icon = IconHelper::lucide(glyph);
    d.selectedIcon = d.icon;
    d.route = QString::fromLatin1(route);
    // A null capability leaves the optional empty, which globalDestinations() reads as open to
    // everyone.
    if (capability)
        d.requiredCapability = QString::fromLatin1(capability);
    return d;
}

void sortByOrder(QList<NavDestination> &list)
{
    // Entries with equal order must keep the sequence they were sent in, which std::sort would not
    // promise.
    std::stable_sort(list.begin(), list.end(),
                     [](const NavDestination &a, const NavDestination &b) { return a.order < b.order; });
}

} // namespace

NavDestination NavDestination::fromNavItem(const NavItem &item)
{
    NavDestination d;
    d.label = item.label;
    d.icon = IconHelper::getLucideIcon(item.icon.value_or(QString()));
    d.selectedIcon = d.icon;
    d.route = item.route;
    d.entity = item.entity;
    d.entityId = item.entityId;
    d.order = item.order;
    return d;
}

bool NavDestination::matches(const QString &location) const
{
    // The dashboard is also the landing page, so the bare "/" and an empty location select it. The
    // early return keeps "/dashboard/x" from matching by prefix.
    if (route == QLatin1String("/dashboard"))
        return location == route || location == QLatin1String("/") || location.isEmpty();
    if (location == route)
        return true;
    // Past this check the location is strictly longer than the route, so reading the character at
    // route.size() stays in range.
    if (!location.startsWith(route) || location.size() == route.size())
        return false;
    // The next character must end a segment: "/labs" claims "/labs/7" and "/labs?page=2" but not
    // "/labsite".
    const QChar next = location.at(route.size());
    return next == QLatin1Char('/') || next == QLatin1Char('?');
}

QList<NavDestination> NavDestination::fallbackDestinations()
{
    return {
        fallback("Dashboard", 0xE1C1, "/dashboard", nullptr),           // layout-dashboard
        fallback("Labs", 0xE0D5, "/labs", "LAB:READ"),                  // flask-conical
        fallback("Pharmacies", 0xE3BD, "/pharmacies", "PHARMACY:READ"), // pill
        fallback("Clinics", 0xE1CC, "/clinics", "CLINIC:READ"),         // building
    };
}

namespace ShellNavigationRules {

std::optional<EntityContext> entityContextOf(const QString &location)
{
    // Segments of the path alone, each decoded on its own so that an encoded "/" inside an
    // id stays inside it.
    QString path = QUrl(location).path(QUrl::FullyEncoded);
    if (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    // "/labs/7/tests?x=1" arrives here as "labs/7/tests" and splits into "labs", "7" and "tests";
    // the first two give ("LAB", "7").
    const QStringList segments = path.split(QLatin1Char('/'));
    if (path.isEmpty() || segments.size() < 2)
        return std::nullopt;
    static const QList<QPair<QLatin1String, QLatin1String>> sections{
        {QLatin1String("labs"), QLatin1String("LAB")},
        {QLatin1String("pharmacies"), QLatin1String("PHARMACY")},
        {QLatin1String("clinics"), QLatin1String("CLINIC")},
    };
    const QString first = QUrl::fromPercentEncoding(segments.at(0).toUtf8());
    for (const auto &[segment, entity] : sections) {
        if (first == segment)
            return EntityContext{entity, QUrl::fromPercentEncoding(segments.at(1).toUtf8())};
    }
    return std::nullopt;
}

QList<NavDestination> globalDestinations(const std::optional<AccessDescriptor> &descriptor,
                                         const CapabilityAuthorizer &authorizer)
{
    QList<NavDestination> result;
    // A descriptor with items settles the list by itself. If every item carries an entity id the
    // result is empty, and the fallback entries are not used.
    if (descriptor && !descriptor->navigation.isEmpty()) {
        for (const NavItem &item : descriptor->navigation) {
            if (!item.entityId)
                result.append(NavDestination::fromNavItem(item));
        }
        sortByOrder(result);
        return result;
    }
    for (const NavDestination &d : NavDestination::fallbackDestinations()) {
        if (!d.requiredCapability || authorizer.isEmpty() || authorizer.hasCapability(*d.requiredCapability))
            result.append(d);
    }
    return result;
}

QList<NavDestination> entityDestinations(const AccessDescriptor &descriptor, const QString &entityId)
{
    QList<NavDestination> result;
    for (const NavItem &item : descriptor.navigation) {
        // An item without an entity id never equals the id asked for, even an empty one, so global
        // items stay out.
        if (item.entityId == entityId)
            result.append(NavDestination::fromNavItem(item));
    }
    sortByOrder(result);
    return result;
}

QString activeRoute(const QList<NavDestination> &destinations, const QString &location)
{
    // Points into the caller's list, which is not modified here; the route is copied out before
    // returning.
    const NavDestination *candidate = nullptr;
    for (const NavDestination &d : destinations) {
        // For "/labs/7/tests" both "/labs" and "/labs/7" match, and the longer "/labs/7" wins. On
        // equal length the earlier entry stays, so the order of the list matters.
        if (d.matches(location) && (!candidate || d.route.size() > candidate->route.size()))
            candidate = &d;
    }
    return candidate ? candidate->route : QString();
}

qsizetype barCount(qsizetype destinations)
{
    // Four destinations all fit. Five give 3, because the fourth place is then taken by the "More"
    // item.
    return destinations > maxBarItems ? maxBarItems - 1 : destinations;
}

} // namespace ShellNavigationRules

} // namespace velto

/*
 * Turns the location that the view writes in into the drawer's rows, and a picked row into a
 * navigation. The rows are not stored: items() builds them on each read, and locationChanged is
 * also their notify signal, so a new location makes bindings read them again.
 */
#include "custom_drawer_controller.h"

#include "app_context.h"
#include "nav_destination.h"
#include "navigator.h"
#include "profile_menu_controller.h"

namespace velto {

CustomDrawerController::CustomDrawerController(QObject *parent) : QObject(parent) {}

void CustomDrawerController::setLocation(const QString &location)
{
    if (location == m_location)
        return;
    m_location = location;
    emit locationChanged();
}

QVariantList CustomDrawerController::items() const
{
    // The drawer's sections are the shell's fallback destinations, shown to everyone.
    QVariantList items;
    for (const NavDestination &d : NavDestination::fallbackDestinations()) {
        // With "/labs/7" as the location no row is selected, because the comparison is exact and
        // does not use matches().
        items.append(QVariantMap{{QStringLiteral("label"), d.label},
                                 {QStringLiteral("glyph"), QVariant::fromValue(d.icon)},
                                 {QStringLiteral("route"), d.route},
                                 {QStringLiteral("selected"), d.route == m_location}});
    }
    return items;
}

void CustomDrawerController::choose(const QString &route)
{
    // m_location is not touched here; the selection moves only once the view writes the new
    // location back.
    if (route == m_location)
        return;
    if (AppContext *context = AppContext::current())
        context->navigator()->go(route);
}

void CustomDrawerController::logout()
{
    ProfileMenuController::signOut();
}

} // namespace velto

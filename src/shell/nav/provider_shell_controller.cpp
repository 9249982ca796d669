/*
 * Derives the whole navigation state from three inputs: the location, the access descriptor and
 * the capabilities. A change in any of them leads to rebuild(), which computes the global and
 * entity lists, finds the active route over both, and hands the results to four models that live
 * as long as the controller. An entity's own descriptor may arrive later; rebuild() then first
 * shows the entity list empty and runs again once the answer is there.
 */
#include "provider_shell_controller.h"

#include "app_context.h"
#include "future_helper.h"
#include "nav_destination_model.h"
#include "navigator.h"

namespace velto {

ProviderShellController::ProviderShellController(QObject *parent)
    : QObject(parent), m_context(AppContext::current()), m_global(new NavDestinationModel(this)),
      m_entity(new NavDestinationModel(this)), m_bar(new NavDestinationModel(this)),
      m_more(new NavDestinationModel(this))
{
    if (m_context) {
        // Connected before the descriptor is first asked for, so its announcement cannot be
        // missed.
        connect(&m_context->access(), &AccessProvider::descriptorChanged, this, &ProviderShellController::rebuild);
        connect(&m_context->capabilities(), &CapabilityService::authorizerChanged, this,
                &ProviderShellController::rebuild);
        // The descriptor is fetched on first watch; it announces itself when it lands.
        m_context->access().descriptor();
    }
    // Fills the models at once, before a location is set; without a context they get the fallback
    // entries.
    rebuild();
}

void ProviderShellController::setLocation(const QString &location)
{
    if (location == m_location)
        return;
    m_location = location;
    // Emitted before the rebuild, so handlers of this signal still see the previous destinations;
    // destinationsChanged tells when the new ones are in place.
    emit locationChanged();
    rebuild();
}

bool ProviderShellController::hasMore() const
{
    return m_more->rowCount() > 0;
}

bool ProviderShellController::moreSelected() const
{
    return m_more->hasSelected();
}

void ProviderShellController::setUp(int windowWidth)
{
    // Once per shell: later width changes leave the rail as the user last set it.
    if (m_setUp)
        return;
    m_setUp = true;
    const bool extended = windowWidth >= extendedFromWidth;
    // The rail starts collapsed, so a window of 899 px emits nothing and one of 900 px emits once.
    if (extended != m_extended) {
        m_extended = extended;
        emit extendedChanged();
    }
}

void ProviderShellController::toggleExtended()
{
    m_extended = !m_extended;
    emit extendedChanged();
}

void ProviderShellController::choose(const QString &route)
{
    if (route == m_location || !m_context)
        return;
    m_context->navigator()->go(route);
}

void ProviderShellController::goHome()
{
    choose(QStringLiteral("/dashboard"));
}

QList<NavDestination> ProviderShellController::entityDestinationsFor(const EntityContext &context)
{
    // The main descriptor is tried first, and the entity's own one is asked for only when the main
    // one has no items for this id. Without a main descriptor nothing is fetched.
    const AccessProvider::Value &descriptor = m_context->access().current();
    if (!descriptor)
        return {};
    QList<NavDestination> result = ShellNavigationRules::entityDestinations(*descriptor, context.entityId);
    if (!result.isEmpty())
        return result;

    // The entity's own descriptor, fetched once per entity and kept by the provider.
    QFuture<AccessProvider::Value> fetch = m_context->access().context(context.entity, context.entityId);
    if (fetch.isFinished()) {
        // A finished future may carry no result, and the result itself may be empty; both leave
        // the entity list empty.
        if (fetch.resultCount() > 0 && fetch.result())
            result = ShellNavigationRules::entityDestinations(*fetch.result(), context.entityId);
        return result;
    }
    // A rebuild for another reason during the wait must not attach a second continuation for the
    // same entity.
    if (m_awaitedContext == context)
        return result;
    m_awaitedContext = context;
    // The shell may be gone before the answer.
    continueWith(fetch, this, [this](const AccessProvider::Value &) {
        // Cleared before the rebuild, which comes back through this method and must not find the
        // entity still marked as awaited.
        m_awaitedContext.reset();
        rebuild();
    });
    return result;
}

void ProviderShellController::rebuild()
{
    QList<NavDestination> global;
    QList<NavDestination> entity;
    if (m_context) {
        global = ShellNavigationRules::globalDestinations(m_context->access().current(),
                                                          m_context->capabilities().authorizer());
        if (const std::optional<EntityContext> context = ShellNavigationRules::entityContextOf(m_location))
            entity = entityDestinationsFor(*context);
    } else {
        global = ShellNavigationRules::globalDestinations(std::nullopt, CapabilityAuthorizer());
    }
    // Global entries come first, which gives them the bar's places first and lets them win a tie
    // between routes of equal length.
    const QList<NavDestination> all = global + entity;
    const QString active = ShellNavigationRules::activeRoute(all, m_location);
    // Four global and two entity entries make six: three go on the bar and three to the sheet.
    const qsizetype onBar = ShellNavigationRules::barCount(all.size());

    // Has to be worked out before the set() calls below overwrite the old lists. The bar and the
    // sheet are cut from the same list, so they need no comparison of their own.
    const bool changed = active != m_activeRoute || all != m_global->destinations() + m_entity->destinations();
    m_activeRoute = active;
    m_global->set(global, active);
    m_entity->set(entity, active);
    m_bar->set(all.mid(0, onBar), active);
    m_more->set(all.mid(onBar), active);
    // Emitted last because hasMore() and moreSelected() read the sheet's model, which must already
    // hold the new rows.
    if (changed)
        emit destinationsChanged();
}

} // namespace velto

/*
 * Finds an event or action by code in the order's optional lists; the result points into the given
 * order and must not outlive it.
 */
#include "order_offers.h"

namespace velto::orders {

const LabOrderEvent *offeredEvent(const LabOrderItem &order, const QString &code)
{
    if (!order.allowedEvents)
        return nullptr;
    for (const LabOrderEvent &event : *order.allowedEvents) {
        if (event.event == code)
            return &event;
    }
    return nullptr;
}

const LabOrderAction *enabledAction(const LabOrderItem &order, const QString &code)
{
    if (!order.allowedActions)
        return nullptr;
    for (const LabOrderAction &action : *order.allowedActions) {
        // The first match decides: if it is disabled, later entries are not tried.
        if (action.action == code)
            return action.enabled ? &action : nullptr;
    }
    return nullptr;
}

} // namespace velto::orders

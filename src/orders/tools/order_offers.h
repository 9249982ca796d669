#pragma once

#include "order/lab_order_item.h"

namespace velto::orders {

// The first allowed event of the code; null when the order does not offer it.
const LabOrderEvent *offeredEvent(const LabOrderItem &order, const QString &code);
// The first allowed action of the code that is enabled; null when there is none.
const LabOrderAction *enabledAction(const LabOrderItem &order, const QString &code);

} // namespace velto::orders

/*
 * Gives the order screens their permission check, their route and the packing of an order into a
 * QVariant. Permission is read from the current application context on each call, so nothing is
 * cached.
 */
#include "order_access.h"

#include "route_table.h"

#include "app_context.h"
#include "capability_service.h"
#include "router.h"

namespace velto::orders {

CapabilityService *capabilities()
{
    AppContext *context = AppContext::current();
    return context ? &context->capabilities() : nullptr;
}

bool canViewOrders()
{
    const CapabilityService *service = capabilities();
    // Without an application context the answer is no.
    return service && service->hasCapability(QString::fromLatin1(viewCapability));
}

QString orderLocation(const QString &labId, const QString &orderId)
{
    return RouteTable::location(QStringLiteral("SingleOrderScreen"), {{"labId", labId}, {"orderId", orderId}});
}

QVariant toVariant(const LabOrderItem &order)
{
    return QVariant::fromValue(order);
}

std::optional<LabOrderItem> fromVariant(const QVariant &value)
{
    // Without this check, value() would turn a foreign type into a default-constructed order
    // instead of reporting that there is none.
    if (value.metaType() != QMetaType::fromType<LabOrderItem>())
        return std::nullopt;
    return value.value<LabOrderItem>();
}

} // namespace velto::orders

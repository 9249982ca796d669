#include "order_access.h"

#include "app_context.h"
#include "capability_service.h"
#include "router.h"

namespace velto::orders {

CapabilityService *capabilities()
{
    AppContext *context = AppContext::current();
    return context ? &context->capabilities() : nullptr;
}

Navigator *navigator()
{
    return AppContext::currentNavigator();
}

bool canViewOrders()
{
    const CapabilityService *service = capabilities();
    return service && service->hasCapability(QString::fromLatin1(viewCapability));
}

QString orderLocation(const QString &labId, const QString &orderId)
{
    return QStringLiteral("/labs/") + Router::segment(labId) + QStringLiteral("/orders/") + Router::segment(orderId);
}

QVariant toVariant(const LabOrderItem &order)
{
    return QVariant::fromValue(order);
}

std::optional<LabOrderItem> fromVariant(const QVariant &value)
{
    if (value.metaType() != QMetaType::fromType<LabOrderItem>())
        return std::nullopt;
    return value.value<LabOrderItem>();
}

} // namespace velto::orders

#pragma once

#include "order/lab_order_item.h"

#include <QMetaType>
#include <QString>
#include <QVariant>

#include <optional>

// An order travels through QML as an opaque value: a card hands the order that the
// backend returned to its screen unchanged.
Q_DECLARE_METATYPE(velto::LabOrderItem)

namespace velto {

class CapabilityService;
class Navigator;

namespace orders {

// The capability that every order screen needs.
inline constexpr const char *viewCapability = "LAB_ORDR:VIEW";
// The kind the order page announces a changed order as, and the order list hears.
inline constexpr const char *recordKind = "order";

// The published application context's capabilities; null without one.
CapabilityService *capabilities();
// Asked before each order request.
bool canViewOrders();

// "/labs/{labId}/orders/{orderId}", each id as one encoded segment.
QString orderLocation(const QString &labId, const QString &orderId);

// The order in a QVariant, and back (nothing for any other value).
QVariant toVariant(const LabOrderItem &order);
std::optional<LabOrderItem> fromVariant(const QVariant &value);

} // namespace orders

} // namespace velto

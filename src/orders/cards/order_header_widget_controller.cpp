/*
 * Prepares what an order header shows: title, department, service type, status, origin chips,
 * creation time, prescriber and reason. Values are computed on each read from the stored order,
 * the current theme and the published UI configuration, with nothing cached. That is why a theme
 * or configuration change only has to emit changed(). Colours and icons come from the
 * configuration's resolver when there is one, and from fixed defaults otherwise.
 */
#include "order_header_widget_controller.h"

#include "data_helper.h"
#include "icon_helper.h"
#include "lab_order_ui_config_notifier.h"
#include "order_access.h"
#include "order_card_format.h"
#include "theme.h"
#include "uiconfig_resolver.h"

namespace velto {

namespace {

QVariantMap chip(const QString &label, const QColor &color, const IconGlyph &icon)
{
    return QVariantMap{{QStringLiteral("label"), label},
                       {QStringLiteral("color"), color},
                       {QStringLiteral("icon"), QVariant::fromValue(icon)}};
}

} // namespace

OrderHeaderWidgetController::OrderHeaderWidgetController(QObject *parent) : QObject(parent)
{
    // Both sources outlive a single header; Qt drops the connections when this object is
    // destroyed.
    connect(Theme::instance(), &Theme::themeChanged, this, &OrderHeaderWidgetController::changed);
    connect(LabOrderUIConfigNotifier::instance(), &LabOrderUIConfigNotifier::stateChanged, this,
            &OrderHeaderWidgetController::changed);
}

void OrderHeaderWidgetController::setOrder(const QVariant &order)
{
    // The original value and its decoded form are replaced together, before either signal, so a
    // handler never sees one order's value with another's details. If decoding fails, m_order is
    // empty and the getters return empty results.
    m_orderValue = order;
    m_order = orders::fromVariant(order);
    emit orderChanged();
    emit changed();
}

void OrderHeaderWidgetController::setOrder(const LabOrderItem &order)
{
    // Goes through the variant overload so that both stored forms stay in step and the signals are
    // emitted in one place.
    setOrder(orders::toVariant(order));
}

void OrderHeaderWidgetController::setDesktop(bool desktop)
{
    // Setting the same layout again emits nothing, which spares the view a needless re-read.
    if (m_desktop == desktop)
        return;
    m_desktop = desktop;
    emit changed();
}

OrderHeaderWidgetController::Looks OrderHeaderWidgetController::looksOf(const LabOrderItem &order,
                                                                        const UIConfigResolver *resolver,
                                                                        const SemanticColors &colors)
{
    // With a configuration, the raw stage and the department and service type values are the
    // lookup keys; the labels play no part. The resolver takes the full theme data, so the colors
    // argument serves only the fallback below.
    if (resolver) {
        const ThemeData &theme = Theme::instance()->data();
        return {resolver->getStageColor(order.stage, theme),
                resolver->getDepartmentColor(order.department.value, theme),
                resolver->getDepartmentIcon(order.department.value),
                resolver->getServiceTypeColor(order.serviceType.value, theme),
                resolver->getServiceTypeIcon(order.serviceType.value)};
    }
    // Without a configuration only the stage colour still depends on the order. Each department
    // gets the info colour and the building icon, and each service type gets the primary colour
    // and the truck icon.
    return {DataHelper::getLabOrderStatusColor(order.stage), colors.info,
            IconHelper::getLucideIcon(QStringLiteral("building-2")), colors.primary,
            IconHelper::getLucideIcon(QStringLiteral("truck"))};
}

// Dereferences m_order unchecked, so callers must first make sure that an order is set.
OrderHeaderWidgetController::Looks OrderHeaderWidgetController::looks() const
{
    // The published resolver, not a copy of the whole configuration per chip.
    const UIConfigResolverObject *resolver = LabOrderUIConfigNotifier::instance()->resolverObject();
    return looksOf(*m_order, resolver ? &resolver->resolver() : nullptr, Theme::instance()->colors());
}

QString OrderHeaderWidgetController::title() const
{
    if (!m_order)
        return QString();
    // For the id "A12" a desktop layout shows "Order #A12" and a narrow one just "A12".
    return m_desktop ? QStringLiteral("Order #") + m_order->id : m_order->id;
}

QVariantMap OrderHeaderWidgetController::department() const
{
    if (!m_order)
        return {};
    // The whole set of looks is resolved although only two of its fields are used here, which
    // keeps the choice between configuration and defaults in one function.
    const Looks l = looks();
    return chip(m_order->department.label, l.department, l.departmentIcon);
}

QVariantMap OrderHeaderWidgetController::serviceType() const
{
    if (!m_order)
        return {};
    const Looks l = looks();
    return chip(m_order->serviceType.label, l.serviceType, l.serviceTypeIcon);
}

QVariantMap OrderHeaderWidgetController::status() const
{
    if (!m_order)
        return {};
    // The text is the order's own status label, while the colour follows from its stage.
    return QVariantMap{{QStringLiteral("label"), m_order->statusLabel}, {QStringLiteral("color"), looks().stage}};
}

QVariantList OrderHeaderWidgetController::originChips() const
{
    if (!m_order)
        return {};
    return orders::originChipMaps(orders::originChips(m_order->channel, m_order->checkoutSource, m_order->partnerType,
                                                      Theme::instance()->colors()));
}

QString OrderHeaderWidgetController::createdText() const
{
    // The current time is taken at each read, so "Today" can turn into "Yesterday" only when
    // something makes the view read this again.
    return m_order ? orders::formatCreatedAt(m_order->createdAt) : QString();
}

QVariantMap OrderHeaderWidgetController::prescriber() const
{
    if (!m_order || !m_order->prescribedDoctor)
        return {};
    // Any prescriber type other than DOCTOR gets the plain user icon; the flag lets the view tell
    // the two apart without looking at the icon.
    const bool doctor = m_order->prescriberType == PrescriberType::DOCTOR;
    return QVariantMap{{QStringLiteral("text"), QStringLiteral("Prescribed by: ") + m_order->prescribedDoctor->name},
                       {QStringLiteral("icon"), QVariant::fromValue(IconHelper::getLucideIcon(
                                                    doctor ? QStringLiteral("stethoscope") : QStringLiteral("user")))},
                       {QStringLiteral("doctor"), doctor}};
}

QVariantMap OrderHeaderWidgetController::reason() const
{
    if (!m_order)
        return {};
    // Only one reason is shown. An order that carries both shows the reschedule reason, and the
    // cancellation reason appears only when there is no other.
    if (m_order->rescheduleReason) {
        return QVariantMap{
            {QStringLiteral("text"), *m_order->rescheduleReason},
            {QStringLiteral("icon"), QVariant::fromValue(IconHelper::getLucideIcon(QStringLiteral("calendar-clock")))}};
    }
    if (m_order->cancellationReason) {
        return QVariantMap{
            {QStringLiteral("text"), *m_order->cancellationReason},
            {QStringLiteral("icon"), QVariant::fromValue(IconHelper::getLucideIcon(QStringLiteral("circle-x")))}};
    }
    return {};
}

} // namespace velto

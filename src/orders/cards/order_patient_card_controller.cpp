/*
 * Feeds a patient card from one order: setting the order decodes it into a typed copy, and the
 * rows and the call and message flags are worked out from that copy on each read. Both contact
 * actions go through one routine, which picks a number, builds the link, launches it and shows a
 * toast on failure. Each action has its own busy flag, so a launch under way blocks a second of
 * its own kind but not the other.
 */
#include "order_patient_card_controller.h"

#include "icon_helper.h"
#include "json_fwd.h"
#include "json_value.h"
#include "order_access.h"
#include "order_offers.h"
#include "order_tools_controller.h"
#include "url_launcher.h"
#include "widget_helper.h"

#include <QPointer>
#include <QVariantMap>

#include <nlohmann/json.hpp>

namespace velto {

namespace {

QVariantMap row(const char *key, const QString &label, const QString &value, const IconGlyph &icon)
{
    return QVariantMap{{QStringLiteral("key"), QString::fromLatin1(key)},
                       {QStringLiteral("label"), label},
                       {QStringLiteral("value"), value},
                       {QStringLiteral("icon"), QVariant::fromValue(icon)}};
}

} // namespace

OrderPatientCardController::OrderPatientCardController(QObject *parent) : QObject(parent) {}

void OrderPatientCardController::setOrder(const QVariant &order)
{
    // The value is kept as it came, so the getter returns it unchanged even when it does not
    // decode and m_order ends up empty.
    m_orderValue = order;
    m_order = orders::fromVariant(order);
    emit orderChanged();
}

void OrderPatientCardController::setOrder(const LabOrderItem &order)
{
    setOrder(orders::toVariant(order));
}

QString OrderPatientCardController::details(const ConsumerProfile &patient)
{
    // Joining a list leaves no stray bullet when one part is missing: an age of 34 without a
    // gender gives "34 yrs".
    QStringList parts;
    if (patient.gender)
        parts << *patient.gender;
    if (patient.age)
        parts << QString::number(*patient.age) + QStringLiteral(" yrs");
    return parts.join(QStringLiteral(" \u2022 "));
}

QVariantList OrderPatientCardController::rows() const
{
    QVariantList out;
    if (!m_order)
        return out;
    const ConsumerProfile &p = m_order->patient;
    // The name row is added even when the name is empty; the rows below are skipped when they have
    // nothing to show.
    out.append(row("name", QStringLiteral("Name"), p.name, IconHelper::lucide(0xE468)));
    if (!p.phone.isEmpty())
        out.append(row("phone", QStringLiteral("Phone"), p.phone, IconHelper::getLucideIcon(QStringLiteral("phone"))));
    if (p.email && !p.email->isEmpty())
        out.append(row("email", QStringLiteral("Email"), *p.email, IconHelper::getLucideIcon(QStringLiteral("mail"))));
    if (p.gender || p.age)
        out.append(
            row("details", QStringLiteral("Details"), details(p), IconHelper::getLucideIcon(QStringLiteral("info"))));
    return out;
}

bool OrderPatientCardController::canCall() const
{
    return m_order && orders::enabledAction(*m_order, QStringLiteral("CALL_CUSTOMER"));
}

bool OrderPatientCardController::canMessage() const
{
    return m_order && orders::enabledAction(*m_order, QStringLiteral("MESSAGE_CUSTOMER"));
}

std::optional<QString> OrderPatientCardController::resolvePhone(const LabOrderItem &order)
{
    if (const LabOrderAction *action = orders::enabledAction(order, QStringLiteral("CALL_CUSTOMER"))) {
        if (action->payload) {
            const Json &payload = action->payload->json();
            const auto phone = payload.find("phone");
            // The type test must come before get, because nlohmann::json throws when a non-string
            // is read as a string.
            if (phone != payload.end() && phone->is_string() && !phone->get<std::string>().empty())
                return QString::fromStdString(phone->get<std::string>());
        }
    }
    if (order.patient.phone.isEmpty())
        return std::nullopt;
    return order.patient.phone;
}

void OrderPatientCardController::call()
{
    contact(&OrderToolsController::telLink, m_calling, QStringLiteral("Could not open phone app"));
}

void OrderPatientCardController::message()
{
    contact(&OrderToolsController::smsLink, m_messaging, QStringLiteral("Could not open messages app"));
}

void OrderPatientCardController::contact(QUrl (*link)(const QString &), bool &busy, const QString &failure)
{
    // The flag is a reference to the caller's member, so this turns away a repeated tap while that
    // launch is still running.
    if (!m_order || busy)
        return;
    const std::optional<QString> number = resolvePhone(*m_order);
    if (!number) {
        WidgetHelper::instance()->showToast(QStringLiteral("Phone number not available"), QStringLiteral("error"));
        return;
    }
    busy = true;
    emit busyChanged();
    // The number is only ever the link's path: it cannot add a query or change the scheme.
    const QUrl uri = link(*number);
    // The controller may be destroyed during the launch or the toast. busy refers to one of its
    // members, so it may be written again only after the pointer is checked.
    QPointer<OrderPatientCardController> self(this);
    if (!uri.isValid() || !UrlLauncher::launch(uri))
        WidgetHelper::instance()->showToast(failure, QStringLiteral("error"));
    if (!self)
        return;
    busy = false;
    emit busyChanged();
}

} // namespace velto

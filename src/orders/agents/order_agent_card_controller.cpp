/*
 * Turns a lab order, the signed-in user's id and the tracker state into what the agent card shows,
 * and carries out the card's actions. A new input value leads to derive(), which rebuilds the
 * whole AgentView and emits changed(), so no flag outlives the order it came from. call(), track()
 * and viewProfile() open a link or page directly, while reassignTo() goes through the ActionRunner
 * with a confirmation and reports by updated(). A reassignment does not alter the order held here;
 * a new one comes in through setOrder().
 */
#include "order_agent_card_controller.h"

#include "url_encoding.h"

#include "screen_context.h"

#include "route_table.h"

#include "navigator.h"
#include "order/lab_order_api.h"
#include "order_access.h"
#include "order_answer.h"
#include "order_offers.h"
#include "router.h"
#include "url_launcher.h"
#include "widget_helper.h"

#include <nlohmann/json.hpp>

namespace velto {

AgentView AgentView::of(const LabOrderItem &order, const QString &userId, bool trackerRunning)
{
    AgentView v;
    v.phlebotomist = order.phlebotomist.has_value();
    v.hasAgent = v.phlebotomist || order.technician.has_value();
    v.title = v.phlebotomist ? QStringLiteral("Phlebotomist") : QStringLiteral("Field Technician");
    if (order.phlebotomist) {
        v.agentId = order.phlebotomist->id;
        v.agentName = order.phlebotomist->name;
        v.agentPhone = order.phlebotomist->phone;
    } else if (order.technician) {
        v.agentId = order.technician->id;
        v.agentName = order.technician->name;
        v.agentPhone = order.technician->phone;
    } else {
        v.agentName = QStringLiteral("Agent");
    }
    // Without an agent nothing is drawn, so the flags below only matter with one.
    v.assignedToMe = v.hasAgent && !userId.isEmpty() && v.agentId == userId;
    // With agent id 7, user id 7 and the tracker running, the card's label is "Live"; with the
    // tracker stopped it is "Track", and showTrack is true in both cases. An empty user id matches
    // no agent, not even one whose id is empty.
    v.live = v.assignedToMe && trackerRunning;
    // Stays empty when a phlebotomist is present too, since the card then shows that agent and not
    // the technician.
    if (!v.phlebotomist && order.technician && order.equipmentDetails && !order.equipmentDetails->isEmpty())
        v.equipment = QStringLiteral("Equipment: ") + *order.equipmentDetails;
    // The enabled action alone is not enough: without a phone number call() returns at once.
    v.showCall = orders::enabledAction(order, QStringLiteral("CALL_AGENT")) && !v.agentPhone.isEmpty();
    v.showReassign = orders::offeredEvent(order, QStringLiteral("ASSIGN_AGENT"));
    v.showProfile = orders::enabledAction(order, QStringLiteral("VIEW_AGENT_PROFILE"));
    v.showTrack = v.assignedToMe;
    return v;
}

namespace {
// The runner's key for a reassignment; reassigning() asks about the same key that reassignTo()
// runs under.
constexpr char kReassign[] = "reassign";
} // namespace

OrderAgentCardController::OrderAgentCardController(QObject *parent) : QObject(parent), m_actions(new ActionRunner(this))
{
    connect(m_actions, &ActionRunner::busyChanged, this, &OrderAgentCardController::busyChanged);
}

bool OrderAgentCardController::reassigning() const
{
    return m_actions->isBusy(QString::fromLatin1(kReassign));
}

QVariant OrderAgentCardController::order() const
{
    return m_order ? orders::toVariant(*m_order) : QVariant();
}

void OrderAgentCardController::setOrder(const QVariant &order)
{
    // A value that does not convert to an order leaves the present order and view as they are.
    if (const std::optional<LabOrderItem> item = orders::fromVariant(order))
        setOrder(*item);
}

void OrderAgentCardController::setOrder(const LabOrderItem &order)
{
    m_order = order;
    derive();
}

void OrderAgentCardController::setUserId(const QString &userId)
{
    if (m_userId == userId)
        return;
    m_userId = userId;
    derive();
}

void OrderAgentCardController::setTrackerRunning(bool running)
{
    if (m_trackerRunning == running)
        return;
    m_trackerRunning = running;
    derive();
}

void OrderAgentCardController::derive()
{
    // Without an order the view is a default one, with all its flags false.
    m_view = m_order ? AgentView::of(*m_order, m_userId, m_trackerRunning) : AgentView();
    emit changed();
}

QString OrderAgentCardController::selector() const
{
    return m_view.phlebotomist ? QStringLiteral("PhlebotomistSelector") : QStringLiteral("TechnicianSelector");
}

void OrderAgentCardController::call()
{
    if (m_calling || m_view.agentPhone.isEmpty())
        return;
    // Held while launch() runs, so a call() that comes in meanwhile returns early.
    m_calling = true;
    emit busyChanged();
    QUrl link;
    link.setScheme(QStringLiteral("tel"));
    // The number is the link's path, giving the form tel:number without a host.
    link.setPath(m_view.agentPhone);
    if (!UrlLauncher::launch(link))
        WidgetHelper::instance()->showToast(QStringLiteral("Could not open phone app"), QStringLiteral("error"));
    m_calling = false;
    emit busyChanged();
}

void OrderAgentCardController::track()
{
    if (!m_order || m_userId.isEmpty())
        return;
    const QString to = RouteTable::location(
        QStringLiteral("LocationTrackerScreen"),
        {{"userId", m_userId}, {"entity", QStringLiteral("LAB_ORDER")}, {"entityId", m_order->id}});
    if (!to.isEmpty())
        ScreenContext::currentNavigator()->push(to);
}

void OrderAgentCardController::viewProfile()
{
    if (!m_order)
        return;
    // A route string in the enabled action's payload wins. Without the action, its payload or a
    // string route, the page is built from the agent's id.
    const LabOrderAction *action = orders::enabledAction(*m_order, QStringLiteral("VIEW_AGENT_PROFILE"));
    if (action && action->payload) {
        const Json &payload = action->payload->json();
        const auto route = payload.find("route");
        if (route != payload.end() && route->is_string()) {
            ScreenContext::currentNavigator()->push(QString::fromStdString(route->get<std::string>()));
            return;
        }
    }
    if (!m_view.agentId.isEmpty())
        ScreenContext::currentNavigator()->push(QStringLiteral("/agent/") + pathSegment(m_view.agentId));
}

void OrderAgentCardController::reassignTo(const QString &value, const QString &label)
{
    if (!m_order)
        return;
    const LabOrderEvent *event = orders::offeredEvent(*m_order, QStringLiteral("ASSIGN_AGENT"));
    // These values are copied out of the order, so a setOrder() before the call runs cannot change
    // which order is reassigned.
    const QString title = m_view.title;
    const QString labId = m_order->labId;
    const QString orderId = m_order->id;
    const Json metadata{{"agentId", value.toStdString()},
                        {"agentName", label.toStdString()},
                        {"agentType", m_order->phlebotomist ? "PHLEBOTOMIST" : "TECHNICIAN"}};
    Action reassign;
    // The event's own texts take precedence, each by itself: an event with only a title still gets
    // the built-in message.
    reassign.confirmation = ActionPrompt{
        event && event->confirmationTitle ? *event->confirmationTitle : QStringLiteral("Reassign ") + title,
        event && event->confirmationMessage ? *event->confirmationMessage
                                            : QStringLiteral("Are you sure you want to reassign to ") + label + u'?'};
    reassign.call = [labId, orderId, metadata](const std::optional<QString> &) {
        return orders::actionAnswer(
            LabOrderApi().performTransition(QStringLiteral("ASSIGN_AGENT"), labId, orderId, std::nullopt, &metadata));
    };
    reassign.successText = title + QStringLiteral(" reassigned to ") + label;
    reassign.errorPrefix = QStringLiteral("Error reassigning: ");
    m_actions->run(QString::fromLatin1(kReassign), reassign,
                   [this](ActionRunner::Outcome outcome, const ActionAnswer &answer) {
                       // An outcome other than the three tested here emits nothing.
                       if (outcome == ActionRunner::Succeeded)
                           emit updated(answer.data);
                       // The server may have applied it all the same: fetch the order again.
                       else if (outcome == ActionRunner::Refused || outcome == ActionRunner::Failed)
                           emit updated(QVariant());
                   });
}

} // namespace velto

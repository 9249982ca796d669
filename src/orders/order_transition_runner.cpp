/*
 * Runs order events as server requests through an ActionRunner, which tracks what is busy by event
 * code. run() adds the prompts an event asks for, while runWithPayload() sends data already
 * chosen; both build the request in transition() and pass it to start(). A success emits
 * `updated`, and a refused or failed request makes reload() fetch the order again.
 */
#include "order_transition_runner.h"

#include "future_helper.h"
#include "order/lab_order_api.h"
#include "order/order_event_endpoint.h"
#include "order_access.h"
#include "order_answer.h"

#include <QLoggingCategory>

#include <nlohmann/json.hpp>

Q_LOGGING_CATEGORY(lcOrderTransition, "velto.orders.transition")

namespace velto {

TransitionPolicy TransitionPolicy::actionsCard()
{
    return TransitionPolicy{QStringLiteral("Add a reason..."), true, true};
}

TransitionPolicy TransitionPolicy::listCard()
{
    return TransitionPolicy{QStringLiteral("Add a reason\u2026"), false, false};
}

OrderTransitionRunner::OrderTransitionRunner(TransitionPolicy policy, QObject *parent)
    : QObject(parent), m_policy(std::move(policy)), m_actions(new ActionRunner(this))
{
    connect(m_actions, &ActionRunner::busyChanged, this, &OrderTransitionRunner::busyChanged);
    connect(m_actions, &ActionRunner::finished, this, [this](const QString &code) { emit finished(code); });
}

bool OrderTransitionRunner::isBusy(const QString &code) const
{
    return m_actions->isBusy(code);
}

void OrderTransitionRunner::run(const LabOrderEvent &event, const QString &labId, const QString &orderId)
{
    if (m_policy.logCall)
        qCInfo(lcOrderTransition).noquote() << "calling transition with event " + event.toString();
    Action action = transition(event.event, labId, orderId, nullptr);
    // One title serves both prompts: an event labelled "Cancel" without a confirmation title shows
    // "Cancel" on each.
    const QString title = event.confirmationTitle.value_or(event.label);
    if (event.requiresConfirmation)
        action.confirmation = ActionPrompt{
            title, event.confirmationMessage.value_or(QStringLiteral("Are you sure you want to proceed?"))};
    // Some codes need remarks whatever the event's own flag says.
    if (event.requiresRemarks || OrderEventEndpoint::alwaysRequiresRemarks(event.event))
        action.remarks = ActionPrompt{title, event.remarksPrompt.value_or(m_policy.remarksHint)};
    start(event.event, labId, orderId, action);
}

void OrderTransitionRunner::runWithPayload(const QString &code, const QString &labId, const QString &orderId,
                                           const Json &payload)
{
    // No confirmation or remarks prompt is set on this action.
    start(code, labId, orderId, transition(code, labId, orderId, &payload));
}

Action OrderTransitionRunner::transition(const QString &code, const QString &labId, const QString &orderId,
                                         const Json *payload)
{
    Action action;
    // Copied: the call may start after the caller's payload is gone.
    const std::optional<Json> body = payload ? std::optional<Json>(*payload) : std::nullopt;
    action.call = [code, labId, orderId, body](const std::optional<QString> &remarks) {
        const LabOrderApi api;
        // Points into the lambda's own copy of the payload, or is null when there is none.
        const Json *sent = body ? &*body : nullptr;
        return orders::actionAnswer(
            OrderEventEndpoint::isSimple(code)
                ? api.callTypedEndpoint(labId, orderId, OrderEventEndpoint::pathFor(code), remarks, sent)
                : api.performTransition(code, labId, orderId, remarks, sent));
    };
    return action;
}

void OrderTransitionRunner::start(const QString &code, const QString &labId, const QString &orderId,
                                  const Action &action)
{
    m_actions->run(code, action, [this, labId, orderId](ActionRunner::Outcome outcome, const ActionAnswer &answer) {
        // A success without an order is reported, as an invalid value, only if the policy asks for
        // it; otherwise nothing is emitted and nothing reloaded. Outcomes other than success,
        // refusal and failure are ignored here.
        if (outcome == ActionRunner::Succeeded && (answer.data.isValid() || m_policy.reportWithoutOrder))
            emit updated(answer.data);
        else if (outcome == ActionRunner::Refused || outcome == ActionRunner::Failed)
            reload(labId, orderId);
    });
}

void OrderTransitionRunner::reload(const QString &labId, const QString &orderId)
{
    // A failed answer may still come from a server that applied the event (an answer that
    // does not read, a connection lost after the write): show the order as it now is, so
    // its buttons are the ones the server offers. Nothing more is shown when this fails.
    continueWith(
        LabOrderApi().getLabOrder(labId, orderId), this,
        [this](const ApiResponse<LabOrderItem> &answer) {
            // Without an order in the answer nothing is emitted, so listeners keep what they show.
            if (answer.success && answer.data)
                emit updated(orders::toVariant(*answer.data));
        },
        [](const std::exception &) {});
}

} // namespace velto

#include "order_transition_runner.h"

#include "order_answer.h"
#include "order/lab_order_api.h"
#include "order/order_event_endpoint.h"
#include "order_access.h"
#include "prompter.h"
#include "widget_helper.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPointer>

#include <nlohmann/json.hpp>

#include <exception>
#include <memory>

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
    : QObject(parent), m_policy(std::move(policy))
{
}

void OrderTransitionRunner::run(const LabOrderEvent &event, const QString &labId, const QString &orderId)
{
    if (m_policy.logCall)
        qCInfo(lcOrderTransition).noquote() << "calling transition with event " + event.toString();
    if (!event.requiresConfirmation) {
        askRemarks(event, labId, orderId);
        return;
    }
    const QString title = event.confirmationTitle.value_or(event.label);
    const QString message = event.confirmationMessage.value_or(QStringLiteral("Are you sure you want to proceed?"));
    const QPointer<OrderTransitionRunner> self(this);
    // Continued on the application object: the runner may be gone by the answer.
    Prompter::instance()->confirm(title, message).then(qApp, [self, event, labId, orderId](std::optional<bool> answer) {
        if (!self)
            return;
        if (answer.value_or(false))
            self->askRemarks(event, labId, orderId);
        else
            emit self->finished(event.event);
    });
}

void OrderTransitionRunner::askRemarks(const LabOrderEvent &event, const QString &labId, const QString &orderId)
{
    if (!event.requiresRemarks && !OrderEventEndpoint::alwaysRequiresRemarks(event.event)) {
        send(event.event, labId, orderId, std::nullopt, nullptr);
        return;
    }
    const QString title = event.confirmationTitle.value_or(event.label);
    const QString hint = event.remarksPrompt.value_or(m_policy.remarksHint);
    const QPointer<OrderTransitionRunner> self(this);
    const QString code = event.event;
    Prompter::instance()->askText(title, hint).then(qApp, [self, code, labId, orderId](std::optional<QString> remarks) {
        if (!self)
            return;
        if (remarks)
            self->send(code, labId, orderId, remarks, nullptr);
        else
            emit self->finished(code);
    });
}

void OrderTransitionRunner::runWithPayload(const QString &code, const QString &labId, const QString &orderId,
                                           const Json &payload)
{
    send(code, labId, orderId, std::nullopt, &payload);
}

void OrderTransitionRunner::send(const QString &code, const QString &labId, const QString &orderId,
                                 const std::optional<QString> &remarks, const Json *payload)
{
    setBusy(code, true);
    const LabOrderApi api;
    QFuture<ApiResponse<LabOrderItem>> request =
        OrderEventEndpoint::isSimple(code)
            ? api.callTypedEndpoint(labId, orderId, OrderEventEndpoint::pathFor(code), remarks, payload)
            : api.performTransition(code, labId, orderId, remarks, payload);
    const QPointer<OrderTransitionRunner> self(this);
    const auto done = [self, code] {
        self->setBusy(code, false);
        emit self->finished(code);
    };
    orders::handleOrderAnswer(
        request, this, QStringLiteral("Error: "),
        [self](const ApiResponse<LabOrderItem> &answer) {
            if (answer.data || self->m_policy.reportWithoutOrder)
                emit self->updated(answer.data ? orders::toVariant(*answer.data) : QVariant());
        },
        done, [self, labId, orderId] { self->reload(labId, orderId); });
}

void OrderTransitionRunner::reload(const QString &labId, const QString &orderId)
{
    // A failed answer may still come from a server that applied the event (an answer that
    // does not read, a connection lost after the write): show the order as it now is, so
    // its buttons are the ones the server offers. Nothing more is shown when this fails.
    const QPointer<OrderTransitionRunner> self(this);
    LabOrderApi()
        .getLabOrder(labId, orderId)
        .then(qApp,
              [self](const ApiResponse<LabOrderItem> &answer) {
                  if (self && answer.success && answer.data)
                      emit self->updated(orders::toVariant(*answer.data));
              })
        .onFailed(qApp, [](const std::exception &) {});
}

void OrderTransitionRunner::setBusy(const QString &code, bool busy)
{
    if (busy == m_busy.contains(code))
        return;
    if (busy)
        m_busy.insert(code);
    else
        m_busy.remove(code);
    emit busyChanged(code, busy);
}

} // namespace velto

#pragma once

#include "action_runner.h"
#include "json_fwd.h"
#include "order/order_workflow.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

namespace velto {

// Where the order screens' transition flows differ.
struct TransitionPolicy
{
    // The remarks field's hint when the event has no prompt of its own.
    QString remarksHint;
    // Whether a successful answer without an order is reported (the screen then
    // fetches the order again) or passed over.
    bool reportWithoutOrder = true;
    // Whether a console line names the event before the flow starts.
    bool logCall = true;

    // The detail screen's actions card.
    static TransitionPolicy actionsCard();
    // A card of the order list.
    static TransitionPolicy listCard();
};

// Runs an order's transitions: confirmation (when the event asks for it), remarks (when
// the event or the code's rule asks for them), then the busy flag of the code, the typed
// request (codes with a typed path) or the generic one, the answer's message as a snack
// bar, and the returned order (after a failure, the order fetched again), as rows of an
// ActionRunner (busy per code; a code in flight is not started again). Prompts go through
// Prompter::instance(). Dropped with its owner: an answer that arrives after the runner is
// gone shows and changes nothing.
class OrderTransitionRunner : public QObject
{
    Q_OBJECT

public:
    explicit OrderTransitionRunner(TransitionPolicy policy, QObject *parent = nullptr);

    const TransitionPolicy &policy() const { return m_policy; }

    // The whole flow for a pressed event.
    void run(const LabOrderEvent &event, const QString &labId, const QString &orderId);
    // Without prompts: typed with the payload as body, or generic with it as metadata.
    void runWithPayload(const QString &code, const QString &labId, const QString &orderId, const Json &payload);

    bool isBusy(const QString &code) const;

signals:
    void busyChanged(const QString &code, bool busy);
    // After a success: the returned order (an opaque LabOrderItem value), or an invalid
    // value when the answer carried none and the policy reports that. After a failure:
    // the order as fetched again, when that fetch succeeds.
    void updated(const QVariant &order);
    // The flow of `code` ended, whatever the outcome (declined, failed or done).
    void finished(const QString &code);

private:
    // The request of `code`: typed with `payload` as body, or generic with it as metadata.
    static Action transition(const QString &code, const QString &labId, const QString &orderId, const Json *payload);
    void start(const QString &code, const QString &labId, const QString &orderId, const Action &action);
    void reload(const QString &labId, const QString &orderId);

    TransitionPolicy m_policy;
    ActionRunner *m_actions;
};

} // namespace velto

/*
 * Turns one order into the texts, rows and flags of a payment card and runs the requests started
 * from it. setOrder stores the order and emits orderChanged; the getters then work from it on each
 * read, with no figure cached, and give empty or zero values while no order is held. collect()
 * picks an event code and a prompt and hands them to the ActionRunner, whose outcome leaves
 * through updated; the held order stays as it was until setOrder is called again. Invoice and
 * receipt requests end in a toast.
 */
#include "order_payment_breakdown_card_controller.h"

#include "future_helper.h"
#include "money_format.h"
#include "order/invoice_api.h"
#include "order/lab_order_api.h"
#include "order/receipt_api.h"
#include "order_access.h"
#include "order_answer.h"
#include "widget_helper.h"

#include <exception>

namespace velto {

namespace {

constexpr char kCollect[] = "collect";

QString kindOf(bool success)
{
    return success ? QStringLiteral("success") : QStringLiteral("error");
}

// The server's own words; a success it leaves unexplained still says what was made and
// which document it is, never an empty bar.
QString announcement(const ApiResponse<Invoice> &reply, const QString &made)
{
    // Failures leave here with the server's message as it came, so the lines below deal with
    // successes alone.
    if (!reply.message.trimmed().isEmpty() || !reply.success)
        return reply.message;
    // With a file named inv7.pdf, "Invoice generated" becomes "Invoice generated: inv7.pdf".
    if (reply.data && !reply.data->file.name.isEmpty())
        return made + QStringLiteral(": ") + reply.data->file.name;
    return made;
}

void showError(const std::exception &e)
{
    WidgetHelper::instance()->showToast(QStringLiteral("Error: ") + QString::fromUtf8(e.what()),
                                        QStringLiteral("error"));
}

QVariantMap row(const QString &label, double amount, bool bold = false)
{
    return QVariantMap{
        {QStringLiteral("label"), label}, {QStringLiteral("amount"), amount}, {QStringLiteral("bold"), bold}};
}

// An absent, zero or negative value counts as nothing to show, which keeps empty fees and
// discounts off the card.
bool positive(const std::optional<double> &value)
{
    return value && *value > 0;
}

} // namespace

OrderPaymentBreakdownCardController::OrderPaymentBreakdownCardController(QObject *parent)
    : QObject(parent), m_actions(new ActionRunner(this))
{
    // collecting() reads the runner's busy state, so the runner's signal has to be passed on for
    // QML bindings to notice a change.
    connect(m_actions, &ActionRunner::busyChanged, this, &OrderPaymentBreakdownCardController::collectingChanged);
}

void OrderPaymentBreakdownCardController::setOrder(const QVariant &order)
{
    // Both members are replaced before the signal, because bindings read the getters while it is
    // emitted. A value that holds no order empties m_order, yet order() still returns it.
    m_orderValue = order;
    m_order = orders::fromVariant(order);
    emit orderChanged();
}

void OrderPaymentBreakdownCardController::setOrder(const LabOrderItem &order)
{
    // Going through the QVariant overload keeps m_orderValue and m_order describing the same
    // order.
    setOrder(orders::toVariant(order));
}

QVariantList OrderPaymentBreakdownCardController::rows() const
{
    QVariantList out;
    if (!m_order)
        return out;
    const LabOrderItem &o = *m_order;
    // Presence alone decides here: a subtotal of 0 still gets its row, unlike the discounts and
    // fees below.
    if (o.subTotal)
        out.append(row(QStringLiteral("Subtotal"), *o.subTotal));
    // The values are references into *m_order, so the table copies no optional and must not
    // outlive this call.
    const struct
    {
        const char *label;
        const std::optional<double> &value;
        bool discount;
    } rules[] = {
        {"Item Discount", o.itemDiscount, true},
        {"Promo Discount", o.promoDiscount, true},
        {"Referral Discount", o.referralDiscount, true},
    };
    for (const auto &r : rules) {
        // Discounts are held as positive amounts and shown negated: an itemDiscount of 50 gives a
        // row of -50, while 0 gives none.
        if (positive(r.value))
            out.append(row(QString::fromLatin1(r.label), r.discount ? -*r.value : *r.value));
    }
    // The point count stands in for the rupee value: the record carries no other.
    if (o.loyaltyPointsRedeemed && *o.loyaltyPointsRedeemed > 0)
        out.append(row(QStringLiteral("Loyalty Points"), -double(*o.loyaltyPointsRedeemed)));
    const struct
    {
        const char *label;
        const std::optional<double> &value;
    } fees[] = {
        {"Slot Fee", o.slotFee},
        {"Distance Fee", o.distanceFee},
        {"Value Based Fee", o.valueBasedFee},
        {"Collection Fee", o.collectionFees},
        {"Tax", o.totalTax},
    };
    for (const auto &f : fees) {
        if (positive(f.value))
            out.append(row(QString::fromLatin1(f.label), *f.value));
    }
    return out;
}

QVariant OrderPaymentBreakdownCardController::platformDiscount() const
{
    // An invalid QVariant reaches QML as undefined, which lets the card tell "no discount" from an
    // amount.
    return m_order && positive(m_order->platformDiscount) ? QVariant(-*m_order->platformDiscount) : QVariant();
}

QString OrderPaymentBreakdownCardController::payoutText() const
{
    if (!m_order)
        return QString();
    // Without a provider amount the payout falls back to the order's total.
    return money::format(m_order->providerOrderAmount.value_or(m_order->total));
}

QString OrderPaymentBreakdownCardController::commissionText() const
{
    if (!m_order || !m_order->veltoCommission)
        return QString();
    return QStringLiteral("Commission: ") + money::formatWhole(*m_order->veltoCommission);
}

QString OrderPaymentBreakdownCardController::totalText() const
{
    return m_order ? money::format(m_order->total) : QString();
}

QString OrderPaymentBreakdownCardController::paymentText() const
{
    // The option's value decides whether there is a text, but its label is what gets shown.
    if (!m_order || m_order->paymentOption.value.isEmpty())
        return QString();
    return QStringLiteral("Payment: ") + m_order->paymentOption.label;
}

QString OrderPaymentBreakdownCardController::refundedText() const
{
    if (!m_order || !positive(m_order->totalRefunded))
        return QString();
    return QStringLiteral("Refunded: ") + money::format(*m_order->totalRefunded);
}

std::optional<LabOrderAction> OrderPaymentBreakdownCardController::_action(const QString &code) const
{
    // A disabled action is passed over and the search goes on, so a later enabled entry with the
    // same code still matches.
    if (m_order && m_order->allowedActions) {
        for (const LabOrderAction &a : *m_order->allowedActions) {
            if (a.action == code && a.enabled)
                return a;
        }
    }
    return std::nullopt;
}

// Events are matched by code alone, with no enabled check as in _action.
std::optional<LabOrderEvent> OrderPaymentBreakdownCardController::_event(const QString &code) const
{
    if (m_order && m_order->allowedEvents) {
        for (const LabOrderEvent &e : *m_order->allowedEvents) {
            if (e.event == code)
                return e;
        }
    }
    return std::nullopt;
}

bool OrderPaymentBreakdownCardController::canCollectPayment() const
{
    // Two conditions must hold: money is still owed, and the order permits collection by either
    // event or by the enabled action. A balance of 0 hides the button whatever the order allows.
    return m_order && m_order->balance > 0 &&
           (_event(QStringLiteral("PAYMENT_COLLECTED_AT_HOME")) ||
            _event(QStringLiteral("PAYMENT_COLLECTED_AT_COUNTER")) || _action(QStringLiteral("RECEIVE_PAYMENT")));
}

QString OrderPaymentBreakdownCardController::collectPaymentEvent() const
{
    // Collection at home wins when both events are present. The counter code is also the result
    // when RECEIVE_PAYMENT alone permits the collection.
    return _event(QStringLiteral("PAYMENT_COLLECTED_AT_HOME")) ? QStringLiteral("PAYMENT_COLLECTED_AT_HOME")
                                                               : QStringLiteral("PAYMENT_COLLECTED_AT_COUNTER");
}

QString OrderPaymentBreakdownCardController::collectText() const
{
    return QStringLiteral("Collect  ") + money::formatWhole(balance());
}

QString OrderPaymentBreakdownCardController::collectTitle() const
{
    // The lookup finds nothing when RECEIVE_PAYMENT alone permits the collection, and the default
    // title is used; collectMessage falls back in the same way.
    const auto event = _event(collectPaymentEvent());
    return event && event->confirmationTitle ? *event->confirmationTitle : QStringLiteral("Confirm Payment");
}

QString OrderPaymentBreakdownCardController::collectMessage() const
{
    const auto event = _event(collectPaymentEvent());
    return event && event->confirmationMessage
               ? *event->confirmationMessage
               : QStringLiteral("Mark ") + money::formatWhole(balance()) + QStringLiteral(" as received?");
}

void OrderPaymentBreakdownCardController::collect()
{
    // This check is what allows handleCollect to dereference m_order without testing it.
    if (!m_order || !canCollectPayment())
        return;
    handleCollect(collectTitle(), collectMessage());
}

void OrderPaymentBreakdownCardController::handleCollect(const QString &title, const QString &message)
{
    // The code and ids are copied before the confirmation, so the request concerns the order that
    // was shown when the button was pressed, even if setOrder replaces it meanwhile.
    const QString code = collectPaymentEvent();
    const QString labId = m_order->labId;
    const QString orderId = m_order->id;
    Action collect;
    collect.confirmation = ActionPrompt{title, message};
    collect.call = [code, labId, orderId](const std::optional<QString> &) {
        return orders::actionAnswer(LabOrderApi().performTransition(code, labId, orderId));
    };
    // The key passed here must be the one collecting() asks about, or the busy state would never
    // show. Outcomes other than the three handled below emit nothing.
    m_actions->run(QString::fromLatin1(kCollect), collect,
                   [this](ActionRunner::Outcome outcome, const ActionAnswer &answer) {
                       if (outcome == ActionRunner::Succeeded)
                           emit updated(answer.data);
                       // After a failure the payment may still have been recorded: an invalid order
                       // makes the page fetch it again.
                       else if (outcome == ActionRunner::Refused || outcome == ActionRunner::Failed)
                           emit updated(QVariant());
                   });
}

void OrderPaymentBreakdownCardController::generateInvoice()
{
    if (m_order)
        announce(InvoiceApi().generateInvoice(m_order->id), QStringLiteral("Invoice generated"));
}

void OrderPaymentBreakdownCardController::generateReceipt()
{
    if (m_order)
        announce(ReceiptApi().generateReceipt(m_order->id), QStringLiteral("Receipt generated"));
}

void OrderPaymentBreakdownCardController::announce(QFuture<ApiResponse<Invoice>> request, const QString &made)
{
    // No busy state and no change to the order: the document is made, not opened.
    continueWith(
        request, this,
        [made](const ApiResponse<Invoice> &reply) {
            WidgetHelper::instance()->showToast(announcement(reply, made), kindOf(reply.success));
        },
        &showError);
}

bool OrderPaymentBreakdownCardController::collecting() const
{
    // Invoice and receipt requests bypass the runner and so never make this true.
    return m_actions->isBusy(QString::fromLatin1(kCollect));
}

} // namespace velto

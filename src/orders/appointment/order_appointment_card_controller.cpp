/*
 * Turns one stored lab order into the texts, badges and button flags of an appointment card, and
 * runs its two actions through a shared ActionRunner. Getters read the stored order on every call
 * and fall back to an empty, false or "Not scheduled" result while there is none. Storing an order
 * emits changed(), which makes bound views read them all again. An action copies the ids it needs,
 * hands a filled-in Action to the runner under its own key, and only the reschedule reports back
 * through updated().
 */
#include "order_appointment_card_controller.h"

#include "date_helper.h"
#include "order/lab_order_api.h"
#include "order_access.h"
#include "order_answer.h"
#include "order_offers.h"

#include <nlohmann/json.hpp>

namespace velto {

namespace {
// The same code looks up the offered event and names the transition to perform, so the chip and
// the request cannot drift apart.
const QString kReschedule = QStringLiteral("REQUEST_RESCHEDULE");
const QString kReminder = QStringLiteral("SEND_APPOINTMENT_REMINDER");
} // namespace

OrderAppointmentCardController::OrderAppointmentCardController(QObject *parent)
    : QObject(parent), m_actions(new ActionRunner(this))
{
    // Both busy flags share this one signal: whichever action starts or ends, rescheduling and
    // reminding are both read again, each by its own key.
    connect(m_actions, &ActionRunner::busyChanged, this, &OrderAppointmentCardController::busyChanged);
}

QVariant OrderAppointmentCardController::order() const
{
    return m_order ? orders::toVariant(*m_order) : QVariant();
}

void OrderAppointmentCardController::setOrder(const QVariant &order)
{
    // A value that does not read as an order is ignored: the order already shown stays and
    // changed() is not emitted.
    if (const std::optional<LabOrderItem> item = orders::fromVariant(order))
        setOrder(*item);
}

void OrderAppointmentCardController::setOrder(const LabOrderItem &order)
{
    m_order = order;
    emit changed();
}

QString OrderAppointmentCardController::dateText() const
{
    // The date can be missing even when an order is set, so both levels are checked before the
    // double dereference below.
    if (!m_order || !m_order->appointmentDate)
        return QStringLiteral("Not scheduled");
    return DateHelper::toReadableDate(*m_order->appointmentDate);
}

QString OrderAppointmentCardController::timeText() const
{
    if (!m_order || !m_order->slot)
        return {};
    // The slot's own texts are joined as they are, without parsing: "09:00" and "09:30" give
    // "09:00 – 09:30".
    return m_order->slot->startAt + QStringLiteral(" \u2013 ") + m_order->slot->endAt;
}

QString OrderAppointmentCardController::patientBadge() const
{
    // An order that does not say who booked the slot counts as not booked by the patient.
    return m_order && m_order->slotBookedByConsumer.value_or(false) ? QStringLiteral("Slot selected by patient")
                                                                    : QString();
}

QString OrderAppointmentCardController::rescheduleBadge() const
{
    // No order and no count both become 0, which ends in the empty badge. A count of 1 reads
    // "Rescheduled 1 time", and 3 reads "Rescheduled 3 times".
    const qint64 count = m_order ? m_order->reScheduleCount.value_or(0) : 0;
    if (count <= 0)
        return {};
    return QStringLiteral("Rescheduled %1 time%2").arg(count).arg(count >= 2 ? QStringLiteral("s") : QString());
}

QString OrderAppointmentCardController::reasonBadge() const
{
    if (!m_order || !m_order->rescheduleReason || m_order->rescheduleReason->isEmpty())
        return {};
    return QStringLiteral("Reason: ") + *m_order->rescheduleReason;
}

bool OrderAppointmentCardController::pendingNotice() const
{
    return m_order && m_order->stage == QLatin1String("RESCHEDULE_PENDING");
}

bool OrderAppointmentCardController::showReschedule() const
{
    // Needs only that the event is offered. requestReschedule() looks the same event up again for
    // its prompts.
    return m_order && orders::offeredEvent(*m_order, kReschedule);
}

bool OrderAppointmentCardController::showRemind() const
{
    return m_order && orders::enabledAction(*m_order, kReminder);
}

QString OrderAppointmentCardController::initialDate() const
{
    // The raw date rather than the readable one, because the slot panel compares it with its date
    // values as exact text. Empty means no date is preselected.
    return m_order ? m_order->appointmentDate.value_or(QString()) : QString();
}

QString OrderAppointmentCardController::slotId() const
{
    return m_order && m_order->slot ? m_order->slot->id : QString();
}

void OrderAppointmentCardController::sendReminder()
{
    if (!m_order)
        return;
    // The ids are copied so that the call does not depend on m_order, which setOrder() may replace
    // while the request is running.
    const QString labId = m_order->labId;
    const QString orderId = m_order->id;
    Action remind;
    remind.call = [labId, orderId](const std::optional<QString> &) {
        return answerOf(LabOrderApi().performUtilityAction(kReminder, labId, orderId));
    };
    remind.successText = QStringLiteral("Reminder sent to patient");
    remind.errorPrefix = QStringLiteral("Error sending reminder: ");
    // The order shown is not replaced.
    m_actions->run(kReminderKey, remind);
}

void OrderAppointmentCardController::requestReschedule(const QString &date, const QVariant &slot)
{
    // The type must match exactly; any other value is dropped without a conversion or a message.
    // The typed overload does the work.
    if (slot.metaType() == QMetaType::fromType<AppointmentSlot>())
        requestReschedule(date, slot.value<AppointmentSlot>());
}

void OrderAppointmentCardController::requestReschedule(const QString &date, const AppointmentSlot &slot)
{
    if (!m_order)
        return;
    // May be null when the event is not offered; the request still goes on, with the default
    // prompts. The pointer is used only while the action is being built, and no lambda captures
    // it.
    const LabOrderEvent *event = orders::offeredEvent(*m_order, kReschedule);
    const QString labId = m_order->labId;
    const QString orderId = m_order->id;
    // Built up front and copied into the call below, so the request carries the slot chosen now
    // even if the order or the panel changes during the prompts.
    const Json metadata{{"requestedDate", date.toStdString()},
                        {"requestedSlotId", slot.id.toStdString()},
                        {"requestedSlotStartAt", slot.startAt.toStdString()},
                        {"requestedSlotEndAt", slot.endAt.toStdString()}};
    Action reschedule;
    // Declined, the panel stays open for another choice.
    reschedule.confirmation = ActionPrompt{
        event && event->confirmationTitle ? *event->confirmationTitle : QStringLiteral("Confirm Reschedule"),
        event && event->confirmationMessage ? *event->confirmationMessage
                                            : QStringLiteral("Are you sure you want to request a reschedule?")};
    reschedule.confirmed = [this] { emit closeSlotPanel(); };
    // Remarks are asked for only when the event demands them. Their prompt reuses the event's
    // confirmation title, with a default title and hint where the event gives none.
    if (event && event->requiresRemarks)
        reschedule.remarks = ActionPrompt{event->confirmationTitle.value_or(QStringLiteral("Add a reason")),
                                          event->remarksPrompt.value_or(QStringLiteral("Reason for reschedule\u2026"))};
    reschedule.call = [labId, orderId, metadata](const std::optional<QString> &remarks) {
        return orders::actionAnswer(LabOrderApi().performTransition(kReschedule, labId, orderId, remarks, &metadata));
    };
    reschedule.errorPrefix = QStringLiteral("Error requesting reschedule: ");
    // A success passes on the order data of the answer, and a refusal or failure passes an empty
    // value as the signal to fetch again. Other outcomes emit nothing, so the page keeps what it
    // shows.
    m_actions->run(kRescheduleKey, reschedule, [this](ActionRunner::Outcome outcome, const ActionAnswer &answer) {
        if (outcome == ActionRunner::Succeeded)
            emit updated(answer.data);
        // A failed answer may come from a server that applied the request: the page
        // fetches the order again.
        else if (outcome == ActionRunner::Refused || outcome == ActionRunner::Failed)
            emit updated(QVariant());
    });
}

} // namespace velto

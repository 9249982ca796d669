#include "order_appointment_card_controller.h"

#include "order_answer.h"
#include "date_helper.h"
#include "order/lab_order_api.h"
#include "order_access.h"
#include "order_offers.h"
#include "prompter.h"
#include "widget_helper.h"

#include <QCoreApplication>
#include <QPointer>

#include <nlohmann/json.hpp>

namespace velto {

namespace {
const QString kReschedule = QStringLiteral("REQUEST_RESCHEDULE");
const QString kReminder = QStringLiteral("SEND_APPOINTMENT_REMINDER");
} // namespace

OrderAppointmentCardController::OrderAppointmentCardController(QObject *parent) : QObject(parent) {}

QVariant OrderAppointmentCardController::order() const
{
    return m_order ? orders::toVariant(*m_order) : QVariant();
}

void OrderAppointmentCardController::setOrder(const QVariant &order)
{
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
    if (!m_order || !m_order->appointmentDate)
        return QStringLiteral("Not scheduled");
    return DateHelper::toReadableDate(*m_order->appointmentDate);
}

QString OrderAppointmentCardController::timeText() const
{
    if (!m_order || !m_order->slot)
        return {};
    return m_order->slot->startAt + QStringLiteral(" \u2013 ") + m_order->slot->endAt;
}

QString OrderAppointmentCardController::patientBadge() const
{
    return m_order && m_order->slotBookedByConsumer.value_or(false) ? QStringLiteral("Slot selected by patient") : QString();
}

QString OrderAppointmentCardController::rescheduleBadge() const
{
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
    return m_order && orders::offeredEvent(*m_order, kReschedule);
}

bool OrderAppointmentCardController::showRemind() const
{
    return m_order && orders::enabledAction(*m_order, kReminder);
}

QString OrderAppointmentCardController::initialDate() const
{
    return m_order ? m_order->appointmentDate.value_or(QString()) : QString();
}

QString OrderAppointmentCardController::slotId() const
{
    return m_order && m_order->slot ? m_order->slot->id : QString();
}

void OrderAppointmentCardController::sendReminder()
{
    if (!m_order || m_reminding)
        return;
    m_reminding = true;
    emit busyChanged();
    const QPointer<OrderAppointmentCardController> self(this);
    const auto done = [self] {
        self->m_reminding = false;
        emit self->busyChanged();
    };
    LabOrderApi()
        .performUtilityAction(kReminder, m_order->labId, m_order->id)
        .then(qApp,
              [self, done](const ApiResponse<Json> &answer) {
                  if (!self)
                      return;
                  WidgetHelper::instance()->showToast(answer.success ? QStringLiteral("Reminder sent to patient")
                                                                     : answer.message,
                                                      answer.success ? QStringLiteral("success") : QStringLiteral("error"));
                  done();
              })
        .onFailed(qApp, [self, done](const std::exception &e) {
            if (!self)
                return;
            WidgetHelper::instance()->showToast(QStringLiteral("Error sending reminder: ") + QString::fromUtf8(e.what()),
                                                QStringLiteral("error"));
            done();
        });
}

void OrderAppointmentCardController::requestReschedule(const QString &date, const QVariant &slot)
{
    if (slot.metaType() == QMetaType::fromType<AppointmentSlot>())
        requestReschedule(date, slot.value<AppointmentSlot>());
}

void OrderAppointmentCardController::requestReschedule(const QString &date, const AppointmentSlot &slot)
{
    if (!m_order || m_rescheduling)
        return;
    const LabOrderEvent *event = orders::offeredEvent(*m_order, kReschedule);
    const QString title = event && event->confirmationTitle ? *event->confirmationTitle
                                                            : QStringLiteral("Confirm Reschedule");
    const QString message = event && event->confirmationMessage
                                ? *event->confirmationMessage
                                : QStringLiteral("Are you sure you want to request a reschedule?");
    const QPointer<OrderAppointmentCardController> self(this);
    Prompter::instance()->confirm(title, message).then(qApp, [self, date, slot](std::optional<bool> answer) {
        if (!self || !answer.value_or(false))
            return; // the panel stays open for another choice
        emit self->closeSlotPanel();
        if (self)
            self->askRemarks(date, slot);
    });
}

void OrderAppointmentCardController::askRemarks(const QString &date, const AppointmentSlot &slot)
{
    if (!m_order)
        return;
    const LabOrderEvent *event = orders::offeredEvent(*m_order, kReschedule);
    if (!event || !event->requiresRemarks) {
        send(date, slot, std::nullopt);
        return;
    }
    const QString title = event->confirmationTitle.value_or(QStringLiteral("Add a reason"));
    const QString hint = event->remarksPrompt.value_or(QStringLiteral("Reason for reschedule\u2026"));
    const QPointer<OrderAppointmentCardController> self(this);
    Prompter::instance()->askText(title, hint).then(qApp, [self, date, slot](std::optional<QString> remarks) {
        if (self && remarks)
            self->send(date, slot, remarks);
    });
}

void OrderAppointmentCardController::send(const QString &date, const AppointmentSlot &slot,
                                          const std::optional<QString> &remarks)
{
    if (!m_order || m_rescheduling)
        return;
    m_rescheduling = true;
    emit busyChanged();
    const Json metadata{{"requestedDate", date.toStdString()},
                        {"requestedSlotId", slot.id.toStdString()},
                        {"requestedSlotStartAt", slot.startAt.toStdString()},
                        {"requestedSlotEndAt", slot.endAt.toStdString()}};
    const QPointer<OrderAppointmentCardController> self(this);
    const auto done = [self] {
        self->m_rescheduling = false;
        emit self->busyChanged();
    };
    orders::handleOrderAnswer(
        LabOrderApi().performTransition(kReschedule, m_order->labId, m_order->id, remarks, &metadata), this,
        QStringLiteral("Error requesting reschedule: "),
        [self](const ApiResponse<LabOrderItem> &answer) {
            emit self->updated(answer.data ? orders::toVariant(*answer.data) : QVariant());
        },
        // A failed answer may come from a server that applied the request: the page
        // fetches the order again.
        done, [self] { emit self->updated(QVariant()); });
}

} // namespace velto

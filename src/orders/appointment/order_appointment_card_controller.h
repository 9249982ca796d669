#pragma once

#include "action_runner.h"
#include "order/lab_order_item.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velto {

// The appointment card of the order page: date, time window, rescheduling history, and
// the Reschedule (request) and Remind chips.
//
// QML input: order (an opaque order value). State: dateText ("Not scheduled" without a
// date), timeText ("" without a slot), patientBadge, rescheduleBadge, reasonBadge (each ""
// when not shown), pendingNotice, showReschedule, showRemind, rescheduling, reminding,
// initialDate and slotId for the slot panel.
// sendReminder(); requestReschedule(date, slot) after the panel's choice: confirmation
// while the panel stays open, closeSlotPanel(), remarks when the event wants them, then
// the REQUEST_RESCHEDULE transition. updated(order) after a success.
class OrderAppointmentCardController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant order READ order WRITE setOrder NOTIFY changed)
    Q_PROPERTY(QString dateText READ dateText NOTIFY changed)
    Q_PROPERTY(QString timeText READ timeText NOTIFY changed)
    Q_PROPERTY(QString patientBadge READ patientBadge NOTIFY changed)
    Q_PROPERTY(QString rescheduleBadge READ rescheduleBadge NOTIFY changed)
    Q_PROPERTY(QString reasonBadge READ reasonBadge NOTIFY changed)
    Q_PROPERTY(bool pendingNotice READ pendingNotice NOTIFY changed)
    Q_PROPERTY(bool showReschedule READ showReschedule NOTIFY changed)
    Q_PROPERTY(bool showRemind READ showRemind NOTIFY changed)
    Q_PROPERTY(QString initialDate READ initialDate NOTIFY changed)
    Q_PROPERTY(QString slotId READ slotId NOTIFY changed)
    Q_PROPERTY(bool rescheduling READ rescheduling NOTIFY busyChanged)
    Q_PROPERTY(bool reminding READ reminding NOTIFY busyChanged)

public:
    explicit OrderAppointmentCardController(QObject *parent = nullptr);

    QVariant order() const;
    void setOrder(const QVariant &order);
    void setOrder(const LabOrderItem &order);

    QString dateText() const;
    QString timeText() const;
    QString patientBadge() const;
    QString rescheduleBadge() const;
    QString reasonBadge() const;
    bool pendingNotice() const;
    bool showReschedule() const;
    bool showRemind() const;
    QString initialDate() const;
    QString slotId() const;
    bool rescheduling() const { return m_actions->isBusy(kRescheduleKey); }
    bool reminding() const { return m_actions->isBusy(kReminderKey); }

    Q_INVOKABLE void sendReminder();
    // `slot` is the opaque AppointmentSlot value that the slot panel hands over.
    Q_INVOKABLE void requestReschedule(const QString &date, const QVariant &slot);
    void requestReschedule(const QString &date, const AppointmentSlot &slot);

signals:
    void changed();
    void busyChanged();
    void updated(const QVariant &order);
    // The choice was confirmed: the slot panel closes before anything else is asked.
    void closeSlotPanel();

private:
    static inline const QString kRescheduleKey = QStringLiteral("reschedule");
    static inline const QString kReminderKey = QStringLiteral("reminder");

    std::optional<LabOrderItem> m_order;
    ActionRunner *m_actions;
};

} // namespace velto

#pragma once

#include "option.h"
#include "order/appointment_shift.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace velto {

// The slot panel: the dates the backend offers and the shifts of the selected date with
// their slots; a press on an available slot is reported at once (the caller confirms and
// closes).
//
// QML inputs: labId, orderId, initialDate ("" for none), slotId (the order's current slot,
// "" for none); start() loads the dates once.
// State: dates (maps {label, value, selected}), shifts (maps {shift, slots: [{id, text,
// fee ("" or "₹151"), available, chosen}]}), selectedDate, loadingDates, loadingSlots.
// selectDate(value) loads that date's slots (also when already selected);
// pressSlot(shift, slot) by indexes emits chosen(date, slot) for an available slot.
class SlotWidgetController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString labId READ labId WRITE setLabId NOTIFY inputsChanged)
    Q_PROPERTY(QString orderId READ orderId WRITE setOrderId NOTIFY inputsChanged)
    Q_PROPERTY(QString initialDate READ initialDate WRITE setInitialDate NOTIFY inputsChanged)
    Q_PROPERTY(QString slotId READ slotId WRITE setSlotId NOTIFY inputsChanged)
    Q_PROPERTY(QVariantList dates READ dates NOTIFY datesChanged)
    Q_PROPERTY(QVariantList shifts READ shifts NOTIFY shiftsChanged)
    Q_PROPERTY(QString selectedDate READ selectedDate NOTIFY datesChanged)
    Q_PROPERTY(bool loadingDates READ loadingDates NOTIFY datesChanged)
    Q_PROPERTY(bool loadingSlots READ loadingSlots NOTIFY shiftsChanged)

public:
    explicit SlotWidgetController(QObject *parent = nullptr);

    QString labId() const { return m_labId; }
    void setLabId(const QString &labId);
    QString orderId() const { return m_orderId; }
    void setOrderId(const QString &orderId);
    QString initialDate() const { return m_initialDate; }
    void setInitialDate(const QString &date);
    QString slotId() const { return m_chosenSlotId; }
    void setSlotId(const QString &slotId);

    QVariantList dates() const;
    QVariantList shifts() const;
    const QList<AppointmentShift> &shiftList() const { return m_shifts; }
    const QList<Option> &dateList() const { return m_dates; }
    QString selectedDate() const { return m_selectedDate; }
    bool loadingDates() const { return m_loadingDates; }
    bool loadingSlots() const { return m_loadingSlots; }
    // Whether the slot shows as chosen: its id is the chosen one on the selected date.
    bool isChosen(const AppointmentSlot &slot) const;

    // "₹" and the fee rounded half up, or "" for no fee, 0 or less.
    static QString feeText(const std::optional<double> &fee);

    Q_INVOKABLE void start();

    // Starts once QML has set every property the page gives it.
    void classBegin() override {}
    void componentComplete() override { start(); }
    Q_INVOKABLE void selectDate(const QString &date);
    Q_INVOKABLE void pressSlot(int shift, int slot);

signals:
    void inputsChanged();
    void datesChanged();
    void shiftsChanged();
    // `slot` is an opaque AppointmentSlot value.
    void chosen(const QString &date, const QVariant &slot);

private:
    void loadSlots(const QString &date);

    QString m_labId;
    QString m_orderId;
    QString m_initialDate;
    QList<Option> m_dates;
    QList<AppointmentShift> m_shifts;
    QString m_selectedDate;
    QString m_chosenSlotDate;
    QString m_chosenSlotId;
    bool m_started = false;
    bool m_loadingDates = true;
    bool m_loadingSlots = false;
    quint64 m_slotRequest = 0;
};

} // namespace velto

/*
 * Loads the dates on offer, then the slots of one selected date, and exposes both as plain maps
 * for a QML view. start() runs once and leads into loadSlots(), which selectDate() also uses, so
 * every date change passes through the same request counter. A press is checked against the loaded
 * shifts, remembered as an id together with its date, and then announced through chosen(). The
 * selected date affects both the date chips and the slot highlighting, which is why a date change
 * emits both list signals.
 */
#include "slot_widget_controller.h"

#include "future_helper.h"
#include "order/lab_order_api.h"

#include <QLoggingCategory>

#include <cmath>

Q_LOGGING_CATEGORY(lcSlots, "velto.orders.slots")

namespace velto {

SlotWidgetController::SlotWidgetController(QObject *parent) : QObject(parent) {}

void SlotWidgetController::setLabId(const QString &labId)
{
    m_labId = labId;
    emit inputsChanged();
}

void SlotWidgetController::setOrderId(const QString &orderId)
{
    m_orderId = orderId;
    emit inputsChanged();
}

void SlotWidgetController::setInitialDate(const QString &date)
{
    // Given before the panel starts: it is both the selected date and the chosen slot's.
    m_initialDate = date;
    // After the start the selection belongs to the user and the loaded data, so a later initial
    // date is stored but moves neither the selection nor the highlighted slot.
    if (!m_started) {
        m_selectedDate = date;
        m_chosenSlotDate = date;
    }
    emit inputsChanged();
}

void SlotWidgetController::setSlotId(const QString &slotId)
{
    // The order's current slot and a slot pressed later share this field, so a press replaces the
    // initial highlight.
    m_chosenSlotId = slotId;
    emit inputsChanged();
}

QVariantList SlotWidgetController::dates() const
{
    QVariantList out;
    for (const Option &o : m_dates) {
        out.append(QVariantMap{{QStringLiteral("label"), o.label},
                               {QStringLiteral("value"), o.value},
                               {QStringLiteral("selected"), o.value == m_selectedDate}});
    }
    return out;
}

bool SlotWidgetController::isChosen(const AppointmentSlot &slot) const
{
    // The id alone is not enough, since the same id may appear under another date: slot "7" chosen
    // on one date is not highlighted when another is selected. The empty check keeps a slot
    // without an id from matching "nothing chosen".
    return !m_chosenSlotId.isEmpty() && slot.id == m_chosenSlotId && m_selectedDate == m_chosenSlotDate;
}

QString SlotWidgetController::feeText(const std::optional<double> &fee)
{
    // Written as a negated comparison so that NaN also gives no text.
    if (!fee || !(*fee > 0))
        return {};
    // 150.5 becomes floor(151.0), shown as "₹151", while 150.4 becomes floor(150.9), shown as
    // "₹150".
    return QStringLiteral("\u20b9") + QString::number(std::floor(*fee + 0.5), 'f', 0);
}

QVariantList SlotWidgetController::shifts() const
{
    QVariantList out;
    for (const AppointmentShift &shift : m_shifts) {
        QVariantList cells;
        for (const AppointmentSlot &slot : shift.slotList) {
            cells.append(QVariantMap{{QStringLiteral("id"), slot.id},
                                     {QStringLiteral("text"), slot.startAt + QStringLiteral(" - ") + slot.endAt},
                                     {QStringLiteral("fee"), feeText(slot.collectionFee)},
                                     {QStringLiteral("available"), slot.available},
                                     {QStringLiteral("chosen"), isChosen(slot)}});
        }
        out.append(QVariantMap{{QStringLiteral("shift"), shift.shift}, {QStringLiteral("slots"), cells}});
    }
    return out;
}

void SlotWidgetController::start()
{
    // componentComplete() calls this and QML may call it as well; the flag keeps the dates from
    // being requested twice.
    if (m_started)
        return;
    m_started = true;
    m_loadingDates = true;
    emit datesChanged();
    continueWith(
        LabOrderApi().getAppointmentDates(), this,
        [this](const QList<Option> &dates) {
            m_dates = dates;
            m_loadingDates = false;
            emit datesChanged();
            // A preselected date wins and is loaded even if it is not among the offered ones.
            // Without one the first offered date is taken, and with no dates at all no slots are
            // requested.
            if (m_selectedDate.isEmpty() && !dates.isEmpty())
                loadSlots(dates.first().value);
            else if (!m_selectedDate.isEmpty())
                loadSlots(m_selectedDate);
        },
        [this](const std::exception &e) {
            qCWarning(lcSlots).noquote() << "Error fetching dates: " + QString::fromUtf8(e.what());
            m_loadingDates = false;
            emit datesChanged();
        });
}

void SlotWidgetController::selectDate(const QString &date)
{
    loadSlots(date);
}

void SlotWidgetController::loadSlots(const QString &date)
{
    m_selectedDate = date;
    m_loadingSlots = true;
    // Selecting two dates quickly makes requests 1 and 2. When answer 1 arrives the counter is
    // already 2, so it touches neither the shifts nor the loading flag, which request 2 will
    // clear.
    const quint64 request = ++m_slotRequest;
    emit datesChanged();
    emit shiftsChanged();
    // Only the answer to the latest request counts: a late answer for a date that is no
    // longer selected must not show its slots under the selected date's chip.
    continueWith(
        LabOrderApi().getOrderSlots(m_labId, m_orderId, date), this,
        [this, request](const QList<AppointmentShift> &shifts) {
            if (request != m_slotRequest)
                return;
            m_shifts = shifts;
            m_loadingSlots = false;
            emit shiftsChanged();
        },
        [this, request](const std::exception &e) {
            if (request != m_slotRequest)
                return;
            qCWarning(lcSlots).noquote() << "Error fetching slots: " + QString::fromUtf8(e.what());
            // The previous date's shifts must not stay under the new date's chip.
            m_shifts.clear();
            m_loadingSlots = false;
            emit shiftsChanged();
        });
}

void SlotWidgetController::pressSlot(int shift, int slot)
{
    // While a load is running m_shifts still holds the previous date's slots, so a press then
    // would pair an old slot with the new date. The indexes come from the view and may be out of
    // range.
    if (m_loadingSlots || shift < 0 || shift >= m_shifts.size())
        return;
    const QList<AppointmentSlot> &list = m_shifts.at(shift).slotList;
    if (slot < 0 || slot >= list.size() || !list.at(slot).available)
        return;
    // A copy, because list refers into m_shifts and a handler of the signals below could start a
    // reload that replaces it.
    const AppointmentSlot chosenSlot = list.at(slot);
    m_chosenSlotId = chosenSlot.id;
    // Recorded with the id and before shiftsChanged(), so that isChosen() already gives the new
    // highlight when the view reads the shifts again.
    m_chosenSlotDate = m_selectedDate;
    emit shiftsChanged();
    emit chosen(m_selectedDate, QVariant::fromValue(chosenSlot));
}

} // namespace velto

/*
 * Keeps a working copy of the lab's appointment shifts, takes edits to single slots, and sends the
 * edited slots back in one request. load() starts two requests that don't wait for each other, one
 * for the shifts and one for the fee flag. An edit passes through update(), which writes the slot
 * into both the shown list and the change list, so a later edit of that slot builds on the earlier
 * one. Field texts are held apart from the slots by slot id, since a number can't give back what
 * was typed: "12.50" would return as "12.5".
 */
#include "lab_appointment_slot_settings_controller.h"

#include "config_api.h"
#include "future_helper.h"
#include "order_api.h"

#include <QDebug>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace velto {

LabAppointmentSlotSettingsController::LabAppointmentSlotSettingsController(QObject *parent) : SettingsSection(parent) {}

QString LabAppointmentSlotSettingsController::thresholdInput(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        // Only the ASCII digits pass, so a sign, a space or a digit of another script is dropped.
        // The size test keeps the number within 999999999, far inside qint64; digits after the
        // ninth are ignored.
        if (c >= u'0' && c <= u'9' && out.size() < 9)
            out.append(c);
    }
    return out;
}

QString LabAppointmentSlotSettingsController::feeInput(const QString &text)
{
    QString out;
    bool point = false;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9') {
            out.append(c);
        } else if (c == u'.' && !point) {
            // Later points are skipped but the digits after them stay, so "1.2.3" becomes "1.23".
            // Signs and exponent letters never pass, which keeps a fee from being negative.
            point = true;
            out.append(c);
        }
    }
    return out;
}

QString LabAppointmentSlotSettingsController::feeText(const std::optional<double> &fee)
{
    if (!fee)
        return QString();
    // The finite and size tests must come before the cast, because converting a double outside the
    // range of qint64 is undefined. Fractions take the 15-digit form below, which hides binary
    // rounding: 0.1 + 0.2 shows as "0.3".
    if (std::isfinite(*fee) && *fee == std::floor(*fee) && std::abs(*fee) < 1e15)
        return QString::number(qint64(*fee));
    return QString::number(*fee, 'g', 15);
}

QVariantList LabAppointmentSlotSettingsController::shifts() const
{
    QVariantList out;
    for (const AppointmentShift &shift : m_shifts) {
        QVariantList rows;
        for (const AppointmentSlot &slot : shift.slotList) {
            // Threshold and fee come from the kept texts and not from the slot's numbers, so a
            // rebuilt list still shows an entry as it was typed.
            rows.append(QVariantMap{
                {QStringLiteral("id"), slot.id},
                {QStringLiteral("time"), slot.startAt + QStringLiteral(" - ") + slot.endAt},
                {QStringLiteral("available"), slot.available},
                {QStringLiteral("threshold"), m_thresholdTexts.value(slot.id)},
                {QStringLiteral("fee"), m_feeTexts.value(slot.id)},
            });
        }
        out.append(QVariantMap{{QStringLiteral("shift"), shift.shift}, {QStringLiteral("slots"), rows}});
    }
    return out;
}

void LabAppointmentSlotSettingsController::load()
{
    fetchShifts();
    checkFeeEnabled();
}

void LabAppointmentSlotSettingsController::fetchShifts()
{
    // Each fetch takes the next number and its handlers compare it with the latest. If fetch 2
    // starts while fetch 1 is under way, answer 1 is dropped whole and leaves the loading flag to
    // fetch 2.
    const quint64 generation = ++m_generation;
    setLoading(true);
    continueWith(
        OrderApi().getLabSlots(labId()), this,
        [this, generation](const QList<AppointmentShift> &shifts) {
            if (generation != m_generation)
                return;
            m_shifts = shifts;
            // A field keeps its text once made; only slots seen for the first time fill theirs.
            for (const AppointmentShift &shift : shifts) {
                for (const AppointmentSlot &slot : shift.slotList) {
                    if (!m_thresholdTexts.contains(slot.id))
                        m_thresholdTexts.insert(slot.id, slot.orderThreshold ? QString::number(*slot.orderThreshold)
                                                                             : QString());
                    if (!m_feeTexts.contains(slot.id))
                        m_feeTexts.insert(slot.id, feeText(slot.collectionFee));
                }
            }
            emit shiftsChanged();
            setLoading(false);
        },
        [this, generation](const std::exception &error) {
            if (generation != m_generation)
                return;
            qWarning().noquote() << "Error fetching shifts:" << QString::fromUtf8(error.what());
            setLoading(false);
        });
}

void LabAppointmentSlotSettingsController::checkFeeEnabled()
{
    continueWith(
        ConfigApi().getLabConfig(labId()), this,
        [this](const ApiResponse<ConfigResponse> &answer) {
            // An unsuccessful or empty answer leaves the flag as it was, as a failed request does;
            // before the first good answer that is false.
            if (!answer.success || !answer.data)
                return;
            qInfo().noquote() << "Slot collection fee flat response:" << answer.data->toString();
            // Case is ignored, so "TRUE" turns the fee field on; "1", "yes" or an empty value
            // turns it off.
            const bool enabled = answer.data->configValue.toLower() == u"true";
            if (enabled != m_feeEnabled) {
                m_feeEnabled = enabled;
                emit feeEnabledChanged();
            }
        },
        [](const std::exception &error) {
            qWarning().noquote() << "Error checking slot collection fee flag:" << QString::fromUtf8(error.what());
        });
}

// Answers null for an unknown id. The pointer leads into m_shifts, so it must not be kept past a
// change of that list, such as the assignment in fetchShifts().
const AppointmentSlot *LabAppointmentSlotSettingsController::slotOf(const QString &id) const
{
    for (const AppointmentShift &shift : m_shifts) {
        for (const AppointmentSlot &slot : shift.slotList) {
            if (slot.id == id)
                return &slot;
        }
    }
    return nullptr;
}

void LabAppointmentSlotSettingsController::update(const AppointmentSlot &slot)
{
    const int before = changeCount();
    // A slot already waiting is replaced where it stands, so edits to A, B and A again leave two
    // entries, A with its latest values and then B. Setting a value back does not take the slot
    // out of the list.
    auto it = std::find_if(m_changed.begin(), m_changed.end(),
                           [&](const AppointmentSlot &s) { return s.id == slot.id; });
    if (it == m_changed.end())
        m_changed.append(slot);
    else
        *it = slot;
    // The lambda lets one return leave both loops once the shown slot is found.
    [&] {
        for (AppointmentShift &shift : m_shifts) {
            for (AppointmentSlot &shown : shift.slotList) {
                if (shown.id == slot.id) {
                    shown = slot;
                    return;
                }
            }
        }
    }();
    if (changeCount() != before)
        emit changeCountChanged();
}

void LabAppointmentSlotSettingsController::setAvailable(const QString &id, bool on)
{
    const AppointmentSlot *slot = slotOf(id);
    if (!slot)
        return;
    // The card's switch, pill and glyph follow the switch itself: no rebuild of the list,
    // which would close the open shifts.
    update(slot->with<&AppointmentSlot::available>(on));
}

QString LabAppointmentSlotSettingsController::setThreshold(const QString &id, const QString &text)
{
    const QString kept = thresholdInput(text);
    const AppointmentSlot *slot = slotOf(id);
    // The comparison uses the filtered text, so typing "12a" over "12" answers "12" and does not
    // mark the slot as changed.
    if (!slot || kept == m_thresholdTexts.value(id))
        return kept;
    m_thresholdTexts.insert(id, kept);
    // An emptied field means no threshold at all, which is different from a threshold of 0.
    update(slot->with<&AppointmentSlot::orderThreshold>(kept.isEmpty() ? std::optional<qint64>()
                                                                       : std::optional(kept.toLongLong())));
    return kept;
}

QString LabAppointmentSlotSettingsController::setFee(const QString &id, const QString &text)
{
    const QString kept = feeInput(text);
    const AppointmentSlot *slot = slotOf(id);
    if (!slot || kept == m_feeTexts.value(id))
        return kept;
    m_feeTexts.insert(id, kept);
    bool ok = false;
    const double fee = kept.toDouble(&ok);
    // Unlike the threshold, a fee text that is no number, such as "" or ".", is stored as 0 and
    // not as absent.
    update(slot->with<&AppointmentSlot::collectionFee>(std::optional(ok ? fee : 0.0)));
    return kept;
}

Json LabAppointmentSlotSettingsController::body() const
{
    // Starting from an explicit array makes an empty change list come out as [] and not as null.
    Json changed = Json::array();
    for (const AppointmentSlot &slot : m_changed)
        changed.push_back(slot.toJson());
    return Json{{"slots", changed}};
}

void LabAppointmentSlotSettingsController::save()
{
    // A call during a running save, or with nothing changed, ends here without a request.
    if (saving() || m_changed.isEmpty())
        return;
    runSave([this] { return OrderApi().updateLabSlots(body(), labId()); },
            [this] {
                m_changed.clear();
                emit changeCountChanged();
                fetchShifts();
            });
}

} // namespace velto

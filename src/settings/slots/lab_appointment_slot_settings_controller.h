#pragma once

#include "order/appointment_shift.h"
#include "settings_section.h"

#include <QHash>
#include <QVariantList>

namespace velto {

// The lab's appointment shifts and their slots: each slot's availability, order threshold
// and, where the lab's "slot_collection_fee" setting is true, its collection fee. Edits
// wait in the section and one save sends only the slots changed, in the order first
// changed. The fields' texts are kept per slot for the section's life (a reload after a
// save leaves them as typed).
//
// QML (besides SettingsSection's):
//   shifts       [{shift, slots: [{id, time ("07:00 AM - 08:00 AM"), available,
//                threshold (the field's text), fee (the field's text)}]}]
//   feeEnabled   the collection fee field shows
// Invokables: setAvailable(id, on); setThreshold(id, text) and setFee(id, text) answer the
// text the field keeps (up to 9 digits; a real number); save().
class LabAppointmentSlotSettingsController : public velto::SettingsSection
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList shifts READ shifts NOTIFY shiftsChanged)
    Q_PROPERTY(bool feeEnabled READ feeEnabled NOTIFY feeEnabledChanged)

public:
    explicit LabAppointmentSlotSettingsController(QObject *parent = nullptr);

    QVariantList shifts() const;
    const QList<AppointmentShift> &shiftList() const { return m_shifts; }
    bool feeEnabled() const { return m_feeEnabled; }
    int changeCount() const override { return int(m_changed.size()); }

    void load() override;
    void save() override;
    Q_INVOKABLE void setAvailable(const QString &id, bool on);
    Q_INVOKABLE QString setThreshold(const QString &id, const QString &text);
    Q_INVOKABLE QString setFee(const QString &id, const QString &text);

    // The save body: {"slots": [the changed slots in full]}.
    Json body() const;
    // The digits of a threshold text, at most 9 of them (so it always reads as a number).
    static QString thresholdInput(const QString &text);
    // A fee text: digits with at most one point.
    static QString feeInput(const QString &text);
    // A stored fee as its field shows it: 49 for 49.0, 49.5 as it is.
    static QString feeText(const std::optional<double> &fee);

signals:
    void shiftsChanged();
    void feeEnabledChanged();

private:
    void fetchShifts();
    void checkFeeEnabled();
    const AppointmentSlot *slotOf(const QString &id) const;
    void update(const AppointmentSlot &slot);

    QList<AppointmentShift> m_shifts;
    QList<AppointmentSlot> m_changed; // in the order first changed
    QHash<QString, QString> m_thresholdTexts;
    QHash<QString, QString> m_feeTexts;
    bool m_feeEnabled = false;
    quint64 m_generation = 0;
};

} // namespace velto

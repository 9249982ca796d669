#pragma once

#include "enums.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QTime>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace velto {

class LabAvailabilityCardController;

// The dialog that changes a lab's operational status: the seven statuses, for a temporary
// unavailability a duration or an exact end, and a reason. It builds the request and
// hands it to its card, which sends it.
//   card            input; the dialog opens pre-filled from the card's status (open())
//   statuses        [{wire, title, colorRole, icon}] in order; presets [{wire, label}]
//   selectedStatus, selectedPreset ("" for none): wire names
//   selectedDate    "yyyy-MM-dd" ("" for none); hour, minute: the time (18:00 by default)
//   reason          the text as typed
//   submitting      the main button's spinner; both buttons disabled
//   showsDuration   TEMPORARILY_UNAVAILABLE is selected; showsCustom: CUSTOM is selected
//   dateText, timeText, untilText, durationText, reasonLabel, hintText, buttonText,
//   buttonColorRole ("success", "warning", "primary", "error"), buttonDarkText
//   firstDate, lastDate, openDate: the date picker's range and the day it opens on
// Signals: closeRequested() once the request has finished.
class LabAvailabilityUpdateDialogController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velto::LabAvailabilityCardController *card READ card WRITE setCard NOTIFY cardChanged)
    Q_PROPERTY(QVariantList statuses READ statuses CONSTANT)
    Q_PROPERTY(QVariantList presets READ presets CONSTANT)
    Q_PROPERTY(QString selectedStatus READ selectedStatus NOTIFY changed)
    Q_PROPERTY(QString selectedPreset READ selectedPreset NOTIFY changed)
    Q_PROPERTY(QString selectedDate READ selectedDate NOTIFY changed)
    Q_PROPERTY(int hour READ hour NOTIFY changed)
    Q_PROPERTY(int minute READ minute NOTIFY changed)
    Q_PROPERTY(QString reason READ reason WRITE setReason NOTIFY changed)
    Q_PROPERTY(bool submitting READ submitting NOTIFY changed)
    Q_PROPERTY(bool showsDuration READ showsDuration NOTIFY changed)
    Q_PROPERTY(bool showsCustom READ showsCustom NOTIFY changed)
    Q_PROPERTY(QString dateText READ dateText NOTIFY changed)
    Q_PROPERTY(QString timeText READ timeText NOTIFY changed)
    Q_PROPERTY(QString untilText READ untilText NOTIFY changed)
    Q_PROPERTY(QString durationText READ durationText NOTIFY changed)
    Q_PROPERTY(QString reasonLabel READ reasonLabel NOTIFY changed)
    Q_PROPERTY(QString hintText READ hintText NOTIFY changed)
    Q_PROPERTY(QString buttonText READ buttonText NOTIFY changed)
    Q_PROPERTY(QString buttonColorRole READ buttonColorRole NOTIFY changed)
    Q_PROPERTY(bool buttonDarkText READ buttonDarkText NOTIFY changed)
    Q_PROPERTY(QString firstDate READ firstDate NOTIFY changed)
    Q_PROPERTY(QString lastDate READ lastDate NOTIFY changed)
    Q_PROPERTY(QString openDate READ openDate NOTIFY changed)

public:
    explicit LabAvailabilityUpdateDialogController(QObject *parent = nullptr);

    LabAvailabilityCardController *card() const { return m_card; }
    void setCard(LabAvailabilityCardController *card);

    QVariantList statuses() const;
    QVariantList presets() const;
    QString selectedStatus() const;
    QString selectedPreset() const;
    QString selectedDate() const;
    int hour() const { return m_selectedTime.hour(); }
    int minute() const { return m_selectedTime.minute(); }
    QString reason() const { return m_reason; }
    void setReason(const QString &reason);
    bool submitting() const { return m_isSubmitting; }
    bool showsDuration() const { return m_selectedStatus == EOperationalStatus::TEMPORARILY_UNAVAILABLE; }
    bool showsCustom() const { return showsDuration() && m_selectedPreset == DurationPreset::CUSTOM; }
    QString dateText() const;
    QString timeText() const;
    QString untilText() const;
    QString durationText() const;
    QString reasonLabel() const;
    QString hintText() const;
    QString buttonText() const;
    QString buttonColorRole() const;
    bool buttonDarkText() const;
    QString firstDate() const;
    QString lastDate() const;
    QString openDate() const;

    // Pre-fills the choices from the card's status.
    Q_INVOKABLE void open();
    Q_INVOKABLE void selectStatus(const QString &wire);
    // Selecting the selected duration again clears it.
    Q_INVOKABLE void selectPreset(const QString &wire);
    Q_INVOKABLE void pickDate(const QString &date);
    Q_INVOKABLE void pickTime(int hour, int minute);
    Q_INVOKABLE void submit();

signals:
    void cardChanged();
    void changed();
    void closeRequested();

private:
    QPointer<LabAvailabilityCardController> m_card;
    EOperationalStatus m_selectedStatus = EOperationalStatus::ACCEPTING_ORDERS;
    std::optional<DurationPreset> m_selectedPreset;
    std::optional<QDate> m_selectedDate;
    QTime m_selectedTime = QTime(18, 0);
    QString m_reason;
    bool m_isSubmitting = false;
};

} // namespace velto

/*
 * Keeps the choices made in a status dialog and turns them into one update request for the card.
 * open() resets the choices and fills them from the card's held status, the select and pick
 * methods change them one at a time, and submit() checks them, builds the request and waits for
 * the card's future before asking to close. The texts, colours and visibility are computed from
 * the same few fields on each read, so a single changed() signal refreshes them all. Statuses and
 * durations cross to the view as wire names, and names that match no enumerator are ignored on the
 * way back.
 */
#include "lab_availability_update_dialog_controller.h"

#include "clock.h"
#include "display_format.h"
#include "future_helper.h"
#include "lab_availability_card_controller.h"
#include "widget_helper.h"

namespace velto {

namespace {

// Gives the name that selectStatus() and selectPreset() parse back with enumFromWire(), so the
// view can return what it was handed unchanged.
template <class E>
QString wireOf(E value)
{
    return enumWireText(value);
}

// These labels serve both the preset list and, in lower case, the sentence built by
// durationText(), so a new wording has to read well in both.
const char *presetLabel(DurationPreset preset)
{
    switch (preset) {
    case DurationPreset::MINUTES_30: return "30 minutes";
    case DurationPreset::HOUR_1: return "1 hour";
    case DurationPreset::HOURS_6: return "6 hours";
    case DurationPreset::HOURS_12: return "12 hours";
    case DurationPreset::HOURS_24: return "24 hours";
    case DurationPreset::DAYS_2: return "2 days";
    case DurationPreset::CUSTOM: return "Custom";
    }
    return "";
}

} // namespace

LabAvailabilityUpdateDialogController::LabAvailabilityUpdateDialogController(QObject *parent) : QObject(parent) {}

// Only remembers the card; the choices stay as they are until open() copies the card's status. The
// card is held by a QPointer, which turns null if the card is destroyed first, hence the null
// checks in open() and submit().
void LabAvailabilityUpdateDialogController::setCard(LabAvailabilityCardController *card)
{
    if (card == m_card)
        return;
    m_card = card;
    emit cardChanged();
}

QVariantList LabAvailabilityUpdateDialogController::statuses() const
{
    struct Row
    {
        EOperationalStatus status;
        const char *colorRole;
        int icon; // Material icon code point
    };
    // The row order is the order in which the view receives the statuses. The table is separate
    // from the enum, so a new status does not appear in the dialog until it gets a row here.
    static const Row rows[] = {
        {EOperationalStatus::ACCEPTING_ORDERS, "success", 0xe92d},        // check circle outline
        {EOperationalStatus::TEMPORARILY_UNAVAILABLE, "warning", 0xe192}, // access time
        {EOperationalStatus::BUSY, "tertiary", 0xea3c},                   // engineering
        {EOperationalStatus::CLOSED, "grey", 0xe888},                     // cancel, outlined (highlight off)
        {EOperationalStatus::HOLIDAY, "purple", 0xeb3e},                  // beach access
        {EOperationalStatus::MAINTENANCE, "blue", 0xef48},                // build circle
        {EOperationalStatus::EMERGENCY, "error", 0xf083},                 // warning amber (outlined triangle)
    };
    QVariantList out;
    for (const Row &r : rows) {
        out << QVariantMap{{QStringLiteral("wire"), wireOf(r.status)},
                           {QStringLiteral("title"), LabAvailabilityCardController::statusTitle(r.status)},
                           {QStringLiteral("colorRole"), QString::fromLatin1(r.colorRole)},
                           {QStringLiteral("icon"), r.icon}};
    }
    return out;
}

QVariantList LabAvailabilityUpdateDialogController::presets() const
{
    QVariantList out;
    // Unlike the statuses, the presets follow the enum's own list, so a new enumerator shows up by
    // itself, but with an empty label until presetLabel() knows it.
    for (const auto &v : enumValues<DurationPreset>())
        out << QVariantMap{{QStringLiteral("wire"), wireOf(v.value)},
                           {QStringLiteral("label"), QString::fromLatin1(presetLabel(v.value))}};
    return out;
}

QString LabAvailabilityUpdateDialogController::selectedStatus() const
{
    return wireOf(m_selectedStatus);
}

QString LabAvailabilityUpdateDialogController::selectedPreset() const
{
    return m_selectedPreset ? wireOf(*m_selectedPreset) : QString();
}

QString LabAvailabilityUpdateDialogController::selectedDate() const
{
    return m_selectedDate ? m_selectedDate->toString(Qt::ISODate) : QString();
}

void LabAvailabilityUpdateDialogController::setReason(const QString &reason)
{
    if (reason == m_reason)
        return;
    m_reason = reason;
    emit changed();
}

QString LabAvailabilityUpdateDialogController::dateText() const
{
    return m_selectedDate ? display_format::longDate(*m_selectedDate) : QStringLiteral("Select date");
}

QString LabAvailabilityUpdateDialogController::timeText() const
{
    // The time is never unset: 18:00 until the user or a known end time sets another.
    return display_format::timeOfDay(m_selectedTime);
}

QString LabAvailabilityUpdateDialogController::untilText() const
{
    if (!showsCustom() || !m_selectedDate)
        return QString();
    return QStringLiteral("Lab will be unavailable until ") + display_format::longDate(*m_selectedDate) +
           QStringLiteral(" at ") + display_format::timeOfDay(m_selectedTime);
}

QString LabAvailabilityUpdateDialogController::durationText() const
{
    // CUSTOM has no fixed length to name; untilText() describes its end instead. With HOURS_6
    // selected the result is "Unavailable for 6 hours".
    if (!showsDuration() || !m_selectedPreset || *m_selectedPreset == DurationPreset::CUSTOM)
        return QString();
    return QStringLiteral("Unavailable for ") + QString::fromLatin1(presetLabel(*m_selectedPreset)).toLower();
}

QString LabAvailabilityUpdateDialogController::reasonLabel() const
{
    return m_selectedStatus == EOperationalStatus::ACCEPTING_ORDERS ? QStringLiteral("Reason ")
                                                                    : QStringLiteral("Reason (Recommended)");
}

QString LabAvailabilityUpdateDialogController::hintText() const
{
    switch (m_selectedStatus) {
    case EOperationalStatus::TEMPORARILY_UNAVAILABLE:
        return QStringLiteral("E.g., Staff shortage, equipment maintenance...");
    case EOperationalStatus::MAINTENANCE: return QStringLiteral("E.g., System upgrade, equipment repair...");
    case EOperationalStatus::EMERGENCY: return QStringLiteral("Please provide emergency details...");
    default: return QStringLiteral("Add a note about why this change is being made...");
    }
}

QString LabAvailabilityUpdateDialogController::buttonText() const
{
    return m_selectedStatus == EOperationalStatus::ACCEPTING_ORDERS ? QStringLiteral("Accept Orders")
                                                                    : QStringLiteral("Update Status");
}

QString LabAvailabilityUpdateDialogController::buttonColorRole() const
{
    switch (m_selectedStatus) {
    case EOperationalStatus::ACCEPTING_ORDERS: return QStringLiteral("success");
    case EOperationalStatus::TEMPORARILY_UNAVAILABLE: return QStringLiteral("warning");
    case EOperationalStatus::EMERGENCY: return QStringLiteral("error");
    default: return QStringLiteral("primary");
    }
}

bool LabAvailabilityUpdateDialogController::buttonDarkText() const
{
    // Derived from the colour role so that the two cannot drift apart: BUSY, CLOSED, HOLIDAY and
    // MAINTENANCE fall to "primary" and get dark text, the other three do not.
    return buttonColorRole() == QLatin1String("primary");
}

QString LabAvailabilityUpdateDialogController::firstDate() const
{
    return Clock::today().toString(Qt::ISODate);
}

QString LabAvailabilityUpdateDialogController::lastDate() const
{
    // 31536000 seconds are 365 days of 86400 seconds, not a calendar year: from noon on 2027-03-10
    // the last day is 2028-03-09, because a 29 February lies between.
    return Clock::now().addSecs(31536000).date().toString(Qt::ISODate);
}

QString LabAvailabilityUpdateDialogController::openDate() const
{
    // An end that has passed lies before the picker's first day: open on today instead.
    const QDate today = Clock::today();
    return (m_selectedDate && *m_selectedDate > today ? *m_selectedDate : today).toString(Qt::ISODate);
}

// Everything returns to its default first, so nothing from an earlier use of the dialog survives
// when the card holds no status or no end time. No preset is restored: a known end fills the date
// and time, but these show in untilText() only once CUSTOM is selected.
void LabAvailabilityUpdateDialogController::open()
{
    m_selectedPreset.reset();
    m_selectedDate.reset();
    m_selectedTime = QTime(18, 0);
    m_isSubmitting = false;
    m_selectedStatus = EOperationalStatus::ACCEPTING_ORDERS;
    m_reason.clear();
    if (m_card && m_card->availability()) {
        const LabAvailabilityResponse &a = *m_card->availability();
        m_selectedStatus = a.currentStatus;
        m_reason = a.statusReason.value_or(QString());
        if (const auto until = a.temporaryUntilDateTime()) {
            // The pickers and submit() work in local time, so the end is converted before it is
            // split into date and time.
            const QDateTime local = until->toQDateTime().toLocalTime();
            m_selectedDate = local.date();
            // Seconds are dropped because the picker offers only hours and minutes: 18:30:45
            // becomes 18:30.
            m_selectedTime = QTime(local.time().hour(), local.time().minute());
        }
    }
    emit changed();
}

void LabAvailabilityUpdateDialogController::selectStatus(const QString &wire)
{
    const auto status = enumFromWire<EOperationalStatus>(wire);
    if (!status)
        return;
    m_selectedStatus = *status;
    // A duration belongs to a temporary unavailability alone; clearing it here keeps submit() from
    // sending one with another status. The date and time are kept, and showsCustom() keeps them
    // out of the request.
    if (m_selectedStatus != EOperationalStatus::TEMPORARILY_UNAVAILABLE)
        m_selectedPreset.reset();
    emit changed();
}

void LabAvailabilityUpdateDialogController::selectPreset(const QString &wire)
{
    const auto preset = enumFromWire<DurationPreset>(wire);
    if (!preset)
        return;
    // The parsed preset is known to hold a value here, so equality means the same duration was
    // chosen twice, not that both are empty.
    if (m_selectedPreset == preset)
        m_selectedPreset.reset();
    else
        m_selectedPreset = preset;
    emit changed();
}

void LabAvailabilityUpdateDialogController::pickDate(const QString &date)
{
    const QDate d = QDate::fromString(date, Qt::ISODate);
    // A date that does not exist, such as 2025-02-30, leaves the earlier choice in place.
    if (!d.isValid())
        return;
    m_selectedDate = d;
    emit changed();
}

void LabAvailabilityUpdateDialogController::pickTime(int hour, int minute)
{
    const QTime t(hour, minute);
    if (!t.isValid())
        return;
    m_selectedTime = t;
    emit changed();
}

void LabAvailabilityUpdateDialogController::submit()
{
    // A held status is required because the request takes its lab id from it. The flag turns away
    // a second press while the first request is still running.
    if (m_isSubmitting || !m_card || !m_card->availability())
        return;
    m_isSubmitting = true;
    emit changed();

    std::optional<DateTime> until;
    // The end is sent only for a custom duration; a date left over from pre-filling or from an
    // earlier choice stays out of the request.
    if (showsCustom() && m_selectedDate) {
        const QDateTime end(*m_selectedDate, QTime(m_selectedTime.hour(), m_selectedTime.minute()));
        // The end counts from the start of its minute, so 14:30 picked at 14:30:20 is already past
        // and is refused. The dialog then stays open with its choices intact, as closeRequested()
        // is not emitted.
        if (end < Clock::now()) {
            WidgetHelper::instance()->showToast(QStringLiteral("Please select a future date and time"),
                                                QStringLiteral("error"));
            m_isSubmitting = false;
            emit changed();
            return;
        }
        until = DateTime::fromQDateTime(end);
    }
    // An empty text is sent as no reason at all, while one made only of spaces goes out as typed.
    const std::optional<QString> reason = m_reason.isEmpty() ? std::nullopt : std::optional<QString>(m_reason);
    std::optional<DurationPreset> preset = m_selectedPreset;
    // CUSTOM only tells the dialog to use the picked end, which travels in until. Just the local
    // copy is cleared, so the selection on screen does not change.
    if (preset == DurationPreset::CUSTOM)
        preset.reset();
    const auto request = LabAvailabilityUpdateRequest::create(m_card->availability()->labId, m_selectedStatus, until,
                                                              reason, preset);
    // The card sends it and reports the outcome; the dialog closes whatever it was.
    continueWith(m_card->updateAvailability(request), this, [this] {
        // The flag is cleared before the close request, so the dialog is no longer submitting when
        // the view reacts to it.
        m_isSubmitting = false;
        emit changed();
        emit closeRequested();
    });
}

} // namespace velto

/*
 * Holds the lab's weekly days off and its scheduled holidays, which load() fetches together. The
 * weekly days are edited locally by toggleDay() and sent as a whole list by save(), while
 * addHoliday() and removeHoliday() go to the server at once and share answer() for the result.
 * After each success load() runs again, so the lists shown come from the server. m_generation lets
 * the latest load alone write its result, and m_loaded keeps save() closed until one has
 * succeeded.
 */
#include "lab_holiday_settings_controller.h"

#include "clock.h"
#include "date_time.h"
#include "future_helper.h"
#include "provider_api.h"
#include "widget_helper.h"

#include <QDate>
#include <QDebug>
#include <QLocale>

#include <nlohmann/json.hpp>

namespace velto {

namespace {

// One row of the weekly list: the label is what the user reads, the value is what m_weekly holds
// and the server receives.
struct Day
{
    const char *label;
    const char *value;
};

constexpr Day kDays[] = {
    {"Monday", "MONDAY"}, {"Tuesday", "TUESDAY"},   {"Wednesday", "WEDNESDAY"}, {"Thursday", "THURSDAY"},
    {"Friday", "FRIDAY"}, {"Saturday", "SATURDAY"}, {"Sunday", "SUNDAY"},
};

// The date of a "yyyy-MM-dd" text, or of a date-time text.
std::optional<QDate> dateOf(const QString &text)
{
    const std::optional<DateTime> time = DateTime::parse(text);
    if (!time)
        return std::nullopt;
    // The time of day is dropped. The parts go through QDate once more, so a combination that is
    // no calendar date gives no value.
    const DateTime::Parts p = time->parts();
    const QDate date(int(p.year), p.month, p.day);
    return date.isValid() ? std::optional(date) : std::nullopt;
}

// The locale is fixed, so month names stay English whatever language the device uses.
QString english(const QDate &date, const QString &pattern)
{
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(date, pattern);
}

} // namespace

LabHolidaySettingsController::LabHolidaySettingsController(QObject *parent) : SettingsSection(parent) {}

QVariantList LabHolidaySettingsController::days()
{
    QVariantList out;
    for (const Day &day : kDays)
        out.append(QVariantMap{{QStringLiteral("label"), QString::fromLatin1(day.label)},
                               {QStringLiteral("value"), QString::fromLatin1(day.value)}});
    return out;
}

QVariantList LabHolidaySettingsController::holidays() const
{
    QVariantList out;
    for (const ScheduleHoliday &holiday : m_schedule)
        out.append(QVariantMap{{QStringLiteral("id"), holiday.id},
                               {QStringLiteral("text"), formatDateRange(holiday.start, holiday.end)}});
    return out;
}

QString LabHolidaySettingsController::startFirst() const
{
    return Clock::today().toString(Qt::ISODate);
}

// From 1 January 2025 this gives 1 January 2026, but from 1 January 2024, a leap year, it gives 31
// December 2024.
QString LabHolidaySettingsController::startLast() const
{
    // A year of 365 days, not a calendar year.
    return Clock::today().addDays(365).toString(Qt::ISODate);
}

QString LabHolidaySettingsController::formatDateRange(const QString &start, const QString &end)
{
    const std::optional<QDate> from = dateOf(start);
    const std::optional<QDate> to = dateOf(end);
    // One unreadable end is enough to show both texts raw, so the two halves never appear in
    // different formats.
    if (!from || !to)
        return start + QStringLiteral(" - ") + end;
    const QString pattern = QStringLiteral("d MMM yyyy");
    return english(*from, pattern) + QStringLiteral(" - ") + english(*to, pattern);
}

void LabHolidaySettingsController::load()
{
    const quint64 generation = ++m_generation;
    setLoading(true);
    continueWith(
        ProviderApi().getLabHoliday(labId()), this,
        [this, generation](const Holiday &holiday) {
            // An overtaken answer also leaves the loading flag alone, because the newer load is
            // still running and will reset it.
            if (generation != m_generation)
                return;
            m_weekly.clear();
            for (const QString &day : holiday.weekly) {
                // toggleDay() removes a single entry, so a day listed twice would still be ticked
                // after one click.
                if (!m_weekly.contains(day))
                    m_weekly.append(day);
            }
            m_schedule = holiday.schedule;
            m_loaded = true;
            m_loadError.clear();
            emit weeklyChanged();
            emit holidaysChanged();
            emit loadedChanged();
            setLoading(false);
        },
        [this, generation](const std::exception &error) {
            if (generation != m_generation)
                return;
            // The days and holidays of an earlier load stay in place, and so does m_loaded; only
            // the error text changes.
            m_loadError = QStringLiteral("Error fetching holidays: ") + QString::fromUtf8(error.what());
            qWarning().noquote() << m_loadError;
            emit loadedChanged();
            setLoading(false);
        });
}

// The flag records that days were touched, not that they differ: ticking Monday and unticking it
// still counts as a change. changeCount() is 0 or 1, so its signal is needed only on the first
// toggle.
void LabHolidaySettingsController::toggleDay(const QString &value)
{
    if (!m_weekly.removeOne(value))
        m_weekly.append(value);
    const bool was = m_weeklyChanged;
    m_weeklyChanged = true;
    emit weeklyChanged();
    if (!was)
        emit changeCountChanged();
}

Json LabHolidaySettingsController::weeklyBody() const
{
    // Made an array explicitly so that no ticked days is sent as an empty list; a default Json
    // would be null.
    Json weekdays = Json::array();
    for (const QString &day : m_weekly)
        weekdays.push_back(day.toStdString());
    return Json{{"vertical", "LAB_TEST"}, {"entityId", labId().toStdString()}, {"weekdays", weekdays}};
}

void LabHolidaySettingsController::save()
{
    if (saving())
        return;
    if (!m_loaded) {
        // An empty m_loadError here means that no load has finished yet; otherwise the user sees
        // why it failed.
        showError(m_loadError.isEmpty() ? QStringLiteral("Holidays have not loaded yet") : m_loadError);
        return;
    }
    runSave([this] { return ProviderApi().updateWeeklyHolidays(weeklyBody()); },
            [this] {
                // The flag is cleared before the signals, so whoever reads it on them gets the new
                // state, and the reload then brings back the server's list.
                m_weeklyChanged = false;
                emit weeklyChanged();
                emit changeCountChanged();
                load();
            });
}

QString LabHolidaySettingsController::rangeProblem(const QString &start, const QString &end) const
{
    const QDate from = QDate::fromString(start, Qt::ISODate);
    const QDate to = QDate::fromString(end, Qt::ISODate);
    // Equal dates pass, so a holiday of one day is allowed: 10 to 10 May is fine, 10 to 9 May is
    // refused.
    if (from.isValid() && to.isValid() && to < from) {
        const QString message = QStringLiteral("End date must be after start date.");
        // A plain red note, without the glyph of a server's refusal: the user only picked
        // the dates in the wrong order.
        WidgetHelper::instance()->showToast(message, QStringLiteral("error"));
        return message;
    }
    return QString();
}

QString LabHolidaySettingsController::confirmText(const QString &start, const QString &end) const
{
    // Month first here, as in "Jan 5, 2025", unlike the day-first form of formatDateRange().
    const QString pattern = QStringLiteral("MMM d, yyyy");
    return QStringLiteral("Selected Dates:\n") + english(QDate::fromString(start, Qt::ISODate), pattern) +
           QStringLiteral(" - ") + english(QDate::fromString(end, Qt::ISODate), pattern) +
           QStringLiteral("\n\nDo you want to add this holiday?");
}

// Leaves the saving flag alone, since that stands for the weekly save only. The success text is
// the server's own message.
void LabHolidaySettingsController::answer(const QFuture<ApiResponse<Json>> &call)
{
    continueWith(
        call, this,
        [this](const ApiResponse<Json> &answer) {
            if (answer.success) {
                load();
                showSuccess(answer.message);
            } else {
                showError(answer.message);
            }
        },
        [](const std::exception &error) {
            showError(QStringLiteral("An error occurred: ") + QString::fromUtf8(error.what()));
        });
}

// The dates are sent as the texts received; the order check is a separate call, rangeProblem(), to
// be made beforehand.
void LabHolidaySettingsController::addHoliday(const QString &start, const QString &end)
{
    answer(ProviderApi().addScheduleHoliday(Json{{"vertical", "LAB_TEST"},
                                                 {"entityId", labId().toStdString()},
                                                 {"start", start.toStdString()},
                                                 {"end", end.toStdString()}}));
}

void LabHolidaySettingsController::removeHoliday(qint64 id)
{
    answer(ProviderApi().deleteHoliday(labId(), id));
}

} // namespace velto

#pragma once

#include "order/holiday.h"
#include "settings_section.h"

#include <QStringList>
#include <QVariantList>

namespace velto {

// The lab's holidays: the weekly days ticked locally and saved with one button, and the
// scheduled holidays added (two dates picked within a year from today, then confirmed)
// and removed one at a time. Every change that succeeds loads the section again.
//
// The weekly save replaces the server's whole list, so it is refused until a load has
// succeeded: ticking days over an empty list that failed to load would wipe the days
// the server holds.
//
// QML (besides SettingsSection's; `saving` is the weekly save):
//   days            [{label, value}] Monday to Sunday (fixed: the rows are never remade)
//   weekly          the ticked days' values, in the order they are sent
//   weeklyChanged   a day was ticked or unticked since the last weekly save
//   canSaveWeekly   a load has succeeded
//   errorText       why the last load failed ("" after a success)
//   holidays        [{id, text (the date range as shown)}] in the server's order
//   startFirst, startLast   the range of the start picker, "yyyy-MM-dd"
// Invokables: toggleDay(value), save(), endFirst(start) (the end picker's first day),
// rangeProblem(start, end) (shows and answers the message of an end before the start,
// "" when fine), confirmText(start, end), addHoliday(start, end), removeHoliday(id).
class LabHolidaySettingsController : public velto::SettingsSection
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList days READ days CONSTANT)
    Q_PROPERTY(QStringList weekly READ weekly NOTIFY weeklyChanged)
    Q_PROPERTY(bool weeklyChanged READ weeklyChangedFlag NOTIFY weeklyChanged)
    Q_PROPERTY(bool canSaveWeekly READ canSaveWeekly NOTIFY loadedChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY loadedChanged)
    Q_PROPERTY(QVariantList holidays READ holidays NOTIFY holidaysChanged)
    Q_PROPERTY(QString startFirst READ startFirst CONSTANT)
    Q_PROPERTY(QString startLast READ startLast CONSTANT)

public:
    explicit LabHolidaySettingsController(QObject *parent = nullptr);

    static QVariantList days();
    const QStringList &weekly() const { return m_weekly; }
    bool weeklyChangedFlag() const { return m_weeklyChanged; }
    bool canSaveWeekly() const { return m_loaded; }
    QString errorText() const { return m_loadError; }
    QVariantList holidays() const;
    QString startFirst() const;
    QString startLast() const;
    int changeCount() const override { return m_weeklyChanged ? 1 : 0; }

    void load() override;
    void save() override;
    Q_INVOKABLE void toggleDay(const QString &value);
    Q_INVOKABLE QString endFirst(const QString &start) const { return start; }
    Q_INVOKABLE QString rangeProblem(const QString &start, const QString &end) const;
    Q_INVOKABLE QString confirmText(const QString &start, const QString &end) const;
    Q_INVOKABLE void addHoliday(const QString &start, const QString &end);
    Q_INVOKABLE void removeHoliday(qint64 id);

    // The weekly save body.
    Json weeklyBody() const;
    // "5 Jan 2025 - 7 Jan 2025"; the raw texts joined when either is not a date.
    static QString formatDateRange(const QString &start, const QString &end);

signals:
    void weeklyChanged();
    void loadedChanged();
    void holidaysChanged();

private:
    void answer(const QFuture<ApiResponse<Json>> &call);

    QStringList m_weekly; // in the order ticked, the server's first
    QList<ScheduleHoliday> m_schedule;
    bool m_weeklyChanged = false;
    bool m_loaded = false;
    QString m_loadError;
    quint64 m_generation = 0;
};

} // namespace velto

/*
 * Keeps a month page, an optional date range and a chosen day, and works out the grid and titles
 * from them on request. Setters, paging, select() and move() change that state and announce it;
 * range, page and selection signals all lead to cellsChanged, so the grid is read again after
 * each. The page is stored as the first day of its month, which the paging checks rely on.
 * select() and move() respect the range, whereas setSelectedDate() takes the date as given.
 */
#include "date_picker_controller.h"
#include "clock.h"

#include <QLocale>

namespace velto {

namespace {
const QString kFormat = QStringLiteral("yyyy-MM-dd");

QDate firstOfMonth(const QDate &date)
{
    return QDate(date.year(), date.month(), 1);
}
} // namespace

DatePickerController::DatePickerController(QObject *parent) : QObject(parent), m_page(firstOfMonth(Clock::today()))
{
    connect(this, &DatePickerController::rangeChanged, this, &DatePickerController::cellsChanged);
    connect(this, &DatePickerController::pageChanged, this, &DatePickerController::cellsChanged);
    connect(this, &DatePickerController::selectionChanged, this, &DatePickerController::cellsChanged);
}

QStringList DatePickerController::weekdays()
{
    const QLocale locale;
    QStringList names;
    // Days count from 1 for Monday to 7 for Sunday. With Sunday first, i = 0 gives (7 - 1 + 0) % 7
    // + 1 = 7 and i = 1 gives 1, Monday.
    for (int i = 0; i < 7; ++i)
        names << locale.standaloneDayName((int(locale.firstDayOfWeek()) - 1 + i) % 7 + 1, QLocale::NarrowFormat);
    return names;
}

QVariantList DatePickerController::cells() const
{
    // Number of days shown before the 1st; adding 7 avoids a negative remainder. A month starting
    // on Saturday in a week starting on Sunday gives (6 - 7 + 7) % 7 = 6.
    const int lead = (m_page.dayOfWeek() - int(QLocale().firstDayOfWeek()) + 7) % 7;
    const QDate today = Clock::today();
    QVariantList out;
    // At most 6 leading days and 31 of the month make 37, so 42 cells hold any month and the grid
    // keeps its height.
    for (QDate d = m_page.addDays(-lead); out.size() < 42; d = d.addDays(1)) {
        out.append(QVariantMap{{QStringLiteral("day"), d.day()},
                               {QStringLiteral("month"), d.month() - 1},
                               {QStringLiteral("year"), d.year()},
                               {QStringLiteral("inMonth"), d.month() == m_page.month()},
                               {QStringLiteral("today"), d == today},
                               {QStringLiteral("selectable"), inRange(d)},
                               {QStringLiteral("chosen"), d == m_selected}});
    }
    return out;
}

QString DatePickerController::toText(const QDate &date)
{
    return date.isValid() ? date.toString(kFormat) : QString();
}

// Text that does not parse gives an invalid date, which the setters store as no bound or no
// choice.
QDate DatePickerController::fromText(const QString &text)
{
    return QDate::fromString(text, kFormat);
}

void DatePickerController::setFirstDate(const QString &text)
{
    m_first = fromText(text);
    emit rangeChanged();
    // The page itself has not moved, but canShowPrevious and canShowNext depend on the range and
    // notify through this signal.
    emit pageChanged();
}

void DatePickerController::setLastDate(const QString &text)
{
    m_last = fromText(text);
    // The page starts at the end of the range when nothing is chosen yet.
    if (!m_selected.isValid() && m_last.isValid())
        m_page = firstOfMonth(m_last);
    emit rangeChanged();
    emit pageChanged();
}

void DatePickerController::setSelectedDate(const QString &text)
{
    const QDate date = fromText(text);
    if (date == m_selected)
        return;
    // Stored before the page turns, because pageChanged already makes listeners read the cells.
    m_selected = date;
    if (date.isValid())
        showPageOf(date);
    emit selectionChanged();
}

QString DatePickerController::monthTitle() const
{
    return QLocale().standaloneMonthName(m_page.month()) + u' ' + QString::number(m_page.year());
}

QString DatePickerController::headline() const
{
    if (!m_selected.isValid())
        return QStringLiteral("Select date");
    return m_selected.toString(QStringLiteral("ddd, d MMM"));
}

bool DatePickerController::canShowPrevious() const
{
    // With a first date of 10 March, the page of 1 April may go back, but that of 1 March may not.
    return !m_first.isValid() || m_page > m_first;
}

bool DatePickerController::canShowNext() const
{
    // The next month's first day must be within the range: a last date of 1 April still opens
    // April.
    return !m_last.isValid() || m_page.addMonths(1) <= m_last;
}

void DatePickerController::showPrevious()
{
    if (!canShowPrevious())
        return;
    m_page = m_page.addMonths(-1);
    emit pageChanged();
}

void DatePickerController::showNext()
{
    if (!canShowNext())
        return;
    m_page = m_page.addMonths(1);
    emit pageChanged();
}

void DatePickerController::showMonthOf(const QString &text)
{
    QDate date = fromText(text);
    if (!date.isValid())
        return;
    // Clamping the day first keeps the page on a month the range touches.
    if (m_first.isValid() && date < m_first)
        date = m_first;
    if (m_last.isValid() && date > m_last)
        date = m_last;
    showPageOf(date);
}

bool DatePickerController::inRange(const QDate &date) const
{
    return date.isValid() && (!m_first.isValid() || date >= m_first) && (!m_last.isValid() || date <= m_last);
}

bool DatePickerController::selectable(int year, int month, int day) const
{
    return inRange(QDate(year, month + 1, day));
}

bool DatePickerController::isSelected(int year, int month, int day) const
{
    return m_selected.isValid() && m_selected == QDate(year, month + 1, day);
}

void DatePickerController::select(int year, int month, int day)
{
    const QDate date(year, month + 1, day);
    if (!inRange(date) || date == m_selected)
        return;
    m_selected = date;
    showPageOf(date);
    emit selectionChanged();
}

void DatePickerController::move(int days)
{
    QDate from = m_selected;
    // Without a choice, the first key press selects the starting day itself and ignores `days`.
    if (!from.isValid())
        from = m_last.isValid() && Clock::today() > m_last ? m_last : Clock::today();
    QDate to = m_selected.isValid() ? from.addDays(days) : from;
    if (m_first.isValid() && to < m_first)
        to = m_first;
    if (m_last.isValid() && to > m_last)
        to = m_last;
    // At the edge of the range the clamped day equals the choice, so nothing is announced. The
    // range test also rejects a day clamped between crossed bounds.
    if (to == m_selected || !inRange(to))
        return;
    m_selected = to;
    showPageOf(to);
    emit selectionChanged();
}

void DatePickerController::showPageOf(const QDate &date)
{
    const QDate page = firstOfMonth(date);
    if (page == m_page)
        return;
    m_page = page;
    emit pageChanged();
}

} // namespace velto

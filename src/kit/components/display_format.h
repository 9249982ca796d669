#pragma once

// The texts of the dashboards and the money screens: amounts, compact amounts, trend
// badges, percentages, and the date and relative-time texts. Everything is written as
// for en_US, whatever the machine's locale; relative texts count from Clock::now().

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace velto {

struct DateTime;

namespace display_format {

// "₹1,235" for 1234.5, "-₹250", "₹1,000,000": whole rupees (halves away from zero) with
// commas between groups of three digits.
QString amount(double value);
// "2.5M", "1.5K", "1000.0K" for 999,999, "999" for 999.4; a negative value is never
// shortened ("-2500"). Callers put "₹" in front.
QString compact(double value);
// The value with `decimals` digits, halves away from zero ("12.3" for 12.34).
QString fixed(double value, int decimals);
// A trend badge: up (t >= 0, also -0) or down, and |t| with one decimal and "%".
bool trendUp(double percent);
QString trendText(double percent);

// Until `time` from now: "45m" below an hour, "5h" below a day, else "Dec 15". Counts
// truncate toward zero; a time already past gives a negative count ("-5m").
QString shortUntil(const QDateTime &time);
// Since `time`: "59 min ago", "23 hours ago", "2 days ago". A time ahead of this
// machine's clock reads "0 min ago".
QString timeAgo(const DateTime &time);
// Whole days from now to `time`, truncated toward zero (negative once it has passed).
qint64 daysUntil(const DateTime &time);
// "15/3/2026": the date's own calendar fields, no leading zeros.
QString dayMonthYear(const DateTime &time);
// "05 Mar, 09:07 AM": as the text was read, without conversion to local time.
QString orderDate(const DateTime &time);
// "05/03/2025 09:07": in local time, 24-hour clock, the year as its plain number.
QString localDayMonthYearTime(const DateTime &time);
// "Mar 05, 2026".
QString longDate(const QDate &date);
// "6:00 PM".
QString timeOfDay(const QTime &time);
// Each stage's share of a pipeline's total, 0 to 1. A negative amount counts as 0 (it
// would otherwise shrink the others and draw a segment of negative width); a total of 0
// gives every stage 0.
QList<double> stageShares(const QList<double> &amounts);
// "Good morning" before 12, "Good afternoon" before 17, else "Good evening".
QString greeting(int hour);

} // namespace display_format

// The same for QML views: DisplayFormat.amount(x), .compact(x), .fixed(x, n),
// .trendUp(t), .trendText(t).
class DisplayFormat : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE static QString amount(double value) { return display_format::amount(value); }
    Q_INVOKABLE static QString compact(double value) { return display_format::compact(value); }
    Q_INVOKABLE static QString fixed(double value, int decimals) { return display_format::fixed(value, decimals); }
    Q_INVOKABLE static bool trendUp(double percent) { return display_format::trendUp(percent); }
    Q_INVOKABLE static QString trendText(double percent) { return display_format::trendText(percent); }
};

} // namespace velto

/*
 * Turns numbers, dates and time spans into display text, keeping no state beyond constants. Texts
 * of finite numbers start from money::digits(), which rounds and drops the sign; where a sign is
 * shown, minus() decides it from those rounded digits, so rounding must come first. Relative texts
 * measure against Clock::now() in microseconds and pick their unit by integer division. Month
 * names and AM/PM come from one shared en_US locale.
 */
#include "display_format.h"

#include "clock.h"
#include "date_time.h"
#include "money_format.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace velto::display_format {

namespace {

const QString kRupee = QStringLiteral("\u20B9");

// Expects bare digits: a sign or a point would be counted as a digit. A comma goes before position
// i when the number of digits left is a multiple of three: for "1234567" at i = 1 (6 left) and i =
// 4 (3 left), giving "1,234,567".
QString grouped(const QString &digits)
{
    QString out;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += u',';
        out += digits[i];
    }
    return out;
}

const QLocale &enUS()
{
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

// The minus sign of a negative value, unless its shown digits are all zero ("-0" is no amount).
QString minus(double value, const QString &digits)
{
    const bool nonZero = std::any_of(digits.cbegin(), digits.cend(), [](QChar c) { return c.isDigit() && c != u'0'; });
    return value < 0 && nonZero ? QStringLiteral("-") : QString();
}

qint64 microsFromNow(const QDateTime &time)
{
    return Clock::now().msecsTo(time) * 1000;
}

} // namespace

QString fixed(double value, int decimals)
{
    const QString digits = money::digits(value, decimals);
    return minus(value, digits) + digits;
}

QString amount(double value)
{
    // Infinity must not reach grouped(): "-inf" has four characters and would become "-,inf".
    if (!std::isfinite(value))
        return kRupee + QString::number(value);
    const QString digits = money::digits(value, 0);
    return minus(value, digits) + kRupee + grouped(digits);
}

// The unit is chosen before rounding, so 999.6 stays in the last branch and reads "1000", not
// "1.0K".
QString compact(double value)
{
    if (value >= 1000000)
        return fixed(value / 1000000, 1) + u'M';
    if (value >= 1000)
        return fixed(value / 1000, 1) + u'K';
    return fixed(value, 0);
}

bool trendUp(double percent)
{
    return percent >= 0;
}

QString trendText(double percent)
{
    return money::digits(percent, 1) + u'%';
}

QString shortUntil(const QDateTime &time)
{
    const qint64 micros = microsFromNow(time);
    // A past time stays in the minutes branch however old it is: two hours ago gives "-120m",
    // while 90 minutes ahead gives "1h".
    const qint64 minutes = micros / 60000000;
    if (minutes < 60)
        return QString::number(minutes) + u'm';
    const qint64 hours = micros / 3600000000LL;
    if (hours < 24)
        return QString::number(hours) + u'h';
    return enUS().toString(time.toLocalTime(), QStringLiteral("MMM d"));
}

QString timeAgo(const DateTime &time)
{
    // A clock ahead of ours would give a negative age; it reads as just now.
    const qint64 micros = std::max<qint64>(0, time.toQDateTime().msecsTo(Clock::now()) * 1000);
    const qint64 minutes = micros / 60000000;
    if (minutes < 60)
        return QString::number(minutes) + QStringLiteral(" min ago");
    const qint64 hours = micros / 3600000000LL;
    if (hours > 23)
        return QString::number(micros / 86400000000LL) + QStringLiteral(" days ago");
    return QString::number(hours) + QStringLiteral(" hours ago");
}

qint64 daysUntil(const DateTime &time)
{
    // Truncation makes 0 cover nearly two days: 23 hours ahead and 23 hours past both give 0.
    return microsFromNow(time.toQDateTime()) / 86400000000LL;
}

QString dayMonthYear(const DateTime &time)
{
    const auto p = time.parts();
    return QStringLiteral("%1/%2/%3").arg(p.day).arg(p.month).arg(p.year);
}

QString orderDate(const DateTime &time)
{
    const auto p = time.parts();
    // The QDateTime only carries the fields to the formatter; converting it to another zone would
    // shift the hour.
    const QDateTime wall(QDate(int(p.year), p.month, p.day), QTime(p.hour, p.minute, p.second));
    return enUS().toString(wall, QStringLiteral("dd MMM, hh:mm AP"));
}

QString localDayMonthYearTime(const DateTime &time)
{
    const QDateTime local = time.toQDateTime().toLocalTime();
    const QDate d = local.date();
    const QTime t = local.time();
    const auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    return two(d.day()) + u'/' + two(d.month()) + u'/' + QString::number(d.year()) + u' ' + two(t.hour()) + u':' +
           two(t.minute());
}

QString longDate(const QDate &date)
{
    return enUS().toString(date, QStringLiteral("MMM dd, yyyy"));
}

QString timeOfDay(const QTime &time)
{
    return enUS().toString(time, QStringLiteral("h:mm AP"));
}

QList<double> stageShares(const QList<double> &amounts)
{
    double total = 0;
    for (double a : amounts)
        total += std::max(0.0, a);
    QList<double> out;
    out.reserve(amounts.size());
    // Dividing only by a positive total avoids 0 / 0. For 30, -10 and 10 the total is 40 and the
    // shares are 0.75, 0 and 0.25.
    for (double a : amounts)
        out << (total > 0 ? std::max(0.0, a) / total : 0.0);
    return out;
}

QString greeting(int hour)
{
    if (hour < 12)
        return QStringLiteral("Good morning");
    if (hour < 17)
        return QStringLiteral("Good afternoon");
    return QStringLiteral("Good evening");
}

} // namespace velto::display_format

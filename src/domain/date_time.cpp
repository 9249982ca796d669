/*
 * Converts between ISO 8601 text, calendar parts, QDateTime and one signed count of microseconds.
 * Parsing tries the possible year lengths, walks the rest with a cursor and hands the parts to
 * fromParts, which checks them and computes the count. Writing goes the other way, through parts()
 * and format(). Calendar arithmetic is the same for UTC and local values; the utc flag matters for
 * the Z, for QDateTime, for equality and for the hash.
 */
#include "date_time.h"

#include <QDateTime>
#include <QHashFunctions>

#include <cstdio>

namespace velto {

namespace {

constexpr qint64 kMicrosPerSecond = 1'000'000;
// At this scale the limit below is 8.64e18, which still fits a signed 64-bit count (about
// 9.22e18).
constexpr qint64 kMicrosPerDay = 86'400 * kMicrosPerSecond;
// The span that other clients of the backend accept: 100,000,000 days either side of 1970.
constexpr qint64 kMaxMicros = 100'000'000 * kMicrosPerDay;

// Days from 1970-01-01 in the proleptic Gregorian calendar (H. Hinnant's algorithm).
constexpr qint64 daysFromCivil(qint64 y, unsigned m, unsigned d)
{
    // Years start in March here, so January and February belong to the year before and a leap day
    // comes last.
    y -= m <= 2;
    // Subtracting 399 makes the truncating division round down: year -1 gives era -1, not 0.
    const qint64 era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // With March as month 0, (153 * month + 2) / 5 is the number of days before it: 31 for April,
    // 306 for January.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years have 146097 days, and 719468 moves day 0 from 0000-03-01 to 1970-01-01.
    return era * 146097 + static_cast<qint64>(doe) - 719468;
}

struct Civil
{
    qint64 y;
    unsigned m, d;
};

// The inverse of daysFromCivil, using the same March-based years and 400-year eras.
constexpr Civil civilFromDays(qint64 z)
{
    z += 719468;
    const qint64 era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days passed so far before dividing by 365. The last term matters on an
    // era's final day: 146096 gives 145999 / 365 = 399, where 146000 would give 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const qint64 y = static_cast<qint64>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {y + (m <= 2), m, d};
}

bool isLeap(qint64 y)
{
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// The month must be 1 to 12, since it indexes the table; fromParts tests it before calling.
int daysInMonth(qint64 y, int m)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeap(y) ? 29 : days[m - 1];
}

// Rounds towards minus infinity, so a time before 1970 lands in the right day with a remainder
// that is not negative: floorDiv(-1, 1000) is -1.
qint64 floorDiv(qint64 a, qint64 b)
{
    qint64 q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// A small cursor over the text; every step either consumes what it expects or nothing.
struct Cursor
{
    std::string_view s;
    size_t i = 0;

    bool atEnd() const { return i == s.size(); }
    bool peek(char c) const { return i < s.size() && s[i] == c; }
    bool take(char c)
    {
        if (!peek(c))
            return false;
        ++i;
        return true;
    }
    bool isDigit(size_t at) const { return at < s.size() && s[at] >= '0' && s[at] <= '9'; }
    // On failure `out` is untouched, so missing minutes, seconds or offset minutes keep their 0.
    bool twoDigits(int &out)
    {
        if (!isDigit(i) || !isDigit(i + 1))
            return false;
        out = (s[i] - '0') * 10 + (s[i + 1] - '0');
        i += 2;
        return true;
    }
};

// The caller has already checked that the sign and year digits are there. The whole text must be
// used up, else the result is nullopt and the caller tries a shorter year.
std::optional<DateTime> parseWithYearLength(std::string_view text, size_t signLength, size_t yearLength)
{
    Cursor c{text, signLength + yearLength};
    qint64 year = 0;
    for (size_t k = signLength; k < signLength + yearLength; ++k)
        year = year * 10 + (text[k] - '0');
    if (signLength && text[0] == '-')
        year = -year;

    DateTime::Parts p{year, 0, 0, 0, 0, 0, 0};
    c.take('-');
    if (!c.twoDigits(p.month))
        return std::nullopt;
    c.take('-');
    if (!c.twoDigits(p.day))
        return std::nullopt;

    bool utc = false;
    qint64 offsetSeconds = 0;
    // A date alone is midnight in local time.
    if (!c.atEnd()) {
        if (!c.take('T') && !c.take(' '))
            return std::nullopt;
        if (!c.twoDigits(p.hour))
            return std::nullopt;
        // Minutes, then seconds, then a fraction: each only when the previous one is there.
        const size_t beforeMinutes = c.i;
        c.take(':');
        if (c.twoDigits(p.minute)) {
            const size_t beforeSeconds = c.i;
            c.take(':');
            if (c.twoDigits(p.second)) {
                if (c.take('.') || c.take(',')) {
                    if (!c.isDigit(c.i))
                        return std::nullopt;
                    int digits = 0;
                    while (c.isDigit(c.i)) {
                        // Digits after the sixth are skipped without rounding, and shorter
                        // fractions are padded: ".5" becomes 500000.
                        if (digits < 6) {
                            p.microsecond = p.microsecond * 10 + (text[c.i] - '0');
                            ++digits;
                        }
                        ++c.i;
                    }
                    for (; digits < 6; ++digits)
                        p.microsecond *= 10;
                }
            } else {
                c.i = beforeSeconds;
            }
        } else {
            // Giving the colon back makes "10:" fail below instead of passing as ten o'clock.
            c.i = beforeMinutes;
        }

        if (!c.atEnd()) {
            c.take(' ');
            if (c.take('Z') || c.take('z')) {
                utc = true;
            } else if (c.peek('+') || c.peek('-')) {
                const int sign = text[c.i] == '-' ? -1 : 1;
                ++c.i;
                int oh = 0, om = 0;
                if (!c.twoDigits(oh))
                    return std::nullopt;
                const size_t beforeOffsetMinutes = c.i;
                c.take(':');
                // "+05", "+0530" and "+05:30" all pass; a colon without minutes is given back and
                // fails the end check.
                if (!c.twoDigits(om))
                    c.i = beforeOffsetMinutes;
                if (oh > 23 || om > 59)
                    return std::nullopt;
                utc = true;
                offsetSeconds = sign * (qint64(oh) * 3600 + om * 60);
            } else {
                return std::nullopt;
            }
        }
    }
    if (!c.atEnd())
        return std::nullopt;

    // 24:00:00 is the end of a day, the start of the next.
    bool endOfDay = false;
    // Any other time with hour 24 is refused by fromParts.
    if (p.hour == 24 && p.minute == 0 && p.second == 0 && p.microsecond == 0) {
        p.hour = 0;
        endOfDay = true;
    }
    auto value = DateTime::fromParts(p, utc);
    if (!value)
        return std::nullopt;
    // The offset is subtracted to reach UTC: 10:00+05:30 becomes 04:30. fromParts has bounded the
    // value, so this cannot overflow, but it can leave the span, hence the second check.
    value->microseconds += (endOfDay ? kMicrosPerDay : 0) - offsetSeconds * kMicrosPerSecond;
    if (value->microseconds > kMaxMicros || value->microseconds < -kMaxMicros)
        return std::nullopt;
    return value;
}

// Year 12024 is "+012024" in ISO form and "12024" for display; year -5 is "-000005" and "-0005".
std::string yearText(qint64 year, bool isoForm)
{
    char buf[32];
    if (isoForm) {
        if (year >= 0 && year <= 9999)
            std::snprintf(buf, sizeof buf, "%04lld", static_cast<long long>(year));
        else
            std::snprintf(buf, sizeof buf, "%c%06lld", year < 0 ? '-' : '+',
                          static_cast<long long>(year < 0 ? -year : year));
    } else {
        std::snprintf(buf, sizeof buf, "%s%04lld", year < 0 ? "-" : "",
                      static_cast<long long>(year < 0 ? -year : year));
    }
    return buf;
}

std::string format(const DateTime &v, char separator, bool isoYear)
{
    const DateTime::Parts p = v.parts();
    char buf[64];
    const int ms = p.microsecond / 1000;
    const int us = p.microsecond % 1000;
    // n is the length so far, where the optional microseconds and Z are appended.
    int n = std::snprintf(buf, sizeof buf, "%s-%02d-%02d%c%02d:%02d:%02d.%03d", yearText(p.year, isoYear).c_str(),
                          p.month, p.day, separator, p.hour, p.minute, p.second, ms);
    if (us != 0)
        n += std::snprintf(buf + n, sizeof buf - n, "%03d", us);
    if (v.utc)
        std::snprintf(buf + n, sizeof buf - n, "Z");
    return buf;
}

} // namespace

std::optional<DateTime> DateTime::fromParts(const Parts &p, bool utc)
{
    if (p.year > 999999 || p.year < -999999 || p.month < 1 || p.month > 12 || p.day < 1 ||
        p.day > daysInMonth(p.year, p.month) || p.hour < 0 || p.hour > 23 || p.minute < 0 || p.minute > 59 ||
        p.second < 0 || p.second > 59 || p.microsecond < 0 || p.microsecond > 999999)
        return std::nullopt;
    const qint64 days = daysFromCivil(p.year, unsigned(p.month), unsigned(p.day));
    // This must come before the multiplication, which would overflow for years near 999999; the
    // exact limit is tested afterwards.
    if (days > 100'000'001 || days < -100'000'001)
        return std::nullopt;
    const qint64 micros = days * kMicrosPerDay + (qint64(p.hour) * 3600 + p.minute * 60 + p.second) * kMicrosPerSecond +
                          p.microsecond;
    if (micros > kMaxMicros || micros < -kMaxMicros)
        return std::nullopt;
    return DateTime{micros, utc};
}

DateTime::Parts DateTime::parts() const
{
    // A count of -1 gives day -1 and a rest of one microsecond short of a day: 1969-12-31
    // 23:59:59.999999.
    const qint64 days = floorDiv(microseconds, kMicrosPerDay);
    qint64 rest = microseconds - days * kMicrosPerDay;
    const Civil c = civilFromDays(days);
    Parts p{};
    p.year = c.y;
    p.month = int(c.m);
    p.day = int(c.d);
    p.microsecond = int(rest % kMicrosPerSecond);
    rest /= kMicrosPerSecond;
    p.second = int(rest % 60);
    p.minute = int(rest / 60 % 60);
    p.hour = int(rest / 3600);
    return p;
}

std::optional<DateTime> DateTime::parse(std::string_view text)
{
    const size_t sign = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    size_t run = 0;
    while (sign + run < text.size() && text[sign + run] >= '0' && text[sign + run] <= '9')
        ++run;
    // Without hyphens the year's length is ambiguous: try the longest first, as a greedy
    // pattern would.
    for (size_t len = std::min<size_t>(run, 6); len >= 4; --len) {
        // For "20240501" year 202405 leaves no day and 20240 leaves half a day, so 2024 wins.
        // Fewer than four digits never enter the loop.
        if (auto v = parseWithYearLength(text, sign, len))
            return v;
    }
    return std::nullopt;
}

std::optional<DateTime> DateTime::parse(const QString &text)
{
    // The bytes need a name of their own, because the view points into them while parsing.
    const QByteArray utf8 = text.toUtf8();
    return parse(std::string_view(utf8.constData(), size_t(utf8.size())));
}

std::string DateTime::toIsoUtf8() const
{
    return format(*this, 'T', true);
}

QString DateTime::toIso8601() const
{
    return QString::fromStdString(toIsoUtf8());
}

QString DateTime::toText() const
{
    return QString::fromStdString(format(*this, ' ', false));
}

QDateTime DateTime::toQDateTime() const
{
    const qint64 ms = floorDiv(microseconds, 1000);
    if (utc)
        return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
    // The count is a wall-clock reading: rebuild the same reading in the local zone.
    const QDateTime wall = QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
    return QDateTime(wall.date(), wall.time(), Qt::LocalTime);
}

DateTime DateTime::fromQDateTime(const QDateTime &value)
{
    // A local value keeps its wall-clock reading, the reverse of toQDateTime(); every other time
    // spec is stored as its instant in UTC.
    if (value.timeSpec() == Qt::LocalTime) {
        const QDateTime wall(value.date(), value.time(), Qt::UTC);
        return DateTime{wall.toMSecsSinceEpoch() * 1000, false};
    }
    return DateTime{value.toMSecsSinceEpoch() * 1000, true};
}

size_t DateTime::hashValue(size_t seed) const noexcept
{
    return qHashMulti(seed, microseconds, utc);
}

} // namespace velto

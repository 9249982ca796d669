#include "date_helper.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QTimeZone>

namespace velto {

namespace {

const QLocale &english()
{
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

// Writes a date with the pattern letters d, M, y and E; other characters stay as they are.
QString writeDate(const QDate &date, const QString &pattern)
{
    QString out;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern.at(i);
        if (c == u'\'') { // quoted literal; '' is a single quote
            const qsizetype end = pattern.indexOf(u'\'', i + 1);
            if (end == i + 1)
                out += u'\'';
            else
                out += pattern.mid(i + 1, (end < 0 ? pattern.size() : end) - i - 1);
            i = end < 0 ? pattern.size() : end + 1;
            continue;
        }
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern.at(i + run) == c)
            ++run;
        const auto number = [run](int value) {
            return QStringLiteral("%1").arg(value, int(run), 10, QLatin1Char('0'));
        };
        switch (c.unicode()) {
        case u'd': out += number(date.day()); break;
        case u'M':
            if (run >= 4)
                out += english().monthName(date.month(), QLocale::LongFormat);
            else if (run == 3)
                out += english().monthName(date.month(), QLocale::ShortFormat);
            else
                out += number(date.month());
            break;
        case u'y': out += run == 2 ? number(date.year() % 100) : number(date.year()); break;
        case u'E':
            out += english().dayName(date.dayOfWeek(), run >= 4 ? QLocale::LongFormat : QLocale::ShortFormat);
            break;
        default: out += QString(run, c); break;
        }
        i += run;
    }
    return out;
}

int nameIndex(const QString &name, QLocale::FormatType format, bool weekday)
{
    const int count = weekday ? 7 : 12;
    for (int n = 1; n <= count; ++n) {
        const QString candidate = weekday ? english().dayName(n, format) : english().monthName(n, format);
        if (candidate.compare(name, Qt::CaseInsensitive) == 0)
            return n;
    }
    return 0;
}

} // namespace

QString DateHelper::formatLocalDateToReadable(const QString &text, const QString &pattern)
{
    if (text.isEmpty())
        return text;
    static const QRegularExpression leadingDate(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})(?!\\d)"));
    const QRegularExpressionMatch m = leadingDate.match(text);
    if (!m.hasMatch())
        return text;
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    return date.isValid() ? writeDate(date, pattern) : text;
}

QString DateHelper::toReadableDate(const QString &text)
{
    return formatLocalDateToReadable(text, QStringLiteral("d MMM yyyy"));
}

QString DateHelper::toFullReadableDate(const QString &text)
{
    return formatLocalDateToReadable(text, QStringLiteral("EEEE, d MMM yyyy"));
}

QString DateHelper::formatDateForApi(const QString &text)
{
    static const QRegularExpression apiForm(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}\\z"));
    if (apiForm.match(text).hasMatch())
        return text;
    // ISO 8601 date or date-time: basic or extended form, "T" or a space before the time,
    // optional seconds and fraction, optional "Z" or offset.
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-?(\\d\\d)-?(\\d\\d)"
                                                       "(?:[ T](\\d\\d)(?::?(\\d\\d)(?::?(\\d\\d)(?:[.,]\\d+)?)?)?"
                                                       "( ?[zZ]| ?([-+])(\\d\\d)(?::?(\\d\\d))?)?)?\\z"));
    const QRegularExpressionMatch m = iso.match(text);
    if (!m.hasMatch())
        return text;
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    if (!date.isValid() || !time.isValid())
        return text;
    QDate out = date;
    if (!m.captured(7).isEmpty()) { // a zone given: the date-time is read as UTC
        int offset = 0;
        if (!m.captured(8).isEmpty()) {
            const int hours = m.captured(9).toInt();
            const int minutes = m.captured(10).toInt();
            if (hours > 23 || minutes > 59)
                return text;
            offset = (hours * 3600 + minutes * 60) * (m.captured(8) == QLatin1String("-") ? -1 : 1);
        }
        out = QDateTime(date, time, QTimeZone::utc()).addSecs(-offset).date();
    }
    // An offset may carry the date past the calendar's ends, where no "yyyy-MM-dd" text
    // exists: such a date does not read, and the text comes back unchanged.
    if (!out.isValid() || out.year() < 1 || out.year() > 9999)
        return text;
    return writeDate(out, QStringLiteral("yyyy-MM-dd"));
}

QString DateHelper::toBackendDateString(const QString &text)
{
    // The weekday name is read but, as with any lenient date reader, not checked against the date.
    static const QRegularExpression shown(QStringLiteral("^([A-Za-z]+), ([A-Za-z]+) (\\d{1,2}), (\\d{4})(?!\\d)"));
    const QRegularExpressionMatch m = shown.match(text);
    if (!m.hasMatch() || nameIndex(m.captured(1), QLocale::ShortFormat, true) == 0)
        return text;
    const int month = nameIndex(m.captured(2), QLocale::ShortFormat, false);
    const QDate date(m.captured(4).toInt(), month, m.captured(3).toInt());
    return month && date.isValid() ? writeDate(date, QStringLiteral("yyyy-MM-dd")) : text;
}

} // namespace velto

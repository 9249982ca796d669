#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace velto {

// Conversions of date texts. Names are English (United States) whatever the machine's
// locale. No conversion fails: a text that does not read as the expected form (or names a
// day that does not exist, such as 2025-02-30) is answered unchanged.
// Pattern letters: d day, dd two-digit day, M/MM month number, MMM short month name,
// MMMM full month name, yyyy year, E short weekday name, EEEE full weekday name; text in
// single quotes is written as it is.
class DateHelper : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Reads the leading "yyyy-MM-dd" of the text (a time after it is ignored) and writes
    // it with the pattern; an empty text answers an empty text.
    Q_INVOKABLE static QString formatLocalDateToReadable(const QString &text, const QString &pattern);
    // "2025-01-05" gives "5 Jan 2025".
    Q_INVOKABLE static QString toReadableDate(const QString &text);
    // "2025-01-05" gives "Sunday, 5 Jan 2025".
    Q_INVOKABLE static QString toFullReadableDate(const QString &text);
    // A text of the form "dddd-dd-dd" is answered as it is; any other ISO 8601 date or
    // date-time is written "yyyy-MM-dd" (a date-time with a zone offset by its UTC date).
    Q_INVOKABLE static QString formatDateForApi(const QString &text);
    // "Sun, Jan 5, 2025" (pattern "E, MMM d, yyyy") gives "2025-01-05".
    Q_INVOKABLE static QString toBackendDateString(const QString &text);
};

} // namespace velto

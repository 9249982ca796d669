#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>
#include <string>
#include <string_view>

class QDateTime;

namespace velto {

// A point in time to the microsecond, in UTC or in local time. QDateTime keeps only
// milliseconds, and the backend's texts carry microseconds that must survive a round trip.
//
// For a UTC value `microseconds` counts from 1970-01-01T00:00:00Z. For a local value it
// is the local wall-clock reading counted the same way, so a local text reads and writes
// back exactly whatever the machine's zone; toQDateTime() gives the actual instant.
struct DateTime
{
    qint64 microseconds = 0;
    bool utc = false;

    bool operator==(const DateTime &) const = default;

    struct Parts
    {
        qint64 year;
        int month, day, hour, minute, second, microsecond;
    };

    // Nullopt when a component is out of range or the value is beyond the supported
    // span (about 275,000 years either side of 1970).
    static std::optional<DateTime> fromParts(const Parts &parts, bool utc);
    Parts parts() const;

    // Reads ISO 8601 as the backend writes it: date with a 4-6 digit signed year (hyphens
    // optional), optional time after 'T' or a blank, optional fraction (first six digits
    // count), optional zone Z or +hh[:mm]. A text with a zone is held as UTC.
    static std::optional<DateTime> parse(std::string_view text);
    static std::optional<DateTime> parse(const QString &text);

    // 2024-05-01T10:00:00.000Z; microsecond digits only when non-zero; no Z for local time;
    // years outside 0..9999 as a sign and six digits.
    std::string toIsoUtf8() const;
    QString toIso8601() const;
    // The display form: 2024-05-01 10:00:00.000Z.
    QString toText() const;

    QDateTime toQDateTime() const;
    static DateTime fromQDateTime(const QDateTime &value);

    size_t hashValue(size_t seed = 0) const noexcept;
    friend size_t qHash(const DateTime &value, size_t seed = 0) noexcept { return value.hashValue(seed); }
};

} // namespace velto

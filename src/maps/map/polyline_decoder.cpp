#include "polyline_decoder.h"

#include <optional>

namespace velto {

namespace {

// The next signed value from `at`, or nothing when the text ends or holds a character
// outside the encoding's range before the value is complete.
std::optional<qint64> nextValue(const QString &text, qsizetype &at)
{
    qint64 result = 0;
    int shift = 0;
    while (at < text.size()) {
        const int chunk = text[at++].unicode() - 63;
        if (chunk < 0 || chunk > 63 || shift > 55)
            return std::nullopt;
        result |= qint64(chunk & 0x1f) << shift;
        shift += 5;
        if (chunk < 0x20)
            return (result & 1) ? ~(result >> 1) : (result >> 1);
    }
    return std::nullopt;
}

} // namespace

QList<GeoPoint> decodePolyline(const QString &encoded)
{
    QList<GeoPoint> points;
    qsizetype at = 0;
    qint64 lat = 0;
    qint64 lng = 0;
    while (at < encoded.size()) {
        const auto dLat = nextValue(encoded, at);
        if (!dLat)
            break;
        const auto dLng = nextValue(encoded, at);
        if (!dLng)
            break;
        lat += *dLat;
        lng += *dLng;
        points.append({double(lat) / 1e5, double(lng) / 1e5});
    }
    return points;
}

} // namespace velto

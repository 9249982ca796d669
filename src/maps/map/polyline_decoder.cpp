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

QList<GeoPoint> decodePolyline(const QString &encoded, bool *complete)
{
    QList<GeoPoint> points;
    bool whole = true;
    qsizetype at = 0;
    qint64 lat = 0;
    qint64 lng = 0;
    while (at < encoded.size()) {
        const auto dLat = nextValue(encoded, at);
        const auto dLng = dLat ? nextValue(encoded, at) : std::nullopt;
        if (!dLat || !dLng) {
            whole = false;
            break;
        }
        lat += *dLat;
        lng += *dLng;
        // The line ends at its first point off the earth; stopping there also keeps the
        // sums far from overflowing (each value holds at most 60 bits).
        const GeoPoint point{double(lat) / 1e5, double(lng) / 1e5};
        if (!isUsablePoint(point.latitude, point.longitude)) {
            whole = false;
            break;
        }
        points.append(point);
    }
    if (complete)
        *complete = whole;
    return points;
}

} // namespace velto

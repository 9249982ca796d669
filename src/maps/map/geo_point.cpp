/*
 * Checks, wraps and prints coordinates, converts them to and from the maps that QML reads, and
 * projects them onto a square Web Mercator world whose side doubles with each zoom level. The
 * functions keep no state. worldPixelOf() and geoPointAt() undo each other, up to rounding, for
 * longitudes in [-180, 180) and latitudes within kMaxMercatorLatitude.
 */
#include "geo_point.h"

#include <QLocale>
#include <QtNumeric>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velto {

bool isUsablePoint(double latitude, double longitude)
{
    // NaN fails every comparison, infinities fail the ranges.
    return std::fabs(latitude) <= 90.0 && std::fabs(longitude) <= 180.0;
}

// Latitude is cut to the poles, longitude is wrapped into [-180, 180): 190 becomes -170, -190
// becomes 170 and 180 becomes -180. NaN stays NaN in both, and an infinite longitude turns into
// NaN.
GeoPoint normalizedPoint(double latitude, double longitude)
{
    GeoPoint point;
    point.latitude = std::isnan(latitude) ? latitude : std::clamp(latitude, -90.0, 90.0);
    if (std::isnan(longitude) || longitude < -180.0 || longitude >= 180.0) {
        double turned = std::fmod(longitude + 180.0, 360.0);
        // fmod keeps the sign of its first argument: -190 gives -10 here, lifted to 350 and so to
        // 170.
        if (turned < 0)
            turned += 360.0;
        // A value a hair below zero rounds up to 360 when shifted; that is 0 again.
        if (turned >= 360.0)
            turned = 0.0;
        longitude = turned - 180.0;
    }
    point.longitude = longitude;
    return point;
}

QString coordinateText(double value)
{
    // Whole numbers keep one decimal, so 77 reads "77.0". From 1e15 on they take the shortest form
    // below.
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(value, 'f', 1);
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    // "1e-07" -> "1e-7", "1e+15" -> "1e15": the exponent keeps its minus sign and loses
    // its plus sign and padding zeros.
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    if (e >= 0) {
        QString exponent = text.mid(e + 1);
        const bool negative = exponent.startsWith(QLatin1Char('-'));
        if (negative || exponent.startsWith(QLatin1Char('+')))
            exponent.remove(0, 1);
        while (exponent.size() > 1 && exponent.startsWith(QLatin1Char('0')))
            exponent.remove(0, 1);
        text = text.left(e + 1) + (negative ? QStringLiteral("-") : QString()) + exponent;
    }
    return text;
}

// Entries with a missing, non-numeric or out-of-range coordinate are left out, so the result can
// be shorter than the input and indexes need not match.
QList<GeoPoint> geoPointsOf(const QVariantList &points)
{
    QList<GeoPoint> out;
    out.reserve(points.size());
    for (const QVariant &value : points) {
        const QVariantMap map = value.toMap();
        bool latOk = false;
        bool lngOk = false;
        const double lat = map.value(QStringLiteral("latitude")).toDouble(&latOk);
        const double lng = map.value(QStringLiteral("longitude")).toDouble(&lngOk);
        if (latOk && lngOk && isUsablePoint(lat, lng))
            out.append({lat, lng});
    }
    return out;
}

QVariantMap geoPointMap(const GeoPoint &point)
{
    return {{QStringLiteral("latitude"), point.latitude}, {QStringLiteral("longitude"), point.longitude}};
}

QVariantList geoPointMaps(const QList<GeoPoint> &points)
{
    QVariantList out;
    out.reserve(points.size());
    for (const GeoPoint &point : points)
        out.append(geoPointMap(point));
    return out;
}

QPointF worldPixelOf(const GeoPoint &point, int zoom)
{
    const double size = kTileSize * std::ldexp(1.0, zoom);
    // At a pole sinLat would be 1 or -1 and the logarithm below infinite. The point 0, 0 lands in
    // the middle, at half of size both ways.
    const double lat = std::clamp(point.latitude, -kMaxMercatorLatitude, kMaxMercatorLatitude);
    const double sinLat = std::sin(lat * std::numbers::pi / 180.0);
    const double x = (point.longitude + 180.0) / 360.0 * size;
    const double y = (0.5 - std::log((1 + sinLat) / (1 - sinLat)) / (4 * std::numbers::pi)) * size;
    return {x, y};
}

GeoPoint geoPointAt(const QPointF &worldPixel, int zoom)
{
    const double size = kTileSize * std::ldexp(1.0, zoom);
    const double lng = worldPixel.x() / size * 360.0 - 180.0;
    const double n = std::numbers::pi - 2.0 * std::numbers::pi * worldPixel.y() / size;
    const double lat = 180.0 / std::numbers::pi * std::atan(std::sinh(n));
    // A pixel left or right of the world wraps round to a valid longitude.
    return normalizedPoint(lat, lng);
}

} // namespace velto

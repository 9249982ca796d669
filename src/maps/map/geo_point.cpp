#include "geo_point.h"

#include <QLocale>
#include <QtNumeric>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velto {

GeoPoint normalizedPoint(double latitude, double longitude)
{
    GeoPoint point;
    point.latitude = std::isnan(latitude) ? latitude : std::clamp(latitude, -90.0, 90.0);
    if (std::isnan(longitude) || longitude < -180.0 || longitude >= 180.0) {
        double turned = std::fmod(longitude + 180.0, 360.0);
        if (turned < 0)
            turned += 360.0;
        longitude = turned - 180.0;
    }
    point.longitude = longitude;
    return point;
}

QString coordinateText(double value)
{
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(value, 'f', 1);
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    // "1e-07" -> "1e-7": the exponent without padding.
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    if (e >= 0) {
        qsizetype digits = e + 1;
        if (digits < text.size() && (text[digits] == QLatin1Char('-') || text[digits] == QLatin1Char('+')))
            ++digits;
        while (digits + 1 < text.size() && text[digits] == QLatin1Char('0'))
            text.remove(digits, 1);
        text.remove(QStringLiteral("e+"));
    }
    return text;
}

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
        if (latOk && lngOk)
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
    return normalizedPoint(lat, lng);
}

} // namespace velto

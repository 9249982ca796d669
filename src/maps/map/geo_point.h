#pragma once

#include <QList>
#include <QMetaType>
#include <QPointF>
#include <QString>
#include <QVariant>

namespace velto {

// A point on the earth in degrees.
struct GeoPoint
{
    double latitude = 0;
    double longitude = 0;
    bool operator==(const GeoPoint &) const = default;
};

// Whether a point from outside (a server, a frame, the position source) can be used:
// both numbers finite, the latitude within [-90, 90] and the longitude within [-180, 180].
// Points that fail are dropped where they enter, so the map's arithmetic only ever sees
// sane values.
bool isUsablePoint(double latitude, double longitude);

// The point as a map service or a map takes it: the latitude clamped into [-90, 90] (NaN
// stays NaN), a longitude outside [-180, 180) or NaN wrapped as ((lng + 180) mod 360) - 180
// with a non-negative modulo.
GeoPoint normalizedPoint(double latitude, double longitude);

// A real as it leaves the program in a URL or a query text: the shortest form that reads
// back as the same number, whole numbers with one decimal zero (28.0), tiny ones with an
// exponent (1e-7).
QString coordinateText(double value);

// The points of a QML list of {"latitude", "longitude"} maps (others, and unusable points,
// are skipped), and back.
QList<GeoPoint> geoPointsOf(const QVariantList &points);
QVariantMap geoPointMap(const GeoPoint &point);
QVariantList geoPointMaps(const QList<GeoPoint> &points);

// Web Mercator with 256-pixel tiles: the world is 256 * 2^zoom pixels wide; x grows
// eastwards from longitude -180, y southwards from latitude +85.0511.
inline constexpr int kTileSize = 256;
inline constexpr double kMaxMercatorLatitude = 85.05112878;
QPointF worldPixelOf(const GeoPoint &point, int zoom);
GeoPoint geoPointAt(const QPointF &worldPixel, int zoom);

} // namespace velto

Q_DECLARE_METATYPE(velto::GeoPoint)

#pragma once

#include "geo_point.h"
#include "tile_cache.h"

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace velto {

// The map of the tracker and the address picker: tiles from `tileUrl` (fetched through the
// QML engine's network access, kept in a bounded cache), markers and one polyline on top.
//
// QML: TileMap
//   tileUrl            URL template with {z}, {x} and {y}
//   zoom               whole zoom level, minimumZoom..maximumZoom
//   centerLatitude, centerLongitude
//   markers            list of {latitude, longitude, color, kind ("pin" or "dot"), heading}
//   path               list of {latitude, longitude}: the polyline, drawn in pathColor
//   shade              colour laid over the tiles (the dark theme dims them)
//   fitToPoints(points, padding, topPadding, bottomPadding)  centre and zoom so that every
//                      point shows inside the paddings (top and bottom default to padding)
//   zoomIn(), zoomOut(), panBy(dx, dy)
//   picked(latitude, longitude)   a click or Enter that did not pan: the point under it
// Drag pans, the wheel zooms about the pointer; with focus, the arrow keys pan and
// + / - zoom, Enter picks the centre.
class TileMapItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(TileMap)
    Q_PROPERTY(QString tileUrl READ tileUrl WRITE setTileUrl NOTIFY tileUrlChanged)
    Q_PROPERTY(int zoom READ zoom WRITE setZoom NOTIFY viewChanged)
    Q_PROPERTY(double centerLatitude READ centerLatitude WRITE setCenterLatitude NOTIFY viewChanged)
    Q_PROPERTY(double centerLongitude READ centerLongitude WRITE setCenterLongitude NOTIFY viewChanged)
    Q_PROPERTY(QVariantList markers READ markers WRITE setMarkers NOTIFY markersChanged)
    Q_PROPERTY(QVariantList path READ path WRITE setPath NOTIFY pathChanged)
    Q_PROPERTY(QColor pathColor READ pathColor WRITE setPathColor NOTIFY pathChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY styleChanged)
    Q_PROPERTY(QColor shade READ shade WRITE setShade NOTIFY styleChanged)
    Q_PROPERTY(QColor focusColor READ focusColor WRITE setFocusColor NOTIFY styleChanged)
    Q_PROPERTY(int minimumZoom READ minimumZoom CONSTANT)
    Q_PROPERTY(int maximumZoom READ maximumZoom CONSTANT)

public:
    explicit TileMapItem(QQuickItem *parent = nullptr);

    QString tileUrl() const { return m_cache.urlTemplate(); }
    void setTileUrl(const QString &url);
    int zoom() const { return m_zoom; }
    void setZoom(int zoom);
    double centerLatitude() const { return m_center.latitude; }
    void setCenterLatitude(double latitude);
    double centerLongitude() const { return m_center.longitude; }
    void setCenterLongitude(double longitude);
    QVariantList markers() const { return m_markerMaps; }
    void setMarkers(const QVariantList &markers);
    QVariantList path() const { return geoPointMaps(m_path); }
    void setPath(const QVariantList &path);
    QColor pathColor() const { return m_pathColor; }
    void setPathColor(const QColor &color);
    QColor backgroundColor() const { return m_background; }
    void setBackgroundColor(const QColor &color);
    QColor shade() const { return m_shade; }
    void setShade(const QColor &color);
    QColor focusColor() const { return m_focusColor; }
    void setFocusColor(const QColor &color);
    static int minimumZoom() { return 2; }
    static int maximumZoom() { return 19; }

    Q_INVOKABLE void fitToPoints(const QVariantList &points, int padding = 64, int topPadding = -1,
                                 int bottomPadding = -1);
    Q_INVOKABLE void zoomIn() { zoomAbout(1, viewCenter()); }
    Q_INVOKABLE void zoomOut() { zoomAbout(-1, viewCenter()); }
    Q_INVOKABLE void panBy(double dx, double dy);
    // The point under a position of the item, and the item position of a point.
    Q_INVOKABLE QVariantMap pointAt(double x, double y) const;
    Q_INVOKABLE QPointF positionOf(double latitude, double longitude) const;

    void paint(QPainter *painter) override;
    TileCache &cache() { return m_cache; }

signals:
    void tileUrlChanged();
    void viewChanged();
    void markersChanged();
    void pathChanged();
    void styleChanged();
    void picked(double latitude, double longitude);

protected:
    void componentComplete() override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void updatePolish() override;

private:
    struct Marker
    {
        GeoPoint point;
        QColor color;
        bool dot = false;
        double heading = qQNaN();
    };
    QPointF viewCenter() const { return {width() / 2, height() / 2}; }
    QPointF topLeftWorld() const;
    void zoomAbout(int steps, const QPointF &anchor);
    void setCenterWorld(const QPointF &world);
    void paintMarker(QPainter *painter, const Marker &marker) const;
    void attachNetwork();

public:
    // The tiles the view shows now, nearest the centre first.
    QList<TileKey> visibleTiles() const;

private:
    TileCache m_cache;
    int m_zoom = 12;
    GeoPoint m_center{28.6139, 77.209};
    QVariantList m_markerMaps;
    QList<Marker> m_markers;
    QList<GeoPoint> m_path;
    QColor m_pathColor{QStringLiteral("#1a73e8")};
    QColor m_background{QStringLiteral("#e8eaed")};
    QColor m_shade{Qt::transparent};
    QColor m_focusColor{QStringLiteral("#1a73e8")};
    QPointF m_pressPos;
    QPointF m_lastPos;
    bool m_dragging = false;
    int m_wheelAccumulated = 0;
};

} // namespace velto

/*
 * Draws a tiled map with one line and markers, and turns mouse, wheel and key input into view
 * changes. The view is just m_center and m_zoom; positions on the item come from world pixels at
 * that zoom, with the centre in the middle of the item. A view change calls polish(), which leads
 * to updatePolish() asking the cache for tiles, and update(), which leads to paint(). Painting
 * only reads tiles the cache already holds, and each tileReady signal brings another repaint.
 */
#include "tile_map_item.h"

#include <QKeyEvent>
#include <QLineF>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QNetworkAccessManager>
#include <QPainter>
#include <QPainterPath>
#include <QQmlEngine>
#include <QWheelEvent>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace velto {

namespace {

Q_LOGGING_CATEGORY(lcMapItem, "velto.maps")

constexpr double kKeyPanStep = 96;
constexpr double kCrossArm = 12;
constexpr double kDragThreshold = 4;
// Columns or rows of tiles one paint may visit: more than any screen shows, so that a
// giant item cannot make a pass over millions of tiles.
constexpr int kMaxTilesAcross = 64;

double worldSize(int zoom)
{
    // At zoom 12 this is 256 * 4096 = 1048576 pixels.
    return kTileSize * std::ldexp(1.0, zoom);
}

// The first and last tile index that a span of world pixels touches, at most
// kMaxTilesAcross apart; an empty range (last < first) for a span that is not finite.
std::pair<int, int> tileSpan(double from, double length)
{
    // With last below first, the callers' loops run zero times.
    if (!std::isfinite(from) || !std::isfinite(length) || length < 0)
        return {0, -1};
    // Clamped in doubles first: converting an out-of-range double to int is undefined.
    const double limit = 1 << 30;
    // floor, not truncation: world pixel -1 lies in tile -1, while a cast would put it in tile 0.
    const double first = std::clamp(std::floor(from / kTileSize), -limit, limit);
    // Both ends are inclusive: from 300 with length 600 gives tiles 1 to 3 (900 / 256 is 3.5). A
    // span that ends exactly on a tile edge also counts the tile after it.
    const double last = std::clamp(std::floor((from + length) / kTileSize), first, first + kMaxTilesAcross - 1);
    return {int(first), int(last)};
}

} // namespace

TileMapItem::TileMapItem(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setActiveFocusOnTab(true);
    setFlag(ItemAcceptsInputMethod, false);
    // Opaque painting obliges paint() to cover the whole item, which is why it starts by filling
    // the background.
    setOpaquePainting(true);
    // update() only schedules a repaint, so several tiles arriving together can share one.
    connect(&m_cache, &TileCache::tileReady, this, [this] { update(); });
}

// Properties set from QML may arrive before the cache has a network access, and want() queues
// nothing without one. The polish() after attachNetwork() is what asks for the first tiles.
void TileMapItem::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    attachNetwork();
    polish();
}

void TileMapItem::attachNetwork()
{
    // Tiles go through the engine's network access, as a QML Image would load them.
    if (QQmlEngine *engine = qmlEngine(this))
        m_cache.setNetworkAccessManager(engine->networkAccessManager());
}

void TileMapItem::setTileUrl(const QString &url)
{
    if (url == m_cache.urlTemplate())
        return;
    // The cache drops its images and its queue here, so the visible tiles must be asked for again
    // and the old ones painted over.
    m_cache.setUrlTemplate(url);
    emit tileUrlChanged();
    polish();
    update();
}

void TileMapItem::setZoom(int zoom)
{
    // Clamped before the comparison, so asking for 25 while at 19 emits nothing.
    zoom = std::clamp(zoom, minimumZoom(), maximumZoom());
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    emit viewChanged();
    polish();
    update();
}

void TileMapItem::setCenterLatitude(double latitude)
{
    // A NaN would pass through std::clamp unchanged and spoil every later position.
    if (!std::isfinite(latitude))
        return;
    latitude = std::clamp(latitude, -kMaxMercatorLatitude, kMaxMercatorLatitude);
    // The comparison is relative, about 1 part in 10^12: near latitude 28 that is some 3e-11
    // degrees, far less than a pixel.
    if (qFuzzyCompare(latitude, m_center.latitude))
        return;
    m_center.latitude = latitude;
    emit viewChanged();
    polish();
    update();
}

void TileMapItem::setCenterLongitude(double longitude)
{
    if (!std::isfinite(longitude))
        return;
    // Wrapped rather than clamped: 190 becomes -170, and 180 itself becomes -180, so the property
    // can read back differently from what was set.
    longitude = normalizedPoint(0, longitude).longitude;
    if (qFuzzyCompare(longitude, m_center.longitude))
        return;
    m_center.longitude = longitude;
    emit viewChanged();
    polish();
    update();
}

void TileMapItem::setMarkers(const QVariantList &markers)
{
    // The list is kept as given for markers() to return, including entries skipped below; painting
    // uses only the parsed m_markers.
    m_markerMaps = markers;
    m_markers.clear();
    int unusable = 0;
    for (const QVariant &value : markers) {
        const QVariantMap map = value.toMap();
        bool latOk = false;
        bool lngOk = false;
        const double lat = map.value(QStringLiteral("latitude")).toDouble(&latOk);
        const double lng = map.value(QStringLiteral("longitude")).toDouble(&lngOk);
        // Entries without two numbers are skipped silently; only numeric points off the earth are
        // counted for the log.
        if (!latOk || !lngOk)
            continue;
        if (!isUsablePoint(lat, lng)) {
            ++unusable;
            continue;
        }
        Marker marker;
        marker.point = {lat, lng};
        marker.color = map.value(QStringLiteral("color")).value<QColor>();
        if (!marker.color.isValid())
            marker.color = QColor(map.value(QStringLiteral("color")).toString());
        // The line's colour is copied at this moment; a later setPathColor() does not recolour
        // markers already set.
        if (!marker.color.isValid())
            marker.color = m_pathColor;
        // Anything but "dot", including a missing kind, makes a pin.
        marker.dot = map.value(QStringLiteral("kind")).toString() == QLatin1String("dot");
        bool headingOk = false;
        const double heading = map.value(QStringLiteral("heading")).toDouble(&headingOk);
        // Otherwise the heading stays NaN, which paintMarker() takes as "no arrow".
        if (headingOk && std::isfinite(heading))
            marker.heading = heading;
        m_markers.append(marker);
    }
    if (unusable > 0)
        qCInfo(lcMapItem).noquote() << "Map: markers off the earth were not placed:" << unusable;
    emit markersChanged();
    update();
}

void TileMapItem::setPath(const QVariantList &path)
{
    // The neighbours of a dropped point are joined directly. path() returns this filtered list,
    // not the one that was set.
    m_path = geoPointsOf(path);
    if (m_path.size() < path.size())
        qCInfo(lcMapItem).noquote() << "Map: points of the line that are off the earth were left out:"
                                    << path.size() - m_path.size();
    emit pathChanged();
    update();
}

void TileMapItem::setPathColor(const QColor &color)
{
    if (color == m_pathColor)
        return;
    m_pathColor = color;
    emit pathChanged();
    update();
}

void TileMapItem::setBackgroundColor(const QColor &color)
{
    if (color == m_background)
        return;
    m_background = color;
    emit styleChanged();
    update();
}

void TileMapItem::setShade(const QColor &color)
{
    if (color == m_shade)
        return;
    m_shade = color;
    emit styleChanged();
    update();
}

void TileMapItem::setFocusColor(const QColor &color)
{
    if (color == m_focusColor)
        return;
    m_focusColor = color;
    emit styleChanged();
    update();
}

// The world pixel at the item's (0, 0). It can be negative or beyond the world's width near the
// date line; visibleTiles(), paint() and positionOf() each deal with that. An 800 x 600 view
// centred on (1000, 900) starts at (600, 600).
QPointF TileMapItem::topLeftWorld() const
{
    return worldPixelOf(m_center, m_zoom) - viewCenter();
}

// The shared last step of panning, zooming about a point and fitting. It reads `world` at the
// current m_zoom and emits viewChanged, so callers set m_zoom first and leave the signal to it.
void TileMapItem::setCenterWorld(const QPointF &world)
{
    if (!std::isfinite(world.x()) || !std::isfinite(world.y()))
        return;
    const double size = worldSize(m_zoom);
    // Longitude wraps around; latitude stops at the Mercator edge.
    const double y = std::clamp(world.y(), 0.0, size);
    const GeoPoint point = geoPointAt({world.x(), y}, m_zoom);
    m_center = {std::clamp(point.latitude, -kMaxMercatorLatitude, kMaxMercatorLatitude), point.longitude};
    emit viewChanged();
    polish();
    update();
}

// Moves the view, not the picture: a positive dx goes east, so the tiles slide left.
void TileMapItem::panBy(double dx, double dy)
{
    setCenterWorld(worldPixelOf(m_center, m_zoom) + QPointF(dx, dy));
}

void TileMapItem::zoomAbout(int steps, const QPointF &anchor)
{
    const int zoom = std::clamp(m_zoom + steps, minimumZoom(), maximumZoom());
    if (zoom == m_zoom)
        return;
    // The point under the anchor stays under it.
    const GeoPoint under = geoPointAt(topLeftWorld() + anchor, m_zoom);
    // The order matters: `under` is read at the old zoom, its new world pixel at the new one.
    m_zoom = zoom;
    const QPointF underWorld = worldPixelOf(under, m_zoom);
    // Anchor minus top left is undone here to get the new centre. In an 800 x 600 view centred on
    // (1000, 1000), anchor (600, 300) lies over (1200, 1000); one step in doubles that to (2400,
    // 2000), and the centre becomes (2200, 2000).
    setCenterWorld(underWorld - anchor + viewCenter());
}

void TileMapItem::fitToPoints(const QVariantList &points, int padding, int topPadding, int bottomPadding)
{
    const QList<GeoPoint> geo = geoPointsOf(points);
    if (geo.isEmpty())
        return;
    const double top = topPadding < 0 ? padding : topPadding;
    const double bottom = bottomPadding < 0 ? padding : bottomPadding;
    // At least one pixel, so paddings larger than the item still leave an area to fit into.
    const double usableW = std::max(1.0, width() - 2.0 * padding);
    const double usableH = std::max(1.0, height() - top - bottom);
    const auto boxAt = [&geo](int zoom) {
        QRectF box;
        for (const GeoPoint &p : geo) {
            // The tiny size keeps a single point's box from being null; QRectF::united() would
            // ignore a null box and lose the point.
            const QRectF at(worldPixelOf(p, zoom), QSizeF(0.001, 0.001));
            box = box.isNull() ? at : box.united(at);
        }
        return box;
    };
    // One point fits at any zoom, so it starts at 15 instead of going to the closest view.
    int zoom = geo.size() == 1 ? 15 : maximumZoom();
    // Each step out halves the box. The loop stops at the first zoom that fits, or at
    // minimumZoom() whether it fits or not.
    for (; zoom > minimumZoom(); --zoom) {
        const QRectF box = boxAt(zoom);
        if (box.width() <= usableW && box.height() <= usableH)
            break;
    }
    m_zoom = zoom;
    // The points' middle goes to the middle of the area inside the paddings.
    const double shift = height() / 2 - (top + usableH / 2);
    // With height 600, top 100 and bottom 200, the free area's middle is at 250, so the shift is
    // 50: the centre lies 50 pixels below the points' middle, which lifts them to 250.
    setCenterWorld(boxAt(zoom).center() + QPointF(0, shift));
}

QVariantMap TileMapItem::pointAt(double x, double y) const
{
    return geoPointMap(geoPointAt(topLeftWorld() + QPointF(x, y), m_zoom));
}

QPointF TileMapItem::positionOf(double latitude, double longitude) const
{
    if (!std::isfinite(latitude) || !std::isfinite(longitude))
        return {qQNaN(), qQNaN()};
    const double size = worldSize(m_zoom);
    QPointF at = worldPixelOf({latitude, longitude}, m_zoom) - topLeftWorld();
    // The copy of the world nearest to the view's centre, in one step whatever the
    // longitude: the remainder is exact and lies within half a world of the centre.
    at.setX(width() / 2 + std::remainder(at.x() - width() / 2, size));
    return at;
}

void TileMapItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // The centre stays put on a resize, but the view may now reach other tiles.
    polish();
}

QList<TileKey> TileMapItem::visibleTiles() const
{
    QList<TileKey> keys;
    if (width() <= 0 || height() <= 0)
        return keys;
    const int tiles = 1 << m_zoom;
    const QPointF origin = topLeftWorld();
    const QPointF middle = origin + viewCenter();
    const auto [firstX, lastX] = tileSpan(origin.x(), width());
    const auto [spanFirstY, spanLastY] = tileSpan(origin.y(), height());
    // Rows stop at the poles' edge of the map, while columns run on and are wrapped below.
    const int firstY = std::max(0, spanFirstY);
    const int lastY = std::min(tiles - 1, spanLastY);
    QList<QPair<double, TileKey>> ranked;
    for (int ty = firstY; ty <= lastY; ++ty) {
        for (int tx = firstX; tx <= lastX; ++tx) {
            const QPointF tileMiddle((tx + 0.5) * kTileSize, (ty + 0.5) * kTileSize);
            // % keeps the sign of its left side in C++, hence the added `tiles`: at zoom 2, column
            // -1 becomes 3. The distance uses the unwrapped column, where the tile is really
            // drawn.
            const TileKey key{m_zoom, ((tx % tiles) + tiles) % tiles, ty};
            ranked.append({QLineF(tileMiddle, middle).length(), key});
        }
    }
    std::sort(ranked.begin(), ranked.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &entry : std::as_const(ranked)) {
        // A view wider than the world shows the same tile more than once; after the sort the copy
        // nearest the centre is the one kept.
        if (!keys.contains(entry.second))
            keys.append(entry.second);
    }
    return keys;
}

// Runs before a frame, once for any number of polish() calls since the last one. want() replaces
// the waiting queue, so a quick pan leaves no backlog.
void TileMapItem::updatePolish()
{
    m_cache.want(visibleTiles());
}

void TileMapItem::paint(QPainter *painter)
{
    const QRectF view(0, 0, width(), height());
    painter->fillRect(view, m_background);
    const int tiles = 1 << m_zoom;
    const QPointF origin = topLeftWorld();
    const auto [firstX, lastX] = tileSpan(origin.x(), width());
    const auto [firstY, lastY] = tileSpan(origin.y(), height());
    for (int ty = std::max(firstY, 0); ty <= std::min(lastY, tiles - 1); ++ty) {
        for (int tx = firstX; tx <= lastX; ++tx) {
            const int wrapped = ((tx % tiles) + tiles) % tiles;
            // Looking a tile up also marks it as just used, which keeps tiles on screen from being
            // evicted first. One not held yet leaves the background showing.
            if (const QImage *image = m_cache.image({m_zoom, wrapped, ty})) {
                const QPointF at(tx * double(kTileSize) - origin.x(), ty * double(kTileSize) - origin.y());
                painter->drawImage(QRectF(at, QSizeF(kTileSize, kTileSize)), *image);
            }
        }
    }
    // Laid before the line and markers, so only the tiles and background are tinted.
    if (m_shade.alpha() > 0)
        painter->fillRect(view, m_shade);

    painter->setRenderHint(QPainter::Antialiasing, true);
    if (m_path.size() > 1) {
        QPolygonF line;
        line.reserve(m_path.size());
        for (const GeoPoint &p : std::as_const(m_path))
            line.append(positionOf(p.latitude, p.longitude));
        // The white stroke of 8 under the coloured one of 5 leaves a 1.5-pixel rim on each side.
        painter->setPen(QPen(Qt::white, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->drawPolyline(line);
        painter->setPen(QPen(m_pathColor, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->drawPolyline(line);
    }
    for (const Marker &marker : std::as_const(m_markers))
        paintMarker(painter, marker);

    if (hasActiveFocus()) {
        painter->setPen(QPen(m_focusColor, 3));
        painter->setBrush(Qt::NoBrush);
        // Inset by half the pen's width so that the frame isn't cut off at the item's edge.
        painter->drawRect(view.adjusted(1.5, 1.5, -1.5, -1.5));
        // Enter picks the centre: a cross marks it while the keys drive the map.
        const QPointF centre = view.center();
        painter->drawLine(centre - QPointF(kCrossArm, 0), centre + QPointF(kCrossArm, 0));
        painter->drawLine(centre - QPointF(0, kCrossArm), centre + QPointF(0, kCrossArm));
    }
}

void TileMapItem::paintMarker(QPainter *painter, const Marker &marker) const
{
    const QPointF at = positionOf(marker.point.latitude, marker.point.longitude);
    // The margins let a marker whose point is just outside the item still show the part that
    // reaches in.
    if (!QRectF(-40, -60, width() + 80, height() + 100).contains(at))
        return;
    painter->setPen(Qt::NoPen);
    if (marker.dot) {
        // The moving position: a halo, a white ring and, with a heading, a small arrow.
        QColor halo = marker.color;
        halo.setAlphaF(0.2f);
        painter->setBrush(halo);
        painter->drawEllipse(at, 22, 22);
        painter->setBrush(Qt::white);
        painter->drawEllipse(at, 11, 11);
        painter->setBrush(marker.color);
        painter->drawEllipse(at, 8, 8);
        if (!std::isnan(marker.heading)) {
            painter->save();
            painter->translate(at);
            // QPainter turns clockwise and the arrow is drawn pointing up, so heading 0 points
            // north and 90 east. The save and restore around it keep the turn from reaching later
            // markers.
            painter->rotate(marker.heading);
            QPainterPath arrow;
            arrow.moveTo(0, -20);
            arrow.lineTo(-6, -12);
            arrow.lineTo(6, -12);
            arrow.closeSubpath();
            painter->setBrush(marker.color);
            painter->drawPath(arrow);
            painter->restore();
        }
        return;
    }
    // A pin whose tip is the point.
    QPainterPath pin;
    pin.moveTo(at);
    pin.cubicTo(at + QPointF(-4, -10), at + QPointF(-14, -18), at + QPointF(-14, -28));
    // A half circle of radius 14 around (0, -28) from the tip: it starts at the left, where the
    // first curve ended, and goes clockwise over the top to the right.
    pin.arcTo(QRectF(at + QPointF(-14, -42), QSizeF(28, 28)), 180, -180);
    pin.cubicTo(at + QPointF(14, -18), at + QPointF(4, -10), at);
    QColor shadow(0, 0, 0, 60);
    painter->setBrush(shadow);
    // Drawn before the pin so that the tip stands on its shadow.
    painter->drawEllipse(at, 6, 2.5);
    painter->setBrush(marker.color);
    painter->setPen(QPen(Qt::white, 2));
    painter->drawPath(pin);
    painter->setPen(Qt::NoPen);
    painter->setBrush(Qt::white);
    painter->drawEllipse(at + QPointF(0, -28), 5, 5);
}

void TileMapItem::mousePressEvent(QMouseEvent *event)
{
    forceActiveFocus(Qt::MouseFocusReason);
    m_pressPos = m_lastPos = event->position();
    m_dragging = false;
    event->accept();
}

void TileMapItem::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF at = event->position();
    // A shaky click stays a click: a move of (2, 1) counts as 3, below the threshold. m_lastPos
    // isn't touched until then, so the first pan also covers this travel.
    if (!m_dragging && (at - m_pressPos).manhattanLength() < kDragThreshold)
        return;
    if (!m_dragging)
        setKeepMouseGrab(true);
    m_dragging = true;
    // Old minus new: dragging to the right moves the view to the left, and the map follows the
    // pointer.
    panBy(m_lastPos.x() - at.x(), m_lastPos.y() - at.y());
    m_lastPos = at;
    event->accept();
}

void TileMapItem::mouseReleaseEvent(QMouseEvent *event)
{
    // A press that never became a drag is a pick, at the place of release.
    if (!m_dragging) {
        const GeoPoint point = geoPointAt(topLeftWorld() + event->position(), m_zoom);
        emit picked(point.latitude, point.longitude);
    }
    m_dragging = false;
    setKeepMouseGrab(false);
    event->accept();
}

void TileMapItem::wheelEvent(QWheelEvent *event)
{
    // Whole notches zoom, the rest waits for the next event; one step however far the wheel
    // went (a made-up delta can be as large as an int).
    m_wheelAccumulated = int(
        std::clamp<qint64>(qint64(m_wheelAccumulated) + event->angleDelta().y(), -(1 << 20), 1 << 20));
    // A notch is 120 units. Three events of 50 add up to 150: one step, with 30 kept. Division
    // truncates towards zero, so -250 gives -2 and keeps -10.
    const int notches = m_wheelAccumulated / 120;
    m_wheelAccumulated -= notches * 120;
    if (notches != 0)
        zoomAbout(std::clamp(notches, -maximumZoom(), maximumZoom()), event->position());
    event->accept();
}

void TileMapItem::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left: panBy(-kKeyPanStep, 0); break;
    case Qt::Key_Right: panBy(kKeyPanStep, 0); break;
    case Qt::Key_Up: panBy(0, -kKeyPanStep); break;
    case Qt::Key_Down: panBy(0, kKeyPanStep); break;
    case Qt::Key_Plus:
    // On many keyboards plus is Shift and the equals key, so the bare key zooms too.
    case Qt::Key_Equal: zoomIn(); break;
    case Qt::Key_Minus: zoomOut(); break;
    case Qt::Key_Return:
    case Qt::Key_Enter: emit picked(m_center.latitude, m_center.longitude); break;
    // Returns before the accept() below, so keys the map doesn't use go on to the parent items.
    default: event->ignore(); return;
    }
    event->accept();
}

void TileMapItem::focusInEvent(QFocusEvent *event)
{
    QQuickPaintedItem::focusInEvent(event);
    // paint() shows the frame and the cross only with focus, so both focus changes need a repaint.
    update();
}

void TileMapItem::focusOutEvent(QFocusEvent *event)
{
    QQuickPaintedItem::focusOutEvent(event);
    update();
}

} // namespace velto

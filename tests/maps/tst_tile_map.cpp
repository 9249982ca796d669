// The map on screen, offscreen: the polyline decoder and the point rules it draws with,
// tiles fetched through the QML engine without any header of the backend and kept in a
// bounded cache, panning and zooming by keys, wheel and buttons, fitting points, and a
// click that picks the point under it.

#include "geo_point.h"
#include "polyline_decoder.h"
#include "test_main.h"
#include "tile_map_item.h"

#include "bad_coordinates.h"
#include "demo_data.h"
#include "stub_backend.h"
#include "view_window.h"

#include <QNetworkAccessManager>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QThreadPool>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>

#include <bit>
#include <cmath>
#include <random>

using namespace velto;

namespace {

// One value of an encoded polyline; a value too large for the encoding (or not a number)
// becomes a run of continuation chunks longer than any value may be.
QString encodedValue(double degrees)
{
    // Five decimal places is the resolution of the encoding, so 38.5 degrees becomes 3850000
    // units.
    const double units = std::round(degrees * 1e5);
    // Written as a negated less-than so that NaN, for which every comparison is false, also takes
    // this branch. Below 2^58 units the doubled value stays under 2^59 and fits in 12 chunks of 5
    // bits, so 13 chunks are one more than a real value can need. Each '~' is 126 - 63 = 63, a
    // full chunk with its continuation bit set.
    if (!(std::fabs(units) < std::ldexp(1.0, 58)))
        return QString(13, QLatin1Char('~'));
    const qint64 v = qint64(units);
    // The sign moves into the lowest bit: 1 unit becomes 2 and -1 unit becomes 1. Shifting as
    // unsigned avoids the pitfalls of shifting a negative signed number.
    quint64 z = v < 0 ? ~(quint64(v) << 1) : quint64(v) << 1;
    QString out;
    // Chunks go out lowest 5 bits first, with 0x20 marking that more follow. For 16 units z is 32:
    // the first chunk is 0x20 + 63 = '_', the last is 1 + 63 = '@'.
    while (z >= 0x20) {
        out += QChar(int((0x20 | (z & 0x1f)) + 63));
        z >>= 5;
    }
    out += QChar(int(z + 63));
    return out;
}

// Each point is written as its difference from the one before, the first as its difference from 0,
// 0. Once a coordinate is NaN, the later differences in that coordinate are NaN too, so nothing
// after such a point can be recovered from the line.
QString encodedLine(const QList<QPair<double, double>> &points)
{
    QString out;
    double lat = 0;
    double lng = 0;
    for (const auto &[pLat, pLng] : points) {
        out += encodedValue(pLat - lat) + encodedValue(pLng - lng);
        lat = pLat;
        lng = pLng;
    }
    return out;
}

} // namespace

// One object runs every test: the stub server starts once and is shared, while the window and the
// log of requests are reset after each test or data row. A slot ending in _data fills the table
// from which the slot of the same name fetches its values.
class TestTileMap : public QObject
{
    Q_OBJECT

    test::StubBackend m_stub;
    // Declared after the stub, so it is destroyed first and the window goes before the server its
    // tiles come from.
    test::ViewWindow m_view;

    QString tileUrl() const { return m_stub.baseUrl() + QStringLiteral("/tiles/{z}/{x}/{y}.png"); }
    // Written to be polled while replies arrive. With no visible tiles it returns true, so a test
    // that needs a picture has to check for one separately.
    static bool allVisibleHeld(TileMapItem *map)
    {
        for (const TileKey &key : map->visibleTiles())
            if (!map->cache().image(key))
                return false;
        return true;
    }
    // Returns null when the window does not open, with the QML error logged, and also when no item
    // named tileMap of the right type is found, so callers check the result before use. The
    // pointer belongs to the open view and must not be kept past cleanup().
    TileMapItem *openMap(const QString &url, QSize size = {640, 480})
    {
        QString error;
        // The address travels as a window property instead of being pasted into the QML text, so
        // its braces and any quotes need no escaping.
        QQuickWindow *window = m_view.openInline(
            "property string tileUrl\nMapView { objectName: 'view'; anchors.fill: parent; tileUrl: window.tileUrl }",
            size, &error, "import Velto.Maps\n", {{QStringLiteral("tileUrl"), url}});
        if (!window) {
            qWarning().noquote() << error;
            return nullptr;
        }
        return qobject_cast<TileMapItem *>(m_view.find(QStringLiteral("tileMap")));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_stub.start());
        test::installDemoMaps(m_stub);
        // The body starts with the genuine eight-byte PNG signature and is sent as image/png, so
        // only an attempt to decode it shows that it is no image.
        m_stub.onPrefix("GET", QStringLiteral("/broken/"), [](const test::RecordedRequest &) {
            test::StubReply reply;
            reply.body = "\x89PNG\r\n\x1a\n but not an image";
            reply.contentType = "image/png";
            return reply;
        });
    }
    void cleanup()
    {
        // The view closes before the log is cleared; a map still open could add requests to the
        // fresh log, and later tests compare exact request counts.
        m_view.close();
        m_stub.clearRequests();
    }

    void decodesPolylines_data()
    {
        QTest::addColumn<QString>("encoded");
        QTest::addColumn<QVariantList>("points"); // [lat, lng, lat, lng, ...]
        // The first value worked through: "_p~iF" minus 63 per character gives the 5-bit groups 0,
        // 17, 31, 10, 7, which add up to 7700000. Its low bit is 0, so it is positive, and half of
        // it is 3850000 units, or 38.5 degrees.
        QTest::newRow("three points") << "_p~iF~ps|U_ulLnnqC_mqNvxq`@"
                                      << QVariantList{38.5, -120.2, 40.7, -120.95, 43.252, -126.453};
        QTest::newRow("empty") << "" << QVariantList{};
        // The second latitude is complete here but its longitude is missing; half a point must not
        // be returned.
        QTest::newRow("cut inside the second point") << "_p~iF~ps|U_ulL" << QVariantList{38.5, -120.2};
        // A space lies below 63, the lowest character of the encoding. Decoding ends there even
        // though readable text follows.
        QTest::newRow("a character outside the encoding") << "_p~iF~ps|U _ulLnnqC" << QVariantList{38.5, -120.2};
    }
    void decodesPolylines()
    {
        QFETCH(QString, encoded);
        QFETCH(QVariantList, points);
        const QList<GeoPoint> decoded = decodePolyline(encoded);
        // Sizes are compared first because a failed QCOMPARE leaves the function, which keeps the
        // indexing below inside the expected list.
        QCOMPARE(decoded.size() * 2, points.size());
        for (qsizetype i = 0; i < decoded.size(); ++i) {
            // QCOMPARE on doubles allows a tiny relative difference, so the scaling from units
            // back to degrees need not be exact to the last bit.
            QCOMPARE(decoded[i].latitude, points[2 * i].toDouble());
            QCOMPARE(decoded[i].longitude, points[2 * i + 1].toDouble());
        }
    }

    void normalisesPointsAndWritesNumbers_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<QString>("text");
        QTest::newRow("inside") << 28.6139 << 77.209 << "28.6139, 77.209";
        QTest::newRow("whole numbers keep a decimal zero") << 28.0 << 77.0 << "28.0, 77.0";
        // Latitude is clamped, 95 to 90, while longitude wraps, 190 - 360 = -170.
        QTest::newRow("beyond the poles and the date line") << 95.0 << 190.0 << "90.0, -170.0";
        QTest::newRow("180 is -180") << 10.0 << 180.0 << "10.0, -180.0";
        QTest::newRow("far west") << -91.5 << -540.0 << "-90.0, -180.0";
        QTest::newRow("tiny") << 1e-7 << -2.5e-8 << "1e-7, -2.5e-8";
        // The next double below -180 is only about 3e-14 away. The row pins the result to the low
        // end of the range, not to 180 or a value just under it.
        QTest::newRow("a hair below -180 is -180") << 0.0 << std::nextafter(-180.0, -360.0) << "0.0, -180.0";
    }
    void normalisesPointsAndWritesNumbers()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(QString, text);
        const GeoPoint p = normalizedPoint(latitude, longitude);
        QCOMPARE(coordinateText(p.latitude) + QStringLiteral(", ") + coordinateText(p.longitude), text);
    }

    void tilesComeThroughTheEngineWithoutBackendHeaders()
    {
        TileMapItem *map = openMap(tileUrl());
        QVERIFY(map);
        QTRY_VERIFY_WITH_TIMEOUT(allVisibleHeld(map), 10000);
        int seen = 0;
        for (const test::RecordedRequest &r : m_stub.requests()) {
            // Only tile requests are judged and counted; anything else the stub was asked for is
            // passed over.
            if (!r.path.startsWith(QLatin1String("/tiles/")))
                continue;
            ++seen;
            QVERIFY2(!r.hasHeader("Authorization") && !r.hasHeader("X-Device-Id") && !r.hasHeader("X-Device-Type"),
                     r.rawTarget.constData());
        }
        // At least, not exactly: each visible tile must have been asked for, but the map may have
        // fetched others besides.
        QVERIFY(seen >= map->visibleTiles().size());
        // The picture is the tiles', not the empty background.
        const QImage shot = m_view.window()->grabWindow();
        // The position comes from the size of the grabbed image, not of the window, so it also
        // holds on a scaled display.
        QCOMPARE_NE(shot.pixelColor(shot.width() / 2 + 3, shot.height() / 2 + 3), map->backgroundColor());
    }

    void unsafeTileAddressFetchesNothing()
    {
        TileMapItem *map = openMap(QStringLiteral("http://tiles.example.com/{z}/{x}/{y}.png"));
        QVERIFY(map);
        // The absence of a request cannot be polled for, so the event loop runs for a fixed while
        // to give a fetch the chance to start.
        QTest::qWait(50);
        QCOMPARE(map->cache().inFlightCount(), 0);
        QCOMPARE(map->cache().heldCount(), 0);
    }

    void cacheStaysBoundedWhilePanning()
    {
        TileMapItem *map = openMap(tileUrl(), {512, 512});
        QVERIFY(map);
        // A 512 by 512 view touches at most 3 by 3 tiles of 256 pixels, so 12 can hold all it
        // shows. A capacity below the visible count would make the final wait time out.
        map->cache().setCapacity(12);
        for (int step = 0; step < 40; ++step) {
            // Each step brings in a new column of tiles, and the short wait lets replies arrive in
            // the middle of panning, when both limits are under most pressure.
            map->panBy(256, 0);
            QTest::qWait(5);
            QVERIFY(map->cache().heldCount() <= 12);
            QVERIFY(map->cache().inFlightCount() <= TileCache::kParallelRequests);
        }
        // The view settles on the tiles it shows now.
        QTRY_VERIFY_WITH_TIMEOUT(allVisibleHeld(map), 10000);
    }

    // A fetched tile is decoded away from the UI thread and arrives as drawn; data that is
    // no image counts as a failed tile, not asked for again.
    void decodedTileArrives_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("image");
        QTest::newRow("a tile") << "/tiles/{z}/{x}/{y}.png" << true;
        QTest::newRow("no image") << "/broken/{z}/{x}/{y}.png" << false;
    }
    void decodedTileArrives()
    {
        QFETCH(QString, path);
        QFETCH(bool, image);
        // Declared before the cache so that it is destroyed after it; the cache only gets a
        // pointer.
        QNetworkAccessManager network;
        TileCache cache;
        cache.setNetworkAccessManager(&network);
        cache.setUrlTemplate(m_stub.baseUrl() + path);
        QSignalSpy ready(&cache, &TileCache::tileReady);
        const TileKey key{3, 5, 2};
        cache.want({key});
        // All three conditions are needed: the request count shows that the fetch began, the
        // in-flight count that its reply has come, and the decoding count that the worker's result
        // has been dealt with.
        QTRY_VERIFY(m_stub.requests().size() == 1 && cache.inFlightCount() == 0 && cache.decodingCount() == 0);
        QCOMPARE(ready.size(), image ? 1 : 0);
        const QImage *held = cache.image(key);
        QCOMPARE(held != nullptr, image);
        if (held) {
            QCOMPARE(held->size(), QSize(256, 256));
            // The premultiplied format is the one the image should already have on arrival, so
            // that no conversion is left for drawing.
            QCOMPARE(held->format(), QImage::Format_ARGB32_Premultiplied);
        }
        // Asking again must start nothing, whether the tile is held or has failed. A new fetch
        // would show in the count at once, as tileAddressIsJudgedAsFetched relies on.
        cache.want({key});
        QCOMPARE(cache.inFlightCount(), 0);
    }

    // A tile still being decoded when the template changes is not the new template's tile:
    // its image is dropped, and the tile is fetched again from the new address.
    void decodeOfAReplacedTemplateIsDropped()
    {
        QNetworkAccessManager network;
        TileCache cache;
        cache.setNetworkAccessManager(&network);
        cache.setUrlTemplate(tileUrl());
        QSignalSpy ready(&cache, &TileCache::tileReady);
        // Every worker of the pool held, so the decode waits until the template has changed.
        QThreadPool *pool = QThreadPool::globalInstance();
        QSemaphore hold;
        const int workers = pool->maxThreadCount();
        for (int i = 0; i < workers; ++i)
            pool->start([&hold] { hold.acquire(); });
        // Covers a check that fails early: the jobs refer to the local semaphore, so they must be
        // released and finished before it is destroyed. Being declared later, the guard runs
        // first.
        auto release = qScopeGuard([&] {
            hold.release(workers);
            pool->waitForDone();
        });
        const TileKey key{3, 5, 2};
        cache.want({key});
        // A count of 1 means the reply has arrived and its decode is queued behind the blocked
        // workers, which is the moment the template has to change.
        QTRY_COMPARE(cache.decodingCount(), 1);
        cache.setUrlTemplate(tileUrl() + QStringLiteral("?style=night"));
        // From here the workers are released by hand, because the checks below need the old decode
        // finished while the cache still exists.
        release.dismiss();
        hold.release(workers);
        pool->waitForDone();
        QCoreApplication::processEvents(); // the decode's continuation, posted before waitForDone returned
        QCOMPARE(ready.size(), 0);
        QCOMPARE(cache.heldCount(), 0);
        cache.want({key});
        QVERIFY(ready.wait());
        // One request for the old address and one for the new; the dropped image did not count as
        // the new template's tile.
        QCOMPARE(m_stub.requests().size(), 2);
        QCOMPARE(m_stub.requests().last().rawTarget, QByteArray("/tiles/3/5/2.png?style=night"));
    }

    void keysWheelAndButtonsMoveTheView()
    {
        TileMapItem *map = openMap(tileUrl());
        QVERIFY(map);
        // Key events go to the item with active focus, so without this the map might not see them.
        map->forceActiveFocus();
        const double lng = map->centerLongitude();
        const double lat = map->centerLatitude();
        const int zoom = map->zoom();
        QTest::keyClick(m_view.window(), Qt::Key_Right);
        QVERIFY(map->centerLongitude() > lng);
        QTest::keyClick(m_view.window(), Qt::Key_Down);
        QVERIFY(map->centerLatitude() < lat);
        QTest::keyClick(m_view.window(), Qt::Key_Plus);
        QCOMPARE(map->zoom(), zoom + 1);
        QTest::keyClick(m_view.window(), Qt::Key_Minus);
        QCOMPARE(map->zoom(), zoom);
        QVERIFY(m_view.click(QStringLiteral("zoomIn")));
        QCOMPARE(map->zoom(), zoom + 1);
        QVERIFY(m_view.click(QStringLiteral("zoomOut")));
        QCOMPARE(map->zoom(), zoom);

        // The wheel zooms about the pointer: the point under it stays under it.
        const QPointF at(100, 120);
        const QVariantMap before = map->pointAt(at.x(), at.y());
        // An angle delta of 120 is one notch of a common wheel, and a positive one zooms in by one
        // level.
        QWheelEvent wheel(at, map->mapToScene(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(map, &wheel);
        QCOMPARE(map->zoom(), zoom + 1);
        const QPointF after = map->positionOf(before.value("latitude").toDouble(),
                                              before.value("longitude").toDouble());
        // Zooming about the centre would fail here: in a 640 by 480 map the point at 100, 120
        // would move to 320 - 2 * 220 = -120 and 240 - 2 * 120 = 0.
        QVERIFY(qAbs(after.x() - at.x()) < 1 && qAbs(after.y() - at.y()) < 1);
    }

    void fitsPointsAndPicksTheClickedPoint()
    {
        TileMapItem *map = openMap(tileUrl());
        QVERIFY(map);
        const QVariantList points{geoPointMap({12.9784, 77.6408}), geoPointMap({12.9609, 77.6387})};
        map->fitToPoints(points, 64);
        for (const QVariant &p : points) {
            const QPointF at = map->positionOf(p.toMap().value("latitude").toDouble(),
                                               p.toMap().value("longitude").toDouble());
            // Both points must lie inside the 64-pixel margin on all four sides, with one pixel of
            // slack for rounding.
            QVERIFY2(at.x() >= 64 - 1 && at.x() <= map->width() - 64 + 1 && at.y() >= 64 - 1 &&
                         at.y() <= map->height() - 64 + 1,
                     qPrintable(QStringLiteral("%1,%2").arg(at.x()).arg(at.y())));
        }
        // At zoom 13 with 256-pixel tiles the world is 2097152 pixels wide, about 5825 per degree,
        // so even the 0.0021 degrees of longitude between the points make 12 pixels.
        QVERIFY(map->zoom() >= 13); // close enough to tell the two apart

        QSignalSpy picked(map, &TileMapItem::picked);
        const QPointF target = map->positionOf(12.9784, 77.6408);
        QTest::mouseClick(m_view.window(), Qt::LeftButton, Qt::NoModifier, map->mapToScene(target).toPoint());
        QCOMPARE(picked.size(), 1);
        // The click is rounded to a whole pixel, about 0.00017 degrees of longitude at zoom 13.
        // The tolerance of 0.001 absorbs that, yet is far below the 0.0175 degrees of latitude
        // between the two points.
        QVERIFY(qAbs(picked[0][0].toDouble() - 12.9784) < 1e-3);
        QVERIFY(qAbs(picked[0][1].toDouble() - 77.6408) < 1e-3);

        // A drag pans and picks nothing.
        const QPoint from = map->mapToScene({200, 200}).toPoint();
        QTest::mousePress(m_view.window(), Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(m_view.window(), from + QPoint(40, 0));
        QTest::mouseMove(m_view.window(), from + QPoint(80, 10));
        QTest::mouseRelease(m_view.window(), Qt::LeftButton, Qt::NoModifier, from + QPoint(80, 10));
        // Still the one signal from the click above; the drag must not add a second.
        QCOMPARE(picked.size(), 1);
    }
    void polylineStopsAtItsFirstBadPoint_data() { test::addBadCoordinateRows(); }
    void polylineStopsAtItsFirstBadPoint()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        // The bad point sits between two good ones, which tells stopping at it from merely
        // skipping it: skipping would return two points.
        const QString line = encodedLine({{12.97, 77.6}, {latitude, longitude}, {12.98, 77.61}});
        bool complete = true;
        const QList<GeoPoint> points = decodePolyline(line, &complete);
        QCOMPARE(points, (QList<GeoPoint>{{12.97, 77.6}}));
        QVERIFY(!complete);
        // The same line without the bad point is read whole.
        QCOMPARE(decodePolyline(encodedLine({{12.97, 77.6}, {12.98, 77.61}}), &complete).size(), 2);
        // The flag was left false by the first call, so the decoder has to set it to true itself.
        QVERIFY(complete);
    }

    void badPointsReturnAtOnceAndPlaceNothing_data() { test::addBadCoordinateRows(); }
    void badPointsReturnAtOnceAndPlaceNothing()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        TileMapItem *map = openMap(QString()); // no tiles: only what is drawn over them shows
        QVERIFY(map);
        // Look where the bad point would land if it were taken as it is (clamped and wrapped),
        // so that a marker or line drawn for it would be in view.
        map->setZoom(TileMapItem::minimumZoom());
        map->setCenterLatitude(std::isfinite(latitude) ? std::clamp(latitude, -80.0, 80.0) : 0.0);
        map->setCenterLongitude(std::isfinite(longitude) ? normalizedPoint(0, longitude).longitude : 0.0);
        // Taken after the view is centred, as the baseline for the comparison below; moving the
        // view afterwards would make the two pictures differ for another reason.
        const QImage empty = m_view.window()->grabWindow();
        const QVariantMap bad{{"latitude", latitude}, {"longitude", longitude}, {"kind", "dot"}};

        // Whatever the number, its position comes back in one step: not a number, or within
        // half a world of the view's centre.
        const QPointF at = map->positionOf(latitude, longitude);
        // Half the width of the world in pixels: at zoom 2 with 256-pixel tiles, 256 * 4 / 2 =
        // 512. An infinite position fails the check below, as it is neither NaN nor within that
        // distance.
        const double half = kTileSize * std::ldexp(1.0, map->zoom()) / 2;
        QVERIFY(qIsNaN(at.x()) || qAbs(at.x() - map->width() / 2) <= half);

        const double lat = map->centerLatitude();
        const double lng = map->centerLongitude();
        const int zoom = map->zoom();
        map->setMarkers({bad});
        // The good point lies at the centre of the view, so a line wrongly drawn to the bad one
        // would start in sight. Only the good point is kept, and a single point makes no line.
        map->setPath({geoPointMap({lat, lng}), bad});
        map->fitToPoints({bad});
        QCOMPARE(map->path().size(), 1);
        QCOMPARE(map->zoom(), zoom);
        QCOMPARE(map->centerLatitude(), lat);
        QCOMPARE(map->centerLongitude(), lng);
        QCOMPARE(m_view.window()->grabWindow(), empty);

        // The view keeps finite numbers whatever it is told.
        map->setCenterLatitude(latitude);
        map->setCenterLongitude(longitude);
        // The coordinates serve here as pixel distances, simply to feed the same extreme numbers
        // into panning.
        map->panBy(longitude, latitude);
        QVERIFY(std::isfinite(map->centerLatitude()) && std::isfinite(map->centerLongitude()));

        // A marker that can be placed does show.
        map->setMarkers(
            {QVariantMap{{"latitude", map->centerLatitude()}, {"longitude", map->centerLongitude()}, {"kind", "dot"}}});
        // This is the control for the comparison above: were dots never drawn, the unchanged
        // picture would prove nothing about bad points.
        QVERIFY(m_view.window()->grabWindow() != empty);
    }

    void coordinateTextReadsBack_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("1e15") << 1e15 << "1e15";
        QTest::newRow("-1e15") << -1e15 << "-1e15";
        QTest::newRow("1.5e300") << 1.5e300 << "1.5e300";
        QTest::newRow("largest") << 1.7976931348623157e308 << "1.7976931348623157e308";
        QTest::newRow("smallest") << 5e-324 << "5e-324";
        QTest::newRow("tiny negative") << -2.5e-8 << "-2.5e-8";
        // The largest whole number below 1e15 is still written out with its decimal zero; from
        // 1e15 on, the exponent form takes over.
        QTest::newRow("whole below 1e15") << 999999999999999.0 << "999999999999999.0";
        QTest::newRow("not whole") << 123456.789 << "123456.789";
    }
    void coordinateTextReadsBack()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(coordinateText(value), text);
        bool ok = false;
        QCOMPARE(text.toDouble(&ok), value);
        QVERIFY(ok);
    }

    void coordinateTextReadsBackForAnyFiniteValue()
    {
        // Random bit patterns cover every exponent; a fixed seed keeps a failure repeatable.
        std::mt19937_64 random(61);
        for (int i = 0; i < 200000; ++i) {
            const double value = std::bit_cast<double>(random());
            // About one pattern in 2048 has all exponent bits set and is an infinity or NaN, which
            // has no coordinate text to read back.
            if (!std::isfinite(value))
                continue;
            const QString text = coordinateText(value);
            bool ok = false;
            const double back = text.toDouble(&ok);
            // A plain == asks for the same value exactly, where QCOMPARE would accept a near one.
            QVERIFY2(ok && back == value, qPrintable(text));
        }
    }

    void normalisedLongitudesStayInRange()
    {
        std::mt19937_64 random(61);
        const auto check = [](double longitude) {
            const double n = normalizedPoint(0, longitude).longitude;
            // The range is half open, so 180 itself is refused; a NaN result fails both
            // comparisons and is refused as well.
            return n >= -180.0 && n < 180.0;
        };
        for (double edge : {-180.0, 180.0, -540.0, 540.0, 1e15, -1e15}) {
            double below = edge;
            double above = edge;
            // Rounding is most likely to push a result onto 180 right beside the seam, so 64
            // neighbouring doubles are tried on each side. Near 1e15 neighbours are 0.125 degrees
            // apart.
            for (int i = 0; i < 64; ++i) {
                below = std::nextafter(below, -qInf());
                above = std::nextafter(above, qInf());
                QVERIFY2(check(below) && check(above), qPrintable(QString::number(below, 'g', 17)));
            }
        }
        // These values reach magnitudes around 1e308, where subtracting 360 no longer changes the
        // number, so a wrap by repeated steps would never end.
        for (int i = 0; i < 100000; ++i) {
            const double value = std::bit_cast<double>(random());
            if (std::isfinite(value))
                QVERIFY2(check(value), qPrintable(QString::number(value, 'g', 17)));
        }
    }

    void tileAddressIsJudgedAsFetched_data()
    {
        QTest::addColumn<QString>("address"); // "@" stands for the stub's address
        QTest::addColumn<bool>("usable");
        QTest::newRow("plain") << "@/tiles/{z}/{x}/{y}.png" << true;
        QTest::newRow("in the query") << "@/tiles?z={z}&x={x}&y={y}" << true;
        // Filling in the three placeholders leaves a brace behind, so the address is not usable.
        QTest::newRow("a stray brace") << "@/tiles/{z}/{x}/{y}.png}" << false;
        QTest::newRow("an unknown placeholder") << "@/tiles/{s}/{z}/{x}/{y}.png" << false;
        // With the zoom in the host name, each zoom level would be fetched from a different host.
        QTest::newRow("a placeholder in the host") << "https://{z}.tiles.example.com/{x}/{y}.png" << false;
        QTest::newRow("the host a placeholder") << "https://{x}/{z}/{y}.png" << false;
        QTest::newRow("plain http elsewhere") << "http://tiles.example.com/{z}/{x}/{y}.png" << false;
    }
    void tileAddressIsJudgedAsFetched()
    {
        QFETCH(QString, address);
        QFETCH(bool, usable);
        address.replace(QLatin1Char('@'), m_stub.baseUrl());
        QNetworkAccessManager network;
        TileCache cache;
        cache.setNetworkAccessManager(&network);
        // The expected warning has to be registered before the template is set. Qt Test fails the
        // row if it does not appear, so this also checks that a refusal is reported.
        if (!usable)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Map tiles: ")));
        cache.setUrlTemplate(address);
        cache.want({{3, 5, 2}});
        // Read straight after want(), before the event loop runs, so a usable address still has
        // its request open and no reply is needed.
        QCOMPARE(cache.inFlightCount(), usable ? 1 : 0);
    }
};

// The moc include below is needed because a class with Q_OBJECT is defined in this source file and
// not in a header.
VELTO_TEST_MAIN(TestTileMap)
#include "tst_tile_map.moc"

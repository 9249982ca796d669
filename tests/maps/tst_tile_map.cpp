// The map on screen, offscreen: the polyline decoder and the point rules it draws with,
// tiles fetched through the QML engine without any header of the backend and kept in a
// bounded cache, panning and zooming by keys, wheel and buttons, fitting points, and a
// click that picks the point under it.

#include "geo_point.h"
#include "polyline_decoder.h"
#include "test_main.h"
#include "tile_map_item.h"

#include "demo_data.h"
#include "stub_backend.h"
#include "view_window.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>


using namespace velto;

class TestTileMap : public QObject
{
    Q_OBJECT

    test::StubBackend m_stub;
    test::ViewWindow m_view;

    QString tileUrl() const { return m_stub.baseUrl() + QStringLiteral("/tiles/{z}/{x}/{y}.png"); }
    static bool allVisibleHeld(TileMapItem *map)
    {
        for (const TileKey &key : map->visibleTiles())
            if (!map->cache().image(key))
                return false;
        return true;
    }
    TileMapItem *openMap(const QString &url, QSize size = {640, 480})
    {
        QString error;
        QQuickWindow *window = m_view.openInline(
            "property string tileUrl\nMapView { objectName: 'view'; anchors.fill: parent; tileUrl: window.tileUrl }", size, &error,
            "import Velto.Maps\n", {{QStringLiteral("tileUrl"), url}});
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
    }
    void cleanup()
    {
        m_view.close();
        m_stub.clearRequests();
    }

    void decodesPolylines_data()
    {
        QTest::addColumn<QString>("encoded");
        QTest::addColumn<QVariantList>("points"); // [lat, lng, lat, lng, ...]
        QTest::newRow("three points") << "_p~iF~ps|U_ulLnnqC_mqNvxq`@"
                                      << QVariantList{38.5, -120.2, 40.7, -120.95, 43.252, -126.453};
        QTest::newRow("empty") << "" << QVariantList{};
        QTest::newRow("cut inside the second point") << "_p~iF~ps|U_ulL" << QVariantList{38.5, -120.2};
        QTest::newRow("a character outside the encoding") << "_p~iF~ps|U _ulLnnqC" << QVariantList{38.5, -120.2};
    }
    void decodesPolylines()
    {
        QFETCH(QString, encoded);
        QFETCH(QVariantList, points);
        const QList<GeoPoint> decoded = decodePolyline(encoded);
        QCOMPARE(decoded.size() * 2, points.size());
        for (qsizetype i = 0; i < decoded.size(); ++i) {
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
        QTest::newRow("beyond the poles and the date line") << 95.0 << 190.0 << "90.0, -170.0";
        QTest::newRow("180 is -180") << 10.0 << 180.0 << "10.0, -180.0";
        QTest::newRow("far west") << -91.5 << -540.0 << "-90.0, -180.0";
        QTest::newRow("tiny") << 1e-7 << -2.5e-8 << "1e-7, -2.5e-8";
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
            if (!r.path.startsWith(QLatin1String("/tiles/")))
                continue;
            ++seen;
            QVERIFY2(!r.hasHeader("Authorization") && !r.hasHeader("X-Device-Id") && !r.hasHeader("X-Device-Type"),
                     r.rawTarget.constData());
        }
        QVERIFY(seen >= map->visibleTiles().size());
        // The picture is the tiles', not the empty background.
        const QImage shot = m_view.window()->grabWindow();
        QCOMPARE_NE(shot.pixelColor(shot.width() / 2 + 3, shot.height() / 2 + 3), map->backgroundColor());
    }

    void unsafeTileAddressFetchesNothing()
    {
        TileMapItem *map = openMap(QStringLiteral("http://tiles.example.com/{z}/{x}/{y}.png"));
        QVERIFY(map);
        QTest::qWait(50);
        QCOMPARE(map->cache().inFlightCount(), 0);
        QCOMPARE(map->cache().heldCount(), 0);
    }

    void cacheStaysBoundedWhilePanning()
    {
        TileMapItem *map = openMap(tileUrl(), {512, 512});
        QVERIFY(map);
        map->cache().setCapacity(12);
        for (int step = 0; step < 40; ++step) {
            map->panBy(256, 0);
            QTest::qWait(5);
            QVERIFY(map->cache().heldCount() <= 12);
            QVERIFY(map->cache().inFlightCount() <= TileCache::kParallelRequests);
        }
        // The view settles on the tiles it shows now.
        QTRY_VERIFY_WITH_TIMEOUT(allVisibleHeld(map), 10000);
    }

    void keysWheelAndButtonsMoveTheView()
    {
        TileMapItem *map = openMap(tileUrl());
        QVERIFY(map);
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
        QWheelEvent wheel(at, map->mapToScene(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(map, &wheel);
        QCOMPARE(map->zoom(), zoom + 1);
        const QPointF after = map->positionOf(before.value("latitude").toDouble(), before.value("longitude").toDouble());
        QVERIFY(qAbs(after.x() - at.x()) < 1 && qAbs(after.y() - at.y()) < 1);
    }

    void fitsPointsAndPicksTheClickedPoint()
    {
        TileMapItem *map = openMap(tileUrl());
        QVERIFY(map);
        const QVariantList points{geoPointMap({12.9784, 77.6408}), geoPointMap({12.9609, 77.6387})};
        map->fitToPoints(points, 64);
        for (const QVariant &p : points) {
            const QPointF at = map->positionOf(p.toMap().value("latitude").toDouble(), p.toMap().value("longitude").toDouble());
            QVERIFY2(at.x() >= 64 - 1 && at.x() <= map->width() - 64 + 1 && at.y() >= 64 - 1 && at.y() <= map->height() - 64 + 1,
                     qPrintable(QStringLiteral("%1,%2").arg(at.x()).arg(at.y())));
        }
        QVERIFY(map->zoom() >= 13); // close enough to tell the two apart

        QSignalSpy picked(map, &TileMapItem::picked);
        const QPointF target = map->positionOf(12.9784, 77.6408);
        QTest::mouseClick(m_view.window(), Qt::LeftButton, Qt::NoModifier, map->mapToScene(target).toPoint());
        QCOMPARE(picked.size(), 1);
        QVERIFY(qAbs(picked[0][0].toDouble() - 12.9784) < 1e-3);
        QVERIFY(qAbs(picked[0][1].toDouble() - 77.6408) < 1e-3);

        // A drag pans and picks nothing.
        const QPoint from = map->mapToScene({200, 200}).toPoint();
        QTest::mousePress(m_view.window(), Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(m_view.window(), from + QPoint(40, 0));
        QTest::mouseMove(m_view.window(), from + QPoint(80, 10));
        QTest::mouseRelease(m_view.window(), Qt::LeftButton, Qt::NoModifier, from + QPoint(80, 10));
        QCOMPARE(picked.size(), 1);
    }
};

VELTO_TEST_MAIN(TestTileMap)
#include "tst_tile_map.moc"

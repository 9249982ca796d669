// Map panning benchmark, offscreen: the map view at 1280 x 800 with tiles from the demo's
// tile route on loopback (served from a thread of its own, as a tile server would answer
// from its machine). The view first pans until the tile cache is full, then keeps panning
// east, 24 px a frame as a steady drag, until 1,000 more tiles have arrived; each move is
// timed to its frame. Prints the median and worst frame, the worst frame's own work
// (polish, sync and render, without the wait for the frame's turn), the main thread's
// processor time from each move to its frame (the frame and whatever else ran there
// meanwhile: the tiles' answers and their handling), pooled over every frame of every run,
// the tiles held, and the resident memory before and after the 1,000 tiles. Run by hand,
// in a Release build: ./bench_map_pan [runs]

#include "bench_timing.h"
#include "list_bench.h"
#include "tile_map_item.h"

#include "demo_data.h"
#include "find_named.h"
#include "stub_backend.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSet>
#include <QTextStream>

#include <algorithm>
#include <memory>

using namespace velto;

namespace {

const char *kWindow = R"(
import QtQuick
import QtQuick.Controls
import Velto.Maps
ApplicationWindow {
    id: window
    property string tileUrl
    width: 1280; height: 800; visible: true
    MapView { anchors.fill: parent; tileUrl: window.tileUrl }
}
)";

constexpr int kStep = 24; // px a frame
constexpr int kMeasuredTiles = 1000;

QString mb(qint64 kb)
{
    return QString::number(double(kb) / 1024.0, 'f', 1) + QStringLiteral(" MB");
}

struct Run
{
    double median = 0;
    double worst = 0;
    double worstWork = 0;
    QList<double> cpus; // each frame's main-thread processor time, move to frame
    int frames = 0;
    int held = 0;
    int capacity = 0;
    qint64 rssBefore = 0;
    qint64 rssAfter = 0;
};

Run panOnce(const QString &tileUrl)
{
    Run run;
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData(kWindow, QUrl());
    std::unique_ptr<QObject> root(component.createWithInitialProperties({{QStringLiteral("tileUrl"), tileUrl}}));
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    auto *map = window ? qobject_cast<TileMapItem *>(findNamed(window, QStringLiteral("tileMap"))) : nullptr;
    if (!map) {
        QTextStream(stderr) << component.errorString();
        return run;
    }
    map->setZoom(14);
    map->setCenterLatitude(12.9716);
    map->setCenterLongitude(77.5946);

    const bench::FrameWatch watch(window);
    QSet<quint64> arrived;
    QObject::connect(&map->cache(), &TileCache::tileReady, map,
                     [&](const TileKey &key) { arrived.insert((quint64(quint32(key.x)) << 32) | quint32(key.y)); });
    const auto held = [map] {
        for (const TileKey &key : map->visibleTiles())
            if (!map->cache().image(key))
                return false;
        return true;
    };
    bench::waitUntil([&] { return watch.frames() > 1 && held(); });

    // One move and its frame; the tiles that come meanwhile are drawn in later frames.
    QList<double> walls, cpus;
    double worstWork = 0;
    const auto move = [&] {
        const int before = watch.frames();
        QElapsedTimer frame;
        frame.start();
        const qint64 cpuStart = bench::threadCpuNs();
        map->panBy(kStep, 0);
        bench::waitUntil([&] { return watch.frames() > before; });
        walls.append(double(frame.nsecsElapsed()) / 1e6);
        cpus.append(double(bench::threadCpuNs() - cpuStart) / 1e6);
        worstWork = std::max(worstWork, watch.lastWorkMs());
    };
    // Until the cache is full: from here on each new tile pushes an old one out.
    while (map->cache().heldCount() < map->cache().capacity())
        move();
    walls.clear();
    cpus.clear();
    worstWork = 0;
    arrived.clear();
    run.rssBefore = residentKb();
    while (arrived.size() < kMeasuredTiles)
        move();
    run.rssAfter = residentKb();
    run.median = median(walls);
    run.worst = *std::max_element(walls.begin(), walls.end());
    run.worstWork = worstWork;
    run.cpus = cpus;
    run.frames = int(walls.size());
    run.held = map->cache().heldCount();
    run.capacity = map->cache().capacity();
    return run;
}

} // namespace

int main(int argc, char *argv[])
{
    const int runs = bench::offscreenRuns(argc, argv);
    QGuiApplication app(argc, argv);

    // The tiles come from a thread of their own: drawing them is the server's work.
    const bench::ThreadedBackend backend([](test::StubBackend &stub) { test::installDemoMaps(stub); });
    const QString tileUrl = backend.baseUrl() + QStringLiteral("/tiles/{z}/{x}/{y}.png");

    QList<double> medians, worsts, worstWorks, cpus;
    QList<Run> all;
    for (int i = 0; i < runs; ++i) {
        const Run run = panOnce(tileUrl);
        if (run.frames == 0)
            return 1;
        medians.append(run.median);
        worsts.append(run.worst);
        worstWorks.append(run.worstWork);
        cpus.append(run.cpus);
        all.append(run);
    }

    QTextStream out(stdout);
    out << "pan east " << kStep << " px a frame at zoom 14, 1280 x 800, cache full, until " << kMeasuredTiles
        << " more tiles arrived (" << runs << " runs, medians):\n";
    out << "  frames a run:                      " << all.last().frames << "\n";
    out << "  frame, median:                     " << ms(median(medians)) << " ms\n";
    out << "  worst frame:                       " << ms(median(worsts)) << " ms (worst of all runs "
        << ms(*std::max_element(worsts.begin(), worsts.end())) << " ms)\n";
    out << "  of which the frame's own work:     " << ms(median(worstWorks)) << " ms\n";
    std::sort(cpus.begin(), cpus.end());
    const auto over = std::count_if(cpus.begin(), cpus.end(), [](double v) { return v > 16.0; });
    out << "  the main thread's processor time from a move to its frame, tiles included, all runs' frames pooled:\n"
        << "    p50 " << ms(cpus.at(cpus.size() / 2)) << " ms, p99 " << ms(cpus.at(cpus.size() * 99 / 100))
        << " ms, worst " << ms(cpus.last()) << " ms, " << over << " of " << cpus.size() << " frames over 16 ms\n";
    out << "  tiles held after:                  " << all.last().held << " of " << all.last().capacity << "\n";
    for (int i = 0; i < all.size(); ++i)
        out << "  resident memory, run " << (i + 1) << ":            " << mb(all.at(i).rssBefore) << " before, "
            << mb(all.at(i).rssAfter) << " after\n";
    return 0;
}

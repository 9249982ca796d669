// Sales report chart benchmark, offscreen: the revenue trend card fed a year of days (the
// chart keeps the last 30), its window resized from 1280 px down to 420 and back, 10 px a
// frame, as a user drags the window's edge; each resize is timed to its frame. Prints the
// time to take the year's days, the median and worst frame, the worst frame's own work
// (polish, sync and render, without the wait for the frame's turn), and the main thread's
// processor time from each resize to its frame, every frame of every run pooled (which
// another process taking the core does not move). Run by hand, in a
// Release build: ./bench_sales_chart [runs]

#include "bench_timing.h"
#include "fonts.h"
#include "lab_sales_report.h"
#include "list_bench.h"
#include "sales_chart_model.h"
#include "theme.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTextStream>

#include <algorithm>
#include <memory>

using namespace velto;

namespace {

const char *kWindow = R"(
import QtQuick
import QtQuick.Controls
import Velto.Kit
import Velto.Shell
import Velto.Finance
ApplicationWindow {
    id: window
    property SalesChartModel chart
    width: 1280; height: 420; visible: true
    color: Theme.colors.scaffoldBackground
    SalesReportRevenueChart {
        x: 24; y: 24; width: window.width - 48
        chart: window.chart
        totalText: "₹2.1M"
        wide: window.width > 900
    }
}
)";

QList<DailySales> yearOfDays()
{
    QList<DailySales> days;
    const QDate first(2025, 1, 1);
    for (int i = 0; i < 365; ++i) {
        DailySales d;
        d.date = DateTime::fromQDateTime(QDateTime(first.addDays(i), QTime(0, 0)));
        d.revenue = 9000.0 + 4000.0 * ((i * 7) % 11) / 10.0;
        d.orders = 10 + (i * 3) % 9;
        days.append(d);
    }
    return days;
}

} // namespace

int main(int argc, char *argv[])
{
    const int runs = bench::offscreenRuns(argc, argv);
    QGuiApplication app(argc, argv);
    loadApplicationFonts();
    Theme::instance()->setTransitionDuration(0);
    const QList<DailySales> year = yearOfDays();

    QList<double> takes, medians, worsts, worstWorks, cpus;
    for (int run = 0; run < runs; ++run) {
        SalesChartModel chart;
        QElapsedTimer take;
        take.start();
        chart.setDays(year);
        takes.append(double(take.nsecsElapsed()) / 1e6);

        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        component.setData(kWindow, QUrl());
        std::unique_ptr<QObject> root(
            component.createWithInitialProperties({{QStringLiteral("chart"), QVariant::fromValue(&chart)}}));
        auto *window = qobject_cast<QQuickWindow *>(root.get());
        if (!window) {
            QTextStream(stderr) << component.errorString();
            return 1;
        }
        const bench::FrameWatch watch(window);
        bench::waitUntil([&] { return watch.frames() > 1; });

        QList<double> walls;
        double worstWork = 0;
        QList<int> widths;
        for (int w = 1270; w >= 420; w -= 10)
            widths.append(w);
        for (int w = 430; w <= 1280; w += 10)
            widths.append(w);
        for (const int width : widths) {
            // Each resize starts from an idle window: the offscreen platform answers a size
            // change with an expose and a render, then renders once more on the update the
            // resize asked for; without the pause that second render would be counted into
            // the next resize's time.
            QElapsedTimer idle;
            idle.start();
            while (idle.elapsed() < 25)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            const int before = watch.frames();
            QElapsedTimer frame;
            frame.start();
            const qint64 cpuStart = bench::threadCpuNs();
            window->setWidth(width);
            bench::waitUntil([&] { return watch.frames() > before; });
            walls.append(double(frame.nsecsElapsed()) / 1e6);
            cpus.append(double(bench::threadCpuNs() - cpuStart) / 1e6);
            worstWork = std::max(worstWork, watch.lastWorkMs());
        }
        medians.append(median(walls));
        worsts.append(*std::max_element(walls.begin(), walls.end()));
        worstWorks.append(worstWork);
    }

    QTextStream out(stdout);
    out << "a year of days taken by the chart:  " << ms(median(takes)) << " ms\n";
    out << "resize 1280 -> 420 -> 1280 px, 10 px a frame (" << runs << " runs, medians):\n";
    out << "  frame, median:                     " << ms(median(medians)) << " ms\n";
    out << "  worst frame:                       " << ms(median(worsts)) << " ms (worst of all runs "
        << ms(*std::max_element(worsts.begin(), worsts.end())) << " ms)\n";
    out << "  of which the frame's own work:     " << ms(median(worstWorks)) << " ms\n";
    std::sort(cpus.begin(), cpus.end());
    out << "  the main thread's processor time, resize to frame, all runs' frames pooled: p50 "
        << ms(cpus.at(cpus.size() / 2)) << " ms, p99 " << ms(cpus.at(cpus.size() * 99 / 100)) << " ms, worst "
        << ms(cpus.last()) << " ms, " << std::count_if(cpus.begin(), cpus.end(), [](double v) { return v > 16.0; })
        << " of " << cpus.size() << " frames over 16 ms\n";
    return 0;
}

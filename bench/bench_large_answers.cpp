// Large answers benchmark, offscreen: the lab home, the provider dashboard, the sales
// report, the settlement list and a discount log, each opened against the demo backend
// with 100 and with 10,000 entries in every list of its answer. Each case runs in a fresh
// process of this program, so that its memory is its own and no earlier window's is
// reused. A case times, from the page's load to the first frame drawn after the screen
// holds its data (the named item that only the data makes is shown), the wall-clock time
// and the main thread's processor time, and reads the resident memory at that frame and
// its peak, less what the process held before the page. The goal: at 10,000 entries each
// screen within 2x its 100-entry main-thread time and within 30 MB of its 100-entry
// memory. Run by hand, in a Release build: ./bench_large_answers [runs]

#include "app_config.h"
#include "app_context.h"
#include "bench_timing.h"
#include "capability_auth.h"
#include "environment.h"
#include "find_named.h"
#include "fonts.h"
#include "list_bench.h"
#include "local_storage.h"
#include "login_response.h"
#include "preferences.h"
#include "router.h"
#include "theme.h"

#include "async_wait.h"
#include "demo_data.h"
#include "large_answers.h"
#include "stub_backend.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTextStream>

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

using namespace velto;

namespace {

struct Screen
{
    const char *name;
    QUrl page;
    QVariantMap args;
    QString route;
    QString ready; // objectName of an item that shows only once the data is in
    QByteArray method;
    QString path;
    std::function<QByteArray(int)> body; // the large answer with n entries a list
};

QList<Screen> screens()
{
    const QString lab = QStringLiteral("LAB-001");
    const auto qml = [](const char *path) { return QUrl(QStringLiteral("qrc:/qt/qml/Velto/") + QLatin1String(path)); };
    return {
        {"lab home",
         qml("Dashboard/qml/SingleLabScreen.qml"),
         {{"labId", lab}},
         QStringLiteral("/labs/LAB-001"),
         QStringLiteral("labDeskDashboard"),
         "GET",
         QStringLiteral("/svc/providerDashboard/lab-dashboard/LAB-001"),
         [](int n) { return test::largeLabDashboard(n); }},
        {"provider dashboard",
         qml("Dashboard/qml/ProviderDashboardScreen.qml"),
         {},
         QStringLiteral("/"),
         QStringLiteral("providerDashboardPage"),
         "GET",
         QStringLiteral("/svc/providerDashboard/provider-dashboard"),
         [](int n) { return test::largeProviderDashboard(n); }},
        {"sales report",
         qml("Finance/qml/LabSalesReportScreen.qml"),
         {{"labId", lab}},
         QStringLiteral("/labs/LAB-001/reports/sales"),
         QStringLiteral("topTests"),
         "POST",
         QStringLiteral("/svc/salesReport/lab/LAB-001"),
         [](int n) { return test::largeSalesReport(n); }},
        {"settlement list",
         qml("Finance/qml/LabSettlementListScreen.qml"),
         {{"labId", lab}},
         QStringLiteral("/labs/LAB-001/settlements/list"),
         QStringLiteral("settlementRow:stl-l0"),
         "POST",
         QStringLiteral("/svc/orderConfig/settlements/lab/LAB-001"),
         [](int n) { return test::largeSettlementPage(n); }},
        {"discount log",
         qml("Finance/qml/BulkDiscountLogDetailScreen.qml"),
         {{"labId", lab}, {"logId", "dl-large"}},
         QStringLiteral("/labs/LAB-001/bulk-discount/logs/dl-large"),
         QStringLiteral("itemRow:Test 0"),
         "GET",
         QStringLiteral("/svc/catalog/lab-test/map/discount-logs/LAB-001/dl-large"),
         [](int n) { return test::largeDiscountLog(n); }},
    };
}

const char *kWindow = R"(
import QtQuick
import QtQuick.Controls
ApplicationWindow {
    width: 1280; height: 860; visible: true
    function show(page, args) { loader.setSource(page, args) }
    Loader { id: loader; objectName: "pageLoader"; anchors.fill: parent }
}
)";

const char *kCase = "--case";

// A line of /proc/self/status in kB ("VmRSS", "VmHWM"), or -1.
qint64 statusKb(const QByteArray &key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key + ':'))
            return line.mid(key.size() + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

bool shownItem(QObject *root, const QString &name)
{
    auto *item = qobject_cast<QQuickItem *>(findNamed(root, name));
    return item && item->isVisible() && item->width() > 0 && item->height() > 0;
}

// One case in this process: prints "wall-us", "cpu-us", "rss-kb" and "peak-kb" lines, or
// answers 1 when the screen does not show its data within two minutes (or has no answer).
int runCase(const Screen &screen, int n)
{
    const QByteArray body = screen.body(n);
    if (body.isEmpty()) {
        QTextStream(stderr) << screen.name << ": no large answer to serve\n";
        return 2;
    }
    QTemporaryDir dir;
    Preferences::setStorePath(dir.filePath(QStringLiteral("prefs.ini")));
    LocalStorage::setProtectedStoreService(QStringLiteral("VeltoProviderBench-large"));
    loadApplicationFonts();
    Theme::instance()->setTransitionDuration(0);
    bench::ThreadedBackend backend([&](test::StubBackend &stub) {
        stub.serveAppConfig();
        test::installDemoSession(stub);
        test::installDemoFinance(stub);
        test::installDemoCatalogue(stub);
        test::installDemoLabs(stub);
        test::installDemoDashboards(stub);
        test::installDemoUsers(stub);
        test::installDemoUiConfig(stub);
        stub.on(screen.method, screen.path, test::StubReply::json(body));
        stub.on("GET", QString::fromLatin1(CapabilityAuth::capabilitiesPath),
                test::StubReply::json(R"({"data":["FACILITY:VIEW","FACILITY:UPDATE","FACILITY:DELETE"]})"));
    });
    bench::configureFor(backend.baseUrl());
    AppContext context(Router::instance(), nullptr);
    bench::signInAsLabAdmin(context);
    Router::instance()->go(screen.route);

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData(kWindow, QUrl());
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create()));
    if (!window) {
        QTextStream(stderr) << component.errorString();
        return 1;
    }
    const bench::FrameWatch watch(window.get());
    bench::waitUntil([&] { return watch.frames() > 0; });
    // What the process holds before the page: the program, the backend, the window. What
    // it freed on the way (the large body built, the sign-in) goes back to the system first,
    // so that the app handing back its own freed memory later does not count as less use.
    QElapsedTimer quiet;
    quiet.start();
    bench::waitUntil([&] { return quiet.elapsed() >= 300; });
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
    const qint64 rssBefore = statusKb("VmRSS");

    QElapsedTimer wall;
    wall.start();
    const qint64 cpuStart = bench::threadCpuNs();
    QMetaObject::invokeMethod(window.get(), "show", Q_ARG(QVariant, screen.page), Q_ARG(QVariant, screen.args));
    if (!bench::waitUntil([&] { return shownItem(window.get(), screen.ready); }, 120000)) {
        QTextStream(stderr) << screen.name << ": \"" << screen.ready << "\" not shown\n";
        return 1;
    }
    // The first frame drawn with the data.
    const int before = watch.frames();
    window->update();
    bench::waitUntil([&] { return watch.frames() > before; });
    const qint64 wallUs = wall.nsecsElapsed() / 1000;
    const qint64 cpuUs = (bench::threadCpuNs() - cpuStart) / 1000;
    QTextStream out(stdout);
    out << "wall-us " << wallUs << "\ncpu-us " << cpuUs << "\nrss-kb " << statusKb("VmRSS") - rssBefore << "\npeak-kb "
        << statusKb("VmHWM") - rssBefore << Qt::endl;
    return 0;
}

struct Figures
{
    double wallMs = 0, cpuMs = 0, rssMb = 0, peakMb = 0;
    bool ok = false;
};

// The case in `runs` fresh processes: the medians.
Figures measure(int screen, int n, int runs)
{
    QList<double> walls, cpus, rss, peaks;
    for (int i = 0; i < runs; ++i) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(kCase), QString::number(screen), QString::number(n)});
        if (!child.waitForFinished(300000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
            QTextStream(stderr) << child.readAllStandardError();
            return {};
        }
        QHash<QString, double> values;
        for (const QString &line : QString::fromUtf8(child.readAllStandardOutput()).split(u'\n')) {
            const QStringList parts = line.split(u' ');
            if (parts.size() == 2)
                values[parts[0]] = parts[1].toDouble();
        }
        walls.append(values.value(QStringLiteral("wall-us")) / 1000);
        cpus.append(values.value(QStringLiteral("cpu-us")) / 1000);
        rss.append(values.value(QStringLiteral("rss-kb")) / 1024);
        peaks.append(values.value(QStringLiteral("peak-kb")) / 1024);
    }
    return {median(walls), median(cpus), median(rss), median(peaks), true};
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 4 && qstrcmp(argv[1], kCase) == 0) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_CONTROLS_STYLE", "Material");
        QGuiApplication app(argc, argv);
        QLoggingCategory::setFilterRules(QStringLiteral("velto.*.info=false\nvelto.*.debug=false"));
        const QList<Screen> all = screens();
        const int index = atoi(argv[2]);
        if (index < 0 || index >= all.size())
            return 1;
        return runCase(all.at(index), atoi(argv[3]));
    }

    const int runs = bench::offscreenRuns(argc, argv);
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    out << "From the page's load to its first frame with data, medians of " << runs << " fresh processes a case.\n"
        << "screen               entries   wall ms   main-thread ms   RSS growth MB (peak)\n";
    const QList<Screen> all = screens();
    for (int s = 0; s < all.size(); ++s) {
        const Figures small = measure(s, 100, runs);
        const Figures large = measure(s, 10000, runs);
        const auto row = [&](int n, const Figures &f) {
            out << QString::fromLatin1(all.at(s).name).leftJustified(20) << QString::number(n).rightJustified(8);
            if (!f.ok) {
                out << "   (not measured: no answer to serve, or the data did not show)\n";
                return;
            }
            out << ms(f.wallMs).rightJustified(10) << ms(f.cpuMs).rightJustified(17)
                << QString::number(f.rssMb, 'f', 1).rightJustified(16) << " (" << QString::number(f.peakMb, 'f', 1)
                << ")\n";
        };
        row(100, small);
        row(10000, large);
        out.flush();
        if (!small.ok || !large.ok)
            continue;
        const double cpuRatio = large.cpuMs / small.cpuMs;
        const double wallRatio = large.wallMs / small.wallMs;
        const double moreMb = large.rssMb - small.rssMb;
        const bool within = cpuRatio <= 2.0 && moreMb <= 30.0;
        out << "    10,000 vs 100: main thread " << QString::number(cpuRatio, 'f', 2) << "x, wall "
            << QString::number(wallRatio, 'f', 2) << "x, memory " << (moreMb >= 0 ? "+" : "")
            << QString::number(moreMb, 'f', 1) << " MB (peak " << (large.peakMb - small.peakMb >= 0 ? "+" : "")
            << QString::number(large.peakMb - small.peakMb, 'f', 1)
            << " MB): " << (within ? "within the goal" : "NOT within the goal") << "\n";
        out.flush();
    }
    return 0;
}

// Start-up benchmark, offscreen, against the demo backend served in this process:
//   1. process start to the first frame of the sign-in page (a fresh process each run),
//   2. "Sign In" pressed (a second after the page was whole, as a user types) to the first
//      frame of the landed shell,
//   3. "Sign In" pressed to the first frame of the lab home with its dashboard's data,
//   4. resident memory at the first frame (sign-in page and bare form alike), after landing
//      and after the lab's first page of orders;
// and, as the floor for (1), a bare Material window with a small form: a program of its own
// (bench_bare_form, beside this one) started the same way, in turns with the app.
// The sign-in page's frame is the first in which every item of the page exists and is laid
// out (its illustration panel made, its pictures decoded), whatever its entrance opacity.
// Beside the wall-clock time, the processor time the process used (all its threads): up to
// that frame, and from "Sign In" pressed to the lab home; on a busy machine the wall clock
// mostly measures the other processes. And the frames the app drew up to its whole one:
// each costs processor time while a picture decodes or a loader makes its item.
// Run by hand: ./bench_startup [runs]   (inside a keyring session, as the tests run)
// VELTO_BENCH_BEFORE=<another build's bench_startup> measures that build's app in the same
// rounds (floor, before, this build), so that a change is compared under the same load.
// VELTO_BENCH_WRAPPER="perf record -g" (or valgrind, gdb --args...) runs each measured process
// under a profiler; VELTO_BENCH_SIGN_IN_ONLY=1 ends the app's process at the sign-in page.
// The app starts as after a sign-out (the state in which it opens on the sign-in page);
// VELTO_BENCH_FIRST_START=1 measures the first start after installing instead.
// bench_startup_process (beside this one) times whole processes, exec to exit.
//
// The harness starts itself again as the app's measured process ("--child app"); the
// children print the wall-clock time of the frames they wait for. The app child runs the
// program's own start (prepareApplication, loadRootView) and its precompiled root view.
#include "app_context.h"
#include "app_start.h"
#include "bench_timing.h"
#include "child_report.h"
#include "demo_data.h"
#include "find_named.h"
#include "local_storage.h"
#include "login_screen_controller.h"
#include "page_whole.h"
#include "preferences.h"
#include "router.h"
#include "websocket_service.h"

#include "stomp_broker_stub.h"
#include "stub_backend.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

// From the sign-in page's first whole frame to "Sign In" pressed.
constexpr int kTypingMs = 1000;

// Whether the order list shows a card of its first rows.
bool orderCardShown(QQuickWindow *window)
{
    auto *list = qobject_cast<QQuickItem *>(findNamed(window, QStringLiteral("ordersList")));
    auto *content = list && list->isVisible() ? list->property("contentItem").value<QQuickItem *>() : nullptr;
    if (!content)
        return false;
    const QList<QQuickItem *> rows = content->childItems();
    return std::any_of(rows.begin(), rows.end(), [](const QQuickItem *row) {
        return row->isVisible() && row->objectName().startsWith(QLatin1String("orderCard:"));
    });
}

// The protected store's service of the app's runs. Shared by the runs of one harness, which
// signs out first, as the user did who sees the sign-in page at start; with
// VELTO_BENCH_FIRST_START=1 one of its own per run, as on a start after installing.
QString benchService(const QString &dir)
{
    if (qEnvironmentVariableIsSet("VELTO_BENCH_FIRST_START"))
        return QStringLiteral("VeltoProviderBench-%1").arg(QCoreApplication::applicationPid());
    return QStringLiteral("VeltoProviderBench-") + QFileInfo(dir).fileName();
}

// The application as main.cpp starts it; signs in once the sign-in page is on screen.
int runApp(QGuiApplication &app, const QString &envFile, const QString &dir)
{
    QCoreApplication::setOrganizationName(QStringLiteral("Velto"));
    QCoreApplication::setApplicationName(QStringLiteral("VeltoProviderBench"));
    // No session stored: the start goes to the sign-in page.
    velto::Preferences::setStorePath(dir + QStringLiteral("/prefs.ini"));
    velto::LocalStorage::setProtectedStoreService(benchService(dir));
    velto::prepareApplication();

    velto::AppContext context(velto::Router::instance(), velto::WebSocketService::instance());
    context.publish();
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window; // goes before the engine
    qint64 shownUs = 0;
    qint64 pressedUs = 0;
    qint64 pressedCpuUs = 0;
    qint64 landedUs = 0;
    bool atLabHome = false;
    bool ordersShown = false;
    int framesBeforeWhole = 0;
    const auto onFrame = [&] {
        auto *router = velto::Router::instance();
        if (!shownUs)
            ++framesBeforeWhole;
        if (!shownUs && router->currentLocation() == QLatin1String("/login")) {
            auto *page = qobject_cast<QQuickItem *>(findNamed(window.get(), QStringLiteral("loginScreen")));
            auto *controller = page ? page->findChild<velto::LoginScreenController *>() : nullptr;
            if (!controller)
                return;
            if (!pagewhole::whole(page)) {
                window->update(); // the parts still to come bring their own frames; ask anyway
                return;
            }
            report("first-frame-us", nowUs());
            report("first-frame-cpu-us", cpuUs());
            report("first-frame-rss-kb", residentKb());
            report("first-frame-count", framesBeforeWhole);
            if (qEnvironmentVariableIsSet("VELTO_BENCH_SIGN_IN_ONLY"))
                endMeasuredProcess();
            shownUs = nowUs();
            // Nobody types a name and a password within a second of seeing the page: the
            // page has that long to prepare what the landing needs, as it has for a user.
            QTimer::singleShot(kTypingMs, controller, [controller, &pressedUs, &pressedCpuUs] {
                controller->setUsername(QString::fromLatin1(velto::test::kDemoUserName));
                controller->setPassword(QString::fromLatin1(velto::test::kDemoPassword));
                pressedUs = nowUs();
                pressedCpuUs = cpuUs();
                controller->login();
            });
        } else if (pressedUs && !landedUs && router->shellStack()) {
            landedUs = nowUs();
            report("landed-us", landedUs - pressedUs);
            report("rss-kb", residentKb());
        }
        // The administrator lands on its lab: the frame that shows the dashboard's data.
        if (landedUs && !atLabHome) {
            auto *dashboard = qobject_cast<QQuickItem *>(findNamed(window.get(), QStringLiteral("labDeskDashboard")));
            if (dashboard && dashboard->isVisible() && dashboard->height() > 0) {
                report("lab-home-us", nowUs() - pressedUs);
                report("lab-home-cpu-us", cpuUs() - pressedCpuUs);
                atLabHome = true;
                // Then the lab's orders, as the side bar opens them.
                router->go(QStringLiteral("/labs/LAB-001/orders"));
            }
        } else if (atLabHome && !ordersShown) {
            // Its first rows are drawn: the frame after them holds what they keep.
            if (orderCardShown(window.get())) {
                ordersShown = true;
                window->update();
            }
        } else if (ordersShown) {
            report("orders-rss-kb", residentKb());
            QObject::disconnect(window.get(), &QQuickWindow::frameSwapped, nullptr, nullptr);
            velto::LocalStorage::logout().then(&app, [&app] { app.exit(0); });
        }
    };
    velto::loadRootView(engine, envFile)
        .then(&app,
              [&](QQuickWindow *made) {
                  window.reset(made);
                  QObject::connect(made, &QQuickWindow::frameSwapped, &app, onFrame);
              })
        .onFailed(&app, [&app] { app.exit(2); });
    QTimer::singleShot(30000, &app, [&app] { app.exit(3); });
    return app.exec();
}

struct Run
{
    qint64 firstFrameMs = -1;
    qint64 firstFrameCpuMs = -1;
    qint64 landedMs = -1;
    qint64 labHomeMs = -1;
    qint64 labHomeCpuMs = -1;
    qint64 firstFrameRssKb = -1;
    qint64 firstFrameCount = -1;
    qint64 rssKb = -1;
    qint64 ordersRssKb = -1;
};

// mode "bare" runs the floor; "app" runs the app of the program at appProgram (this one,
// or the build compared with).
Run measure(const QString &mode, const QString &envFile, const QString &dir,
            const QString &appProgram = QCoreApplication::applicationFilePath())
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_LOGGING_RULES"),
               qEnvironmentVariable("VELTO_BENCH_LOG", QStringLiteral("*.info=false;qt.*=false")));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The floor is a program of its own beside this one; the app runs in this program.
    QStringList arguments = mode == QLatin1String("bare")
                                ? QStringList{QCoreApplication::applicationDirPath() +
                                              QStringLiteral("/bench_bare_form")}
                                : QStringList{appProgram, QStringLiteral("--child"), mode, envFile, dir};
    // A profiler can run the measured process: VELTO_BENCH_WRAPPER="valgrind --tool=callgrind".
    const QStringList wrapper = qEnvironmentVariable("VELTO_BENCH_WRAPPER").split(u' ', Qt::SkipEmptyParts);
    arguments = wrapper + arguments;
    const qint64 startUs = nowUs();
    child.start(arguments.takeFirst(), arguments);
    // The backend answers from this process's event loop: wait in a local loop, never block.
    Run run;
    QEventLoop loop;
    QObject::connect(&child, &QProcess::readyReadStandardOutput, &loop, [&] {
        while (child.canReadLine()) {
            const QList<QByteArray> parts = child.readLine().trimmed().split(' ');
            const qint64 value = parts.value(1).toLongLong();
            if (parts.value(0) == "first-frame-us")
                run.firstFrameMs = (value - startUs) / 1000;
            else if (parts.value(0) == "first-frame-cpu-us")
                run.firstFrameCpuMs = value / 1000;
            else if (parts.value(0) == "landed-us")
                run.landedMs = value / 1000;
            else if (parts.value(0) == "lab-home-us")
                run.labHomeMs = value / 1000;
            else if (parts.value(0) == "lab-home-cpu-us")
                run.labHomeCpuMs = value / 1000;
            else if (parts.value(0) == "first-frame-rss-kb")
                run.firstFrameRssKb = value;
            else if (parts.value(0) == "first-frame-count")
                run.firstFrameCount = value;
            else if (parts.value(0) == "rss-kb")
                run.rssKb = value;
            else if (parts.value(0) == "orders-rss-kb")
                run.ordersRssKb = value;
        }
    });
    QObject::connect(&child, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&child, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
    return run;
}

qint64 median(QList<qint64> values)
{
    values.removeAll(-1);
    if (values.isEmpty())
        return -1;
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

int main(int argc, char *argv[])
{
    // The driver draws nothing (its children run offscreen): it needs no display either.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--child"))
        return runApp(app, args.value(3), args.value(4));

    const int runs = std::max(1, args.value(1, QStringLiteral("7")).toInt());
    velto::test::StubBackend backend;
    backend.serveAppConfig();
    velto::test::installDemoSession(backend);
    velto::test::installDemoUiConfig(backend);
    velto::test::installDemoLabs(backend);
    velto::test::installDemoDashboards(backend);
    velto::test::installDemoOrders(backend, velto::test::kDemoOlderOrders);
    velto::test::StompBrokerStub broker;
    if (!backend.start() || !broker.start())
        return 1;
    QTemporaryDir dir;
    const QString envFile = dir.filePath(QStringLiteral(".env.production"));
    QFile env(envFile);
    if (!env.open(QIODevice::WriteOnly))
        return 1;
    env.write("API_BASE_URL=" + backend.baseUrl().toUtf8() + "\nWEBSOCKET_URL=" + broker.url().toEncoded() + "\n");
    env.close();

    // The backend answers from this process's event loop while a child runs.
    const QString before = qEnvironmentVariable("VELTO_BENCH_BEFORE");
    struct Figures
    {
        QList<qint64> first, firstCpu, firstRss, firstCount, landed, labHome, labHomeCpu, rss, ordersRss;
        void add(const Run &run)
        {
            first << run.firstFrameMs;
            firstCount << run.firstFrameCount;
            firstCpu << run.firstFrameCpuMs;
            firstRss << run.firstFrameRssKb;
            landed << run.landedMs;
            labHome << run.labHomeMs;
            labHomeCpu << run.labHomeCpuMs;
            rss << run.rssKb;
            ordersRss << run.ordersRssKb;
        }
    };
    QList<qint64> bare, bareCpu, bareRss;
    Figures now, then;
    velto::Preferences::setStorePath(dir.filePath(QStringLiteral("prefs.ini")));
    velto::LocalStorage::setProtectedStoreService(benchService(dir.path()));
    velto::LocalStorage::logout().then(&app, [&] {
        for (int i = 0; i < runs; ++i) {
            const Run floorRun = measure(QStringLiteral("bare"), envFile, dir.path());
            bare << floorRun.firstFrameMs;
            bareCpu << floorRun.firstFrameCpuMs;
            bareRss << floorRun.firstFrameRssKb;
            // The two builds take turns on going first.
            if (!before.isEmpty() && i % 2 == 0)
                then.add(measure(QStringLiteral("app"), envFile, dir.path(), before));
            now.add(measure(QStringLiteral("app"), envFile, dir.path()));
            if (!before.isEmpty() && i % 2 == 1)
                then.add(measure(QStringLiteral("app"), envFile, dir.path(), before));
        }
        app.quit();
    });
    app.exec();

    QTextStream out(stdout);
    const qint64 floor = median(bare);
    const qint64 floorCpu = median(bareCpu);
    const auto ratio = [](qint64 a, qint64 b) { return QString::number(b > 0 ? double(a) / double(b) : 0, 'f', 2); };
    // Median, then the range over the runs.
    const auto spread = [](QList<qint64> values) {
        values.removeAll(-1);
        if (values.isEmpty())
            return QStringLiteral("-");
        std::sort(values.begin(), values.end());
        return QStringLiteral("%1 ms [%2-%3]").arg(values.at(values.size() / 2)).arg(values.first()).arg(values.last());
    };
    out << "runs: " << runs << " (medians [ranges], offscreen" << (before.isEmpty() ? "" : "; before, then this build")
        << ")\n"
        << "bare Material form, process start to first frame: " << spread(bare) << ", processor time "
        << spread(bareCpu) << "\n";
    const auto print = [&](const char *name, const Figures &f) {
        const qint64 signIn = median(f.first);
        const qint64 signInCpu = median(f.firstCpu);
        out << "[" << name << "]\n"
            << "sign-in page whole, process start to its frame: " << spread(f.first) << " (" << ratio(signIn, floor)
            << "x the bare form; goal <= 1.50x), processor time " << spread(f.firstCpu) << " ("
            << ratio(signInCpu, floorCpu) << "x); frames drawn up to it (that one included): " << median(f.firstCount)
            << "\n"
            << "\"Sign In\" pressed to the landed shell's first frame: " << spread(f.landed) << "\n"
            << "\"Sign In\" pressed to the lab home with its data:     " << spread(f.labHome) << " ("
            << ratio(median(f.labHome), signIn) << "x the sign-in page's frame; goal <= 1.50x), processor time "
            << spread(f.labHomeCpu) << "\n"
            << "resident memory at the first frame:                " << median(f.firstRss) / 1024 << " MB (bare form "
            << median(bareRss) / 1024 << " MB)\n"
            << "resident memory after landing:                     " << median(f.rss) / 1024 << " MB\n"
            << "resident memory after the first order page:        " << median(f.ordersRss) / 1024 << " MB\n";
    };
    if (!before.isEmpty())
        print("before", then);
    print("this build", now);
    return 0;
}

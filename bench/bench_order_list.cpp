// Order list benchmark, offscreen, against the demo backend served from a thread of this
// process with 1,107 orders: the list page's first frame (its skeleton) beside the sign-in
// page's, each loaded the same way in a fresh window; then the page opened on a 100-row
// page to its first frame with rows, ten more pages (time per page), resident memory per
// 1,000 rows, and the worst frame while flicking through the loaded rows. Every figure is
// the median of the runs. Run by hand, in a Release build: ./bench_order_list [runs]

#include "app_config.h"
#include "bench_timing.h"
#include "app_context.h"
#include "capability_auth.h"
#include "demo_data.h"
#include "environment.h"
#include "find_named.h"
#include "fonts.h"
#include "lab_orders_screen_controller.h"
#include "local_storage.h"
#include "login_response.h"
#include "preferences.h"
#include "router.h"
#include "theme.h"

#include "async_wait.h"
#include "stub_backend.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>
#include <QTextStream>
#include <QtQml/QQmlExtensionPlugin>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>

Q_IMPORT_QML_PLUGIN(Velto_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Velto_OrdersPlugin)

using namespace velto;

namespace {

const char *kWindow = R"(
import QtQuick
import QtQuick.Controls
ApplicationWindow {
    width: 1280; height: 860; visible: true
    function show(page, args) { loader.setSource(page, args) }
    Loader { id: loader; objectName: "pageLoader"; anchors.fill: parent }
}
)";

// Sleeps until the next event (a frame, an answer) rather than spinning, so the waiting
// takes no processor time from what it waits for.
bool waitUntil(const std::function<bool()> &done, int timeoutMs = 30000)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < timeoutMs) {
        QTimer::singleShot(5, qApp, [] {});
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return done();
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

struct Window
{
    std::unique_ptr<QQmlEngine> engine = std::make_unique<QQmlEngine>();
    QQuickWindow *window = nullptr;
    int frames = 0;
    // The work of the last frame: from the end of its animations (then polish, sync and
    // render) to its swap, without the wait for the frame's turn; the flick adds the move.
    QElapsedTimer clock;
    qint64 workStart = 0;
    double lastWork = 0;

    Window()
    {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(engine.get());
        component.setData(kWindow, QUrl());
        window = qobject_cast<QQuickWindow *>(component.create());
        clock.start();
        QObject::connect(window, &QQuickWindow::afterAnimating, window, [this] { workStart = clock.nsecsElapsed(); });
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [this] {
            lastWork = double(clock.nsecsElapsed() - workStart) / 1e6;
            ++frames;
        });
        waitUntil([this] { return frames > 0; });
    }
    ~Window()
    {
        delete window;
    }
    // Shows the page and answers the milliseconds to the first frame after `ready` holds.
    double show(const QUrl &page, const QVariantMap &args, const std::function<bool()> &ready)
    {
        QElapsedTimer t;
        t.start();
        QMetaObject::invokeMethod(window, "show", Q_ARG(QVariant, page), Q_ARG(QVariant, args));
        waitUntil(ready);
        const int before = frames;
        window->update();
        waitUntil([&] { return frames > before; });
        return double(t.nsecsElapsed()) / 1e6;
    }
    QObject *find(const QString &name) const { return findNamed(window, name); }
};

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_CONTROLS_STYLE", "Material");
    QGuiApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    QLoggingCategory::setFilterRules(QStringLiteral("velto.*.info=false\nvelto.*.debug=false"));
    QTemporaryDir dir;
    Preferences::setStorePath(dir.filePath(QStringLiteral("prefs.ini")));
    LocalStorage::setProtectedStoreService(QStringLiteral("VeltoProviderBench-orders"));
    loadApplicationFonts();
    Theme::instance()->setTransitionDuration(0);

    // The backend answers from a thread of its own, as a server would from its own
    // machine: its work is not the app's, and the app's frames do not wait for it.
    QThread backendThread;
    backendThread.start();
    QObject backendHome;
    backendHome.moveToThread(&backendThread);
    std::unique_ptr<test::StubBackend> stub;
    QString baseUrl;
    QMetaObject::invokeMethod(&backendHome, [&] {
        stub = std::make_unique<test::StubBackend>();
        stub->start();
        test::installDemoOrders(*stub, 1100);
        stub->on("GET", QString::fromLatin1(CapabilityAuth::capabilitiesPath),
                 test::StubReply::json(R"({"data":["LAB_ORDR:VIEW"]})"));
        baseUrl = stub->baseUrl();
    }, Qt::BlockingQueuedConnection);
    const auto stopBackend = qScopeGuard([&] {
        QMetaObject::invokeMethod(&backendHome, [&] { stub.reset(); }, Qt::BlockingQueuedConnection);
        backendThread.quit();
        backendThread.wait();
    });
    Environment::loadFromText("API_BASE_URL=" + baseUrl.toUtf8() + "\n");
    test::await(AppConfig::instance().loadFromDto(
        AppConfigDTO::fromJson(nlohmann::ordered_json::parse(test::StubBackend::appConfigFixture().toStdString()))));
    AppContext context(Router::instance(), nullptr);
    context.publish();
    context.authState().setUser(LoginResponse::fromJson(nlohmann::ordered_json{
        {"token", "t"}, {"type", "Bearer"}, {"refreshToken", "r"}, {"id", "U1"}, {"name", "Bench"},
        {"roles", {"LAB_ADMIN"}}, {"entity", "LAB"}, {"entityId", "LAB-001"}, {"status", "ACTIVE"}}));
    test::await(context.capabilities().loadCapabilities({QStringLiteral("LAB_ADMIN")}));
    Router::instance()->go(QStringLiteral("/labs/LAB-001/orders"));

    QTextStream out(stdout);
    // The two first frames are short and the offscreen window draws at most every 16 ms,
    // so they take more samples, in turns, each in a fresh window and engine.
    QList<double> signIns, pageFrames;
    for (int i = 0; i < std::max(15, 3 * runs); ++i) {
        {
            Window w;
            signIns.append(w.show(QUrl(QStringLiteral("qrc:/qt/qml/Velto/Shell/auth/qml/LoginScreen.qml")), {},
                                  [&] { return w.find(QStringLiteral("loginScreen")) != nullptr; }));
        }
        // The page itself (its skeleton).
        Window w;
        pageFrames.append(w.show(QUrl(QStringLiteral("qrc:/qt/qml/Velto/Orders/qml/LabOrdersScreen.qml")),
                                 {{"labId", "LAB-001"}},
                                 [&] { return w.find(QStringLiteral("labOrdersScreen")) != nullptr; }));
    }
    const double signIn = median(signIns);

    qreal flickStep = 0;
    QList<double> firstFrames, perPages, worstFrames, worstJumps, worstFrameWorks, worstJumpWorks,
        perThousandKbs;
    for (int i = 0; i < runs; ++i) {
        Window w;
        const qint64 rssBefore = residentKb();
        LabOrdersScreenController *controller = nullptr;
        const double first = w.show(QUrl(QStringLiteral("qrc:/qt/qml/Velto/Orders/qml/LabOrdersScreen.qml")),
                                    {{"labId", "LAB-001"}}, [&] {
                                        QObject *page = w.find(QStringLiteral("labOrdersScreen"));
                                        if (page && !controller) {
                                            controller = page->property("controller").value<LabOrdersScreenController *>();
                                            if (controller)
                                                controller->setPageSize(100);
                                        }
                                        return controller && controller->model()->count() >= 100;
                                    });
        firstFrames.append(first);

        QElapsedTimer pages;
        pages.start();
        for (int p = 0; p < 10; ++p) {
            const int want = controller->model()->count() + 100;
            controller->model()->loadMore();
            waitUntil([&] { return controller->model()->count() >= want; });
        }
        perPages.append(double(pages.nsecsElapsed()) / 1e6 / 10);
        const int rows = controller->model()->count();
        perThousandKbs.append(double(residentKb() - rssBefore) * 1000.0 / rows);

        // Flick through the first 1,000 rows at the fastest a flick goes (the list's
        // maximum flick velocity, 60 frames a second), and again a whole screen a frame (a
        // drag of the scroll bar): the time from each move to its frame.
        auto *list = qobject_cast<QQuickItem *>(w.find(QStringLiteral("ordersList")));
        flickStep = list->property("maximumFlickVelocity").toReal() / 60;
        // As far down as 1,000 of the rows reach, whatever a row's height.
        const qreal end = list->property("contentHeight").toReal() * 1000 / rows;
        const auto flick = [&](qreal step, QList<double> &worstWall, QList<double> &worstWork) {
            double wall = 0, work = 0;
            for (qreal y = 0; y < end; y += step) {
                const int before = w.frames;
                QElapsedTimer frame;
                frame.start();
                list->setProperty("contentY", y); // the list may lay out and make rows here already
                const double move = double(frame.nsecsElapsed()) / 1e6;
                waitUntil([&] { return w.frames > before; });
                wall = std::max(wall, double(frame.nsecsElapsed()) / 1e6);
                work = std::max(work, move + w.lastWork);
            }
            worstWall.append(wall);
            worstWork.append(work);
        };
        flick(flickStep, worstFrames, worstFrameWorks);
        flick(860, worstJumps, worstJumpWorks);
    }
    const double pageFrame = median(pageFrames), firstFrame = median(firstFrames), perPage = median(perPages),
                 perThousandKb = median(perThousandKbs), worstFrame = median(worstFrames),
                 worstJump = median(worstJumps);

    out << "runs: " << runs << " (medians, offscreen)\n";
    out << "sign-in page, first frame:          " << QString::number(signIn, 'f', 1) << " ms\n";
    out << "order list page, first frame:       " << QString::number(pageFrame, 'f', 1) << " ms ("
        << QString::number(pageFrame / signIn, 'f', 2) << "x the sign-in page)\n";
    out << "order list (100 rows), first frame: " << QString::number(firstFrame, 'f', 1) << " ms ("
        << QString::number(firstFrame / signIn, 'f', 2) << "x the sign-in page)\n";
    out << "further page of 100 rows:           " << QString::number(perPage, 'f', 1) << " ms\n";
    out << "resident memory per 1,000 rows:     " << QString::number(perThousandKb / 1024.0, 'f', 2) << " MB\n";
    out << "worst frame flicking 1,000 rows:    " << QString::number(worstFrame, 'f', 1) << " ms (a flick, " << QString::number(flickStep, 'f', 0)
        << " px a frame), " << QString::number(worstJump, 'f', 1) << " ms (a screen a frame)\n";
    out << "  of which the frame's own work:     " << QString::number(median(worstFrameWorks), 'f', 1)
        << " ms (a flick), " << QString::number(median(worstJumpWorks), 'f', 1) << " ms (a screen a frame)\n";
    return 0;
}

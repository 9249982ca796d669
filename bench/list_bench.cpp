#include "list_bench.h"

#include "app_config.h"
#include "app_context.h"
#include "bench_timing.h"
#include "capability_auth.h"
#include "environment.h"
#include "find_named.h"
#include "fonts.h"
#include "frame_split.h"
#include "local_storage.h"
#include "login_response.h"
#include "paged_list_model.h"
#include "preferences.h"
#include "router.h"
#include "theme.h"

#include "async_wait.h"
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
#include <QThread>
#include <QTimer>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>

#include <time.h>

// Under callgrind the opens measured below are counted one by one (a dump each); without
// valgrind's header, or outside valgrind, these do nothing.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define RUNNING_ON_VALGRIND 0
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(name) (void)(name)
#endif

namespace velto::bench {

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

struct Window
{
    std::unique_ptr<QQmlEngine> engine = std::make_unique<QQmlEngine>();
    QQuickWindow *window = nullptr;
    std::unique_ptr<FrameWatch> watch; // the flick adds the move to a frame's work

    Window()
    {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(engine.get());
        component.setData(kWindow, QUrl());
        window = qobject_cast<QQuickWindow *>(component.create());
        watch = std::make_unique<FrameWatch>(window);
        waitUntil([this] { return watch->frames() > 0; });
    }
    ~Window() { delete window; }
    Window(const Window &) = delete;
    Window &operator=(const Window &) = delete;

    // Shows the page and answers the milliseconds to the first frame after `ready` holds;
    // `readyMs`, if given, gets those to `ready` itself, and `cpuMs` the main thread's
    // processor time to that frame (`readyCpuMs` to `ready`, `framesBefore` the frames drawn
    // before it). Under callgrind, `count` names the dump of the open's
    // instructions (none without it).
    double show(const QUrl &page, const QVariantMap &args, const std::function<bool()> &ready,
                double *readyMs = nullptr, const char *count = nullptr)
    {
        if (count)
            CALLGRIND_ZERO_STATS;
        QElapsedTimer t;
        t.start();
        const qint64 cpuStart = threadCpuNs();
        const int framesAtShow = watch->frames();
        QMetaObject::invokeMethod(window, "show", Q_ARG(QVariant, page), Q_ARG(QVariant, args));
        waitUntil(ready);
        if (readyMs)
            *readyMs = double(t.nsecsElapsed()) / 1e6;
        readyCpuMs = double(threadCpuNs() - cpuStart) / 1e6;
        const int before = watch->frames();
        framesBefore = before - framesAtShow;
        window->update();
        waitUntil([&] { return watch->frames() > before; });
        cpuMs = double(threadCpuNs() - cpuStart) / 1e6;
        if (count)
            CALLGRIND_DUMP_STATS_AT(count);
        return double(t.nsecsElapsed()) / 1e6;
    }
    double cpuMs = 0; // of the last show()
    double readyCpuMs = 0;
    int framesBefore = 0;
    QObject *find(const QString &name) const { return findNamed(window, name); }
};

// Calls `started` as an event begins a frame of the window it watches. Once the window's
// frames are drawn on a render thread of their own (`drawnElsewhere`), the event that
// starts a frame is this thread's whole share of it, polish and sync (this thread waits
// while the render thread syncs): it is handled here, and `ended` called on its return.
class FrameStart : public QObject
{
public:
    FrameStart(QQuickWindow *window, std::function<void()> started, std::function<void()> ended)
        : QObject(window), m_started(std::move(started)), m_ended(std::move(ended))
    {
        window->installEventFilter(this);
    }

    std::atomic<bool> drawnElsewhere{false};

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::UpdateRequest || event->type() == QEvent::Expose) {
            m_started();
            if (drawnElsewhere.load()) {
                watched->event(event);
                m_ended();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_started;
    std::function<void()> m_ended;
};

} // namespace

FrameWatch::FrameWatch(QQuickWindow *window)
{
    m_clock.start();
    // Qt's render loop polishes the items (a list lays out and makes its rows there) before
    // it emits any of the window's frame signals, afterAnimating and beforeFrameBegin
    // included; so the work is timed from the update request or expose that starts the
    // frame. afterAnimating stands in for a frame begun otherwise (a grab).
    auto *hooks = new FrameStart(
        window,
        [this] {
            startWork();
            m_started = true;
        },
        [this] { endWork(); });
    m_hooks = hooks;
    QObject::connect(window, &QQuickWindow::afterAnimating, m_hooks, [this] {
        if (!m_started)
            startWork();
    });
    // A swap on another thread than the window's is a threaded render loop's (a window on
    // a real display); the offscreen platform draws and swaps in the frame's own event.
    QObject::connect(
        window, &QQuickWindow::frameSwapped, m_hooks,
        [hooks] {
            if (QThread::currentThread() != hooks->thread())
                hooks->drawnElsewhere.store(true);
        },
        Qt::DirectConnection);
    QObject::connect(window, &QQuickWindow::frameSwapped, m_hooks, [this, hooks] {
        if (!hooks->drawnElsewhere.load())
            endWork();
        ++m_frames;
    });
}

FrameWatch::~FrameWatch()
{
    delete m_hooks; // null once the window has gone
}

void FrameWatch::startWork()
{
    m_workStart = m_clock.nsecsElapsed();
    m_cpuStart = threadCpuNs();
}

void FrameWatch::endWork()
{
    m_lastWorkMs = double(m_clock.nsecsElapsed() - m_workStart) / 1e6;
    m_lastCpuMs = double(threadCpuNs() - m_cpuStart) / 1e6;
    m_started = false;
}

qint64 threadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

bool waitUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < timeoutMs) {
        QTimer::singleShot(5, qApp, [] {});
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return done();
}

void configureFor(const QString &baseUrl)
{
    Environment::loadFromText("API_BASE_URL=" + baseUrl.toUtf8() + "\n");
    test::await(AppConfig::instance().loadFromDto(
        AppConfigDTO::fromJson(nlohmann::ordered_json::parse(test::StubBackend::appConfigFixture().toStdString()))));
}

void signInAsLabAdmin(AppContext &context)
{
    context.publish();
    context.authState().setUser(LoginResponse::fromJson(nlohmann::ordered_json{{"token", "t"},
                                                                               {"type", "Bearer"},
                                                                               {"refreshToken", "r"},
                                                                               {"id", "U1"},
                                                                               {"name", "Bench"},
                                                                               {"roles", {"LAB_ADMIN"}},
                                                                               {"entity", "LAB"},
                                                                               {"entityId", "LAB-001"},
                                                                               {"status", "ACTIVE"}}));
    test::await(context.capabilities().loadCapabilities({QStringLiteral("LAB_ADMIN")}));
}

namespace {

// The value that the given share of the values do not exceed (nearest rank), or 0 for none.
double percentile(QList<double> values, double share)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto rank = qsizetype(std::ceil(share * double(values.size())));
    return values.at(std::clamp<qsizetype>(rank - 1, 0, values.size() - 1));
}

// "p50 3.1 ms, p99 6.8 ms, worst 14.4 ms, 0 of 6000 ": the spread of frame times and how
// many went over 16 ms (the caller names what was counted).
QString spreadOf(const QList<double> &times)
{
    const auto over = std::count_if(times.begin(), times.end(), [](double v) { return v > 16.0; });
    return QStringLiteral("p50 %1 ms, p99 %2 ms, worst %3 ms, %4 of %5 ")
        .arg(ms(percentile(times, 0.50)), ms(percentile(times, 0.99)), ms(percentile(times, 1.0)))
        .arg(over)
        .arg(times.size());
}

// Lets the answers to requests of windows already gone arrive first (under valgrind the
// backend takes seconds for a page).
void settle()
{
    QElapsedTimer quiet;
    quiet.start();
    const int ms = RUNNING_ON_VALGRIND ? 5000 : 300;
    waitUntil([&] { return quiet.elapsed() >= ms; });
}

// Opens the target's page in the window and answers the milliseconds to its first frame
// with rows; `model` gets the page's rows and `rowsIn`, if given, the time to them.
double openWithRows(Window &w, const ListTarget &target, PagedListModel *&model, double *rowsIn,
                    const char *count = nullptr)
{
    return w.show(
        target.page, target.args,
        [&] {
            if (!model)
                if (QObject *page = w.find(target.screenName))
                    model = target.model(page);
            return model && model->count() > 0;
        },
        rowsIn, count);
}

// Waits until the list's entrance fade is over and a frame is drawn after it. On a display
// the first frames of a page make the GL driver's pipelines for the page's states (Mesa's
// llvmpipe compiles each one, some megabytes in all): made once for the window whatever
// its rows, so they are counted with the page, not with the rows.
void waitDrawn(Window &w, const ListTarget &target)
{
    if (auto *list = qobject_cast<QQuickItem *>(w.find(target.listName)))
        waitUntil([list] { return list->opacity() >= 1.0; });
    const int frames = w.watch->frames();
    w.window->update();
    waitUntil([&] { return w.watch->frames() > frames; });
}

// Asks for further pages until `wanted` rows are in or the list ends; answers the pages loaded.
int loadPages(PagedListModel &model, int wanted)
{
    int loaded = 0;
    while (model.count() < wanted && model.pageNumber() + 1 < model.totalPages()) {
        const int want = model.count() + 1;
        model.loadMore();
        if (!waitUntil([&] { return model.count() >= want; }))
            break;
        ++loaded;
    }
    return loaded;
}

// The rows a list shows, the first and the last (by the rows' own places, not by
// contentY: the list moves its content's origin as rows of other heights lay out).
QPair<int, int> shownRows(QQuickItem *list)
{
    const qreal x = list->property("contentX").toReal() + list->width() / 2;
    const qreal top = list->property("contentY").toReal();
    const auto rowAt = [&](qreal y, qreal step) {
        // A point in the gap between two rows has none: step towards the view's middle.
        for (int k = 0; k < 64; ++k, y += step) {
            int row = -1;
            QMetaObject::invokeMethod(list, "indexAt", Q_RETURN_ARG(int, row), Q_ARG(qreal, x), Q_ARG(qreal, y));
            if (row >= 0)
                return row;
        }
        return -1;
    };
    return {rowAt(top, 4), rowAt(top + list->height() - 1, -4)};
}

const char *kFreshMemory = "--fresh-memory";
const QString kFreshMemoryLine = QStringLiteral("kB per 1,000 rows: ");
const QString kFreshDrawnLine = QStringLiteral("kB until the first rows are drawn: ");

// The resident memory that the list's further rows take, per 1,000 rows, in the process's
// first list: nothing freed before them for the rows to reuse. The page and its first
// page of rows, made and drawn once whatever the rows, are left out and told apart: what
// the window took from the first frame with rows until those rows were wholly drawn.
// Answers 1 when the list shows no rows or no further page.
int freshMemory(const ListTarget &target, QTextStream &out)
{
    Window w;
    PagedListModel *model = nullptr;
    openWithRows(w, target, model, nullptr);
    if (!model || model->count() == 0)
        return 1;
    const qint64 firstFrame = residentKb();
    waitDrawn(w, target);
    const qint64 before = residentKb();
    const int first = model->count();
    loadPages(*model, target.rows);
    if (model->count() == first)
        return 1;
    out << kFreshMemoryLine << double(residentKb() - before) * 1000.0 / (model->count() - first) << "\n";
    out << kFreshDrawnLine << before - firstFrame << "\n";
    return 0;
}

// The same in `runs` fresh processes of this program, in kB, and in `drawnKbs` what their
// first rows took to be drawn; none if one fails.
QList<double> freshProcessesKb(int runs, QList<double> &drawnKbs)
{
    QList<double> kbs;
    for (int i = 0; i < runs; ++i) {
        QProcess child;
        // On the run's own platform: a display's windows keep other memory than offscreen ones.
        child.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(kFreshMemory), QStringLiteral("-platform"), QGuiApplication::platformName()});
        if (!child.waitForFinished(120000) || child.exitCode() != 0)
            return {};
        const QString output = QString::fromUtf8(child.readAllStandardOutput());
        const qsizetype at = output.indexOf(kFreshMemoryLine), drawnAt = output.indexOf(kFreshDrawnLine);
        if (at < 0 || drawnAt < 0)
            return {};
        kbs.append(output.mid(at + kFreshMemoryLine.size()).section(u'\n', 0, 0).toDouble());
        drawnKbs.append(output.mid(drawnAt + kFreshDrawnLine.size()).section(u'\n', 0, 0).toDouble());
    }
    return kbs;
}

// `searchNs` holds the time of the stub's latest answer to the list's search, or -1.
void run(const ListTarget &target, int runs, std::atomic<qint64> &searchNs, QTextStream &out)
{
    const QUrl signInPage(QStringLiteral("qrc:/qt/qml/Velto/Shell/auth/qml/LoginScreen.qml"));
    // The two first frames are short and the offscreen window draws at most every 16 ms,
    // so they take more samples, in turns, each in a fresh window and engine.
    // `cpuMs`, if given, gets the main thread's processor time; `count` names the open's
    // dump under callgrind.
    const auto signInFrame = [&](QList<double> *cpuMs = nullptr, const char *count = nullptr) {
        Window w;
        const double ms = w.show(
            signInPage, {}, [&] { return w.find(QStringLiteral("loginScreen")) != nullptr; }, nullptr, count);
        if (cpuMs)
            cpuMs->append(w.cpuMs);
        return ms;
    };
    // The page itself, its skeleton: the milliseconds to its first frame.
    const auto pageOnlyFrame = [&](const char *count = nullptr) {
        Window w;
        return w.show(
            target.page, target.args, [&] { return w.find(target.screenName) != nullptr; }, nullptr, count);
    };
    // The process's first window starts the render loop, which no figure should count.
    {
        Window first;
    }
    // The sign-in page's own first open in the process, which, as the list's first open
    // below, reads its fonts' glyphs from the font files: the like-for-like pair for it.
    QList<double> signInFirstCpu;
    double signInFirstOpen = 0, preparedMs = -1;
    {
        Window w;
        signInFirstOpen = w.show(
            signInPage, {}, [&] { return w.find(QStringLiteral("loginScreen")) != nullptr; }, nullptr, "first-sign-in");
        signInFirstCpu.append(w.cpuMs);
        // A user types on the sign-in page for seconds, while the page (the app's own code,
        // once the page is drawn whole) makes the landing's text styles and those the
        // features registered, the lists' cards among them. That is let finish here, with
        // this page still shown, before any sample is taken: no sample pays it, and nothing
        // is made that the app does not make.
        QElapsedTimer prepared;
        prepared.start();
        if (waitUntil([] { return textStylesPrepared(); }, RUNNING_ON_VALGRIND ? 120000 : 10000))
            preparedMs = double(prepared.nsecsElapsed()) / 1e6;
    }
    QList<double> signIns, signInCpus, pageFrames;
    for (int i = 0; i < std::max(15, 3 * runs); ++i) {
        signIns.append(signInFrame(&signInCpus));
        pageFrames.append(pageOnlyFrame());
    }
    const double signIn = median(signIns);
    // The page's first open with rows in this process also reads the glyphs of its rows'
    // fonts from the font files (577 for the order cards), which the sign-in samples find
    // read for theirs; it is timed on its own, and the runs below find them read too.
    settle();
    double firstOpen = 0, firstOpenCpu = 0;
    {
        Window w;
        PagedListModel *model = nullptr;
        firstOpen = openWithRows(w, target, model, nullptr, "first");
        firstOpenCpu = w.cpuMs;
    }
    if (RUNNING_ON_VALGRIND) {
        // Instructions do not move with the machine's load: the three first frames, in turns,
        // a dump each (scripts/list-instructions.sh adds them up). Nothing else is run.
        for (int i = 0; i < runs; ++i) {
            signInFrame(nullptr, "sign-in");
            pageOnlyFrame("page");
            settle();
            Window w;
            PagedListModel *model = nullptr;
            const int before = w.watch->frames();
            openWithRows(w, target, model, nullptr, "rows");
            out << "list open " << i + 1 << ": " << w.watch->frames() - before << " frames drawn\n";
        }
        out << "counted under callgrind: " << runs << " opens of each; the sign-in page's preparation "
            << (preparedMs < 0 ? QStringLiteral("not finished in time")
                               : QStringLiteral("done %1 ms after its first frame").arg(ms(preparedMs)))
            << "\n";
        return;
    }

    // VELTO_BENCH_OPENS_ONLY=1: the first frames alone, for a quick before and after (and a
    // picture of the rows, see below).
    const bool opensOnly = qEnvironmentVariableIntValue("VELTO_BENCH_OPENS_ONLY") != 0;
    qreal flickStep = 0, jumpStep = 0;
    int pageRows = 0;
    QList<double> firstFrames, pairedRatios, firstCpus, pairedCpuRatios, rowsIns, rowsInCpus, framesBefore, stubWorks,
        perPages, worstFrames, worstJumps, worstFrameWorks, worstJumpWorks, perThousandKbs, withPageKbs, pageKbs;
    // Every flicked frame's own work, of all runs, and the rows it showed; each run's
    // frames start at its index in `*Starts`.
    QList<double> flickWorks, jumpWorks, flickCpus, jumpCpus;
    QList<QPair<int, int>> flickRows, jumpRows;
    QList<qsizetype> flickStarts, jumpStarts;
    // Where the time of each flicked frame over `splitMs` of processor time went
    // (VELTO_BENCH_SPLIT_MS, 10 ms unless set).
    QStringList flickSplits, jumpSplits;
    const double splitMs = qEnvironmentVariableIsSet("VELTO_BENCH_SPLIT_MS")
                               ? qEnvironmentVariable("VELTO_BENCH_SPLIT_MS").toDouble()
                               : 10.0;
    for (int i = 0; i < runs; ++i) {
        // The pages of the windows before may still be asking for rows; their answers
        // would queue ahead of this run's on the one backend thread.
        settle();
        // The floor again beside this run, so that the ratio pairs samples that the
        // machine's load of the moment moves alike.
        QList<double> runSignIns, runSignInCpus;
        for (int k = 0; k < 5; ++k)
            runSignIns.append(signInFrame(&runSignInCpus));
        Window w;
        const qint64 rssBefore = residentKb();
        PagedListModel *model = nullptr;
        double rowsIn = 0;
        searchNs.store(-1);
        const double first = openWithRows(w, target, model, &rowsIn);
        firstFrames.append(first);
        pairedRatios.append(first / median(runSignIns));
        firstCpus.append(w.cpuMs);
        pairedCpuRatios.append(w.cpuMs / median(runSignInCpus));
        rowsIns.append(rowsIn);
        rowsInCpus.append(w.readyCpuMs);
        framesBefore.append(w.framesBefore);
        // The stub's last answer before the rows came is the one that brought them.
        if (const qint64 stubNs = searchNs.load(); stubNs >= 0)
            stubWorks.append(double(stubNs) / 1e6);
        pageRows = model->count();
        if (opensOnly) {
            // VELTO_BENCH_GRAB=<file.png>: the first run's rows once wholly faded in, to
            // compare a change's look with the build before it.
            if (const QString grab = qEnvironmentVariable("VELTO_BENCH_GRAB"); i == 0 && !grab.isEmpty()) {
                waitDrawn(w, target);
                w.window->grabWindow().save(grab);
            }
            continue;
        }
        waitDrawn(w, target);
        const qint64 rssRows = residentKb();
        pageKbs.append(double(rssRows - rssBefore));

        // Further pages until the wanted rows are in (the time per page).
        QElapsedTimer pages;
        pages.start();
        const int loaded = loadPages(*model, target.rows);
        perPages.append(loaded ? double(pages.nsecsElapsed()) / 1e6 / loaded : 0);
        const int rows = model->count();
        const qint64 rssAfter = residentKb();
        perThousandKbs.append(rows > pageRows ? double(rssAfter - rssRows) * 1000.0 / (rows - pageRows) : 0);
        withPageKbs.append(double(rssAfter - rssBefore) * 1000.0 / rows);

        // Flick through the first 1,000 rows at the fastest a flick goes (the list's
        // maximum flick velocity, 60 frames a second), and again a whole screen a frame (a
        // drag of the scroll bar): the time from each move to its frame.
        auto *list = qobject_cast<QQuickItem *>(w.find(target.listName));
        flickStep = list->property("maximumFlickVelocity").toReal() / 60;
        // From the list's first row until its 1,000th (or its last) shows, each move a step
        // down from where the list stands: the list moves its content's origin as rows of
        // other heights lay out, so a place counted from 0 is not a row (a pass set so
        // began a dozen screens above the first row, in empty space, after the one before).
        const int lastRow = std::min(rows, 1000) - 1;
        const qreal rowPx = list->property("contentHeight").toReal() / rows;
        FrameSplit split(w.window, list);
        const auto flick = [&](qreal step, QList<double> &worstWall, QList<double> &worstWork, QList<double> &works,
                               QList<double> &cpus, QList<QPair<int, int>> &shown, QStringList &splits) {
            QMetaObject::invokeMethod(list, "positionViewAtBeginning");
            waitUntil([&] { return shownRows(list).first == 0; });
            double wall = 0, worst = 0;
            const int most = int(4 * rowPx * (lastRow + 1) / step) + 10; // should the list stall
            for (int k = 0; k < most && shownRows(list).second < lastRow; ++k) {
                const qreal y = list->property("contentY").toReal() + step;
                const int before = w.watch->frames();
                QElapsedTimer frame;
                frame.start();
                split.moveBegins();
                const qint64 cpuBefore = threadCpuNs();
                list->setProperty("contentY", y); // the list may lay out and make rows here already
                const double move = double(frame.nsecsElapsed()) / 1e6;
                const double moveCpu = double(threadCpuNs() - cpuBefore) / 1e6;
                split.moveEnds();
                waitUntil([&] { return w.watch->frames() > before; });
                if (moveCpu + w.watch->lastCpuMs() > splitMs)
                    splits.append(QStringLiteral("run %1, frame %2, rows %3 to %4: %5 ms processor time: %6")
                                      .arg(i + 1)
                                      .arg(k + 1)
                                      .arg(shownRows(list).first)
                                      .arg(shownRows(list).second)
                                      .arg(ms(moveCpu + w.watch->lastCpuMs()), split.describe()));
                wall = std::max(wall, double(frame.nsecsElapsed()) / 1e6);
                const double work = move + w.watch->lastWorkMs();
                worst = std::max(worst, work);
                works.append(work);
                cpus.append(moveCpu + w.watch->lastCpuMs());
                shown.append(shownRows(list));
            }
            worstWall.append(wall);
            worstWork.append(worst);
        };
        flickStarts.append(flickCpus.size());
        flick(flickStep, worstFrames, worstFrameWorks, flickWorks, flickCpus, flickRows, flickSplits);
        jumpStarts.append(jumpCpus.size());
        jumpStep = list->height();
        flick(jumpStep, worstJumps, worstJumpWorks, jumpWorks, jumpCpus, jumpRows, jumpSplits);
    }
    // The runs' rows find memory that earlier windows gave back; a user's first list does not.
    QList<double> freshDrawnKbs;
    const QList<double> freshKbs = opensOnly ? QList<double>() : freshProcessesKb(runs, freshDrawnKbs);
    const double pageFrame = median(pageFrames), firstFrame = median(firstFrames);
    const QString name = target.title;
    out << "runs: " << runs << " (medians, " << QGuiApplication::platformName() << ")\n";
    out << "sign-in page, first frame:           " << ms(signIn) << " ms\n";
    out << name << " page, first frame:  " << ms(pageFrame) << " ms (" << QString::number(pageFrame / signIn, 'f', 2)
        << "x the sign-in page)\n";
    out << name << " (" << pageRows << " rows), first frame: " << ms(firstFrame) << " ms ("
        << QString::number(firstFrame / signIn, 'f', 2) << "x the sign-in page)\n";
    out << "  the sign-in page's own preparation of the text styles, let finish before any sample: "
        << (preparedMs < 0 ? QStringLiteral("not finished in time")
                           : QStringLiteral("done %1 ms after its first frame").arg(ms(preparedMs)))
        << "\n";
    out << "  the first open in the process: " << ms(firstOpen) << " ms ("
        << QString::number(firstOpen / signIn, 'f', 2) << "x; " << QString::number(firstOpen / signInFirstOpen, 'f', 2)
        << "x the sign-in page's first open, " << ms(signInFirstOpen) << " ms)\n";
    out << "    its main thread's processor time: " << ms(firstOpenCpu) << " ms ("
        << QString::number(firstOpenCpu / median(signInCpus), 'f', 2) << "x the sign-in page's; "
        << QString::number(firstOpenCpu / signInFirstCpu.constFirst(), 'f', 2) << "x its first open's, "
        << ms(signInFirstCpu.constFirst()) << " ms)\n";
    // "2.66x (runs 2.29x to 3.09x)"
    const auto ratios = [](const QList<double> &r) {
        const auto [low, high] = std::minmax_element(r.begin(), r.end());
        return QString::number(median(r), 'f', 2) + QStringLiteral("x (runs ") + QString::number(*low, 'f', 2) +
               QStringLiteral("x to ") + QString::number(*high, 'f', 2) + QStringLiteral("x)");
    };
    out << "  paired, run by run, with sign-in samples taken just before it: " << ratios(pairedRatios) << "\n";
    out << "  the main thread's processor time:   " << ms(median(firstCpus)) << " ms, "
        << QString::number(median(firstCpus) / median(signInCpus), 'f', 2) << "x the sign-in page's ("
        << ms(median(signInCpus)) << " ms); paired " << ratios(pairedCpuRatios) << "\n";
    out << "  of which until the rows are in:     " << ms(median(rowsIns)) << " ms (the stub's own work "
        << (stubWorks.isEmpty() ? QStringLiteral("unknown") : ms(median(stubWorks)) + QStringLiteral(" ms")) << ")\n";
    // The page made and its skeleton drawn while the rows come, then the rows made and drawn.
    out << "    the main thread's processor time until then: " << ms(median(rowsInCpus)) << " ms, "
        << QString::number(median(framesBefore), 'f', 0) << " frames drawn meanwhile\n";
    if (opensOnly)
        return;
    out << "further page of " << pageRows << " rows:          " << ms(median(perPages)) << " ms\n";
    const auto mb = [](double kb) { return QString::number(kb / 1024.0, 'f', 2); };
    // "1.23 MB (runs 1.01 to 1.50 MB)"
    const auto mbs = [&mb](const QList<double> &v) {
        const auto [low, high] = std::minmax_element(v.begin(), v.end());
        return mb(median(v)) + QStringLiteral(" MB (runs ") + mb(*low) + QStringLiteral(" to ") + mb(*high) +
               QStringLiteral(" MB)");
    };
    out << "resident memory per 1,000 rows:      " << mbs(perThousandKbs)
        << ", the further rows after the first page is drawn\n";
    out << "  the page with its first rows drawn: " << mbs(pageKbs) << "; counted per 1,000 rows with them "
        << mbs(withPageKbs) << "\n";
    if (freshKbs.isEmpty()) {
        out << "  the process's first list, in fresh processes: failed\n";
    } else {
        out << "  the process's first list, in fresh processes (" << QGuiApplication::platformName()
            << "): " << mbs(freshKbs) << "; from the first frame with rows until they are drawn " << mbs(freshDrawnKbs)
            << "\n";
    }
    // The worst of every run's frames: a slow frame is no less felt for coming in one run only.
    const auto worstOf = [](const QList<double> &v) {
        return v.isEmpty() ? 0.0 : *std::max_element(v.begin(), v.end());
    };
    out << "worst frame flicking 1,000 rows, of all runs: " << ms(worstOf(worstFrames)) << " ms (a flick, "
        << QString::number(flickStep, 'f', 0) << " px a frame), " << ms(worstOf(worstJumps))
        << " ms (a screen a frame)\n";
    out << "  of which the frame's own work:      " << ms(worstOf(worstFrameWorks)) << " ms (a flick), "
        << ms(worstOf(worstJumpWorks)) << " ms (a screen a frame)\n";
    // Pooled: a run's worst frames are too few for a 99th percentile of its own. `cpus`, if
    // given, holds each frame's processor time: a frame over 16 ms whose main thread worked
    // far less than that waited for the processor, not for the app.
    const auto spread = [&out](const char *label, const QList<double> &works, const QList<double> &cpus = {}) {
        double overCpu = -1;
        for (qsizetype i = 0; i < works.size() && i < cpus.size(); ++i)
            if (works.at(i) > 16.0)
                overCpu = std::max(overCpu, cpus.at(i));
        out << label << spreadOf(works) << "frames over 16 ms";
        if (overCpu >= 0)
            out << " (their processor time at most " << ms(overCpu) << " ms)";
        out << "\n";
    };
    out << "  own work per frame, all runs' frames pooled:\n";
    spread("    a flick:                          ", flickWorks, flickCpus);
    spread("    a screen a frame:                 ", jumpWorks, jumpCpus);
    out << "  the main thread's processor time per frame, pooled:\n";
    spread("    a flick:                          ", flickCpus);
    spread("    a screen a frame:                 ", jumpCpus);
    // Each frame over 16 ms by its run and place, so that a slow stretch of the list shows
    // itself by coming back run after run.
    const auto slowFrames = [&](const char *label, const QList<double> &works, const QList<double> &cpus,
                                const QList<QPair<int, int>> &shown, QList<qsizetype> starts) {
        starts.append(works.size());
        for (qsizetype r = 0; r + 1 < starts.size(); ++r)
            for (qsizetype i = starts.at(r); i < starts.at(r + 1); ++i)
                if (works.at(i) > 16.0 || cpus.value(i) > 16.0)
                    out << label << "run " << r + 1 << ", frame " << i - starts.at(r) + 1 << ", rows "
                        << shown.at(i).first << " to " << shown.at(i).second << " shown: " << ms(works.at(i))
                        << " ms own work, " << ms(cpus.value(i)) << " ms processor time\n";
    };
    slowFrames("    over 16 ms, a flick: ", flickWorks, flickCpus, flickRows, flickStarts);
    slowFrames("    over 16 ms, a screen a frame: ", jumpWorks, jumpCpus, jumpRows, jumpStarts);
    out << "  where the main thread's time went in each frame over " << ms(splitMs) << " ms:\n";
    for (const QString &line : std::as_const(flickSplits))
        out << "    a flick, " << line << "\n";
    for (const QString &line : std::as_const(jumpSplits))
        out << "    a screen a frame, " << line << "\n";
}

} // namespace

ThreadedBackend::ThreadedBackend(const std::function<void(test::StubBackend &)> &install)
{
    m_thread.start();
    m_home.moveToThread(&m_thread);
    QMetaObject::invokeMethod(
        &m_home,
        [&] {
            m_stub = std::make_unique<test::StubBackend>();
            m_stub->start();
            install(*m_stub);
            m_baseUrl = m_stub->baseUrl();
        },
        Qt::BlockingQueuedConnection);
}

ThreadedBackend::~ThreadedBackend()
{
    QMetaObject::invokeMethod(
        &m_home, [this] { m_stub.reset(); }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

int offscreenRuns(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_CONTROLS_STYLE", "Material");
    return argc > 1 ? std::max(1, atoi(argv[1])) : 3;
}

int listBenchmarkMain(int argc, char *argv[], const ListTarget &target)
{
    const int runs = offscreenRuns(argc, argv);
    QGuiApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("velto.*.info=false\nvelto.*.debug=false"));
    QTemporaryDir dir;
    Preferences::setStorePath(dir.filePath(QStringLiteral("prefs.ini")));
    LocalStorage::setProtectedStoreService(QStringLiteral("VeltoProviderBench-lists"));
    loadApplicationFonts();
    Theme::instance()->setTransitionDuration(0);

    // The stub's latest answer to the list's search, timed where it runs (nanoseconds).
    std::atomic<qint64> searchNs{-1};
    ThreadedBackend backend([&](test::StubBackend &stub) {
        target.install(stub);
        if (test::StubHandler search = stub.handler(target.searchMethod, target.searchPath)) {
            stub.on(target.searchMethod, target.searchPath, [search, &searchNs](const test::RecordedRequest &r) {
                QElapsedTimer t;
                t.start();
                test::StubReply reply = search(r);
                searchNs.store(t.nsecsElapsed());
                return reply;
            });
        }
        stub.on("GET", QString::fromLatin1(CapabilityAuth::capabilitiesPath),
                test::StubReply::json(R"({"data":)" + target.capabilities + "}"));
    });
    configureFor(backend.baseUrl());
    AppContext context(Router::instance(), nullptr);
    signInAsLabAdmin(context);
    Router::instance()->go(target.route);

    QTextStream out(stdout);
    if (argc > 1 && qstrcmp(argv[1], kFreshMemory) == 0)
        return freshMemory(target, out);
    run(target, runs, searchNs, out);
    return 0;
}

} // namespace velto::bench

#pragma once

// The list benchmarks' driver: a fresh window and engine per sample, the first frames of
// the sign-in page and of a list page (with the stub's time on the list's first rows, and
// each run paired with sign-in samples taken just before it), then the list filled to
// 1,000 rows and flicked (each frame's own work as wall-clock and processor time, and for
// each frame over VELTO_BENCH_SPLIT_MS of processor time, 10 ms unless set, where that time
// went: see frame_split.h).

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QThread>
#include <QUrl>
#include <QVariantMap>

#include <functional>
#include <memory>

class QQuickWindow;

namespace velto {
class AppContext;
class PagedListModel;
namespace test {
class StubBackend;
}
}

namespace velto::bench {

struct ListTarget
{
    QString title;      // "order list", "test list"
    QUrl page;          // the page's QML
    QVariantMap args;   // its initial properties
    QString screenName; // objectName of the page
    QString listName;   // objectName of its ListView
    // The page's rows once its controller exists (may set a page size first); null until then.
    std::function<PagedListModel *(QObject *page)> model;
    int rows = 1000;         // rows to load before flicking
    QString route;           // where the router stands while the page shows
    QByteArray capabilities; // the signed-in lab administrator's capabilities (a JSON array)
    // Fills the demo backend (called on the backend's own thread).
    std::function<void(test::StubBackend &)> install;
    // The list's search request, whose handler on the stub is timed.
    QByteArray searchMethod;
    QString searchPath;
};

// The benchmark program: an offscreen application (or on a display with "-platform xcb")
// signed in as a lab administrator of LAB-001 against the demo backend served from a
// thread of its own; runs the target (argv[1] times, default 3) and prints medians, and the
// flicked frames pooled over every run. It starts itself again with "--fresh-memory" (and
// the run's "-platform") for the memory of the rows in a process's first list.
int listBenchmarkMain(int argc, char *argv[], const ListTarget &target);

// Readies the process for the offscreen QGuiApplication made next, in the Material style,
// and answers the runs asked for by argv[1] (3 when not given).
int offscreenRuns(int argc, char *argv[]);

// The demo backend served from a thread of its own, as a server answers from its own
// machine: its work is not the app's, and the app's frames do not wait for it.
class ThreadedBackend
{
public:
    // `install` fills the started backend, on the backend's thread.
    explicit ThreadedBackend(const std::function<void(test::StubBackend &)> &install);
    ~ThreadedBackend();
    ThreadedBackend(const ThreadedBackend &) = delete;
    ThreadedBackend &operator=(const ThreadedBackend &) = delete;

    QString baseUrl() const { return m_baseUrl; }

private:
    QThread m_thread;
    QObject m_home; // lives on m_thread: what runs there is queued to it
    std::unique_ptr<test::StubBackend> m_stub;
    QString m_baseUrl;
};

// Points the app at the backend's address and loads its configuration: done before the
// AppContext is made.
void configureFor(const QString &baseUrl);
// Publishes the context and signs in as the bench's lab administrator of LAB-001.
void signInAsLabAdmin(AppContext &context);

// Counts a window's frames and times the last one's own work on the window's thread: from
// the event that starts it (then polish, sync and render) to its swap, without the wait
// for its turn, or with a threaded render loop to the end of its sync (the render thread
// draws and swaps meanwhile); both as wall-clock time and as the thread's processor time,
// which another process taking the core does not move.
class FrameWatch
{
public:
    explicit FrameWatch(QQuickWindow *window);
    ~FrameWatch();
    FrameWatch(const FrameWatch &) = delete;
    FrameWatch &operator=(const FrameWatch &) = delete;

    int frames() const { return m_frames; }
    double lastWorkMs() const { return m_lastWorkMs; }
    double lastCpuMs() const { return m_lastCpuMs; }

private:
    void startWork(); // a frame's work begins: its wall-clock and processor-time marks
    void endWork();   // and ends: the last frame's times

    QElapsedTimer m_clock;
    QPointer<QObject> m_hooks; // the window's child: sees each frame start, owns the connections
    qint64 m_workStart = 0;
    qint64 m_cpuStart = 0;
    bool m_started = false;
    double m_lastWorkMs = 0;
    double m_lastCpuMs = 0;
    int m_frames = 0;
};

// The calling thread's processor time so far, in nanoseconds.
qint64 threadCpuNs();

// Sleeps until the next event (a frame, an answer) until `done` holds or the time is up.
bool waitUntil(const std::function<bool()> &done, int timeoutMs = 30000);

} // namespace velto::bench

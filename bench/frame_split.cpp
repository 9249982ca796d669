/*
 * Records a step of a moved list as a run of stamps and turns them into one line of text. A step
 * starts with moveBegins(), then the move, then moveEnds(); from there the window's signals and an
 * application-wide event filter add stamps until the first swap seen on this thread closes the
 * step, and describe() reads them afterwards. Stamps hold the thread's processor time, not wall
 * time, so a thread that sleeps 15 ms of a 20 ms frame shows about 5 ms.
 */
#include "frame_split.h"

#include "list_bench.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaEnum>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>

#include <algorithm>
#include <tuple>

#include <sys/resource.h>
#include <time.h>

namespace velto::bench {

namespace {

// A null list counts as 0. The content item can hold children other than rows, so only the
// difference between two counts means rows made.
int rowsIn(QQuickItem *list)
{
    auto *content = list ? list->property("contentItem").value<QQuickItem *>() : nullptr;
    return content ? int(content->childItems().size()) : 0;
}

// The calling thread's minor page faults and involuntary context switches so far.
std::pair<long, long> faultsAndPreemptions()
{
    // RUSAGE_THREAD counts the calling thread alone, so the two readings that are subtracted must
    // come from the same thread.
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return {usage.ru_minflt, usage.ru_nivcsw};
}

QString msOf(qint64 ns)
{
    return QString::number(double(ns) / 1e6, 'f', 2);
}

} // namespace

FrameSplit::FrameSplit(QQuickWindow *window, QQuickItem *list) : m_window(window), m_list(list)
{
    // Clearing the list keeps this room, so up to 256 stamps a step cost no allocation within the
    // time measured.
    m_stamps.reserve(256);
    qApp->installEventFilter(this);
    const auto phase = [this](const char *what) {
        return [this, what] {
            // A threaded render loop syncs and draws elsewhere: only this thread's phases count.
            if (QThread::currentThread() == thread())
                stamp(what);
        };
    };
    // Direct connections run the slot on the emitting thread, which the check in `phase` relies
    // on. A queued one would run here later and pass a render thread's phase off as this thread's.
    connect(window, &QQuickWindow::afterAnimating, this, phase("animated"), Qt::DirectConnection);
    connect(window, &QQuickWindow::beforeSynchronizing, this, phase("sync"), Qt::DirectConnection);
    connect(window, &QQuickWindow::afterSynchronizing, this, phase("synced"), Qt::DirectConnection);
    connect(window, &QQuickWindow::beforeRendering, this, phase("render"), Qt::DirectConnection);
    connect(window, &QQuickWindow::afterRendering, this, phase("rendered"), Qt::DirectConnection);
    connect(
        window, &QQuickWindow::frameSwapped, this,
        [this] {
            if (QThread::currentThread() != thread() || !m_inStep || m_swapped)
                return;
            // The stamp has to come before m_swapped is set, as stamp() drops whatever follows the
            // swap.
            stamp("swapped");
            m_swapped = true;
            m_rowsAtSwap = rowsIn(m_list);
            std::tie(m_faultsAtSwap, m_preemptedAtSwap) = faultsAndPreemptions();
        },
        Qt::DirectConnection);
}

FrameSplit::~FrameSplit() = default;

void FrameSplit::moveBegins()
{
    m_stamps.clear();
    m_inStep = true;
    m_swapped = false;
    m_rowsAtMove = rowsIn(m_list);
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    m_startNs = qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
    // The swap's figures start equal to the move's, so the differences read 0 if no swap is seen
    // on this thread.
    m_rowsAtSwap = m_rowsAtMove;
    std::tie(m_faultsAtMove, m_preemptedAtMove) = faultsAndPreemptions();
    m_faultsAtSwap = m_faultsAtMove;
    m_preemptedAtSwap = m_preemptedAtMove;
    // Stamped last, so the bookkeeping above is not counted in the move.
    stamp("move");
}

void FrameSplit::moveEnds()
{
    stamp("moved");
}

// Keeps the pointers without copying the text, so both strings must last until describe() has read
// them.
void FrameSplit::stamp(const char *what, const char *receiver)
{
    if (m_inStep && !m_swapped)
        m_stamps.append(Stamp{threadCpuNs(), what, receiver});
}

bool FrameSplit::eventFilter(QObject *watched, QEvent *event)
{
    if (m_inStep && !m_swapped) {
        if (watched == m_window && (event->type() == QEvent::UpdateRequest || event->type() == QEvent::Expose)) {
            stamp("frame");
        } else {
            static const QMetaEnum types = QMetaEnum::fromType<QEvent::Type>();
            // An event type without a key in the enum gives null and is stamped as "event".
            const char *type = types.valueToKey(event->type());
            stamp(type ? type : "event", watched->metaObject()->className());
        }
    }
    // The event must go on to its receiver: answering true here would swallow the update request
    // and no frame would be drawn.
    return false;
}

QString FrameSplit::describe() const
{
    // A phase runs from its stamp to the next phase's (events within it included).
    const auto at = [this](const char *what) -> qint64 {
        // The first match counts: of two update requests in a step, the earlier one is the frame's
        // start.
        for (const Stamp &s : m_stamps)
            if (!s.receiver && qstrcmp(s.what, what) == 0)
                return s.cpuNs;
        return -1;
    };
    const auto span = [&](const char *from, const char *to) {
        const qint64 a = at(from), b = at(to);
        // A phase not stamped on this thread prints as "-". Stamps at 2,000,000 and 14,100,000 ns
        // give "12.10".
        return a >= 0 && b >= a ? msOf(b - a) : QStringLiteral("-");
    };
    QString text = QStringLiteral("move %1, animations and polish %2, sync %3, render %4, swap %5; rows made %6")
                       .arg(span("move", "moved"), span("frame", "animated"), span("sync", "synced"),
                            span("render", "rendered"), span("rendered", "swapped"))
                       .arg(m_rowsAtSwap - m_rowsAtMove);
    text += QStringLiteral(", page faults %1, preempted %2")
                .arg(m_faultsAtSwap - m_faultsAtMove)
                .arg(m_preemptedAtSwap - m_preemptedAtMove);
    // The events handled within the counted spans (the move, and the frame from its start
    // to its swap), each until the next stamp (so the hover event that a frame delivers
    // before its polish counts the polish too); those between them are not the frame's.
    const qint64 moved = at("moved"), frame = at("frame");
    struct Timed
    {
        qint64 ns;
        QString name;
    };
    QList<Timed> within;
    int between = 0;
    // The last stamp has no successor to end it, so it gets no duration.
    for (qsizetype i = 0; i + 1 < m_stamps.size(); ++i) {
        const Stamp &s = m_stamps.at(i);
        if (!s.receiver)
            continue;
        // With "moved" at 3 ms and "frame" at 5 ms, an event at 4 ms is only counted as between,
        // while one at 5.2 ms is timed. If either stamp is absent, every event is timed.
        if (moved >= 0 && frame >= 0 && s.cpuNs >= moved && s.cpuNs < frame) {
            ++between;
            continue;
        }
        within.append({m_stamps.at(i + 1).cpuNs - s.cpuNs,
                       QString::fromLatin1(s.what) + QStringLiteral(" to ") + QString::fromLatin1(s.receiver)});
    }
    std::sort(within.begin(), within.end(), [](const Timed &a, const Timed &b) { return a.ns > b.ns; });
    text += QStringLiteral("; %1 events within").arg(within.size());
    // The sort puts the longest first, so the text names at most the four costliest events, though
    // the count before them covers all.
    for (qsizetype i = 0; i < std::min<qsizetype>(within.size(), 4); ++i)
        text += (i ? QStringLiteral(", ") : QStringLiteral(": ")) + within.at(i).name + QStringLiteral(" ") +
                msOf(within.at(i).ns);
    text += QStringLiteral(" (%1 between); began at %2 s on the monotonic clock")
                .arg(between)
                .arg(double(m_startNs) / 1e9, 0, 'f', 6);
    return text;
}

} // namespace velto::bench

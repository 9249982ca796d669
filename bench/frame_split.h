#pragma once

// Where a flicked frame's main-thread time went: the move itself, then the frame's phases
// (animations and polish, where a list lays out and makes or refills its rows; the sync;
// the render; the swap), every event the main thread handled meanwhile (timers, deferred
// deletes, answers), the rows made from scratch, and the thread's page faults (fresh memory
// touched) and preemptions. Its start on the monotonic clock finds the frame in a profile
// taken with that clock (perf record -k CLOCK_MONOTONIC): a QML collection, which Qt 6.4
// does not report run by run, shows there. The list benchmarks
// write it out for a frame over a threshold, so that a rare slow frame tells what it did.

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QQuickItem;
class QQuickWindow;

namespace velto::bench {

class FrameSplit : public QObject
{
public:
    // Watches `window`'s frames and counts the rows `list` holds (its content's children).
    FrameSplit(QQuickWindow *window, QQuickItem *list);
    ~FrameSplit() override;
    FrameSplit(const FrameSplit &) = delete;
    FrameSplit &operator=(const FrameSplit &) = delete;

    // Before a step moves the list: the stamps of the step before are dropped.
    void moveBegins();
    void moveEnds();
    // "move 0.3, polish 12.1 (rows made 1), sync 0.9, render 3.2, swap 0.4; within: ..."
    // for the step since moveBegins(), up to its frame's swap.
    QString describe() const;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Stamp
    {
        qint64 cpuNs;
        const char *what;     // a phase's name, or an event's type name
        const char *receiver; // the event's receiver's class, or null for a phase
    };
    void stamp(const char *what, const char *receiver = nullptr);

    QPointer<QQuickWindow> m_window;
    QPointer<QQuickItem> m_list;
    QList<Stamp> m_stamps;
    bool m_inStep = false;
    bool m_swapped = false;
    int m_rowsAtMove = 0;
    int m_rowsAtSwap = 0;
    qint64 m_startNs = 0;    // the step's start on the monotonic clock, to find it in a profile
    long m_faultsAtMove = 0; // the thread's minor page faults
    long m_faultsAtSwap = 0;
    long m_preemptedAtMove = 0; // times the system took the thread off its core
    long m_preemptedAtSwap = 0;
};

} // namespace velto::bench

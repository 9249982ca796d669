#pragma once

#include <QEventLoop>
#include <QFuture>
#include <QFutureWatcher>
#include <QTimer>

namespace velto::test {

// Runs the event loop until the future finishes or the time runs out.
// Tests only: production code continues futures with a context object instead.
template <typename T>
bool waitFor(const QFuture<T> &future, int timeoutMs = 15000)
{
    if (future.isFinished())
        return true;
    QEventLoop loop;
    QFutureWatcher<T> watcher;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    watcher.setFuture(future);
    if (!future.isFinished())
        loop.exec();
    return future.isFinished();
}

// Waits for the future and answers its result (a default value on time-out).
template <typename T>
T await(const QFuture<T> &future, int timeoutMs = 15000)
{
    if (!waitFor(future, timeoutMs))
        return T{};
    return future.result();
}

inline void await(const QFuture<void> &future, int timeoutMs = 15000) { waitFor(future, timeoutMs); }

} // namespace velto::test

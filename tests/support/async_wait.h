#pragma once

#include <QEventLoop>
#include <QFuture>
#include <QFutureWatcher>
#include <QString>
#include <QTimer>

#include <exception>
#include <type_traits>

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

// The message of the error a future finished with, "<no error>" when it succeeded, or
// "<unfinished>" when it did not finish in time.
template <typename T>
QString errorOf(const QFuture<T> &future, int timeoutMs = 15000)
{
    if (!waitFor(future, timeoutMs))
        return QStringLiteral("<unfinished>");
    try {
        if constexpr (std::is_void_v<T>)
            QFuture<T>(future).waitForFinished(); // finished already: rethrows its failure
        else
            future.result();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
    return QStringLiteral("<no error>");
}

} // namespace velto::test

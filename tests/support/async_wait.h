#pragma once

#include "stub_backend.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFuture>
#include <QFutureWatcher>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QString>
#include <QTest>
#include <QTimer>

#include <exception>
#include <source_location>
#include <type_traits>

namespace velto::test {

// Fails the running test when a wait ran out of time; the test function goes on, and the
// failure stands. Answers `done`, so that a helper that waits can hand back what it has:
//   mustCome(QTest::qWaitFor([&] { return !c->loading(); }, 10000), "the first page");
inline bool mustCome(bool done, const char *what, std::source_location where = std::source_location::current())
{
    if (done)
        return true;
    const QString text = QStringLiteral("Timed out waiting for %1").arg(QLatin1String(what));
    if (QTest::currentTestFunction()) // a test runs; a benchmark's own main has none
        QTest::qFail(qPrintable(text), where.file_name(), int(where.line()));
    else
        qWarning("%s:%d: %s", where.file_name(), int(where.line()), qPrintable(text));
    return false;
}

// Runs this thread's event loop until every event posted so far has been delivered, and
// those they post in turn, `hops` deep: what a reply that has just finished sets off (the
// continuations of its future, each a posted event on the way to its owner).
inline void deliverPosted(int hops = 8)
{
    for (int i = 0; i < hops; ++i) {
        QEventLoop loop;
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        loop.exec();
    }
}

// Waits until the stub has sent every answer it holds back on `path` (on any path when
// empty), `client` (when there is one) has finished every reply on it, and what those set
// off here has run: a late answer has then been dealt with, and a test may check that it
// changed nothing. What was posted before is delivered first, so that a request on its way
// out is waited for too. False on time-out, after failing the test.
inline bool lateAnswersDelivered(const StubBackend &stub, const QNetworkAccessManager *client, const QString &path,
                                 int timeoutMs = 15000, std::source_location where = std::source_location::current())
{
    const auto open = [&] {
        if (!client)
            return false;
        const auto replies = client->findChildren<QNetworkReply *>(); // a manager parents its replies
        for (const QNetworkReply *reply : replies)
            if (!reply->isFinished() && (path.isEmpty() || reply->url().path() == path))
                return true;
        return false;
    };
    deliverPosted();
    const bool done = QTest::qWaitFor([&] { return stub.repliesHeldFor(path) == 0 && !open(); }, timeoutMs);
    if (!mustCome(
            done,
            qPrintable(QStringLiteral("the late answers on ") + (path.isEmpty() ? QStringLiteral("any path") : path)),
            where))
        return false;
    deliverPosted();
    return true;
}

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

// Waits for the future and answers its result; on time-out it fails the test and answers
// a default value.
template <typename T>
T await(const QFuture<T> &future, int timeoutMs = 15000, std::source_location where = std::source_location::current())
{
    if (!mustCome(waitFor(future, timeoutMs), "a future", where))
        return T{};
    return future.result();
}

inline void await(const QFuture<void> &future, int timeoutMs = 15000,
                  std::source_location where = std::source_location::current())
{
    mustCome(waitFor(future, timeoutMs), "a future", where);
}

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

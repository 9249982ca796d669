#include "future_helper.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QPointer>
#include <QThread>

#include <stdexcept>

namespace velto::detail {

namespace {

// A watcher is the owner's child: its signal arrives on the owner's thread, and it goes
// with the owner, so an answer that comes later is dropped.
void whenFinishedOnOwnerThread(const QFuture<void> &future, QObject *owner, std::function<void()> ready,
                               std::function<void(const std::exception &)> failed)
{
    Q_ASSERT(owner->thread() == QThread::currentThread());
    auto *watcher = new QFutureWatcher<void>(owner);
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher,
                     [watcher, ready = std::move(ready), failed = std::move(failed)] {
                         watcher->deleteLater();
                         QFuture<void> done = watcher->future();
                         try {
                             done.waitForFinished(); // finished: rethrows its failure
                         } catch (const std::exception &e) {
                             if (failed)
                                 failed(e);
                             return;
                         } catch (...) {
                             if (failed)
                                 failed(std::runtime_error("unknown error"));
                             return;
                         }
                         if (!done.isCanceled())
                             ready();
                     });
    watcher->setFuture(future);
}

} // namespace

void whenFinished(const QFuture<void> &future, QObject *owner, std::function<void()> ready,
                  std::function<void(const std::exception &)> failed)
{
    const QCoreApplication *app = QCoreApplication::instance();
    if (owner && app && owner->thread() != app->thread()) {
        whenFinishedOnOwnerThread(future, owner, std::move(ready), std::move(failed));
        return;
    }
    // Continued on the application, not on the owner: a continuation whose context dies
    // first reaches a dangling context in Qt 6.4; the guard drops the answer instead.
    const QPointer<QObject> alive(owner);
    QFuture<void>(future)
        .then(QCoreApplication::instance(),
              [alive, ready = std::move(ready)] {
                  if (alive)
                      ready();
              })
        .onFailed(QCoreApplication::instance(),
                  [alive, failed](const std::exception &e) {
                      if (alive && failed)
                          failed(e);
                  })
        .onFailed(QCoreApplication::instance(), [alive, failed] {
            if (alive && failed)
                failed(std::runtime_error("unknown error"));
        });
}

} // namespace velto::detail

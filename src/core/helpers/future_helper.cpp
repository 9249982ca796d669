#include "future_helper.h"

#include <QCoreApplication>
#include <QPointer>

#include <stdexcept>

namespace velto::detail {

void whenFinished(const QFuture<void> &future, QObject *owner, std::function<void()> ready,
                  std::function<void(const std::exception &)> failed)
{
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

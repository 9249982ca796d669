#pragma once

#include <QFuture>

#include <exception>
#include <functional>
#include <type_traits>

class QObject;

namespace velto {

namespace detail {
// Runs `ready` once `future` has a value, or `failed` (when given) with its failure, on the
// application's thread (or the owner's, for an owner on a worker thread), unless `owner`
// has been destroyed by then.
void whenFinished(const QFuture<void> &future, QObject *owner, std::function<void()> ready,
                  std::function<void(const std::exception &)> failed);
} // namespace detail

// Continues `future` for `owner`, which may be gone by the time it finishes: `done` gets
// the value (nothing for QFuture<void>), `failed` the failure (one that is no
// std::exception arrives as "unknown error"); neither runs once `owner`
// has been destroyed, nor after a cancellation. They run on the application's thread, at
// once when the future finishes there (or has already finished). An owner that lives on a
// worker thread with an event loop of its own is continued on that thread instead (call
// it there).
template <typename T, typename Done>
void continueWith(const QFuture<T> &future, QObject *owner, Done done,
                  std::function<void(const std::exception &)> failed = {})
{
    if constexpr (std::is_void_v<T>)
        detail::whenFinished(future, owner, std::move(done), std::move(failed));
    else
        detail::whenFinished(
            QFuture<void>(future), owner, [future, done = std::move(done)]() mutable { done(future.result()); },
            std::move(failed));
}

} // namespace velto

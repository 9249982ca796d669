/*
 * Queues an asynchronous read on the application's event loop and carries its outcome back through
 * a promise that the queued call and its continuations share.
 */
#include "app_thread_call.h"

#include <QCoreApplication>
#include <QPromise>
#include <memory>
#include <stdexcept>

namespace velto {

QFuture<QString> askAppThread(std::function<QFuture<QString>()> read)
{
    auto promise = std::make_shared<QPromise<QString>>();
    promise->start();
    QFuture<QString> answer = promise->future();
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [read = std::move(read), promise] {
            read()
                .then([promise](const QString &value) {
                    promise->addResult(value);
                    promise->finish();
                })
                .onFailed([promise](const std::exception &e) {
                    // Only the message crosses: the error is rebuilt as a std::runtime_error, so
                    // the caller cannot tell failures apart by type.
                    promise->setException(std::make_exception_ptr(std::runtime_error(e.what())));
                    promise->finish();
                });
        },
        Qt::QueuedConnection);
    return answer;
}

} // namespace velto

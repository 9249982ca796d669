#include "device_helper.h"

#include "secure_storage_helper.h"

#include <QPromise>
#include <QUuid>
#include <memory>
#include <stdexcept>

namespace velto {

QFuture<QString> DeviceHelper::getDeviceId()
{
    auto promise = std::make_shared<QPromise<QString>>();
    promise->start();
    SecureStorageHelper::readEncrypted().then([promise](const std::optional<QString> &stored) {
        if (stored) {
            promise->addResult(*stored);
            promise->finish();
            return;
        }
        const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        SecureStorageHelper::writeEncrypted(id)
            .then([promise, id] {
                promise->addResult(id);
                promise->finish();
            })
            .onFailed([promise](const std::exception &error) {
                promise->setException(std::make_exception_ptr(std::runtime_error(error.what())));
                promise->finish();
            });
    });
    return promise->future();
}

} // namespace velto

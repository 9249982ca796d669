/*
 * Finds or creates the installation's identifier in secure storage and keeps a copy in memory for
 * the session. getSessionDeviceId() answers from that copy or goes through getDeviceId(), and
 * forgetSessionDeviceId() drops it and makes reads still under way stale.
 */
#include "device_helper.h"

#include "secure_storage_helper.h"

#include <QPromise>
#include <QUuid>
#include <memory>
#include <optional>
#include <stdexcept>

namespace velto {

QFuture<QString> DeviceHelper::getDeviceId()
{
    // Shared because QPromise can only be moved, while the read handler and both write handlers
    // need it.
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
                // Answered only after the write succeeded, so no caller gets a new identifier that
                // was not stored.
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

namespace {
// The session's identifier, and which session it was read for: a read begun before the
// session changed is not kept.
std::optional<QString> g_sessionDeviceId;
quint64 g_session = 0;
} // namespace

QFuture<QString> DeviceHelper::getSessionDeviceId()
{
    if (g_sessionDeviceId)
        return QtFuture::makeReadyFuture(*g_sessionDeviceId);
    // If a read starts at session 4 and forgetSessionDeviceId() raises the count to 5 before it
    // ends, 4 no longer matches: the caller still gets the identifier, but it is not kept.
    const quint64 session = g_session;
    return getDeviceId().then([session](const QString &id) {
        if (session == g_session)
            g_sessionDeviceId = id;
        return id;
    });
}

void DeviceHelper::forgetSessionDeviceId()
{
    g_sessionDeviceId.reset();
    ++g_session;
}

} // namespace velto

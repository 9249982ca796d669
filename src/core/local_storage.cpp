/*
 * Keeps the session's two tokens in the protected store, answered through futures, and the theme
 * index in the plain preferences, read and written directly. Both token reads go through
 * readSecret, which also moves a value still lying in the preferences into the protected store.
 */
#include "local_storage.h"

#include "preferences.h"
#include "protected_store.h"

#include <QPromise>
#include <QSettings>
#include <memory>

namespace velto {

namespace {

QString &serviceOverride()
{
    static QString service;
    return service;
}

constexpr int themeCount = 3;

} // namespace

void LocalStorage::setProtectedStoreService(const QString &service)
{
    serviceOverride() = service;
}

// Built anew on each call, so an override set later applies from the next call on.
ProtectedStore LocalStorage::protectedStore()
{
    return serviceOverride().isEmpty() ? ProtectedStore() : ProtectedStore(serviceOverride());
}

QFuture<std::optional<QString>> LocalStorage::readSecret(const QString &key)
{
    // Shared because QPromise can only be moved, while several continuations below hold a copy of
    // the answering lambda.
    auto promise = std::make_shared<QPromise<std::optional<QString>>>();
    promise->start();
    auto answer = [promise](const std::optional<QString> &value) {
        promise->addResult(value);
        promise->finish();
    };
    const ProtectedStore store = protectedStore();
    store.read(key).then([=](const std::optional<QString> &secret) {
        if (secret) {
            answer(secret);
            return;
        }
        // Earlier installations kept the session in the plain preference store.
        const QVariant plain = Preferences::open()->value(key);
        if (!plain.isValid()) {
            answer(std::nullopt);
            return;
        }
        const QString value = plain.toString();
        // The order protects the session: the plain copy is removed only after the protected write
        // has succeeded, so a failed write loses nothing and the next read tries the move again.
        store.write(key, value)
            .then([=] {
                const auto settings = Preferences::open();
                settings->remove(key);
                settings->sync();
                answer(value);
            })
            // The plain copy stays for a later move; it is never answered from there.
            .onFailed([=](const std::exception &) { answer(std::nullopt); });
    });
    return promise->future();
}

QFuture<std::optional<QString>> LocalStorage::getToken()
{
    return readSecret(QLatin1String(tokenKey));
}

QFuture<std::optional<QString>> LocalStorage::getRefreshToken()
{
    return readSecret(QLatin1String(refreshTokenKey));
}

QFuture<void> LocalStorage::saveToken(const QString &token)
{
    return protectedStore().write(QLatin1String(tokenKey), token);
}

QFuture<void> LocalStorage::saveRefreshToken(const QString &refreshToken)
{
    return protectedStore().write(QLatin1String(refreshTokenKey), refreshToken);
}

int LocalStorage::loadTheme()
{
    bool ok = false;
    const int index = Preferences::open()->value(QLatin1String(themeKey)).toInt(&ok);
    // A missing or non-numeric entry leaves ok false and gives 0, as does an index out of range: 2
    // is kept, 3 becomes 0.
    return ok && index >= 0 && index < themeCount ? index : 0;
}

void LocalStorage::saveTheme(int index)
{
    Preferences::open()->setValue(QLatin1String(themeKey), index);
}

} // namespace velto

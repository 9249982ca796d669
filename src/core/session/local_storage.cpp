#include "local_storage.h"

#include "app_config.h"
#include "device_helper.h"
#include "preferences.h"
#include "protected_store.h"

#include <QHash>
#include <QPromise>
#include <QSettings>

#include <nlohmann/json.hpp>

#include <memory>
#include <stdexcept>

namespace velto {

namespace {

QString &serviceOverride()
{
    static QString service;
    return service;
}

constexpr int themeCount = 3;

// Every request reads the access token, the start reads both tokens, and a protected-store
// read is a round trip to the operating system's secret service (milliseconds, answered
// on the UI thread's next turn). This process is the only writer of the session, so the
// last value of each token read or written here is kept, and dropped whenever that token
// is written or removed.
QHash<QString, std::optional<QString>> &tokenMemo()
{
    static QHash<QString, std::optional<QString>> memo;
    return memo;
}

QFuture<void> failed(const QString &message)
{
    return QtFuture::makeExceptionalFuture(std::make_exception_ptr(std::runtime_error(message.toStdString())));
}

// This run's session values as last written or removed here. Once the protected store
// has failed in this run they are the session: sign-in still works, and nothing of the
// session outlives the process (it never goes to the plain preference store).
QHash<QString, QString> &sessionMemory()
{
    static QHash<QString, QString> values;
    return values;
}

bool inMemory()
{
    return ProtectedStore::failedThisRun();
}

std::optional<QString> remembered(const QString &key)
{
    const auto it = sessionMemory().constFind(key);
    return it == sessionMemory().cend() ? std::nullopt : std::optional<QString>(*it);
}

bool g_failWrites = false;

// A signed-out start should not wake the operating system's secret service: that round
// trip loads its client library, opens an encrypted session and may ask the user to
// unlock the keyring, only to find nothing. So a sign-out notes in the plain preference
// store, under the protected store's service name, that the protected store holds no
// session of this program; reads then answer none at once (unless an earlier release
// has left a plain copy to move since). Every session write drops the note first.
QString serviceName()
{
    return serviceOverride().isEmpty() ? ProtectedStore::defaultService() : serviceOverride();
}

bool knownSignedOut(const QSettings &settings)
{
    return settings.value(QLatin1String(LocalStorage::signedOutKey)).toString() == serviceName();
}

// Session writes so far in this run: a sign-out notes no session only when none came
// while it ran (a sign-in right after the start's local sign-out).
quint64 &sessionWrites()
{
    static quint64 writes = 0;
    return writes;
}

// Counts a session write and drops the sign-out's note before the write starts.
void noteSessionWrite()
{
    ++sessionWrites();
    const auto settings = Preferences::open();
    if (!settings->contains(QLatin1String(LocalStorage::signedOutKey)))
        return;
    settings->remove(QLatin1String(LocalStorage::signedOutKey));
    settings->sync();
}

} // namespace

void LocalStorage::setFailWritesForTesting(bool fail)
{
    g_failWrites = fail;
}

QFuture<void> LocalStorage::writeSecret(const QString &key, const QString &value)
{
    if (g_failWrites)
        return failed(QStringLiteral("Could not store \"%1\"").arg(key));
    noteSessionWrite();
    sessionMemory().insert(key, value);
    return storeSecret(key, value);
}

QFuture<void> LocalStorage::storeSecret(const QString &key, const QString &value)
{
    if (inMemory())
        return QtFuture::makeReadyFuture();
    // A failure has been noted once by the store; the value lives on in memory.
    return protectedStore().write(key, value).onFailed([](const std::exception &) {});
}

QFuture<void> LocalStorage::removeSecret(const QString &key)
{
    sessionMemory().remove(key);
    if (knownSignedOut(*Preferences::open()))
        return QtFuture::makeReadyFuture();
    // An unreachable store holds nothing of this run's session; its failure was noted once.
    return protectedStore().remove(key).onFailed([](const std::exception &) {});
}

void LocalStorage::setProtectedStoreService(const QString &service)
{
    serviceOverride() = service;
    tokenMemo().clear();
    sessionMemory().clear();
}

ProtectedStore LocalStorage::protectedStore()
{
    return serviceOverride().isEmpty() ? ProtectedStore() : ProtectedStore(serviceOverride());
}

QFuture<std::optional<QString>> LocalStorage::readSecret(const QString &key)
{
    auto promise = std::make_shared<QPromise<std::optional<QString>>>();
    promise->start();
    auto answer = [promise](const std::optional<QString> &value) {
        promise->addResult(value);
        promise->finish();
    };
    // What this run wrote (and has not removed since) is what the store holds: this
    // process is the session's only writer. Answered at once, also while the write runs.
    if (const std::optional<QString> value = remembered(key); value || inMemory()) {
        answer(value);
        return promise->future();
    }
    if (const auto settings = Preferences::open(); knownSignedOut(*settings) && !settings->contains(key)) {
        answer(std::nullopt);
        return promise->future();
    }
    const ProtectedStore store = protectedStore();
    store.read(key).then([=](const std::optional<QString> &secret) {
        if (secret) {
            answer(secret);
            return;
        }
        if (inMemory()) { // the store failed just now
            answer(remembered(key));
            return;
        }
        // Earlier installations kept the session in the plain preference store.
        const QVariant plain = Preferences::open()->value(key);
        if (!plain.isValid()) {
            answer(std::nullopt);
            return;
        }
        const QString value = plain.toString();
        noteSessionWrite();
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
    return readToken(QLatin1String(tokenKey));
}

QFuture<std::optional<QString>> LocalStorage::getRefreshToken()
{
    return readToken(QLatin1String(refreshTokenKey));
}

QFuture<std::optional<QString>> LocalStorage::readToken(const QString &key)
{
    if (const auto it = tokenMemo().constFind(key); it != tokenMemo().cend())
        return QtFuture::makeReadyFuture(*it);
    return readSecret(key).then([key](const std::optional<QString> &token) {
        tokenMemo().insert(key, token);
        return token;
    });
}

QFuture<void> LocalStorage::writeToken(const QString &key, const QString &token)
{
    tokenMemo().remove(key);
    return writeSecret(key, token).then([key, token] { tokenMemo().insert(key, token); });
}

QFuture<void> LocalStorage::saveToken(const QString &token)
{
    return writeToken(QLatin1String(tokenKey), token);
}

QFuture<void> LocalStorage::saveRefreshToken(const QString &refreshToken)
{
    return writeToken(QLatin1String(refreshTokenKey), refreshToken);
}

QFuture<void> LocalStorage::saveAuthData(const LoginResponse &response)
{
    return writeSecret(QLatin1String(authDataKey), QString::fromStdString(response.toJson().dump()));
}

QFuture<LoginResponse> LocalStorage::getAuthData()
{
    return readSecret(QLatin1String(authDataKey)).then([](const std::optional<QString> &text) {
        if (!text)
            throw std::runtime_error("No user data found");
        const auto json = nlohmann::ordered_json::parse(text->toStdString(), nullptr, false);
        if (json.is_discarded() || !json.is_object())
            throw std::runtime_error("The stored sign-in record is not a JSON object");
        return LoginResponse::fromJson(json);
    });
}

QFuture<QString> LocalStorage::getUserId()
{
    return getAuthData().then([](const LoginResponse &response) { return response.id; });
}

QFuture<void> LocalStorage::storeSession(const LoginResponse &response)
{
    DeviceHelper::forgetSessionDeviceId();
    if (g_failWrites)
        return failed(QStringLiteral("Could not store \"%1\"").arg(QLatin1String(tokenKey)));
    // The whole session is answered from the moment the writes start (requests and the
    // channel may start meanwhile); the protected store takes the three one after another.
    const QString token = response.token;
    const QString refreshToken = response.refreshToken;
    const QString record = QString::fromStdString(response.toJson().dump());
    noteSessionWrite();
    sessionMemory().insert(QLatin1String(tokenKey), token);
    sessionMemory().insert(QLatin1String(refreshTokenKey), refreshToken);
    sessionMemory().insert(QLatin1String(authDataKey), record);
    tokenMemo().insert(QLatin1String(tokenKey), token);
    tokenMemo().insert(QLatin1String(refreshTokenKey), refreshToken);
    return storeSecret(QLatin1String(tokenKey), token)
        .then([refreshToken] { return storeSecret(QLatin1String(refreshTokenKey), refreshToken); })
        .unwrap()
        .then([record] { return storeSecret(QLatin1String(authDataKey), record); })
        .unwrap();
}

QFuture<void> LocalStorage::logout(AppConfig *config)
{
    tokenMemo().clear();
    DeviceHelper::forgetSessionDeviceId();
    const quint64 writesBefore = sessionWrites();
    return removeSecret(QLatin1String(tokenKey))
        .then([] { return removeSecret(QLatin1String(refreshTokenKey)); })
        .unwrap()
        .then([] { return removeSecret(QLatin1String(authDataKey)); })
        .unwrap()
        .then([config, writesBefore] {
            // Plain copies an earlier installation left must not outlive the session.
            const auto settings = Preferences::open();
            for (const char *key : {tokenKey, refreshTokenKey, authDataKey, userCapabilitiesKey})
                settings->remove(QLatin1String(key));
            // Noted once: a start after a sign-out signs out again and writes nothing.
            if (sessionWrites() == writesBefore && !knownSignedOut(*settings))
                settings->setValue(QLatin1String(signedOutKey), serviceName());
            settings->sync();
            if (settings->status() != QSettings::NoError)
                return failed(QStringLiteral("The preference store could not be written"));
            // A sign-in stored meanwhile keeps its tokens.
            if (sessionWrites() == writesBefore) {
                tokenMemo().insert(QLatin1String(tokenKey), std::nullopt);
                tokenMemo().insert(QLatin1String(refreshTokenKey), std::nullopt);
            }
            (config ? config : &AppConfig::instance())->clearDynamicConfigs();
            return QtFuture::makeReadyFuture();
        })
        .unwrap();
}

int LocalStorage::loadTheme()
{
    bool ok = false;
    const int index = Preferences::open()->value(QLatin1String(themeKey)).toInt(&ok);
    return ok && index >= 0 && index < themeCount ? index : 0;
}

void LocalStorage::saveTheme(int index)
{
    Preferences::open()->setValue(QLatin1String(themeKey), index);
}

} // namespace velto

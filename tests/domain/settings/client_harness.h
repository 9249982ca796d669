#pragma once

// What the settings and finance client tests share: a stub backend with the registry
// fixture loaded, and one text per outcome of a call so that tables can compare them.

#include "api_response.h"
#include "app_config.h"
#include "async_wait.h"
#include "environment.h"
#include "local_storage.h"
#include "preferences.h"
#include "stub_backend.h"

#include <nlohmann/json.hpp>

#include <QTemporaryDir>
#include <QTest>

namespace velto::test {

// The registry fixture, without the named services.
inline AppConfigDTO registryWithout(const QStringList &services)
{
    auto json = nlohmann::ordered_json::parse(StubBackend::appConfigFixture().toStdString());
    for (const QString &s : services)
        json["endpoints"].erase(s.toStdString());
    return AppConfigDTO::fromJson(json);
}

struct ClientHarness
{
    StubBackend stub;
    QTemporaryDir dir;
    AppConfig config;

    bool start(const char *storeName)
    {
        if (!stub.start())
            return false;
        Preferences::setStorePath(dir.filePath(QStringLiteral("prefs.ini")));
        LocalStorage::setProtectedStoreService(QString::fromLatin1(storeName));
        Environment::loadFromText("API_BASE_URL=" + stub.baseUrl().toUtf8() + "\n");
        await(config.loadFromDto(registryWithout({})));
        return true;
    }
};

// "ok" / "error: <message>" for a raw call; "true|<message>" / "false|<message>" for an
// envelope call (with "|data" when it carries data).
template <typename T>
QString outcome(const QFuture<T> &future)
{
    const QString error = errorOf(future);
    return error == QLatin1String("<no error>") ? QStringLiteral("ok") : QStringLiteral("error: ") + error;
}

template <typename T>
QString outcome(const QFuture<ApiResponse<T>> &future)
{
    if (!waitFor(future))
        return QStringLiteral("<unfinished>");
    const ApiResponse<T> r = future.result();
    return QStringLiteral("%1|%2%3").arg(r.success ? "true" : "false", r.message, r.data ? "|data" : "");
}

} // namespace velto::test

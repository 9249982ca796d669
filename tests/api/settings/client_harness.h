#pragma once

// What the settings and finance client tests share: a stub backend with the registry
// fixture loaded, and one text per outcome of a call so that tables can compare them.

#include "api_response.h"
#include "api_service.h"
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

// The exchange that broke: "time-out" (answered past a shortened receive limit),
// "status 500", "malformed body", "dropped connection"; anything else answers `other`.
// Tests restore the time-outs with ApiService::setTimeouts(10000, 10000).
inline StubReply faultReply(const QString &fault, const StubReply &other)
{
    if (fault == u"time-out") {
        ApiService::setTimeouts(10000, 300);
        StubReply late = StubReply::json("[]");
        late.delayMs = 1500;
        return late;
    }
    if (fault == u"status 500")
        return StubReply::json(R"({"success":false,"message":"boom"})", 500);
    if (fault == u"malformed body")
        return StubReply::json(R"([{"success":tru)");
    if (fault == u"dropped connection")
        return StubReply::dropped();
    return other;
}

// Exactly one request went out, and it was this one.
inline void checkSent(const StubBackend &stub, const QByteArray &method, const QByteArray &target,
                      const QByteArray &body)
{
    QCOMPARE(stub.requests().size(), 1);
    const RecordedRequest r = stub.lastRequest();
    QCOMPARE(r.method, method);
    QCOMPARE(r.rawTarget, target);
    QCOMPARE(r.body, body);
}

} // namespace velto::test

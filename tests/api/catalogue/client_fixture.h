#pragma once

// What the catalogue and lab client tests share: the stub backend serving the registry
// fixture's paths, an AppConfig read from that fixture, and the four ways to break an
// exchange (a time-out, a 5xx, a malformed body, a dropped connection).

#include "api_service.h"
#include "app_config.h"
#include "app_config_dto.h"
#include "environment.h"
#include "local_storage.h"
#include "preferences.h"

#include "async_wait.h"
#include "stub_backend.h"

#include <QTemporaryDir>
#include <QtTest>

#include <nlohmann/json.hpp>

namespace velto::test {

enum class Fault { None, TimeOut, ServerError, MalformedBody, Dropped };

inline const char *faultName(Fault f)
{
    switch (f) {
    case Fault::None: return "none";
    case Fault::TimeOut: return "time-out";
    case Fault::ServerError: return "5xx";
    case Fault::MalformedBody: return "malformed body";
    case Fault::Dropped: return "dropped connection";
    }
    return "?";
}

inline StubReply faultReply(Fault f)
{
    switch (f) {
    case Fault::TimeOut: {
        StubReply slow = StubReply::envelope("{}");
        slow.delayMs = 1500; // past the 300 ms time-out set below
        return slow;
    }
    case Fault::ServerError: return StubReply::json(R"({"success":false,"message":"boom"})", 503);
    case Fault::MalformedBody: return StubReply::json(R"({"success":true,"data":{"id")");
    case Fault::Dropped: return StubReply::dropped();
    case Fault::None: break;
    }
    return StubReply::json("{}");
}

inline AppConfig *configFrom(AppConfig &config, const QByteArray &registryJson)
{
    test::await(config.loadFromDto(AppConfigDTO::fromJson(Json::parse(registryJson.toStdString()))));
    return &config;
}

// One stub, one temporary preference store, the fixture registry; `answer` serves every
// path unless a fault is set for the current case.
class ClientFixture
{
public:
    StubBackend stub;
    QTemporaryDir dir;
    AppConfig config;
    Fault fault = Fault::None;

    bool start(const QString &storeName, StubHandler answer)
    {
        if (!stub.start())
            return false;
        Preferences::setStorePath(dir.filePath(QStringLiteral("prefs.ini")));
        LocalStorage::setProtectedStoreService(storeName);
        // With a trailing "/", a path that a missing registry entry starts with "null"
        // still reaches the stub, so tests see where it went.
        Environment::loadFromText("API_BASE_URL=" + stub.baseUrl().toUtf8() + "/\n");
        configFrom(config, StubBackend::appConfigFixture());
        for (const char *method : {"GET", "POST", "PUT", "DELETE"}) {
            stub.onPrefix(method, QStringLiteral("/"), [this, answer](const RecordedRequest &r) {
                if (fault != Fault::None)
                    return faultReply(fault);
                if (r.path.startsWith(QLatin1String("/null")))
                    return StubReply::json(R"({"success":false,"message":"Not found"})", 404);
                return answer(r);
            });
        }
        return true;
    }

    // Before each case: no fault, time-outs short enough for the time-out rows.
    void reset()
    {
        fault = Fault::None;
        ApiService::setTimeouts(2000, 300);
        stub.clearRequests();
    }
};

// One row of a client's call table: what the call must send.
template <class Api>
struct ClientCall
{
    const char *name;
    std::function<QFuture<bool>(const Api &)> run; // answers whether the call succeeded
    QByteArray method;
    QByteArray target; // path and query exactly as sent
    QByteArray body;   // exact text; empty for none
};

// Whether a call succeeded: an envelope with its record, a raw envelope, a list of one.
template <typename T>
QFuture<bool> ok(QFuture<ApiResponse<T>> f)
{
    return f.then([](const ApiResponse<T> &r) { return r.success && r.data.has_value(); });
}
inline QFuture<bool> done(QFuture<ApiResponse<Json>> f)
{
    return f.then([](const ApiResponse<Json> &r) { return r.success; });
}
template <typename T>
QFuture<bool> listed(QFuture<QList<T>> f)
{
    return f.then([](const QList<T> &rows) { return rows.size() == 1; });
}

template <class Api>
void addCallRows(const QList<ClientCall<Api>> &calls)
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < calls.size(); ++i)
        QTest::newRow(calls[i].name) << i;
}

// Runs the call and checks that exactly one request went out, as the row says (a body
// of "<multipart>" is left to the caller).
template <class Api>
void checkCall(const ClientCall<Api> &call, const Api &api, const StubBackend &stub)
{
    QVERIFY(test::await(call.run(api)));
    QCOMPARE(stub.requests().size(), 1);
    const RecordedRequest r = stub.lastRequest();
    QCOMPARE(r.method, call.method);
    QCOMPARE(r.rawTarget, call.target);
    if (call.body != "<multipart>")
        QCOMPARE(r.body, call.body);
}

} // namespace velto::test

#include "api_service.h"

#include "app_config.h"
#include "device_helper.h"
#include "future_helper.h"
#include "json_limits.h"
#include "local_storage.h"
#include "log_masking.h"
#include "net_log.h"
#include "url_encoding.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QHostAddress>
#include <QHttpMultiPart>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPromise>
#include <QThread>
#include <QThreadStorage>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <QtConcurrent/QtConcurrentRun>

#include <deque>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <nlohmann/json.hpp>

namespace velto {

Q_LOGGING_CATEGORY(lcNet, "velto.net")
// Off unless switched on, in every build: bodies hold patients', users' and bank data.
Q_LOGGING_CATEGORY(lcNetBody, "velto.net.body", QtInfoMsg)

const QString ApiService::fetchFailure = QStringLiteral("Error fetching data");
const QString ApiService::postFailure = QStringLiteral("Error posting data");

namespace {

const QStringList kTokenlessPaths = {
    QStringLiteral("/user/auth/v1/signin"),
    QStringLiteral("/user/auth/v1/refresh-token"),
    QStringLiteral("/user/v1/register/provider"),
    QStringLiteral("/user/auth/v1/verify-security-code"),
    QStringLiteral("/user/auth/v1/update-password"),
    QStringLiteral("/user/auth/v1/verification-modes"),
    QStringLiteral("/user/auth/v1/validate-principle"),
    QStringLiteral("/user/auth/v1/pending-verifications"),
    QStringLiteral("/user/auth/v1/send-security-code"),
};

int g_connectTimeoutMs = 10000;
int g_receiveTimeoutMs = 10000;

QByteArray methodName(ApiService::Method method)
{
    switch (method) {
    case ApiService::Method::Get: return "GET";
    case ApiService::Method::Post: return "POST";
    case ApiService::Method::Put: return "PUT";
    case ApiService::Method::Delete: return "DELETE";
    }
    return "GET";
}

// A "." or ".." segment (also percent-encoded) would be folded away on its way to the
// server and so reach another resource than the one the caller built.
bool hasDotSegment(const QString &url)
{
    QString path = url.left(url.indexOf(u'?'));
    path = path.left(path.indexOf(u'#'));
    const qsizetype schemeEnd = path.indexOf(QLatin1String("://"));
    if (schemeEnd >= 0)
        path = path.mid(path.indexOf(u'/', schemeEnd + 3));
    const QStringList segments = path.split(u'/');
    for (const QString &segment : segments) {
        const QString decoded = QUrl::fromPercentEncoding(segment.toUtf8());
        if (decoded == QLatin1String(".") || decoded == QLatin1String(".."))
            return true;
    }
    return false;
}

bool isLoopback(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

using netlog::say;
using netlog::sayBody;
using netlog::showingBodies;

QFuture<HttpResult> ready(HttpResult result)
{
    return QtFuture::makeReadyFuture(std::move(result));
}

// A worker thread with an event loop of its own (the background position reporter)
// sends from there: on its own network manager and answer queue, with the session's
// headers read on the application's thread, the session store's one owner.
bool onAppThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

qsizetype g_workerDecodeBytes = ApiService::kWorkerDecodeBytes;
// Bodies from this size on give their freed document's memory back to the system.
constexpr qsizetype kReleaseAfterBytes = 1024 * 1024;

// What the console lines of one exchange name: method and path (no query: names and
// searches ride in it), and when the request left.
struct Exchange
{
    QString what;
    QElapsedTimer clock;
};

// The console line of a finished exchange: status, method, path, time taken and, for a
// failure, its message. Never the body.
QString responseLine(const HttpResult &result, const Exchange &exchange, qint64 ms)
{
    if (!result.ok())
        return QStringLiteral("❌ Error: %1 - %2 (%3 in %4 ms)")
            .arg(result.status ? QString::number(result.status) : QStringLiteral("null"), result.errorText,
                 exchange.what)
            .arg(ms);
    return QStringLiteral("✅ Response: %1 - %2 in %3 ms").arg(result.status).arg(exchange.what).arg(ms);
}

// A JSON answer decoded, with its body line when bodies are shown, and read by the
// caller's reading. Pure: runs on a worker for large bodies (parsing a megabyte takes about
// 15 ms, masking walks it again, and reading it into records and freeing the document take
// as long again).
struct Decoded
{
    HttpResult result;
    QString bodyLine;
};

Decoded decodeAndRead(HttpResult result, bool withBody, const ApiService::Reading &read)
{
    Decoded out;
    const QByteArray &body = result.body;
    QString error;
    if (!jsonNestingWithin(body)) {
        error = QStringLiteral("The answer nests deeper than %1 levels").arg(maxJsonDepth);
    } else {
        auto json = std::make_shared<Json>(parseJsonText(body));
        if (json->is_discarded())
            error = QStringLiteral("The answer is not valid JSON");
        else
            result.json = std::move(json);
    }
    if (!result.json) {
        result.failure = HttpResult::Failure::BadBody;
        result.errorText = error;
    } else if (withBody) {
        out.bodyLine = QStringLiteral("Response body: ") + maskedJson(*result.json);
    }
    if (read)
        read(result);
    out.result = std::move(result);
    return out;
}

// A large document freed on a worker leaves its pages in that thread's malloc arena,
// resident until the arena happens to reuse them: a megabyte answer takes several times its
// size as a document. Hand them back once it is gone.
void releaseFreedMemory(qsizetype bodyBytes)
{
#if defined(__GLIBC__)
    if (bodyBytes >= kReleaseAfterBytes)
        malloc_trim(0);
#else
    Q_UNUSED(bodyBytes);
#endif
}

// Answers reach their callers in the order their replies finished, also when a large
// body is still being decoded on a worker: a later answer waits for it. One queue per
// sending thread.
class AnswerQueue
{
public:
    struct Slot
    {
        std::shared_ptr<QPromise<HttpResult>> promise;
        std::optional<HttpResult> result;
        QString line;
        QString bodyLine;
    };

    static AnswerQueue &instance()
    {
        static thread_local AnswerQueue queue;
        return queue;
    }

    std::shared_ptr<Slot> enqueue(std::shared_ptr<QPromise<HttpResult>> promise)
    {
        auto slot = std::make_shared<Slot>();
        slot->promise = std::move(promise);
        m_slots.push_back(slot);
        return slot;
    }

    void settle(const std::shared_ptr<Slot> &slot, HttpResult result, const QString &line, const QString &bodyLine)
    {
        slot->result = std::move(result);
        slot->line = line;
        slot->bodyLine = bodyLine;
        if (m_flushing)
            return; // the running flush takes it
        m_flushing = true;
        while (!m_slots.empty() && m_slots.front()->result) {
            const std::shared_ptr<Slot> next = std::move(m_slots.front());
            m_slots.pop_front();
            say(next->line);
            if (!next->bodyLine.isEmpty())
                sayBody(next->bodyLine);
            next->promise->addResult(std::move(*next->result));
            next->promise->finish(); // continuations may start and settle other requests
        }
        m_flushing = false;
    }

private:
    std::deque<std::shared_ptr<Slot>> m_slots;
    bool m_flushing = false;
};

// Fires one request and settles the promise when the reply ends or a time-out hits.
void fire(const std::shared_ptr<QPromise<HttpResult>> &promise, QNetworkRequest request, const QByteArray &verb,
          const QByteArray &payload, const MultipartForm *form, const ApiService::Reading &read,
          std::shared_ptr<const Exchange> exchange)
{
    QNetworkAccessManager &nam = ApiService::network();
    QNetworkReply *reply = nullptr;
    if (form) {
        auto *multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        for (const MultipartForm::Part &part : form->parts) {
            QHttpPart httpPart;
            QString disposition = QStringLiteral("form-data; name=\"%1\"").arg(part.name);
            if (!part.fileName.isEmpty()) {
                disposition += QStringLiteral("; filename=\"%1\"").arg(part.fileName);
                httpPart.setHeader(QNetworkRequest::ContentTypeHeader, part.contentType.isEmpty()
                                                                           ? QStringLiteral("application/octet-stream")
                                                                           : part.contentType);
            }
            httpPart.setHeader(QNetworkRequest::ContentDispositionHeader, disposition);
            httpPart.setBody(part.data);
            multipart->append(httpPart);
        }
        request.setHeader(QNetworkRequest::ContentTypeHeader, QVariant());
        reply = nam.post(request, multipart);
        multipart->setParent(reply);
    } else if (verb == "GET") {
        reply = nam.get(request);
    } else if (verb == "DELETE") {
        reply = nam.deleteResource(request);
    } else {
        reply = nam.sendCustomRequest(request, verb, payload);
    }

    // Connect time-out until the request is out, then a receive time-out that each
    // arriving chunk restarts. Sending a body has no time-out of its own: the wait for
    // the answer starts once the whole body has left (requestSent comes with the first
    // chunk of a large body).
    auto *timer = new QTimer(reply);
    timer->setSingleShot(true);
    auto timedOut = std::make_shared<HttpResult::Failure>(HttpResult::Failure::None);
    auto phase = std::make_shared<HttpResult::Failure>(HttpResult::Failure::ConnectTimeout);
    auto uploading = std::make_shared<bool>(false);
    QObject::connect(timer, &QTimer::timeout, reply, [reply, timedOut, phase] {
        *timedOut = *phase;
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::uploadProgress, timer,
                     [timer, phase, uploading](qint64 sent, qint64 total) {
                         if (sent <= 0 || total <= 0)
                             return;
                         *phase = HttpResult::Failure::ReceiveTimeout;
                         *uploading = sent < total;
                         if (*uploading)
                             timer->stop();
                         else
                             timer->start(g_receiveTimeoutMs);
                     });
    QObject::connect(reply, &QNetworkReply::requestSent, timer, [timer, phase, uploading] {
        *phase = HttpResult::Failure::ReceiveTimeout;
        if (!*uploading)
            timer->start(g_receiveTimeoutMs);
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, timer, [timer, phase] {
        *phase = HttpResult::Failure::ReceiveTimeout;
        timer->start(g_receiveTimeoutMs);
    });
    timer->start(g_connectTimeoutMs);

    QObject::connect(reply, &QNetworkReply::finished, reply, [promise, reply, timer, timedOut, read, exchange] {
        timer->stop();
        const qint64 ms = exchange->clock.elapsed();
        reply->deleteLater();
        const auto slot = AnswerQueue::instance().enqueue(promise);
        HttpResult result;
        result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // An aborted reply (a time-out, a cancel) is closed and has nothing to read.
        if (reply->isOpen())
            result.body = reply->readAll();
        bool decode = false;
        if (*timedOut != HttpResult::Failure::None) {
            result.failure = *timedOut;
            result.errorText = *timedOut == HttpResult::Failure::ConnectTimeout
                                   ? QStringLiteral("The connection timed out")
                                   : QStringLiteral("The server did not answer in time");
        } else if (reply->error() == QNetworkReply::OperationCanceledError) {
            result.failure = HttpResult::Failure::Cancelled;
            result.errorText = QStringLiteral("The request was cancelled");
        } else if (result.status != 0 && (result.status < 200 || result.status > 299)) {
            result.failure = HttpResult::Failure::BadResponse;
            result.errorText = QStringLiteral("Http status error [%1]").arg(result.status);
        } else if (reply->error() != QNetworkReply::NoError) {
            result.failure = HttpResult::Failure::Transport;
            // Some of Qt's texts name the whole address, query values included.
            result.errorText = withUrlMasked(reply->errorString(), reply->url());
        } else if (reply->header(QNetworkRequest::ContentTypeHeader)
                       .toString()
                       .contains(QLatin1String("json"), Qt::CaseInsensitive) &&
                   !result.body.isEmpty()) {
            decode = true;
        } else if (!result.body.isEmpty()) {
            // A body that is not JSON is kept as text, as a JSON string.
            result.json = std::make_shared<Json>(result.body.toStdString());
        }

        const bool withBody = showingBodies();
        if (!decode) {
            const QString line = responseLine(result, *exchange, ms);
            // A file (a report, an invoice) is named by its size only.
            const QString type = reply->header(QNetworkRequest::ContentTypeHeader).toString();
            const bool text = type.startsWith(QLatin1String("text/")) ||
                              type.contains(QLatin1String("json"), Qt::CaseInsensitive);
            const QString bodyLine = !withBody || result.body.isEmpty() ? QString()
                                     : text ? QStringLiteral("Response body: ") + maskedBody(result.body)
                                            : QStringLiteral("Response body: (%1 bytes)").arg(result.body.size());
            if (read)
                read(result);
            AnswerQueue::instance().settle(slot, std::move(result), line, bodyLine);
            return;
        }
        if (result.body.size() < g_workerDecodeBytes || !onAppThread()) {
            Decoded decoded = decodeAndRead(std::move(result), withBody, read);
            const QString line = responseLine(decoded.result, *exchange, ms);
            AnswerQueue::instance().settle(slot, std::move(decoded.result), line, decoded.bodyLine);
            return;
        }
        // Decoded and read on a worker, where the document is freed too; the answer waits
        // in its place in the queue meanwhile.
        const auto decodeReadAndRelease = [](HttpResult result, bool withBody, const ApiService::Reading &read) {
            const qsizetype size = result.body.size();
            Decoded decoded = decodeAndRead(std::move(result), withBody, read);
            if (!decoded.result.json)
                releaseFreedMemory(size);
            return decoded;
        };
        continueWith(QtConcurrent::run(decodeReadAndRelease, std::move(result), withBody, read),
                     QCoreApplication::instance(), [slot, exchange, ms](Decoded decoded) {
                         const QString line = responseLine(decoded.result, *exchange, ms);
                         AnswerQueue::instance().settle(slot, std::move(decoded.result), line, decoded.bodyLine);
                     });
    });

    // The reply hands its request to the network thread on a later turn of this thread's
    // event loop; a page that asks for its rows as it is made would hold the request
    // back until it has been made and drawn. Hand it over now.
    QCoreApplication::sendPostedEvents(reply, QEvent::MetaCall);
}

} // namespace

MultipartForm &MultipartForm::addField(const QString &name, const QString &value)
{
    parts.append({name, value.toUtf8(), QString(), QString()});
    return *this;
}

MultipartForm &MultipartForm::addFile(const QString &name, const QString &fileName, const QByteArray &data,
                                      const QString &contentType)
{
    parts.append({name, data, fileName, contentType});
    return *this;
}

QString MultipartForm::summary() const
{
    QStringList items;
    for (const Part &part : parts) {
        if (part.fileName.isEmpty())
            items << QStringLiteral("%1 (field, %2 bytes)").arg(part.name).arg(part.data.size());
        else
            items << QStringLiteral("%1 (file %2, %3 bytes)").arg(part.name, part.fileName).arg(part.data.size());
    }
    return QStringLiteral("multipart form: ") + items.join(QStringLiteral(", "));
}

ApiService::ApiService(AppConfig *config)
{
    const AppConfig &cfg = config ? *config : AppConfig::instance();
    m_baseUrl = cfg.get(QStringLiteral("API_BASE_URL")).value_or(QString());
}

namespace {
// The service keeps no state beyond the token: a cookie that one answer sets must not
// ride on later requests, least of all into the next user's after a sign-out.
class NoCookieJar : public QNetworkCookieJar
{
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    QList<QNetworkCookie> cookiesForUrl(const QUrl &) const override { return {}; }
    bool setCookiesFromUrl(const QList<QNetworkCookie> &, const QUrl &) override { return false; }
};
} // namespace

QNetworkAccessManager &ApiService::network()
{
    const auto make = [] {
        auto *nam = new QNetworkAccessManager();
        // Our own timers decide time-outs; TLS verification stays as Qt sets it (on).
        nam->setTransferTimeout(0);
        nam->setCookieJar(new NoCookieJar(nam));
        return nam;
    };
    if (onAppThread()) {
        static QNetworkAccessManager *manager = make();
        return *manager;
    }
    // A manager serves only its own thread; this one goes when its thread ends.
    static QThreadStorage<QNetworkAccessManager *> perThread;
    if (!perThread.hasLocalData())
        perThread.setLocalData(make());
    return *perThread.localData();
}

void ApiService::setTimeouts(int connectMs, int receiveMs)
{
    g_connectTimeoutMs = connectMs;
    g_receiveTimeoutMs = receiveMs;
}

void ApiService::setWorkerDecodeThreshold(qsizetype bytes)
{
    g_workerDecodeBytes = bytes;
}

bool ApiService::isTokenless(const QString &endpoint)
{
    return kTokenlessPaths.contains(endpoint);
}

QString ApiService::resolve(const QString &endpoint) const
{
    if (endpoint.startsWith(QLatin1String("http:")) || endpoint.startsWith(QLatin1String("https:")))
        return endpoint;
    // A path without its leading "/" (a registry miss leaves "null/...") still lands
    // under the base URL, not glued to its host.
    QString url = m_baseUrl + (endpoint.startsWith(u'/') ? QString() : QStringLiteral("/")) + endpoint;
    // A doubled "/" after the scheme collapses to one.
    const qsizetype schemeEnd = url.indexOf(QLatin1String("://"));
    const qsizetype start = schemeEnd < 0 ? 0 : schemeEnd + 3;
    for (qsizetype i = url.indexOf(QLatin1String("//"), start); i >= 0; i = url.indexOf(QLatin1String("//"), i))
        url.remove(i, 1);
    return url;
}

QFuture<HttpResult> ApiService::send(Method method, const QString &endpoint, const Json *body,
                                     const MultipartForm *form) const
{
    return send(method, endpoint, body, form, Reading());
}

QFuture<HttpResult> ApiService::send(Method method, const QString &endpoint, const Json *body,
                                     const MultipartForm *form, Reading read) const
{
    const bool whole = endpoint.startsWith(QLatin1String("http:")) || endpoint.startsWith(QLatin1String("https:"));
    if (m_baseUrl.isEmpty() && !whole) {
        say(QStringLiteral("🚨 API_BASE_URL is missing from the environment file and the remote settings: %1 not sent")
                .arg(endpoint.left(endpoint.indexOf(u'?'))));
        HttpResult r;
        r.failure = HttpResult::Failure::NotConfigured;
        r.errorText = QStringLiteral("API_BASE_URL is not configured");
        return ready(r);
    }
    const QString resolved = resolve(endpoint);
    if (hasDotSegment(resolved)) {
        say(QStringLiteral("🚨 Refusing a request whose path has a \".\" or \"..\" segment: %1")
                .arg(endpoint.left(endpoint.indexOf(u'?'))));
        HttpResult r;
        r.failure = HttpResult::Failure::InsecureScheme;
        r.errorText = QStringLiteral("The request path is not valid");
        return ready(r);
    }
    const QUrl url(resolved, QUrl::TolerantMode);
    if (!url.isValid() || (url.scheme() != QLatin1String("https") &&
                           !(url.scheme() == QLatin1String("http") && isLoopback(url.host())))) {
        say(QStringLiteral("🚨 Refusing to send a request over an insecure or invalid URL: %1")
                .arg(url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery)));
        HttpResult r;
        r.failure = HttpResult::Failure::InsecureScheme;
        r.errorText = QStringLiteral("Plain HTTP is only allowed to this computer");
        return ready(r);
    }

    const QByteArray verb = form ? QByteArrayLiteral("POST") : methodName(method);
    const bool tokenless = isTokenless(endpoint);
    const QByteArray payload = body ? QByteArray::fromStdString(body->dump()) : QByteArray();
    const bool withBody = showingBodies();
    const QString bodyLine = !withBody ? QString() : form ? form->summary() : (body ? maskedJson(*body) : QString());
    // The form is copied: the caller's object may be gone when the request leaves.
    auto formCopy = form ? std::make_shared<MultipartForm>(*form) : nullptr;
    auto exchange = std::make_shared<Exchange>();
    exchange->what = QString::fromLatin1(verb) + u' ' + url.path();

    auto promise = std::make_shared<QPromise<HttpResult>>();
    QFuture<HttpResult> future = promise->future();
    promise->start();

    // Continuations run where the awaited step finished: every step finishes on the UI
    // thread, and a ready step then costs no extra trip through the event loop.
    const auto prepare = [=](const std::function<void(const QNetworkRequest &)> &launch) {
        LocalStorage::getToken()
            .onFailed([](const std::exception &) { return std::optional<QString>(); })
            .then([=](const std::optional<QString> &token) {
                if (tokenless)
                    say(QStringLiteral("the endpoint is whitelisted for not to send bearer token"));
                else if (!token || token->isEmpty())
                    say(QStringLiteral("No token found in api service"));
                DeviceHelper::getSessionDeviceId()
                    .then([=](const QString &deviceId) {
                        QNetworkRequest request(url);
                        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
                        const bool bearer = !tokenless && token && !token->isEmpty();
                        if (bearer)
                            request.setRawHeader("Authorization", "Bearer " + token->toUtf8());
                        request.setRawHeader("X-Device-Type", "desktop");
                        request.setRawHeader("X-Device-Id", deviceId.toUtf8());
                        say(QStringLiteral("➡️ [%1] %2").arg(QString::fromLatin1(verb), maskedUrl(url, true)));
                        if (withBody) {
                            if (url.hasQuery())
                                sayBody(QStringLiteral("Address: ") + maskedUrl(url, false));
                            QStringList headers{QStringLiteral("Content-Type: application/json")};
                            if (bearer)
                                headers << QStringLiteral("Authorization: %1").arg(QLatin1String(kMask));
                            headers << QStringLiteral("X-Device-Type: desktop")
                                    << QStringLiteral("X-Device-Id: %1").arg(deviceId);
                            sayBody(QStringLiteral("Headers: {%1}").arg(headers.join(QStringLiteral(", "))));
                            if (!bodyLine.isEmpty())
                                sayBody(QStringLiteral("Body: ") + bodyLine);
                        }
                        exchange->clock.start();
                        launch(request);
                    })
                    .onFailed([promise](const std::exception &e) {
                        say(QStringLiteral("🚨 Unknown Error: %1").arg(QString::fromUtf8(e.what())));
                        HttpResult r;
                        r.failure = HttpResult::Failure::Transport;
                        r.errorText = QString::fromUtf8(e.what());
                        promise->addResult(r);
                        promise->finish();
                    });
            });
    };
    if (onAppThread()) {
        prepare([=](const QNetworkRequest &request) {
            fire(promise, request, verb, payload, formCopy.get(), read, exchange);
        });
        return future;
    }
    auto prepared = std::make_shared<QPromise<QNetworkRequest>>();
    prepared->start();
    // Watched on this thread's manager: when the thread ends first, the request is dropped.
    auto *watcher = new QFutureWatcher<QNetworkRequest>(&network());
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, [=] {
        watcher->deleteLater();
        if (watcher->future().resultCount() > 0)
            fire(promise, watcher->future().result(), verb, payload, formCopy.get(), read, exchange);
    });
    watcher->setFuture(prepared->future());
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [prepare, prepared] {
            prepare([prepared](const QNetworkRequest &request) {
                prepared->addResult(request);
                prepared->finish();
            });
        },
        Qt::QueuedConnection);
    return future;
}

namespace {
// The verbs without a reader read the answer with the raw envelope reader.
QFuture<ApiResponse<Json>> rawEnvelope(QFuture<HttpResult> exchange, const QString &failure)
{
    return exchange.then([failure](const HttpResult &r) {
        if (!r.ok() || !r.json || !r.json->is_object())
            return ApiResponse<Json>::failure(failure);
        try {
            return readRawEnvelope(*r.json);
        } catch (const std::exception &e) {
            say(QStringLiteral("Response does not read: ") + QString::fromUtf8(e.what()));
            return ApiResponse<Json>::failure(failure);
        }
    });
}
} // namespace

QFuture<ApiResponse<Json>> ApiService::get(const QString &endpoint) const
{
    return rawEnvelope(send(Method::Get, endpoint), fetchFailure);
}

QFuture<ApiResponse<Json>> ApiService::post(const QString &endpoint, const Json &body) const
{
    return rawEnvelope(send(Method::Post, endpoint, &body), postFailure);
}

QFuture<ApiResponse<Json>> ApiService::put(const QString &endpoint, const Json &body) const
{
    return rawEnvelope(send(Method::Put, endpoint, &body), postFailure);
}

QFuture<ApiResponse<Json>> ApiService::del(const QString &endpoint) const
{
    return rawEnvelope(send(Method::Delete, endpoint), postFailure);
}

QFuture<Json> ApiService::getAny(const QString &endpoint) const
{
    return getAnyAsIs<Json>(endpoint, [](const Json &body) { return body; });
}

QFuture<QByteArray> ApiService::downloadFile(const QString &endpoint, const QVariantMap &query) const
{
    QUrl url(endpoint, QUrl::TolerantMode);
    QUrlQuery merged(url);
    bool changed = false;
    for (auto it = query.cbegin(); it != query.cend(); ++it) {
        if (it.value().isNull() || !it.value().isValid())
            continue;
        merged.removeAllQueryItems(it.key());
        merged.addQueryItem(queryValue(it.key()), queryValue(it.value().toString()));
        changed = true;
    }
    if (changed)
        url.setQuery(merged.query(QUrl::FullyEncoded), QUrl::StrictMode);
    return send(Method::Get, url.toString(QUrl::FullyEncoded)).then([](const HttpResult &r) {
        if (r.ok()) {
            const auto refused = r.json ? refusal(*r.json, fetchFailure) : std::nullopt;
            if (!refused)
                return r.body;
            say(QStringLiteral("🚨 Error: %1 - %2").arg(r.status).arg(*refused));
            return QByteArray();
        }
        switch (r.failure) {
        case HttpResult::Failure::ConnectTimeout: say(QStringLiteral("🚨 Connection Timeout")); break;
        case HttpResult::Failure::ReceiveTimeout: say(QStringLiteral("🚨 Receive Timeout")); break;
        case HttpResult::Failure::Cancelled: say(QStringLiteral("🚨 Request Cancelled")); break;
        case HttpResult::Failure::BadResponse:
            say(QStringLiteral("🚨 Error: %1 - %2").arg(r.status).arg(r.errorText));
            if (showingBodies())
                sayBody(QStringLiteral("Error body: ") + maskedBody(r.body));
            break;
        case HttpResult::Failure::NotConfigured:
        case HttpResult::Failure::InsecureScheme: say(QStringLiteral("🚨 Unknown Error: ") + r.errorText); break;
        default: say(QStringLiteral("🚨 Unexpected Error: ") + r.errorText); break;
        }
        return QByteArray();
    });
}

bool ApiService::isObject(const Json &json)
{
    return json.is_object();
}
bool ApiService::isArray(const Json &json)
{
    return json.is_array();
}
const Json &ApiService::at(const Json &array, qsizetype index)
{
    return array.at(size_t(index));
}
qsizetype ApiService::size(const Json &array)
{
    return qsizetype(array.size());
}

void ApiService::logFailure(const QString &prefix, const std::exception &e)
{
    say(prefix + QString::fromUtf8(e.what()));
}

void ApiService::logResponse(const HttpResult &result)
{
    if (result.ok() && showingBodies())
        sayBody(QStringLiteral("Response: ") + maskedBody(result.body));
}

void ApiService::dropBody(HttpResult &result)
{
    if (!showingBodies())
        result.body = QByteArray();
}

QString ApiService::causeOf(const HttpResult &result)
{
    // A refusal with a failure status usually says why in its body ({"message": "..."});
    // that is the cause a user can act on, the status is not. A large body is not read.
    constexpr qsizetype kMaxRefusalBytes = 64 * 1024;
    if (result.failure == HttpResult::Failure::BadResponse && !result.body.isEmpty() &&
        result.body.size() <= kMaxRefusalBytes) {
        const Json body = parseOutsideJson(result.body);
        if (body.is_object()) {
            const auto message = body.find("message");
            if (message != body.end() && message->is_string()) {
                const QString text = QString::fromStdString(message->get<std::string>()).simplified();
                if (!text.isEmpty())
                    return text;
            }
        }
    }
    return result.errorText;
}

const Json *ApiService::uploadData(const Json &body, bool *refused, QString *message)
{
    if (body.is_object()) {
        if (body.contains("data"))
            return nullptr;
        if (const auto text = refusal(body, postFailure)) {
            *refused = true;
            *message = *text;
            return nullptr;
        }
    }
    return &body;
}

std::optional<QString> ApiService::refusal(const Json &body, const QString &fallback)
{
    if (!body.is_object())
        return std::nullopt;
    const auto success = body.find("success");
    if (success == body.end() || !success->is_boolean() || success->get<bool>())
        return std::nullopt;
    const auto text = body.find("message");
    if (text == body.end() || !text->is_string() || text->get_ref<const std::string &>().empty())
        return fallback;
    return QString::fromStdString(text->get<std::string>());
}

} // namespace velto

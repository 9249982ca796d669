#pragma once

#include "api_response.h"
#include "json_fwd.h"

#include <QByteArray>
#include <QFuture>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace velto {

class AppConfig;

// A multipart form built by the caller; file bytes are never printed.
struct MultipartForm
{
    struct Part
    {
        QString name;
        QByteArray data;
        QString fileName;    // empty for a plain field
        QString contentType; // empty: application/octet-stream for files
    };
    QList<Part> parts;

    MultipartForm &addField(const QString &name, const QString &value);
    MultipartForm &addFile(const QString &name, const QString &fileName, const QByteArray &data,
                           const QString &contentType = QString());
    QString summary() const;
};

// The outcome of one exchange, before any envelope reading.
struct HttpResult
{
    enum class Failure {
        None,
        NotConfigured,  // no base URL
        InsecureScheme, // plain http to a host that is not loopback
        ConnectTimeout,
        ReceiveTimeout,
        Cancelled,
        BadResponse, // status outside 200..299
        BadBody,     // a JSON content type whose body does not parse or nests too deep
        Transport,   // any other client error
    };
    Failure failure = Failure::None;
    int status = 0;
    QByteArray body;
    std::shared_ptr<const Json> json; // the decoded body when the answer is JSON
    QString errorText;
    bool ok() const { return failure == Failure::None; }
};

// Every REST request passes here: base URL, bearer token, device headers, time-outs,
// one console line per request, response and error (credentials masked), and the
// turning of answers into envelopes, raw values, lists or bytes.
// An ApiService is light: build one per call; requests outlive the object.
class ApiService
{
public:
    explicit ApiService(AppConfig *config = nullptr);

    // Envelope verbs: never fail; failures answer success false and a fixed message.
    template <typename T>
    QFuture<ApiResponse<T>> get(const QString &endpoint, Reader<T> reader) const;
    QFuture<ApiResponse<Json>> get(const QString &endpoint) const;
    template <typename T>
    QFuture<ApiResponse<T>> post(const QString &endpoint, const Json &body, Reader<T> reader) const;
    QFuture<ApiResponse<Json>> post(const QString &endpoint, const Json &body) const;
    template <typename T>
    QFuture<ApiResponse<T>> put(const QString &endpoint, const Json &body, Reader<T> reader) const;
    QFuture<ApiResponse<Json>> put(const QString &endpoint, const Json &body) const;
    template <typename T>
    QFuture<ApiResponse<T>> del(const QString &endpoint, Reader<T> reader) const;
    QFuture<ApiResponse<Json>> del(const QString &endpoint) const;
    template <typename T>
    QFuture<ApiResponse<T>> uploadFile(const QString &endpoint, const MultipartForm &form, Reader<T> reader) const;

    // Raw verbs: the future fails with ApiError on any failure. A body that says
    // "success": false is a failure too, with the server's message, except for getAny
    // without a reader, which answers the body as it came.
    template <typename T>
    QFuture<T> getAny(const QString &endpoint, Reader<T> reader) const;
    QFuture<Json> getAny(const QString &endpoint) const;
    template <typename T>
    QFuture<T> postAny(const QString &endpoint, const Json &body, Reader<T> reader) const;
    // getAny whose reader takes the body as it came, one that says it failed included.
    template <typename T>
    QFuture<T> getAnyAsIs(const QString &endpoint, Reader<T> reader) const;
    template <typename T>
    QFuture<QList<T>> getList(const QString &endpoint, Reader<T> reader) const;
    // Bytes of the answer; any failure answers an empty array, and so does a JSON answer
    // that says "success": false (never saved as the file asked for).
    QFuture<QByteArray> downloadFile(const QString &endpoint, const QVariantMap &query = {}) const;

    // The bare exchange with every header and console line, for callers that read
    // the answer themselves.
    enum class Method { Get, Post, Put, Delete };
    QFuture<HttpResult> send(Method method, const QString &endpoint, const Json *body = nullptr,
                             const MultipartForm *form = nullptr) const;
    // A step run on an answer as soon as it is in: for a large JSON body on the worker that
    // decoded it. It may take what it needs and drop the document (result.json).
    using Reading = std::function<void(HttpResult &result)>;

    QString baseUrl() const { return m_baseUrl; }
    bool isConfigured() const { return !m_baseUrl.isEmpty(); }
    // The URL a path resolves to (a whole URL stays as it is).
    QString resolve(const QString &endpoint) const;

    // Paths that never carry the bearer token.
    static bool isTokenless(const QString &endpoint);
    static QNetworkAccessManager &network();
    // Time-outs (10 s each); tests shorten them.
    static void setTimeouts(int connectMs, int receiveMs);
    // JSON bodies of this size and more (32 KiB by default: a page of a hundred orders is
    // over 150 KiB and takes the UI thread several milliseconds to parse) are decoded on a
    // worker thread; the answers still reach their callers in the order the replies finished.
    static constexpr qsizetype kWorkerDecodeBytes = 32 * 1024;
    static void setWorkerDecodeThreshold(qsizetype bytes);

    static const QString fetchFailure; // "Error fetching data"
    static const QString postFailure;  // "Error posting data"

private:
    // Non-template halves of the templates below.
    static bool isObject(const Json &json);
    static bool isArray(const Json &json);
    static const Json &at(const Json &array, qsizetype index);
    static qsizetype size(const Json &array);
    // Prints the line: the prefix, then the cause.
    static void logFailure(const QString &prefix, const std::exception &e);
    static void logResponse(const HttpResult &result);
    // Frees the body once read unless the body line still wants it.
    static void dropBody(HttpResult &result);
    static QString causeOf(const HttpResult &result);
    static const Json *uploadData(const Json &body, bool *refused, QString *message);
    // A 2xx body that says "success": false is a refusal, whatever else it holds: the
    // server's message (fallback when it gives none), or none for any other body.
    static std::optional<QString> refusal(const Json &body, const QString &fallback);

    // The raw verbs' reading: the reader's result, or ApiError(prefix + the cause). With
    // refusalFails, a body that says it failed fails with the server's message (callers
    // that read the envelope themselves take it as it came).
    template <typename T>
    static T readAny(const HttpResult &result, const Reader<T> &reader, const QString &prefix, bool refusalFails);
    // The same without the body line: pure, so it may run on a decoding worker.
    template <typename T>
    static T readAnyBody(const HttpResult &result, const Reader<T> &reader, const QString &prefix, bool refusalFails);
    template <typename T>
    QFuture<T> anyCall(Method method, const QString &endpoint, const Json *body, Reader<T> reader,
                       const QString &prefix, bool refusalFails = true) const;

    template <typename T>
    static ApiResponse<T> toEnvelope(const HttpResult &result, const Reader<T> &reader, const QString &failure);
    template <typename T>
    QFuture<ApiResponse<T>> envelopeCall(Method method, const QString &endpoint, const Json *body, Reader<T> reader,
                                         const QString &failure) const;

    // send() with a reading step (none when the request never left).
    QFuture<HttpResult> send(Method method, const QString &endpoint, const Json *body, const MultipartForm *form,
                             Reading read) const;

    QString m_baseUrl;
};

// ---- templates ----

template <typename T>
ApiResponse<T> ApiService::toEnvelope(const HttpResult &result, const Reader<T> &reader, const QString &failure)
{
    if (!result.ok() || !result.json || !isObject(*result.json))
        return ApiResponse<T>::failure(failure);
    try {
        return readEnvelope<T>(*result.json, reader);
    } catch (const std::exception &e) {
        logFailure(QStringLiteral("Response does not read: "), e);
        return ApiResponse<T>::failure(failure);
    }
}

template <typename T>
QFuture<ApiResponse<T>> ApiService::envelopeCall(Method method, const QString &endpoint, const Json *body,
                                                 Reader<T> reader, const QString &failure) const
{
    // The envelope is read where the body was decoded (a worker for a large one), and the
    // document freed there; an answer that never got that far is read here.
    auto read = std::make_shared<std::optional<ApiResponse<T>>>();
    const Reading reading = [reader, failure, read](HttpResult &r) {
        *read = toEnvelope<T>(r, reader, failure);
        r.json.reset();
    };
    return send(method, endpoint, body, nullptr, reading)
        .then([reader = std::move(reader), failure, read](const HttpResult &r) {
            return *read ? std::move(**read) : toEnvelope<T>(r, reader, failure);
        });
}

template <typename T>
QFuture<ApiResponse<T>> ApiService::get(const QString &endpoint, Reader<T> reader) const
{
    return envelopeCall<T>(Method::Get, endpoint, nullptr, std::move(reader), fetchFailure);
}

template <typename T>
QFuture<ApiResponse<T>> ApiService::post(const QString &endpoint, const Json &body, Reader<T> reader) const
{
    return envelopeCall<T>(Method::Post, endpoint, &body, std::move(reader), postFailure);
}

template <typename T>
QFuture<ApiResponse<T>> ApiService::put(const QString &endpoint, const Json &body, Reader<T> reader) const
{
    return envelopeCall<T>(Method::Put, endpoint, &body, std::move(reader), postFailure);
}

template <typename T>
QFuture<ApiResponse<T>> ApiService::del(const QString &endpoint, Reader<T> reader) const
{
    return envelopeCall<T>(Method::Delete, endpoint, nullptr, std::move(reader), postFailure);
}

template <typename T>
QFuture<ApiResponse<T>> ApiService::uploadFile(const QString &endpoint, const MultipartForm &form,
                                               Reader<T> reader) const
{
    return send(Method::Post, endpoint, nullptr, &form).then([reader = std::move(reader)](const HttpResult &r) {
        if (!r.ok() || !r.json)
            return ApiResponse<T>::failure(postFailure);
        try {
            bool refused = false;
            QString message;
            const Json *whole = uploadData(*r.json, &refused, &message);
            if (refused) // a 2xx answer that says it failed is a failure, not an empty success
                return ApiResponse<T>::failure(message);
            if (!whole)
                return readEnvelope<T>(*r.json, reader);
            return ApiResponse<T>{true, QString(), reader(*whole)};
        } catch (const std::exception &e) {
            logFailure(QStringLiteral("Upload answer does not read: "), e);
            return ApiResponse<T>::failure(postFailure);
        }
    });
}

template <typename T>
T ApiService::readAny(const HttpResult &result, const Reader<T> &reader, const QString &prefix, bool refusalFails)
{
    logResponse(result);
    return readAnyBody<T>(result, reader, prefix, refusalFails);
}

template <typename T>
T ApiService::readAnyBody(const HttpResult &result, const Reader<T> &reader, const QString &prefix, bool refusalFails)
{
    if (!result.ok())
        throw ApiError(prefix + causeOf(result));
    try {
        if (!result.json || !isObject(*result.json))
            throw std::runtime_error("the answer is not a JSON object");
        if (refusalFails) {
            if (const auto refused = refusal(*result.json, QStringLiteral("the server refused the request")))
                throw std::runtime_error(refused->toStdString());
        }
        return reader(*result.json);
    } catch (const std::exception &e) {
        throw ApiError(prefix + QString::fromUtf8(e.what()));
    }
}

template <typename T>
QFuture<T> ApiService::anyCall(Method method, const QString &endpoint, const Json *body, Reader<T> reader,
                               const QString &prefix, bool refusalFails) const
{
    // As for the envelope verbs: the records are read where the body was decoded (a worker
    // for a large one) and the document freed there; the outcome, a value or the error,
    // reaches the caller here. An answer that never got that far is read here.
    struct Outcome
    {
        std::optional<T> value;
        std::exception_ptr error;
    };
    auto read = std::make_shared<std::optional<Outcome>>();
    const Reading reading = [reader, prefix, refusalFails, read](HttpResult &r) {
        Outcome outcome;
        try {
            outcome.value.emplace(readAnyBody<T>(r, reader, prefix, refusalFails));
        } catch (...) {
            outcome.error = std::current_exception();
        }
        *read = std::move(outcome);
        r.json.reset();
        dropBody(r);
    };
    return send(method, endpoint, body, nullptr, reading)
        .then([reader = std::move(reader), prefix, refusalFails, read](const HttpResult &r) {
            if (!*read)
                return readAny<T>(r, reader, prefix, refusalFails);
            logResponse(r);
            if ((*read)->error)
                std::rethrow_exception((*read)->error);
            return std::move(*(*read)->value);
        });
}

template <typename T>
QFuture<T> ApiService::getAny(const QString &endpoint, Reader<T> reader) const
{
    return anyCall<T>(Method::Get, endpoint, nullptr, std::move(reader),
                      QStringLiteral("Error fetching data from %1: ").arg(endpoint));
}

template <typename T>
QFuture<T> ApiService::getAnyAsIs(const QString &endpoint, Reader<T> reader) const
{
    return anyCall<T>(Method::Get, endpoint, nullptr, std::move(reader),
                      QStringLiteral("Error fetching data from %1: ").arg(endpoint), false);
}

template <typename T>
QFuture<T> ApiService::postAny(const QString &endpoint, const Json &body, Reader<T> reader) const
{
    return anyCall<T>(Method::Post, endpoint, &body, std::move(reader),
                      QStringLiteral("Error posting data to %1: ").arg(endpoint));
}

template <typename T>
QFuture<QList<T>> ApiService::getList(const QString &endpoint, Reader<T> reader) const
{
    return send(Method::Get, endpoint).then([reader = std::move(reader)](const HttpResult &r) {
        try {
            if (r.status != 200)
                throw std::runtime_error("Failed to load data: " + std::to_string(r.status));
            if (!r.json || !isArray(*r.json))
                throw std::runtime_error("the answer is not a JSON array");
            QList<T> out;
            const qsizetype n = size(*r.json);
            out.reserve(n);
            for (qsizetype i = 0; i < n; ++i) {
                const Json &element = at(*r.json, i);
                if (!isObject(element))
                    throw std::runtime_error("an element is not a JSON object");
                out.append(reader(element));
            }
            return out;
        } catch (const std::exception &e) {
            logFailure(QStringLiteral("Error fetching list: "), e);
            throw ApiError(fetchFailure);
        }
    });
}

} // namespace velto

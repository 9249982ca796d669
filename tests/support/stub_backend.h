#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrlQuery>

#include <functional>
#include <memory>

class QTcpServer;
class QTcpSocket;

namespace velto::test {

// One request as the stub received it, for assertions.
struct RecordedRequest
{
    QByteArray method;                     // "GET", "POST", ...
    QString path;                          // decoded path, without the query
    QByteArray rawTarget;                  // the request target exactly as sent (path + "?" + query)
    QUrlQuery query;                       // parsed query
    QHash<QByteArray, QByteArray> headers; // header names in lower case
    QByteArray body;

    QByteArray header(const QByteArray &name) const { return headers.value(name.toLower()); }
    bool hasHeader(const QByteArray &name) const { return headers.contains(name.toLower()); }
};

// What the stub answers on a route; the fault fields let a test break the exchange.
struct StubReply
{
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json";
    QList<QPair<QByteArray, QByteArray>> headers;
    int delayMs = 0;              // answer only after this long (past a client's time-out)
    bool closeConnection = false; // drop the connection without answering

    static StubReply json(const QByteArray &body, int status = 200);
    // {"success": success, "message": message, "data": <data JSON text>}
    static StubReply envelope(const QByteArray &dataJson, bool success = true, const QString &message = QString());
    static StubReply dropped();
};

using StubHandler = std::function<StubReply(const RecordedRequest &)>;

// A small HTTP/1.1 server on 127.0.0.1 (port 0) that answers registered routes,
// records every request and injects faults per route. Unknown routes answer 404.
class StubBackend : public QObject
{
    Q_OBJECT
public:
    explicit StubBackend(QObject *parent = nullptr);
    ~StubBackend() override;

    bool start(quint16 port = 0);
    quint16 port() const;
    QString baseUrl() const; // "http://127.0.0.1:<port>"

    // Exact method + path (query ignored). A later registration replaces an earlier one.
    void on(const QByteArray &method, const QString &path, const StubReply &reply);
    void on(const QByteArray &method, const QString &path, StubHandler handler);
    // Every path that begins with the prefix; exact routes win over prefixes.
    void onPrefix(const QByteArray &method, const QString &prefix, StubHandler handler);
    void remove(const QByteArray &method, const QString &path);
    // The handler that would answer method + path now (empty when none), so that a later
    // registration can pass on what it does not handle itself.
    StubHandler handler(const QByteArray &method, const QString &path) const;

    // Serves GET "/user/app-config/v1/PROVIDER" with the registry fixture
    // (tests/data/app_config.json) wrapped in a success envelope.
    void serveAppConfig();
    static QByteArray appConfigFixture();

    QList<RecordedRequest> requests() const;
    QList<RecordedRequest> requestsTo(const QString &path) const;
    RecordedRequest lastRequest() const;
    void clearRequests();

    // Answers on the path wait until release(): a request the test can see in flight for
    // as long as it needs, whatever the machine's speed.
    void hold(const QString &path);
    void release(const QString &path);

    // How many delayed or held answers on the path are still to go (on any path when empty).
    int repliesHeldFor(const QString &path) const;

signals:
    void requestReceived(const velto::test::RecordedRequest &request);
    // The answer to the request has been written to its connection: at once, or for a
    // delayed one when its time came. Not sent when the connection is gone by then.
    void replySent(const velto::test::RecordedRequest &request);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace velto::test

/*
 * Serves HTTP from a table of handlers, over sockets whose bytes are buffered per connection.
 * processBuffer() cuts one complete request from the buffer, records it, asks find() for a handler
 * and then sends, delays or parks the answer. The connection is busy until that answer is written,
 * and sending it starts the next buffered request, so answers on one connection keep the order of
 * their requests. hold() and release() decide when parked answers go, and the held counters let a
 * test see how many are outstanding. Everything runs through signals and timers, so the event loop
 * must be running.
 */
#include "stub_backend.h"

#include <QFile>
#include <QHostAddress>
#include <QPointer>
#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <map>

namespace velto::test {

StubReply StubReply::json(const QByteArray &body, int status)
{
    StubReply r;
    r.status = status;
    r.body = body;
    return r;
}

// The data text is inserted as it stands, so it must be valid JSON; empty text becomes null. The
// HTTP status is 200 even when success is false.
StubReply StubReply::envelope(const QByteArray &dataJson, bool success, const QString &message)
{
    QByteArray body = "{\"success\":" + QByteArray(success ? "true" : "false") + ",\"message\":";
    QByteArray msg = message.toUtf8();
    // Backslashes go first: in the other order, those added in front of quotes would be doubled
    // too.
    msg.replace('\\', "\\\\").replace('"', "\\\"");
    body += "\"" + msg + "\",\"data\":" + (dataJson.isEmpty() ? QByteArray("null") : dataJson) + "}";
    return json(body);
}

// The request is still recorded, but replySent() is not emitted for it.
StubReply StubReply::dropped()
{
    StubReply r;
    r.closeConnection = true;
    return r;
}

namespace {

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    // Keeps the status line complete for codes not listed above.
    default: return "Status";
    }
}

// Per-connection parse state: requests may arrive split or pipelined.
struct Connection
{
    QByteArray buffer;
    bool busy = false; // an answer is pending (delayed); further requests wait
};

} // namespace

struct StubBackend::Impl
{
    StubBackend *q = nullptr;
    QTcpServer server;
    std::map<std::pair<QByteArray, QString>, StubHandler> routes;
    std::map<std::pair<QByteArray, QString>, StubHandler> prefixes;
    QList<RecordedRequest> recorded;
    QHash<QTcpSocket *, Connection> connections;
    QHash<QString, int> held;                             // delayed or held answers not sent yet, by path
    QSet<QString> holding;                                // paths whose answers wait for release()
    QHash<QString, QList<std::function<void()>>> waiting; // their answers, in order

    StubHandler find(const QByteArray &method, const QString &path) const
    {
        // An exact route wins even when a prefix also matches.
        if (auto it = routes.find({method, path}); it != routes.end())
            return it->second;
        // Longest prefix wins.
        StubHandler best;
        // Starts below zero so that an empty prefix, of length 0, can still match as a catch-all.
        // For "/a/b/c", the prefixes "/a" and "/a/b" have lengths 2 and 4, so the second is
        // chosen. With no match the returned handler is empty.
        qsizetype bestLen = -1;
        for (const auto &[key, handler] : prefixes) {
            if (key.first == method && path.startsWith(key.second) && key.second.size() > bestLen) {
                best = handler;
                bestLen = key.second.size();
            }
        }
        return best;
    }

    void onReadyRead(QTcpSocket *socket)
    {
        connections[socket].buffer += socket->readAll();
        processBuffer(socket);
    }

    // Handles at most one request per call. When the connection is busy or the request incomplete,
    // the bytes stay in the buffer until the answer is sent or more data arrives.
    void processBuffer(QTcpSocket *socket)
    {
        auto it = connections.find(socket);
        if (it == connections.end() || it->busy)
            return;
        QByteArray &buf = it->buffer;
        const qsizetype headerEnd = buf.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        const QList<QByteArray> lines = buf.left(headerEnd).split('\n');
        // Trimming removes the carriage return left by splitting at the newline.
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        if (requestLine.size() < 2) {
            socket->abort();
            return;
        }
        RecordedRequest req;
        req.method = requestLine[0];
        req.rawTarget = requestLine[1];
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines[i].trimmed();
            const qsizetype colon = line.indexOf(':');
            if (colon > 0)
                req.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
        }
        // The 4 is the blank line that ends the headers: with headerEnd at 60 and a body of 10
        // bytes, 74 must have arrived. A missing length counts as 0.
        const qsizetype length = req.headers.value("content-length", "0").toLongLong();
        if (buf.size() < headerEnd + 4 + length)
            return; // wait for the rest of the body
        req.body = buf.mid(headerEnd + 4, length);
        // Leaves any following request at the front of the buffer.
        buf.remove(0, headerEnd + 4 + length);

        // The host is a placeholder that makes the target a full URL to parse. "/a%20b?x=1" gives
        // the path "/a b", while the query stays encoded until QUrlQuery splits it.
        const QUrl url = QUrl::fromEncoded("http://stub" + req.rawTarget);
        req.path = url.path(QUrl::FullyDecoded);
        req.query = QUrlQuery(url.query(QUrl::FullyEncoded));
        // Recorded before the handler is looked up, so unknown and dropped requests count too, and
        // a handler can find its own request in the list.
        recorded.append(req);
        emit q->requestReceived(req);

        StubReply reply;
        // Holds a copy, so a handler may replace or remove its own route while it runs.
        if (StubHandler handler = find(req.method, req.path))
            reply = handler(req);
        else
            reply = StubReply::json(R"({"success":false,"message":"Not found"})", 404);

        if (reply.closeConnection) {
            socket->abort();
            // The iterator must not be used after the abort, which can remove the entry.
            return;
        }
        it->busy = true;
        // A delayed or parked answer can outlive its socket; the guard is then null and nothing is
        // sent.
        QPointer<QTcpSocket> guard(socket);
        auto send = [this, guard, reply, req] {
            if (!guard)
                return;
            if (write(guard, reply))
                emit q->replySent(req);
            // Looked up again because the table may have changed since the request was read.
            auto c = connections.find(guard);
            if (c != connections.end()) {
                c->busy = false;
                // Takes up a request that arrived while this one was pending.
                processBuffer(guard);
            }
        };
        // Holding is tested first, so the reply's own delay does not apply on a held path.
        if (holding.contains(req.path)) {
            held[req.path] += 1;
            waiting[req.path].append(send);
        } else if (reply.delayMs > 0) {
            held[req.path] += 1;
            // Bound to the stub, so the timer does not fire after the stub is destroyed.
            QTimer::singleShot(reply.delayMs, q, [this, send, path = req.path] {
                // Lowered before sending, so a listener of replySent() sees only what is still to
                // go. It is lowered even if the client has left.
                held[path] -= 1;
                send();
            });
        } else {
            send();
        }
    }

    static bool write(QTcpSocket *socket, const StubReply &reply)
    {
        if (socket->state() != QAbstractSocket::ConnectedState)
            return false;
        QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + " " + reasonPhrase(reply.status) + "\r\n";
        if (!reply.contentType.isEmpty())
            out += "Content-Type: " + reply.contentType + "\r\n";
        for (const auto &[name, value] : reply.headers)
            out += name + ": " + value + "\r\n";
        out += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
        out += "Connection: keep-alive\r\n\r\n";
        out += reply.body;
        // True means the socket took all the bytes for sending, not that the client has read them.
        return socket->write(out) == out.size();
    }
};

StubBackend::StubBackend(QObject *parent) : QObject(parent), d(std::make_unique<Impl>())
{
    d->q = this;
    connect(&d->server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = d->server.nextPendingConnection()) {
            // The entry exists before any data can arrive, and lasts until the socket disconnects.
            d->connections.insert(socket, {});
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { d->onReadyRead(socket); });
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                d->connections.remove(socket);
                socket->deleteLater();
            });
        }
    });
}

StubBackend::~StubBackend()
{
    // Sockets are the server's children; drop them while the connection table still exists.
    const auto sockets = d->connections.keys();
    for (QTcpSocket *socket : sockets) {
        // Without this, the abort would run the disconnected handler, which schedules a deletion
        // of a socket that is deleted right here.
        socket->disconnect(this);
        socket->abort();
        delete socket;
    }
    d->connections.clear();
    d->server.close();
}

bool StubBackend::start(quint16 port)
{
    return d->server.listen(QHostAddress::LocalHost, port);
}

quint16 StubBackend::port() const
{
    return d->server.serverPort();
}

QString StubBackend::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port());
}

void StubBackend::on(const QByteArray &method, const QString &path, const StubReply &reply)
{
    on(method, path, [reply](const RecordedRequest &) { return reply; });
}

void StubBackend::on(const QByteArray &method, const QString &path, StubHandler handler)
{
    d->routes[{method, path}] = std::move(handler);
}

void StubBackend::onPrefix(const QByteArray &method, const QString &prefix, StubHandler handler)
{
    d->prefixes[{method, prefix}] = std::move(handler);
}

StubHandler StubBackend::handler(const QByteArray &method, const QString &path) const
{
    return d->find(method, path);
}

void StubBackend::remove(const QByteArray &method, const QString &path)
{
    // Removes the exact route only; a matching prefix answers the path from then on, or else 404.
    d->routes.erase({method, path});
}

QByteArray StubBackend::appConfigFixture()
{
    QFile file(QStringLiteral(VELTO_TEST_DATA_DIR "/app_config.json"));
    if (!file.open(QIODevice::ReadOnly))
        return "{\"endpoints\":{}}";
    return file.readAll();
}

void StubBackend::serveAppConfig()
{
    on("GET", QStringLiteral("/user/app-config/v1/PROVIDER"), StubReply::envelope(appConfigFixture()));
}

QList<RecordedRequest> StubBackend::requests() const
{
    return d->recorded;
}

// Matches the decoded path with any method, oldest first.
QList<RecordedRequest> StubBackend::requestsTo(const QString &path) const
{
    QList<RecordedRequest> out;
    for (const RecordedRequest &r : d->recorded)
        if (r.path == path)
            out.append(r);
    return out;
}

RecordedRequest StubBackend::lastRequest() const
{
    // With nothing recorded this is a default request whose fields are empty.
    return d->recorded.isEmpty() ? RecordedRequest{} : d->recorded.last();
}

void StubBackend::clearRequests()
{
    d->recorded.clear();
}

int StubBackend::repliesHeldFor(const QString &path) const
{
    if (!path.isEmpty())
        return d->held.value(path);
    int all = 0;
    for (const int n : std::as_const(d->held))
        all += n;
    return all;
}

void StubBackend::hold(const QString &path)
{
    // Affects requests handled from now on; an answer already waiting on its delay still goes out
    // on time. Holding a path twice needs only one release.
    d->holding.insert(path);
}

void StubBackend::release(const QString &path)
{
    // The hold is lifted first, because sending can start the next buffered request, which would
    // otherwise be parked again on the same path.
    d->holding.remove(path);
    // Taken out of the table before the loop, so that sending cannot change the list being walked.
    const QList<std::function<void()>> sends = d->waiting.take(path);
    for (const auto &send : sends) {
        d->held[path] -= 1;
        send();
    }
}

} // namespace velto::test

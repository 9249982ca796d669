/*
 * Plays the broker's side of STOMP on a local WebSocket server. Each accepted socket gets a
 * Connection with its own decoder, subscriptions and beat timer; incoming data goes through
 * onData(), which records every decoded frame, and then onFrame(), which answers it. The fault
 * settings are plain fields read when a frame, beat or message is handled, so they can change
 * while clients are connected. sendMessage(), sendError(), sendRaw() and dropConnections() act
 * from the test's side on the same list of connections, and forget() removes an entry once its
 * socket has disconnected.
 */
#include "stomp_broker_stub.h"

#include <QHostAddress>
#include <QPointer>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>

#include <algorithm>
#include <vector>

namespace velto::test {

StompTimings fastStompTimings()
{
    StompTimings t;
    t.connectDelayMs = 20;
    t.reconnectDelayMs = 150;
    t.heartBeatOutgoingMs = 0;
    t.heartBeatIncomingMs = 0;
    t.disconnectReceiptMs = 200;
    return t;
}

namespace {

// Signal handlers keep the plain address of a Connection, so it lives behind a unique_ptr: the
// vector can grow or shift without moving it.
struct Connection
{
    // Turns null by itself when the socket is deleted, hence the checks before each use.
    QPointer<QWebSocket> socket;
    // One per connection, so that data from different clients is never decoded as one stream.
    StompFrameDecoder decoder;
    QList<std::pair<QString, QString>> subscriptions; // id, destination
    QTimer beat;
    bool stompConnected = false;
};

} // namespace

struct StompBrokerStub::Impl
{
    StompBrokerStub *q = nullptr;
    QWebSocketServer server{QStringLiteral("velto-stomp-stub"), QWebSocketServer::NonSecureMode};
    std::vector<std::unique_ptr<Connection>> connections;
    QList<StompFrame> received;
    int sendsMs = 0;
    int wantsMs = 0;
    bool silent = false;
    QString refuseConnect;
    QString heartBeatHeader;
    bool answerReceipts = true;
    int accepted = 0;
    int messageCounter = 0;
    QString lastSubprotocol;
    std::function<void(const QString &)> onSubscribe;

    // Does not look at the silent flag: onFrame() and sendMessage() check it themselves, while
    // sendError() goes out even when the broker is silent.
    static void write(Connection &c, const StompFrame &frame)
    {
        if (c.socket && c.socket->state() == QAbstractSocket::ConnectedState)
            c.socket->sendTextMessage(QString::fromUtf8(frame.encode()));
    }

    void accept(QWebSocket *socket)
    {
        ++accepted;
        lastSubprotocol = socket->subprotocol();
        auto connection = std::make_unique<Connection>();
        // Taken before the move below, which leaves the unique_ptr empty.
        Connection *c = connection.get();
        c->socket = socket;
        connections.push_back(std::move(connection));
        // A lone newline is the STOMP heart-beat. The silent flag is tested on every tick, so
        // silence stops the beats at once and ending it resumes them.
        QObject::connect(&c->beat, &QTimer::timeout, q, [this, c] {
            if (!silent && c->socket)
                c->socket->sendTextMessage(QStringLiteral("\n"));
        });
        // Text and binary messages feed the same decoder, so a client may use either.
        QObject::connect(socket, &QWebSocket::textMessageReceived, q,
                         [this, c](const QString &text) { onData(*c, text.toUtf8()); });
        QObject::connect(socket, &QWebSocket::binaryMessageReceived, q,
                         [this, c](const QByteArray &data) { onData(*c, data); });
        QObject::connect(socket, &QWebSocket::disconnected, q, [this, c] { forget(c); });
    }

    // Looks the entry up by address without dereferencing it, so a call for a connection already
    // removed does nothing.
    void forget(Connection *c)
    {
        auto it = std::find_if(connections.begin(), connections.end(), [c](const auto &p) { return p.get() == c; });
        if (it == connections.end())
            return;
        if (c->socket) {
            // Cuts the handlers that captured this Connection before it is destroyed below. The
            // socket itself is deleted later because this runs inside its own signal.
            c->socket->disconnect(q);
            c->socket->deleteLater();
        }
        connections.erase(it);
        // Emitted after the removal, so a listener already sees the lower openConnections().
        emit q->connectionClosed();
    }

    void onData(Connection &c, const QByteArray &data)
    {
        const auto result = c.decoder.feed(data);
        // Frames are recorded and announced before they are answered, so a test sees them even
        // while the broker is silent. Those decoded ahead of an error are still handled.
        for (const StompFrame &frame : result.frames) {
            received.append(frame);
            emit q->frameReceived(frame);
            onFrame(c, frame);
        }
        // Must stay the last step: the abort can lead to forget(), which destroys c.
        if (!result.error.isEmpty() && c.socket)
            c.socket->abort();
    }

    void onFrame(Connection &c, const StompFrame &frame)
    {
        // Nothing below runs while silent, so a SUBSCRIBE that arrives then is recorded as a frame
        // but not registered as a subscription.
        if (silent)
            return;
        const QString receipt = frame.header(u"receipt");
        // A refused client gets no beats and clientConnected() is not emitted for it.
        if ((frame.command == "CONNECT" || frame.command == "STOMP") && !refuseConnect.isEmpty()) {
            write(c, StompFrame{"ERROR", {{QStringLiteral("message"), refuseConnect}}, {}});
            return; // and the connection stays open
        }
        if (frame.command == "CONNECT" || frame.command == "STOMP") {
            c.stompConnected = true;
            write(c, StompFrame{"CONNECTED",
                                {{QStringLiteral("version"), QStringLiteral("1.2")},
                                 {QStringLiteral("heart-beat"), heartBeatHeader.isEmpty()
                                                                    ? QStringLiteral("%1,%2").arg(sendsMs).arg(wantsMs)
                                                                    : heartBeatHeader}},
                                {}});
            // The second number is the beat the client wants to receive. With sendsMs 100 and a
            // client header of "0,250" the timer runs every 250 ms; with sendsMs 300 it runs every
            // 300 ms. A header without exactly two parts counts as 0 and starts no beats.
            const QStringList wish = frame.header(u"heart-beat").split(u',');
            const int clientWants = wish.size() == 2 ? wish[1].toInt() : 0;
            if (sendsMs > 0 && clientWants > 0)
                c.beat.start(std::max(sendsMs, clientWants));
            emit q->clientConnected();
            return;
        }
        if (frame.command == "SUBSCRIBE") {
            c.subscriptions.append({frame.header(u"id"), frame.header(u"destination")});
        } else if (frame.command == "UNSUBSCRIBE") {
            // Ids are matched within this connection only, so two clients may use the same one.
            const QString id = frame.header(u"id");
            c.subscriptions.removeIf([&](const auto &s) { return s.first == id; });
        }
        // Sent after the subscription is stored, so a client that has its receipt can already be
        // reached by sendMessage().
        if (!receipt.isEmpty() && answerReceipts)
            write(c, StompFrame{"RECEIPT", {{QStringLiteral("receipt-id"), receipt}}, {}});
        // Runs after the receipt is written, so messages sent from the hook follow it on the wire.
        if (frame.command == "SUBSCRIBE" && onSubscribe)
            onSubscribe(frame.header(u"destination"));
    }
};

StompBrokerStub::StompBrokerStub(QObject *parent) : QObject(parent), d(std::make_unique<Impl>())
{
    d->q = this;
    d->server.setSupportedSubprotocols(
        {QStringLiteral("v12.stomp"), QStringLiteral("v11.stomp"), QStringLiteral("v10.stomp")});
    connect(&d->server, &QWebSocketServer::newConnection, this, [this] {
        // One signal may stand for several waiting sockets, so the queue is emptied each time.
        while (QWebSocket *socket = d->server.nextPendingConnection())
            d->accept(socket);
    });
}

// Handlers are disconnected first; otherwise abort() could call forget(), which would erase from
// the list this loop walks and emit signals during destruction.
StompBrokerStub::~StompBrokerStub()
{
    for (auto &c : d->connections) {
        if (c->socket) {
            c->socket->disconnect(this);
            c->socket->abort();
            delete c->socket;
        }
    }
    d->connections.clear();
}

bool StompBrokerStub::start(quint16 port)
{
    // False when the port cannot be bound. port() and url() are useful only after this has
    // succeeded.
    return d->server.listen(QHostAddress::LocalHost, port);
}

quint16 StompBrokerStub::port() const
{
    return d->server.serverPort();
}

QUrl StompBrokerStub::url() const
{
    return QUrl(QStringLiteral("ws://127.0.0.1:%1/ws").arg(port()));
}

void StompBrokerStub::setHeartBeat(int sendsMs, int wantsMs)
{
    // Read when a client connects: beats already running keep their interval until that client
    // connects anew.
    d->sendsMs = sendsMs;
    d->wantsMs = wantsMs;
}

void StompBrokerStub::setHeartBeatHeader(const QString &header)
{
    // An empty text brings back the numbers given to setHeartBeat().
    d->heartBeatHeader = header;
}

void StompBrokerStub::setRefuseConnect(const QString &message)
{
    d->refuseConnect = message;
}

void StompBrokerStub::setSilent(bool silent)
{
    d->silent = silent;
}

void StompBrokerStub::setAnswerReceipts(bool answer)
{
    d->answerReceipts = answer;
}

void StompBrokerStub::setOnSubscribe(std::function<void(const QString &)> hook)
{
    d->onSubscribe = std::move(hook);
}

QList<StompFrame> StompBrokerStub::frames(const QByteArray &command) const
{
    if (command.isEmpty())
        return d->received;
    QList<StompFrame> out;
    for (const StompFrame &f : d->received) {
        if (f.command == command)
            out.append(f);
    }
    return out;
}

void StompBrokerStub::clearFrames()
{
    d->received.clear();
}

// Grouped by connection in the order of acceptance, then by subscription within each. A
// destination subscribed twice is listed twice.
QStringList StompBrokerStub::subscriptions() const
{
    QStringList out;
    for (const auto &c : d->connections) {
        for (const auto &s : c->subscriptions)
            out << s.second;
    }
    return out;
}

int StompBrokerStub::connectionCount() const
{
    return d->accepted;
}

int StompBrokerStub::openConnections() const
{
    return int(d->connections.size());
}

QString StompBrokerStub::lastSubprotocol() const
{
    return d->lastSubprotocol;
}

// A client with two subscriptions to the destination gets two frames, each with its own
// subscription id and message-id, and the result is 2. The message counter is shared by all
// connections and never reset, so ids do not repeat. While silent the answer is 0.
int StompBrokerStub::sendMessage(const QString &destination, const QByteArray &body)
{
    if (d->silent)
        return 0;
    int reached = 0;
    for (auto &c : d->connections) {
        for (const auto &[id, dest] : c->subscriptions) {
            if (dest != destination)
                continue;
            Impl::write(*c, StompFrame{"MESSAGE",
                                       {{QStringLiteral("destination"), destination},
                                        {QStringLiteral("subscription"), id},
                                        {QStringLiteral("message-id"), QString::number(d->messageCounter++)},
                                        {QStringLiteral("content-type"), QStringLiteral("application/json")},
                                        {QStringLiteral("content-length"), QString::number(body.size())}},
                                       body});
            ++reached;
        }
    }
    return reached;
}

void StompBrokerStub::sendError(const QString &message, const QByteArray &body)
{
    for (auto &c : d->connections) {
        // Written before the close, since nothing can be sent on the socket afterwards.
        Impl::write(*c, StompFrame{"ERROR",
                                   {{QStringLiteral("message"), message},
                                    {QStringLiteral("content-length"), QString::number(body.size())}},
                                   body});
        if (c->socket)
            c->socket->close();
    }
}

void StompBrokerStub::dropConnections()
{
    // Copied: aborting may remove entries.
    QList<QPointer<QWebSocket>> sockets;
    for (auto &c : d->connections)
        sockets << c->socket;
    // A socket deleted since the copy was made is null here and is skipped.
    for (const auto &socket : sockets) {
        if (socket)
            socket->abort();
    }
}

// Bypasses the frame encoder, so a test can send broken or partial frames, even while the broker
// is silent.
void StompBrokerStub::sendRaw(const QByteArray &data)
{
    for (auto &c : d->connections) {
        if (c->socket && c->socket->state() == QAbstractSocket::ConnectedState)
            c->socket->sendBinaryMessage(data);
    }
}

} // namespace velto::test

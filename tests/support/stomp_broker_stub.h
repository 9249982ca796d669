#pragma once

#include "stomp_client.h"
#include "stomp_frame.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>

namespace velto::test {

// Client delays scaled for tests against the stub: 20 ms before each attempt, 150 ms before
// a reconnection, 200 ms for a DISCONNECT receipt, no heart-beats.
StompTimings fastStompTimings();

// A STOMP 1.2 broker over a WebSocket server on 127.0.0.1 (port 0) for tests and the demo:
// answers CONNECT with CONNECTED (and heart-beats as negotiated), keeps subscriptions per
// connection, answers receipts, delivers MESSAGE frames to a destination's subscribers and
// records every frame it receives. Faults: silence (no heart-beats, no answers), ERROR,
// a refused CONNECT left open, no receipts, dropped connections, raw bytes.
class StompBrokerStub : public QObject
{
    Q_OBJECT
public:
    explicit StompBrokerStub(QObject *parent = nullptr);
    ~StompBrokerStub() override;

    bool start(quint16 port = 0);
    quint16 port() const;
    QUrl url() const; // "ws://127.0.0.1:<port>/ws"

    // The CONNECTED heart-beat header "sends,wants" (default 0,0: none). Beats go out every
    // max(sends, the client's wish) when both are non-zero, as the standard says.
    void setHeartBeat(int sendsMs, int wantsMs);
    // The CONNECTED heart-beat header sent as this text instead (beats as set above).
    void setHeartBeatHeader(const QString &header);
    // A hung server: no heart-beats, no CONNECTED, no RECEIPT, no MESSAGE while set.
    void setSilent(bool silent);
    // Non-empty: CONNECT is answered with an ERROR of this message, and the connection is
    // left open (a broker that refuses and hangs).
    void setRefuseConnect(const QString &message);
    // false: receipts are never sent (a DISCONNECT then waits in vain).
    void setAnswerReceipts(bool answer);
    // Runs after each SUBSCRIBE has been registered (the demo greets the user there).
    void setOnSubscribe(std::function<void(const QString &destination)> hook);

    // Every frame received, oldest first; only those of one command when given.
    QList<StompFrame> frames(const QByteArray &command = {}) const;
    void clearFrames();
    // Destinations subscribed on open connections, in subscription order.
    QStringList subscriptions() const;
    int connectionCount() const; // WebSocket connections ever accepted
    int openConnections() const;
    // The WebSocket subprotocol that the last connection agreed on.
    QString lastSubprotocol() const;

    // Sends a MESSAGE (with content-length) to each subscriber of the destination; answers
    // how many subscriptions it reached.
    int sendMessage(const QString &destination, const QByteArray &body);
    // Sends ERROR to every open connection and closes them, as a broker does.
    void sendError(const QString &message, const QByteArray &body = {});
    // Aborts every open connection without a close handshake.
    void dropConnections();
    // Writes bytes as they are (a binary message) to every open connection.
    void sendRaw(const QByteArray &data);

signals:
    void frameReceived(const velto::StompFrame &frame);
    void clientConnected(); // a CONNECT was answered
    void connectionClosed();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace velto::test

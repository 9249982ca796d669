#pragma once

#include "stomp_frame.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <functional>

class QWebSocket;

namespace velto {

// Every delay of the client; tests scale them down.
struct StompTimings
{
    int connectDelayMs = 500;       // wait before each connection attempt
    int reconnectDelayMs = 5000;    // after the socket closes while the client is active
    int heartBeatOutgoingMs = 5000; // offered in CONNECT: we can send this often
    int heartBeatIncomingMs = 5000; // asked in CONNECT: we want to hear this often
    int disconnectReceiptMs = 2000; // DISCONNECT: close anyway when no RECEIPT came by then
    int silenceFactor = 2;          // the server is gone after this many silent periods
    // From opening the socket to CONNECTED; the silence limit of our heart-beat wish
    // instead when that is longer. Then the socket is closed and the reconnection runs.
    int connectTimeoutMs = 10000;
};

// A STOMP 1.2 client over one WebSocket at a time. Once activated it keeps a connection up:
// wait, open, CONNECT, CONNECTED; when the socket closes it starts again after the
// reconnection delay until deactivated. A server that does not answer CONNECTED in time,
// sends ERROR, falls silent past the heart-beat limit or sends a malformed or oversized
// frame is closed, and the reconnection runs. Subscriptions belong to one connection; the
// owner subscribes again on every `connected`. Outgoing frames are never printed (CONNECT
// carries credentials).
class StompClient : public QObject
{
    Q_OBJECT
public:
    using Headers = QList<std::pair<QString, QString>>;
    using MessageHandler = std::function<void(const StompFrame &)>;

    // connectHeaders go into every CONNECT beside accept-version and heart-beat.
    StompClient(const QUrl &url, const Headers &connectHeaders, const StompTimings &timings = {},
                QObject *parent = nullptr);
    ~StompClient() override;

    void activate();
    // Stops reconnecting. When connected, sends DISCONNECT with a receipt and closes the
    // socket on the RECEIPT or after disconnectReceiptMs; otherwise closes at once.
    // `stopped` follows once the socket is gone.
    void deactivate();

    bool isActive() const { return m_active; }
    // CONNECTED received on the present socket.
    bool isConnected() const { return m_stompConnected; }
    // Counts CONNECTED frames; a subscription made on connection n belongs to it alone.
    int connectionSerial() const { return m_connectionSerial; }
    // Negotiated heart-beat periods of the present connection (0: none).
    int outgoingHeartBeatMs() const { return m_outgoingMs; }
    int incomingHeartBeatMs() const { return m_incomingMs; }
    // How long the server may stay silent on the present connection (0: not watched).
    int silenceLimitMs() const;
    // How long an attempt may wait for CONNECTED.
    int connectLimitMs() const;

    // Heart-beat periods above this are taken as this: the beats and the silence watch
    // stay on whatever a server announces.
    static constexpr int maxHeartBeatMs = 60 * 60 * 1000;

    // Sends SUBSCRIBE with the id "sub-<n>" (n counts from 0 per connection) and answers the
    // id; answers an empty id and sends nothing when not connected. MESSAGE frames of the
    // subscription go to the handler. Extra headers (a "receipt", say) go into the frame.
    QString subscribe(const QString &destination, MessageHandler handler, const Headers &extraHeaders = {});
    // Forgets the handler; sends UNSUBSCRIBE only while connected.
    void unsubscribe(const QString &id, const Headers &extraHeaders = {});

signals:
    void connecting();                               // an attempt begins (before the wait)
    void connected(const velto::StompFrame &frame);  // CONNECTED
    void errorFrame(const velto::StompFrame &frame); // ERROR
    void receiptReceived(const QString &receiptId);  // every RECEIPT
    void disconnectReceipt();                        // RECEIPT of our DISCONNECT
    void socketError(const QString &error);
    void socketClosed(); // each close, before any reconnection
    void stopped();      // deactivated and the socket is gone

private:
    void beginAttempt();
    void open();
    void onSocketConnected();
    void onData(const QByteArray &data);
    void onFrame(const StompFrame &frame);
    void onClosed(QWebSocket *socket);
    void startHeartBeats(const StompFrame &connectedFrame);
    void stopTimers();
    void send(const StompFrame &frame);
    void closeSocket();
    void emitStopped();

    QUrl m_url;
    Headers m_connectHeaders;
    StompTimings m_timings;

    QPointer<QWebSocket> m_socket;
    StompFrameDecoder m_decoder;
    bool m_active = false;
    bool m_stompConnected = false;
    bool m_closing = false; // our close handshake is under way
    bool m_stoppedSent = false;
    int m_connectionSerial = 0;
    int m_subscriptionCounter = 0;
    int m_receiptCounter = 0;
    QString m_disconnectReceiptId;
    int m_outgoingMs = 0;
    int m_incomingMs = 0;
    QHash<QString, MessageHandler> m_handlers;

    QTimer m_attemptTimer;   // the wait before opening
    QTimer m_reconnectTimer; // the delay after a close
    QTimer m_beatTimer;      // our heart-beats
    QTimer m_silenceTimer;   // restarted by every byte from the server
    QTimer m_closeTimer;     // DISCONNECT without RECEIPT, then a close handshake that hangs
    QTimer m_connectTimer;   // from opening to CONNECTED
};

} // namespace velto

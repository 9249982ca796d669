/*
 * Runs a STOMP session over a WebSocket and renews it until it is told to stop. An attempt goes
 * from beginAttempt() through a delay to open(), then CONNECT is sent, and the server's CONNECTED
 * makes the session usable. However a connection ends, onClosed() resets its state and either
 * schedules the next attempt or reports the stop. m_socket is the one current connection, and
 * signals of other sockets are ignored except for their error texts. Subscriptions end with their
 * connection, so they have to be made again after each connected().
 */
#include "stomp_client.h"

#include <QLoggingCategory>
#include <QWebSocket>
#include <QWebSocketHandshakeOptions>

#include <algorithm>

Q_LOGGING_CATEGORY(lcStomp, "velto.stomp")

namespace velto {

namespace {

// One period of a heart-beat header in ms, at most maxHeartBeatMs (a longer period, even
// one past 64 bits, is taken as the maximum); anything unreadable counts as 0.
int heartBeatPeriod(const QString &text)
{
    const QString digits = text.trimmed();
    if (digits.isEmpty() ||
        !std::all_of(digits.cbegin(), digits.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return 0;
    // Only digits get this far, so a failed conversion can only mean a number too large, which is
    // why it gives the maximum and not 0.
    bool ok = false;
    const qulonglong value = digits.toULongLong(&ok);
    if (!ok || value > qulonglong(StompClient::maxHeartBeatMs))
        return StompClient::maxHeartBeatMs;
    return int(value);
}

// "sx,sy" of a heart-beat header; anything unreadable counts as 0 (no heart-beats).
std::pair<int, int> heartBeatPair(const QString &text)
{
    const QStringList parts = text.split(u',');
    if (parts.size() != 2)
        return {0, 0};
    return {heartBeatPeriod(parts[0]), heartBeatPeriod(parts[1])};
}

// period x factor, computed without overflow and kept within a timer's range.
int silenceOf(int periodMs, int factor)
{
    if (periodMs <= 0)
        return 0;
    // A factor below 1 counts as 1, so the limit is not shorter than one period. A period of 10000
    // with factor 2 gives 20000.
    const qint64 limit = qint64(periodMs) * qint64(std::max(factor, 1));
    return int(std::min<qint64>(limit, qint64(StompClient::maxHeartBeatMs) * 4));
}

} // namespace

StompClient::StompClient(const QUrl &url, const Headers &connectHeaders, const StompTimings &timings, QObject *parent)
    : QObject(parent), m_url(url), m_connectHeaders(connectHeaders), m_timings(timings)
{
    // m_beatTimer is left out because it has to repeat.
    for (QTimer *timer : {&m_attemptTimer, &m_reconnectTimer, &m_silenceTimer, &m_closeTimer, &m_connectTimer}) {
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer); // a coarse timer may fire early
    }
    connect(&m_attemptTimer, &QTimer::timeout, this, &StompClient::open);
    connect(&m_reconnectTimer, &QTimer::timeout, this, &StompClient::beginAttempt);
    // A lone newline is the STOMP heart-beat.
    connect(&m_beatTimer, &QTimer::timeout, this, [this] {
        if (m_socket && m_socket->state() == QAbstractSocket::ConnectedState)
            m_socket->sendTextMessage(QStringLiteral("\n"));
    });
    // Uses abort() and not close(), since a silent server may not answer a close handshake either.
    // The socket's state change then leads to onClosed() and from there to the reconnection.
    connect(&m_silenceTimer, &QTimer::timeout, this, [this] {
        qCInfo(lcStomp).noquote() << "No heart-beat from the server for" << silenceLimitMs()
                                  << "ms; closing the connection";
        if (m_socket)
            m_socket->abort();
    });
    connect(&m_connectTimer, &QTimer::timeout, this, [this] {
        qCInfo(lcStomp).noquote() << "No CONNECTED from the server within" << connectLimitMs()
                                  << "ms; closing the connection";
        if (m_socket)
            m_socket->abort();
    });
    // One timer serves two waits in a row: first for the RECEIPT, then, restarted by
    // closeSocket(), for the close handshake. m_closing tells which one ran out.
    connect(&m_closeTimer, &QTimer::timeout, this, [this] {
        if (!m_socket)
            return;
        if (m_closing)
            m_socket->abort(); // the close handshake did not finish either
        else
            closeSocket(); // no RECEIPT for our DISCONNECT
    });
}

StompClient::~StompClient()
{
    if (m_socket) {
        // Disconnected first, because abort() changes the socket's state and would otherwise call
        // onClosed() and emit signals from an object being destroyed.
        m_socket->disconnect(this);
        m_socket->abort();
    }
}

void StompClient::activate()
{
    if (m_active)
        return;
    m_active = true;
    m_stoppedSent = false;
    // If an earlier deactivate() is still closing the socket, setting m_active is enough:
    // onClosed() sees it and schedules the next attempt.
    if (!m_socket && !m_attemptTimer.isActive() && !m_reconnectTimer.isActive())
        beginAttempt();
}

void StompClient::deactivate()
{
    // Cleared before anything is closed, so that onClosed() reports the stop instead of
    // reconnecting.
    m_active = false;
    m_attemptTimer.stop();
    m_reconnectTimer.stop();
    if (!m_socket) {
        emitStopped();
        return;
    }
    if (!m_disconnectReceiptId.isEmpty() || m_closing)
        return; // already on its way out
    // An established session says goodbye with DISCONNECT and stays open until the RECEIPT shows
    // that the server has handled it, or until the timer runs out.
    if (m_stompConnected && m_socket->state() == QAbstractSocket::ConnectedState) {
        m_disconnectReceiptId = QStringLiteral("disconnect-%1").arg(m_receiptCounter++);
        send(StompFrame{"DISCONNECT", {{QStringLiteral("receipt"), m_disconnectReceiptId}}, {}});
        m_closeTimer.start(m_timings.disconnectReceiptMs);
        return;
    }
    closeSocket();
}

QString StompClient::subscribe(const QString &destination, MessageHandler handler, const Headers &extraHeaders)
{
    // Nothing is queued for later: without a session the caller gets an empty id and the handler
    // is dropped.
    if (!m_stompConnected)
        return {};
    const QString id = QStringLiteral("sub-%1").arg(m_subscriptionCounter++);
    StompFrame frame{"SUBSCRIBE", {{QStringLiteral("id"), id}, {QStringLiteral("destination"), destination}}, {}};
    frame.headers += extraHeaders;
    m_handlers.insert(id, std::move(handler));
    send(frame);
    return id;
}

void StompClient::unsubscribe(const QString &id, const Headers &extraHeaders)
{
    // The handler goes first, so messages still on their way after this find none and are dropped.
    m_handlers.remove(id);
    if (!m_stompConnected)
        return;
    StompFrame frame{"UNSUBSCRIBE", {{QStringLiteral("id"), id}}, {}};
    frame.headers += extraHeaders;
    send(frame);
}

void StompClient::beginAttempt()
{
    if (!m_active)
        return;
    emit connecting();
    m_attemptTimer.start(m_timings.connectDelayMs);
}

void StompClient::open()
{
    // Asked again because a handler of connecting() may have called deactivate() just before the
    // delay timer was started.
    if (!m_active || m_socket)
        return;
    auto *socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    // No WebSocket message may outgrow the largest frame we accept, headers included.
    socket->setMaxAllowedIncomingMessageSize(quint64(StompFrameDecoder::maxBufferedBytes));
    socket->setMaxAllowedIncomingFrameSize(quint64(StompFrameDecoder::maxBufferedBytes));
    m_socket = socket;
    // Half a frame left from the previous connection must not be joined to the new one's data.
    m_decoder.reset();
    // Started before the socket opens, so the limit covers the network connection, the WebSocket
    // handshake and the wait for CONNECTED together.
    m_connectTimer.start(connectLimitMs());
    connect(socket, &QWebSocket::connected, this, [this, socket] {
        if (socket == m_socket)
            onSocketConnected();
    });
    connect(socket, &QWebSocket::textMessageReceived, this, [this, socket](const QString &message) {
        if (socket == m_socket)
            onData(message.toUtf8());
    });
    connect(socket, &QWebSocket::binaryMessageReceived, this, [this, socket](const QByteArray &message) {
        if (socket == m_socket)
            onData(message);
    });
    connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
            // Not tied to m_socket: Qt may report the error after the state change that
            // closed the socket.
            [this, socket](QAbstractSocket::SocketError) { emit socketError(socket->errorString()); });
    connect(socket, &QWebSocket::disconnected, this, [this, socket] { onClosed(socket); });
    // An attempt that fails before it connects need not emit disconnected(), so the state is
    // watched too. When both arrive, the second finds m_socket already changed and does nothing.
    connect(socket, &QWebSocket::stateChanged, this, [this, socket](QAbstractSocket::SocketState state) {
        if (state == QAbstractSocket::UnconnectedState)
            onClosed(socket);
    });
    QWebSocketHandshakeOptions options;
    options.setSubprotocols({QStringLiteral("v12.stomp"), QStringLiteral("v11.stomp"), QStringLiteral("v10.stomp")});
    socket->open(m_url, options);
}

void StompClient::onSocketConnected()
{
    // The WebSocket being open is not yet a session; m_stompConnected stays false until CONNECTED
    // arrives. The heart-beat header names first the period we offer to send, then the one we want
    // to receive.
    StompFrame connectFrame{
        "CONNECT",
        {{QStringLiteral("accept-version"), QStringLiteral("1.0,1.1,1.2")},
         {QStringLiteral("heart-beat"),
          QStringLiteral("%1,%2").arg(m_timings.heartBeatOutgoingMs).arg(m_timings.heartBeatIncomingMs)}},
        {}};
    connectFrame.headers += m_connectHeaders;
    send(connectFrame);
}

int StompClient::silenceLimitMs() const
{
    return silenceOf(m_incomingMs, m_timings.silenceFactor);
}

int StompClient::connectLimitMs() const
{
    // The wait is the longer of the connect timeout and the silence allowed for the wished
    // heart-beat. With a timeout of 15000, a wish of 10000 and factor 2 it is 20000. The 1 keeps
    // the timer from firing at once when both are 0.
    const int wish = silenceOf(std::min(m_timings.heartBeatIncomingMs, int(maxHeartBeatMs)), m_timings.silenceFactor);
    return std::max({m_timings.connectTimeoutMs, wish, 1});
}

void StompClient::onData(const QByteArray &data)
{
    // Whatever arrives proves the server alive, so a bare newline or part of a frame restarts the
    // wait as well.
    if (m_incomingMs > 0)
        m_silenceTimer.start(silenceLimitMs());
    const StompFrameDecoder::Result result = m_decoder.feed(data);
    // Remembers which connection the data came from, since handlers run inside the loop and may
    // close it. The guarded pointer is tested for null before m_socket is compared.
    const QPointer<QWebSocket> socket = m_socket;
    for (const StompFrame &frame : result.frames) {
        if (!socket || socket != m_socket || m_closing)
            return; // a handler or an ERROR closed the connection
        onFrame(frame);
    }
    // Frames decoded ahead of the malformed part have been delivered by now; only then is the
    // connection dropped.
    if (!result.error.isEmpty() && socket && socket == m_socket) {
        qCWarning(lcStomp).noquote() << "Malformed STOMP data from the server:" << result.error
                                     << "- closing the connection";
        socket->abort();
    }
}

void StompClient::onFrame(const StompFrame &frame)
{
    if (frame.command == "MESSAGE") {
        // Copied: the handler may unsubscribe itself.
        const MessageHandler handler = m_handlers.value(frame.header(u"subscription"));
        if (handler)
            handler(frame);
    } else if (frame.command == "CONNECTED") {
        m_connectTimer.stop();
        m_stompConnected = true;
        ++m_connectionSerial;
        // Counter and handlers are reset before connected() is emitted, so a handler of that
        // signal can subscribe right away without losing its entry. Ids start again at "sub-0"
        // each time, and m_connectionSerial tells the connections apart.
        m_subscriptionCounter = 0;
        m_handlers.clear();
        startHeartBeats(frame);
        emit connected(frame);
    } else if (frame.command == "RECEIPT") {
        const QString id = frame.header(u"receipt-id");
        emit receiptReceived(id);
        // While no DISCONNECT is pending the stored id is empty, and without the first test a
        // RECEIPT lacking its id would match it.
        if (!id.isEmpty() && id == m_disconnectReceiptId) {
            m_closeTimer.stop();
            emit disconnectReceipt();
            closeSocket();
        }
    } else if (frame.command == "ERROR") {
        // A server closes the connection after ERROR; one that keeps it open (a refused
        // CONNECT left hanging, say) is closed here so that the reconnection runs.
        const QPointer<QWebSocket> socket = m_socket;
        // A handler may close the connection itself, so the state is checked again after the
        // signal.
        emit errorFrame(frame);
        if (socket && socket == m_socket && !m_closing)
            closeSocket();
    }
}

void StompClient::startHeartBeats(const StompFrame &connectedFrame)
{
    m_outgoingMs = 0;
    m_incomingMs = 0;
    const QString version = connectedFrame.header(u"version");
    if (version.isEmpty() || version == QLatin1String("1.0"))
        return; // heart-beats came with 1.1
    // Each direction runs at the slower of the two sides' periods, and a 0 on either side turns it
    // off. With 10000 for both of ours and "5000,20000" from the server, we send every 20000 ms
    // and expect something every 10000 ms.
    const auto [serverSends, serverWants] = heartBeatPair(connectedFrame.header(u"heart-beat"));
    const int weSend = m_timings.heartBeatOutgoingMs;
    const int weWant = m_timings.heartBeatIncomingMs;
    if (weSend > 0 && serverWants > 0)
        m_outgoingMs = std::max(weSend, serverWants);
    if (weWant > 0 && serverSends > 0)
        m_incomingMs = std::max(weWant, serverSends);
    if (m_outgoingMs > 0)
        m_beatTimer.start(m_outgoingMs);
    if (m_incomingMs > 0)
        m_silenceTimer.start(silenceLimitMs());
}

// Stops the timers that belong to one connection. The attempt and reconnect timers run between
// connections and are left alone.
void StompClient::stopTimers()
{
    m_beatTimer.stop();
    m_silenceTimer.stop();
    m_closeTimer.stop();
    m_connectTimer.stop();
}

void StompClient::send(const StompFrame &frame)
{
    // A frame for a socket that is not connected is dropped without notice.
    if (m_socket && m_socket->state() == QAbstractSocket::ConnectedState)
        m_socket->sendTextMessage(QString::fromUtf8(frame.encode()));
}

void StompClient::closeSocket()
{
    if (!m_socket)
        return;
    // There is no close handshake to wait for before the WebSocket is up, so the attempt is simply
    // cut off.
    if (m_socket->state() != QAbstractSocket::ConnectedState) {
        m_socket->abort();
        return;
    }
    // From here onData() delivers no further frames, and the close timer aborts if the handshake
    // hangs.
    m_closing = true;
    m_closeTimer.start(m_timings.disconnectReceiptMs);
    m_socket->close();
}

void StompClient::onClosed(QWebSocket *socket)
{
    if (!socket || socket != m_socket)
        return;
    // Deleted later, because this runs inside one of the socket's own signals.
    socket->deleteLater();
    m_socket = nullptr;
    m_stompConnected = false;
    m_closing = false;
    m_disconnectReceiptId.clear();
    m_outgoingMs = 0;
    m_incomingMs = 0;
    m_handlers.clear();
    m_decoder.reset();
    stopTimers();

    // A handler of socketClosed() may delete this client, and the members below must not be
    // touched then.
    const QPointer<StompClient> self(this);
    emit socketClosed();
    if (!self)
        return;
    // Read after the signal, so a deactivate() made by its handler counts and no reconnection is
    // scheduled.
    if (m_active)
        m_reconnectTimer.start(m_timings.reconnectDelayMs);
    else
        emitStopped();
}

void StompClient::emitStopped()
{
    // deactivate() and onClosed() can both get here for the same stop; the flag lets one stopped()
    // through until activate() clears it.
    if (m_stoppedSent)
        return;
    m_stoppedSent = true;
    emit stopped();
}

} // namespace velto

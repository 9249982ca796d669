/*
 * Keeps one STOMP channel open for the stored session and hands its messages to the notification
 * notifier or to a tracking callback. Connecting reads the session, retires the previous client
 * and starts a new one; when the server confirms, every listed topic is subscribed. The topic list
 * outlives a single connection, while the handles in it are tied to one client and one connection,
 * so stale ones are recognised and replaced. A generation number keeps late reports of a retired
 * client from changing the connected flag. Closing empties the list and forgets the session; a
 * pause does the same but remembers that the channel was wanted.
 */
#include "websocket_service.h"

#include "app_config.h"
#include "future_helper.h"
#include "json_limits.h"
#include "local_storage.h"
#include "location_helper.h"
#include "log_masking.h"
#include "notification_notifier.h"
#include "read_error.h"

#include <QGuiApplication>
#include <QHostAddress>
#include <QJSEngine>
#include <QLoggingCategory>
#include <QPromise>

#include <nlohmann/json.hpp>

#include <memory>
#include <stdexcept>

Q_DECLARE_LOGGING_CATEGORY(lcStomp)
// Frames' bodies (names in notifications): off unless switched on, in every build.
Q_LOGGING_CATEGORY(lcStompBody, "velto.stomp.body", QtInfoMsg)

namespace velto {

namespace {

void sayStomp(const QString &line)
{
    qCInfo(lcStomp).noquote() << line;
}

QString errorText(const std::exception &e)
{
    return QString::fromUtf8(e.what());
}

// The CONNECT frame carries the bearer token: plain ws:// only to this computer.
QUrl channelUrl()
{
    const std::optional<QString> text = AppConfig::instance().get(QStringLiteral("WEBSOCKET_URL"));
    if (!text || text->trimmed().isEmpty())
        throw std::runtime_error("WEBSOCKET_URL is not configured");
    const QUrl url(text->trimmed());
    const QString host = url.host();
    // QHostAddress parses numeric addresses and looks up no names: any other host name gives a
    // null address, which is not loopback. That is why "localhost" is compared as text.
    const bool loopback = host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ||
                          QHostAddress(host).isLoopback();
    if (!url.isValid() || host.isEmpty() ||
        (url.scheme() != QLatin1String("wss") && !(url.scheme() == QLatin1String("ws") && loopback)))
        throw std::runtime_error("WEBSOCKET_URL must be a wss:// address (plain ws:// only to "
                                 "this computer)");
    return url;
}

std::optional<WebSocketService::LifecycleState> lifecycleOf(Qt::ApplicationState state)
{
    switch (state) {
    case Qt::ApplicationActive: return WebSocketService::LifecycleState::resumed;
    case Qt::ApplicationInactive: return WebSocketService::LifecycleState::inactive;
    case Qt::ApplicationHidden: return WebSocketService::LifecycleState::hidden;
    case Qt::ApplicationSuspended: return WebSocketService::LifecycleState::paused;
    }
    // Reached by a value outside the four cases; initialize() then ignores the change.
    return std::nullopt;
}

} // namespace

WebSocketService::WebSocketService(QObject *parent) : QObject(parent) {}

WebSocketService::~WebSocketService() = default;

WebSocketService *WebSocketService::instance()
{
    // A pointer, not a static object, so no destructor runs during program exit, when Qt objects
    // it relies on may be gone.
    static WebSocketService *service = new WebSocketService(nullptr);
    return service;
}

WebSocketService *WebSocketService::create(QQmlEngine *, QJSEngine *)
{
    WebSocketService *service = instance();
    // The instance is shared with C++ callers; without this the QML engine could delete it along
    // with itself.
    QJSEngine::setObjectOwnership(service, QJSEngine::CppOwnership);
    return service;
}

// May be called again to change the notifier; the application state is connected once. Without a
// QGuiApplication the flag stays false, so a later call tries again.
void WebSocketService::initialize(NotificationNotifier *notifications)
{
    m_notifications = notifications ? notifications : NotificationNotifier::instance();
    if (m_observingLifecycle)
        return;
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        QObject::connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (const auto lifecycle = lifecycleOf(state))
                didChangeAppLifecycleState(*lifecycle);
        });
        m_observingLifecycle = true;
    }
}

NotificationNotifier *WebSocketService::notifications() const
{
    return m_notifications ? m_notifications.data() : NotificationNotifier::instance();
}

// The future finishes once the client has been started, not when the server has answered;
// connectedChanged tells that. A missing session is no failure, but an exception from start() is
// passed on through the future.
QFuture<void> WebSocketService::connect()
{
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    m_wanted = true;
    // Compared when the session arrives: if this is 3 and disconnect() makes the counter 4
    // meanwhile, nothing is opened and m_wanted stays as close() left it.
    const quint64 closings = m_closings;
    const auto proceed = [this, promise, closings](const std::optional<LoginResponse> &session) {
        if (closings != m_closings) {
            // Signed out (or paused) while the session was being read.
            promise->finish();
            return;
        }
        if (!session) {
            m_wanted = false; // nothing to reopen on a resume
            sayStomp(QStringLiteral("WebSocket: No auth data found, skipping connection."));
        } else {
            try {
                start(*session);
            } catch (...) {
                promise->setException(std::current_exception());
            }
        }
        promise->finish();
    };
    // No record, or one that does not read: there is no session to connect with.
    continueWith(
        LocalStorage::getAuthData(), this, [proceed](const LoginResponse &record) { proceed(record); },
        [proceed](const std::exception &) { proceed(std::nullopt); });
    return promise->future();
}

void WebSocketService::start(const LoginResponse &session)
{
    // Another user's session: what the previous user held (their personal topic first
    // of all) must not be subscribed for this one.
    if (m_session && m_session->id != session.id)
        m_subscriptions.clear(); // they end with the old client, retired below
    m_session = session;
    // Comes before the address is checked, so a bad address does not leave the old client running
    // with the previous token.
    retireClient();
    QUrl url;
    try {
        url = channelUrl();
    } catch (...) {
        setConnected(false); // no client is left
        throw;
    }

    auto *client = new StompClient(url, {{QStringLiteral("Authorization"), QStringLiteral("Bearer ") + session.token}},
                                   m_timings, this);
    // Captured by value in the handlers below, so each client's reports carry its own number even
    // after a newer client has raised m_generation.
    const int generation = ++m_generation;
    m_client = client;

    QObject::connect(client, &StompClient::connecting, this,
                     [] { sayStomp(QStringLiteral("Connecting to WebSocket...")); });
    // Also runs after the client has reconnected by itself, which is how the topics are renewed on
    // the new connection.
    QObject::connect(client, &StompClient::connected, this, [this, generation] {
        if (isCurrent(generation))
            onConnect();
    });
    // A client that is no longer the active one may still report (a late RECEIPT, ERROR or
    // socket error): it is printed, but the flag belongs to the active client.
    QObject::connect(client, &StompClient::errorFrame, this, [this, generation](const StompFrame &frame) {
        sayStomp(QStringLiteral("STOMP Error: ") + QString::fromUtf8(frame.body));
        if (isCurrent(generation))
            setConnected(false);
    });
    QObject::connect(client, &StompClient::disconnectReceipt, this, [this, generation] {
        sayStomp(QStringLiteral("WebSocket Disconnected"));
        if (isCurrent(generation))
            setConnected(false);
    });
    QObject::connect(client, &StompClient::socketError, this, [this, generation](const QString &error) {
        sayStomp(QStringLiteral("WebSocket Error: ") + error);
        if (isCurrent(generation))
            setConnected(false);
    });
    // A lost connection is not connected, however it ended; CONNECTED sets it again.
    QObject::connect(client, &StompClient::socketClosed, this, [this, generation] {
        if (isCurrent(generation))
            setConnected(false);
    });

    // Connected only once the server's CONNECTED arrives (onConnect): until then the
    // channel carries nothing, and a resume must try again.
    setConnected(false);
    // Last, so that the handlers are in place before the client can report anything.
    client->activate();
}

// Lets go of the client without waiting for it. The topics stay listed without handles, ready to
// be subscribed on the next client.
void WebSocketService::retireClient()
{
    for (Subscription &s : m_subscriptions)
        s.handle.reset();
    if (!m_client)
        return;
    StompClient *old = m_client;
    // Cleared before deactivate(), so isCurrent() is already false for anything the old client
    // emits from inside that call.
    m_client = nullptr;
    // Connected before deactivate() so that an early `stopped` is not missed. The client lives on
    // until its socket is gone, and deleteLater avoids destroying it while it is still emitting.
    QObject::connect(old, &StompClient::stopped, old, &QObject::deleteLater);
    old->deactivate();
}

bool WebSocketService::isCurrent(int generation) const
{
    // The pointer test matters because retiring leaves m_generation as it was: after disconnect()
    // the old client's number still matches, but there is no active client.
    return m_client && generation == m_generation;
}

// Subscription ids start again at "sub-0" on each connection, so an id alone could name another
// topic's subscription. A handle made on connection 1 is no longer live once the same client
// reaches connection 2.
bool WebSocketService::isLive(const Handle &handle) const
{
    return m_client && m_client->isConnected() && handle.generation == m_generation &&
           handle.connection == m_client->connectionSerial();
}

void WebSocketService::onConnect()
{
    sayStomp(QStringLiteral("Connected to WebSocket"));
    setConnected(true);
    if (m_session) {
        const QString personal = QStringLiteral("/topic/user_") + m_session->id;
        // Adds the personal topic on the first connection of a session; on later ones it is
        // already listed and the loop below renews it. For the id 42 it is "/topic/user_42".
        if (!find(personal))
            subscribeToTopic(personal);
    }
    for (Subscription &s : m_subscriptions) {
        // Skips what subscribeToTopic() has just subscribed, which would otherwise receive each
        // message twice. Handles from an earlier connection are simply overwritten, as their
        // subscriptions ended with it.
        if (!s.handle || !isLive(*s.handle))
            s.handle = subscribeOnClient(s);
    }
}

// Needs a client. The flag and the callback are copied into the handler because the list entry may
// move or be removed while the client still holds the handler.
WebSocketService::Handle WebSocketService::subscribeOnClient(const Subscription &subscription)
{
    const bool isNotification = subscription.isNotification;
    const TrackingCallback onTracking = subscription.onTracking;
    const QString id = m_client->subscribe(subscription.destination,
                                           [this, isNotification, onTracking](const StompFrame &frame) {
                                               handleFrame(frame, isNotification, onTracking);
                                           });
    return Handle{id, m_generation, m_client->connectionSerial()};
}

// Can be called while disconnected: the entry waits without a handle until onConnect(). The
// destination is the key, so a second call for the same one is ignored and the first callback
// stays.
void WebSocketService::subscribeToTopic(const QString &destination, bool isNotification, TrackingCallback onTracking)
{
    if (find(destination)) {
        sayStomp(QStringLiteral("Already subscribed to: ") + destination);
        return;
    }
    m_subscriptions.append({destination, std::nullopt, isNotification, std::move(onTracking)});
    if (m_client && m_client->isConnected())
        m_subscriptions.last().handle = subscribeOnClient(m_subscriptions.last());
    sayStomp(QStringLiteral("Subscribed to topic: ") + destination);
}

void WebSocketService::unsubscribeFromTopic(const QString &destination)
{
    for (qsizetype i = 0; i < m_subscriptions.size(); ++i) {
        if (m_subscriptions[i].destination != destination)
            continue;
        // A stale handle needs no UNSUBSCRIBE; removing the entry is enough to keep the topic from
        // being subscribed again.
        if (const auto &handle = m_subscriptions[i].handle; handle && isLive(*handle))
            m_client->unsubscribe(handle->id);
        // Returning right after this is enough, since a destination is listed once, and the loop
        // does not go on with shifted indexes.
        m_subscriptions.removeAt(i);
        sayStomp(QStringLiteral("Unsubscribed from: ") + destination);
        return;
    }
    sayStomp(QStringLiteral("Not subscribed to: ") + destination);
}

void WebSocketService::disconnect()
{
    close(false);
}

// wanted decides whether a later resume may connect again. Raising m_closings makes a connect()
// that is still reading the session give up.
void WebSocketService::close(bool wanted)
{
    m_wanted = wanted;
    ++m_closings;
    // Must run before retireClient(), which clears both m_client and the handles needed here.
    for (const Subscription &s : std::as_const(m_subscriptions)) {
        if (s.handle && isLive(*s.handle))
            m_client->unsubscribe(s.handle->id);
    }
    m_subscriptions.clear();
    retireClient();
    m_session.reset();
    setConnected(false);
}

void WebSocketService::didChangeAppLifecycleState(LifecycleState state)
{
    switch (state) {
    case LifecycleState::resumed:
        sayStomp(QStringLiteral("App Resumed: Checking WebSocket connection..."));
        // Only a channel that a session opened comes back: the first activation at start
        // comes before the stored session has been checked.
        if (!m_connected && m_wanted) {
            sayStomp(QStringLiteral("WebSocket not connected, reconnecting..."));
            // Also replaces a client that is sitting out its reconnection delay, so a resume does
            // not wait for it. A failure, such as an unusable address, is only printed.
            connect().onFailed(this, [](const std::exception &e) {
                sayStomp(QStringLiteral("WebSocket connect failed: ") + errorText(e));
            });
        }
        break;
    case LifecycleState::paused:
        sayStomp(QStringLiteral("App Paused: Disconnecting WebSocket..."));
        // Passes the present wish back: a channel in use reopens on resume, one closed by
        // disconnect() stays closed.
        close(m_wanted);
        break;
    default: break;
    }
}

// A topic with a tracking callback gets its bodies through that alone. For the others the body is
// parsed even when isNotification is false, so a malformed one is still printed, but nothing is
// delivered.
void WebSocketService::handleFrame(const StompFrame &frame, bool isNotification, const TrackingCallback &onTracking)
{
    if (frame.body.isEmpty())
        return;
    if (onTracking) {
        try {
            // The callback runs inside the try as well, so what it throws is printed here and does
            // not pass into the client that called the handler.
            onTracking(LocationHelper::parseLocationTrackingMessage(frame.body));
        } catch (const std::exception &e) {
            sayStomp(QStringLiteral("Error parsing tracking data: ") + errorText(e));
        } catch (...) {
            sayStomp(QStringLiteral("Error parsing tracking data: unknown error"));
        }
        return;
    }
    sayStomp(QStringLiteral("Received in-app notification (%1 bytes)").arg(frame.body.size()));
    // Asked first so that the body is not masked for nothing while the category is off. The line
    // above gives the size alone.
    if (lcStompBody().isDebugEnabled())
        qCDebug(lcStompBody).noquote() << QStringLiteral("Received in-app notification: ") + maskedBody(frame.body);
    try {
        const Json json = parseOutsideJson(frame.body);
        // Tested before the object check, which a discarded value would fail too, to give the more
        // exact reason.
        if (json.is_discarded())
            throw ReadError("not JSON, or nested too deep");
        if (!json.is_object())
            throw ReadError("not a JSON object");
        const InAppNotification notification = InAppNotification::fromJson(json);
        if (isNotification)
            notifications()->addNotification(notification);
    } catch (const std::exception &e) {
        sayStomp(QStringLiteral("Dropped in-app notification: ") + errorText(e));
    }
}

WebSocketService::Subscription *WebSocketService::find(const QString &destination)
{
    for (Subscription &s : m_subscriptions) {
        // The pointer leads into the list and holds until the list changes.
        if (s.destination == destination)
            return &s;
    }
    return nullptr;
}

QStringList WebSocketService::subscribedTopics() const
{
    QStringList out;
    // In the order of subscribing, including topics still waiting for a connection.
    for (const Subscription &s : m_subscriptions)
        out << s.destination;
    return out;
}

void WebSocketService::setConnected(bool connected)
{
    // An error, a receipt and the closing of the socket can all report the same loss; the signal
    // goes out once.
    if (m_connected == connected)
        return;
    m_connected = connected;
    emit connectedChanged();
}

} // namespace velto

#pragma once

#include "login_response.h"
#include "shared_records.h"
#include "stomp_client.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class QQmlEngine;
class QJSEngine;

namespace velto {

class NotificationNotifier;

// The one STOMP channel of the signed-in user: connects with the session's bearer token,
// keeps the personal topic "/topic/user_<id>" and any other held destination subscribed
// across reconnections, and routes each destination's frames to the notification list or
// to a tracking callback. Closes when the application is paused, reopens on resume.
//
// The channel opens only when a session is handed to it (connect() after a sign-in or an
// accepted start) and stays wanted until disconnect() (sign-out); a resumed application
// reconnects only such a channel, never one that nobody opened.
//
// QML: the singleton WebSocketService.
//   connected      true from the server's CONNECTED frame until the connection is lost
//                  (an ERROR frame, a socket error or close, the CONNECTED time limit) or
//                  disconnect(); a client still waiting for CONNECTED is not connected
//   notifications  the notification list model (NotificationNotifier)
class WebSocketService : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool connected READ isConnected NOTIFY connectedChanged)
    Q_PROPERTY(velto::NotificationNotifier *notifications READ notifications CONSTANT)

public:
    using TrackingCallback = std::function<void(const LiveLocation &)>;
    enum class LifecycleState { resumed, inactive, hidden, paused, detached };
    Q_ENUM(LifecycleState)

    // Tests make their own. No default argument: QML 6.4 would build its own singleton
    // with a default constructor instead of calling create().
    explicit WebSocketService(QObject *parent);
    ~WebSocketService() override;
    // The process-wide channel, made on first use and kept.
    static WebSocketService *instance();
    static WebSocketService *create(QQmlEngine *, QJSEngine *);

    // Called once at start: the notification list to feed, and the application's state
    // changes to follow (active = resumed, suspended = paused).
    void initialize(NotificationNotifier *notifications = nullptr);

    // Reads the stored session and starts a client for it (replacing a held one); finishes
    // before the connection exists. No stored session: prints a line and finishes normally.
    // A session of another user than the held one drops the held subscriptions first.
    // Fails when no WEBSOCKET_URL is configured, or when it is plain ws:// to another
    // computer (the CONNECT frame carries the bearer token).
    QFuture<void> connect();
    // Sign-out: ends every held subscription, closes the client (DISCONNECT with a
    // receipt), forgets the session, and the channel is no longer wanted (a resume does
    // not reopen it; a connect() still under way does not start).
    void disconnect();
    // Holds the destination and subscribes it now when connected, else on the next
    // CONNECTED. With onTracking, frames are read as positions; otherwise as notifications,
    // which reach the list only when isNotification is true.
    void subscribeToTopic(const QString &destination, bool isNotification = true, TrackingCallback onTracking = {});
    void unsubscribeFromTopic(const QString &destination);
    void didChangeAppLifecycleState(LifecycleState state);

    bool isConnected() const { return m_connected; }
    NotificationNotifier *notifications() const;
    // Held destinations in the order they were first subscribed.
    QStringList subscribedTopics() const;

    // Delays of the clients made from now on; tests scale them down.
    void setTimings(const StompTimings &timings) { m_timings = timings; }

signals:
    void connectedChanged();

private:
    struct Handle
    {
        QString id;
        int generation = 0; // the client it was made on
        int connection = 0; // and that client's connection
    };
    struct Subscription
    {
        QString destination;
        std::optional<Handle> handle; // none while waiting for a connection
        bool isNotification = true;
        TrackingCallback onTracking;
    };

    void start(const LoginResponse &session);
    // Ends subscriptions and client; `wanted` says whether a resume reopens the channel.
    void close(bool wanted);
    void retireClient();
    void onConnect();
    bool isCurrent(int generation) const;
    bool isLive(const Handle &handle) const;
    Handle subscribeOnClient(const Subscription &subscription);
    void handleFrame(const StompFrame &frame, bool isNotification, const TrackingCallback &onTracking);
    Subscription *find(const QString &destination);
    void setConnected(bool connected);

    QPointer<StompClient> m_client;
    int m_generation = 0; // of m_client; callbacks of older clients change nothing
    std::optional<LoginResponse> m_session;
    QList<Subscription> m_subscriptions;
    QPointer<NotificationNotifier> m_notifications;
    bool m_connected = false;
    bool m_wanted = false;  // a session was handed over and not signed out since
    quint64 m_closings = 0; // a connect() begun before the last close starts nothing
    bool m_observingLifecycle = false;
    StompTimings m_timings;
};

} // namespace velto

#pragma once

#include "access_provider.h"
#include "auth_service.h"
#include "auth_state.h"
#include "capability_service.h"
#include "root_services.h"
#include "screen_context.h"

#include <QObject>

namespace velto {

class Navigator;
class Router;
class WebSocketService;

// The application's process-wide state, made once in main: the session holders, the
// access descriptor, the capabilities, the STOMP channel and the router, and the
// context that sign-in, start and sign-out work on. Tests build their own.
class AppContext : public QObject, public ScreenContext, private RealtimeChannel
{
    Q_OBJECT

public:
    explicit AppContext(Router *router, WebSocketService *channel, AppConfig *config = nullptr,
                        QObject *parent = nullptr);
    ~AppContext() override;

    // Hands the shared instances to QML and the root view's start-up hook, and makes this
    // the context that the screens work on (current()).
    void publish();
    // The published context, or null (views loaded without an application, as in tests).
    static AppContext *current();
    // The current context's navigator, else the application's router.
    static Navigator *currentNavigator();

    AuthContext authContext();
    Navigator *navigator() const override;
    AuthState &authState() override { return m_authState; }
    AccessProvider &access() { return m_access; }
    CapabilityService &capabilities() override { return m_capabilities; }

    // The start of a session, as the splash page drives it: restore, check or renew the
    // token, then land or go to the sign-in page.
    QFuture<void> start();

private:
    void initialize() override;

    Router *m_router;
    WebSocketService *m_channel;
    AppConfig *m_config;
    AuthState m_authState;
    AccessProvider m_access;
    CapabilityService m_capabilities;
};

} // namespace velto

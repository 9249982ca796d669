/*
 * Ties the router, realtime channel and configuration to the session state and hands them to the
 * rest of the shell. publish() makes one context the current one for screens, QML and root
 * services, while authContext() bundles its parts for the sign-in service that start() runs.
 */
#include "app_context.h"

#include "lab_order_ui_config_notifier.h"
#include "router.h"
#include "websocket_service.h"

namespace velto {

namespace {
AppContext *g_current = nullptr;
} // namespace

AppContext::AppContext(Router *router, WebSocketService *channel, AppConfig *config, QObject *parent)
    : QObject(parent), m_router(router), m_channel(channel), m_config(config), m_access(config), m_capabilities(config)
{
}

AppContext::~AppContext()
{
    // A context published later stays current when an older one is destroyed.
    if (g_current == this)
        g_current = nullptr;
}

AppContext *AppContext::current()
{
    return g_current;
}

Navigator *AppContext::currentNavigator()
{
    // Before a context is published, navigation falls back to the router's own instance.
    return g_current ? g_current->navigator() : Router::instance();
}

Navigator *AppContext::navigator() const
{
    return m_router;
}

void AppContext::publish()
{
    g_current = this;
    ScreenContext::setCurrent(this);
    CapabilityService::setQmlInstance(&m_capabilities);
    RootServices::instance()->setRealtimeChannel(this);
}

void AppContext::initialize()
{
    if (m_channel)
        m_channel->initialize();
}

// The result points at members of this object, so it must not outlive it.
AuthContext AppContext::authContext()
{
    AuthContext context;
    context.authState = &m_authState;
    context.access = &m_access;
    context.capabilities = &m_capabilities;
    context.navigator = m_router;
    context.config = m_config;
    // Without a channel both callbacks stay empty.
    if (m_channel) {
        WebSocketService *channel = m_channel;
        context.connectChannel = [channel] { return channel->connect(); };
        context.disconnectChannel = [channel] {
            channel->disconnect();
            // The disconnect returns no future of its own, so a finished one is supplied.
            return QtFuture::makeReadyFuture();
        };
    }
    context.refreshOrderUiConfig = [] { return LabOrderUIConfigNotifier::instance()->refresh(); };
    return context;
}

QFuture<void> AppContext::start()
{
    return AuthService(authContext()).start();
}

} // namespace velto

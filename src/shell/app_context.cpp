#include "app_context.h"

#include "router.h"
#include "websocket_service.h"

namespace velto {

AppContext::AppContext(Router *router, WebSocketService *channel, AppConfig *config, QObject *parent)
    : QObject(parent), m_router(router), m_channel(channel), m_config(config), m_access(config),
      m_capabilities(config)
{
}

AppContext::~AppContext() = default;

void AppContext::publish()
{
    CapabilityService::setQmlInstance(&m_capabilities);
    RootServices::instance()->setRealtimeChannel(this);
}

void AppContext::initialize()
{
    if (m_channel)
        m_channel->initialize();
}

AuthContext AppContext::authContext()
{
    AuthContext context;
    context.authState = &m_authState;
    context.access = &m_access;
    context.capabilities = &m_capabilities;
    context.navigator = m_router;
    context.config = m_config;
    if (m_channel) {
        WebSocketService *channel = m_channel;
        context.connectChannel = [channel] { return channel->connect(); };
        context.disconnectChannel = [channel] {
            channel->disconnect();
            return QtFuture::makeReadyFuture();
        };
    }
    return context;
}

QFuture<void> AppContext::start() { return AuthService(authContext()).start(); }

} // namespace velto

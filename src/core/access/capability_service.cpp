/*
 * Wraps the capability store for QML: each operation runs in the store, and publishAfter() then
 * copies the store's authorizer and signals the change. create() gives QML the registered instance
 * or builds one of its own.
 */
#include "capability_service.h"

#include "capability_auth.h"

#include <QJSEngine>
#include <QPointer>
#include <QQmlEngine>

namespace velto {

namespace {
// The QPointer turns null when the service is destroyed, so create() does not hand out a dead
// object.
QPointer<CapabilityService> &qmlInstance()
{
    static QPointer<CapabilityService> instance;
    return instance;
}
} // namespace

CapabilityService::CapabilityService(AppConfig *config, QObject *parent)
    : QObject(parent), m_auth(new CapabilityAuth(config, this))
{
}

CapabilityService::~CapabilityService() = default;

QFuture<void> CapabilityService::init()
{
    return publishAfter(m_auth->init());
}

QFuture<void> CapabilityService::loadCapabilities(const QStringList &roles)
{
    return publishAfter(m_auth->loadCapabilities(roles));
}

QFuture<void> CapabilityService::clear()
{
    return publishAfter(m_auth->clear());
}

bool CapabilityService::hasCapability(const QString &capability) const
{
    // Asks the store itself, not the published copy, so it does not wait for publishAfter().
    return m_auth->hasCapability(capability);
}

QFuture<void> CapabilityService::publishAfter(QFuture<void> change)
{
    // The continuation takes no future, so a failed change skips it and passes its exception on to
    // the caller.
    return change.then(this, [this] {
        m_authorizer = m_auth->authorizer();
        emit authorizerChanged();
    });
}

void CapabilityService::setQmlInstance(CapabilityService *service)
{
    qmlInstance() = service;
}

CapabilityService *CapabilityService::create(QQmlEngine *, QJSEngine *)
{
    if (CapabilityService *service = qmlInstance()) {
        QJSEngine::setObjectOwnership(service, QJSEngine::CppOwnership);
        return service;
    }
    return new CapabilityService(nullptr); // the engine owns it
}

} // namespace velto

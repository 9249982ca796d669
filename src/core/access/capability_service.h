#pragma once

#include "capability_authorizer.h"

#include <QFuture>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace velto {

class AppConfig;
class CapabilityAuth;

// Publishes the current capability authorizer. It is empty from the start of the process
// until init() restores the set of the last session; the sign-in flow then calls
// loadCapabilities() with the sign-in record's roles and sign-out calls clear(). Each
// change that succeeds publishes a new authorizer and emits authorizerChanged.
//
// QML (singleton CapabilityService in Velto.Core): bind to the authorizer so the binding
// follows every change, e.g.
//   visible: CapabilityService.authorizer.hasCapability("LAB_ORDR:VIEW")
//   CapabilityService.authorizer.empty
class CapabilityService : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(velto::CapabilityAuthorizer authorizer READ authorizer NOTIFY authorizerChanged)

public:
    // Builds the store; each fetch goes through an HTTP service on `config` (the
    // process-wide configuration when null). Deliberately not default-constructible: QML
    // would then build its own instance instead of calling create().
    explicit CapabilityService(AppConfig *config, QObject *parent = nullptr);
    ~CapabilityService() override;

    // Each completes after the store's operation and then publishes its authorizer; a
    // failure fails the future and publishes nothing.
    QFuture<void> init();
    QFuture<void> loadCapabilities(const QStringList &roles);
    QFuture<void> clear();

    // The store's answer, read synchronously.
    bool hasCapability(const QString &capability) const;
    CapabilityAuthorizer authorizer() const { return m_authorizer; }

    // The instance QML receives; the application context hands over the one it owns
    // before the first engine loads. Without one, QML gets a fresh engine-owned service.
    static void setQmlInstance(CapabilityService *service);
    static CapabilityService *create(QQmlEngine *engine, QJSEngine *);

signals:
    void authorizerChanged();

private:
    QFuture<void> publishAfter(QFuture<void> change);

    CapabilityAuth *m_auth;
    CapabilityAuthorizer m_authorizer;
};

} // namespace velto

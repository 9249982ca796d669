#pragma once

#include "capability_authorizer.h"

#include <QFuture>
#include <QObject>
#include <QStringList>

namespace velto {

class AppConfig;

// The capability store: fetches the user's capabilities, keeps them (with the user's
// roles) in the preference store under "velto_capabilities" so that the next start has
// them before anybody signs in, restores and forgets them. Its current authorizer is
// replaced in one step at the end of each change, never edited.
class CapabilityAuth : public QObject
{
    Q_OBJECT
public:
    // Each fetch builds an HTTP service on `config` (the process-wide one when null).
    explicit CapabilityAuth(AppConfig *config = nullptr, QObject *parent = nullptr);

    // Restores the set of the last session; a stored value that does not read restores
    // as nothing granted.
    QFuture<void> init();
    // Fetches, stores and then publishes. A fetch that fails in transport or with an HTTP
    // error stores and publishes an empty set. Fails, keeping the previous authorizer,
    // when the answer does not read or the preference cannot be written.
    QFuture<void> loadCapabilities(const QStringList &roles);
    // Forgets the set in memory, then removes the preference; fails when it cannot be
    // removed (memory is already empty then).
    QFuture<void> clear();

    bool hasCapability(const QString &capability) const { return m_authorizer.hasCapability(capability); }
    const CapabilityAuthorizer &authorizer() const { return m_authorizer; }
    const QStringList &capabilities() const { return m_capabilities; }
    const QStringList &roles() const { return m_roles; }

    static constexpr const char *capabilitiesPath = "/user/v1/capabilities";
    static constexpr const char *storeKey = "velto_capabilities";

private:
    struct Stored
    {
        QStringList capabilities;
        QStringList roles;
    };
    static Stored read();
    void persist() const;
    void rebuild();
    static void clearPersisted();

    AppConfig *m_config;
    QStringList m_capabilities;
    QStringList m_roles;
    CapabilityAuthorizer m_authorizer;
};

} // namespace velto

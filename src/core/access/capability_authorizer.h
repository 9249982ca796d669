#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velto {

// A granted set of capability strings, in the order the backend sent them, that answers
// whether the user holds a capability. An unscoped question ("LAB_ORDR:VIEW") that the
// plain rules refuse is asked again qualified by the user's provider
// ("PDR:<provider>:LAB_ORDR:VIEW"). Immutable: a change of the set is a new authorizer.
// The default-constructed authorizer is the empty one.
//
// QML (a value of CapabilityService.authorizer):
//   capabilities         the granted strings
//   empty                true when nothing is granted
//   hasCapability(text)  the answer for one capability
class CapabilityAuthorizer
{
    Q_GADGET
    QML_VALUE_TYPE(capabilityAuthorizer)
    Q_PROPERTY(QStringList capabilities READ capabilities CONSTANT)
    Q_PROPERTY(bool empty READ isEmpty CONSTANT)

public:
    CapabilityAuthorizer() = default;
    explicit CapabilityAuthorizer(const QStringList &capabilities);

    Q_INVOKABLE bool hasCapability(const QString &required) const;

    const QStringList &capabilities() const { return m_capabilities; }
    bool isEmpty() const { return m_capabilities.isEmpty(); }

private:
    std::optional<QString> qualify(const QString &required) const;
    static bool isScopeQualified(const QString &capability);
    // The provider id: the second segment of the first "PDR:" string that has a non-empty one.
    static std::optional<QString> findProviderId(const QStringList &capabilities);

    QStringList m_capabilities;
    std::optional<QString> m_providerId;
};

} // namespace velto

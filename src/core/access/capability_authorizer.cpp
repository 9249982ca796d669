/*
 * Answers a capability question with the plain matching rules first and, if they refuse, once more
 * with the provider's scope put in front. The provider id is worked out once at construction from
 * the granted strings. With "PDR:7:*" granted, "LAB_ORDR:VIEW" fails the first pass, becomes
 * "PDR:7:LAB_ORDR:VIEW" and passes the second.
 */
#include "capability_authorizer.h"

#include "capability_matcher.h"

namespace velto {

CapabilityAuthorizer::CapabilityAuthorizer(const QStringList &capabilities)
    : m_capabilities(capabilities), m_providerId(findProviderId(capabilities))
{
}

bool CapabilityAuthorizer::hasCapability(const QString &required) const
{
    if (CapabilityMatcher::hasCapability(required, m_capabilities))
        return true;
    const std::optional<QString> qualified = qualify(required);
    return qualified && CapabilityMatcher::hasCapability(*qualified, m_capabilities);
}

std::optional<QString> CapabilityAuthorizer::qualify(const QString &required) const
{
    // A requirement that already names a scope is not given a second one, and without a provider
    // id there is nothing to add.
    if (isScopeQualified(required) || !m_providerId)
        return std::nullopt;
    return QStringLiteral("PDR:") + *m_providerId + u':' + required;
}

bool CapabilityAuthorizer::isScopeQualified(const QString &capability)
{
    return CapabilityMatcher::hasScopePrefix(capability);
}

std::optional<QString> CapabilityAuthorizer::findProviderId(const QStringList &capabilities)
{
    for (const QString &capability : capabilities) {
        if (!capability.startsWith(QLatin1String("PDR:")))
            continue;
        const QStringList parts = capability.split(u':');
        // "PDR::X" has an empty second segment, so the search goes on to the next string.
        if (parts.size() >= 2 && !parts.at(1).isEmpty())
            return parts.at(1);
    }
    return std::nullopt;
}

} // namespace velto

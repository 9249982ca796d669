/*
 * Looks for granted strings that end with the asked capability, comparing text only, so
 * "PDR:7:LAB_ORDR:*" does not count for "LAB_ORDR:VIEW".
 */
#include "capability_helper.h"

#include "capability_authorizer.h"

#include <algorithm>

namespace velto {

bool CapabilityHelper::hasExplicit(const CapabilityAuthorizer &authorizer, const QString &capability)
{
    // The leading colon makes the match start at a segment border: "PDR:7:XLAB_ORDR:VIEW" does not
    // count for "LAB_ORDR:VIEW".
    const QString suffix = u':' + capability;
    const QStringList &granted = authorizer.capabilities();
    return std::any_of(granted.cbegin(), granted.cend(), [&suffix](const QString &g) { return g.endsWith(suffix); });
}

bool CapabilityHelper::hasAnyExplicit(const CapabilityAuthorizer &authorizer, const QStringList &capabilities)
{
    return std::any_of(capabilities.cbegin(), capabilities.cend(),
                       [&authorizer](const QString &c) { return hasExplicit(authorizer, c); });
}

} // namespace velto

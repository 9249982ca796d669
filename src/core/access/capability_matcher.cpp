/*
 * Decides whether a list of granted strings covers one requirement. Exact matches and "*" settle
 * it at once; otherwise each granted string is tried as a wildcard and, for an unscoped
 * requirement, as the same capability under a scope.
 */
#include "capability_matcher.h"

namespace velto {

namespace {
// The colon is part of each prefix, so "SELFIE:VIEW" counts as unscoped.
const QLatin1String kScopePrefixes[] = {QLatin1String("SELF:"), QLatin1String("SYS:"), QLatin1String("PDR:"),
                                        QLatin1String("PTR:")};
const QLatin1String kWildcardSuffix(":*");
} // namespace

bool CapabilityMatcher::hasScopePrefix(const QString &capability)
{
    for (const QLatin1String &prefix : kScopePrefixes) {
        if (capability.startsWith(prefix))
            return true;
    }
    return false;
}

QString CapabilityMatcher::modulePrefixOf(const QString &prefix)
{
    const qsizetype last = prefix.lastIndexOf(u':');
    // Stops ":" here, since a search from last - 1 = -1 would start again at the end of the text.
    if (last <= 0)
        return QString();
    const qsizetype before = prefix.lastIndexOf(u':', last - 1);
    return prefix.mid(before + 1);
}

bool CapabilityMatcher::hasCapability(const QString &required, const QStringList &granted)
{
    if (required.trimmed().isEmpty() || granted.isEmpty())
        return false;
    if (granted.contains(required) || granted.contains(QLatin1String("*")))
        return true;

    // A scoped requirement is held to its own scope: "PDR:7:LAB_ORDR:*" does not meet
    // "PDR:8:LAB_ORDR:VIEW".
    const bool scoped = hasScopePrefix(required);
    const QString suffix = u':' + required;
    for (const QString &g : granted) {
        if (g.isEmpty())
            continue;
        if (g.endsWith(kWildcardSuffix)) {
            // Only the star is cut. The colon stays, so "LAB_ORDR:*" does not cover
            // "LAB_ORDRX:VIEW".
            const QString prefix = g.chopped(1);
            if (required.startsWith(prefix))
                return true;
            if (!scoped) {
                const QString module = modulePrefixOf(prefix);
                if (!module.isEmpty() && required.startsWith(module))
                    return true;
            }
        }
        // An unscoped requirement is met by the same capability under any scope.
        if (!scoped && g.endsWith(suffix))
            return true;
    }
    return false;
}

} // namespace velto

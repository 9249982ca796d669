#pragma once

#include <QString>
#include <QStringList>

namespace velto {

// The matching rules of capability strings ("LAB_ORDR:VIEW", "PDR:<provider>:LAB_ORDR:VIEW",
// wildcards "*" and "...:*" in granted strings). Strings compare exactly: case counts and
// nothing is trimmed, except that a blank requirement never matches.
class CapabilityMatcher
{
public:
    static bool hasCapability(const QString &required, const QStringList &granted);

    // True when the text starts with one of "SELF:", "SYS:", "PDR:", "PTR:".
    static bool hasScopePrefix(const QString &capability);

private:
    // The resource part of a wildcard prefix ("PDR:7:LAB_ORDR:" gives "LAB_ORDR:"), or an
    // empty text when the prefix is ":" alone.
    static QString modulePrefixOf(const QString &prefix);
};

} // namespace velto

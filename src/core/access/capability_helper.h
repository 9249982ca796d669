#pragma once

#include <QString>
#include <QStringList>

namespace velto {

class CapabilityAuthorizer;

// Questions about what was granted explicitly, without wildcards or scope rules: a granted
// string counts only when it ends with ":" followed by the capability, so a bare
// "LAB_ORDR:VIEW" does not count while "PDR:7:LAB_ORDR:VIEW" does.
class CapabilityHelper
{
public:
    static bool hasExplicit(const CapabilityAuthorizer &authorizer, const QString &capability);
    static bool hasAnyExplicit(const CapabilityAuthorizer &authorizer, const QStringList &capabilities);
};

} // namespace velto

#pragma once

// The network log ("velto.net"), shared by the HTTP service and its answers' reading.

#include <QLoggingCategory>
#include <QString>

namespace velto {

Q_DECLARE_LOGGING_CATEGORY(lcNet)

namespace netlog {

inline void say(const QString &line) { qCInfo(lcNet).noquote() << line; }
// Lines whose text costs work (masking re-parses a body) are only built when shown.
inline bool saying() { return lcNet().isInfoEnabled(); }

} // namespace netlog
} // namespace velto

#pragma once

// The network log. "velto.net" carries one line per request, response and error: method,
// address (query values masked), status, time taken and message. "velto.net.body" carries
// what may be personal: headers, bodies and query values; it is off unless switched on
// (QT_LOGGING_RULES="velto.net.body.debug=true"), and masks credentials, bank details and
// positions even then.

#include <QLoggingCategory>
#include <QString>

namespace velto {

Q_DECLARE_LOGGING_CATEGORY(lcNet)
Q_DECLARE_LOGGING_CATEGORY(lcNetBody)

namespace netlog {

inline void say(const QString &line)
{
    qCInfo(lcNet).noquote() << line;
}
// Body lines cost work (masking walks the body again): build them only when shown.
inline bool showingBodies()
{
    return lcNetBody().isDebugEnabled();
}
inline void sayBody(const QString &line)
{
    qCDebug(lcNetBody).noquote() << line;
}

} // namespace netlog
} // namespace velto

#pragma once

#include "log_capture.h"

#include <QRegularExpression>
#include <QString>

namespace velto::test {

// The last security code the demo "sent" to a destination (an e-mail address or a phone
// number), read from its console line; empty when none was sent.
inline QString sentCode(const QString &destination)
{
    static const QRegularExpression line(QStringLiteral("^Demo: security code (\\d{6}) sent to (\\S+) "));
    QString code;
    for (const QString &l : std::as_const(LogCapture::lines())) {
        const auto m = line.match(l);
        if (m.hasMatch() && m.captured(2) == destination)
            code = m.captured(1);
    }
    return code;
}

} // namespace velto::test

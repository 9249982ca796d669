/*
 * Keeps the last error given and, each time the description is read, picks a fixed sentence by
 * searching the error's lower-cased text for keywords.
 */
#include "error_state_controller.h"

#include <QJSValue>

namespace velto {

void ErrorStateController::setError(const QVariant &error)
{
    // Stored before the signal, because handlers read it back; the signal goes out even when the
    // value is equal to the old one.
    m_error = error;
    emit errorChanged();
}

QString ErrorStateController::textOf(const QVariant &error)
{
    if (!error.isValid() || error.isNull())
        return {};
    if (error.metaType() == QMetaType::fromType<QJSValue>()) {
        // An undefined or null script value arrives inside a valid variant, so the test above
        // misses it, and toString() would give the word "undefined" or "null".
        const QJSValue value = error.value<QJSValue>();
        return value.isUndefined() || value.isNull() ? QString() : value.toString();
    }
    return error.canConvert<QString>() ? error.toString() : QString();
}

QString ErrorStateController::describe(const QVariant &error)
{
    const QString text = textOf(error).toLower();
    // The offline words are tested first: "network permission denied" reads as offline.
    for (const char *word : {"socket", "connection", "network", "timeout"}) {
        if (text.contains(QLatin1String(word)))
            return QStringLiteral("You appear to be offline. Check your connection and try again.");
    }
    if (text.contains(QLatin1String("permission")))
        return QStringLiteral("You don't have permission to view this content.");
    return QStringLiteral("Please try again in a moment.");
}

} // namespace velto

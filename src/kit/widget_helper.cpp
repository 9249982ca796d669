/*
 * Turns requests for snack bars and questions into signals for a host object, and keeps each open
 * question until it is answered. A question gets an id and a promise in one of two maps, one for
 * yes/no and one for text. The id travels in the signal, the host hands it back with the answer,
 * and that finishes the promise and so the caller's future. Toast calls store nothing. A host has
 * to be registered before a question is asked, or the question ends at once with no answer.
 */
#include "widget_helper.h"

#include "future_helper.h"
#include "material_tones.h"

#include <QJSEngine>
#include <QQmlEngine>
#include <QQuickItem>

#include <algorithm>

namespace velto {

WidgetHelper::WidgetHelper(QObject *parent) : QObject(parent) {}

WidgetHelper::~WidgetHelper()
{
    // An empty answer is stored before finishing, so whoever still holds a future sees a dismissed
    // question instead of a cancelled future without a result.
    for (auto &[id, promise] : m_pending) {
        promise.addResult(std::nullopt);
        promise.finish();
    }
    for (auto &[id, promise] : m_pendingText) {
        promise.addResult(std::nullopt);
        promise.finish();
    }
}

WidgetHelper *WidgetHelper::instance()
{
    // Created on the first call. The static is a plain pointer, so leaving the program does not
    // run the helper's destructor.
    static WidgetHelper *helper = new WidgetHelper(nullptr);
    return helper;
}

WidgetHelper *WidgetHelper::create(QQmlEngine *, QJSEngine *)
{
    WidgetHelper *helper = instance();
    // QML would otherwise take ownership of a singleton returned by its factory and delete it with
    // the engine, while C++ callers still use the same object through instance().
    QJSEngine::setObjectOwnership(helper, QJSEngine::CppOwnership);
    return helper;
}

QColor WidgetHelper::toastColor(const QString &kind, const ThemeData &theme, bool marked)
{
    if (marked && kind == QLatin1String("error"))
        return theme.scheme.error;
    // Marked errors have returned above, so this catches marked "info" and unknown kinds. Marked
    // "success" and "warning" fall through to the colours that unmarked toasts use. For example
    // "info" gives the primary colour when marked and faint white when not.
    if (marked && kind != QLatin1String("success") && kind != QLatin1String("warning"))
        return theme.scheme.primary;
    if (kind == QLatin1String("success"))
        return QColor::fromRgb(tones::green);
    if (kind == QLatin1String("warning"))
        return QColor::fromRgb(tones::orangeAccent);
    if (kind == QLatin1String("error"))
        return QColor::fromRgb(tones::redAccent);
    if (kind == QLatin1String("info"))
        return withOpacity(Qt::white, 0.1);
    return theme.scheme.primary;
}

QColor WidgetHelper::toastTextColor(const QString &kind, const ThemeData &theme, bool marked)
{
    if (marked)
        return QColor(Qt::white);
    if (theme.dark || kind == QLatin1String("info"))
        return theme.colors.textPrimary;
    return QColor(Qt::white);
}

void WidgetHelper::showToast(const QString &message, const QString &kind, int durationMs)
{
    emit toastRequested(message, kind, false, durationMs);
}

void WidgetHelper::showMessage(const QString &message, const QString &kind, int durationMs)
{
    emit toastRequested(message, kind, true, durationMs);
}

void WidgetHelper::showMessageWithIcon(const QString &message, const QString &kind, const QString &icon, int durationMs)
{
    emit iconMessageRequested(message, kind, icon, durationMs);
}

void WidgetHelper::showMarkedToast(const QString &message, bool success, int durationMs)
{
    showMessage(message, success ? QStringLiteral("success") : QStringLiteral("error"), durationMs);
}

void WidgetHelper::confirmAction(const QString &title, const QString &message, const QJSValue &answered)
{
    answerWith(confirm(title, message), answered);
}

void WidgetHelper::confirmDestructiveAction(const QString &title, const QString &message, const QJSValue &answered,
                                            const QString &acceptText)
{
    answerWith(confirmDestructive(title, message, acceptText), answered);
}

void WidgetHelper::answerWith(QFuture<std::optional<bool>> question, const QJSValue &answered)
{
    // A dismissed question reaches the script as null, which keeps it apart from a false answer.
    // The callable check covers callers that left the function out, since the default QJSValue is
    // undefined.
    continueWith(std::move(question), this, [answered](const std::optional<bool> &answer) {
        if (answered.isCallable())
            answered.call({answer ? QJSValue(*answer) : QJSValue(QJSValue::NullValue)});
    });
}

QFuture<std::optional<bool>> WidgetHelper::confirm(const QString &title, const QString &message)
{
    return ask(title, message, false, {});
}

QFuture<std::optional<bool>> WidgetHelper::confirmDestructive(const QString &title, const QString &message,
                                                              const QString &acceptText)
{
    return ask(title, message, true, acceptText);
}

QFuture<std::optional<bool>> WidgetHelper::ask(const QString &title, const QString &message, bool destructive,
                                               const QString &acceptText)
{
    // Text questions draw from the same counter, so an id names one question across both maps.
    const int id = m_nextId++;
    QPromise<std::optional<bool>> promise;
    promise.start();
    QFuture<std::optional<bool>> future = promise.future();
    // The promise must be in the map before finish() or the signal below, because a directly
    // connected host may answer during the emit. The future was taken before the move and shares
    // the promise's state, so it still receives the answer.
    m_pending.emplace(id, std::move(promise));
    // Without a host nobody could ever answer: treat the question as dismissed.
    if (!hasHost())
        finish(id, std::nullopt);
    else
        emit confirmRequested(id, title, message, destructive, acceptText);
    return future;
}

void WidgetHelper::registerHost(QObject *host)
{
    if (!host)
        return;
    m_hosts.append(host);
    // Qt clears QPointers before it emits destroyed, so hasHost() already counts the dying host as
    // gone. With two hosts, losing the first changes nothing and the questions wait for the
    // second.
    connect(host, &QObject::destroyed, this, [this] {
        if (hasHost())
            return;
        // Each pass takes the first entry afresh because finish() erases it, which would
        // invalidate a running iterator.
        while (!m_pending.empty())
            finish(m_pending.begin()->first, std::nullopt);
        while (!m_pendingText.empty())
            finishText(m_pendingText.begin()->first, std::nullopt);
    });
}

bool WidgetHelper::hasHost() const
{
    return std::any_of(m_hosts.cbegin(), m_hosts.cend(), [](const QPointer<QObject> &h) { return !h.isNull(); });
}

void WidgetHelper::answerConfirm(int id, bool confirmed)
{
    finish(id, confirmed);
}

void WidgetHelper::dismissConfirm(int id)
{
    finish(id, std::nullopt);
}

QFuture<std::optional<QString>> WidgetHelper::askText(const QString &title, const QString &hint)
{
    const int id = m_nextId++;
    QPromise<std::optional<QString>> promise;
    promise.start();
    QFuture<std::optional<QString>> future = promise.future();
    m_pendingText.emplace(id, std::move(promise));
    if (!hasHost())
        finishText(id, std::nullopt);
    else
        emit textRequested(id, title, hint);
    return future;
}

bool WidgetHelper::answerText(int id, const QString &text)
{
    // A refused text leaves the promise pending, so the same id can be answered again. True means
    // the text was accepted; it is also returned for an id that is no longer open.
    const std::optional<QString> accepted = acceptedText(text);
    if (!accepted)
        return false;
    finishText(id, accepted);
    return true;
}

void WidgetHelper::dismissText(int id)
{
    finishText(id, std::nullopt);
}

void WidgetHelper::finishText(int id, std::optional<QString> answer)
{
    const auto it = m_pendingText.find(id);
    if (it == m_pendingText.end())
        return;
    // Moved out and erased before it is completed, so code that reacts to the answer no longer
    // finds this id, and a second answer or dismissal does nothing.
    QPromise<std::optional<QString>> promise = std::move(it->second);
    m_pendingText.erase(it);
    promise.addResult(answer);
    promise.finish();
}

void WidgetHelper::finish(int id, std::optional<bool> answer)
{
    const auto it = m_pending.find(id);
    if (it == m_pending.end())
        return; // answered already (a button's close also ends the dialog)
    QPromise<std::optional<bool>> promise = std::move(it->second);
    m_pending.erase(it);
    promise.addResult(answer);
    promise.finish();
}

} // namespace velto

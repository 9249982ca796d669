#pragma once

#include "prompter.h"
#include "theme_data.h"

#include <QJSValue>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QPromise>
#include <QtQml/qqmlregistration.h>

#include <map>

class QQuickItem;
class QQmlEngine;
class QJSEngine;
Q_MOC_INCLUDE(<QQuickItem>)

namespace velto {

// Snack bars and the confirmation dialog that the screens share (a sheet is presented by
// the page's SheetLayer). It only asks; the WidgetHost placed in the root window shows them:
//   WidgetHelper.showMessage(message, kind)        the kit's message: a snack bar led by the
//                                                  white glyph of its kind, on its kind's colour
//   WidgetHelper.showMessageWithIcon(message, kind, icon)
//                                                  the same, led by the named icon
//   WidgetHelper.showToast(message, kind)          a plain snack bar; kind picks the background
//   WidgetHelper.showMarkedToast(message, success) showMessage() of "success" or "error"
//   WidgetHelper.confirmAction(title, message, fn) fn(true | false | null) once answered
//   WidgetHelper.confirmDestructiveAction(title, message, fn, acceptText)
//                                                  the same, styled for a deletion
// C++ flows ask through Prompter::instance()->confirm(), which this class answers.
class WidgetHelper : public QObject, public Prompter
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // No default constructor: QML must use the process-wide instance (create()).
    explicit WidgetHelper(QObject *parent);
    ~WidgetHelper() override;
    static WidgetHelper *instance();
    static WidgetHelper *create(QQmlEngine *, QJSEngine *);

    // Snack bar background: "success" green, "warning" orange accent, "error" red accent,
    // "info" white at 10 % opacity, anything else the theme's primary colour.
    // A marked snack bar's error is on the theme's error colour instead, and any kind but
    // success, warning and error on the theme's primary colour (its white glyph and text
    // would not read on the faint info background).
    Q_INVOKABLE static QColor toastColor(const QString &kind, const velto::ThemeData &theme, bool marked = false);
    // Snack bar text: the theme's snack-bar text (its text colour in the dark theme, white
    // in the light one), except on the faint "info" background, where the page shows
    // through: there it is the theme's text colour, so it reads on light pages too. A
    // marked one is white, as its glyph.
    Q_INVOKABLE static QColor toastTextColor(const QString &kind, const velto::ThemeData &theme, bool marked = false);

    static constexpr int defaultToastMs = 4000;
    // Snack bars stay `durationMs` above every page and popup; a newer one replaces the one
    // shown, so an answer never waits behind stale notes.
    // The message of every screen: kind "success" (a check glyph, green), "warning" (an
    // alert glyph, orange), "error" (an alert glyph, the theme's error colour) or "info"
    // (an info glyph, the theme's primary colour); glyph and text are white.
    Q_INVOKABLE void showMessage(const QString &message, const QString &kind, int durationMs = defaultToastMs);
    Q_INVOKABLE void showToast(const QString &message, const QString &kind, int durationMs = defaultToastMs);
    // showMessage() led by the icon named `icon` (IconHelper's Lucide names) in place of its
    // kind's glyph.
    Q_INVOKABLE void showMessageWithIcon(const QString &message, const QString &kind, const QString &icon,
                                         int durationMs = defaultToastMs);
    // showMessage() of "success" or "error".
    Q_INVOKABLE void showMarkedToast(const QString &message, bool success, int durationMs = defaultToastMs);
    // `answered` (a function) gets true, false or null; it may be omitted.
    Q_INVOKABLE void confirmAction(const QString &title, const QString &message, const QJSValue &answered = QJSValue());
    Q_INVOKABLE void confirmDestructiveAction(const QString &title, const QString &message,
                                              const QJSValue &answered = QJSValue(), const QString &acceptText = {});

    // Answered by the host: nothing when no host shows the dialog.
    QFuture<std::optional<bool>> confirm(const QString &title, const QString &message) override;
    QFuture<std::optional<bool>> confirmDestructive(const QString &title, const QString &message,
                                                    const QString &acceptText = {}) override;
    // Answered by the host's text dialog: nothing when no host shows it.
    QFuture<std::optional<QString>> askText(const QString &title, const QString &hint) override;

    // The host announces itself when made; questions asked while none is alive are
    // dismissed at once, and those still open when the last one goes are dismissed then.
    Q_INVOKABLE void registerHost(QObject *host);

    // The host's answers to confirmRequested.
    Q_INVOKABLE void answerConfirm(int id, bool confirmed);
    Q_INVOKABLE void dismissConfirm(int id);
    // The host's answers to textRequested. answerText() answers false, and leaves the
    // question open, when the text is blank: the dialog must then stay.
    Q_INVOKABLE bool answerText(int id, const QString &text);
    Q_INVOKABLE void dismissText(int id);

signals:
    void toastRequested(const QString &message, const QString &kind, bool marked, int durationMs);
    // showMessageWithIcon(): a marked snack bar led by the Lucide icon `icon`.
    void iconMessageRequested(const QString &message, const QString &kind, const QString &icon, int durationMs);
    // acceptText: the accept answer's label, "Confirm" when empty.
    void confirmRequested(int id, const QString &title, const QString &message, bool destructive,
                          const QString &acceptText);
    void textRequested(int id, const QString &title, const QString &hint);

private:
    void finish(int id, std::optional<bool> answer);
    QFuture<std::optional<bool>> ask(const QString &title, const QString &message, bool destructive,
                                     const QString &acceptText);
    void answerWith(QFuture<std::optional<bool>> question, const QJSValue &answered);
    bool hasHost() const;

    QList<QPointer<QObject>> m_hosts;

    int m_nextId = 1;
    std::map<int, QPromise<std::optional<bool>>> m_pending;
    std::map<int, QPromise<std::optional<QString>>> m_pendingText;
    void finishText(int id, std::optional<QString> answer);
};

} // namespace velto

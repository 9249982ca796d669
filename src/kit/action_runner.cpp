/*
 * Carries one press of a control through its questions, its request and its outcome without
 * blocking. The path is run(), askRemarks(), send() and end(), and each exit after a successful
 * start leads to end() while the runner lives. A key sits in m_asking while a question is open and
 * moves to m_busy for the call, and run() refuses a key found in either set.
 */
#include "action_runner.h"

#include "future_helper.h"
#include "prompter.h"
#include "widget_helper.h"

#include <QPointer>

namespace velto {

ActionRunner::ActionRunner(QObject *parent) : QObject(parent) {}

bool ActionRunner::run(const QString &key, Action action, Done done)
{
    // A refused start only returns false: `done` is not called and finished() is not emitted.
    if (m_busy.contains(key) || m_asking.contains(key) || !action.call)
        return false;
    if (!action.confirmation) {
        askRemarks(key, action, done);
        return true;
    }
    m_asking.insert(key);
    const ActionPrompt &ask = *action.confirmation;
    Prompter *prompter = Prompter::instance();
    // run() returns before the answer comes, so the callback holds its own copies of key, action
    // and done.
    continueWith(ask.destructive ? prompter->confirmDestructive(ask.title, ask.text, ask.acceptText)
                                 : prompter->confirm(ask.title, ask.text),
                 this, [this, key, action, done](const std::optional<bool> &answer) {
                     // A prompt closed without an answer counts as a refusal.
                     if (!answer.value_or(false))
                         return end(key, Declined, {}, done);
                     if (action.confirmed) {
                         // The callback may delete this runner, so the pointer is checked before
                         // any member is used again.
                         const QPointer<ActionRunner> alive(this);
                         action.confirmed();
                         if (!alive)
                             return;
                     }
                     askRemarks(key, action, done);
                 });
    return true;
}

void ActionRunner::askRemarks(const QString &key, const Action &action, const Done &done)
{
    if (!action.remarks) {
        send(key, action, std::nullopt, done);
        return;
    }
    // Needed for an action without a confirmation, which comes here with its key not yet marked;
    // after a confirmation it changes nothing.
    m_asking.insert(key);
    continueWith(Prompter::instance()->askText(action.remarks->title, action.remarks->text), this,
                 [this, key, action, done](const std::optional<QString> &remarks) {
                     // Only a missing text cancels. An empty one is still an answer and is sent.
                     if (remarks)
                         send(key, action, remarks, done);
                     else
                         end(key, Cancelled, {}, done);
                 });
}

void ActionRunner::send(const QString &key, const Action &action, const std::optional<QString> &remarks,
                        const Done &done)
{
    // The key changes sets before the call is made, so it stays blocked throughout.
    m_asking.remove(key);
    setBusy(key, true);
    const QString successText = action.successText;
    const QString errorPrefix = action.errorPrefix;
    continueWith(
        action.call(remarks), this,
        [this, key, successText, done](const ActionAnswer &answer) {
            // successText replaces the message of a success only; a refusal keeps the answer's own
            // words.
            const QString text = answer.success && !successText.isEmpty() ? successText : answer.message;
            tell(text, answer.success ? QStringLiteral("success") : QStringLiteral("error"));
            end(key, answer.success ? Succeeded : Refused, answer, done);
        },
        [this, key, errorPrefix, done](const std::exception &e) {
            tell(errorPrefix + QString::fromUtf8(e.what()), QStringLiteral("error"));
            end(key, Failed, {}, done);
        });
}

void ActionRunner::tell(const QString &text, const QString &kind) const
{
    if (m_marked)
        WidgetHelper::instance()->showMessage(text, kind);
    else
        WidgetHelper::instance()->showToast(text, kind);
}

void ActionRunner::end(const QString &key, Outcome outcome, const ActionAnswer &answer, const Done &done)
{
    m_asking.remove(key);
    // The callback may delete the runner's owner (a page closing on the answer).
    const QPointer<ActionRunner> alive(this);
    // After a call the key is still busy at this point, so starting the same key again from inside
    // `done` is refused.
    if (done)
        done(outcome, answer);
    if (!alive)
        return;
    setBusy(key, false);
    emit finished(key, outcome);
}

void ActionRunner::setBusy(const QString &key, bool busy)
{
    // Signals real changes only: a run that ends at a question was never busy, so it emits
    // finished() without busyChanged().
    if (busy == m_busy.contains(key))
        return;
    if (busy)
        m_busy.insert(key);
    else
        m_busy.remove(key);
    emit busyChanged(key, busy);
}

} // namespace velto

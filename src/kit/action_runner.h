#pragma once

#include "api_response.h"

#include <QFuture>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace velto {

// What an action's call answered, whatever its type: the success flag, the message to show
// and the result handed back (an opaque value; invalid when the answer carried none).
struct ActionAnswer
{
    bool success = false;
    QString message;
    QVariant data;
};

// A call's envelope as an action's answer: its success flag and message; with `toData`, the
// returned record as the answer's opaque value (none when the envelope carried none). The
// one adapter every action's call goes through.
template <typename T>
QFuture<ActionAnswer> answerOf(QFuture<ApiResponse<T>> call,
                               std::type_identity_t<std::function<QVariant(const T &)>> toData = {})
{
    return call.then([toData](const ApiResponse<T> &answer) {
        return ActionAnswer{answer.success, answer.message, toData && answer.data ? toData(*answer.data) : QVariant()};
    });
}

// A question of an action: the confirmation (title, message) or the remarks (title, hint).
// A destructive confirmation is styled as one (Prompter::confirmDestructive()), its accept
// answer labelled `acceptText` ("Confirm" when empty).
struct ActionPrompt
{
    ActionPrompt(QString title, QString text, bool destructive = false, QString acceptText = {})
        : title(std::move(title)), text(std::move(text)), destructive(destructive), acceptText(std::move(acceptText))
    {
    }

    QString title;
    QString text;
    bool destructive = false;
    QString acceptText;
};

// One row of what a control does when pressed. Only `call` is required.
struct Action
{
    // Asked first: anything but "Confirm" ends the run, with nothing sent or shown.
    std::optional<ActionPrompt> confirmation;
    // Told once the confirmation is given, before the remarks are asked.
    std::function<void()> confirmed;
    // Asked after the confirmation: the trimmed text goes to `call`; cancelling ends the run.
    std::optional<ActionPrompt> remarks;
    // The request, given the remarks (none when not asked).
    std::function<QFuture<ActionAnswer>(const std::optional<QString> &remarks)> call;
    // The toast after a success; empty: the answer's message. A refusal shows the answer's
    // message; a thrown failure `errorPrefix` followed by its text.
    QString successText;
    QString errorPrefix = QStringLiteral("Error: ");
};

// Runs actions keyed by name, each by its row: confirmation, remarks, then the key's busy
// flag, the call, the answer's toast and the outcome. Prompts go through
// Prompter::instance(), toasts through WidgetHelper. A key already running is not started
// again; different keys run side by side. Everything stops with the runner (made as a child
// of its controller): an answer that arrives later shows and changes nothing.
class ActionRunner : public QObject
{
    Q_OBJECT

public:
    enum Outcome {
        Declined,  // the confirmation was not given
        Cancelled, // the remarks were not given
        Refused,   // the answer's success flag was false
        Failed,    // the call failed (thrown, no answer)
        Succeeded,
    };
    Q_ENUM(Outcome)

    // Told of every outcome while the runner lives, after the toast and before the key's
    // busy flag clears; `answer` is empty unless an answer came.
    using Done = std::function<void(Outcome outcome, const ActionAnswer &answer)>;

    explicit ActionRunner(QObject *parent = nullptr);

    // Starts `action` under `key`; false (and nothing asked) while that key is busy.
    bool run(const QString &key, Action action, Done done = {});
    bool isBusy(const QString &key) const { return m_busy.contains(key); }
    // Outcomes told with the kit's marked message (WidgetHelper::showMessage) instead of
    // the plain snack bar.
    void setMarkedMessages(bool marked) { m_marked = marked; }

signals:
    // From the moment the call starts (after the prompts) until its outcome is handled.
    void busyChanged(const QString &key, bool busy);
    // The run of `key` ended, whatever the outcome.
    void finished(const QString &key, velto::ActionRunner::Outcome outcome);

private:
    void askRemarks(const QString &key, const Action &action, const Done &done);
    void send(const QString &key, const Action &action, const std::optional<QString> &remarks, const Done &done);
    void end(const QString &key, Outcome outcome, const ActionAnswer &answer, const Done &done);
    void setBusy(const QString &key, bool busy);
    void tell(const QString &text, const QString &kind) const;

    QSet<QString> m_busy;
    // Keys between their first question and their call: a second press is ignored too.
    QSet<QString> m_asking;
    bool m_marked = false;
};

} // namespace velto

#pragma once

#include <QFuture>
#include <QString>

#include <optional>

namespace velto {

// The prompts that C++ flows ask of the user. The application answers them through
// WidgetHelper's dialogs; tests install their own with setInstance().
class Prompter
{
public:
    virtual ~Prompter() = default;

    // A modal question with "Cancel" and "Confirm": true for Confirm, false for Cancel,
    // nothing when dismissed otherwise (callers treat that as not confirmed).
    virtual QFuture<std::optional<bool>> confirm(const QString &title, const QString &message) = 0;
    // The same question for an answer that deletes or removes something: the dialog warns
    // and draws its accept answer (`acceptText`, "Confirm" when empty) as the dangerous
    // choice. By default a plain confirm().
    virtual QFuture<std::optional<bool>> confirmDestructive(const QString &title, const QString &message,
                                                            const QString &acceptText = {})
    {
        Q_UNUSED(acceptText)
        return confirm(title, message);
    }

    // A modal text entry (multi-line, 3 lines high, focused, `hint` as placeholder) with
    // "Cancel" and "Confirm": the text trimmed for Confirm, nothing for Cancel or when
    // dismissed. Confirm with blank text keeps the dialog open (see acceptedText()).
    virtual QFuture<std::optional<QString>> askText(const QString &title, const QString &hint) = 0;

    // What "Confirm" of askText hands back for the typed text: the text trimmed, or
    // nothing when it is blank (the dialog then stays open).
    static std::optional<QString> acceptedText(const QString &typed);

    // The installed prompter, WidgetHelper's by default.
    static Prompter *instance();
    // Not owned; nullptr restores the default.
    static void setInstance(Prompter *prompter);
};

} // namespace velto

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

    // The installed prompter, WidgetHelper's by default.
    static Prompter *instance();
    // Not owned; nullptr restores the default.
    static void setInstance(Prompter *prompter);
};

} // namespace velto

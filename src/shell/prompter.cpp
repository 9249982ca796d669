/*
 * Holds the process-wide prompter override and the rule for when typed text counts as an answer.
 */
#include "prompter.h"

#include "widget_helper.h"

namespace velto {

namespace {
Prompter *installed = nullptr;
}

Prompter *Prompter::instance()
{
    return installed ? installed : WidgetHelper::instance();
}

void Prompter::setInstance(Prompter *prompter)
{
    installed = prompter;
}

std::optional<QString> Prompter::acceptedText(const QString &typed)
{
    const QString text = typed.trimmed();
    // Input of nothing but spaces counts as no answer.
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

} // namespace velto

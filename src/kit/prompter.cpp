/*
 * Selects the prompter that C++ flows use and normalises typed answers.
 */
#include "prompter.h"

#include "widget_helper.h"

namespace velto {

namespace {
Prompter *g_installedPrompter = nullptr;
}

Prompter *Prompter::instance()
{
    return g_installedPrompter ? g_installedPrompter : WidgetHelper::instance();
}

void Prompter::setInstance(Prompter *prompter)
{
    g_installedPrompter = prompter;
}

std::optional<QString> Prompter::acceptedText(const QString &typed)
{
    // Only the ends are trimmed: "  a b " gives "a b", three spaces give nothing.
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

} // namespace velto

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

} // namespace velto

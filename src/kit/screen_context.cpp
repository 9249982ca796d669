/*
 * Holds two process-wide pointers, the current context and a provider of navigators, and looks
 * through them in that order when a navigator is needed. Neither is owned, so a provider must stay
 * callable while it is set.
 */
#include "screen_context.h"

#include "navigator.h"

namespace velto {

namespace {

ScreenContext *g_context = nullptr;
Navigator *(*g_defaultNavigator)() = nullptr;

// Stands in when nothing can navigate, so that a caller never holds a null navigator.
class NowhereNavigator : public Navigator
{
public:
    void go(const QString &) override {}
    void push(const QString &) override {}
    void pop() override {}
    bool canPop() const override { return false; }
    QString currentLocation() const override { return {}; }
};

} // namespace

ScreenContext::~ScreenContext()
{
    // A context replaced earlier must not clear its successor when it is destroyed.
    if (g_context == this)
        g_context = nullptr;
}

ScreenContext *ScreenContext::current()
{
    return g_context;
}

void ScreenContext::setCurrent(ScreenContext *context)
{
    g_context = context;
}

Navigator *ScreenContext::currentNavigator()
{
    // A context whose navigator is null falls through to the provider as well.
    if (g_context)
        if (Navigator *navigator = g_context->navigator())
            return navigator;
    if (g_defaultNavigator)
        if (Navigator *navigator = g_defaultNavigator())
            return navigator;
    static NowhereNavigator nowhere;
    return &nowhere;
}

QString ScreenContext::currentLocation()
{
    return currentNavigator()->currentLocation();
}

void ScreenContext::setDefaultNavigator(Navigator *(*provider)())
{
    g_defaultNavigator = provider;
}

} // namespace velto

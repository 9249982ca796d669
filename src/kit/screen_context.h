#pragma once

#include <QString>

namespace velto {

class AuthState;
class CapabilityService;
class Navigator;

// What the kit's screens read of the signed-in session and of navigation. The frame's
// application context implements it and publishes itself; the frame's router is the
// navigator of views loaded without one.
class ScreenContext
{
public:
    virtual ~ScreenContext();

    virtual AuthState &authState() = 0;
    virtual CapabilityService &capabilities() = 0;
    virtual Navigator *navigator() const = 0;

    // The published context, or null (views loaded without an application, as in tests).
    static ScreenContext *current();
    // Makes `context` the current one; it stops being current when it goes.
    static void setCurrent(ScreenContext *context);
    // The current context's navigator, else the default one, else one that goes nowhere.
    static Navigator *currentNavigator();
    static QString currentLocation();
    // Where the default navigator comes from, asked each time one is needed.
    static void setDefaultNavigator(Navigator *(*provider)());
};

} // namespace velto

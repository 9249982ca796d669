/*
 * Shows the signed-in user and dispatches the menu's entries. The user's data is read from the
 * session on every call, and the session's userChanged is passed on so that bindings read it
 * again. Signing out takes two steps: select("logout") only emits a request, and the view calls
 * logout() after its confirmation.
 */
#include "profile_menu_controller.h"

#include "app_context.h"
#include "auth_service.h"
#include "theme.h"
#include "widget_helper.h"

namespace velto {

// The context is taken once, at construction; without one the getters return their defaults.
ProfileMenuController::ProfileMenuController(QObject *parent) : QObject(parent), m_context(AppContext::current())
{
    if (m_context)
        connect(&m_context->authState(), &AuthState::userChanged, this, &ProfileMenuController::userChanged);
}

QString ProfileMenuController::initialOf(const QString &name)
{
    if (name.isEmpty())
        return QStringLiteral("U");
    // A character outside the basic plane is two code units: keep it whole.
    const qsizetype length = name.at(0).isHighSurrogate() && name.size() > 1 ? 2 : 1;
    // "anna" gives "A". A lone high surrogate at the end of the text counts as one unit, so left()
    // never asks for a missing half.
    return name.left(length).toUpper();
}

QString ProfileMenuController::name() const
{
    if (!m_context || !m_context->authState().currentUser())
        return QStringLiteral("User");
    // A record with an empty name is returned as it is, not as "User"; its initial is then "U".
    return m_context->authState().currentUser()->name;
}

QString ProfileMenuController::email() const
{
    if (!m_context || !m_context->authState().currentUser())
        return {};
    return m_context->authState().currentUser()->email.value_or(QString());
}

void ProfileMenuController::select(const QString &value)
{
    // A value that matches no branch does nothing.
    if (value == QLatin1String("profile"))
        WidgetHelper::instance()->showToast(QStringLiteral("Profile screen coming soon"), QString());
    else if (value == QLatin1String("changePassword"))
        emit changePasswordRequested();
    else if (value == QLatin1String("theme_light"))
        Theme::instance()->setTheme(Theme::Light);
    else if (value == QLatin1String("theme_dark"))
        Theme::instance()->setTheme(Theme::Dark);
    else if (value == QLatin1String("theme_system"))
        Theme::instance()->setTheme(Theme::System);
    else if (value == QLatin1String("checkForUpdates"))
        emit updatesRequested();
    else if (value == QLatin1String("logout"))
        emit logoutRequested();
}

void ProfileMenuController::logout()
{
    signOut();
}

QFuture<void> ProfileMenuController::signOut()
{
    // Being static, this asks for the current context instead of using m_context, so the drawer
    // can call it without a menu object. Without a context the returned future is already
    // finished.
    AppContext *context = AppContext::current();
    if (!context)
        return QtFuture::makeReadyFuture();
    // Failures are printed by the sign-out itself; the menu and the drawer report nothing.
    return AuthService(context->authContext()).logout();
}

} // namespace velto

/*
 * Chooses the session context for the account screens and starts the sign-out on it without
 * waiting for the result.
 */
#include "account_context.h"

#include "account_form.h"
#include "app_context.h"
#include "router.h"

namespace velto {

AuthContext AccountContext::get()
{
    if (AppContext *app = AppContext::current())
        return app->authContext();
    AuthContext context;
    context.navigator = Router::instance();
    return context;
}

void AccountContext::signOut()
{
    // Callers get no result, so a failure is only seen in the log.
    AuthService(get()).logout().onFailed(
        [](const std::exception &e) { qCInfo(lcAccount).noquote() << "Sign-out failed:" << e.what(); });
}

} // namespace velto

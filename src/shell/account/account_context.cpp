#include "account_context.h"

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

} // namespace velto

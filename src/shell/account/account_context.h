#pragma once

#include "auth_service.h"
#include "navigator.h"

namespace velto {

// The session context that the sign-up, verification and password screens work on: the
// published application context's (navigator, and what a full sign-out clears), or,
// where none is published, the process-wide router with nothing else to clear.
namespace AccountContext {
AuthContext get();
// The full sign-out on that context (session, capabilities, channel), ending on "/login";
// a failure on the way is logged.
void signOut();
}

} // namespace velto

/*
 * Starts the full sign-out on the first reported success and ignores later ones.
 */
#include "change_password_controller.h"

#include "account_context.h"

namespace velto {

ChangePasswordController::ChangePasswordController(QObject *parent) : QObject(parent) {}

void ChangePasswordController::onResetSuccess()
{
    if (m_leaving)
        return;
    // Raised before the sign-out starts, so a repeated call during it returns above.
    m_leaving = true;
    AccountContext::signOut();
}

} // namespace velto

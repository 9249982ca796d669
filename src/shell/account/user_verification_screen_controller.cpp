#include "user_verification_screen_controller.h"

#include "account_context.h"

namespace velto {

UserVerificationScreenController::UserVerificationScreenController(QObject *parent) : QObject(parent) {}

void UserVerificationScreenController::onVerificationSuccess()
{
    logout();
}

void UserVerificationScreenController::safeLogin()
{
    logout();
}

void UserVerificationScreenController::logout()
{
    // One sign-out per visit, however often both ways are taken.
    if (m_leaving)
        return;
    m_leaving = true;
    AccountContext::signOut();
}

} // namespace velto

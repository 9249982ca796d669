/*
 * Takes the password reset page from its verification step to the new-password step, then to the
 * sign-in page. The verified flag turns true once and never back, so a repeated success report
 * emits nothing.
 */
#include "reset_password_screen_controller.h"

#include "account_context.h"
#include "account_form.h"

namespace velto {

ResetPasswordScreenController::ResetPasswordScreenController(QObject *parent) : QObject(parent) {}

void ResetPasswordScreenController::onVerificationSuccess()
{
    qCInfo(lcAccount) << "Verification Success";
    if (m_verified)
        return;
    m_verified = true;
    emit verifiedChanged();
}

void ResetPasswordScreenController::onResetSuccess()
{
    qCInfo(lcAccount) << "Password reset Success";
    if (Navigator *navigator = AccountContext::get().navigator)
        navigator->go(QStringLiteral("/login"));
}

} // namespace velto

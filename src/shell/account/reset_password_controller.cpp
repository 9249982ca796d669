#include "reset_password_controller.h"

#include "account_form.h"
#include "future_helper.h"
#include "user_api.h"
#include "widget_helper.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace velto {

ResetPasswordController::ResetPasswordController(QObject *parent) : QObject(parent) {}

QString ResetPasswordController::hint()
{
    return QStringLiteral("Use at least 8 characters with an uppercase letter, a number and a special "
                          "character, and no space at the start or end.");
}

bool ResetPasswordController::validate()
{
    const QString newError = AccountForm::password(m_newPassword, QStringLiteral("New Password"));
    const QString confirmError = AccountForm::confirmPassword(m_confirmPassword, m_newPassword);
    // Announced on every check: a field that cleared its message while typing shows it again.
    m_newPasswordError = newError;
    m_confirmPasswordError = confirmError;
    emit errorsChanged();
    return newError.isEmpty() && confirmError.isEmpty();
}

void ResetPasswordController::submitReset()
{
    if (m_busy || !validate())
        return;
    resetPassword(m_newPassword);
}

void ResetPasswordController::clear()
{
    m_newPassword.clear();
    m_confirmPassword.clear();
    emit entriesChanged();
    m_newPasswordError.clear();
    m_confirmPasswordError.clear();
    emit errorsChanged();
    setErrorText(QString());
}

void ResetPasswordController::resetPassword(const QString &password)
{
    setBusy(true);
    setErrorText(QString());
    const std::optional<QString> userId = m_userId.isEmpty() ? std::nullopt : std::optional(m_userId);
    continueWith(
        UserApi().updatePassword(password, userId), this,
        [this](const ApiResponse<Json> &response) {
            if (response.success) {
                WidgetHelper::instance()->showMarkedToast(response.message, true);
                emit success();
            } else {
                setErrorText(response.message);
                WidgetHelper::instance()->showMarkedToast(response.message, false);
            }
            setBusy(false);
        },
        [this](const std::exception &e) {
            setErrorText(AccountForm::errorOccurred(e));
            WidgetHelper::instance()->showMarkedToast(m_errorText, false);
            setBusy(false);
        });
}

void ResetPasswordController::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    emit busyChanged();
}

void ResetPasswordController::setErrorText(const QString &text)
{
    if (m_errorText == text)
        return;
    m_errorText = text;
    emit errorTextChanged();
}

} // namespace velto

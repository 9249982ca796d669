/*
 * Takes a new password and its confirmation and sends the password to the backend. Entries, rules
 * and field errors live in m_form; the accessors pass through to it and its signals are forwarded
 * as the controller's own. submitReset() validates first, then resetPassword() sends the request
 * with m_busy raised until the answer or failure is handled. Both outcomes show a toast, while a
 * failure also fills the error text and a success emits success().
 */
#include "reset_password_controller.h"

#include "account_form.h"
#include "form_model.h"
#include "future_helper.h"
#include "user_api.h"
#include "widget_helper.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace velto {

namespace {
// These keys tie the accessors to the form's fields, and the confirmation rule looks up the new
// password by kNew.
const QString kNew = QStringLiteral("newPassword");
const QString kConfirm = QStringLiteral("confirmPassword");
} // namespace

ResetPasswordController::ResetPasswordController(QObject *parent) : QObject(parent), m_form(new FormModel(this))
{
    m_form->addField(kNew, [](const QString &text, const QVariantMap &) {
        return AccountForm::password(text, QStringLiteral("New Password"));
    });
    // The rule reads the other field from the values handed in, so the confirmation is judged
    // against the password entered at that moment and not one captured here.
    m_form->addField(kConfirm, [](const QString &text, const QVariantMap &values) {
        return AccountForm::confirmPassword(text, values.value(kNew).toString());
    });
    // One signal covers both fields, so a change in either announces both.
    connect(m_form, &FormModel::valuesChanged, this, &ResetPasswordController::entriesChanged);
    connect(m_form, &FormModel::errorsChanged, this, &ResetPasswordController::errorsChanged);
}

QString ResetPasswordController::newPassword() const
{
    return m_form->text(kNew);
}
QString ResetPasswordController::confirmPassword() const
{
    return m_form->text(kConfirm);
}
void ResetPasswordController::setNewPassword(const QString &value)
{
    m_form->setValue(kNew, value);
}
void ResetPasswordController::setConfirmPassword(const QString &value)
{
    m_form->setValue(kConfirm, value);
}
QString ResetPasswordController::newPasswordError() const
{
    return m_form->error(kNew);
}
QString ResetPasswordController::confirmPasswordError() const
{
    return m_form->error(kConfirm);
}

QString ResetPasswordController::hint()
{
    // This text is fixed and not derived from the checks, so a change to the password rules has to
    // be repeated here.
    return QStringLiteral("Use at least 8 characters with an uppercase letter, a number and a special "
                          "character, and no space at the start or end.");
}

bool ResetPasswordController::validate()
{
    return m_form->validate();
}

void ResetPasswordController::submitReset()
{
    // The busy test comes first, so a call during a request doesn't run the validation either.
    if (m_busy || !validate())
        return;
    resetPassword(newPassword());
}

void ResetPasswordController::clear()
{
    // Only the form and the general error are reset; the user id and a running request are left
    // alone.
    m_form->reset();
    setErrorText(QString());
}

void ResetPasswordController::resetPassword(const QString &password)
{
    setBusy(true);
    setErrorText(QString());
    // An empty id is passed as nullopt, so the call carries no user id instead of a blank one.
    const std::optional<QString> userId = m_userId.isEmpty() ? std::nullopt : std::optional(m_userId);
    continueWith(
        UserApi().updatePassword(password, userId), this,
        [this](const ApiResponse<Json> &response) {
            if (response.success) {
                WidgetHelper::instance()->showMarkedToast(response.message, true);
                // Emitted while m_busy is still true, so a directly connected handler that calls
                // submitReset() gets no second request.
                emit success();
            } else {
                setErrorText(response.message);
                WidgetHelper::instance()->showMarkedToast(response.message, false);
            }
            setBusy(false);
        },
        [this](const std::exception &e) {
            // Must be set before the toast, which reads its text from m_errorText.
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

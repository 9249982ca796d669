/*
 * Drives the request for a security code, from loading the modes to opening the reset screen.
 * submit() does nothing until a mode is chosen, and choosing one empties the entry, so text typed
 * for one mode isn't carried into another. The format is checked locally before the backend is
 * asked, and the user id it answers becomes part of the next route. m_submitting is raised at the
 * start and lowered on each way out, which blocks a second request in between.
 */
#include "forgot_password_controller.h"

#include "route_table.h"

#include "account_context.h"
#include "account_form.h"
#include "future_helper.h"
#include "url_encoding.h"
#include "user_api.h"
#include "validation_helper.h"
#include "widget_helper.h"

#include <nlohmann/json.hpp>

namespace velto {

ForgotPasswordController::ForgotPasswordController(QObject *parent) : QObject(parent) {}

QString ForgotPasswordController::principalLabel() const
{
    return m_selectedMode == QLatin1String("EMAIL") ? QStringLiteral("Email Address") : QStringLiteral("Mobile Number");
}

QString ForgotPasswordController::principalHelper() const
{
    return mobileMode() ? QStringLiteral("Enter 10-digit mobile number")
                        : QStringLiteral("Enter your registered email");
}

void ForgotPasswordController::setPrincipal(const QString &principal)
{
    // Ignoring an equal value keeps a two-way binding with the field from going round in circles.
    if (m_principal == principal)
        return;
    m_principal = principal;
    emit principalChanged();
}

// The same patterns as the sign-up checks.
bool ForgotPasswordController::isValidEmail(const QString &text)
{
    // Validity is tested with isNull(), which is stricter than isEmpty(): the validator has to
    // answer a null QString for a good entry, as an empty but non-null one would count as an
    // error.
    return ValidationHelper::validateEmail(text).isNull();
}

bool ForgotPasswordController::isValidMobile(const QString &text)
{
    return ValidationHelper::validatePhone(text).isNull();
}

void ForgotPasswordController::fetchVerificationOptions()
{
    m_loadingModes = true;
    emit modesChanged();
    continueWith(
        UserApi().getVerificationModes(), this,
        [this](const QList<Option> &options) {
            // The old modes are dropped only once new ones have arrived, so a failed reload leaves
            // the earlier list usable.
            m_modes.clear();
            for (const Option &o : options)
                m_modes.append(QVariantMap{{QStringLiteral("label"), o.label}, {QStringLiteral("value"), o.value}});
            m_loadingModes = false;
            emit modesChanged();
        },
        [this](const std::exception &) {
            m_loadingModes = false;
            emit modesChanged();
            WidgetHelper::instance()->showMarkedToast(QStringLiteral("Failed to load verification options"), false);
        });
}

void ForgotPasswordController::selectMode(const QString &code)
{
    if (m_selectedMode != code) {
        m_selectedMode = code;
        emit selectedModeChanged();
    }
    // Runs even when the same mode is chosen again, so that also clears the entry and the error.
    setPrincipal(QString());
    setErrorText(QString());
}

void ForgotPasswordController::submit()
{
    if (m_submitting || m_selectedMode.isEmpty())
        return;
    setSubmitting(true);
    setErrorText(QString());
    // The trimmed copy is what gets checked and sent; the field keeps its text as typed.
    const QString principle = m_principal.trimmed();
    if (m_selectedMode == QLatin1String("EMAIL") && !isValidEmail(principle)) {
        setErrorText(QStringLiteral("Please enter a valid email address."));
        setSubmitting(false);
        return;
    }
    // A mode code other than these two gets no format check here.
    if (m_selectedMode == QLatin1String("MOBILE") && !isValidMobile(principle)) {
        setErrorText(QStringLiteral("Please enter a valid 10-digit mobile number."));
        setSubmitting(false);
        return;
    }
    validatePrinciple(principle);
}

void ForgotPasswordController::validatePrinciple(const QString &principle)
{
    // An answer without the user id is thrown to the failure branch.
    continueWith(
        UserApi().validatePrinciple(principle, m_selectedMode), this,
        [this](const ApiResponse<Json> &response) {
            if (!response.success) {
                WidgetHelper::instance()->showMarkedToast(response.message, false);
            } else {
                // Tested before the success toast, so a sent code is not announced when there is
                // no user id to continue with.
                if (!response.data || !response.data->is_string())
                    throw std::runtime_error("the answer carries no user id");
                const QString userId = QString::fromStdString(response.data->get<std::string>());
                WidgetHelper::instance()->showMarkedToast(QStringLiteral("Verification code sent successfully"), true);
                // Without a navigator the toast still shows but the screen stays.
                if (Navigator *navigator = AccountContext::get().navigator)
                    navigator->go(RouteTable::location(QStringLiteral("ResetPasswordScreen"), {{"userId", userId}}));
            }
            // A throw above skips this line, which is why the failure branch lowers the flag
            // itself.
            setSubmitting(false);
        },
        [this](const std::exception &e) {
            WidgetHelper::instance()->showMarkedToast(AccountForm::errorOccurred(e), false);
            setSubmitting(false);
        });
}

void ForgotPasswordController::setSubmitting(bool submitting)
{
    if (m_submitting == submitting)
        return;
    m_submitting = submitting;
    emit submittingChanged();
}

void ForgotPasswordController::setErrorText(const QString &text)
{
    // Null and empty QStrings compare equal, so clearing an error that is already empty emits
    // nothing.
    if (m_errorText == text)
        return;
    m_errorText = text;
    emit errorTextChanged();
}

} // namespace velto

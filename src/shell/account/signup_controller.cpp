#include "signup_controller.h"

#include "account_context.h"
#include "account_form.h"
#include "future_helper.h"
#include "local_storage.h"
#include "user_api.h"
#include "widget_helper.h"

#include <nlohmann/json.hpp>

namespace velto {

SignupController::SignupController(QObject *parent) : QObject(parent) {}

bool SignupController::validate()
{
    const QString errors[5] = {
        AccountForm::required(m_firstName, QStringLiteral("First Name")),
        AccountForm::email(m_email),
        AccountForm::phone(m_phone),
        AccountForm::password(m_password),
        AccountForm::confirmPassword(m_confirmPassword, m_password),
    };
    bool valid = true;
    for (int i = 0; i < 5; ++i) {
        m_errors[i] = errors[i];
        valid = valid && errors[i].isEmpty();
    }
    // Announced on every check: a field that cleared its message while typing shows it again.
    emit errorsChanged();
    return valid;
}

Json SignupController::buildSignupPayload() const
{
    const auto trimmed = [](const QString &v) { return v.trimmed().toStdString(); };
    return Json{{"firstName", trimmed(m_firstName)},
                {"lastName", trimmed(m_lastName)},
                {"email", trimmed(m_email)},
                {"phone", trimmed(m_phone)},
                {"companyName", trimmed(m_companyName)},
                {"password", m_password.toStdString()}};
}

void SignupController::signup()
{
    if (m_busy || !validate())
        return;
    setBusy(true);
    signupUser(buildSignupPayload());
}

void SignupController::signupUser(const Json &payload)
{
    continueWith(
        UserApi().signup(payload), this,
        [this](const ApiResponse<User> &response) {
            if (response.success && response.data) {
                WidgetHelper::instance()->showMarkedToast(response.message, true);
                login(); // busy stays: the page is left next
                return;
            }
            WidgetHelper::instance()->showMarkedToast(response.message, false);
            setBusy(false);
        },
        [this](const std::exception &e) {
            WidgetHelper::instance()->showMarkedToast(AccountForm::errorOccurred(e), false);
            setBusy(false);
        });
}

void SignupController::login()
{
    const AuthContext context = AccountContext::get();
    // The password goes as typed: it is what was just registered.
    continueWith(
        AuthService(context)
            .login(m_email.trimmed(), m_password)
            .then([](const LoginResponse &record) { return LocalStorage::storeSession(record); })
            .unwrap(),
        this,
        [context] {
            if (context.navigator)
                context.navigator->go(QStringLiteral("/auth/verification"));
        },
        [context](const std::exception &e) {
            // The account exists: the user signs in on the sign-in page.
            qCInfo(lcAccount).noquote() << "Sign-in after sign-up failed:" << e.what();
            if (context.navigator)
                context.navigator->go(QStringLiteral("/login"));
        });
}

void SignupController::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    emit busyChanged();
}

} // namespace velto

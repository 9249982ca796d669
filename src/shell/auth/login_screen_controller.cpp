#include "login_screen_controller.h"

#include "app_context.h"
#include "auth_service.h"
#include "future_helper.h"
#include "navigator.h"

#include <QLoggingCategory>

namespace velto {

namespace {

// The required-field rule of the account forms' text fields.
QString requiredError(const QString &label, const QString &value)
{
    return value.trimmed().isEmpty() ? label + QStringLiteral(" is required") : QString();
}

} // namespace

LoginScreenController::LoginScreenController(QObject *parent) : QObject(parent) {}

void LoginScreenController::setUsername(const QString &username)
{
    if (m_username == username)
        return;
    m_username = username;
    emit usernameChanged();
}

void LoginScreenController::setPassword(const QString &password)
{
    if (m_password == password)
        return;
    m_password = password;
    emit passwordChanged();
}

void LoginScreenController::togglePasswordHidden()
{
    m_passwordHidden = !m_passwordHidden;
    emit passwordHiddenChanged();
}

void LoginScreenController::forgotPassword()
{
    if (AppContext *context = AppContext::current())
        context->navigator()->push(QStringLiteral("/auth/forgot-password"));
}

bool LoginScreenController::validate()
{
    const QString usernameError = requiredError(usernameLabel(), m_username);
    const QString passwordError = requiredError(passwordLabel(), m_password);
    // Announced on every check: a field that cleared its message while typing shows it again.
    m_usernameError = usernameError;
    m_passwordError = passwordError;
    emit fieldErrorsChanged();
    return m_usernameError.isEmpty() && m_passwordError.isEmpty();
}

void LoginScreenController::login()
{
    // The button gives way to the progress indicator while busy; Enter must not start a
    // second sign-in either.
    if (m_busy || !validate())
        return;
    AppContext *context = AppContext::current();
    if (!context) {
        setErrorText(QStringLiteral("Exception: the application is not ready"));
        return;
    }
    setBusy(true);
    setErrorText({});
    // The entries are sent trimmed; the fields keep what was typed.
    continueWith(
        AuthService(context->authContext()).signIn(m_username.trimmed(), m_password.trimmed()), this,
        [] {
            // The busy state stays: the landing replaces this screen.
        },
        [this](const std::exception &e) {
            setBusy(false);
            setErrorText(QStringLiteral("Exception: ") + QString::fromUtf8(e.what()));
        });
}

void LoginScreenController::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    emit busyChanged();
}

void LoginScreenController::setErrorText(const QString &text)
{
    if (m_errorText == text)
        return;
    m_errorText = text;
    emit errorTextChanged();
}

} // namespace velto

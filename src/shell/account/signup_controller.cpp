/*
 * Collects the sign-up entries in a form model, registers them, then signs the new account in with
 * the same email and password. Data runs one way: signup() validates, the payload is built from
 * the form, signupUser() sends it, and login() follows only on a success that carries data. The
 * busy flag spans both requests, so a second signup() is ignored in the meantime. The two requests
 * are chained by continuations, not by waiting.
 */
#include "signup_controller.h"

#include "account_context.h"
#include "account_form.h"
#include "form_model.h"
#include "future_helper.h"
#include "local_storage.h"
#include "user_api.h"
#include "widget_helper.h"

#include <nlohmann/json.hpp>

namespace velto {

SignupController::SignupController(QObject *parent) : QObject(parent), m_form(new FormModel(this))
{
    // Binds a field's label to a two-argument check, giving the one-text rule the form expects.
    // The other form values are ignored here.
    const auto rule = [](QString (*check)(const QString &, const QString &), const QString &label) -> FormRule {
        return [check, label](const QString &text, const QVariantMap &) { return check(text, label); };
    };
    m_form->addField(QStringLiteral("firstName"), rule(AccountForm::required, QStringLiteral("First Name")));
    // No rule is attached, so an empty last name does not stop a registration; companyName is
    // treated alike.
    m_form->addField(QStringLiteral("lastName"));
    m_form->addField(QStringLiteral("email"), rule(AccountForm::email, QStringLiteral("Email")));
    m_form->addField(QStringLiteral("phone"), rule(AccountForm::phone, QStringLiteral("Phone")));
    m_form->addField(QStringLiteral("companyName"));
    m_form->addField(QStringLiteral("password"), rule(AccountForm::password, QStringLiteral("Password")));
    // This rule needs the second argument: it compares against the password held by the form at
    // the time of the check.
    m_form->addField(QStringLiteral("confirmPassword"), [](const QString &text, const QVariantMap &values) {
        return AccountForm::confirmPassword(text, values.value(QStringLiteral("password")).toString());
    });
    // The form signals a change without the properties knowing which entry it was, so all entry
    // properties share one notifier and QML reads them again.
    connect(m_form, &FormModel::valuesChanged, this, &SignupController::entriesChanged);
    connect(m_form, &FormModel::errorsChanged, this, &SignupController::errorsChanged);
}

QString SignupController::entry(const QString &key) const
{
    return m_form->text(key);
}

void SignupController::setEntry(const QString &key, const QString &value)
{
    m_form->setValue(key, value);
}

QString SignupController::message(const QString &key) const
{
    return m_form->error(key);
}

bool SignupController::validate()
{
    return m_form->validate();
}

Json SignupController::buildSignupPayload() const
{
    // Trimming happens only in the payload, so the fields keep what was typed: " Ann " is sent as
    // "Ann". The password is left out of it because spaces may belong to it.
    const auto trimmed = [](const QString &v) { return v.trimmed().toStdString(); };
    return Json{{"firstName", trimmed(firstName())},
                {"lastName", trimmed(lastName())},
                {"email", trimmed(email())},
                {"phone", trimmed(phone())},
                {"companyName", trimmed(companyName())},
                {"password", password().toStdString()}};
}

void SignupController::signup()
{
    // Busy is tested first, so a click during a running request does not even refresh the field
    // messages.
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
            // A refusal keeps the entries and releases busy, so the user can correct them and try
            // again.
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
            .login(email().trimmed(), password())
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

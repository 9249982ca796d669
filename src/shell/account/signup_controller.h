#pragma once

#include "json_fwd.h"

#include "form_model.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace velto {

// The sign-up screen's state and flow. QML binds its fields to the form, shows the busy
// state, and calls signup():
//   form      the entries firstName, lastName, email, phone, companyName, password,
//             confirmPassword with their rules and messages (set by signup())
//   the same entries and messages (firstNameError, emailError, phoneError, passwordError,
//             confirmPasswordError) as properties, read from the form
//   busy      from a valid signup() until a refusal, or until the page is left
//   snack bars (kind "success" or "error") go through WidgetHelper
// After a registration the new account is signed in and the router goes to
// "/auth/verification"; when that sign-in fails, to "/login".
class SignupController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velto::FormModel *form READ form CONSTANT)
    Q_PROPERTY(QString firstName READ firstName WRITE setFirstName NOTIFY entriesChanged)
    Q_PROPERTY(QString lastName READ lastName WRITE setLastName NOTIFY entriesChanged)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY entriesChanged)
    Q_PROPERTY(QString phone READ phone WRITE setPhone NOTIFY entriesChanged)
    Q_PROPERTY(QString companyName READ companyName WRITE setCompanyName NOTIFY entriesChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY entriesChanged)
    Q_PROPERTY(QString confirmPassword READ confirmPassword WRITE setConfirmPassword NOTIFY entriesChanged)
    Q_PROPERTY(QString firstNameError READ firstNameError NOTIFY errorsChanged)
    Q_PROPERTY(QString emailError READ emailError NOTIFY errorsChanged)
    Q_PROPERTY(QString phoneError READ phoneError NOTIFY errorsChanged)
    Q_PROPERTY(QString passwordError READ passwordError NOTIFY errorsChanged)
    Q_PROPERTY(QString confirmPasswordError READ confirmPasswordError NOTIFY errorsChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    explicit SignupController(QObject *parent = nullptr);

    FormModel *form() const { return m_form; }
    QString firstName() const { return entry(QStringLiteral("firstName")); }
    QString lastName() const { return entry(QStringLiteral("lastName")); }
    QString email() const { return entry(QStringLiteral("email")); }
    QString phone() const { return entry(QStringLiteral("phone")); }
    QString companyName() const { return entry(QStringLiteral("companyName")); }
    QString password() const { return entry(QStringLiteral("password")); }
    QString confirmPassword() const { return entry(QStringLiteral("confirmPassword")); }
    void setFirstName(const QString &v) { setEntry(QStringLiteral("firstName"), v); }
    void setLastName(const QString &v) { setEntry(QStringLiteral("lastName"), v); }
    void setEmail(const QString &v) { setEntry(QStringLiteral("email"), v); }
    void setPhone(const QString &v) { setEntry(QStringLiteral("phone"), v); }
    void setCompanyName(const QString &v) { setEntry(QStringLiteral("companyName"), v); }
    void setPassword(const QString &v) { setEntry(QStringLiteral("password"), v); }
    void setConfirmPassword(const QString &v) { setEntry(QStringLiteral("confirmPassword"), v); }

    QString firstNameError() const { return message(QStringLiteral("firstName")); }
    QString emailError() const { return message(QStringLiteral("email")); }
    QString phoneError() const { return message(QStringLiteral("phone")); }
    QString passwordError() const { return message(QStringLiteral("password")); }
    QString confirmPasswordError() const { return message(QStringLiteral("confirmPassword")); }
    bool busy() const { return m_busy; }

    // Checks the entries (showing the field messages); when valid, registers.
    Q_INVOKABLE void signup();
    // Sets the field messages; true when every entry is valid.
    Q_INVOKABLE bool validate();
    // The registration body: the entries trimmed, the password exactly as typed.
    Json buildSignupPayload() const;

signals:
    void entriesChanged();
    void errorsChanged();
    void busyChanged();

private:
    void signupUser(const Json &payload);
    void login();
    void setBusy(bool busy);
    QString entry(const QString &key) const;
    void setEntry(const QString &key, const QString &value);
    QString message(const QString &key) const;

    FormModel *m_form;
    bool m_busy = false;
};

} // namespace velto

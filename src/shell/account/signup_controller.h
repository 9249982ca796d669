#pragma once

#include "json_fwd.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace velto {

// The sign-up screen's state and flow. QML binds the seven entries, shows the field
// messages and the busy state, and calls signup():
//   entries   firstName, lastName, email, phone, companyName, password, confirmPassword
//   messages  firstNameError, emailError, phoneError, passwordError, confirmPasswordError
//             (empty when valid; set by signup())
//   busy      from a valid signup() until a refusal, or until the page is left
//   snack bars (kind "success" or "error") go through WidgetHelper
// After a registration the new account is signed in and the router goes to
// "/auth/verification"; when that sign-in fails, to "/login".
class SignupController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString firstName MEMBER m_firstName NOTIFY entriesChanged)
    Q_PROPERTY(QString lastName MEMBER m_lastName NOTIFY entriesChanged)
    Q_PROPERTY(QString email MEMBER m_email NOTIFY entriesChanged)
    Q_PROPERTY(QString phone MEMBER m_phone NOTIFY entriesChanged)
    Q_PROPERTY(QString companyName MEMBER m_companyName NOTIFY entriesChanged)
    Q_PROPERTY(QString password MEMBER m_password NOTIFY entriesChanged)
    Q_PROPERTY(QString confirmPassword MEMBER m_confirmPassword NOTIFY entriesChanged)
    Q_PROPERTY(QString firstNameError READ firstNameError NOTIFY errorsChanged)
    Q_PROPERTY(QString emailError READ emailError NOTIFY errorsChanged)
    Q_PROPERTY(QString phoneError READ phoneError NOTIFY errorsChanged)
    Q_PROPERTY(QString passwordError READ passwordError NOTIFY errorsChanged)
    Q_PROPERTY(QString confirmPasswordError READ confirmPasswordError NOTIFY errorsChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    explicit SignupController(QObject *parent = nullptr);

    QString firstNameError() const { return m_errors[0]; }
    QString emailError() const { return m_errors[1]; }
    QString phoneError() const { return m_errors[2]; }
    QString passwordError() const { return m_errors[3]; }
    QString confirmPasswordError() const { return m_errors[4]; }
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

    QString m_firstName, m_lastName, m_email, m_phone, m_companyName, m_password, m_confirmPassword;
    QString m_errors[5];
    bool m_busy = false;
};

} // namespace velto

#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace velto {

// The sign-in screen's state and its one action. The page binds its two entries to
// `username` and `password` and calls login() from "Sign In" and from Enter.
//   busy            from a valid press until a failure (the screen is left on success)
//   errorText       the failure's text form ("Exception: " and the message), or empty
//   usernameError, passwordError  the required-field messages of the last press, or empty
//   passwordHidden  the password is shown masked; togglePasswordHidden() flips it
// forgotPassword() pushes "/auth/forgot-password".
class LoginScreenController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString username READ username WRITE setUsername NOTIFY usernameChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)
    Q_PROPERTY(QString usernameError READ usernameError NOTIFY fieldErrorsChanged)
    Q_PROPERTY(QString passwordError READ passwordError NOTIFY fieldErrorsChanged)
    Q_PROPERTY(bool passwordHidden READ passwordHidden NOTIFY passwordHiddenChanged)

public:
    explicit LoginScreenController(QObject *parent = nullptr);

    static QString usernameLabel() { return QStringLiteral("Username or Email"); }
    static QString passwordLabel() { return QStringLiteral("Password"); }

    QString username() const { return m_username; }
    void setUsername(const QString &username);
    QString password() const { return m_password; }
    void setPassword(const QString &password);
    bool busy() const { return m_busy; }
    QString errorText() const { return m_errorText; }
    QString usernameError() const { return m_usernameError; }
    QString passwordError() const { return m_passwordError; }
    bool passwordHidden() const { return m_passwordHidden; }

    Q_INVOKABLE void login();
    Q_INVOKABLE void togglePasswordHidden();
    Q_INVOKABLE void forgotPassword();

signals:
    void usernameChanged();
    void passwordChanged();
    void busyChanged();
    void errorTextChanged();
    void fieldErrorsChanged();
    void passwordHiddenChanged();

private:
    bool validate();
    void setBusy(bool busy);
    void setErrorText(const QString &text);

    QString m_username;
    QString m_password;
    bool m_busy = false;
    QString m_errorText;
    QString m_usernameError;
    QString m_passwordError;
    bool m_passwordHidden = true;
};

} // namespace velto

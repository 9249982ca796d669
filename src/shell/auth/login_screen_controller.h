#pragma once

#include "form_model.h"

#include <QFont>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace velto {

// The sign-in screen's state and its one action. The page binds its two fields to the
// form (keys "username" and "password") and calls login() from "Sign In" and from Enter.
//   username, password  the entries, read from and written to the form
//   busy            from a valid press until a failure (the screen is left on success)
//   errorText       the failure's text form ("Exception: " and the message), or empty
//   usernameError, passwordError  the required-field messages of the last press, or empty
//   passwordHidden  the password is shown masked; togglePasswordHidden() flips it
// forgotPassword() pushes "/auth/forgot-password".
// prepareLanding(), once the page is drawn whole: loads the pages a sign-in lands on
// and does prepareShellFonts(), which registers the fonts the page does not show and
// prepares the text fonts of the shell's pages and the styles the features registered
// (registerTextStyles()), while the user types.
class LoginScreenController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velto::FormModel *form READ form CONSTANT)
    Q_PROPERTY(QString username READ username WRITE setUsername NOTIFY usernameChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)
    Q_PROPERTY(QString usernameError READ usernameError NOTIFY fieldErrorsChanged)
    Q_PROPERTY(QString passwordError READ passwordError NOTIFY fieldErrorsChanged)
    Q_PROPERTY(bool passwordHidden READ passwordHidden NOTIFY passwordHiddenChanged)

public:
    explicit LoginScreenController(QObject *parent = nullptr);

    // The text fonts and the icon font the page draws, by size and weight.
    static QList<QFont> pageFonts();

    static QString usernameLabel() { return QStringLiteral("Username or Email"); }
    static QString passwordLabel() { return QStringLiteral("Password"); }

    FormModel *form() const { return m_form; }
    QString username() const;
    void setUsername(const QString &username);
    QString password() const;
    void setPassword(const QString &password);
    bool busy() const { return m_busy; }
    QString errorText() const { return m_errorText; }
    QString usernameError() const;
    QString passwordError() const;
    bool passwordHidden() const { return m_passwordHidden; }

    Q_INVOKABLE void login();
    Q_INVOKABLE void togglePasswordHidden();
    Q_INVOKABLE void forgotPassword();
    Q_INVOKABLE void prepareLanding();
    Q_INVOKABLE void prepareShellFonts();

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

    FormModel *m_form;
    bool m_busy = false;
    QString m_errorText;
    bool m_passwordHidden = true;
};

} // namespace velto

#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace velto {

// The new-password panel (ResetPassword): after a verified reset with the user's id,
// or, without one, the signed-in user's change of password. QML:
//   userId          the user; empty: the signed-in user (authenticated request)
//   newPassword, confirmPassword        the entries
//   newPasswordError, confirmPasswordError   field messages, set by submitReset()
//   busy, errorText
//   submitReset()   checks the entries, then sends the new password as typed
//   clear()         empties the entries, the field messages and the error text
//   success()       the password was changed
//   snack bars ("success" or "error") go through WidgetHelper
class ResetPasswordController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString userId MEMBER m_userId NOTIFY userIdChanged)
    Q_PROPERTY(QString newPassword MEMBER m_newPassword NOTIFY entriesChanged)
    Q_PROPERTY(QString confirmPassword MEMBER m_confirmPassword NOTIFY entriesChanged)
    Q_PROPERTY(QString newPasswordError READ newPasswordError NOTIFY errorsChanged)
    Q_PROPERTY(QString confirmPasswordError READ confirmPasswordError NOTIFY errorsChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)
    // The one line under the info glyph that states the password rule.
    Q_PROPERTY(QString hint READ hint CONSTANT)

public:
    explicit ResetPasswordController(QObject *parent = nullptr);

    QString newPasswordError() const { return m_newPasswordError; }
    QString confirmPasswordError() const { return m_confirmPasswordError; }
    bool busy() const { return m_busy; }
    QString errorText() const { return m_errorText; }
    static QString hint();

    Q_INVOKABLE bool validate();
    Q_INVOKABLE void submitReset();
    Q_INVOKABLE void clear();

signals:
    void userIdChanged();
    void entriesChanged();
    void errorsChanged();
    void busyChanged();
    void errorTextChanged();
    void success();

private:
    void resetPassword(const QString &password);
    void setBusy(bool busy);
    void setErrorText(const QString &text);

    QString m_userId;
    QString m_newPassword;
    QString m_confirmPassword;
    QString m_newPasswordError;
    QString m_confirmPasswordError;
    bool m_busy = false;
    QString m_errorText;
};

} // namespace velto

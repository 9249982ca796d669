#pragma once

#include "form_model.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace velto {

// The new-password panel (ResetPassword): after a verified reset with the user's id,
// or, without one, the signed-in user's change of password. QML:
//   userId          the user; empty: the signed-in user (authenticated request)
//   form            the entries newPassword and confirmPassword with their rules and
//                   messages (set by submitReset()); the fields bind to it
//   newPassword, confirmPassword, newPasswordError, confirmPasswordError   the same, read
//                   from the form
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
    Q_PROPERTY(velto::FormModel *form READ form CONSTANT)
    Q_PROPERTY(QString newPassword READ newPassword WRITE setNewPassword NOTIFY entriesChanged)
    Q_PROPERTY(QString confirmPassword READ confirmPassword WRITE setConfirmPassword NOTIFY entriesChanged)
    Q_PROPERTY(QString newPasswordError READ newPasswordError NOTIFY errorsChanged)
    Q_PROPERTY(QString confirmPasswordError READ confirmPasswordError NOTIFY errorsChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)
    // The one line under the info glyph that states the password rule.
    Q_PROPERTY(QString hint READ hint CONSTANT)

public:
    explicit ResetPasswordController(QObject *parent = nullptr);

    FormModel *form() const { return m_form; }
    QString newPassword() const;
    QString confirmPassword() const;
    void setNewPassword(const QString &value);
    void setConfirmPassword(const QString &value);
    QString newPasswordError() const;
    QString confirmPasswordError() const;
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
    FormModel *m_form;
    bool m_busy = false;
    QString m_errorText;
};

} // namespace velto

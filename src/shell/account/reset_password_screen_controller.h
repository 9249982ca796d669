#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace velto {

// The two steps of "/auth/reset-password/:userId": the PASSWORD_RESET verification of
// userId, then the new password. QML:
//   userId, verified (false: the verification step)
//   onVerificationSuccess()  the verification panel has nothing pending any more
//   onResetSuccess()         the password was set: the router goes to "/login"
class ResetPasswordScreenController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString userId MEMBER m_userId NOTIFY userIdChanged)
    Q_PROPERTY(bool verified READ verified NOTIFY verifiedChanged)

public:
    explicit ResetPasswordScreenController(QObject *parent = nullptr);

    bool verified() const { return m_verified; }

    Q_INVOKABLE void onVerificationSuccess();
    Q_INVOKABLE void onResetSuccess();

signals:
    void userIdChanged();
    void verifiedChanged();

private:
    QString m_userId;
    bool m_verified = false;
};

} // namespace velto

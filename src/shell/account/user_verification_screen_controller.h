#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace velto {

// "/auth/verification": when the signed-in account has nothing left to verify, or when
// the user picks another account, a full sign-out that ends on "/login". QML:
//   onVerificationSuccess(), safeLogin()
class UserVerificationScreenController : public QObject
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit UserVerificationScreenController(QObject *parent = nullptr);

    Q_INVOKABLE void onVerificationSuccess();
    Q_INVOKABLE void safeLogin();

private:
    void logout();
    bool m_leaving = false;
};

} // namespace velto

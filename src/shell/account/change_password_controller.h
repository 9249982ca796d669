#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace velto {

// The change-password dialog of the signed-in user. Once the new password is taken the
// old session must not outlive it (a restart would land signed in with the old tokens):
// onResetSuccess() runs the full sign-out, which ends on "/login". Once per dialog.
class ChangePasswordController : public QObject
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ChangePasswordController(QObject *parent = nullptr);

    Q_INVOKABLE void onResetSuccess();

private:
    bool m_leaving = false;
};

} // namespace velto

#pragma once

#include "login_response.h"

#include <QFuture>
#include <QObject>
#include <QVariantMap>

#include <optional>

namespace velto {

// The session as the screens see it.
// - user: the last sign-in record set by a sign-in or delivered by userData(); it is not
//   reset at sign-out and stays until the next sign-in replaces it.
// - userData(): the stored sign-in record, read on first ask and kept until invalidated;
//   with nothing stored it fails with "No user data found".
class AuthState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool hasUser READ hasUser NOTIFY userChanged)
    // The record for display; credentials are masked.
    Q_PROPERTY(QVariantMap user READ userMap NOTIFY userChanged)

public:
    explicit AuthState(QObject *parent = nullptr);

    const std::optional<LoginResponse> &currentUser() const { return m_user; }
    void setUser(const LoginResponse &user);
    bool hasUser() const { return m_user.has_value(); }
    QVariantMap userMap() const;

    QFuture<LoginResponse> userData();
    void invalidateUserData();

signals:
    void userChanged();

private:
    std::optional<LoginResponse> m_user;
    std::optional<QFuture<LoginResponse>> m_userData;
};

} // namespace velto

/*
 * Holds the last sign-in record for the screens and shares one read of the stored record among
 * callers until it is invalidated.
 */
#include "auth_state.h"

#include "local_storage.h"

namespace velto {

AuthState::AuthState(QObject *parent) : QObject(parent) {}

void AuthState::setUser(const LoginResponse &user)
{
    if (m_user == user)
        return;
    m_user = user;
    emit userChanged();
}

QVariantMap AuthState::userMap() const
{
    return m_user ? m_user->toVariantMap() : QVariantMap();
}

QFuture<LoginResponse> AuthState::userData()
{
    // A failed read is kept too, so later callers get the same failure until invalidateUserData().
    if (!m_userData) {
        // The holder of the shell sets the record whenever it arrives.
        m_userData = LocalStorage::getAuthData().then(this, [this](const LoginResponse &record) {
            setUser(record);
            return record;
        });
    }
    return *m_userData;
}

void AuthState::invalidateUserData()
{
    m_userData.reset();
}

} // namespace velto

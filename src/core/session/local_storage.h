#pragma once

#include "login_response.h"

#include <QFuture>
#include <QString>

#include <optional>

namespace velto {

class AppConfig;
class ProtectedStore;

// The stored session: tokens live in the per-user protected store, the theme choice
// in the plain preference store. When the protected store fails in a run (none is
// reachable), the session of that run is kept in memory only: sign-in works and the
// session is gone after a restart; one console line says so.
class LocalStorage
{
public:
    // Access and refresh token; a value still found in the plain preference store
    // (earlier installations) is moved to the protected store on first read.
    static QFuture<std::optional<QString>> getToken();
    static QFuture<std::optional<QString>> getRefreshToken();
    static QFuture<void> saveToken(const QString &token);
    static QFuture<void> saveRefreshToken(const QString &refreshToken);

    // The sign-in record under "auth_data" (protected store). getAuthData and getUserId
    // fail with "No user data found" when none is stored, or with the reader's error.
    static QFuture<void> saveAuthData(const LoginResponse &response);
    static QFuture<LoginResponse> getAuthData();
    static QFuture<QString> getUserId();
    // Token, refresh token and record, written one after the other; reads answer all three
    // from the moment it is called.
    static QFuture<void> storeSession(const LoginResponse &response);
    // Removes the stored session (and any plain copy an earlier installation left) and
    // clears the remote configuration. The theme and the capability set stay.
    static QFuture<void> logout(AppConfig *config = nullptr);

    // Theme choice by index: 0 light, 1 dark, 2 system. A missing or out-of-range
    // stored value answers 0 (light).
    static int loadTheme();
    static void saveTheme(int index);

    static constexpr const char *tokenKey = "token";
    static constexpr const char *refreshTokenKey = "refresh_token";
    static constexpr const char *authDataKey = "auth_data";
    static constexpr const char *themeKey = "theme";
    static constexpr const char *userCapabilitiesKey = "user_capabilities";
    // Plain preference: the protected store's service name once a sign-out left it
    // holding no session; reads then answer none without asking it.
    static constexpr const char *signedOutKey = "signed_out_service";

    // Keeps tests' entries apart from a real user's: the service name under which the
    // protected store keeps the session (ProtectedStore::defaultService() by default;
    // an empty name restores it).
    static void setProtectedStoreService(const QString &service);
    // Tests only: every session write fails (the paths that follow a session that
    // cannot be stored at all).
    static void setFailWritesForTesting(bool fail);

private:
    static ProtectedStore protectedStore();
    // The secret under key; one still found in the plain preference store is moved to
    // the protected store first. None when neither holds it or the move fails.
    static QFuture<std::optional<QString>> readSecret(const QString &key);
    static QFuture<void> writeSecret(const QString &key, const QString &value);
    // The protected store's part of a write (the value is already answered from memory).
    static QFuture<void> storeSecret(const QString &key, const QString &value);
    // Succeeds also when the store fails: an unreachable store holds nothing of this run.
    static QFuture<void> removeSecret(const QString &key);
    // A token as last read or written in this run, else read; a write of one.
    static QFuture<std::optional<QString>> readToken(const QString &key);
    static QFuture<void> writeToken(const QString &key, const QString &token);
};

} // namespace velto

#pragma once

#include "login_response.h"

#include <QFuture>
#include <QString>

#include <functional>

namespace velto {

class AccessProvider;
class AppConfig;
class AuthState;
class CapabilityService;
class Navigator;

// The process-wide pieces a sign-in, a start or a sign-out works on. The application
// context fills it once; tests build their own.
struct AuthContext
{
    AuthState *authState = nullptr;
    AccessProvider *access = nullptr;
    CapabilityService *capabilities = nullptr;
    Navigator *navigator = nullptr;
    AppConfig *config = nullptr; // the process-wide configuration when null
    // The STOMP channel; an empty function is a channel that is not there.
    std::function<QFuture<void>()> connectChannel;
    std::function<QFuture<void>()> disconnectChannel;
    // Starts loading the order UI configuration; may be empty.
    std::function<QFuture<void>()> refreshOrderUiConfig;
};

// The seam for a push-notification service; this system has none, so it does nothing.
struct OneSignalHelper
{
    static void initOneSignal() {}
    static void loginOneSignal(const QString &) {}
    static void logoutOneSignal() {}
};

// Signs a user in, renews the session, prepares the application for a session and
// decides where the user lands, and signs out. Build one where needed; it keeps only
// the context it was given, and its operations outlive it.
class AuthService
{
public:
    explicit AuthService(AuthContext context);

    // The backend's sign-in record; fails with the backend's message, or "Error logging in!".
    QFuture<LoginResponse> login(const QString &username, const QString &password) const;
    // Sign-in as the sign-in screen drives it: login, store the session, publish it and
    // start the redirect. Fails with the text to show.
    QFuture<void> signIn(const QString &username, const QString &password) const;
    // True when a renewed session was stored; never fails on a backend answer.
    QFuture<bool> refreshToken(const QString &refreshToken) const;
    // Configuration, channel, order UI configuration, capabilities, then the landing.
    // Fails only when the stored sign-in record cannot be read.
    QFuture<void> redirectLoggedInUser() const;
    QFuture<LoginResponse> getUserData() const;
    // Sign-out: request, capabilities, channel, stored session, then "/login".
    QFuture<void> logout() const;
    // The splash screen's start: restore capabilities, check or renew the token, then
    // hand over to the redirect or sign out locally (which also ends the channel). Never
    // fails: any failure prints one line and signs out locally ("/login").
    QFuture<void> start() const;

    // The landing route of a record by its entity (pure).
    static QString landingRoute(const LoginResponse &record);

private:
    QFuture<QString> resolveLanding(const LoginResponse &record) const;
    // The redirect's steps after reading the record; the landing waits for `stored`
    // (false: the session could not be stored, nothing lands).
    QFuture<void> prepareAndLand(const LoginResponse &record, QFuture<bool> stored) const;
    void handOver() const;
    void signOutLocally() const;

    AuthContext m_context;
};

} // namespace velto

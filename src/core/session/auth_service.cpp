/*
 * Takes a user from credentials or a stored session to a landing page, and back to the sign-in
 * page. signIn() and start() lead into prepareAndLand(), which loads the configuration, opens the
 * channel, loads capabilities, picks a route and navigates once the session is known to be stored.
 * The methods change no member: the state they share sits in LocalStorage and in the objects the
 * AuthContext refers to, and asynchronous steps capture a copy of that context. Steps that must
 * not stop the rest run through guarded(), which logs a failure and lets the sequence go on.
 */
#include "auth_service.h"

#include "access_provider.h"
#include "app_config.h"
#include "auth_state.h"
#include "capability_service.h"
#include "config_api.h"
#include "data_helper.h"
#include "local_storage.h"
#include "navigator.h"
#include "url_encoding.h"
#include "user_api.h"

#include <QLoggingCategory>
#include <QPromise>

#include <nlohmann/json.hpp>

namespace velto {

Q_DECLARE_LOGGING_CATEGORY(lcToken) // "velto.auth"

namespace {

void sayToken(const QString &line)
{
    qCInfo(lcToken).noquote() << line;
}

// An already finished future, so a step with nothing to do still fits into a chain of then() and
// unwrap().
QFuture<void> ready()
{
    return QtFuture::makeReadyFuture();
}

QString errorText(const std::exception &e)
{
    return QString::fromUtf8(e.what());
}

// One step of a sequence that must go on whatever happens to the step: its failure,
// thrown or in its future, is printed after `label` and swallowed.
QFuture<void> guarded(const std::function<QFuture<void>()> &step, const QString &label)
{
    // Callbacks of the context may be unset; calling an empty std::function would throw
    // std::bad_function_call.
    if (!step)
        return ready();
    QFuture<void> running;
    // Catches what the step throws before it hands back a future; failures inside the future are
    // handled by onFailed below.
    try {
        running = step();
    } catch (const std::exception &e) {
        sayToken(label + errorText(e));
        return ready();
    }
    // The first handler takes std::exception and types derived from it, the second whatever else
    // the future carries. Either way the returned future finishes normally, so a then() chained
    // after it still runs.
    return running.onFailed([label](const std::exception &e) { sayToken(label + errorText(e)); }).onFailed([label] {
        sayToken(label + QStringLiteral("unknown error"));
    });
}

AppConfig *configOf(const AuthContext &context)
{
    return context.config ? context.config : &AppConfig::instance();
}

// Has three outcomes: an unsuccessful answer is skipped without a log line, a successful one
// without data throws and is logged by guarded(), and one with data is applied. The returned
// future waits for the applying too, because unwrap() flattens the inner future.
QFuture<void> loadRemoteConfig(const AuthContext &context)
{
    AppConfig *config = configOf(context);
    return guarded(
        [config] {
            return ConfigApi(ApiService(config), config)
                .getAppConfigs()
                .then([config](const ApiResponse<AppConfigDTO> &response) {
                    if (!response.success)
                        return ready(); // the configuration stays as it was
                    if (!response.data)
                        throw std::runtime_error("the answer carried no configuration");
                    return config->loadFromDto(*response.data);
                })
                .unwrap();
        },
        QStringLiteral("Config load failed: "));
}

// Each inner pair starts with a string, so nlohmann/json builds an object from the list and not an
// array.
Json signInBody(const QString &username, const QString &password)
{
    return Json{{"username", username.toStdString()}, {"password", password.toStdString()}, {"scope", "PROVIDER"}};
}

} // namespace

AuthService::AuthService(AuthContext context) : m_context(std::move(context)) {}

// Chooses the page from the record alone, without a request. Entity "lab" with id "a/1" gives
// "/labs/a%2F1"; an unknown entity, or a record without an id, gives "/dashboard".
QString AuthService::landingRoute(const LoginResponse &record)
{
    if (!record.entityId || record.entityId->isEmpty())
        return QStringLiteral("/dashboard");
    // Upper-cased so the comparisons ignore case; a missing entity becomes an empty string and
    // falls through to the dashboard.
    const QString entity = record.entity.value_or(QString()).toUpper();
    const QString id = pathSegment(*record.entityId);
    if (entity == QLatin1String("LAB"))
        return QStringLiteral("/labs/") + id;
    if (entity == QLatin1String("PHARMACY"))
        return QStringLiteral("/pharmacies/") + id;
    if (entity == QLatin1String("CLINIC"))
        return QStringLiteral("/clinics/") + id;
    return QStringLiteral("/dashboard");
}

// Only asks the server and stores nothing. A refused sign-in becomes an exception carrying the
// server's message, so callers see one kind of failure for refusals and for answers without data.
QFuture<LoginResponse> AuthService::login(const QString &username, const QString &password) const
{
    AppConfig *config = configOf(m_context);
    return UserApi(ApiService(config), config)
        .login(signInBody(username, password))
        .then([](const ApiResponse<LoginResponse> &response) {
            if (!response.success)
                throw std::runtime_error(response.message.toStdString());
            if (!response.data)
                throw std::runtime_error("Error logging in!");
            return *response.data;
        });
}

// The returned future follows the storing of the session, not the landing: it finishes once the
// write and the state update are done, and fails if the login or the write fails.
QFuture<void> AuthService::signIn(const QString &username, const QString &password) const
{
    // Continuations can run after this call has returned, so they hold a copy of the context and
    // never `this`.
    const AuthContext context = m_context;
    return login(username, password)
        .then([context](const LoginResponse &record) {
            // The keyring takes its time over the three writes (mostly waiting on its
            // daemon); the redirect's requests go meanwhile, answered the new session from
            // memory, and only its landing waits for the write. A write that fails still
            // ends the sign-in on this screen, and nothing lands.
            auto stored = std::make_shared<QPromise<bool>>();
            // The promise is shared by the success and failure handlers below, and one of them
            // must finish it: prepareAndLand() waits on its future before it navigates.
            stored->start();
            // Started first: from here on the store answers the new session.
            QFuture<void> writing = LocalStorage::storeSession(record);
            // Runs beside the write and is not awaited; its failure is logged here and does not
            // fail the sign-in.
            AuthService(context).prepareAndLand(record, stored->future()).onFailed([](const std::exception &e) {
                sayToken(QStringLiteral("Redirect failed: ") + errorText(e));
            });
            return writing
                .then([context, record, stored] {
                    // The user is set before the promise is answered, so the landing page does not
                    // open while the state still holds the previous user.
                    if (context.authState) {
                        context.authState->setUser(record);
                        context.authState->invalidateUserData();
                    }
                    stored->addResult(true);
                    stored->finish();
                })
                .onFailed([stored](const std::exception &e) {
                    // Answering false makes prepareAndLand() close the channel and skip
                    // navigation. Without an answer that chain would never reach either branch.
                    stored->addResult(false);
                    stored->finish();
                    // Thrown again so the caller's future fails as well; only the message
                    // survives, since the new exception is a plain runtime_error.
                    throw std::runtime_error(e.what());
                });
        })
        .unwrap();
}

// Answers false when the server refuses or sends no data, and true once the new session is stored.
// A failed request or a failed write is not turned into false: it fails the future, which start()
// handles in its last steps.
QFuture<bool> AuthService::refreshToken(const QString &refreshToken) const
{
    AppConfig *config = configOf(m_context);
    const Json body = {{"refreshToken", refreshToken.toStdString()}, {"scope", "PROVIDER"}};
    return UserApi(ApiService(config), config)
        .refreshToken(body)
        .then([](const ApiResponse<LoginResponse> &response) -> QFuture<bool> {
            if (!response.success) {
                sayToken(QStringLiteral("Refresh token failed: ") + response.message);
                return QtFuture::makeReadyFuture(false);
            }
            if (!response.data) {
                sayToken(QStringLiteral("Refresh token response data is null"));
                return QtFuture::makeReadyFuture(false);
            }
            return LocalStorage::storeSession(*response.data).then([] { return true; });
        })
        .unwrap();
}

QFuture<void> AuthService::redirectLoggedInUser() const
{
    const AuthContext context = m_context;
    // Only reading the record may stop the redirect; every later step prints its own
    // failure and the landing happens regardless.
    return LocalStorage::getAuthData()
        .then([context](const LoginResponse &record) {
            // The record was just read from storage, so there is no write to wait for and the
            // landing is released at once.
            return AuthService(context).prepareAndLand(record, QtFuture::makeReadyFuture(true));
        })
        .unwrap();
}

// Runs strictly in order: configuration, channel, capabilities, route, landing. `stored` is looked
// at only at the end, so everything before it can proceed while the session is still being
// written.
QFuture<void> AuthService::prepareAndLand(const LoginResponse &record, QFuture<bool> stored) const
{
    const AuthContext context = m_context;
    return loadRemoteConfig(context)
        .then([context] {
            OneSignalHelper::initOneSignal();
            // The chain waits for the connection attempt to end, but a failed one is only logged
            // and the landing still follows.
            return guarded(context.connectChannel, QStringLiteral("WebSocket connect failed: "));
        })
        .unwrap()
        .then([context, record] {
            // Not awaited: the landing page may show before it is loaded.
            guarded(context.refreshOrderUiConfig, QStringLiteral("[UIConfig] Failed to pre-warm: "));
            OneSignalHelper::loginOneSignal(record.id);
            if (!context.capabilities)
                return ready();
            // Awaited, unlike the pre-warming above, so the capabilities are loaded, or their
            // failure logged, before a route is chosen.
            return guarded([context, record] { return context.capabilities->loadCapabilities(record.roles); },
                           QStringLiteral("Capabilities load failed: "));
        })
        .unwrap()
        .then([context, record] {
            // An account awaiting verification goes to that page without asking for a descriptor,
            // whatever its entity.
            if (record.status == QLatin1String("PENDING_VERIFICATION"))
                return QtFuture::makeReadyFuture(QStringLiteral("/auth/verification"));
            return AuthService(context).resolveLanding(record);
        })
        .unwrap()
        .then([context, stored](const QString &route) {
            // Lands once the session is stored; a session that could not be stored was
            // reported by the sign-in, and its channel must not stay open.
            return QFuture<bool>(stored).then([context, route](bool kept) {
                if (!kept) {
                    guarded(context.disconnectChannel, QStringLiteral("WebSocket disconnect failed: "));
                    return;
                }
                if (context.navigator)
                    context.navigator->go(route);
            });
        })
        .unwrap();
}

// Prefers the route named by the access descriptor and falls back to landingRoute() when there is
// no provider, no descriptor, no route in it or an empty one. A request that fails with a
// std::exception falls back in the same way.
QFuture<QString> AuthService::resolveLanding(const LoginResponse &record) const
{
    if (!m_context.access)
        return QtFuture::makeReadyFuture(landingRoute(record));
    // Must come before descriptor(), so that the route is not taken from a descriptor fetched
    // before this sign-in.
    m_context.access->invalidateDescriptor();
    return m_context.access->descriptor()
        .then([record](const AccessProvider::Value &descriptor) {
            if (descriptor && descriptor->landingRoute && !descriptor->landingRoute->isEmpty())
                return *descriptor->landingRoute;
            return landingRoute(record);
        })
        .onFailed([record](const std::exception &e) {
            sayToken(QStringLiteral("Access descriptor landing failed: ") + errorText(e));
            return landingRoute(record);
        });
}

QFuture<LoginResponse> AuthService::getUserData() const
{
    return LocalStorage::getAuthData();
}

// Tells the server first, then clears local state and opens the sign-in page. The steps up to the
// channel's closing are guarded, so a user whose server call fails is still signed out on this
// machine.
QFuture<void> AuthService::logout() const
{
    const AuthContext context = m_context;
    AppConfig *config = configOf(context);
    // The answer is dropped unread: an unsuccessful one counts the same as a successful one.
    return guarded(
               [config] { return UserApi(ApiService(config), config).logout().then([](const ApiResponse<Json> &) {}); },
               QStringLiteral("Logout API failed: "))
        .then([context] {
            if (!context.capabilities)
                return ready();
            return guarded([context] { return context.capabilities->clear(); },
                           QStringLiteral("Capability clear failed: "));
        })
        .unwrap()
        .then([context] { return guarded(context.disconnectChannel, QStringLiteral("WebSocket disconnect failed: ")); })
        .unwrap()
        .then([context] {
            // The next user on this machine must not be served this user's navigation.
            if (context.access)
                context.access->clear();
            OneSignalHelper::logoutOneSignal();
            // Not guarded: if clearing the storage fails, the navigation below is skipped and the
            // failure reaches the caller.
            return LocalStorage::logout(context.config);
        })
        .unwrap()
        .then([context] {
            if (context.navigator)
                context.navigator->go(QStringLiteral("/login"));
        });
}

// Signs out without calling the server. Nothing is awaited: each asynchronous step is started, its
// failure is logged, and the sign-in page is requested straight away.
void AuthService::signOutLocally() const
{
    // Whatever opened the channel before (an earlier sign-in, a resume) ends here too.
    guarded(m_context.disconnectChannel, QStringLiteral("WebSocket disconnect failed: "));
    if (m_context.capabilities)
        guarded([context = m_context] { return context.capabilities->clear(); },
                QStringLiteral("Capability clear failed: "));
    if (m_context.access)
        m_context.access->clear();
    LocalStorage::logout(m_context.config).onFailed([](const std::exception &e) {
        sayToken(QStringLiteral("Local sign-out failed: ") + errorText(e));
    });
    if (m_context.navigator)
        m_context.navigator->go(QStringLiteral("/login"));
}

// Passes a session whose token was found valid or just renewed on to the redirect. It returns at
// once; the landing, or the sign-out when the record cannot be read, comes later.
void AuthService::handOver() const
{
    // Done before the redirect starts, so user data cached earlier is not carried into the resumed
    // session.
    if (m_context.authState)
        m_context.authState->invalidateUserData();
    const AuthContext context = m_context;
    // A token without a readable sign-in record (an interrupted write) would otherwise
    // leave the user on the splash screen: sign out and ask for a new sign-in.
    redirectLoggedInUser().onFailed([context](const std::exception &e) {
        sayToken(QStringLiteral("Stored session is not usable: ") + errorText(e));
        AuthService(context).signOutLocally();
    });
}

// Decides between resuming and signing in. A valid token is handed over; an invalid one is renewed
// if a refresh token exists; in the remaining cases the user is signed out locally. The future
// does not wait for the landing, since handOver() returns nothing to wait on.
QFuture<void> AuthService::start() const
{
    const AuthContext context = m_context;
    // Without a capability service there is nothing to restore, and the tokens are read straight
    // away.
    const auto restore = [context] { return context.capabilities ? context.capabilities->init() : ready(); };
    return guarded(restore, QStringLiteral("Capability restore failed: "))
        .then([context] { return LocalStorage::getToken(); })
        .unwrap()
        .then([context](const std::optional<QString> &token) {
            // Nested inside the first read so that both tokens are at hand for the decision below.
            return LocalStorage::getRefreshToken()
                .then([context, token](const std::optional<QString> &refresh) {
                    const AuthService service(context);
                    // A missing or empty token ends here, even when a refresh token is stored.
                    if (!token || token->isEmpty()) {
                        sayToken(QStringLiteral("token not found"));
                        service.signOutLocally();
                        return ready();
                    }
                    sayToken(QStringLiteral("Token found"));
                    if (DataHelper::isValidToken(*token)) {
                        sayToken(QStringLiteral("token is valid"));
                        service.handOver();
                        return ready();
                    }
                    // Reached only with a token that is present but not valid, so without a
                    // refresh token a new sign-in is the one way on.
                    if (!refresh || refresh->isEmpty()) {
                        sayToken(QStringLiteral("Invalid token"));
                        service.signOutLocally();
                        return ready();
                    }
                    sayToken(QStringLiteral("token invalid and refresh token is present"));
                    // A refusal arrives here as false and signs out below; an exception skips this
                    // step and ends in the handlers at the end of the chain.
                    return service.refreshToken(*refresh).then([context](bool renewed) {
                        const AuthService service(context);
                        if (renewed) {
                            sayToken(QStringLiteral("token refreshed"));
                            service.handOver();
                        } else {
                            sayToken(QStringLiteral("token refresh failed"));
                            service.signOutLocally();
                        }
                    });
                })
                .unwrap();
        })
        .unwrap()
        // Nothing may leave the user on the splash page: a step that failed (a renewed
        // session that could not be stored, say) ends on the sign-in page.
        .onFailed([context](const std::exception &e) {
            sayToken(QStringLiteral("Start failed: ") + errorText(e));
            AuthService(context).signOutLocally();
        })
        .onFailed([context] {
            // Takes failures that do not derive from std::exception, which the handler above lets
            // through.
            sayToken(QStringLiteral("Start failed: unknown error"));
            AuthService(context).signOutLocally();
        });
}

} // namespace velto

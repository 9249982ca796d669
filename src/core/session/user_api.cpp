/*
 * Turns account, sign-in and user-management calls into HTTP requests through the shared
 * ApiService, passing a fromJson function wherever a typed answer is wanted. Addresses come from
 * two sources: most are fixed suffixes behind the base path, while the user list, update, delete
 * and the two lab staff lists are looked up in the configuration's "user" section. When such a
 * lookup finds nothing, the method returns a finished failure and sends no request. The class adds
 * no state of its own between calls beyond the service and the configuration pointer.
 */
#include "user_api.h"

#include "app_config.h"
#include "url_encoding.h"

#include <QUrlQuery>

#include <nlohmann/json.hpp>

namespace velto {

namespace {

QString path(const char *suffix)
{
    return QLatin1String(UserApi::basePath) + QLatin1String(suffix);
}

// Keeps the field in the body as an explicit JSON null when there is no value, rather than leaving
// it out.
Json textOrNull(const std::optional<QString> &value)
{
    return value ? Json(value->toStdString()) : Json(nullptr);
}

// A call whose registry entry is missing is answered without a request: there is no
// address to send it to.
template <typename T>
QFuture<ApiResponse<T>> unrouted(const QString &failure)
{
    return QtFuture::makeReadyFuture(ApiResponse<T>::failure(failure));
}

// A plain list has no place for a failure message, so the missing entry travels as an ApiError
// exception in the future. Callers of the list methods must handle that, unlike callers of the
// ApiResponse methods, who look at the response.
template <typename T>
QFuture<QList<T>> unroutedList()
{
    return QtFuture::makeExceptionalFuture<QList<T>>(std::make_exception_ptr(ApiError(ApiService::fetchFailure)));
}

} // namespace

// A null config selects the shared AppConfig instance, so m_config can be used without a check. A
// config passed in is held by pointer only and must outlive this object.
UserApi::UserApi(ApiService service, AppConfig *config)
    : m_service(std::move(service)), m_config(config ? config : &AppConfig::instance())
{
}

// Answers none when the configuration has no such entry, and callers must test for that before
// dereferencing. Only a null id is left off; an empty but non-null string still adds the slash.
// The id alone goes through pathSegment, so the joining slash stays a separator.
std::optional<QString> UserApi::registryPath(const QString &subKey, const QString &id) const
{
    auto full = m_config->getFullEndpoint(QStringLiteral("user"), subKey);
    if (full && !id.isNull())
        *full += u'/' + pathSegment(id);
    return full;
}

QFuture<ApiResponse<LoginResponse>> UserApi::login(const Json &body) const
{
    return m_service.post<LoginResponse>(path("/auth/v1/signin"), body, &LoginResponse::fromJson);
}

QFuture<ApiResponse<LoginResponse>> UserApi::refreshToken(const Json &body) const
{
    return m_service.post<LoginResponse>(path("/auth/v1/refresh-token"), body, &LoginResponse::fromJson);
}

QFuture<ApiResponse<Json>> UserApi::logout() const
{
    // Sends an empty JSON object as the body, since this call has no parameters.
    return m_service.post(path("/auth/v1/logout"), Json::object());
}

QFuture<ApiResponse<User>> UserApi::signup(const Json &body) const
{
    return m_service.post<User>(path("/v1/register/provider"), body, &User::fromJson);
}

QFuture<ApiResponse<Json>> UserApi::validatePrinciple(const QString &principle, const QString &verificationMode) const
{
    // A braced list whose elements are all pairs starting with a string becomes a JSON object, not
    // an array. Keep that shape when adding fields.
    const Json body = {{"principle", principle.toStdString()},
                       {"verificationMode", verificationMode.toStdString()},
                       {"verificationType", "PASSWORD_RESET"},
                       {"scope", "PROVIDER"}};
    return m_service.post(path("/auth/v1/validate-principle"), body);
}

QFuture<QList<Option>> UserApi::getVerificationModes() const
{
    return m_service.getList<Option>(path("/auth/v1/verification-modes"), &Option::fromJson);
}

QFuture<ApiResponse<Json>> UserApi::updatePassword(const QString &password, const std::optional<QString> &userId) const
{
    // The user id decides both the body and the address. With an id, it is sent to
    // update-password; without one, userId is null and the request goes to
    // update-password-authenticated. The otp field is null in both cases.
    const Json body = {
        {"userId", textOrNull(userId)}, {"otp", nullptr}, {"password", password.toStdString()}, {"scope", "PROVIDER"}};
    return m_service.post(userId ? path("/auth/v1/update-password") : path("/auth/v1/update-password-authenticated"),
                          body);
}

QFuture<QList<Verification>> UserApi::getPendingVerifications(const std::optional<QString> &userId,
                                                              const QString &verificationType) const
{
    QString endpoint = path("/auth/v1/pending-verifications");
    // The verification type is sent only together with a user id; without one the request has no
    // query at all and verificationType is ignored.
    if (userId)
        endpoint += QStringLiteral("?userId=") + queryValue(*userId) + QStringLiteral("&verificationType=") +
                    queryValue(verificationType);
    return m_service.getList<Verification>(endpoint, &Verification::fromJson);
}

QFuture<ApiResponse<Json>> UserApi::resendVerification(const QString &userId, const QString &verificationMode,
                                                       const QString &verificationType) const
{
    const Json body = {{"userId", userId.toStdString()},
                       {"verificationMode", verificationMode.toStdString()},
                       {"verificationType", verificationType.toStdString()},
                       {"scope", "PROVIDER"}};
    return m_service.post(path("/auth/v1/send-security-code"), body);
}

QFuture<ApiResponse<Json>> UserApi::verifyCode(const QString &code, const QString &userId,
                                               const QString &verificationMode, const QString &verificationType) const
{
    const Json body = {{"code", code.toStdString()},
                       {"userId", userId.toStdString()},
                       {"verificationMode", verificationMode.toStdString()},
                       {"verificationType", verificationType.toStdString()},
                       {"scope", "PROVIDER"}};
    return m_service.post(path("/auth/v1/verify-security-code"), body);
}

QFuture<ApiResponse<AccessDescriptor>> UserApi::getAccessDescriptor(const std::optional<QString> &entity,
                                                                    const std::optional<QString> &entityId) const
{
    // An absent and an empty argument are treated alike and add nothing. With entity "lab" and
    // entityId "7" the address ends in "/v1/access?entity=lab&entityId=7"; with neither, no
    // question mark is added.
    QUrlQuery query;
    if (entity && !entity->isEmpty())
        query.addQueryItem(QStringLiteral("entity"), queryValue(*entity));
    if (entityId && !entityId->isEmpty())
        query.addQueryItem(QStringLiteral("entityId"), queryValue(*entityId));
    QString endpoint = path("/v1/access");
    if (!query.isEmpty())
        endpoint += u'?' + query.query(QUrl::FullyEncoded);
    return m_service.get<AccessDescriptor>(endpoint, &AccessDescriptor::fromJson);
}

QFuture<ApiResponse<SearchResponse>> UserApi::getUsers(const Json &body) const
{
    const auto endpoint = registryPath(QStringLiteral("getUsers"));
    if (!endpoint)
        return unrouted<SearchResponse>(ApiService::postFailure);
    return m_service.post<SearchResponse>(*endpoint, body, &SearchResponse::fromJson);
}

QFuture<ApiResponse<User>> UserApi::createProviderUser(const Json &body) const
{
    // Creation uses a fixed address, while updating and deleting the same kind of user depend on
    // configuration entries.
    return m_service.post<User>(path("/v1/register/providerUser"), body, &User::fromJson);
}

QFuture<ApiResponse<User>> UserApi::updateProviderUser(const QString &id, const Json &body) const
{
    const auto endpoint = registryPath(QStringLiteral("updateProviderUser"), id);
    // Checked before the service is called, so a missing entry gives a finished failure carrying
    // the general postFailure text, although the request itself would be a PUT.
    if (!endpoint)
        return unrouted<User>(ApiService::postFailure);
    return m_service.put<User>(*endpoint, body, &User::fromJson);
}

QFuture<ApiResponse<Json>> UserApi::deleteProviderUser(const QString &id) const
{
    const auto endpoint = registryPath(QStringLiteral("deleteProviderUser"), id);
    if (!endpoint)
        return unrouted<Json>(ApiService::postFailure);
    return m_service.del(*endpoint);
}

// The lab id becomes the last path segment, not a query parameter. A missing configuration entry
// surfaces as an exception in the future, so an empty list is not used to signal it.
QFuture<QList<Option>> UserApi::getPhlebotomists(const QString &labId) const
{
    const auto endpoint = registryPath(QStringLiteral("getPhlebotomists"), labId);
    if (!endpoint)
        return unroutedList<Option>();
    return m_service.getList<Option>(*endpoint, &Option::fromJson);
}

QFuture<QList<Option>> UserApi::getTechnicians(const QString &labId) const
{
    const auto endpoint = registryPath(QStringLiteral("getTechnicians"), labId);
    if (!endpoint)
        return unroutedList<Option>();
    return m_service.getList<Option>(*endpoint, &Option::fromJson);
}

QFuture<QList<EntityOption>> UserApi::getOptions() const
{
    // Needs no configuration entry, so unlike the two lab lists it has no unrouted case.
    return m_service.getList<EntityOption>(path("/data/v1/options/user"), &EntityOption::fromJson);
}

} // namespace velto

#pragma once

#include "api_service.h"

#include "access_descriptor.h"
#include "login_response.h"
#include "option.h"
#include "search_response.h"
#include "user.h"
#include "verification.h"

#include <optional>

namespace velto {

class AppConfig;

// Client of the backend's user service: sign-in, renewal and sign-out, registration,
// verification codes, passwords, the access descriptor, staff users and agent lists.
// Build one per call; it keeps no state.
class UserApi
{
public:
    explicit UserApi(ApiService service = ApiService(), AppConfig *config = nullptr);

    static constexpr const char *basePath = "/user";

    QFuture<ApiResponse<LoginResponse>> login(const Json &body) const;
    QFuture<ApiResponse<LoginResponse>> refreshToken(const Json &body) const;
    QFuture<ApiResponse<Json>> logout() const;
    QFuture<ApiResponse<User>> signup(const Json &body) const;
    // data is the user id as text
    QFuture<ApiResponse<Json>> validatePrinciple(const QString &principle, const QString &verificationMode) const;
    QFuture<QList<Option>> getVerificationModes() const;
    // Without a user id the signed-in user's password changes (authenticated path).
    QFuture<ApiResponse<Json>> updatePassword(const QString &password,
                                              const std::optional<QString> &userId = std::nullopt) const;
    QFuture<QList<Verification>> getPendingVerifications(const std::optional<QString> &userId = std::nullopt,
                                                         const QString &verificationType = QString()) const;
    QFuture<ApiResponse<Json>> resendVerification(const QString &userId, const QString &verificationMode,
                                                  const QString &verificationType) const;
    QFuture<ApiResponse<Json>> verifyCode(const QString &code, const QString &userId, const QString &verificationMode,
                                          const QString &verificationType) const;
    QFuture<ApiResponse<AccessDescriptor>>
    getAccessDescriptor(const std::optional<QString> &entity = std::nullopt,
                        const std::optional<QString> &entityId = std::nullopt) const;
    // Rows are read as User by the caller (SearchResponse::rowsAs<User>()).
    QFuture<ApiResponse<SearchResponse>> getUsers(const Json &body) const;
    QFuture<ApiResponse<User>> createProviderUser(const Json &body) const;
    QFuture<ApiResponse<User>> updateProviderUser(const QString &id, const Json &body) const;
    QFuture<ApiResponse<Json>> deleteProviderUser(const QString &id) const;
    QFuture<QList<Option>> getPhlebotomists(const QString &labId) const;
    QFuture<QList<Option>> getTechnicians(const QString &labId) const;
    QFuture<QList<EntityOption>> getOptions() const;

private:
    // The registry path of the user service's sub-path key, then "/" + id when given;
    // none when the registry has no such entry.
    std::optional<QString> registryPath(const QString &subKey, const QString &id = QString()) const;

    ApiService m_service;
    AppConfig *m_config;
};

} // namespace velto

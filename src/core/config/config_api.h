#pragma once

#include "api_service.h"
#include "app_config_dto.h"
#include "order_config_records.h"

namespace velto {

class AppConfig;

// Client of the configuration service. The remote configuration's path is fixed:
// the registry arrives in its answer.
class ConfigApi
{
public:
    explicit ConfigApi(ApiService service = ApiService(), AppConfig *config = nullptr);

    static constexpr const char *basePath = "/user/app-config/v1";

    QFuture<ApiResponse<AppConfigDTO>> getAppConfigs() const;
    // Whether the lab charges a collection fee per slot ("slot_collection_fee"); never
    // fails ("Error fetching data"); "null" stands in for a missing registry entry.
    QFuture<ApiResponse<ConfigResponse>> getLabConfig(const QString &labId) const;

private:
    ApiService m_service;
    AppConfig *m_config;
};

// Client of the release service's update check.
class UpdaterApi
{
public:
    explicit UpdaterApi(ApiService service = ApiService(), AppConfig *config = nullptr);

    // data is the answer's "data" member unconverted. Without a registry entry for the
    // check, answers a failure envelope without sending anything.
    QFuture<ApiResponse<Json>> checkForUpdate(const QString &currentVersion) const;

private:
    ApiService m_service;
    AppConfig *m_config;
};

} // namespace velto

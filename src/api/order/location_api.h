#pragma once

#include "api_service.h"
#include "shared_records.h"

namespace velto {

class AppConfig;

// Live positions of field agents (registry service "location").
class LocationApi
{
public:
    explicit LocationApi(ApiService service = ApiService(), AppConfig *config = nullptr);
    QFuture<ApiResponse<LiveLocation>> getLocation(const QString &userId) const;
    // PUT the position map as it is; answered as a raw envelope.
    QFuture<ApiResponse<Json>> updateLocation(const QString &userId, const Json &position) const;

private:
    ApiService m_service;
    AppConfig *m_config;
};

} // namespace velto

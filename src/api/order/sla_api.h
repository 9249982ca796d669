#pragma once

#include "api_service.h"
#include "order/sla_status.h"

namespace velto {

class AppConfig;

// Service-level status of an order (registry service "sla").
class SlaApi
{
public:
    explicit SlaApi(ApiService service = ApiService(), AppConfig *config = nullptr);
    QFuture<ApiResponse<SLAStatus>> getSlaStatus(const QString &orderId) const;

private:
    ApiService m_service;
    AppConfig *m_config;
};

} // namespace velto

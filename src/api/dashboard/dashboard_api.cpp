#include "dashboard_api.h"

#include "app_config.h"
#include "order/registry_path.h"

#include <nlohmann/json.hpp>

namespace velto {

DashboardApi::DashboardApi(ApiService service, AppConfig *config)
    : m_service(std::move(service)), m_config(config ? config : &AppConfig::instance())
{
}

QFuture<LabDashboardResponse> DashboardApi::getLabDashboardData(const QString &labId) const
{
    const QString endpoint = registry_path::base(*m_config, "providerDashboard") + QStringLiteral("/lab-dashboard") +
                             registry_path::segment(labId);
    return m_service.getAny<LabDashboardResponse>(endpoint, &LabDashboardResponse::fromJson);
}

QFuture<ProviderDashboardData> DashboardApi::getProviderDashboardData() const
{
    const QString endpoint = registry_path::base(*m_config, "providerDashboard") + QStringLiteral("/provider-dashboard");
    return m_service.getAny<ProviderDashboardData>(endpoint, &ProviderDashboardData::fromJson);
}

} // namespace velto

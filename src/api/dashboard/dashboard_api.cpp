#include "dashboard_api.h"

#include <QElapsedTimer>

#include <optional>
#include <utility>

#include "app_config.h"
#include "order/registry_path.h"

#include <nlohmann/json.hpp>

namespace velto {

DashboardApi::DashboardApi(ApiService service, AppConfig *config)
    : m_service(std::move(service)), m_config(config ? config : &AppConfig::instance())
{
}

namespace {

// The one lab dashboard asked for ahead of its page, until a page takes it.
struct Prefetched
{
    const AppConfig *config = nullptr;
    QString labId;
    QFuture<LabDashboardResponse> answer;
    QElapsedTimer age;
};

std::optional<Prefetched> &prefetched()
{
    static std::optional<Prefetched> held;
    return held;
}

// Older than this, a page made later (a lab opened again) asks afresh.
constexpr qint64 prefetchLifeMs = 5000;

} // namespace

void DashboardApi::prefetchLabDashboard(const QString &labId, ApiService service, AppConfig *config)
{
    if (labId.isEmpty())
        return;
    prefetched().reset(); // a page is never handed an answer started before this one
    const DashboardApi api(std::move(service), config);
    Prefetched early{api.m_config, labId, {}, {}};
    early.answer = api.getLabDashboardData(labId);
    early.age.start();
    prefetched() = std::move(early);
}

QFuture<LabDashboardResponse> DashboardApi::getLabDashboardData(const QString &labId) const
{
    // The held answer is for the very next page that asks; any later call asks afresh.
    if (std::optional<Prefetched> early = std::exchange(prefetched(), std::nullopt)) {
        if (early->labId == labId && early->config == m_config && early->age.elapsed() < prefetchLifeMs)
            return early->answer;
    }
    const QString endpoint = registry_path::base(*m_config, "providerDashboard") + QStringLiteral("/lab-dashboard") +
                             registry_path::segment(labId);
    return m_service.getAny<LabDashboardResponse>(endpoint, &LabDashboardResponse::fromJson);
}

QFuture<ProviderDashboardData> DashboardApi::getProviderDashboardData() const
{
    const QString endpoint = registry_path::base(*m_config, "providerDashboard") +
                             QStringLiteral("/provider-dashboard");
    return m_service.getAny<ProviderDashboardData>(endpoint, &ProviderDashboardData::fromJson);
}

} // namespace velto

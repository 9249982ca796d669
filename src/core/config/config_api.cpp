/*
 * Builds the request paths of two clients and hands them to ApiService, which sends them and
 * converts the answers. The paths of getLabConfig() and checkForUpdate() come from the AppConfig
 * registry at each call, so a newly loaded registry applies from the next request.
 */
#include "config_api.h"

#include "app_config.h"
#include "url_encoding.h"

#include <QLoggingCategory>

#include <nlohmann/json.hpp>

namespace velto {

Q_DECLARE_LOGGING_CATEGORY(lcConfig)

ConfigApi::ConfigApi(ApiService service, AppConfig *config)
    : m_service(std::move(service)), m_config(config ? config : &AppConfig::instance())
{
}

// Only fetches; the answer takes effect once it is passed to AppConfig::loadFromDto().
QFuture<ApiResponse<AppConfigDTO>> ConfigApi::getAppConfigs() const
{
    return m_service.get<AppConfigDTO>(QLatin1String(basePath) + QStringLiteral("/PROVIDER"), &AppConfigDTO::fromJson);
}

QFuture<ApiResponse<ConfigResponse>> ConfigApi::getLabConfig(const QString &labId) const
{
    // With no "entityConfig" entry the request is still sent, with a path that begins "null/LAB/".
    const QString base = m_config->getEndpoint(QStringLiteral("entityConfig")).value_or(QStringLiteral("null"));
    return m_service.get<ConfigResponse>(base + QStringLiteral("/LAB/") + pathSegment(labId) +
                                             QStringLiteral("?configKey=slot_collection_fee"),
                                         &ConfigResponse::fromJson);
}

// A null config selects the shared instance. The pointer is not owned, so a config passed in must
// outlive this client.
UpdaterApi::UpdaterApi(ApiService service, AppConfig *config)
    : m_service(std::move(service)), m_config(config ? config : &AppConfig::instance())
{
}

QFuture<ApiResponse<Json>> UpdaterApi::checkForUpdate(const QString &currentVersion) const
{
    // Needs both the "release" service and its "updateCheck" sub-path.
    const auto path = m_config->getFullEndpoint(QStringLiteral("release"), QStringLiteral("updateCheck"));
    if (!path) {
        qCInfo(lcConfig).noquote() << "No update-check endpoint in the registry; skipping the check";
        return QtFuture::makeReadyFuture(ApiResponse<Json>::failure(ApiService::fetchFailure));
    }
    return m_service.get(*path + QStringLiteral("/windows?currentVersion=") + queryValue(currentVersion));
}

} // namespace velto

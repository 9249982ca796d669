/*
 * Builds the one GET request for the lab order configuration and has ApiService read the answer
 * through LabOrderUIConfig::fromJson into a typed response.
 */
#include "entity_order_ui_config_api.h"

namespace velto {

EntityOrderUiConfigApi::EntityOrderUiConfigApi(ApiService service) : m_service(std::move(service)) {}

QFuture<ApiResponse<LabOrderUIConfig>> EntityOrderUiConfigApi::fetchLabOrderConfig() const
{
    return m_service.get<LabOrderUIConfig>(QLatin1String(basePath) + QStringLiteral("/LAB_ORDER"),
                                           &LabOrderUIConfig::fromJson);
}

} // namespace velto

#pragma once

#include "api_service.h"
#include "entity_ui_config.h"

namespace velto {

// Client of the order UI configuration. Its path is fixed in the application, outside the
// endpoint registry, relative to the backend base URL.
class EntityOrderUiConfigApi
{
public:
    explicit EntityOrderUiConfigApi(ApiService service = ApiService());

    static constexpr const char *basePath = "/order/ui-config/v1";

    // GET <basePath>/LAB_ORDER; data is absent when the request or the reading failed.
    QFuture<ApiResponse<LabOrderUIConfig>> fetchLabOrderConfig() const;

private:
    ApiService m_service;
};

} // namespace velto

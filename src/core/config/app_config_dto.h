#pragma once

#include "json_fwd.h"

#include <QString>

#include <map>

namespace velto {

// One service of the endpoint registry: its base path and named sub-paths.
struct ServiceEndpoint
{
    QString serviceEndpoint;
    std::map<QString, QString> endpoints;

    static ServiceEndpoint fromJson(const Json &json);
    Json toJson() const;
};

// The remote configuration the backend sends after sign-in.
struct AppConfigDTO
{
    std::map<QString, ServiceEndpoint> endpoints; // the endpoint registry, by service key
    std::map<QString, QString> thirdPartyKeys;
    std::map<QString, QString> layoutConfigs;
    std::map<QString, QString> serviceConfigs;

    // Throws std::runtime_error when "endpoints" is missing or a member has the wrong kind.
    static AppConfigDTO fromJson(const Json &json);
    // The stored form: endpoints, thirdPartyKeys, layoutConfigs, serviceConfigs, in this order.
    Json toJson() const;
};

} // namespace velto

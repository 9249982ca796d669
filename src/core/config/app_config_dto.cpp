/*
 * Converts the remote configuration between JSON and the structs, in both directions.
 * AppConfigDTO::fromJson() reads each registry entry through ServiceEndpoint::fromJson(), and both
 * use readTextMap() for their flat maps; the toJson() pair mirrors this with writeTextMap().
 * Reading is strict about kinds and throws at the first wrong one, so a caller gets a whole object
 * or none. AppConfig stores what toJson() gives and reads it back with fromJson().
 */
#include "app_config_dto.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace velto {

namespace {

// A missing or null member reads as an empty map; only a member of the wrong kind throws.
std::map<QString, QString> readTextMap(const Json &json, const char *key)
{
    std::map<QString, QString> out;
    const auto it = json.find(key);
    if (it == json.end() || it->is_null())
        return out;
    if (!it->is_object())
        throw std::runtime_error(std::string("AppConfigDTO: \"") + key + "\" is not an object");
    for (auto member = it->begin(); member != it->end(); ++member) {
        // Numbers and booleans are not converted: {"layoutConfigs":{"rows":3}} throws with
        // "layoutConfigs.rows" in the message.
        if (!member.value().is_string())
            throw std::runtime_error(std::string("AppConfigDTO: \"") + key + "." + member.key() + "\" is not text");
        out[QString::fromStdString(member.key())] = QString::fromStdString(member.value().get<std::string>());
    }
    return out;
}

Json writeTextMap(const std::map<QString, QString> &map)
{
    // Starts as an object so that an empty map is written as {} and not as null.
    Json out = Json::object();
    for (const auto &[key, value] : map)
        out[key.toStdString()] = value.toStdString();
    return out;
}

} // namespace

ServiceEndpoint ServiceEndpoint::fromJson(const Json &json)
{
    if (!json.is_object())
        throw std::runtime_error("ServiceEndpoint: not an object");
    ServiceEndpoint out;
    // Without a base path the field stays empty, and AppConfig::getEndpoint() then answers an
    // empty string, not nullopt.
    if (const auto it = json.find("serviceEndpoint"); it != json.end() && !it->is_null()) {
        if (!it->is_string())
            throw std::runtime_error("ServiceEndpoint: \"serviceEndpoint\" is not text");
        out.serviceEndpoint = QString::fromStdString(it->get<std::string>());
    }
    out.endpoints = readTextMap(json, "endpoints");
    return out;
}

Json ServiceEndpoint::toJson() const
{
    Json out = Json::object();
    out["serviceEndpoint"] = serviceEndpoint.toStdString();
    out["endpoints"] = writeTextMap(endpoints);
    return out;
}

AppConfigDTO AppConfigDTO::fromJson(const Json &json)
{
    if (!json.is_object())
        throw std::runtime_error("AppConfigDTO: not an object");
    // The one required member. An empty object passes, but null does not, unlike the three text
    // maps below.
    const auto it = json.find("endpoints");
    if (it == json.end() || !it->is_object())
        throw std::runtime_error("AppConfigDTO: \"endpoints\" is missing");
    AppConfigDTO out;
    for (auto member = it->begin(); member != it->end(); ++member)
        out.endpoints[QString::fromStdString(member.key())] = ServiceEndpoint::fromJson(member.value());
    out.thirdPartyKeys = readTextMap(json, "thirdPartyKeys");
    out.layoutConfigs = readTextMap(json, "layoutConfigs");
    out.serviceConfigs = readTextMap(json, "serviceConfigs");
    return out;
}

Json AppConfigDTO::toJson() const
{
    Json out = Json::object();
    // Has to start as an object: a default Json is null, and an empty registry stored that way
    // would be refused by fromJson() as missing.
    Json registry = Json::object();
    for (const auto &[key, entry] : endpoints)
        registry[key.toStdString()] = entry.toJson();
    out["endpoints"] = std::move(registry);
    out["thirdPartyKeys"] = writeTextMap(thirdPartyKeys);
    out["layoutConfigs"] = writeTextMap(layoutConfigs);
    out["serviceConfigs"] = writeTextMap(serviceConfigs);
    return out;
}

} // namespace velto

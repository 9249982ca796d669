/*
 * Serialises JSON values to compact body bytes, keeping keys in insertion order; the enveloped
 * answer goes through the plain serialiser too.
 */
#include "demo_wire.h"

#include <nlohmann/json.hpp>

namespace velto::test::demo {

QByteArray envelope(const nlohmann::ordered_json &data, bool success, const std::string &message)
{
    return text(nlohmann::ordered_json{{"success", success}, {"message", message}, {"data", data}});
}

QByteArray text(const nlohmann::ordered_json &json)
{
    return QByteArray::fromStdString(json.dump());
}

} // namespace velto::test::demo

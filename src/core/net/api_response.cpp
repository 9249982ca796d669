/*
 * Reads the envelope of an answer into success, message and data. The tolerant reader accepts two
 * layouts, with a "meta" object or with top-level members, and lets members be absent; the raw
 * reader insists on "success" and "message". Both throw on a member of the wrong type, and both
 * hand out data as a pointer into the body, which must therefore outlive it.
 */
#include "api_response.h"

#include "log_masking.h"
#include "net_log.h"

#include <nlohmann/json.hpp>

namespace velto {

using netlog::sayBody;
using netlog::showingBodies;

namespace envelope {

namespace {
// Text comes back without quotes; other values come back as their JSON text, so the number 404
// gives "404".
QString textForm(const Json &value)
{
    if (value.is_null())
        return QString();
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    return QString::fromStdString(value.dump());
}

// Absent and null both count as false, but the text "true" throws instead of being converted.
bool optionalBool(const Json &object, const char *key)
{
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return false;
    if (!it->is_boolean())
        throw std::runtime_error(std::string("\"") + key + "\" is not a boolean");
    return it->get<bool>();
}

// Only the type is checked; the entries are not read.
void checkErrors(const Json &body)
{
    const auto it = body.find("errors");
    if (it != body.end() && !it->is_null() && !it->is_array())
        throw std::runtime_error("\"errors\" is not a list");
}
} // namespace

Parts read(const Json &body)
{
    // Printed before any check, so a body that then throws has already been shown.
    const bool shown = showingBodies();
    if (shown)
        sayBody(QStringLiteral("🚨 Raw API Response: ") + maskedJson(body));
    Parts parts;
    const auto meta = body.find("meta");
    if (meta != body.end() && meta->is_object()) {
        // The flag is inverted here, so the defaults differ: a "meta" without "error" means
        // success, while a body with neither "meta" nor "success" means failure.
        parts.success = !optionalBool(*meta, "error");
        const auto msg = meta->find("msg");
        parts.message = msg == meta->end() ? QString() : textForm(*msg);
    } else {
        parts.success = optionalBool(body, "success");
        const auto msg = body.find("message");
        parts.message = msg == body.end() ? QString() : textForm(*msg);
    }
    const auto data = body.find("data");
    if (data != body.end() && data->is_object()) {
        if (shown)
            sayBody(QStringLiteral("data is map"));
        checkErrors(body);
        parts.data = &*data;
    } else {
        if (shown)
            sayBody(QStringLiteral("data is not a JSON object"));
        checkErrors(body);
    }
    return parts;
}

Parts readRaw(const Json &body, const Json **rawData)
{
    Parts parts;
    const auto success = body.find("success");
    if (success == body.end() || !success->is_boolean())
        throw std::runtime_error("\"success\" is missing or not a boolean");
    const auto message = body.find("message");
    if (message == body.end() || !message->is_string())
        throw std::runtime_error("\"message\" is missing or not text");
    parts.success = success->get<bool>();
    parts.message = QString::fromStdString(message->get<std::string>());
    checkErrors(body);
    const auto data = body.find("data");
    *rawData = (data == body.end() || data->is_null()) ? nullptr : &*data;
    return parts;
}

} // namespace envelope

// Copies the data out of the body, so the result may outlive it. Exceptions from the raw reader
// pass through to the caller. Absent or null data leaves the optional empty, whereas an empty list
// is kept as a value.
ApiResponse<Json> readRawEnvelope(const Json &body)
{
    const Json *data = nullptr;
    const envelope::Parts parts = envelope::readRaw(body, &data);
    ApiResponse<Json> out{parts.success, parts.message, std::nullopt};
    if (data)
        out.data = *data;
    return out;
}

} // namespace velto

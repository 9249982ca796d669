/*
 * Translates positions between JSON and the program's records, in both directions. Incoming frames
 * are checked step by step and the first mismatch throws; outgoing reports are built from a fix
 * without checks.
 */
#include "location_helper.h"

#include "json_limits.h"
#include "read_error.h"

#include <QDateTime>

#include <nlohmann/json.hpp>

#include <cmath>
#include <optional>
#include <string>

namespace velto {

namespace {

// A number of a tracking frame: any JSON number (a whole number is read as a real), or
// absent/null when optional.
std::optional<double> real(const Json &object, const char *key, bool required)
{
    // Null is treated like an absent key: it throws for a required number and gives no value for
    // an optional one. A value of another type, such as the text "28", throws in both cases.
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) {
        if (required)
            throw ReadError(std::string("\"") + key + "\" is missing");
        return std::nullopt;
    }
    if (!it->is_number())
        throw ReadError(std::string("\"") + key + "\" is not a number");
    return it->get<double>();
}

} // namespace

LiveLocation LocationHelper::parseLocationTrackingMessage(const QByteArray &body)
{
    // A parse that fails gives a discarded value, which has to be tested before the value is used
    // as an object.
    const Json json = parseOutsideJson(body);
    if (json.is_discarded())
        throw ReadError("the tracking frame is not JSON, or nests too deep");
    if (!json.is_object())
        throw ReadError("the tracking frame is not a JSON object");
    const auto coords = json.find("coords");
    if (coords == json.end() || !coords->is_object())
        throw ReadError("\"coords\" is missing or not an object");

    LiveLocation location;
    // The dereference relies on required being true: real() then either returns a value or throws.
    location.latitude = *real(*coords, "latitude", true);
    location.longitude = *real(*coords, "longitude", true);
    location.altitude = real(*coords, "altitude", false);
    location.accuracy = real(*coords, "accuracy", false);
    location.altitudeAccuracy = real(*coords, "altitudeAccuracy", false);
    location.heading = real(*coords, "heading", false);
    location.speed = real(*coords, "speed", false);
    location.timestamp = real(json, "timestamp", false);
    // A position off the earth is no position; the text names no number, as it is printed.
    if (!(std::fabs(location.latitude) <= 90.0))
        throw ReadError("\"latitude\" is out of range");
    // Written as a negated "within" test so that a NaN would be refused too. Exactly 180 and -180
    // pass.
    if (!(std::fabs(location.longitude) <= 180.0))
        throw ReadError("\"longitude\" is out of range");
    return location;
}

// Takes the time as an argument, so the same input gives the same body. An accuracy of 9.5 gives
// the provider "GPS", exactly 10 gives "Network".
Json formatLocationData(const PositionFix &fix, const QString &userId, qint64 nowMs)
{
    Json coords = Json::object();
    // Values the source did not give are still NaN here; the JSON library writes NaN as null, so
    // the keys stay in the body.
    coords["accuracy"] = fix.accuracy;
    coords["altitude"] = fix.altitude;
    coords["altitudeAccuracy"] = 0.0;
    coords["heading"] = fix.heading;
    coords["latitude"] = fix.latitude;
    coords["longitude"] = fix.longitude;
    coords["speed"] = fix.speed;

    Json body = Json::object();
    body["userId"] = userId.toStdString();
    body["coords"] = std::move(coords);
    // Stored as a real, like the timestamp that parseLocationTrackingMessage() reads back.
    body["timestamp"] = double(nowMs);
    body["mocked"] = false;
    // A NaN accuracy compares false, so it lands on "Network".
    body["provider"] = fix.accuracy < 10 ? "GPS" : "Network";
    return body;
}

Json formatLocationData(const PositionFix &fix, const QString &userId)
{
    return formatLocationData(fix, userId, QDateTime::currentMSecsSinceEpoch());
}

} // namespace velto

#pragma once

#include <nlohmann/json_fwd.hpp>

#include <QString>
#include <QVariant>

#include <memory>

namespace velto {

// A JSON value held exactly as decoded, shared and never changed: copies are cheap and
// nobody can alter what a record handed out. Equality and hash are deep, and objects
// compare without regard to key order; numbers compare by value (1 equals 1.0).
class JsonValue
{
public:
    JsonValue(); // JSON null
    explicit JsonValue(const nlohmann::ordered_json &value);
    explicit JsonValue(nlohmann::ordered_json &&value);
    // Shares a value that lives inside a larger decoded document.
    explicit JsonValue(std::shared_ptr<const nlohmann::ordered_json> value);

    const nlohmann::ordered_json &json() const;
    bool isNull() const;
    bool isObject() const;

    // The display form: texts bare, maps as {key: value}, lists as [a, b].
    QString toText() const;
    // For QML: maps become QVariantMap, lists QVariantList, null a null QVariant.
    QVariant toVariant() const;
    size_t hashValue(size_t seed = 0) const noexcept;

    friend bool operator==(const JsonValue &a, const JsonValue &b);
    friend size_t qHash(const JsonValue &value, size_t seed = 0) noexcept { return value.hashValue(seed); }

private:
    std::shared_ptr<const nlohmann::ordered_json> m_value; // empty for null
};

// A JSON object (a record's raw "map" field). Default-constructed it is the empty object.
class JsonObject : public JsonValue
{
public:
    JsonObject();
    // The value must be an object; record readers check this before they build one.
    explicit JsonObject(const nlohmann::ordered_json &object);
    explicit JsonObject(nlohmann::ordered_json &&object);
};

namespace json_text {
// Shortest text that reads back to the same double, always with a point or an exponent
// (12.0, 12.5, 1e+21, 1.5e-7).
QString realText(double value);
} // namespace json_text

} // namespace velto

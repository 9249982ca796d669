/*
 * Holds a JSON tree behind a shared pointer to const and offers comparison, hashing, plain text
 * and QVariant conversion on it. The constructors store a JSON null as an empty pointer, and
 * json() turns that back into a null value, so the recursive helpers need no pointer check.
 * deepEqual and deepHash must change together: values that compare equal have to hash alike.
 * toText() relies on realText() for its reals.
 */
#include "json_value.h"

#include <nlohmann/json.hpp>

#include <QHashFunctions>
#include <QVariantList>
#include <QVariantMap>

#include <charconv>
#include <cmath>
#include <string>

namespace velto {

using Json = nlohmann::ordered_json;

namespace {

const Json &nullJson()
{
    static const Json value;
    return value;
}

// One tree serves all default-made JsonObjects; sharing works because the tree is const.
const std::shared_ptr<const Json> &emptyObject()
{
    static const std::shared_ptr<const Json> value = std::make_shared<const Json>(Json::object());
    return value;
}

bool deepEqual(const Json &a, const Json &b)
{
    // Key order does not count: {"a":1,"b":2} equals {"b":2,"a":1}. The ordered library type would
    // compare the members in sequence. Its find() is a linear search, so large objects cost
    // quadratic time.
    if (a.is_object() && b.is_object()) {
        if (a.size() != b.size())
            return false;
        for (const auto &[key, value] : a.get_ref<const Json::object_t &>()) {
            const auto it = b.find(key);
            if (it == b.end() || !deepEqual(value, *it))
                return false;
        }
        return true;
    }
    if (a.is_array() && b.is_array()) {
        if (a.size() != b.size())
            return false;
        for (size_t i = 0; i < a.size(); ++i) {
            if (!deepEqual(a[i], b[i]))
                return false;
        }
        return true;
    }
    // Numbers compare by value. The library compares a signed with an unsigned integer
    // after a cast, so 2^64-1 would equal -1; no negative number equals an unsigned one.
    if (a.is_number_integer() && b.is_number_integer() && a.is_number_unsigned() != b.is_number_unsigned()) {
        // is_number_integer() holds for both kinds, so exactly one side is unsigned here. A signed
        // -1 fails the test for >= 0 before the cast could turn it into 2^64-1.
        const Json &signedOne = a.is_number_unsigned() ? b : a;
        const Json &unsignedOne = a.is_number_unsigned() ? a : b;
        const auto value = signedOne.get<Json::number_integer_t>();
        return value >= 0 && Json::number_unsigned_t(value) == unsignedOne.get<Json::number_unsigned_t>();
    }
    // Other scalars, reals against integers included, compare by value.
    return a == b;
}

size_t combine(size_t seed, size_t h)
{
    return seed ^ (h + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

size_t deepHash(const Json &v, size_t seed)
{
    switch (v.type()) {
    case Json::value_t::null:
    case Json::value_t::discarded: return combine(seed, 0x51ed27);
    case Json::value_t::boolean: return qHash(v.get<bool>(), seed);
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    // All numbers hash through double. Large integers such as 2^53 and 2^53+1 may collide, which
    // costs time but not correctness, since equality decides.
    case Json::value_t::number_float: {
        // 1 and 1.0 are equal, so they must hash alike.
        double d = v.get<double>();
        // -0.0 also passes this test and is replaced, because it equals 0.0 but has other bits.
        if (d == 0)
            d = 0.0;
        return qHash(d, seed);
    }
    case Json::value_t::string: {
        const auto &s = v.get_ref<const std::string &>();
        return qHash(QByteArrayView(s.data(), qsizetype(s.size())), seed);
    }
    // Only the length counts, so blobs of equal size collide and are left to the comparison.
    case Json::value_t::binary: return combine(seed, v.get_binary().size());
    case Json::value_t::array: {
        size_t h = combine(seed, v.size());
        for (const auto &e : v)
            h = combine(h, deepHash(e, 0));
        return h;
    }
    case Json::value_t::object: {
        // Addition does not depend on order, matching deepEqual. Key and value are mixed before
        // adding, which ties each value to its key.
        size_t sum = 0;
        for (const auto &[key, value] : v.get_ref<const Json::object_t &>())
            sum += combine(qHash(QByteArrayView(key.data(), qsizetype(key.size())), 0), deepHash(value, 0));
        return combine(combine(seed, v.size() + 0x0b1ec7), sum);
    }
    }
    return seed;
}

QString utf8(const std::string &s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// The result is for display, not JSON: strings and keys get no quotes or escapes, so
// {"a":["x",1.0]} gives {a: [x, 1.0]}.
void appendText(QString &out, const Json &v)
{
    switch (v.type()) {
    case Json::value_t::null:
    case Json::value_t::discarded:
    case Json::value_t::binary: out += u"null"; return;
    case Json::value_t::boolean: out += v.get<bool>() ? u"true" : u"false"; return;
    case Json::value_t::number_integer: out += QString::number(v.get<qint64>()); return;
    case Json::value_t::number_unsigned: out += QString::number(v.get<quint64>()); return;
    case Json::value_t::number_float: out += json_text::realText(v.get<double>()); return;
    case Json::value_t::string: out += utf8(v.get_ref<const std::string &>()); return;
    case Json::value_t::array: {
        out += u'[';
        bool first = true;
        for (const auto &e : v) {
            if (!first)
                out += u", ";
            first = false;
            appendText(out, e);
        }
        out += u']';
        return;
    }
    case Json::value_t::object: {
        out += u'{';
        bool first = true;
        for (const auto &[key, value] : v.get_ref<const Json::object_t &>()) {
            if (!first)
                out += u", ";
            first = false;
            out += utf8(key);
            out += u": ";
            appendText(out, value);
        }
        out += u'}';
        return;
    }
    }
}

QVariant toVariantOf(const Json &v)
{
    switch (v.type()) {
    case Json::value_t::null:
    case Json::value_t::discarded:
    // A valid QVariant that holds nullptr, unlike the invalid one returned at the end.
    case Json::value_t::binary: return QVariant::fromValue(nullptr);
    case Json::value_t::boolean: return v.get<bool>();
    case Json::value_t::number_integer: return v.get<qint64>();
    case Json::value_t::number_unsigned: return v.get<quint64>();
    case Json::value_t::number_float: return v.get<double>();
    case Json::value_t::string: return utf8(v.get_ref<const std::string &>());
    case Json::value_t::array: {
        QVariantList list;
        list.reserve(qsizetype(v.size()));
        for (const auto &e : v)
            list.append(toVariantOf(e));
        return list;
    }
    case Json::value_t::object: {
        // QVariantMap sorts by key, so the order of the members is lost here, while toText() keeps
        // it.
        QVariantMap map;
        for (const auto &[key, value] : v.get_ref<const Json::object_t &>())
            map.insert(utf8(key), toVariantOf(value));
        return map;
    }
    }
    return {};
}

} // namespace

JsonValue::JsonValue() = default;

// Dropping nulls here is what lets isNull() test the pointer alone.
JsonValue::JsonValue(const Json &value) : m_value(value.is_null() ? nullptr : std::make_shared<const Json>(value)) {}

JsonValue::JsonValue(Json &&value) : m_value(value.is_null() ? nullptr : std::make_shared<const Json>(std::move(value)))
{
}

JsonValue::JsonValue(std::shared_ptr<const Json> value)
    : m_value(value && !value->is_null() ? std::move(value) : nullptr)
{
}

const Json &JsonValue::json() const
{
    // The reference into a tree lasts only while some JsonValue still shares that tree.
    return m_value ? *m_value : nullJson();
}

bool JsonValue::isNull() const
{
    return !m_value;
}

bool JsonValue::isObject() const
{
    return m_value && m_value->is_object();
}

QString JsonValue::toText() const
{
    QString out;
    appendText(out, json());
    return out;
}

QVariant JsonValue::toVariant() const
{
    return toVariantOf(json());
}

size_t JsonValue::hashValue(size_t seed) const noexcept
{
    return deepHash(json(), seed);
}

bool operator==(const JsonValue &a, const JsonValue &b)
{
    // Settles two nulls and values that share one tree without walking it.
    if (a.m_value == b.m_value)
        return true;
    return deepEqual(a.json(), b.json());
}

JsonObject::JsonObject() : JsonValue(emptyObject()) {}

JsonObject::JsonObject(const Json &object) : JsonValue(object)
{
    // Q_ASSERT is compiled out of release builds, so passing an object is the caller's duty.
    Q_ASSERT(object.is_object());
}

JsonObject::JsonObject(Json &&object) : JsonValue(std::move(object))
{
    // Asks the stored value, because the argument has already been moved from.
    Q_ASSERT(isObject());
}

namespace json_text {

QString realText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    // Zero lies below the fixed range and would come out with an exponent. It equals -0.0, so only
    // signbit can tell the sign.
    if (value == 0)
        return std::signbit(value) ? QStringLiteral("-0.0") : QStringLiteral("0.0");

    // The shortest digits of a double fit easily in either notation, so the error code is not
    // checked.
    char buf[64];
    const double magnitude = std::fabs(value);
    const bool fixed = magnitude >= 1e-6 && magnitude < 1e21;
    // Past 2^53 fixed notation spells out the exact binary integer (1.2345678901234567e20
    // as 123456789012345667584); take the shortest digits and pad them with zeros instead.
    const bool padded = fixed && magnitude >= 9007199254740992.0;
    const auto res = std::to_chars(buf, buf + sizeof buf, value,
                                   fixed && !padded ? std::chars_format::fixed : std::chars_format::scientific);
    std::string text(buf, res.ptr);
    if (padded) {
        const auto e = text.find('e');
        std::string digits = value < 0 ? "-" : "";
        for (size_t i = 0; i < e; ++i) {
            if (text[i] >= '0' && text[i] <= '9')
                digits += text[i];
        }
        // The exponent plus one is the count of integer digits, and a minus sign takes one more
        // place. For 1.2345678901234567e20 that is 21: the 17 digits get four zeros, giving
        // 123456789012345670000.0.
        const size_t integerDigits = size_t(std::stoi(text.substr(e + 1))) + 1 + (value < 0 ? 1 : 0);
        if (digits.size() < integerDigits)
            digits.append(integerDigits - digits.size(), '0');
        text = digits + ".0";
    } else if (fixed) {
        // Keeps a whole real distinct from an integer: 5 becomes 5.0.
        if (text.find('.') == std::string::npos)
            text += ".0";
    } else {
        // 1.5e-07 -> 1.5e-7, as other clients print exponents.
        const auto e = text.find('e');
        // Skips the e and its sign. The loop leaves at least one digit.
        size_t digits = e + 2;
        while (digits + 1 < text.size() && text[digits] == '0')
            text.erase(digits, 1);
    }
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

} // namespace json_text

} // namespace velto

#pragma once

// The light half of the record engine: what a record's header needs to declare itself.
// The generic reader, writer, text form, hash and QML map live in record.h, which only
// the .cpp files that define records include.
//
// A record is a plain struct, fields in declaration order, closed by VELTO_RECORD:
//
//   struct Option {
//       QString label;
//       QString value;
//       VELTO_RECORD(Option);
//   };
//
// and its .cpp lists the fields once (see record.h):
//
//   auto Option::fields() { return std::tuple{field(&Option::label, "label"),
//                                             field(&Option::value, "value")}; }
//   VELTO_DEFINE_RECORD(Option)
//
// Member types give the JSON kinds: QString / std::string text, qint64 integer, double
// real, bool, DateTime, an enumeration with EnumTraits, another record, QList<X>,
// OrderedMap<K, V>, JsonObject (a raw map), JsonValue (any JSON). std::optional<X> marks
// an optional field (absent or null read as null, null written as null); a field without
// optional is required unless its descriptor gives a default.

#include "date_time.h"
#include "enum_traits.h"
#include "json_value.h"
#include "ordered_map.h"
#include "read_error.h"

#include <nlohmann/json_fwd.hpp>

#include <QList>
#include <QString>
#include <QVariantMap>

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace velto {

template <class T>
concept Record = requires(const T &r)
{
    {
        T::recordName
        } -> std::convertible_to<std::string_view>;
    {
        r.hashValue(size_t{})
        } -> std::same_as<size_t>;
};

// A field's own reader, for the few lenient or unusual fields. It gets the JSON value
// under the field's key, or nullptr when the key is absent, and throws ReadError.
template <class M>
using FieldReader = M (*)(const nlohmann::ordered_json *value);
// A field's own writer.
template <class M>
using FieldWriter = nlohmann::ordered_json (*)(const M &value);

namespace detail {
struct NoDefault
{
};
} // namespace detail

// One entry of a record's field table. Built with field(...) and refined by chaining:
//   field(&NavItem::order, "order").orDefault(0)
//   field(&OrderTimelineEntry::order, "order").jsonKey("orderSequence")
//   field(&LoginResponse::token, "token").masked()
template <class T, class M, class D = detail::NoDefault>
struct RecordField
{
    using RecordType = T;
    using MemberType = M;
    static constexpr bool hasDefault = !std::is_same_v<D, detail::NoDefault>;

    M T::*member;
    std::string_view name; // in the text form and the QML map
    std::string_view key;  // in JSON
    D defaultValue{};      // taken when the key is absent or null
    FieldReader<M> reader = nullptr;
    FieldWriter<M> writer = nullptr;
    bool secret = false; // a credential: the text form and the QML map show a mask

    constexpr RecordField jsonKey(std::string_view k) const
    {
        RecordField f = *this;
        f.key = k;
        return f;
    }
    RecordField<T, M, M> orDefault(M value) const
    {
        return RecordField<T, M, M>{member, name, key, std::move(value), reader, writer, secret};
    }
    constexpr RecordField readWith(FieldReader<M> r) const
    {
        RecordField f = *this;
        f.reader = r;
        return f;
    }
    constexpr RecordField writeWith(FieldWriter<M> w) const
    {
        RecordField f = *this;
        f.writer = w;
        return f;
    }
    constexpr RecordField masked() const
    {
        RecordField f = *this;
        f.secret = true;
        return f;
    }
};

template <class T, class M>
constexpr RecordField<T, M> field(M T::*member, std::string_view name)
{
    return RecordField<T, M>{member, name, name};
}

namespace detail {
template <class P>
struct MemberOf;
template <class C, class M>
struct MemberOf<M C::*>
{
    using Class = C;
    using Type = M;
};
} // namespace detail

// Declares what every record offers; the matching definitions come from
// VELTO_DEFINE_RECORD in the record's .cpp. `with<&T::field>(value)` copies the record
// with one field replaced; chain it for several. Giving std::nullopt to an optional field
// makes it null; fields not named keep their values.
#define VELTO_RECORD(T)                                                                                                \
    static constexpr std::string_view recordName = #T;                                                                 \
    static T fromJson(const nlohmann::ordered_json &json);                                                             \
    nlohmann::ordered_json toJson() const;                                                                             \
    /* The same JSON as toJson().dump(), written straight to text: for request bodies */                               \
    /* and large pages, where building the tree first would double the cost. */                                        \
    std::string toJsonText() const;                                                                                    \
    void appendJsonText(std::string &out) const;                                                                       \
    QString toString() const;                                                                                          \
    QVariantMap toVariantMap() const;                                                                                  \
    size_t hashValue(size_t seed = 0) const noexcept;                                                                  \
    bool operator==(const T &) const = default;                                                                        \
    template <auto Member, class V>                                                                                    \
    T with(V &&value) const                                                                                            \
    {                                                                                                                  \
        static_assert(std::is_same_v<typename ::velto::detail::MemberOf<decltype(Member)>::Class, T>,                  \
                      "with<> takes a member of this record");                                                         \
        T copy = *this;                                                                                                \
        copy.*Member = std::forward<V>(value);                                                                         \
        return copy;                                                                                                   \
    }                                                                                                                  \
    friend size_t qHash(const T &record, size_t seed = 0) noexcept                                                     \
    {                                                                                                                  \
        return record.hashValue(seed);                                                                                 \
    }                                                                                                                  \
    static auto fields()

// Free forms of the same, so a reader can be handed on as a plain function:
//   std::function<User(const nlohmann::ordered_json &)> reader = &velto::fromJson<User>;
template <Record T>
T fromJson(const nlohmann::ordered_json &json)
{
    return T::fromJson(json);
}

// (J only keeps the light header free of the JSON definition.)
template <Record T, class J = nlohmann::ordered_json>
J toJson(const T &record)
{
    return record.toJson();
}

// Taken by forwarding reference on purpose: QTest's own toString(const T &) then stays
// the better match inside QCOMPARE, while velto::toString(record) still finds this one.
template <class T>
requires Record<std::remove_cvref_t<T>> QString toString(T &&record)
{
    return record.toString();
}

template <Record T>
QVariantMap toVariantMap(const T &record)
{
    return record.toVariantMap();
}

template <auto Member, Record T, class V>
T with(const T &record, V &&value)
{
    return record.template with<Member>(std::forward<V>(value));
}

} // namespace velto

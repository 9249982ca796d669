#pragma once

#include <QString>

#include <array>
#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace velto {

// One value of an enumeration: its name in code, its JSON form, and for the
// enumerations that users see, a display title and a theme colour token.
template <class E>
struct EnumValue
{
    E value;
    std::string_view name;
    std::string_view wire;
    std::string_view title = {};
    std::string_view colorToken = {};
};

// Specialised once per enumeration with
//   static constexpr std::string_view typeName;
//   static constexpr std::array<EnumValue<E>, N> values;   // in declaration order
// The enum's own values must be declared in the same order, without explicit numbers.
template <class E>
struct EnumTraits;

template <class E>
concept Enumeration = std::is_enum_v<E> && requires
{
    EnumTraits<E>::typeName;
    EnumTraits<E>::values;
};

template <Enumeration E>
constexpr const auto &enumValues()
{
    return EnumTraits<E>::values;
}

template <Enumeration E>
constexpr std::size_t enumIndex(E value)
{
    return static_cast<std::size_t>(value);
}

template <Enumeration E>
constexpr const EnumValue<E> &enumInfo(E value)
{
    return EnumTraits<E>::values[enumIndex(value)];
}

template <Enumeration E>
constexpr std::string_view enumName(E value)
{
    return enumInfo(value).name;
}

template <Enumeration E>
constexpr std::string_view enumWire(E value)
{
    return enumInfo(value).wire;
}

// Display texts: ASCII by construction of the tables, so Latin-1 is exact.
template <Enumeration E>
QString enumTitle(E value)
{
    const auto t = enumInfo(value).title;
    return QString::fromLatin1(t.data(), qsizetype(t.size()));
}

template <Enumeration E>
QString enumColorToken(E value)
{
    const auto t = enumInfo(value).colorToken;
    return QString::fromLatin1(t.data(), qsizetype(t.size()));
}

template <Enumeration E>
QString enumWireText(E value)
{
    const auto w = enumWire(value);
    return QString::fromLatin1(w.data(), qsizetype(w.size()));
}

// The text form: ELabServiceType.LAB_VISIT
template <Enumeration E>
QString enumText(E value)
{
    const auto t = EnumTraits<E>::typeName;
    const auto n = enumName(value);
    return QString::fromLatin1(t.data(), qsizetype(t.size())) + u'.' +
           QString::fromLatin1(n.data(), qsizetype(n.size()));
}

// Exact, case-sensitive lookups.
template <Enumeration E>
constexpr std::optional<E> enumFromWire(std::string_view wire)
{
    for (const auto &v : EnumTraits<E>::values) {
        if (v.wire == wire)
            return v.value;
    }
    return std::nullopt;
}

template <Enumeration E>
constexpr std::optional<E> enumFromName(std::string_view name)
{
    for (const auto &v : EnumTraits<E>::values) {
        if (v.name == name)
            return v.value;
    }
    return std::nullopt;
}

// (S is QString only: a literal goes to the string_view form.)
template <Enumeration E, std::same_as<QString> S>
std::optional<E> enumFromWire(const S &wire)
{
    const QByteArray utf8 = wire.toUtf8();
    return enumFromWire<E>(std::string_view(utf8.constData(), size_t(utf8.size())));
}

template <Enumeration E, std::same_as<QString> S>
std::optional<E> enumFromName(const S &name)
{
    const QByteArray utf8 = name.toUtf8();
    return enumFromName<E>(std::string_view(utf8.constData(), size_t(utf8.size())));
}

template <Enumeration E>
std::string enumSupportedValues()
{
    std::string out;
    for (const auto &v : EnumTraits<E>::values) {
        if (!out.empty())
            out += ", ";
        out += v.wire;
    }
    return out;
}

// The read errors for a wire string outside the table and for a missing value.
template <Enumeration E>
std::string enumUnsupportedMessage(std::string_view value)
{
    std::string out = "`";
    out += value;
    out += "` is not one of the supported values: ";
    out += enumSupportedValues<E>();
    return out;
}

template <Enumeration E>
std::string enumMissingMessage()
{
    return "A value must be provided. Supported values: " + enumSupportedValues<E>();
}

// True when the table lists every value once, in the enum's own order.
template <Enumeration E>
consteval bool enumTableInOrder()
{
    std::size_t i = 0;
    for (const auto &v : EnumTraits<E>::values) {
        if (static_cast<std::size_t>(v.value) != i++ || v.name.empty() || v.wire.empty())
            return false;
    }
    return true;
}

} // namespace velto

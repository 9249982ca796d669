#pragma once

// Field readers and the writer that the dashboard records share. Only their .cpp files
// include this (it pulls in the record engine).

#include "dashboard_lists.h"
#include "record.h"

namespace velto::dashboard_read {

using detail::Json;

// A counter: a JSON integer (3.0 fails), 0 when absent or null.
inline qint64 count(const Json *v)
{
    if (!v || v->is_null())
        return 0;
    if (!v->is_number_integer())
        detail::wrongKind("an integer", *v);
    return detail::Codec<qint64>::read(*v);
}

// A required JSON integer.
inline qint64 requiredInteger(const Json *v)
{
    if (!v || v->is_null())
        throw ReadError("a required value is absent or null");
    return count(v);
}

// A real that the backend always writes with a fraction: a bare integer fails.
inline double requiredFraction(const Json *v)
{
    if (!v || v->is_null())
        throw ReadError("a required value is absent or null");
    if (!v->is_number_float())
        detail::wrongKind("a number with a fraction", *v);
    return v->get<double>();
}

inline std::optional<double> optionalFraction(const Json *v)
{
    if (!v || v->is_null())
        return std::nullopt;
    return requiredFraction(v);
}

// A list of which the first kDashboardEntriesKept entries are kept; every entry is read.
template <class X>
QList<X> keptList(const Json &v)
{
    if (!v.is_array())
        detail::wrongKind("a list", v);
    QList<X> out;
    out.reserve(std::min(qsizetype(v.size()), kDashboardEntriesKept));
    qsizetype i = 0;
    for (const auto &e : v) {
        try {
            X entry = detail::readElement<X>(e);
            if (i < kDashboardEntriesKept)
                out.append(std::move(entry));
        } catch (ReadError &err) {
            err.prependIndex(i);
            throw;
        }
        ++i;
    }
    return out;
}

template <class X>
std::optional<QList<X>> optionalKept(const Json *v)
{
    if (!v || v->is_null())
        return std::nullopt;
    return keptList<X>(*v);
}

// Empty when absent or null.
template <class X>
QList<X> keptOrEmpty(const Json *v)
{
    if (!v || v->is_null())
        return {};
    return keptList<X>(*v);
}

template <class X>
QList<X> requiredKept(const Json *v)
{
    if (!v || v->is_null())
        throw ReadError("a required value is absent or null");
    return keptList<X>(*v);
}

// The number of entries of the list under `key` of an object that has been read when
// some were left out, else 0.
inline qsizetype totalOf(const Json &object, std::string_view key)
{
    if (!object.is_object())
        return 0;
    const Json *v = detail::findKey(object.get_ref<const Json::object_t &>(), key);
    const qsizetype size = v && v->is_array() ? qsizetype(v->size()) : 0;
    return size > kDashboardEntriesKept ? size : 0;
}

// Every field, an absent optional one left out.
template <class T>
Json writeSparse(const T &r)
{
    Json out = Json::object();
    std::apply(
        [&](const auto &...f) {
            (
                [&] {
                    const auto &value = r.*(f.member);
                    if (detail::holdsValue(value))
                        out[std::string(f.key)] = detail::writeField(r, f);
                }(),
                ...);
        },
        T::fields());
    return out;
}

} // namespace velto::dashboard_read

// Like VELTO_DEFINE_RECORD, with the writer that leaves absent optional values out.
#define VELTO_DEFINE_SPARSE_DASHBOARD_RECORD(T)                                                                        \
    T T::fromJson(const nlohmann::ordered_json &json)                                                                  \
    {                                                                                                                  \
        return ::velto::detail::readRecord<T>(json);                                                                   \
    }                                                                                                                  \
    VELTO_DEFINE_SPARSE_DASHBOARD_RECORD_WRITING(T)

// The same for a record whose fromJson is written by hand.
#define VELTO_DEFINE_SPARSE_DASHBOARD_RECORD_WRITING(T)                                                                \
    VELTO_DEFINE_RECORD_WRITING(T, ::velto::dashboard_read::writeSparse, ::velto::detail::appendWrittenText)

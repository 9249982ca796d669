/*
 * Turns JSON into records, and records into JSON, text, hashes and QML maps, by walking the tuple
 * that T::fields() returns. readRecord passes each entry to readField, which settles absent and
 * null values and leaves the rest to the Codec of the member's type. Codecs of lists, maps,
 * optionals and nested records call further codecs, so a whole tree is handled by recursion. A
 * failure is a ReadError that gains a key or an index at each level on its way out. JSON is
 * written in two ways, as a tree and straight to text, and a change to one must be matched in the
 * other.
 */
#pragma once

// The generic half of the record engine: reading, writing, text form, hash and QML map,
// all driven by a record's field table. Include it only in .cpp files that define records.

#include "record_fwd.h"

#include <nlohmann/json.hpp>

#include <QHashFunctions>
#include <QVariant>
#include <QVariantList>

#include <charconv>
#include <cmath>
#include <limits>

namespace velto::detail {

using Json = nlohmann::ordered_json;

// Credentials print as this in the text form and the QML map.
inline QString secretMask()
{
    // textRecord and variantRecord put this in place of a secret value. The JSON writers do not
    // look at the secret flag and carry the real value, so JSON output must not be used for logs.
    return QStringLiteral("***");
}

// Lets readField and holdsValue decide at compile time whether a member may be empty. It matches
// the bare type only, so strip const and references first.
template <class M>
struct IsOptional : std::false_type
{
};
template <class X>
struct IsOptional<std::optional<X>> : std::true_type
{
};

// The result depends on the order of the calls, which suits lists and fields. Where order must not
// count, as in maps, the parts are summed first.
inline size_t combineHash(size_t seed, size_t h) noexcept
{
    return seed ^ (h + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

inline QString latin1(std::string_view s)
{
    // Fits the ASCII names in the field tables. Text that came from JSON is UTF-8 and would be
    // garbled here; it goes through utf8().
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

inline QString utf8(const std::string &s)
{
    // Passing the size keeps a text whole even when it contains a zero byte.
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

inline std::string kindOf(const Json &v)
{
    switch (v.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::object: return "an object";
    case Json::value_t::array: return "a list";
    case Json::value_t::string: return "a text";
    case Json::value_t::boolean: return "a boolean";
    // The three ways the library stores a number share one wording, since the sender of the JSON
    // sees no difference between them.
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float: return "a number";
    default: return "an unsupported value";
    }
}

// Being noreturn, it may end a function that returns a value, as it does in Codec<qint64>::read. A
// text where a number belongs gives "expected a number, got a text".
[[noreturn]] inline void wrongKind(const char *expected, const Json &v)
{
    throw ReadError(std::string("expected ") + expected + ", got " + kindOf(v));
}

// JSON text, byte for byte as nlohmann's dump() writes it (compact, UTF-8 kept).
inline void appendEscaped(std::string &out, const char *data, size_t size)
{
    out += '"';
    size_t plain = 0; // start of the run not yet copied
    for (size_t i = 0; i < size; ++i) {
        // Without the cast, bytes from 0x80 up could be negative where char is signed, would count
        // as below 0x20, and UTF-8 letters would be escaped byte by byte.
        const auto c = static_cast<unsigned char>(data[i]);
        if (c >= 0x20 && c != '"' && c != '\\')
            continue;
        // Copies the run before the special byte in one go. For a"b the loop stops at i = 1,
        // copies a, sets plain to 2 and adds the escaped quote; the append after the loop then
        // brings the b.
        out.append(data + plain, i - plain);
        plain = i + 1;
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default: {
            static constexpr char hex[] = "0123456789abcdef";
            out += "\\u00";
            out += hex[c >> 4];
            out += hex[c & 0xF];
        }
        }
    }
    // Brings the tail after the last escaped byte, or the whole text when nothing needed escaping.
    out.append(data + plain, size - plain);
    out += '"';
}

inline void appendEscaped(std::string &out, std::string_view s)
{
    appendEscaped(out, s.data(), s.size());
}

inline void appendEscaped(std::string &out, const QString &s)
{
    // The named variable keeps the converted bytes alive while the call below reads them through a
    // bare pointer.
    const QByteArray utf8 = s.toUtf8();
    appendEscaped(out, utf8.constData(), size_t(utf8.size()));
}

inline void appendNumber(std::string &out, qint64 n)
{
    char buf[24];
    // The longest value, -9223372036854775808, takes 20 characters, so 24 always suffice. to_chars
    // writes no terminating zero; the length comes from res.ptr.
    const auto res = std::to_chars(buf, buf + sizeof buf, n);
    out.append(buf, res.ptr);
}

inline void appendNumber(std::string &out, double d)
{
    // JSON has no infinity or NaN, and dump() writes null for them too. A required double written
    // this way fails when it is read back.
    if (!std::isfinite(d)) {
        out += "null";
        return;
    }
    // nlohmann's own formatter, so the text matches what dump() writes.
    char buf[64];
    // Keeps the library's spelling, for example 1.0 and not 1. The function lives in nlohmann's
    // detail namespace, which is not public interface, so look at this call when the library is
    // upgraded.
    char *end = nlohmann::detail::to_chars(buf, buf + sizeof buf, d);
    out.append(buf, end);
}

// One codec per member type: read (a non-null JSON value), write, text, hash, variant.
template <class M, class = void>
struct Codec;

template <>
struct Codec<QString>
{
    static QString read(const Json &v)
    {
        // Nothing is converted to text: an id sent as the number 5 is refused, not read as "5".
        if (!v.is_string())
            wrongKind("a text", v);
        return utf8(v.get_ref<const std::string &>());
    }
    static Json write(const QString &s) { return s.toStdString(); }
    static void writeText(std::string &out, const QString &s) { appendEscaped(out, s); }
    static void text(QString &out, const QString &s) { out += s; }
    static size_t hash(const QString &s) noexcept { return qHash(s); }
    static QVariant variant(const QString &s) { return s; }
};

// Keeps the UTF-8 bytes as they came and converts them to QString only for the text form and the
// QML map.
template <>
struct Codec<std::string>
{
    static std::string read(const Json &v)
    {
        if (!v.is_string())
            wrongKind("a text", v);
        return v.get_ref<const std::string &>();
    }
    static Json write(const std::string &s) { return s; }
    static void writeText(std::string &out, const std::string &s) { appendEscaped(out, s); }
    static void text(QString &out, const std::string &s) { out += utf8(s); }
    static size_t hash(const std::string &s) noexcept { return qHash(QByteArrayView(s.data(), qsizetype(s.size()))); }
    static QVariant variant(const std::string &s) { return utf8(s); }
};

template <>
struct Codec<qint64>
{
    // Any number; a real is truncated toward zero.
    static qint64 read(const Json &v)
    {
        // Must come before the next test, because is_number_integer() is also true for unsigned
        // values; without this branch 9223372036854775808 would wrap to a negative number.
        if (v.is_number_unsigned()) {
            const auto u = v.get<quint64>();
            if (u > quint64(std::numeric_limits<qint64>::max()))
                throw ReadError("integer out of range");
            return qint64(u);
        }
        if (v.is_number_integer())
            return v.get<qint64>();
        if (v.is_number_float()) {
            // Cuts the fraction off, so 2.9 becomes 2 and -2.9 becomes -2. The range is checked on
            // the cut value, before the cast.
            const double t = std::trunc(v.get<double>());
            // The upper bound is exclusive because 2^63 exists as a double but not as a qint64,
            // and casting it would be undefined. Written as a negation, the test also refuses NaN,
            // for which both comparisons are false.
            if (!(t >= -9223372036854775808.0 && t < 9223372036854775808.0))
                throw ReadError("integer out of range");
            return qint64(t);
        }
        wrongKind("a number", v);
    }
    static Json write(qint64 n) { return n; }
    static void writeText(std::string &out, qint64 n) { appendNumber(out, n); }
    static void text(QString &out, qint64 n) { out += QString::number(n); }
    static size_t hash(qint64 n) noexcept { return ::qHash(n); }
    static QVariant variant(qint64 n) { return n; }
};

template <>
struct Codec<double>
{
    static double read(const Json &v)
    {
        // Whole numbers pass as well: 450 is read as 450.0. Integers beyond 2^53 may lose their
        // last digits.
        if (!v.is_number())
            wrongKind("a number", v);
        return v.get<double>();
    }
    static Json write(double d) { return d; }
    static void writeText(std::string &out, double d) { appendNumber(out, d); }
    static void text(QString &out, double d) { out += json_text::realText(d); }
    // -0.0 and 0.0 compare equal, so they must hash alike; both are hashed as 0.0.
    static size_t hash(double d) noexcept { return ::qHash(d == 0 ? 0.0 : d); }
    static QVariant variant(double d) { return d; }
};

template <>
struct Codec<bool>
{
    static bool read(const Json &v)
    {
        // Strict on purpose of the kind check: 0, 1 and the text "true" are all refused.
        if (!v.is_boolean())
            wrongKind("true or false", v);
        return v.get<bool>();
    }
    static Json write(bool b) { return b; }
    static void writeText(std::string &out, bool b) { out += b ? "true" : "false"; }
    static void text(QString &out, bool b) { out += b ? u"true" : u"false"; }
    static size_t hash(bool b) noexcept { return ::qHash(b); }
    static QVariant variant(bool b) { return b; }
};

template <>
struct Codec<DateTime>
{
    static DateTime read(const Json &v)
    {
        if (!v.is_string())
            wrongKind("an ISO 8601 text", v);
        const auto &s = v.get_ref<const std::string &>();
        // Two different failures are possible: a value that is no text at all, and a text that
        // does not parse. The second message quotes the text, so it ends up in what().
        const auto parsed = DateTime::parse(std::string_view(s));
        if (!parsed)
            throw ReadError("`" + s + "` is not an ISO 8601 date-time");
        return *parsed;
    }
    static Json write(const DateTime &d) { return d.toIsoUtf8(); }
    static void writeText(std::string &out, const DateTime &d) { appendEscaped(out, d.toIsoUtf8()); }
    static void text(QString &out, const DateTime &d) { out += d.toText(); }
    static size_t hash(const DateTime &d) noexcept { return d.hashValue(); }
    static QVariant variant(const DateTime &d) { return d.toQDateTime(); }
};

template <class E>
struct Codec<E, std::enable_if_t<Enumeration<E>>>
{
    static E read(const Json &v)
    {
        if (!v.is_string())
            wrongKind("a text", v);
        return fromWire(v.get_ref<const std::string &>());
    }
    // Kept apart from read() because map keys arrive as plain strings, not as JSON values;
    // KeyCodec calls it directly.
    static E fromWire(const std::string &wire)
    {
        if (auto e = enumFromWire<E>(std::string_view(wire)))
            return *e;
        // Reached when enumFromWire finds no value for the text, so an unsupported code fails the
        // read and is not dropped silently.
        throw ReadError(enumUnsupportedMessage<E>(wire));
    }
    static Json write(E e) { return std::string(enumWire(e)); }
    static void writeText(std::string &out, E e) { appendEscaped(out, enumWire(e)); }
    static void text(QString &out, E e) { out += enumText(e); }
    static size_t hash(E e) noexcept { return ::qHash(enumIndex(e)); }
    // QML gets the wire text, as JSON does, while text() above uses enumText; comparisons in QML
    // must therefore use the wire form.
    static QVariant variant(E e) { return enumWireText(e); }
};

template <class R>
struct Codec<R, std::enable_if_t<Record<R>>>
{
    static R read(const Json &v)
    {
        if (!v.is_object())
            wrongKind("an object", v);
        // The nested fromJson stamps its own record name on an error, and the enclosing readRecord
        // then replaces it, so the message names the outermost record with the full path.
        return R::fromJson(v);
    }
    static Json write(const R &r) { return r.toJson(); }
    static void writeText(std::string &out, const R &r) { r.appendJsonText(out); }
    static void text(QString &out, const R &r) { out += r.toString(); }
    static size_t hash(const R &r) noexcept { return r.hashValue(0); }
    static QVariant variant(const R &r) { return r.toVariantMap(); }
};

template <>
struct Codec<JsonValue>
{
    // readElement alone asks for this flag. It lets null stand as a list element or map value; a
    // plain JsonValue field of a record that is null is still refused by readField.
    static constexpr bool acceptsNull = true; // rows of a page are held unchecked
    static JsonValue read(const Json &v) { return JsonValue(v); }
    static Json write(const JsonValue &v) { return v.json(); }
    static void writeText(std::string &out, const JsonValue &v) { out += v.json().dump(); }
    static void text(QString &out, const JsonValue &v) { out += v.toText(); }
    static size_t hash(const JsonValue &v) noexcept { return v.hashValue(0); }
    static QVariant variant(const JsonValue &v) { return v.toVariant(); }
};

template <>
struct Codec<JsonObject>
{
    static JsonObject read(const Json &v)
    {
        // Differs from JsonValue in this check: lists, texts and numbers are refused, and null
        // elements are too, since no acceptsNull is declared here.
        if (!v.is_object())
            wrongKind("an object", v);
        return JsonObject(v);
    }
    static Json write(const JsonObject &v) { return v.json(); }
    static void writeText(std::string &out, const JsonObject &v) { out += v.json().dump(); }
    static void text(QString &out, const JsonObject &v) { out += v.toText(); }
    static size_t hash(const JsonObject &v) noexcept { return v.hashValue(0); }
    static QVariant variant(const JsonObject &v) { return v.toVariant(); }
};

template <class X>
constexpr bool acceptsNull()
{
    // Tests whether the codec declares the flag at all, so a new codec refuses null elements
    // unless it says otherwise.
    if constexpr (requires { Codec<X>::acceptsNull; })
        return Codec<X>::acceptsNull;
    else
        return false;
}

// Reads one list element or map value and stops null before it reaches a codec that does not
// expect it. ["a", null] read as a list of texts fails with the path [1]. Optional elements refuse
// null as well, because their codec does not set the flag.
template <class X>
X readElement(const Json &v)
{
    if constexpr (!acceptsNull<X>()) {
        if (v.is_null())
            throw ReadError("null is not accepted here");
    }
    return Codec<X>::read(v);
}

template <class X>
struct Codec<QList<X>>
{
    static QList<X> read(const Json &v)
    {
        if (!v.is_array())
            wrongKind("a list", v);
        QList<X> out;
        out.reserve(qsizetype(v.size()));
        qsizetype i = 0;
        for (const auto &e : v) {
            // The try block sits inside the loop so that the index of the failing element is
            // known.
            try {
                out.append(readElement<X>(e));
            } catch (ReadError &err) {
                err.prependIndex(i);
                // A bare throw passes on the same object that was caught by reference, so the path
                // just extended is kept.
                throw;
            }
            ++i;
        }
        return out;
    }
    static Json write(const QList<X> &list)
    {
        Json out = Json::array();
        // Reaches the array inside the JSON value so that its room can be reserved once before the
        // elements are added.
        auto &arr = out.get_ref<Json::array_t &>();
        arr.reserve(size_t(list.size()));
        for (const auto &e : list)
            arr.push_back(Codec<X>::write(e));
        return out;
    }
    static void writeText(std::string &out, const QList<X> &list)
    {
        out += '[';
        for (qsizetype i = 0; i < list.size(); ++i) {
            if (i)
                out += ',';
            Codec<X>::writeText(out, list[i]);
        }
        out += ']';
    }
    static void text(QString &out, const QList<X> &list)
    {
        out += u'[';
        for (qsizetype i = 0; i < list.size(); ++i) {
            if (i)
                out += u", ";
            Codec<X>::text(out, list[i]);
        }
        out += u']';
    }
    static size_t hash(const QList<X> &list) noexcept
    {
        // Starting from the size and mixing element by element makes the order count, in line with
        // how QList compares.
        size_t h = size_t(list.size());
        for (const auto &e : list)
            h = combineHash(h, Codec<X>::hash(e));
        return h;
    }
    static QVariant variant(const QList<X> &list)
    {
        QVariantList out;
        out.reserve(list.size());
        for (const auto &e : list)
            out.append(Codec<X>::variant(e));
        return out;
    }
};

// JSON object keys are always texts, so a map key is converted from and to a plain string and
// needs no full Codec for reading or writing.
template <class K>
struct KeyCodec;

template <>
struct KeyCodec<QString>
{
    static QString read(const std::string &k) { return utf8(k); }
    static std::string write(const QString &k) { return k.toStdString(); }
    static QString text(const QString &k) { return k; }
};

template <class E>
requires Enumeration<E>
struct KeyCodec<E>
{
    static E read(const std::string &k) { return Codec<E>::fromWire(k); }
    static std::string write(E e) { return std::string(enumWire(e)); }
    static QString text(E e) { return enumText(e); }
};

template <class K, class V>
struct Codec<OrderedMap<K, V>>
{
    static OrderedMap<K, V> read(const Json &v)
    {
        if (!v.is_object())
            wrongKind("an object", v);
        OrderedMap<K, V> out;
        out.reserve(qsizetype(v.size()));
        for (const auto &[key, value] : v.get_ref<const Json::object_t &>()) {
            try {
                // The key is converted inside the try block too, so an unsupported enum key is
                // reported with its own place. If two JSON keys convert to the same K, insert()
                // keeps the first one's position and the later value.
                out.insert(KeyCodec<K>::read(key), readElement<V>(value));
            } catch (ReadError &err) {
                err.prependKey(key);
                throw;
            }
        }
        return out;
    }
    static Json write(const OrderedMap<K, V> &map)
    {
        Json out = Json::object();
        // ordered_json keeps its objects in a vector-like container. Appending through that base
        // skips the search for an equal key, which is allowed because OrderedMap holds each key
        // once.
        auto &obj = static_cast<typename Json::object_t::Container &>(out.get_ref<Json::object_t &>());
        obj.reserve(size_t(map.size()));
        for (const auto &[k, value] : map)
            obj.emplace_back(KeyCodec<K>::write(k), Codec<V>::write(value));
        return out;
    }
    // Must produce the same text as dumping write(): same order, same key form, no spaces.
    static void writeText(std::string &out, const OrderedMap<K, V> &map)
    {
        out += '{';
        bool first = true;
        for (const auto &[k, value] : map) {
            if (!first)
                out += ',';
            first = false;
            appendEscaped(out, KeyCodec<K>::write(k));
            out += ':';
            Codec<V>::writeText(out, value);
        }
        out += '}';
    }
    static void text(QString &out, const OrderedMap<K, V> &map)
    {
        out += u'{';
        bool first = true;
        for (const auto &[k, value] : map) {
            if (!first)
                out += u", ";
            first = false;
            out += KeyCodec<K>::text(k);
            out += u": ";
            Codec<V>::text(out, value);
        }
        out += u'}';
    }
    static size_t hash(const OrderedMap<K, V> &map) noexcept
    {
        // Adding the entry hashes gives the same sum in any order, as equality of OrderedMap
        // demands: {a:1, b:2} and {b:2, a:1} are equal and must hash alike. Overflow of the
        // unsigned sum simply wraps.
        size_t sum = 0;
        for (const auto &[k, value] : map)
            sum += combineHash(Codec<K>::hash(k), Codec<V>::hash(value));
        return combineHash(size_t(map.size()), sum);
    }
    static QVariant variant(const OrderedMap<K, V> &map)
    {
        // QVariantMap sorts by key, so QML does not see the order in which the entries came. Enum
        // keys appear in their wire form.
        QVariantMap out;
        for (const auto &[k, value] : map)
            out.insert(QString::fromStdString(KeyCodec<K>::write(k)), Codec<V>::variant(value));
        return out;
    }
};

template <class X>
struct Codec<std::optional<X>>
{
    // Does not look for null itself: readField and readElement have dealt with it before they call
    // a codec.
    static std::optional<X> read(const Json &v) { return Codec<X>::read(v); }
    static Json write(const std::optional<X> &o) { return o ? Codec<X>::write(*o) : Json(nullptr); }
    static void writeText(std::string &out, const std::optional<X> &o)
    {
        if (o)
            Codec<X>::writeText(out, *o);
        else
            out += "null";
    }
    static void text(QString &out, const std::optional<X> &o)
    {
        if (o)
            Codec<X>::text(out, *o);
        else
            out += u"null";
    }
    static size_t hash(const std::optional<X> &o) noexcept
    {
        // A present value is mixed with a seed of 1, so it does not simply share the hash of the
        // bare value; an absent one has a fixed hash.
        return o ? combineHash(1, Codec<X>::hash(*o)) : size_t(0x6e756c6c);
    }
    static QVariant variant(const std::optional<X> &o)
    {
        // A QVariant holding nullptr arrives in QML as null, whereas an invalid QVariant would
        // arrive as undefined.
        return o ? Codec<X>::variant(*o) : QVariant::fromValue(nullptr);
    }
};

template <class M>
bool holdsValue(const M &value)
{
    if constexpr (IsOptional<M>::value)
        return value.has_value();
    else
        return true;
}

inline const Json *findKey(const Json::object_t &object, std::string_view key)
{
    // Compares the keys one by one and returns the first match. A null pointer means the key is
    // absent, which is not the same as a pointer to a JSON null.
    for (const auto &entry : object) {
        if (entry.first == key)
            return &entry.second;
    }
    return nullptr;
}

template <class T, class M, class D>
void readField(T &out, const Json::object_t &object, const RecordField<T, M, D> &f)
{
    const Json *v = findKey(object, f.key);
    try {
        // A custom reader comes before all other rules and gets the raw pointer, so it must itself
        // handle an absent key (null pointer) and a JSON null.
        if (f.reader) {
            out.*(f.member) = f.reader(v);
        } else if (!v || v->is_null()) {
            // The order of these branches matters: a default is used even when the member is
            // optional, and only a field with neither fails. The default stands in for absent and
            // null alone; a wrong kind goes on to the codec and is refused there.
            if constexpr (RecordField<T, M, D>::hasDefault)
                out.*(f.member) = f.defaultValue;
            else if constexpr (IsOptional<M>::value)
                out.*(f.member) = std::nullopt;
            else if constexpr (Enumeration<M>)
                throw ReadError(enumMissingMessage<M>());
            else
                throw ReadError("a required value is absent or null");
        } else {
            out.*(f.member) = Codec<M>::read(*v);
        }
    } catch (ReadError &err) {
        // Adds the JSON key, not the member's name, so the path matches the document that was
        // received.
        err.prependKey(f.key);
        throw;
    }
}

template <class T>
T readRecord(const Json &json)
{
    try {
        // Nested records were checked by their codec already; this test is for fromJson called
        // directly on a whole document.
        if (!json.is_object())
            wrongKind("an object", json);
        T out{};
        const auto &object = json.get_ref<const Json::object_t &>();
        // The comma fold reads the fields in table order. The first failure leaves the function,
        // so an error reports one field and no half-filled record is returned.
        std::apply([&](const auto &...f) { (readField(out, object, f), ...); }, T::fields());
        return out;
    } catch (ReadError &err) {
        // Runs at every level of nesting, and the last call wins, which leaves the name of the
        // outermost record.
        err.setRecord(T::recordName);
        throw;
    }
}

template <class T, class M, class D>
Json writeField(const T &r, const RecordField<T, M, D> &f)
{
    // A field's own writer replaces the codec. writeFieldText makes the same choice, so both forms
    // of the JSON agree.
    return f.writer ? f.writer(r.*(f.member)) : Codec<M>::write(r.*(f.member));
}

// Every field is written, in declaration order, nulls included.
template <class T>
Json writeRecord(const T &r)
{
    // An empty optional becomes null and keeps its key. Distinctness of the keys rests on the
    // field table: two entries with the same key would both be appended.
    Json out = Json::object();
    // The keys are known to be distinct, so skip the map's look-up on every insert.
    auto &obj = static_cast<typename Json::object_t::Container &>(out.get_ref<Json::object_t &>());
    std::apply(
        [&](const auto &...f) {
            obj.reserve(sizeof...(f));
            (obj.emplace_back(std::string(f.key), writeField(r, f)), ...);
        },
        T::fields());
    return out;
}

template <class T, class M, class D>
void writeFieldText(std::string &out, const T &r, const RecordField<T, M, D> &f)
{
    // A custom writer yields a tree, which is dumped into the text; all other fields stream
    // straight into out without building one.
    if (f.writer)
        out += f.writer(r.*(f.member)).dump();
    else
        Codec<M>::writeText(out, r.*(f.member));
}

template <class T>
void appendRecordText(std::string &out, const T &r)
{
    out += '{';
    bool first = true;
    std::apply(
        [&](const auto &...f) {
            (
                [&] {
                    // The lambda is called once for each field in turn and shares first, so a
                    // comma goes before every field but the first one.
                    if (!first)
                        out += ',';
                    first = false;
                    appendEscaped(out, f.key);
                    out += ':';
                    writeFieldText(out, r, f);
                }(),
                ...);
        },
        T::fields());
    out += '}';
}

template <class T>
QString textRecord(const T &r)
{
    QString out;
    out += latin1(T::recordName);
    out += u'(';
    bool first = true;
    std::apply(
        [&](const auto &...f) {
            (
                [&] {
                    if (!first)
                        out += u", ";
                    first = false;
                    // Uses the field's name where JSON uses its key, so a timeline entry prints
                    // "order" and not "orderSequence".
                    out += latin1(f.name);
                    out += u": ";
                    const auto &value = r.*(f.member);
                    // The mask replaces a value that is there; an absent secret falls through to
                    // the codec and prints null, so the text still shows whether one was set.
                    if (f.secret && holdsValue(value))
                        out += secretMask();
                    else
                        Codec<typename std::remove_cvref_t<decltype(f)>::MemberType>::text(out, value);
                }(),
                ...);
        },
        T::fields());
    out += u')';
    return out;
}

template <class T>
size_t hashRecord(const T &r, size_t seed) noexcept
{
    // The record's name goes in first, so two record types with the same fields and values, such
    // as Phlebotomist and Technician, start from different hashes.
    size_t h = combineHash(seed, qHash(QByteArrayView(T::recordName.data(), qsizetype(T::recordName.size()))));
    // Secret fields are hashed with their real values. The table's order counts, so reordering
    // entries changes the hash.
    std::apply(
        [&](const auto &...f) {
            ((h = combineHash(h, Codec<typename std::remove_cvref_t<decltype(f)>::MemberType>::hash(r.*(f.member)))),
             ...);
        },
        T::fields());
    return h;
}

template <class T>
QVariantMap variantRecord(const T &r)
{
    QVariantMap out;
    std::apply(
        [&](const auto &...f) {
            (
                [&] {
                    const auto &value = r.*(f.member);
                    // Keys are the field names, as in the text form: QML reads isPartial where
                    // JSON says "partial". Absent values are entered as null, so each field has a
                    // key.
                    out.insert(latin1(f.name),
                               f.secret && holdsValue(value)
                                   ? QVariant(secretMask())
                                   : Codec<typename std::remove_cvref_t<decltype(f)>::MemberType>::variant(value));
                }(),
                ...);
        },
        T::fields());
    return out;
}

// The text of a record whose writer has no streaming twin: its tree, dumped.
template <class T>
void appendWrittenText(std::string &out, const T &r)
{
    // Goes through the record's own toJson(), so whatever that writer leaves out is missing here
    // too; the price is a complete tree built just to be dumped.
    out += r.toJson().dump();
}

} // namespace velto::detail

// Defines the writing half of what VELTO_RECORD declared: toJson by `writeJson(record)`, the JSON
// text by `appendText(out, record)`, and the table-driven text, map and hash. Records whose
// writer differs from the plain one (leaving absent values out, say) use it with their own.
#define VELTO_DEFINE_RECORD_WRITING(T, writeJson, appendText)                                                          \
    nlohmann::ordered_json T::toJson() const                                                                           \
    {                                                                                                                  \
        return writeJson(*this);                                                                                       \
    }                                                                                                                  \
    void T::appendJsonText(std::string &out) const                                                                     \
    {                                                                                                                  \
        appendText(out, *this);                                                                                        \
    }                                                                                                                  \
    std::string T::toJsonText() const                                                                                  \
    {                                                                                                                  \
        std::string out;                                                                                               \
        appendJsonText(out);                                                                                           \
        return out;                                                                                                    \
    }                                                                                                                  \
    QString T::toString() const                                                                                        \
    {                                                                                                                  \
        return ::velto::detail::textRecord(*this);                                                                     \
    }                                                                                                                  \
    QVariantMap T::toVariantMap() const                                                                                \
    {                                                                                                                  \
        return ::velto::detail::variantRecord(*this);                                                                  \
    }                                                                                                                  \
    size_t T::hashValue(size_t seed) const noexcept                                                                    \
    {                                                                                                                  \
        return ::velto::detail::hashRecord(*this, seed);                                                               \
    }

// Defines, in the record's .cpp (inside namespace velto, after T::fields()), everything
// that VELTO_RECORD declared.
#define VELTO_DEFINE_RECORD(T)                                                                                         \
    T T::fromJson(const nlohmann::ordered_json &json)                                                                  \
    {                                                                                                                  \
        return ::velto::detail::readRecord<T>(json);                                                                   \
    }                                                                                                                  \
    VELTO_DEFINE_RECORD_WRITING(T, ::velto::detail::writeRecord, ::velto::detail::appendRecordText)

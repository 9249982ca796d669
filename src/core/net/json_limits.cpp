#include "json_limits.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <locale.h>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velto {

namespace {

// Builds a document from the reader's events. Json::parse inserts each member into its
// ordered object as it comes, and whenever the object's storage grows it copies every
// member so far, nested values and all (the keys are const, so they cannot move). Here an
// object's members are gathered where they move freely, and the object is made once, at
// its end, with room for all of them.
class DocumentBuilder
{
public:
    using string_t = Json::string_t;

    void null() { add(Json(nullptr)); }
    void boolean(bool value) { add(Json(value)); }
    // A signed, an unsigned or a real number: the document keeps the kind.
    void number(Json::number_integer_t value) { add(Json(value)); }
    void number(Json::number_unsigned_t value) { add(Json(value)); }
    void number(Json::number_float_t value) { add(Json(value)); }
    void string(string_t &value) { add(Json(std::move(value))); }
    void key(string_t &key) { m_open.back().key = std::move(key); }
    // An object or an array begins; end() closes the innermost one.
    void start(bool object) { m_open.push_back(Open{object, {}, {}, {}}); }
    void end()
    {
        Open done = std::move(m_open.back());
        m_open.pop_back();
        if (!done.object) {
            Json array(Json::value_t::array);
            *array.get_ptr<Json::array_t *>() = std::move(done.items);
            add(std::move(array));
            return;
        }
        Json object(Json::value_t::object);
        auto &members = *object.get_ptr<Json::object_t *>();
        members.reserve(done.members.size());
        for (auto &[key, value] : done.members) {
            // A repeated key keeps its first place and its last value, as with Json::parse.
            if (const auto [at, added] = members.emplace(std::move(key), std::move(value)); !added)
                at->second = std::move(value);
        }
        add(std::move(object));
    }
    // Whether an object or an array is open, and whether the innermost is an object.
    bool anyOpen() const { return !m_open.empty(); }
    bool inObject() const { return m_open.back().object; }
    Json take() { return std::move(m_root); }

private:
    struct Open
    {
        bool object = false;
        string_t key; // of the member whose value comes next
        std::vector<std::pair<string_t, Json>> members;
        Json::array_t items;
    };

    void add(Json value)
    {
        if (m_open.empty()) {
            m_root = std::move(value);
            return;
        }
        Open &into = m_open.back();
        if (into.object)
            into.members.emplace_back(std::move(into.key), std::move(value));
        else
            into.items.push_back(std::move(value));
    }

    std::vector<Open> m_open;
    Json m_root;
};

// Reads JSON text into a builder's events, accepting and refusing what Json::parse does:
// RFC 8259 with well-formed UTF-8 in strings, an optional UTF-8 byte order mark, and a
// null byte after the value taken as the end of the text. The library's own reader keeps
// every byte of a token twice over for its error messages; this one takes the runs of plain
// characters of a string in one piece, which makes a large answer read in half the time.
class TextReader
{
public:
    TextReader(QByteArrayView text, DocumentBuilder &out)
        : m_p(text.data()), m_end(text.data() + text.size()), m_out(out)
    {
    }

    bool read()
    {
        if (!skipByteOrderMark())
            return false;
        skipSpace();
        for (;;) {
            // A value is due.
            if (m_p == m_end)
                return false;
            bool closed = false; // the value is complete (a scalar, or an empty container)
            switch (*m_p) {
            case '{':
            case '[': {
                const bool object = *m_p++ == '{';
                m_out.start(object);
                skipSpace();
                if (m_p < m_end && *m_p == (object ? '}' : ']')) {
                    ++m_p;
                    m_out.end();
                    closed = true;
                } else if (object && !key()) {
                    return false;
                }
                break;
            }
            default:
                if (!scalar())
                    return false;
                closed = true;
                break;
            }
            if (!closed)
                continue;
            // After a complete value: a separator, the end of its container or of the text.
            for (;;) {
                skipSpace();
                if (!m_out.anyOpen())
                    return m_p == m_end || *m_p == '\0';
                if (m_p == m_end)
                    return false;
                if (*m_p == ',') {
                    ++m_p;
                    skipSpace();
                    if (m_out.inObject() && !key())
                        return false;
                    break;
                }
                if (*m_p != (m_out.inObject() ? '}' : ']'))
                    return false;
                ++m_p;
                m_out.end();
            }
        }
    }

private:
    bool skipByteOrderMark()
    {
        if (m_p == m_end || static_cast<unsigned char>(*m_p) != 0xEF)
            return true;
        if (m_end - m_p < 3 || static_cast<unsigned char>(m_p[1]) != 0xBB || static_cast<unsigned char>(m_p[2]) != 0xBF)
            return false;
        m_p += 3;
        return true;
    }

    void skipSpace()
    {
        while (m_p < m_end && (*m_p == ' ' || *m_p == '\n' || *m_p == '\r' || *m_p == '\t'))
            ++m_p;
    }

    // A member's key and its colon, at the key's opening quote (after any space).
    bool key()
    {
        if (m_p == m_end || *m_p != '"')
            return false;
        std::string name;
        if (!string(name))
            return false;
        m_out.key(name);
        skipSpace();
        if (m_p == m_end || *m_p != ':')
            return false;
        ++m_p;
        skipSpace();
        return true;
    }

    bool scalar()
    {
        switch (*m_p) {
        case '"': {
            std::string text;
            if (!string(text))
                return false;
            m_out.string(text);
            return true;
        }
        case 't': return literal("true", [this] { m_out.boolean(true); });
        case 'f': return literal("false", [this] { m_out.boolean(false); });
        case 'n': return literal("null", [this] { m_out.null(); });
        default: return number();
        }
    }

    template <typename Event>
    bool literal(std::string_view word, Event event)
    {
        if (std::string_view(m_p, std::size_t(m_end - m_p)).substr(0, word.size()) != word)
            return false;
        m_p += word.size();
        event();
        return true;
    }

    // At the opening quote; leaves the reader after the closing one.
    bool string(std::string &out)
    {
        ++m_p;
        const char *run = m_p; // plain characters not yet appended
        for (;;) {
            if (m_p == m_end)
                return false;
            const auto c = static_cast<unsigned char>(*m_p);
            if (c == '"') {
                out.append(run, m_p);
                ++m_p;
                return true;
            }
            if (c == '\\') {
                out.append(run, m_p);
                ++m_p;
                if (!escape(out))
                    return false;
                run = m_p;
            } else if (c < 0x20) {
                return false; // a control character must be escaped
            } else if (c < 0x80) {
                ++m_p;
            } else {
                const int length = utf8Length();
                if (length == 0)
                    return false;
                m_p += length;
            }
        }
    }

    // The length of the well-formed UTF-8 sequence at the reader (RFC 3629: no overlong
    // forms, no surrogates, nothing above U+10FFFF), or 0.
    int utf8Length() const
    {
        const auto at = [this](std::ptrdiff_t i) { return i < m_end - m_p ? static_cast<unsigned char>(m_p[i]) : 0u; };
        const auto in = [](unsigned byte, unsigned low, unsigned high) { return byte >= low && byte <= high; };
        const unsigned lead = at(0);
        if (in(lead, 0xC2, 0xDF))
            return in(at(1), 0x80, 0xBF) ? 2 : 0;
        if (in(lead, 0xE0, 0xEF)) {
            const unsigned low = lead == 0xE0 ? 0xA0 : 0x80;
            const unsigned high = lead == 0xED ? 0x9F : 0xBF;
            return in(at(1), low, high) && in(at(2), 0x80, 0xBF) ? 3 : 0;
        }
        if (in(lead, 0xF0, 0xF4)) {
            const unsigned low = lead == 0xF0 ? 0x90 : 0x80;
            const unsigned high = lead == 0xF4 ? 0x8F : 0xBF;
            return in(at(1), low, high) && in(at(2), 0x80, 0xBF) && in(at(3), 0x80, 0xBF) ? 4 : 0;
        }
        return 0;
    }

    // After a backslash.
    bool escape(std::string &out)
    {
        if (m_p == m_end)
            return false;
        const char c = *m_p++;
        switch (c) {
        case '"':
        case '\\':
        case '/': out += c; return true;
        case 'b': out += '\b'; return true;
        case 'f': out += '\f'; return true;
        case 'n': out += '\n'; return true;
        case 'r': out += '\r'; return true;
        case 't': out += '\t'; return true;
        case 'u': break;
        default: return false;
        }
        char32_t code = 0;
        if (!hex4(code))
            return false;
        if (code >= 0xDC00 && code <= 0xDFFF)
            return false; // a low surrogate without its high one
        if (code >= 0xD800 && code <= 0xDBFF) {
            char32_t low = 0;
            if (m_end - m_p < 2 || m_p[0] != '\\' || m_p[1] != 'u')
                return false;
            m_p += 2;
            if (!hex4(low) || low < 0xDC00 || low > 0xDFFF)
                return false;
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        appendUtf8(out, code);
        return true;
    }

    bool hex4(char32_t &code)
    {
        if (m_end - m_p < 4)
            return false;
        for (int i = 0; i < 4; ++i) {
            const char c = *m_p++;
            int digit = 0;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            else
                return false;
            code = code * 16 + char32_t(digit);
        }
        return true;
    }

    static void appendUtf8(std::string &out, char32_t code)
    {
        if (code < 0x80) {
            out += char(code);
        } else if (code < 0x800) {
            out += char(0xC0 | (code >> 6));
            out += char(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += char(0xE0 | (code >> 12));
            out += char(0x80 | ((code >> 6) & 0x3F));
            out += char(0x80 | (code & 0x3F));
        } else {
            out += char(0xF0 | (code >> 18));
            out += char(0x80 | ((code >> 12) & 0x3F));
            out += char(0x80 | ((code >> 6) & 0x3F));
            out += char(0x80 | (code & 0x3F));
        }
    }

    // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)? as Json::parse types it: a whole number
    // without a sign unsigned, with one signed, either as a real once it overflows.
    bool number()
    {
        const char *start = m_p;
        const auto digits = [this] {
            const char *from = m_p;
            while (m_p < m_end && *m_p >= '0' && *m_p <= '9')
                ++m_p;
            return m_p > from;
        };
        const bool negative = *m_p == '-';
        if (negative)
            ++m_p;
        if (m_p == m_end)
            return false;
        if (*m_p == '0')
            ++m_p;
        else if (!digits())
            return false;
        bool real = false;
        if (m_p < m_end && *m_p == '.') {
            ++m_p;
            if (!digits())
                return false;
            real = true;
        }
        if (m_p < m_end && (*m_p == 'e' || *m_p == 'E')) {
            ++m_p;
            if (m_p < m_end && (*m_p == '+' || *m_p == '-'))
                ++m_p;
            if (!digits())
                return false;
            real = true;
        }
        if (!real && (negative ? whole<std::int64_t>(start) : whole<std::uint64_t>(start)))
            return true;
        double value = 0;
        if (std::from_chars(start, m_p, value).ec != std::errc()) {
            // Out of range: what strtod gives in the C locale, as the library reads it (a
            // tiny number as 0 or a subnormal; too large a one refused below).
            static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(0));
            value = strtod_l(std::string(start, m_p).c_str(), nullptr, cLocale);
        }
        if (!std::isfinite(value))
            return false;
        m_out.number(value);
        return true;
    }

    // The whole number from `start` to the reader, if it fits the type.
    template <typename Whole>
    bool whole(const char *start)
    {
        Whole value = 0;
        if (std::from_chars(start, m_p, value).ec != std::errc())
            return false;
        m_out.number(value);
        return true;
    }

    const char *m_p;
    const char *const m_end;
    DocumentBuilder &m_out;
};

} // namespace

Json parseJsonText(QByteArrayView text)
{
    DocumentBuilder builder;
    if (!TextReader(text, builder).read())
        return Json(Json::value_t::discarded);
    return builder.take();
}

bool jsonNestingWithin(QByteArrayView text, int limit)
{
    int depth = 0;
    bool inString = false;
    const char *p = text.data();
    const char *const end = p + text.size();
    for (; p < end; ++p) {
        const char c = *p;
        if (inString) {
            if (c == '\\')
                ++p; // the escaped character, a quote included
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
        case '"': inString = true; break;
        case '[':
        case '{':
            if (++depth > limit)
                return false;
            break;
        case ']':
        case '}': --depth; break;
        default: break;
        }
    }
    return true;
}

Json parseOutsideJson(QByteArrayView text)
{
    if (!jsonNestingWithin(text))
        return Json(Json::value_t::discarded);
    return parseJsonText(text);
}

} // namespace velto

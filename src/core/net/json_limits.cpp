#include "json_limits.h"

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

namespace velto {

namespace {

// Builds a document from the parser's events. Json::parse inserts each member into its
// ordered object as it comes, and whenever the object's storage grows it copies every
// member so far, nested values and all (the keys are const, so they cannot move). Here an
// object's members are gathered where they move freely, and the object is made once, at
// its end, with room for all of them.
class DocumentBuilder
{
public:
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    bool null() { return add(Json(nullptr)); }
    bool boolean(bool value) { return add(Json(value)); }
    bool number_integer(number_integer_t value) { return add(Json(value)); }
    bool number_unsigned(number_unsigned_t value) { return add(Json(value)); }
    bool number_float(number_float_t value, const string_t &) { return add(Json(value)); }
    bool string(string_t &value) { return add(Json(std::move(value))); }
    bool binary(binary_t &value) { return add(Json::binary(std::move(value))); }
    bool start_object(std::size_t) { return open(true); }
    bool key(string_t &key)
    {
        m_open.back().key = std::move(key);
        return true;
    }
    bool end_object()
    {
        Open done = close();
        Json object(Json::value_t::object);
        auto &members = *object.get_ptr<Json::object_t *>();
        members.reserve(done.members.size());
        for (auto &[key, value] : done.members) {
            // A repeated key keeps its first place and its last value, as with Json::parse.
            if (const auto [at, added] = members.emplace(std::move(key), std::move(value)); !added)
                at->second = std::move(value);
        }
        return add(std::move(object));
    }
    bool start_array(std::size_t) { return open(false); }
    bool end_array()
    {
        Open done = close();
        Json array(Json::value_t::array);
        *array.get_ptr<Json::array_t *>() = std::move(done.items);
        return add(std::move(array));
    }
    bool parse_error(std::size_t, const std::string &, const nlohmann::detail::exception &) { return false; }

    Json take() { return std::move(m_root); }

private:
    struct Open
    {
        bool object = false;
        string_t key; // of the member whose value comes next
        std::vector<std::pair<string_t, Json>> members;
        Json::array_t items;
    };

    bool open(bool object)
    {
        m_open.push_back(Open{object, {}, {}, {}});
        return true;
    }
    Open close()
    {
        Open done = std::move(m_open.back());
        m_open.pop_back();
        return done;
    }
    bool add(Json value)
    {
        if (m_open.empty()) {
            m_root = std::move(value);
            return true;
        }
        Open &into = m_open.back();
        if (into.object)
            into.members.emplace_back(std::move(into.key), std::move(value));
        else
            into.items.push_back(std::move(value));
        return true;
    }

    std::vector<Open> m_open;
    Json m_root;
};

} // namespace

Json parseJsonText(QByteArrayView text)
{
    DocumentBuilder builder;
    if (!Json::sax_parse(text.begin(), text.end(), &builder))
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

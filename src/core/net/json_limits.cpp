#include "json_limits.h"

#include <nlohmann/json.hpp>

namespace velto {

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
    return Json::parse(text.begin(), text.end(), nullptr, false);
}

} // namespace velto

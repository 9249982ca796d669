#pragma once

#include "json_fwd.h"

#include <QByteArrayView>

namespace velto {

// Outside JSON (answers, pushed frames) nested deeper than this is refused as malformed
// before anything walks it: readers, masking, copies and text forms recurse once per
// level, and a few thousand levels would overflow the stack. Real records nest a few
// levels deep.
inline constexpr int maxJsonDepth = 256;

// Whether the text nests arrays and objects at most `limit` deep. Reads bytes only (text
// inside strings does not count); says nothing about whether the text is valid JSON.
bool jsonNestingWithin(QByteArrayView text, int limit = maxJsonDepth);

// Parses JSON text into the same document as Json::parse, in about half its time: a
// discarded value (is_discarded()) when the text does not parse; never throws. Checks no
// nesting: parseOutsideJson() does.
Json parseJsonText(QByteArrayView text);

// Parses outside JSON text. Answers a discarded value (is_discarded()) when the text does
// not parse or nests deeper than maxJsonDepth; never throws.
Json parseOutsideJson(QByteArrayView text);

} // namespace velto

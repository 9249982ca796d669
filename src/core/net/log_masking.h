#pragma once

#include "json_fwd.h"

#include <QByteArray>
#include <QString>

namespace velto {

// The fixed text that replaces a credential in console lines; it reveals neither
// the value nor its length.
inline constexpr const char *kMask = "***";

// True for the body members whose values are credentials.
bool isSecretKey(const std::string &key);

// The JSON text of a value with every credential member replaced by the mask, at any depth.
QString maskedJson(const Json &value);

// A body as received or sent: masked JSON when it parses, otherwise the text with
// "key": "value" pairs of credential keys masked.
QString maskedBody(const QByteArray &body);

} // namespace velto

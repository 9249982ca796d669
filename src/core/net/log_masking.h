#pragma once

#include "json_fwd.h"

#include <QByteArray>
#include <QString>

namespace velto {

// The fixed text that replaces a credential or a payout account detail in console lines;
// it reveals neither the value nor its length. A file's base64 content ("base64") is
// shown as its length instead.
inline constexpr const char *kMask = "***";

// True for the body members whose values are credentials or payout account details.
bool isSecretKey(const std::string &key);

// The JSON text of a value with every such member masked, at any depth.
QString maskedJson(const Json &value);

// A body as received or sent: masked JSON when it parses, otherwise the text with
// "key": "value" pairs of those keys masked.
QString maskedBody(const QByteArray &body);

} // namespace velto

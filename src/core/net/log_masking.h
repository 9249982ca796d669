#pragma once

#include "json_fwd.h"

#include <QByteArray>
#include <QString>

class QUrl;

namespace velto {

// The fixed text that replaces a credential, a bank detail or a position in console lines;
// it reveals neither the value nor its length. A file's base64 content ("base64") is
// shown as its length instead.
inline constexpr const char *kMask = "***";

// True for the body members whose values are credentials, bank account details (number,
// IFSC, holder, UPI id) or positions (latitude, longitude).
bool isSecretKey(const std::string &key);

// The JSON text of a value with every such member masked, at any depth.
QString maskedJson(const Json &value);

// A body as received or sent: masked JSON when it parses, otherwise the text with
// "key": "value" pairs of those keys masked.
QString maskedBody(const QByteArray &body);

// A URL for a console line, without user info. With everyValue, every query value is
// masked (names and searches ride in queries); otherwise only those of the masked keys
// and of a position ("origin", "destination", "latlng", "location", "query").
QString maskedUrl(const QUrl &url, bool everyValue);

// A message (such as a network error's) with the URL, where it names it, replaced by the
// URL with every query value masked.
QString withUrlMasked(QString text, const QUrl &url);

} // namespace velto

#pragma once

// Addresses that come with server data, checked before anything follows or loads them.
// A server may send any text where it means a page of the app or a picture: a web page,
// "//host", "file:" or a resource would otherwise be opened or read.

#include <QString>

namespace velto::server_links {

// A path inside the app ("/labs/7/orders"): starts with "/", not with "//", and holds no
// backslash (some parsers read "/\host" as "//host").
bool isInAppLink(const QString &link);

// The address of a picture to load: an http or https URL with a host, encoded in full;
// "" for anything else (a file on this computer, a resource, data, no host).
QString imageAddress(const QString &address);

} // namespace velto::server_links

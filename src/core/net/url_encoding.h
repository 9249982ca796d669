#pragma once

#include <QString>

namespace velto {

// One URL path segment: "/", "?", "#", "%" and spaces are percent-encoded and a
// segment of dots ("." or "..") is encoded too, so an id can never change the path.
QString pathSegment(const QString &value);

// A URI query component (key or value).
QString queryValue(const QString &value);

} // namespace velto

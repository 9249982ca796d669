#pragma once

#include <QString>

#include <optional>

namespace velto {

class AppConfig;

// URL pieces of the order area's clients. A registry entry that is missing reads
// "null", so the request still goes out and fails as the server answers it.
namespace registry_path {

QString base(const AppConfig &config, const char *serviceKey);
QString full(const AppConfig &config, const char *serviceKey, const char *subKey);
// "/" and the id as one percent-encoded segment; a null id reads "null".
QString segment(const QString &id);

} // namespace registry_path

} // namespace velto

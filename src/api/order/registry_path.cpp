/*
 * Looks up service paths in the config and formats ids as path segments, writing "null" for what
 * is missing so that callers can join the pieces without testing them.
 */
#include "order/registry_path.h"

#include "app_config.h"
#include "url_encoding.h"

namespace velto::registry_path {

namespace {
QString orNull(const std::optional<QString> &value)
{
    return value ? *value : QStringLiteral("null");
}
} // namespace

QString base(const AppConfig &config, const char *serviceKey)
{
    return orNull(config.getEndpoint(QLatin1String(serviceKey)));
}

QString full(const AppConfig &config, const char *serviceKey, const char *subKey)
{
    return orNull(config.getFullEndpoint(QLatin1String(serviceKey), QLatin1String(subKey)));
}

QString segment(const QString &id)
{
    // Tests for null, not empty: only a null id becomes "/null".
    return u'/' + (id.isNull() ? QStringLiteral("null") : pathSegment(id));
}

} // namespace velto::registry_path

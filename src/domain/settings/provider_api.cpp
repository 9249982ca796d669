/*
 * Sends a lab's holiday calls: one read that yields a single Holiday, and a post, a delete and a
 * put that yield the raw answer. Endpoints come from the "provider" group of the configuration at
 * the time of each call.
 */
#include "provider_api.h"

#include "app_config.h"
#include "url_encoding.h"

#include <nlohmann/json.hpp>

namespace velto {

// Without a config the shared AppConfig instance is used; one passed in must outlive this object.
ProviderApi::ProviderApi(ApiService service, AppConfig *config)
    : m_service(std::move(service)), m_config(config ? config : &AppConfig::instance())
{
}

QString ProviderApi::path(const QString &subKey) const
{
    return m_config->getFullEndpoint(QStringLiteral("provider"), subKey).value_or(QStringLiteral("null"));
}

QFuture<Holiday> ProviderApi::getLabHoliday(const QString &labId) const
{
    return m_service.getAny<Holiday>(path(QStringLiteral("getLabHoliday")) + u'/' + pathSegment(labId),
                                     &Holiday::fromJson);
}

QFuture<ApiResponse<Json>> ProviderApi::addScheduleHoliday(const Json &holiday) const
{
    return m_service.post(path(QStringLiteral("addScheduleHoliday")), holiday);
}

QFuture<ApiResponse<Json>> ProviderApi::deleteHoliday(const QString &labId, qint64 holidayId) const
{
    // The lab id comes before the holiday id in the path: lab 42 and holiday 7 end in "/42/7".
    return m_service.del(path(QStringLiteral("deleteHoliday")) + u'/' + pathSegment(labId) + u'/' +
                         QString::number(holidayId));
}

QFuture<ApiResponse<Json>> ProviderApi::updateWeeklyHolidays(const Json &weekly) const
{
    return m_service.put(path(QStringLiteral("updateWeeklyHolidays")), weekly);
}

} // namespace velto

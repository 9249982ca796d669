/*
 * Reads and changes a lab's holidays, one HTTP call per method on paths from the "provider"
 * registry entry. The read yields a parsed Holiday, the changes yield raw Json, so a caller has to
 * read again for an updated record.
 */
#include "provider_api.h"

#include "app_config.h"
#include "order/registry_path.h"

#include <nlohmann/json.hpp>

namespace velto {

ProviderApi::ProviderApi(ApiService service, AppConfig *config)
    : m_service(std::move(service)), m_config(config ? config : &AppConfig::instance())
{
}

QString ProviderApi::path(const char *subKey) const
{
    return registry_path::full(*m_config, "provider", subKey);
}

QFuture<Holiday> ProviderApi::getLabHoliday(const QString &labId) const
{
    return m_service.getAny<Holiday>(path("getLabHoliday") + registry_path::segment(labId), &Holiday::fromJson);
}

QFuture<ApiResponse<Json>> ProviderApi::addScheduleHoliday(const Json &holiday) const
{
    return m_service.post(path("addScheduleHoliday"), holiday);
}

QFuture<ApiResponse<Json>> ProviderApi::deleteHoliday(const QString &labId, qint64 holidayId) const
{
    // The holiday id is a number, so its digits need no encoding: 15 becomes "/15".
    return m_service.del(path("deleteHoliday") + registry_path::segment(labId) + u'/' + QString::number(holidayId));
}

// No lab appears in the URL, so the body has to identify it.
QFuture<ApiResponse<Json>> ProviderApi::updateWeeklyHolidays(const Json &weekly) const
{
    return m_service.put(path("updateWeeklyHolidays"), weekly);
}

} // namespace velto

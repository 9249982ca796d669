#pragma once

// Client of the provider service (key "provider"): a lab's weekly and scheduled
// holidays. A missing registry entry leaves "null" in the path and the request is
// still sent. Build one per call.

#include "api_service.h"
#include "order/holiday.h"

namespace velto {

class AppConfig;

class ProviderApi
{
public:
    explicit ProviderApi(ApiService service = ApiService(), AppConfig *config = nullptr);

    // The whole answer body read as a Holiday, no envelope; fails with ApiError
    // "Error fetching data from <path>: <cause>".
    QFuture<Holiday> getLabHoliday(const QString &labId) const;
    // Raw envelopes ("Error posting data" on failure); bodies are sent unchanged.
    QFuture<ApiResponse<Json>> addScheduleHoliday(const Json &holiday) const;
    QFuture<ApiResponse<Json>> deleteHoliday(const QString &labId, qint64 holidayId) const;
    QFuture<ApiResponse<Json>> updateWeeklyHolidays(const Json &weekly) const;

private:
    QString path(const char *subKey) const;

    ApiService m_service;
    AppConfig *m_config;
};

} // namespace velto

#pragma once

#include "api_service.h"
#include "lab_dashboard.h"
#include "provider_dashboard.h"

namespace velto {

class AppConfig;

// Client of the dashboard service ("providerDashboard"). The answers carry no envelope:
// the body itself is the record. Both calls fail with ApiError ("Error fetching data
// from <url>: <cause>") on any failure, a record the reader rejects included. A missing
// registry entry reads "null" in the URL and fails as the server answers.
class DashboardApi
{
public:
    explicit DashboardApi(ApiService service = ApiService(), AppConfig *config = nullptr);

    // The lab id travels as one percent-encoded path segment.
    QFuture<LabDashboardResponse> getLabDashboardData(const QString &labId) const;
    QFuture<ProviderDashboardData> getProviderDashboardData() const;

    // Asks for a lab's dashboard before its page does: the router knows the lab home's
    // location (the landing) before the shell and the page are made. The next
    // getLabDashboardData, if it is for that lab and comes within a few seconds, takes this
    // answer instead of asking again; any other drops it.
    static void prefetchLabDashboard(const QString &labId, ApiService service = ApiService(),
                                     AppConfig *config = nullptr);

private:
    ApiService m_service;
    AppConfig *m_config;
};

} // namespace velto

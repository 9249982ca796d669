#pragma once

// Client of the sales report: turns a preset into a concrete period at the clock's
// local time and asks for the lab's report over it.

#include "api_service.h"
#include "lab_sales_report.h"

#include <QDateTime>

#include <functional>

namespace velto {

class AppConfig;

class SalesReportApi
{
public:
    using Clock = std::function<QDateTime()>;
    explicit SalesReportApi(ApiService service = ApiService(), AppConfig *config = nullptr,
                            Clock clock = &QDateTime::currentDateTime);

    // Fails with ApiError "Error posting data to <path>: <cause>". A missing registry
    // entry leaves "null" in the path and the request is still sent.
    QFuture<LabSalesReport> getLabSalesReport(const QString &labId, ReportPeriodType type) const;

    ReportPeriod _getPeriodFromType(ReportPeriodType type) const;

private:
    ApiService m_service;
    AppConfig *m_config;
    Clock m_clock;
};

} // namespace velto

/*
 * Posts a lab's report period to the sales report service and reads the answer body straight as
 * the report, with no envelope around it.
 */
#include "sales_report_api.h"

#include "app_config.h"
#include "order/registry_path.h"

#include <nlohmann/json.hpp>

namespace velto {

SalesReportApi::SalesReportApi(ApiService service, AppConfig *config, Clock clock)
    : m_service(std::move(service)), m_config(config ? config : &AppConfig::instance()), m_clock(std::move(clock))
{
}

ReportPeriod SalesReportApi::_getPeriodFromType(ReportPeriodType type) const
{
    // The clock is read on each call, so a client kept for long does not reuse an old date.
    return reportPeriodFor(type, m_clock());
}

QFuture<LabSalesReport> SalesReportApi::getLabSalesReport(const QString &labId, ReportPeriodType type) const
{
    return m_service.postAny<LabSalesReport>(registry_path::base(*m_config, "salesReport") + QStringLiteral("/lab") +
                                                 registry_path::segment(labId),
                                             _getPeriodFromType(type).toJson(), &LabSalesReport::fromJson);
}

} // namespace velto

#pragma once

#include "api_service.h"
#include "shared_records.h"

namespace velto {

class AppConfig;

// Invoice generation for an order (registry "invoice"/"generateInvoice").
class InvoiceApi
{
public:
    explicit InvoiceApi(ApiService service = ApiService(), AppConfig *config = nullptr);
    // POST {} to <generateInvoice>/LAB_ORDER/<order id>.
    QFuture<ApiResponse<Invoice>> generateInvoice(const QString &orderId) const;

private:
    ApiService m_service;
    AppConfig *m_config;
};

} // namespace velto

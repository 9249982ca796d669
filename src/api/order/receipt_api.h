#pragma once

#include "api_service.h"
#include "shared_records.h"

namespace velto {

class AppConfig;

// Receipt generation for an order (registry "receipt"/"generateReceipt"); a receipt is
// an Invoice record.
class ReceiptApi
{
public:
    explicit ReceiptApi(ApiService service = ApiService(), AppConfig *config = nullptr);
    // POST {} to <generateReceipt>/LAB_ORDER/<order id>.
    QFuture<ApiResponse<Invoice>> generateReceipt(const QString &orderId) const;

private:
    ApiService m_service;
    AppConfig *m_config;
};

} // namespace velto

#pragma once

#include "api_service.h"
#include "shared_records.h"

namespace velto {

class AppConfig;

// Support tickets (registry service "support").
class SupportApi
{
public:
    explicit SupportApi(ApiService service = ApiService(), AppConfig *config = nullptr);
    // POST the ticket map to <support>/tickets; the whole answer is the ticket (no
    // envelope). Fails with ApiError("Error posting data to <path>: <cause>").
    QFuture<SupportTicketResponse> createSupportTicket(const Json &ticket) const;

private:
    ApiService m_service;
    AppConfig *m_config;
};

} // namespace velto

#pragma once

// Client of a lab's settlements: statistics, the paged search, one settlement, the
// recording of a payment, and the lab's settlement configuration. Unlike most clients
// it checks its registry look-ups and sends nothing without a base path.

#include "api_service.h"
#include "search_response.h"
#include "settlement_records.h"

#include <QDateTime>

#include <functional>

namespace velto {

class AppConfig;

class SettlementApi
{
public:
    using Clock = std::function<QDateTime()>;
    // The clock stamps a payment's paymentInitiatedAt; tests fix it.
    explicit SettlementApi(ApiService service = ApiService(), AppConfig *config = nullptr,
                           Clock clock = &QDateTime::currentDateTimeUtc);

    static const QString settlementNotConfigured; // "Settlement endpoint not configured"
    static const QString providerNotConfigured;   // "Provider endpoint not configured"

    // Fails with ApiError: the base is missing, or "Error fetching data from <path>: <cause>".
    QFuture<SettlementStatistics> getSettlementStatistics(const QString &labId) const;
    // Newest first whatever the request asks: labId, sortOn "createdAt" and sortOrder
    // "desc" are put into a copy of it. Rows are read as SettlementListItem by the caller.
    QFuture<ApiResponse<SearchResponse>> getSettlementsByLab(const QString &labId,
                                                             const SettlementSearchRequest &request) const;
    QFuture<SettlementResponse> getSettlement(const QString &settlementId) const;
    // Fails with ApiError: the base is missing, or "Error posting data to <path>: <cause>".
    QFuture<SettlementResponse> processPayment(const QString &settlementId, const QString &transactionId) const;
    // data is the configuration object itself, a plain map.
    QFuture<ApiResponse<Json>> getSettlementConfig(const QString &labId) const;

    // The payment body as processPayment sends it at the clock's time.
    SettlementPaymentRequest paymentRequest(const QString &settlementId, const QString &transactionId) const;

private:
    std::optional<QString> _base() const;
    std::optional<QString> _providerBase() const;

    ApiService m_service;
    AppConfig *m_config;
    Clock m_clock;
};

} // namespace velto

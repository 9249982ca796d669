/*
 * Builds each settlement request from a registry base looked up at the time of the call, and ends
 * early when that base is missing. The early end has two forms that match the return type: calls
 * that give a bare record return a failed future, and calls that give an ApiResponse return a
 * finished future holding a failure envelope. Callers therefore handle exceptions for the first
 * kind and check the envelope for the second. Ids enter the path through pathSegment.
 */
#include "settlement_api.h"

#include "app_config.h"
#include "url_encoding.h"

#include <nlohmann/json.hpp>

namespace velto {

const QString SettlementApi::settlementNotConfigured = QStringLiteral("Settlement endpoint not configured");
const QString SettlementApi::providerNotConfigured = QStringLiteral("Provider endpoint not configured");

namespace {

// The future is already finished with the ApiError when it is returned, so the caller meets it the
// same way as a failure of the request itself.
template <typename T>
QFuture<T> unconfigured(const QString &message)
{
    return QtFuture::makeExceptionalFuture<T>(std::make_exception_ptr(ApiError(message)));
}

} // namespace

// The config is not owned and must outlive this client; null selects the shared instance. The
// clock must hold a callable, since paymentRequest calls it without a check.
SettlementApi::SettlementApi(ApiService service, AppConfig *config, Clock clock)
    : m_service(std::move(service)), m_config(config ? config : &AppConfig::instance()), m_clock(std::move(clock))
{
}

// getEndpoint already drops one trailing "/".
std::optional<QString> SettlementApi::_base() const
{
    return m_config->getEndpoint(QStringLiteral("orderConfig"));
}

std::optional<QString> SettlementApi::_providerBase() const
{
    return m_config->getEndpoint(QStringLiteral("provider"));
}

QFuture<SettlementStatistics> SettlementApi::getSettlementStatistics(const QString &labId) const
{
    const auto base = _base();
    if (!base)
        return unconfigured<SettlementStatistics>(settlementNotConfigured);
    return m_service.getAny<SettlementStatistics>(
        *base + QStringLiteral("/settlements/statistics/") + pathSegment(labId), &SettlementStatistics::fromJson);
}

QFuture<ApiResponse<SearchResponse>> SettlementApi::getSettlementsByLab(const QString &labId,
                                                                        const SettlementSearchRequest &request) const
{
    const auto base = _base();
    if (!base)
        return QtFuture::makeReadyFuture(ApiResponse<SearchResponse>::failure(settlementNotConfigured));
    // The lab id goes out twice, in the path and in the body, both from the same argument, so the
    // two cannot disagree whatever the request held before.
    const SettlementSearchRequest body = request.with<&SettlementSearchRequest::labId>(labId)
                                             .with<&SettlementSearchRequest::sortOn>(QStringLiteral("createdAt"))
                                             .with<&SettlementSearchRequest::sortOrder>(QStringLiteral("desc"));
    return m_service.post<SearchResponse>(*base + QStringLiteral("/settlements/lab/") + pathSegment(labId),
                                          body.toJson(), &SearchResponse::fromJson);
}

QFuture<SettlementResponse> SettlementApi::getSettlement(const QString &settlementId) const
{
    const auto base = _base();
    if (!base)
        return unconfigured<SettlementResponse>(settlementNotConfigured);
    return m_service.getAny<SettlementResponse>(*base + QStringLiteral("/settlements/") + pathSegment(settlementId),
                                                &SettlementResponse::fromJson);
}

SettlementPaymentRequest SettlementApi::paymentRequest(const QString &settlementId, const QString &transactionId) const
{
    SettlementPaymentRequest body;
    body.settlementId = settlementId;
    body.paymentTransactionId = transactionId;
    // The conversion matters because a clock passed in may return local time: a reading of 10:00
    // at +05:30 is stamped as 04:30 UTC.
    body.paymentInitiatedAt = DateTime::fromQDateTime(m_clock().toUTC()).toIso8601();
    return body;
}

QFuture<SettlementResponse> SettlementApi::processPayment(const QString &settlementId,
                                                          const QString &transactionId) const
{
    const auto base = _base();
    if (!base)
        return unconfigured<SettlementResponse>(settlementNotConfigured);
    // The body is built anew on each call, so repeating a payment with the same transaction id
    // sends a later paymentInitiatedAt.
    return m_service.postAny<SettlementResponse>(
        *base + QStringLiteral("/settlements/") + pathSegment(settlementId) + QStringLiteral("/process-payment"),
        paymentRequest(settlementId, transactionId).toJson(), &SettlementResponse::fromJson);
}

QFuture<ApiResponse<Json>> SettlementApi::getSettlementConfig(const QString &labId) const
{
    const auto base = _providerBase();
    // This look-up uses the "provider" entry, so it can fail while the settlement calls, which use
    // "orderConfig", still work.
    if (!base)
        return QtFuture::makeReadyFuture(ApiResponse<Json>::failure(providerNotConfigured));
    // The raw envelope: data is the configuration object as it came; data that is
    // absent, null or not an object does not read.
    return m_service
        .get(*base + QStringLiteral("/labs/settlement/") + pathSegment(labId) + QStringLiteral("/settlement-config"))
        .then([](const ApiResponse<Json> &r) {
            // An answer without a usable object is replaced whole, so its own success flag and
            // message are lost. When the request's future fails with an exception, this step is
            // skipped and the exception passes on to the caller.
            return !r.data || !r.data->is_object() ? ApiResponse<Json>::failure(ApiService::fetchFailure) : r;
        });
}

} // namespace velto

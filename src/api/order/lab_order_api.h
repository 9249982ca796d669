#pragma once

#include "api_service.h"

#include "option.h"
#include "order/appointment_shift.h"
#include "order/lab_order_item.h"
#include "search_response.h"
#include "shared_records.h"

#include <optional>

namespace velto {

class AppConfig;

// Client of the order service (registry key "labOrder"). Build one per call; it keeps
// no state. A missing registry entry leaves "null" in the URL and the request is still
// sent; ids (and the typed segment) are percent-encoded as one path segment each.
class LabOrderApi
{
public:
    explicit LabOrderApi(ApiService service = ApiService(), AppConfig *config = nullptr);

    static constexpr const char *serviceKey = "labOrder";

    // POST <labOrder>/orders with the search map as it is; rows read as LabOrderListItem.
    QFuture<ApiResponse<SearchResponse>> getLabOrders(const Json &search) const;
    QFuture<ApiResponse<LabOrderItem>> getLabOrder(const QString &labId, const QString &orderId) const;
    // Optional JSON arguments are pointers: null means not given.
    // The generic transition: {"event", "labId", "orderId"}, then "remarks" and
    // "metadata" only when given (an empty remark counts as given).
    QFuture<ApiResponse<LabOrderItem>> performTransition(const QString &event, const QString &labId,
                                                         const QString &orderId,
                                                         const std::optional<QString> &remarks = std::nullopt,
                                                         const Json *metadata = nullptr) const;
    // A typed transition on `segment` (OrderEventEndpoint::pathFor or a sheet's own):
    // the payload's entries, then "remarks" when given (replacing the payload's).
    QFuture<ApiResponse<LabOrderItem>> callTypedEndpoint(const QString &labId, const QString &orderId,
                                                         const QString &segment, const std::optional<QString> &remarks,
                                                         const Json *payload = nullptr) const;
    // {"action"}, then "payload" when the action carries one; answered as a raw envelope.
    QFuture<ApiResponse<Json>> performUtilityAction(const QString &action, const QString &labId, const QString &orderId,
                                                    const Json *payload = nullptr) const;
    // The payment map as it is, or {} without one.
    QFuture<ApiResponse<LabOrderItem>> collectPayment(const QString &labId, const QString &orderId,
                                                      const Json *payment = nullptr) const;
    QFuture<ApiResponse<LabOrderItem>> updateInternalNote(const QString &labId, const QString &orderId,
                                                          const QString &note) const;
    // A POST with {} (never DELETE).
    QFuture<ApiResponse<LabOrderItem>> deleteReport(const QString &labId, const QString &orderId,
                                                    const QString &reportId) const;
    // Fails with ApiError("Error fetching data") on any failure.
    QFuture<QList<AppointmentShift>> getOrderSlots(const QString &labId, const QString &orderId,
                                                   const QString &date) const;
    QFuture<QList<Option>> getAppointmentDates() const;
    QFuture<ApiResponse<Location>> getCustomerLocation(const QString &orderId) const;

private:
    QString base() const;
    QString full(const char *subKey) const;

    ApiService m_service;
    AppConfig *m_config;
};

} // namespace velto

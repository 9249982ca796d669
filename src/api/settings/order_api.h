#pragma once

// Client of the order configuration service (key "orderConfig") and the cart-value fee
// service (key "cartValueFee"): a lab's order configuration, appointment slots,
// notification switches and fee slabs. A missing registry entry leaves "null" in the
// path and the request is still sent. Build one per call.

#include "api_service.h"
#include "fee_slabs.h"
#include "option.h"
#include "order/appointment_shift.h"
#include "order_config_records.h"

namespace velto {

class AppConfig;

class OrderApi
{
public:
    explicit OrderApi(ApiService service = ApiService(), AppConfig *config = nullptr);

    // List calls fail with ApiError "Error fetching data"; the others answer the raw
    // envelope ("Error posting data" on failure). Bodies are sent unchanged.
    QFuture<QList<ProviderConfig>> getLabConfigs(const QString &labId) const;
    QFuture<ApiResponse<Json>> updateOrderConfigs(const Json &configs) const;
    QFuture<QList<AppointmentShift>> getLabSlots(const QString &labId) const;
    QFuture<ApiResponse<Json>> updateLabSlots(const Json &slotBody, const QString &labId) const;
    QFuture<QList<Option>> getOrderNotificationEvents() const;
    QFuture<QList<NotificationChannelConfig>> getOrderNotificationChannels(const QString &labId,
                                                                           const QString &event) const;
    QFuture<ApiResponse<Json>> updateOrderNotificationConfig(const Json &notification) const;
    QFuture<QList<LabDistanceSlab>> getLabDistanceFees(const QString &labId) const;
    QFuture<ApiResponse<Json>> updateLabDistanceFees(const Json &slabs, const QString &labId) const;
    // Always the "HOME_COLLECTION" slabs.
    QFuture<QList<LabCartValueFee>> getLabCartValueFees(const QString &labId) const;
    // Sends {"slabs": [...], "serviceType": "HOME_COLLECTION"} whatever the slabs hold.
    QFuture<ApiResponse<Json>> updateLabCartValueFees(const QString &labId, const QList<LabCartValueFee> &slabs) const;

private:
    QString path(const char *subKey) const;
    QString cartValueBase() const;

    ApiService m_service;
    AppConfig *m_config;
};

} // namespace velto

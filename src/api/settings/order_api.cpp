/*
 * Reads and writes a lab's order settings, one HTTP call per method. path() resolves sub-keys of
 * the order configuration service and cartValueBase() the separate fee service; the methods add
 * the lab id as a path segment or a query value. Reads go through getList with a record parser,
 * writes are PUTs answered as raw Json. Nothing is cached, so a caller that needs the stored state
 * after a write has to read again.
 */
#include "order_api.h"

#include "app_config.h"
#include "order/registry_path.h"
#include "url_encoding.h"

#include <nlohmann/json.hpp>

namespace velto {

namespace {
// Shared by the read and the write of cart-value fees, so that both address the same set of slabs.
const QString kHomeCollection = QStringLiteral("HOME_COLLECTION");
} // namespace

OrderApi::OrderApi(ApiService service, AppConfig *config)
    : m_service(std::move(service)), m_config(config ? config : &AppConfig::instance())
{
}

QString OrderApi::path(const char *subKey) const
{
    return registry_path::full(*m_config, "orderConfig", subKey);
}

QString OrderApi::cartValueBase() const
{
    return registry_path::base(*m_config, "cartValueFee");
}

// Scope and group are fixed and only the lab varies: lab "7" asks for
// "?scope=LAB&entityId=7&group=ORDER".
QFuture<QList<ProviderConfig>> OrderApi::getLabConfigs(const QString &labId) const
{
    return m_service.getList<ProviderConfig>(path("getConfigs") + QStringLiteral("?scope=LAB&entityId=") +
                                                 queryValue(labId) + QStringLiteral("&group=ORDER"),
                                             &ProviderConfig::fromJson);
}

// The URL names no lab, so whatever tells the server which configuration to change must be in the
// body.
QFuture<ApiResponse<Json>> OrderApi::updateOrderConfigs(const Json &configs) const
{
    return m_service.put(path("updateConfigs"), configs);
}

QFuture<QList<AppointmentShift>> OrderApi::getLabSlots(const QString &labId) const
{
    return m_service.getList<AppointmentShift>(path("getLabSlots") + registry_path::segment(labId),
                                               &AppointmentShift::fromJson);
}

QFuture<ApiResponse<Json>> OrderApi::updateLabSlots(const Json &slotBody, const QString &labId) const
{
    return m_service.put(path("updateLabSlots") + registry_path::segment(labId), slotBody);
}

QFuture<QList<Option>> OrderApi::getOrderNotificationEvents() const
{
    return m_service.getList<Option>(path("notificationEvents") + QStringLiteral("?vertical=LAB_TEST"),
                                     &Option::fromJson);
}

// Both values are encoded because a raw "&" in either would end it and start another parameter.
QFuture<QList<NotificationChannelConfig>> OrderApi::getOrderNotificationChannels(const QString &labId,
                                                                                 const QString &event) const
{
    return m_service.getList<NotificationChannelConfig>(
        path("notificationChannels") + QStringLiteral("?vertical=LAB_TEST&entityId=") + queryValue(labId) +
            QStringLiteral("&event=") + queryValue(event),
        &NotificationChannelConfig::fromJson);
}

QFuture<ApiResponse<Json>> OrderApi::updateOrderNotificationConfig(const Json &notification) const
{
    return m_service.put(path("updateNotificationConfig"), notification);
}

QFuture<QList<LabDistanceSlab>> OrderApi::getLabDistanceFees(const QString &labId) const
{
    return m_service.getList<LabDistanceSlab>(path("labDistanceFee") + registry_path::segment(labId),
                                              &LabDistanceSlab::fromJson);
}

// Uses the same sub-key as getLabDistanceFees; the HTTP verb alone separates the write from the
// read.
QFuture<ApiResponse<Json>> OrderApi::updateLabDistanceFees(const Json &slabs, const QString &labId) const
{
    return m_service.put(path("labDistanceFee") + registry_path::segment(labId), slabs);
}

// The service type is joined without encoding, which works because it holds only letters and an
// underscore.
QFuture<QList<LabCartValueFee>> OrderApi::getLabCartValueFees(const QString &labId) const
{
    return m_service.getList<LabCartValueFee>(cartValueBase() + registry_path::segment(labId) +
                                                  QStringLiteral("?serviceType=") + kHomeCollection,
                                              &LabCartValueFee::fromJson);
}

QFuture<ApiResponse<Json>> OrderApi::updateLabCartValueFees(const QString &labId,
                                                            const QList<LabCartValueFee> &slabs) const
{
    // Made an array at once so that an empty slab list is sent as [], not null.
    Json list = Json::array();
    for (const auto &slab : slabs)
        list.push_back(slab.toJson());
    Json body = Json::object();
    // The list is moved into the body and must not be read after this.
    body["slabs"] = std::move(list);
    body["serviceType"] = kHomeCollection.toStdString();
    // The service type is in the body here, whereas the read passes it in the query.
    return m_service.put(cartValueBase() + registry_path::segment(labId), body);
}

} // namespace velto

/*
 * Turns lab order settings into HTTP calls: reads go through getList() with a fromJson parser for
 * the record type, writes go through put() with a JSON body. The URL is built first, from an
 * endpoint that AppConfig looks up by key, then the lab id and any query. The result comes back as
 * a QFuture, so callers handle the answer later. The methods are const and keep nothing between
 * calls, so they need no particular order.
 */
#include "order_api.h"

#include "app_config.h"
#include "url_encoding.h"

#include <nlohmann/json.hpp>

namespace velto {

namespace {
// Stands in for an endpoint that the configuration lacks, so the URL builders below can append to
// it without a check.
const QString kNull = QStringLiteral("null");
const QString kHomeCollection = QStringLiteral("HOME_COLLECTION");
} // namespace

// A null config selects the shared AppConfig instance. A config passed in is read again on each
// call, so it must outlive this object.
OrderApi::OrderApi(ApiService service, AppConfig *config)
    : m_service(std::move(service)), m_config(config ? config : &AppConfig::instance())
{
}

QString OrderApi::path(const QString &subKey) const
{
    // The lookup happens per call, not once in the constructor. With no entry for "getLabSlots",
    // lab 42 gives the URL "null/42".
    return m_config->getFullEndpoint(QStringLiteral("orderConfig"), subKey).value_or(kNull);
}

QString OrderApi::cartValueBase() const
{
    // This key stands by itself in the configuration, outside the "orderConfig" group that path()
    // reads.
    return m_config->getEndpoint(QStringLiteral("cartValueFee")).value_or(kNull);
}

QFuture<QList<ProviderConfig>> OrderApi::getLabConfigs(const QString &labId) const
{
    // The query starts with "?", so the configured endpoint must not carry a query of its own. Lab
    // 42 gives "?scope=LAB&entityId=42&group=ORDER".
    return m_service.getList<ProviderConfig>(path(QStringLiteral("getConfigs")) + QStringLiteral("?scope=LAB&entityId=") +
                                                 queryValue(labId) + QStringLiteral("&group=ORDER"),
                                             &ProviderConfig::fromJson);
}

QFuture<ApiResponse<Json>> OrderApi::updateOrderConfigs(const Json &configs) const
{
    return m_service.put(path(QStringLiteral("updateConfigs")), configs);
}

QFuture<QList<AppointmentShift>> OrderApi::getLabSlots(const QString &labId) const
{
    // An id inside the path goes through pathSegment(), one in a query through queryValue(),
    // because the two places reserve different characters.
    return m_service.getList<AppointmentShift>(path(QStringLiteral("getLabSlots")) + u'/' + pathSegment(labId),
                                               &AppointmentShift::fromJson);
}

QFuture<ApiResponse<Json>> OrderApi::updateLabSlots(const Json &slotBody, const QString &labId) const
{
    return m_service.put(path(QStringLiteral("updateLabSlots")) + u'/' + pathSegment(labId), slotBody);
}

QFuture<QList<Option>> OrderApi::getOrderNotificationEvents() const
{
    return m_service.getList<Option>(path(QStringLiteral("notificationEvents")) + QStringLiteral("?vertical=LAB_TEST"),
                                     &Option::fromJson);
}

QFuture<QList<NotificationChannelConfig>> OrderApi::getOrderNotificationChannels(const QString &labId,
                                                                                 const QString &event) const
{
    return m_service.getList<NotificationChannelConfig>(path(QStringLiteral("notificationChannels")) +
                                                            QStringLiteral("?vertical=LAB_TEST&entityId=") + queryValue(labId) +
                                                            QStringLiteral("&event=") + queryValue(event),
                                                        &NotificationChannelConfig::fromJson);
}

QFuture<ApiResponse<Json>> OrderApi::updateOrderNotificationConfig(const Json &notification) const
{
    return m_service.put(path(QStringLiteral("updateNotificationConfig")), notification);
}

QFuture<QList<LabDistanceSlab>> OrderApi::getLabDistanceFees(const QString &labId) const
{
    return m_service.getList<LabDistanceSlab>(path(QStringLiteral("labDistanceFee")) + u'/' + pathSegment(labId),
                                              &LabDistanceSlab::fromJson);
}

QFuture<ApiResponse<Json>> OrderApi::updateLabDistanceFees(const Json &slabs, const QString &labId) const
{
    // Reads and writes share the "labDistanceFee" endpoint and differ only in the HTTP method.
    return m_service.put(path(QStringLiteral("labDistanceFee")) + u'/' + pathSegment(labId), slabs);
}

QFuture<QList<LabCartValueFee>> OrderApi::getLabCartValueFees(const QString &labId) const
{
    // The service type travels in the query here but in the body when updating; both use the same
    // constant, so the slabs read are of the type that is written.
    return m_service.getList<LabCartValueFee>(cartValueBase() + u'/' + pathSegment(labId) + QStringLiteral("?serviceType=") +
                                                  kHomeCollection,
                                              &LabCartValueFee::fromJson);
}

QFuture<ApiResponse<Json>> OrderApi::updateLabCartValueFees(const QString &labId,
                                                            const QList<LabCartValueFee> &slabs) const
{
    // Starting from an explicit array makes an empty slab list travel as [] and not as null.
    Json list = Json::array();
    for (const auto &slab : slabs)
        list.push_back(slab.toJson());
    Json body = Json::object();
    body["slabs"] = std::move(list);
    body["serviceType"] = kHomeCollection.toStdString();
    return m_service.put(cartValueBase() + u'/' + pathSegment(labId), body);
}

} // namespace velto

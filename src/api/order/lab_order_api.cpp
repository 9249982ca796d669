/*
 * Turns each order operation into one HTTP call: a URL joined from registry paths and encoded ids,
 * a JSON body where one is sent, and a record parser, all handed to m_service, which returns the
 * future. URLs start either from base() with a suffix fixed in the code, or from full(), where the
 * registry supplies the path of the operation. The members are not changed after construction, so
 * the calls need no order among themselves. Ids, events and actions go out unchecked.
 */
#include "order/lab_order_api.h"

#include "app_config.h"
#include "order/registry_path.h"
#include "url_encoding.h"

#include <nlohmann/json.hpp>

namespace velto {

using registry_path::segment;

// A null config falls back to the shared instance, so the methods can dereference m_config without
// a test. The pointer is not owned: a config passed in has to outlive this client.
LabOrderApi::LabOrderApi(ApiService service, AppConfig *config)
    : m_service(std::move(service)), m_config(config ? config : &AppConfig::instance())
{
}

QString LabOrderApi::base() const
{
    return registry_path::base(*m_config, serviceKey);
}

// With no entry for subKey the result is the bare text "null", so getLabOrder("7", "42") would ask
// for "null/7/42".
QString LabOrderApi::full(const char *subKey) const
{
    return registry_path::full(*m_config, serviceKey, subKey);
}

QFuture<ApiResponse<SearchResponse>> LabOrderApi::getLabOrders(const Json &search) const
{
    return m_service.post<SearchResponse>(base() + QStringLiteral("/orders"), search, &SearchResponse::fromJson);
}

QFuture<ApiResponse<LabOrderItem>> LabOrderApi::getLabOrder(const QString &labId, const QString &orderId) const
{
    return m_service.get<LabOrderItem>(full("getOrder") + segment(labId) + segment(orderId), &LabOrderItem::fromJson);
}

QFuture<ApiResponse<LabOrderItem>> LabOrderApi::performTransition(const QString &event, const QString &labId,
                                                                  const QString &orderId,
                                                                  const std::optional<QString> &remarks,
                                                                  const Json *metadata) const
{
    // The ids go out twice: as plain UTF-8 in the body and percent-encoded in the path. A null id
    // reads "" in the body but "null" in the path.
    Json body = {{"event", event.toStdString()}, {"labId", labId.toStdString()}, {"orderId", orderId.toStdString()}};
    if (remarks)
        body["remarks"] = remarks->toStdString();
    if (metadata)
        body["metadata"] = *metadata;
    return m_service.post<LabOrderItem>(base() + segment(labId) + segment(orderId) + QStringLiteral("/transition"),
                                        body, &LabOrderItem::fromJson);
}

QFuture<ApiResponse<LabOrderItem>> LabOrderApi::callTypedEndpoint(const QString &labId, const QString &orderId,
                                                                  const QString &typedSegment,
                                                                  const std::optional<QString> &remarks,
                                                                  const Json *payload) const
{
    // Starts as an object because a default Json is null: with neither payload nor remarks the
    // body must be {}, not null.
    Json body = Json::object();
    // A payload that is not an object is dropped without an error, since setting "remarks" on an
    // array would throw. Payload [1, 2] with remarks "late" sends {"remarks": "late"}.
    if (payload && payload->is_object())
        body = *payload;
    if (remarks)
        body["remarks"] = remarks->toStdString(); // keeps a payload's "remarks" in its place
    return m_service.post<LabOrderItem>(base() + segment(labId) + segment(orderId) + segment(typedSegment), body,
                                        &LabOrderItem::fromJson);
}

QFuture<ApiResponse<Json>> LabOrderApi::performUtilityAction(const QString &action, const QString &labId,
                                                             const QString &orderId, const Json *payload) const
{
    // The double braces make an object with one member; a single pair of braces would give the
    // array ["action", ...].
    Json body = {{"action", action.toStdString()}};
    // Any JSON type is accepted here, unlike in callTypedEndpoint, because the payload sits under
    // its own key and is not merged.
    if (payload)
        body["payload"] = *payload;
    return m_service.post(base() + segment(labId) + segment(orderId) + QStringLiteral("/utility"), body);
}

// The fixed word comes before the ids here and in updateInternalNote, but after them in the
// transition and utility calls.
QFuture<ApiResponse<LabOrderItem>> LabOrderApi::collectPayment(const QString &labId, const QString &orderId,
                                                               const Json *payment) const
{
    return m_service.post<LabOrderItem>(base() + QStringLiteral("/collect-payment") + segment(labId) + segment(orderId),
                                        payment ? *payment : Json::object(), &LabOrderItem::fromJson);
}

// A null or empty note is sent as "", not left out.
QFuture<ApiResponse<LabOrderItem>> LabOrderApi::updateInternalNote(const QString &labId, const QString &orderId,
                                                                   const QString &note) const
{
    return m_service.post<LabOrderItem>(base() + QStringLiteral("/internal-note") + segment(labId) + segment(orderId),
                                        Json{{"note", note.toStdString()}}, &LabOrderItem::fromJson);
}

QFuture<ApiResponse<LabOrderItem>> LabOrderApi::deleteReport(const QString &labId, const QString &orderId,
                                                             const QString &reportId) const
{
    return m_service.post<LabOrderItem>(full("deleteReport") + segment(labId) + segment(orderId) + segment(reportId),
                                        Json::object(), &LabOrderItem::fromJson);
}

// The date belongs to the query, so it takes queryValue; segment() would put a slash before it.
// Its format is not checked.
QFuture<QList<AppointmentShift>> LabOrderApi::getOrderSlots(const QString &labId, const QString &orderId,
                                                            const QString &date) const
{
    return m_service.getList<AppointmentShift>(full("getSlots") + segment(labId) + segment(orderId) +
                                                   QStringLiteral("?date=") + queryValue(date),
                                               &AppointmentShift::fromJson);
}

QFuture<QList<Option>> LabOrderApi::getAppointmentDates() const
{
    return m_service.getList<Option>(full("getAppointmentDates"), &Option::fromJson);
}

QFuture<ApiResponse<Location>> LabOrderApi::getCustomerLocation(const QString &orderId) const
{
    return m_service.get<Location>(full("getCustomerLocation") + segment(orderId), &Location::fromJson);
}

} // namespace velto

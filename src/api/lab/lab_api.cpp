/*
 * Maps each lab operation to one HTTP call: an address from the registry, an optional JSON body,
 * and the reader for the answer. Every method except createLab gets its address from path(), which
 * does not report a missing entry. Most answers come in an ApiResponse envelope, but the document
 * types and the two panel doctor listings come as plain lists. No state changes between calls, so
 * the methods can be called in any order.
 */
#include "lab_api.h"

#include "app_config.h"
#include "order/registry_path.h"
#include "url_encoding.h"

#include <nlohmann/json.hpp>

namespace velto {

// The config is not owned, so one passed in must outlive this client; null selects the shared
// instance.
LabApi::LabApi(ApiService service, AppConfig *config)
    : m_service(std::move(service)), m_config(config ? config : &AppConfig::instance())
{
}

QString LabApi::path(const char *service, const char *subKey, std::initializer_list<QString> segments) const
{
    // An empty subKey selects the service base, and the pointer itself must not be null because
    // its first character is read. For example, service "panelDoctor" with an empty subKey and the
    // segments "hard" and "42" gives the base followed by "/hard/42".
    QString out = *subKey ? registry_path::full(*m_config, service, subKey) : registry_path::base(*m_config, service);
    for (const QString &segment : segments)
        out += registry_path::segment(segment);
    return out;
}

QFuture<ApiResponse<SearchResponse>> LabApi::getLabs(const Json &search) const
{
    const QString endpoint = path("lab", "searchLabs");
    return m_service.post<SearchResponse>(endpoint, search, &SearchResponse::fromJson);
}

QFuture<ApiResponse<Lab>> LabApi::getLab(const QString &labId) const
{
    const QString endpoint = path("lab", "getLab", {labId});
    return m_service.get<Lab>(endpoint, &Lab::fromJson);
}

QFuture<ApiResponse<Lab>> LabApi::createLab(const Json &lab) const
{
    // Guarded: the wizard shows this error, and a lab is never created at a wrong address.
    const auto endpoint = m_config->getFullEndpoint(QStringLiteral("lab"), QStringLiteral("createLab"));
    // This look-up returns an optional, so a missing entry can be told apart here, which the text
    // built by path() does not allow. The error arrives through the future, not as a throw from
    // this call, so callers handle it where they handle a failed request.
    if (!endpoint) {
        return QtFuture::makeExceptionalFuture<ApiResponse<Lab>>(
            std::make_exception_ptr(ApiError(QStringLiteral("Lab create endpoint not configured"))));
    }
    return m_service.post<Lab>(*endpoint, lab, &Lab::fromJson);
}

// The lab to change is named by the path alone; the body is sent as given and is not compared with
// labId.
QFuture<ApiResponse<Lab>> LabApi::updateLab(const QString &labId, const Json &lab) const
{
    const QString endpoint = path("lab", "updateLab", {labId});
    return m_service.put<Lab>(endpoint, lab, &Lab::fromJson);
}

QFuture<QList<DocumentType>> LabApi::getDocumentTypes() const
{
    const QString endpoint = path("lab", "getDocumentTypes");
    return m_service.getList<DocumentType>(endpoint, &DocumentType::fromJson);
}

QFuture<ApiResponse<LabPayoutConfig>> LabApi::getPayoutConfig(const QString &labId) const
{
    const QString endpoint = path("labPayout", "getConfig", {labId});
    return m_service.get<LabPayoutConfig>(endpoint, &LabPayoutConfig::fromJson);
}

QFuture<ApiResponse<LabPayoutConfig>> LabApi::createOrUpdatePayoutConfig(const QString &labId,
                                                                         const LabPayoutUpdateRequest &request) const
{
    const QString endpoint = path("labPayout", "createOrUpdateConfig", {labId});
    return m_service.post<LabPayoutConfig>(endpoint, request.toJson(), &LabPayoutConfig::fromJson);
}

QFuture<ApiResponse<LabPayoutConfig>> LabApi::deletePayoutConfig(const QString &labId, qint64 configId) const
{
    // The order of the segments is part of the address: lab first, then the configuration id in
    // decimal, so lab "L1" and id 12 end in "/L1/12".
    const QString endpoint = path("labPayout", "deleteConfig", {labId, QString::number(configId)});
    return m_service.del<LabPayoutConfig>(endpoint, &LabPayoutConfig::fromJson);
}

QFuture<ApiResponse<LabAvailabilityResponse>> LabApi::getAvailability(const QString &labId) const
{
    const QString endpoint = path("labAvailability", "getAvailability", {labId});
    return m_service.get<LabAvailabilityResponse>(endpoint, &LabAvailabilityResponse::fromJson);
}

QFuture<ApiResponse<LabAvailabilityResponse>>
LabApi::updateAvailability(const QString &labId, const LabAvailabilityUpdateRequest &request) const
{
    const QString endpoint = path("labAvailability", "updateAvailability", {labId});
    return m_service.put<LabAvailabilityResponse>(endpoint, request.toJson(), &LabAvailabilityResponse::fromJson);
}

QFuture<QList<LabPanelDoctor>> LabApi::getLabPanelDoctors(const QString &labId) const
{
    // The fixed "lab" segment sets this listing apart from updateLabPanelDoctor, where a doctor id
    // directly follows the same base.
    const QString endpoint = path("panelDoctor", "", {QStringLiteral("lab"), labId});
    return m_service.getList<LabPanelDoctor>(endpoint, &LabPanelDoctor::fromJson);
}

QFuture<QList<LabPanelDoctor>> LabApi::searchLabPanelDoctors(const QString &labId, const QString &keyword) const
{
    const QString base = path("panelDoctor", "", {QStringLiteral("search")});
    // The query is appended after path() has finished, because a segment passed to path() is
    // percent-encoded and its "?" and "=" would no longer separate anything.
    const QString endpoint = base + QStringLiteral("?labId=") + queryValue(labId) + QStringLiteral("&keyword=") +
                             queryValue(keyword);
    return m_service.getList<LabPanelDoctor>(endpoint, &LabPanelDoctor::fromJson);
}

QFuture<ApiResponse<LabPanelDoctor>> LabApi::createLabPanelDoctor(const Json &doctor) const
{
    // Creation posts to the bare service base with no lab id in the address, so a lab can only be
    // named inside the body.
    const QString endpoint = path("panelDoctor", "");
    return m_service.post<LabPanelDoctor>(endpoint, doctor, &LabPanelDoctor::fromJson);
}

QFuture<ApiResponse<LabPanelDoctor>> LabApi::updateLabPanelDoctor(const QString &doctorId, const Json &doctor) const
{
    const QString endpoint = path("panelDoctor", "", {doctorId});
    return m_service.put<LabPanelDoctor>(endpoint, doctor, &LabPanelDoctor::fromJson);
}

QFuture<ApiResponse<Json>> LabApi::hardDeleteLabPanelDoctor(const QString &doctorId) const
{
    // The doctor id alone selects the record, as no lab id is sent. The answer's data stays raw
    // JSON because no reader is passed.
    const QString endpoint = path("panelDoctor", "", {QStringLiteral("hard"), doctorId});
    return m_service.del(endpoint);
}

} // namespace velto

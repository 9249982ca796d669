// The order area's small clients: one or two calls each, URLs from the registry.

#include "order/data_api.h"
#include "order/file_api.h"
#include "order/invoice_api.h"
#include "order/location_api.h"
#include "order/receipt_api.h"
#include "order/registry_path.h"
#include "order/sla_api.h"
#include "order/support_api.h"

#include "app_config.h"

#include <nlohmann/json.hpp>

namespace velto {

using registry_path::base;
using registry_path::full;
using registry_path::segment;

namespace {
// Used by each constructor below, so that m_config is never null and the methods can dereference
// it directly. The client does not own the config, and one passed in must outlive it.
AppConfig *configOr(AppConfig *config)
{
    return config ? config : &AppConfig::instance();
}
} // namespace

SlaApi::SlaApi(ApiService service, AppConfig *config) : m_service(std::move(service)), m_config(configOr(config)) {}

// The order id follows the service's base path directly, with no sub-key between them.
QFuture<ApiResponse<SLAStatus>> SlaApi::getSlaStatus(const QString &orderId) const
{
    return m_service.get<SLAStatus>(base(*m_config, "sla") + segment(orderId), &SLAStatus::fromJson);
}

InvoiceApi::InvoiceApi(ApiService service, AppConfig *config)
    : m_service(std::move(service)), m_config(configOr(config))
{
}

// The order id travels only in the path. The body is an explicit empty object because a default
// Json would be sent as null.
QFuture<ApiResponse<Invoice>> InvoiceApi::generateInvoice(const QString &orderId) const
{
    return m_service.post<Invoice>(full(*m_config, "invoice", "generateInvoice") + QStringLiteral("/LAB_ORDER") +
                                       segment(orderId),
                                   Json::object(), &Invoice::fromJson);
}

ReceiptApi::ReceiptApi(ApiService service, AppConfig *config)
    : m_service(std::move(service)), m_config(configOr(config))
{
}

// Same request shape as generateInvoice under other registry keys. The answer goes through the
// same parser, so a change to Invoice::fromJson affects both.
QFuture<ApiResponse<Invoice>> ReceiptApi::generateReceipt(const QString &orderId) const
{
    return m_service.post<Invoice>(full(*m_config, "receipt", "generateReceipt") + QStringLiteral("/LAB_ORDER") +
                                       segment(orderId),
                                   Json::object(), &Invoice::fromJson);
}

// Set during static initialization, so static initializers in other source files must not rely on
// it.
const QString FileApi::notConfigured = QStringLiteral("File upload endpoint not configured");

FileApi::FileApi(ApiService service, AppConfig *config) : m_service(std::move(service)), m_config(configOr(config)) {}

QFuture<ApiResponse<File>> FileApi::upload(const MultipartForm &form) const
{
    // Guarded: an upload to a "null" path would carry the file to the wrong place.
    const auto endpoint = m_config->getFullEndpoint(QStringLiteral("file"), QStringLiteral("upload"));
    // Tests the optional itself, because full() would already have turned a missing entry into the
    // text "null". The error is carried by the future, not thrown, so callers handle it where they
    // handle a failed request, and it keeps its ApiError type.
    if (!endpoint)
        return QtFuture::makeExceptionalFuture<ApiResponse<File>>(std::make_exception_ptr(ApiError(notConfigured)));
    return m_service.uploadFile<File>(*endpoint, form, &File::fromJson);
}

// Has no guard like the one in upload: without the registry entry the request goes to "null/" and
// the file id.
QFuture<ApiResponse<FileBase64>> FileApi::getFileBase64(const QString &fileId) const
{
    return m_service.get<FileBase64>(full(*m_config, "file", "getBase64") + segment(fileId), &FileBase64::fromJson);
}

LocationApi::LocationApi(ApiService service, AppConfig *config)
    : m_service(std::move(service)), m_config(configOr(config))
{
}

// Reading and updating a position use separate sub-keys, so their paths are configured
// independently.
QFuture<ApiResponse<LiveLocation>> LocationApi::getLocation(const QString &userId) const
{
    return m_service.get<LiveLocation>(full(*m_config, "location", "getLocation") + segment(userId),
                                       &LiveLocation::fromJson);
}

// The position's fields are not checked, and no parser is passed, so the answer's data stays plain
// Json.
QFuture<ApiResponse<Json>> LocationApi::updateLocation(const QString &userId, const Json &position) const
{
    return m_service.put(full(*m_config, "location", "updateLocation") + segment(userId), position);
}

SupportApi::SupportApi(ApiService service, AppConfig *config)
    : m_service(std::move(service)), m_config(configOr(config))
{
}

// The future holds the ticket without an ApiResponse around it, so a failed request has to be
// caught on the future.
QFuture<SupportTicketResponse> SupportApi::createSupportTicket(const Json &ticket) const
{
    return m_service.postAny<SupportTicketResponse>(base(*m_config, "support") + QStringLiteral("/tickets"), ticket,
                                                    &SupportTicketResponse::fromJson);
}

DataApi::DataApi(ApiService service, AppConfig *config) : m_service(std::move(service)), m_config(configOr(config)) {}

QFuture<QList<OptionCollection>> DataApi::getOrderOptions() const
{
    return m_service.getList<OptionCollection>(full(*m_config, "orderConfig", "options") + QStringLiteral("/labOrder"),
                                               &OptionCollection::fromJson);
}

// Only the base path comes from the registry; the rest is fixed here, unlike getOrderOptions,
// which also takes its "options" part from the registry.
QFuture<QList<OptionCollection>> DataApi::getCatalogOptions() const
{
    return m_service.getList<OptionCollection>(base(*m_config, "catalog") + QStringLiteral("/data/options/labTest"),
                                               &OptionCollection::fromJson);
}

} // namespace velto

/*
 * Turns each catalogue operation into a request on the shared ApiService and returns its future.
 * Searches, single tests and mapping edits take their address from the registry through path(),
 * while import, export and discount calls get a base from bulkBase() and append fixed paths to it.
 * Reader functions passed along with a request turn the reply into typed results. Nothing is
 * remembered between calls, so they may be made in any order.
 */
#include "catalog_api.h"

#include "app_config.h"
#include "discount_log_envelope.h"
#include "order/registry_path.h"
#include "url_encoding.h"

#include <QFile>
#include <QFileInfo>

#include <nlohmann/json.hpp>

namespace velto {

namespace {

constexpr const char *kService = "catalog";

// The bulk calls check the catalogue base first and send nothing without it.
template <typename T>
QFuture<ApiResponse<T>> notConfiguredAnswer()
{
    // The future is already finished and holds the failure as a value, so callers handle it like a
    // server's refusal, without catching an exception.
    return QtFuture::makeReadyFuture(ApiResponse<T>::failure(CatalogApi::notConfigured));
}

// A registry entry that is missing reads "null" and the request still goes out.
QString path(const AppConfig &config, const char *subKey, std::initializer_list<QString> ids = {})
{
    // Ids are appended in list order, so {labId, testId} puts the lab before the test.
    QString out = registry_path::full(config, kService, subKey);
    for (const QString &id : ids)
        out += registry_path::segment(id);
    return out;
}

} // namespace

// Carried by the import and discount failures; the exports return bare bytes and have no room for
// it.
const QString CatalogApi::notConfigured = QStringLiteral("Catalog endpoint not configured");

// A null config falls back to the shared instance, so the methods dereference m_config unchecked.
// A config passed in is not copied and must outlive this object.
CatalogApi::CatalogApi(ApiService service, AppConfig *config)
    : m_service(std::move(service)), m_config(config ? config : &AppConfig::instance())
{
}

// Looked up on each call rather than kept. An empty optional means no base, so callers test it
// before dereferencing.
std::optional<QString> CatalogApi::bulkBase() const
{
    return m_config->getEndpoint(QLatin1String(kService));
}

QFuture<ApiResponse<SearchResponse>> CatalogApi::getLabTests(const Json &search) const
{
    const QString endpoint = path(*m_config, "searchLabTest");
    return m_service.post<SearchResponse>(endpoint, search, &SearchResponse::fromJson);
}

QFuture<ApiResponse<LabTest>> CatalogApi::getLabTest(const QString &labId, const QString &testId) const
{
    const QString endpoint = path(*m_config, "getLabTest", {labId, testId});
    return m_service.get<LabTest>(endpoint, &LabTest::fromJson);
}

QFuture<ApiResponse<Json>> CatalogApi::mapLabTest(const Json &mapping) const
{
    const QString endpoint = path(*m_config, "mapLabTest");
    return m_service.post(endpoint, mapping);
}

// The ids in the path say everything and the body is an empty object: no wanted state is sent, so
// a caller cannot ask for on or off.
QFuture<ApiResponse<Json>> CatalogApi::toggleLabTestMapping(const QString &labId, const QString &mappingId) const
{
    const QString endpoint = path(*m_config, "toggleMapping", {labId, mappingId});
    return m_service.put(endpoint, Json::object());
}

QFuture<ApiResponse<Json>> CatalogApi::deleteLabTestMapping(const QString &labId, const QString &mappingId) const
{
    const QString endpoint = path(*m_config, "deleteLabTestMapping", {labId, mappingId});
    return m_service.del(endpoint);
}

// The base is checked before the file is opened, so without one the answer is the configuration
// failure even when the file is missing too.
QFuture<ApiResponse<ImportResult>> CatalogApi::importMappings(const QString &labId, const QString &department,
                                                              const QString &filePath, bool validateOnly) const
{
    const auto base = bulkBase();
    if (!base)
        return notConfiguredAnswer<ImportResult>();
    QFile file(filePath);
    // Unlike a missing base, an unreadable file gives a future holding an exception: callers need
    // onFailed, or result() throws.
    if (!file.open(QIODevice::ReadOnly)) {
        return QtFuture::makeExceptionalFuture<ApiResponse<ImportResult>>(
            std::make_exception_ptr(ApiError(QStringLiteral("Cannot read %1: %2").arg(filePath, file.errorString()))));
    }
    // The file is read whole into memory before the call returns, and only its base name is sent:
    // /tmp/a/tests.csv goes as tests.csv.
    MultipartForm form;
    form.addFile(QStringLiteral("file"), QFileInfo(filePath).fileName(), file.readAll());
    // For LAB-001, department Bio and validateOnly true this ends in
    // /lab-test/mapping/import/LAB-001?department=Bio&validateOnly=true.
    const QString endpoint = *base + QStringLiteral("/lab-test/mapping/import/") + pathSegment(labId) +
                             QStringLiteral("?department=") + queryValue(department) +
                             QStringLiteral("&validateOnly=") +
                             (validateOnly ? QStringLiteral("true") : QStringLiteral("false"));
    // The upload verb answers a body whose "success" is false as a failure with its
    // message; a counter written as a real fails ImportResult's reader, and so the call.
    return m_service.uploadFile<ImportResult>(endpoint, form, &ImportResult::fromJson);
}

// Shared by the three exports, which differ only in kind. Without a base the result is an empty
// array, with no message to explain it.
QFuture<QByteArray> CatalogApi::exportBytes(const char *kind, const QString &labId, const QString &department) const
{
    const auto base = bulkBase();
    if (!base)
        return QtFuture::makeReadyFuture(QByteArray());
    // The kind is inserted as it stands, so it must be a plain path word: "filled" with LAB-001
    // gives /lab-test/mapping/export/filled/LAB-001.
    const QString endpoint = *base + QStringLiteral("/lab-test/mapping/export/") + QLatin1String(kind) + u'/' +
                             pathSegment(labId);
    return m_service.downloadFile(endpoint, {{QStringLiteral("department"), department}});
}

QFuture<QByteArray> CatalogApi::exportEmptyTemplate(const QString &labId, const QString &department) const
{
    return exportBytes("template", labId, department);
}

QFuture<QByteArray> CatalogApi::exportFilledData(const QString &labId, const QString &department) const
{
    return exportBytes("filled", labId, department);
}

QFuture<QByteArray> CatalogApi::exportAllData(const QString &labId, const QString &department) const
{
    return exportBytes("all", labId, department);
}

QFuture<ApiResponse<BulkDiscountResult>> CatalogApi::applyBulkDiscount(const BulkDiscountRequest &request) const
{
    const auto base = bulkBase();
    if (!base)
        return notConfiguredAnswer<BulkDiscountResult>();
    return m_service.post<BulkDiscountResult>(*base + QStringLiteral("/lab-test/map/bulk-discount"), request.toJson(),
                                              &BulkDiscountResult::fromJson);
}

QFuture<ApiResponse<DiscountLogPage>> CatalogApi::getDiscountLogs(const QString &labId, int page) const
{
    const auto base = bulkBase();
    if (!base)
        return notConfiguredAnswer<DiscountLogPage>();
    // arg() applies to the query literal alone, so percent signs in an encoded id are not taken
    // for place markers. The page number is passed on unchecked, with 20 entries to a page.
    const QString endpoint = *base + QStringLiteral("/lab-test/map/discount-logs/") + pathSegment(labId) +
                             QStringLiteral("?page=%1&pageSize=20").arg(page);
    // The reader builds the whole ApiResponse, not just its data. A handler without parameters
    // catches every exception, so callers get one fixed message and the original error is dropped;
    // a cancelled future does not pass through it.
    return m_service.getAnyAsIs<ApiResponse<DiscountLogPage>>(endpoint, &discountLogPageEnvelope).onFailed([] {
        return ApiResponse<DiscountLogPage>::failure(discountLogsFailure);
    });
}

QFuture<ApiResponse<DiscountLogDetail>> CatalogApi::getDiscountLog(const QString &labId, const QString &logId,
                                                                   int page) const
{
    const auto base = bulkBase();
    if (!base)
        return notConfiguredAnswer<DiscountLogDetail>();
    // The ids are single encoded segments, so the query below is the only one.
    const QString endpoint = *base + QStringLiteral("/lab-test/map/discount-logs/") + pathSegment(labId) + u'/' +
                             pathSegment(logId) + QStringLiteral("?page=%1&pageSize=20").arg(page);
    // Failures become values as in getDiscountLogs, but with the message for a single log.
    return m_service.getAnyAsIs<ApiResponse<DiscountLogDetail>>(endpoint, &discountLogDetailEnvelope).onFailed([] {
        return ApiResponse<DiscountLogDetail>::failure(discountLogFailure);
    });
}

} // namespace velto

#pragma once

#include "api_service.h"
#include "bulk_discount.h"
#include "import_result.h"
#include "lab_test.h"
#include "search_response.h"

#include <optional>

namespace velto {

class AppConfig;

// Client of the test catalogue service (registry key "catalog"): the lab's catalogue
// search, one test, mapping a test, bulk mapping by spreadsheet, and bulk discounts on
// the lab's mappings with their logs. Build one per call.
//
// A missing registry entry of a catalogue operation reads "null" in the URL and the
// request still goes out; the bulk operations check the catalogue base first and
// answer "Catalog endpoint not configured" (the exports an empty byte array) unsent.
class CatalogApi
{
public:
    explicit CatalogApi(ApiService service = ApiService(), AppConfig *config = nullptr);

    static const QString notConfigured; // "Catalog endpoint not configured"

    // Rows are read as LabTestList by the caller.
    QFuture<ApiResponse<SearchResponse>> getLabTests(const Json &search) const;
    QFuture<ApiResponse<LabTest>> getLabTest(const QString &labId, const QString &testId) const;
    // The body is sent unchanged (LabTestMappingRequest::toJson builds it).
    QFuture<ApiResponse<Json>> mapLabTest(const Json &mapping) const;
    QFuture<ApiResponse<Json>> toggleLabTestMapping(const QString &labId, const QString &mappingId) const;
    QFuture<ApiResponse<Json>> deleteLabTestMapping(const QString &labId, const QString &mappingId) const;

    // Uploads the spreadsheet at filePath as the one multipart field "file". Fails (the
    // future's ApiError) only when the file cannot be read, before anything is sent.
    QFuture<ApiResponse<ImportResult>> importMappings(const QString &labId, const QString &department,
                                                      const QString &filePath, bool validateOnly) const;
    // The spreadsheet's bytes; empty on any failure.
    QFuture<QByteArray> exportEmptyTemplate(const QString &labId, const QString &department) const;
    QFuture<QByteArray> exportFilledData(const QString &labId, const QString &department) const;
    QFuture<QByteArray> exportAllData(const QString &labId, const QString &department) const;

    // Bulk discounts on the lab's mappings and their logs (20 to a page). The logs come
    // as raw bodies whose envelopes are assembled here; any failure answers "Failed to
    // load discount logs" / "Failed to load discount log".
    QFuture<ApiResponse<BulkDiscountResult>> applyBulkDiscount(const BulkDiscountRequest &request) const;
    QFuture<ApiResponse<DiscountLogPage>> getDiscountLogs(const QString &labId, int page) const;
    QFuture<ApiResponse<DiscountLogDetail>> getDiscountLog(const QString &labId, const QString &logId, int page) const;

private:
    // The catalogue base with one trailing "/" removed; none when not configured.
    std::optional<QString> bulkBase() const;
    QFuture<QByteArray> exportBytes(const char *kind, const QString &labId, const QString &department) const;

    ApiService m_service;
    AppConfig *m_config;
};

} // namespace velto

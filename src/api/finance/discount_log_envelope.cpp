/*
 * Turns the raw bodies of the two discount-log calls into typed envelopes. Each builder checks
 * that the body is an object, picks "data", "success" and "message" through small readers that
 * throw on a wrong type, and hands the data to the record's fromJson. The detail builder first
 * folds a flat payload into the nested shape. A standard exception from any of these steps lands
 * in the builder's catch, which logs the cause and answers a failure envelope with a fixed text.
 */
#include "discount_log_envelope.h"

#include <nlohmann/json.hpp>

#include <QLoggingCategory>

#include <array>

namespace velto {

Q_LOGGING_CATEGORY(lcDiscountLogs, "velto.finance")

const QString discountLogsFailure = QStringLiteral("Failed to load discount logs");
const QString discountLogFailure = QStringLiteral("Failed to load discount log");

namespace {

// The keys of a log summary, in the order the summary is built.
constexpr std::array<const char *, 15> summaryKeys{
    "id",
    "labId",
    "providerId",
    "discountType",
    "department",
    "serviceTypes",
    "testSubTypes",
    "testIds",
    "mappingIds",
    "appliedDiscounts",
    "totalMappings",
    "updatedMappings",
    "skippedMappings",
    "errors",
    "dateCreated",
};

// The pointer borrows from the object, so it holds only while that object lives unchanged. A key
// present with a JSON null gives a non-null pointer, which is why callers test is_null() as well.
const Json *member(const Json &object, const char *key)
{
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// "success": a boolean or null (null and absent are false).
bool successOf(const Json &body)
{
    const Json *v = member(body, "success");
    if (!v || v->is_null())
        return false;
    if (!v->is_boolean())
        throw std::runtime_error("success is not a boolean");
    return v->get<bool>();
}

// "message": a text or null.
std::optional<QString> messageOf(const Json &body)
{
    const Json *v = member(body, "message");
    if (!v || v->is_null())
        return std::nullopt;
    if (!v->is_string())
        throw std::runtime_error("message is not a text");
    return QString::fromStdString(v->get<std::string>());
}

// "data": an object or null.
const Json *dataOf(const Json &body)
{
    const Json *v = member(body, "data");
    if (!v || v->is_null())
        return nullptr;
    if (!v->is_object())
        throw std::runtime_error("data is not an object");
    return v;
}

void logFailure(const char *what, const std::exception &e)
{
    qCWarning(lcDiscountLogs).noquote() << what << QString::fromUtf8(e.what());
}

} // namespace

Json normalizeDiscountLogDetail(const Json &payload)
{
    // A "summary" that is present but null counts as flat, so the summary is then rebuilt from the
    // top-level keys.
    if (const Json *summary = member(payload, "summary"); summary && !summary->is_null())
        return payload;
    Json summary = Json::object();
    for (const char *key : summaryKeys) {
        // Absent summary keys stay absent, while absent paging keys below are written as null. For
        // example {"id": 7, "page": 2} becomes {"summary": {"id": 7}, "items": null, "page": 2,
        // "pageSize": null, "totalItems": null, "totalPages": null}.
        if (const Json *v = member(payload, key))
            summary[key] = *v;
    }
    Json out = Json::object();
    out["summary"] = std::move(summary);
    for (const char *key : {"items", "page", "pageSize", "totalItems", "totalPages"}) {
        const Json *v = member(payload, key);
        out[key] = v ? *v : Json(nullptr);
    }
    return out;
}

ApiResponse<DiscountLogPage> discountLogPageEnvelope(const Json &body)
{
    try {
        if (!body.is_object())
            throw std::runtime_error("the answer is not a JSON object");
        const Json *data = dataOf(body);
        DiscountLogPage page = DiscountLogPage::fromJson(data ? *data : Json::object());
        return {successOf(body), messageOf(body).value_or(QString()), std::move(page)};
    } catch (const std::exception &e) {
        logFailure("Discount logs do not read:", e);
        return ApiResponse<DiscountLogPage>::failure(discountLogsFailure);
    }
}

ApiResponse<DiscountLogDetail> discountLogDetailEnvelope(const Json &body)
{
    try {
        if (!body.is_object())
            throw std::runtime_error("the answer is not a JSON object");
        const Json *data = dataOf(body);
        // This envelope can carry success true with no record, so a caller must test the data as
        // well as the flag.
        if (!data)
            return {successOf(body), messageOf(body).value_or(QStringLiteral("No data")), std::nullopt};
        DiscountLogDetail detail = DiscountLogDetail::fromJson(normalizeDiscountLogDetail(*data));
        return {successOf(body), messageOf(body).value_or(QString()), std::move(detail)};
    } catch (const std::exception &e) {
        logFailure("Discount log does not read:", e);
        return ApiResponse<DiscountLogDetail>::failure(discountLogFailure);
    }
}

} // namespace velto

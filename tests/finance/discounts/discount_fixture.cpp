/*
 * Puts paged discount-log answers on the stub backend for the tests to load. Each function
 * registers one GET handler that reads the page from the request's query, builds just the rows of
 * that page and wraps them in an envelope. The list of logs counts its pages from 1, the items of
 * a single log from 0.
 */
#include "discount_harness.h"
#include "stub_backend.h"

#include <nlohmann/json.hpp>

namespace velto::test {

namespace {

using Json = nlohmann::ordered_json;

// Odd rows are FIXED and even ones PERCENTAGE, so a page of two or more rows shows both types.
Json logRow(int i)
{
    return Json{{"id", "dl-" + std::to_string(i)},
                {"discountType", i % 2 ? "FIXED" : "PERCENTAGE"},
                {"appliedDiscounts", Json{{"LAB_VISIT", 10.0}}},
                {"totalMappings", i},
                {"updatedMappings", i},
                {"skippedMappings", 0},
                {"dateCreated", "2026-12-01T10:00:00Z"}};
}

} // namespace

void serveLogs(StubBackend &stub, int count)
{
    stub.on("GET", DiscountHarness::logsPath(), [count](const RecordedRequest &r) {
        const int page = r.query.queryItemValue("page").toInt();
        Json logs = Json::array();
        // With 45 logs, page 3 covers i = 40 to 44; page 4 gives an empty array.
        for (int i = (page - 1) * 20; i < count && i < page * 20; ++i)
            logs.push_back(logRow(i));
        // The page count rounds up: 45 logs make 3 pages, 0 logs make 0.
        return StubReply::envelope(QByteArray::fromStdString(Json{
            {"logs", logs}, {"page", page}, {"pageSize", 20}, {"totalItems", count}, {"totalPages", (count + 19) / 20}}
                                                                 .dump()));
    });
}

void serveLog(StubBackend &stub, int count, Reports reports, bool flat, QList<int> failing)
{
    // The lambda's captures are const, so the list sits behind a pointer: a removal then lasts
    // into later requests.
    auto refused = std::make_shared<QList<int>>(failing);
    stub.on("GET", DiscountHarness::logPath("dl-x"), [=](const RecordedRequest &r) {
        const int page = r.query.queryItemValue("page").toInt();
        if (refused->removeOne(page))
            return StubReply::json(R"({"success":false,"message":"","data":null})");
        Json items = Json::array();
        for (int i = page * 20; i < count && i < (page + 1) * 20; ++i)
            items.push_back(Json{{"mappingId", "m-" + std::to_string(i)},
                                 {"testName", "Test " + std::to_string(i)},
                                 {"serviceType", "LAB_VISIT"},
                                 {"newOfferPrice", 100.0 + i}});
        const Json summary{{"id", "dl-x"}, {"discountType", "PERCENTAGE"}, {"totalMappings", count}};
        Json data{{"items", items},
                  {"page", reports == Reports::AskedPage ? page : page + 1},
                  {"pageSize", 20},
                  {"totalItems", count},
                  {"totalPages", (count + 19) / 20}};
        // Merges id, discountType and totalMappings in beside the items.
        if (flat)
            data.update(summary);
        else if (page == 0)
            data["summary"] = summary;
        return StubReply::envelope(QByteArray::fromStdString(data.dump()));
    });
}

} // namespace velto::test

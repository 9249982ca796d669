/*
 * Puts settlement answers on the stub backend that the demo data does not offer. One function
 * makes up a list of settlements and answers searches with filtering and paging; the other wraps
 * the demo's answer for one settlement and merges a test's changes into it. Both replace routes on
 * the stub they are given, so they are called after the demo is installed.
 */
#include "finance_harness.h"
#include "stub_backend.h"

#include <nlohmann/json.hpp>

namespace velto::test {

namespace {
using Json = nlohmann::ordered_json;
} // namespace

void serveSettlementPages(StubBackend &stub, int count, const QList<QByteArray> &odd)
{
    static const char *statuses[] = {"PENDING", "FAILED", "COMPLETED", "PROCESSING"};
    static const char *directions[] = {"LAB_TO_VELTO", "VELTO_TO_LAB", "VELTO_TO_LAB", "ZERO"};
    Json rows = Json::array();
    for (int i = 0; i < count; ++i) {
        char id[16], ref[24], day[16];
        std::snprintf(id, sizeof id, "stl-f%02d", i + 1);
        std::snprintf(ref, sizeof ref, "STL/F/%02d", i + 1);
        // The months run down from December: index 0 gives 12, index 11 gives 01 and index 12
        // starts at 12 again.
        std::snprintf(day, sizeof day, "2026-%02d-28", 12 - i % 12);
        rows.push_back(Json{{"id", id},
                            {"settlementReferenceNo", ref},
                            {"labId", "LAB-001"},
                            {"settlementPeriodStart", "2026-03-01"},
                            {"settlementPeriodEnd", "2026-03-31"},
                            {"status", statuses[i % 4]},
                            {"settlementDirection", directions[i % 4]},
                            {"createdAt", std::string(day) + "T10:00:00.000Z"}});
    }
    // Odd rows replace made-up ones from the top; those beyond the count are dropped.
    for (qsizetype i = 0; i < odd.size() && i < qsizetype(rows.size()); ++i)
        rows[size_t(i)] = Json::parse(odd.at(i).toStdString());
    stub.on("POST", FinanceHarness::searchPath(), [rows](const RecordedRequest &r) {
        const Json body = Json::parse(r.body.toStdString());
        const int page = body.value("pageNumber", 1);
        const int size = body.value("pageSize", 10);
        Json shown = Json::array();
        int total = 0;
        for (const auto &row : rows) {
            // The request must carry "status", if only as null for no filter. Rows that are not
            // objects pass any filter.
            if (!body["status"].is_null() && row.is_object() && row.value("status", Json()) != body["status"])
                continue;
            // The total counts matching rows before this one: page 3 of ten takes 20 to 29.
            if (total >= (page - 1) * size && total < page * size)
                shown.push_back(row);
            ++total;
        }
        const Json answer{
            {"success", true},
            {"message", ""},
            {"data",
             {{"pageNo", page}, {"totalCount", total}, {"totalPages", (total + size - 1) / size}, {"rows", shown}}}};
        return StubReply::json(QByteArray::fromStdString(answer.dump()));
    });
}

void serveSettlement(StubBackend &stub, const QByteArray &patch)
{
    // The demo's own answer, shaped by the test.
    const StubHandler demo = stub.handler("GET", FinanceHarness::settlementPath(QStringLiteral("stl-0043")));
    stub.on("GET", FinanceHarness::settlementPath(QStringLiteral("stl-x")), [demo, patch](const RecordedRequest &r) {
        RecordedRequest asDemo = r;
        // The demo's handler is given its own path back.
        asDemo.path = FinanceHarness::settlementPath(QStringLiteral("stl-0043"));
        Json settlement = Json::parse(demo(asDemo).body.toStdString());
        settlement.merge_patch(Json::parse(patch.toStdString()));
        return StubReply::json(QByteArray::fromStdString(settlement.dump()));
    });
}

} // namespace velto::test

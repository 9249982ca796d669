// Reading and writing a search page of 1,000 User rows (about 1 MB of JSON) through the
// record engine, against nlohmann's own parse and dump of the same text. Reading goes the
// way the clients go: parse, SearchResponse, then each row as a User. Writing writes the
// page with typed rows straight to text (toJsonText), and also through a tree.
// Build with optimisation (CMAKE_BUILD_TYPE=Release) for numbers that mean anything.
#include "record.h"
#include "search_response.h"
#include "user.h"

#include "bench_timing.h"

#include <nlohmann/json.hpp>

#include <QTextStream>

#include <algorithm>
#include <functional>

using namespace velto;
using Json = nlohmann::ordered_json;

// The same page with its rows typed, so that writing it writes every User through the
// engine. (SearchResponse itself keeps rows as raw JSON for the callers to read.)
struct UserPage
{
    qint64 pageNo = 0;
    qint64 totalCount = 0;
    qint64 totalPages = 0;
    std::optional<QList<User>> rows;
    VELTO_RECORD(UserPage);
};

auto UserPage::fields()
{
    return std::tuple{
        field(&UserPage::pageNo, "pageNo"),
        field(&UserPage::totalCount, "totalCount"),
        field(&UserPage::totalPages, "totalPages"),
        field(&UserPage::rows, "rows"),
    };
}
VELTO_DEFINE_RECORD(UserPage)

namespace {

constexpr int kRows = 1000;
constexpr int kRuns = 15;

// Rows carry exactly User's keys, so the written page is the same text as the one read.
std::string makePage()
{
    static const char *const kRoles[] = {"LAB_ADMIN",   "LAB_ASSISTANT", "PHLEBOTOMIST", "FIELD_TECHNICIAN",
                                         "PATHOLOGIST", "RADIOLOGIST",   "CARDIOLOGIST", "NEUROLOGIST"};
    Json rows = Json::array();
    for (int i = 0; i < kRows; ++i) {
        const std::string n = std::to_string(i);
        Json roles = Json::array();
        for (int r = 0; r < 24; ++r)
            roles.push_back(std::string("LAB_") + n + "_" + kRoles[(i + r) % 8]);
        rows.push_back(Json{
            {"id", "5f0c6a3e-1b7d-4c2e-9a51-" + std::string(12 - n.size(), '0') + n},
            {"name", "Aarav Raghunathan Venkataraman " + n},
            {"firstName", "Aarav"},
            {"lastName", "Raghunathan Venkataraman"},
            {"email", "aarav.raghunathan." + n + "@city-diagnostics.example.test"},
            {"phone", "98" + std::string(8 - std::min<size_t>(8, n.size()), '4') + n},
            {"status", i % 7 ? "ACTIVE" : "PENDING_VERIFICATION"},
            {"roles", roles},
            {"password", nullptr},
            {"roleLabel", "Lab Admin, Pathologist — Indiranagar branch (₹ collections)"},
        });
    }
    Json page = {{"pageNo", 0}, {"totalCount", kRows * 3}, {"totalPages", 3}, {"rows", rows}};
    return page.dump();
}

} // namespace

int main()
{
    QTextStream out(stdout);
    const std::string text = makePage();
    const Json parsed = Json::parse(text);

    size_t sink = 0;
    const double bareParse = bestOf(kRuns, [&] { sink += Json::parse(text).size(); });
    QList<User> users;
    const double read = bestOf(kRuns, [&] {
        const SearchResponse page = SearchResponse::fromJson(Json::parse(text));
        users = page.rowsAs<User>();
    });

    const double bareDump = bestOf(kRuns, [&] { sink += parsed.dump().size(); });
    const UserPage typed{0, kRows * 3, 3, users};
    std::string written;
    const double write = bestOf(kRuns, [&] { written = typed.toJsonText(); });
    // For comparison: building the JSON tree first, then dumping it.
    std::string dumpedTree;
    const double writeTree = bestOf(kRuns, [&] { dumpedTree = typed.toJson().dump(); });

    if (users.size() != kRows || written != text || dumpedTree != text)
        qFatal("the page did not survive the round trip");

    out << "page: " << kRows << " User rows, " << text.size() / 1024 << " KiB (best of " << kRuns << " runs)\n";
    out << QStringLiteral("read : %1 ms   bare parse: %2 ms   ratio %3 (goal <= 2)\n")
               .arg(read, 0, 'f', 2)
               .arg(bareParse, 0, 'f', 2)
               .arg(read / bareParse, 0, 'f', 2);
    out << QStringLiteral("write: %1 ms   bare dump : %2 ms   ratio %3 (goal <= 2)\n")
               .arg(write, 0, 'f', 2)
               .arg(bareDump, 0, 'f', 2)
               .arg(write / bareDump, 0, 'f', 2);
    out << QStringLiteral("write through a JSON tree: %1 ms   ratio %2\n")
               .arg(writeTree, 0, 'f', 2)
               .arg(writeTree / bareDump, 0, 'f', 2);
    return sink == 0 ? 1 : 0;
}

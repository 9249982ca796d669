// Reading the order list and full orders the way the clients do, against nlohmann's bare
// parse of the same text: a search page of 1,000 LabOrderListItem rows (parse, page, each
// row read) and a list of 200 full LabOrderItem records made from the fixture. Writing
// each back is timed too, against the bare dump.
// Build with optimisation (CMAKE_BUILD_TYPE=Release) for numbers that mean anything.
#include "order/lab_order_item.h"
#include "order/lab_order_list_item.h"
#include "search_response.h"

#include "bench_timing.h"

#include <nlohmann/json.hpp>

#include <QFile>
#include <QTextStream>

#include <algorithm>
#include <functional>

using namespace velto;
using Json = nlohmann::ordered_json;

namespace {

constexpr int kRows = 1000;
constexpr int kOrders = 200;
constexpr int kRuns = 15;

Json fixture(const char *name)
{
    QFile file(QStringLiteral(VELTO_TEST_DATA_DIR "/orders/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("fixture %s not found", name);
    return Json::parse(file.readAll().toStdString());
}

std::string orderId(int i)
{
    const std::string n = std::to_string(100000 + i);
    return "ORD-2026-" + n;
}

// Rows alternate between the page fixture's two rows, each with its own id and name.
std::string makePage()
{
    const Json sample = fixture("order_list_page.json");
    Json rows = Json::array();
    for (int i = 0; i < kRows; ++i) {
        Json row = sample["rows"][size_t(i % 2)];
        row["id"] = orderId(i);
        row["patientName"] = row["patientName"].get<std::string>() + " " + std::to_string(i);
        rows.push_back(std::move(row));
    }
    return Json{{"pageNo", 1}, {"totalCount", kRows * 4}, {"totalPages", 4}, {"rows", rows}}.dump();
}

std::string makeOrders()
{
    const Json full = fixture("order_full.json");
    Json orders = Json::array();
    for (int i = 0; i < kOrders; ++i) {
        Json order = full;
        order["id"] = orderId(i);
        orders.push_back(std::move(order));
    }
    return orders.dump();
}

QString line(const char *what, double ours, double bare, const char *bareName)
{
    return QStringLiteral("%1: %2 ms   %3: %4 ms   ratio %5\n")
        .arg(QLatin1String(what))
        .arg(ours, 0, 'f', 2)
        .arg(QLatin1String(bareName))
        .arg(bare, 0, 'f', 2)
        .arg(ours / bare, 0, 'f', 2);
}

} // namespace

int main()
{
    QTextStream out(stdout);
    size_t sink = 0;

    const std::string pageText = makePage();
    const double pageBare = bestOf(kRuns, [&] { sink += Json::parse(pageText).size(); });
    QList<LabOrderListItem> rows;
    const double pageRead = bestOf(
        kRuns, [&] { rows = SearchResponse::fromJson(Json::parse(pageText)).rowsAs<LabOrderListItem>(); });
    const Json pageParsed = Json::parse(pageText);
    const double pageBareDump = bestOf(kRuns, [&] { sink += pageParsed["rows"].dump().size(); });
    std::string rowsText;
    const double pageWrite = bestOf(kRuns, [&] {
        rowsText = "[";
        for (qsizetype i = 0; i < rows.size(); ++i) {
            if (i)
                rowsText += ',';
            rows[i].appendJsonText(rowsText);
        }
        rowsText += ']';
    });

    const std::string ordersText = makeOrders();
    const double ordersBare = bestOf(kRuns, [&] { sink += Json::parse(ordersText).size(); });
    QList<LabOrderItem> orders;
    const double ordersRead = bestOf(kRuns, [&] {
        const Json parsed = Json::parse(ordersText);
        orders.clear();
        orders.reserve(qsizetype(parsed.size()));
        for (const Json &o : parsed)
            orders.append(LabOrderItem::fromJson(o));
    });
    const Json ordersParsed = Json::parse(ordersText);
    const double ordersBareDump = bestOf(kRuns, [&] { sink += ordersParsed.dump().size(); });
    std::string ordersWritten;
    const double ordersWrite = bestOf(kRuns, [&] {
        ordersWritten = "[";
        for (qsizetype i = 0; i < orders.size(); ++i) {
            if (i)
                ordersWritten += ',';
            orders[i].appendJsonText(ordersWritten);
        }
        ordersWritten += ']';
    });

    // The fixtures hold every key in order and reals in real form: the text survives.
    if (rows.size() != kRows || rowsText != pageParsed["rows"].dump() || orders.size() != kOrders ||
        ordersWritten != ordersText)
        qFatal("the orders did not survive the round trip");

    out << "list page: " << kRows << " LabOrderListItem rows, " << pageText.size() / 1024
        << " KiB; full orders: " << kOrders << " LabOrderItem, " << ordersText.size() / 1024 << " KiB (best of "
        << kRuns << " runs)\n";
    out << line("page read   ", pageRead, pageBare, "bare parse")
        << line("orders read ", ordersRead, ordersBare, "bare parse")
        << line("page write  ", pageWrite, pageBareDump, "bare dump ")
        << line("orders write", ordersWrite, ordersBareDump, "bare dump ") << "goal: read <= 2x the bare parse\n";
    return sink == 0 ? 1 : 0;
}

// The demo lab's finance: settlements with their statistics and configuration, a
// payment that can be recorded, the sales report and the bulk discount logs of "LAB-001".
#include "demo_data.h"
#include "demo_wire.h"
#include "stub_backend.h"

#include <nlohmann/json.hpp>

#include <QDateTime>
#include <QLocale>

#include <memory>

namespace velto::test {

namespace {

using Json = nlohmann::ordered_json;

using demo::text;

// A whole amount with commas between thousands, as the backend writes its ready texts.
std::string display(double amount)
{
    // The cast to qint64 drops the fraction instead of rounding, so 24570.9 gives "24,570". The
    // locale is named outright because the machine's own one could group digits differently.
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(qint64(amount)).toStdString();
}

// The usual success reply: the data goes into the demo envelope with its success flag true.
// Handlers that answer bare JSON call StubReply::json with text() instead.
StubReply succeeded(const Json &data, const char *message = "")
{
    return StubReply::json(demo::envelope(data, true, message));
}

// One order line of a settlement. netImpact is seen from the lab's side: of 400.0 collected by
// VELTO the commission is 50.0 and the lab gains 350.0, while 1450.0 collected by the lab itself
// costs it the commission, -181.25.
Json order(const char *id, const char *collectedBy, double amount)
{
    // The factor must stay in step with commissionPercent below and with commissionPercentage in
    // the settlement configuration, both written as 12.5.
    const double commission = amount * 0.125;
    // The string_view makes this compare the characters; two plain char pointers would be compared
    // by address.
    const bool velto = collectedBy == std::string_view("VELTO");
    return Json{{"orderId", id},
                {"paymentCollectedBy", collectedBy},
                {"providerOrderAmount", amount},
                {"commissionPercent", 12.5},
                {"veltoCommission", commission},
                {"netImpact", velto ? amount - commission : -commission}};
}

// A settlement in full; the direction and totals follow from its orders.
Json settlement(const char *id, const char *ref, const char *start, const char *end, const char *date,
                const char *status, const Json &orders)
{
    // Orders are summed in two groups by who took the money, since each group moves the balance in
    // the opposite direction.
    double veltoTotal = 0, veltoCommission = 0, labTotal = 0, labCommission = 0;
    int veltoCount = 0, labCount = 0;
    for (const auto &o : orders) {
        // Whatever is not exactly "VELTO" counts as collected by the lab.
        if (o["paymentCollectedBy"] == "VELTO") {
            veltoTotal += o["providerOrderAmount"].get<double>();
            veltoCommission += o["veltoCommission"].get<double>();
            ++veltoCount;
        } else {
            labTotal += o["providerOrderAmount"].get<double>();
            labCommission += o["veltoCommission"].get<double>();
            ++labCount;
        }
    }
    // VELTO owes the lab what it collected less commission, and the lab owes commission on what it
    // collected itself. For stl-0043 that is (400 - 50) - 618.75 = -268.75, so the lab pays; for
    // stl-0042 it is (5050 - 631.25) - 80 = 4338.75, so VELTO pays.
    const double net = (veltoTotal - veltoCommission) - labCommission;
    // The sign of net alone picks the direction. An empty order list leaves net at 0 and gives
    // "ZERO".
    const char *direction = net > 0 ? "VELTO_TO_LAB" : net < 0 ? "LAB_TO_VELTO" : "ZERO";
    // Tax is worked out on the commission for lab-collected orders alone. For stl-0043 it is
    // 618.75 * 0.18 = 111.375, which makes totalWithGst 730.125. The rate is repeated as gstRate
    // below, so change both together.
    const double gst = labCommission * 0.18;
    // The amount is given both signed and absolute, with the direction beside it. Payment,
    // processing and failure fields start as null but are present, so that installDemoFinance and
    // the payment handler merely overwrite them.
    return Json{{"id", id},
                {"settlementReferenceNo", ref},
                {"labId", "LAB-001"},
                {"labName", "Velto Diagnostics Indiranagar"},
                {"settlementPeriodStart", start},
                {"settlementPeriodEnd", end},
                {"settlementDate", date},
                {"settlementType", "MONTHLY"},
                {"status", status},
                {"settlementDirection", direction},
                {"totalVeltoCollectedAmount", veltoTotal},
                {"totalCommissionOnVeltoCollected", veltoCommission},
                {"netPayableToLab", veltoTotal - veltoCommission},
                {"veltoCollectedOrderCount", veltoCount},
                {"totalLabCollectedAmount", labTotal},
                {"totalCommissionOnLabCollected", labCommission},
                {"labCollectedOrderCount", labCount},
                {"netSettlementAmount", net},
                {"absoluteSettlementAmount", net < 0 ? -net : net},
                {"paymentDirection", direction},
                {"paymentTransactionId", nullptr},
                {"paymentInitiatedAt", nullptr},
                {"paymentCompletedAt", nullptr},
                {"invoiceFileId", std::string("f-inv-") + id},
                {"invoiceNumber", std::string("INV/") + ref},
                {"settlementReportFileId", std::string("f-rep-") + id},
                {"processedBy", nullptr},
                {"processedAt", nullptr},
                {"failureReason", nullptr},
                {"notes", nullptr},
                {"createdAt", std::string(end) + "T23:30:00.000Z"},
                {"settlementPeriodDaysUsed", 30},
                {"orders", orders},
                {"transferDetails", Json{{"paymentLInk", std::string("https://pay.velto.demo/") + id},
                                         {"bankTransfer", Json{{"name", "Velto Health Pvt Ltd"},
                                                               {"bankName", "HDFC Bank"},
                                                               {"branch", "Koramangala, Bengaluru"},
                                                               {"account", "50200012345678"},
                                                               {"ifsc", "HDFC0000053"}}},
                                         {"upiId", "velto.settlements@hdfcbank"}}},
                {"invoiceSent", true},
                {"reportSent", true},
                {"gstOnCommission", gst},
                {"labGstin", "29ABCDE1234F1Z5"},
                {"veltoGstin", "29AAVCV1234H1Z2"},
                {"gstRate", 18.0},
                {"totalWithGst", labCommission + gst}};
}

// Cuts a full settlement down to the fields of a list row, leaving out orders, amounts and
// transfer details, which the detail request answers.
Json listItem(const Json &s)
{
    Json row = Json::object();
    // The settlement is const here, and operator[] on a const JSON object requires the key to
    // exist. Each key added to this list must therefore also be written by settlement().
    for (const char *key :
         {"id", "settlementReferenceNo", "labId", "labName", "settlementPeriodStart", "settlementPeriodEnd",
          "settlementDate", "settlementType", "status", "settlementDirection", "createdAt"})
        row[key] = s[key];
    return row;
}

// One entry of the discount log. The Json parameters accept nullptr, which becomes a JSON null:
// dl-0002 passes it for department and service types.
Json discountSummary(const char *id, const char *type, Json department, Json serviceTypes, Json applied, int total,
                     int updated, const char *when)
{
    // The skipped count is derived, so callers must pass updated no larger than total; dl-0002
    // with 4 and 3 reports 1 skipped.
    return Json{{"id", id},
                {"labId", "LAB-001"},
                {"providerId", "u-admin-001"},
                {"discountType", type},
                {"department", department},
                {"serviceTypes", serviceTypes},
                {"testSubTypes", nullptr},
                {"testIds", nullptr},
                {"mappingIds", nullptr},
                {"appliedDiscounts", applied},
                {"totalMappings", total},
                {"updatedMappings", updated},
                {"skippedMappings", total - updated},
                {"errors", Json::array()},
                {"dateCreated", when}};
}

} // namespace

// Registers the finance routes on the backend. The settlements and the discount logs are held by
// shared pointers which the handlers capture, so they outlive this call and a change made by one
// request is seen by the next. Calling it again builds fresh lists.
void installDemoFinance(StubBackend &backend)
{
    // Newest first, as the search answers them.
    auto settlements = std::make_shared<Json>(Json::array({
        settlement("stl-0043", "STL/2026/12/0043", "2026-11-01", "2026-11-30", "2026-12-05", "PENDING",
                   Json::array({order("ord-8812", "LAB", 1450.0), order("ord-8820", "VELTO", 400.0),
                                order("ord-8827", "LAB", 2600.0), order("ord-8831", "LAB", 900.0)})),
        settlement("stl-0042", "STL/2026/11/0042", "2026-10-01", "2026-10-31", "2026-11-05", "COMPLETED",
                   Json::array({order("ord-8701", "VELTO", 3200.0), order("ord-8715", "VELTO", 1850.0),
                                order("ord-8722", "LAB", 640.0)})),
        settlement("stl-0041", "STL/2026/10/0041", "2026-09-01", "2026-09-30", "2026-10-05", "COMPLETED",
                   Json::array({order("ord-8601", "VELTO", 2400.0)})),
        settlement("stl-0040", "STL/2026/09/0040", "2026-08-01", "2026-08-31", "2026-09-05", "FAILED",
                   Json::array({order("ord-8502", "VELTO", 1100.0)})),
    }));
    (*settlements)[1]["paymentTransactionId"] = "UTR2026110500042";
    (*settlements)[1]["paymentInitiatedAt"] = "2026-11-05T10:12:00.000Z";
    (*settlements)[1]["paymentCompletedAt"] = "2026-11-05T10:14:31.000Z";
    (*settlements)[3]["failureReason"] = "Beneficiary account could not be verified";

    // Common start of the settlement routes. The exact ones are registered first, followed by two
    // prefix routes that take an id from the path.
    const QString base = QStringLiteral("/svc/orderConfig/settlements");
    // Counted anew from the shared list on each request, so recording a payment shows here at
    // once. The list as first built gives 1 pending, 0 processing, 2 completed and 1 failed.
    backend.on("GET", base + QStringLiteral("/statistics/LAB-001"), [settlements](const RecordedRequest &) {
        // The counters start at zero so that each field is answered even when no settlement has
        // that status, and so that the additions below find a number to read.
        Json stats{{"pendingCount", 0},
                   {"processingCount", 0},
                   {"completedCount", 0},
                   {"failedCount", 0},
                   {"totalSettledAmount", 0.0}};
        for (const auto &s : *settlements) {
            const std::string status = s["status"];
            // Without this check an unknown status would fall to the end of the chain below and be
            // counted as failed.
            if (status == "PENDING" || status == "PROCESSING" || status == "COMPLETED" || status == "FAILED") {
                std::string key = status == "PENDING"      ? "pendingCount"
                                  : status == "PROCESSING" ? "processingCount"
                                  : status == "COMPLETED"  ? "completedCount"
                                                           : "failedCount";
                stats[key] = stats[key].get<int>() + 1;
            }
            // Money counts as settled once the status is COMPLETED. At the start that is 4338.75
            // for stl-0042 plus 2100.0 for stl-0041, so 6438.75.
            if (status == "COMPLETED")
                stats["totalSettledAmount"] = stats["totalSettledAmount"].get<double>() +
                                              s["absoluteSettlementAmount"].get<double>();
        }
        // Statistics go out bare, without the envelope that succeeded() puts around the list.
        return StubReply::json(text(stats));
    });
    // The settlement search: filter by status, then cut one page out of the matches.
    backend.on("POST", base + QStringLiteral("/lab/LAB-001"), [settlements](const RecordedRequest &r) {
        // With the last argument false, bad JSON yields a discarded value instead of an exception.
        // Such a value is not an object, so the defaults below apply.
        const Json body = Json::parse(r.body.toStdString(), nullptr, false);
        // The type is tested first because value() with an int default throws when the stored
        // value is, say, a string. A missing, null or textual page number means page 1.
        const int page = body.is_object() && body.value("pageNumber", Json(1)).is_number() ? body.value("pageNumber", 1)
                                                                                           : 1;
        // Same guard as for the page number, with ten rows as the default.
        const int size = body.is_object() && body.value("pageSize", Json(10)).is_number() ? body.value("pageSize", 10)
                                                                                          : 10;
        // A missing status and an explicit null mean the same: no filter. Otherwise the match
        // below is exact, letter case included.
        const Json status = body.is_object() ? body.value("status", Json(nullptr)) : Json(nullptr);
        Json rows = Json::array();
        for (const auto &s : *settlements) {
            if (status.is_null() || s["status"] == status)
                rows.push_back(listItem(s));
        }
        // Taken before paging, since the client needs the count of all matches and not of the rows
        // on this page.
        const int total = int(rows.size());
        Json pageRows = Json::array();
        // With 4 matches and a size of 3, page 1 takes rows 0 to 2 and page 2 takes row 3. A page
        // of 0 starts at a negative index and, like a page past the end, yields no rows.
        for (int i = (page - 1) * size; i >= 0 && i < total && i < page * size; ++i)
            pageRows.push_back(rows[size_t(i)]);
        // The page count rounds up: (4 + 3 - 1) / 3 = 2. A size of 0 would divide by zero, so one
        // page is reported then.
        return succeeded(Json{{"pageNo", page},
                              {"totalCount", total},
                              {"totalPages", size > 0 ? (total + size - 1) / size : 1},
                              {"rows", pageRows}});
    });
    // One settlement in full, found by the last path segment. The statistics path begins with the
    // same prefix, but here its "LAB-001" would be taken for an id and end in the 404.
    backend.onPrefix("GET", base + u'/', [settlements](const RecordedRequest &r) {
        const std::string id = r.path.section(u'/', -1).toStdString();
        for (const auto &s : *settlements) {
            if (s["id"] == id)
                return StubReply::json(text(s));
        }
        return StubReply::json(R"({"message":"Settlement not found"})", 404);
    });
    // Records a payment. The id stands before the action in the path, as in
    // ".../stl-0043/process-payment".
    backend.onPrefix("POST", base + u'/', [settlements](const RecordedRequest &r) {
        if (!r.path.endsWith(QLatin1String("/process-payment")))
            return StubReply::json(R"({"message":"Not found"})", 404);
        // Counted from the end, -1 is "process-payment" and -2 is the id.
        const std::string id = r.path.section(u'/', -2, -2).toStdString();
        const Json body = Json::parse(r.body.toStdString(), nullptr, false);
        // A non-const reference, so the assignments below change the shared list and show up in
        // later lists, details and statistics.
        for (auto &s : *settlements) {
            if (s["id"] != id)
                continue;
            // Checked after the id is found, so an unknown settlement answers 404 whatever the
            // body holds. Nothing has been changed yet when the 400 goes out.
            if (!body.is_object() || !body.value("paymentTransactionId", Json()).is_string())
                return StubReply::json(R"({"message":"A transaction id is required"})", 400);
            // The payment is under way and not finished: paymentCompletedAt is left as it was, and
            // the statistics count the settlement as processing without adding to the settled
            // total.
            s["status"] = "PROCESSING";
            s["paymentTransactionId"] = body["paymentTransactionId"];
            // These two are optional. When absent they become null, which also clears a value from
            // an earlier payment.
            s["paymentInitiatedAt"] = body.value("paymentInitiatedAt", Json(nullptr));
            s["processedBy"] = body.value("processedBy", Json(nullptr));
            s["processedAt"] = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toStdString();
            return StubReply::json(text(s));
        }
        return StubReply::json(R"({"message":"Settlement not found"})", 404);
    });

    // A fixed reply, built once at installation and not a handler. Its 30 days and 12.5 percent
    // agree with the values written by settlement() and order().
    backend.on("GET", QStringLiteral("/svc/provider/labs/settlement/LAB-001/settlement-config"),
               succeeded(Json{{"settlementPeriodDays", 30},
                              {"commissionPercentage", 12.5},
                              {"minimumSettlementAmount", 500.0},
                              {"autoSettle", true},
                              {"settlementMode", "BANK_TRANSFER"},
                              {"requiresInvoice", true},
                              {"invoicePreference", "MONTHLY_CONSOLIDATED"},
                              {"settlementContactEmail", "accounts@veltodiagnostics.demo"},
                              {"settlementContactPhone", "+91 80 4567 1234"},
                              {"notes", "Settlements are raised on the 5th of each month."}}));

    // The sales report mixes fixed parts, parsed from the literal, with daily sales and totals
    // computed for the dates in the request.
    backend.on("POST", QStringLiteral("/svc/salesReport/lab/LAB-001"), [](const RecordedRequest &r) {
        const Json period = Json::parse(r.body.toStdString(), nullptr, false);
        // The top tests, payment methods and pipeline stages stay the same for any period. The
        // first two saleStats carry no "value", because it is filled in by position further down;
        // keep "revenue" and "orders" in front.
        Json report = Json::parse(R"({
          "labId": "LAB-001", "labName": "Velto Diagnostics Indiranagar",
          "topTests": [
            {"testId": "t-cbc", "testName": "Complete Blood Count", "quantity": 64, "revenue": 28800.0, "percentage": 15.6,
             "testLink": "/labs/LAB-001/tests/t-cbc", "orderLink": "/labs/LAB-001/orders"},
            {"testId": "t-lipid", "testName": "Lipid Profile", "quantity": 41, "revenue": 24600.0, "percentage": 13.3,
             "colorToken": "INFO", "testLink": "/labs/LAB-001/tests/t-lipid", "orderLink": "/labs/LAB-001/orders"},
            {"testId": "t-xray-chest", "testName": "X-Ray Chest PA", "quantity": 22, "revenue": 13200.0,
             "percentage": 7.2, "colorToken": "WARNING", "testLink": "/labs/LAB-001/tests/t-xray-chest"}],
          "paymentMethods": [
            {"method": "UPI", "amount": 92000.0, "count": 110, "percentage": 49.9, "link": "/labs/LAB-001/orders"},
            {"method": "Cash", "amount": 51500.0, "count": 61, "percentage": 27.9, "colorToken": "SUCCESS"},
            {"method": "Card", "amount": 28000.0, "count": 27, "percentage": 15.2, "colorToken": "INFO"},
            {"method": "Online", "amount": 13000.0, "count": 14, "percentage": 7.0, "colorToken": "VIBRANT_GREEN"}],
          "saleStats": [
            {"id": "revenue", "label": "Revenue", "subLabel": "vs previous period", "iconName": "indian-rupee",
             "colorToken": "PRIMARY", "trend": 14.6},
            {"id": "orders", "label": "Orders", "subLabel": "in the period", "iconName": "shopping-bag",
             "colorToken": "INFO", "trend": 8.0},
            {"id": "aov", "label": "Average order", "subLabel": "per order", "value": "₹870", "iconName": "receipt",
             "colorToken": "SUCCESS", "trend": 3.2},
            {"id": "cancelled", "label": "Cancelled", "subLabel": "orders", "value": "9", "iconName": "circle-x",
             "colorToken": "ERROR", "trend": -1.5}],
          "revenuePipelineStages": [
            {"label": "Booked", "amount": 201000.0, "colorToken": "INFO", "status": "BOOKED",
             "link": "/labs/LAB-001/orders"},
            {"label": "Collected", "amount": 184500.0, "colorToken": "SUCCESS", "status": "COLLECTED"},
            {"label": "Settled", "amount": 150000.0, "colorToken": "VIBRANT_GREEN", "status": "SETTLED"}]
        })");
        // One entry per day of the asked period, so every preset draws its own trend; the
        // totals follow from the days.
        const auto day = [&period](const char *key) {
            // A body that is not an object, a missing key, a value that is not text and an
            // unreadable date all lead to an invalid QDate, which the loop below treats as no
            // period.
            const auto it = period.is_object() ? period.find(key) : period.end();
            return it != period.end() && it->is_string()
                       ? QDateTime::fromString(QString::fromStdString(it->get<std::string>()), Qt::ISODateWithMs).date()
                       : QDate();
        };
        const QDate first = day("startDate");
        const QDate last = day("endDate");
        Json days = Json::array();
        double revenue = 0;
        qint64 orders = 0;
        // Both end days are included. An invalid date or a start after the end gives no days at
        // all, and a very long range stops after 400 entries.
        for (QDate d = first; d.isValid() && last.isValid() && d <= last && days.size() < 400; d = d.addDays(1)) {
            // A weekly rhythm with a slow swell: busy mid-week, quiet on Sundays.
            const int wave = (d.dayOfYear() * 7) % 11;
            // Day 7 is Sunday and day 3 Wednesday. For Wednesday 2026-12-02, day 336 of the year,
            // wave is 2352 % 11 = 9 and the count 12 + 9 + 6 = 27. Sundays range from 8 to 13
            // orders.
            const qint64 count = d.dayOfWeek() == 7 ? 8 + wave / 2 : 12 + wave + (d.dayOfWeek() == 3 ? 6 : 0);
            // The average price moves between 820 and 925 with the day of the month. On the 2nd it
            // is 820 + 15 * 6 = 910, so 27 orders bring 24570.
            const double amount = double(count) * (820.0 + 15.0 * ((d.day() * 3) % 8));
            days.push_back(Json{{"date", d.toString(Qt::ISODate).toStdString() + "T00:00:00.000"},
                                {"revenue", amount},
                                {"orders", count}});
            revenue += amount;
            orders += count;
        }
        report["dailySales"] = days;
        // Everything here is derived from the two sums. The order counts use integer division: 240
        // orders give 216 completed and 10 cancelled, and fewer than 24 give no cancelled ones. An
        // empty period has an average of 0.0 instead of a division by zero.
        report["summary"] = Json{{"totalRevenue", revenue},
                                 {"totalOrders", orders},
                                 {"completedOrders", orders * 9 / 10},
                                 {"cancelledOrders", orders / 24},
                                 {"averageOrderValue", orders > 0 ? revenue / double(orders) : 0.0},
                                 {"totalDiscount", revenue * 0.06},
                                 {"totalTax", revenue * 0.018},
                                 {"totalCollectionFee", revenue * 0.028},
                                 {"previousPeriodRevenue", revenue / 1.146},
                                 {"revenueGrowth", 14.6}};
        // Positions 0 and 1 are "revenue" and "orders" in the literal above; reordering that array
        // would put these values on the wrong cards.
        report["saleStats"][0]["value"] = "₹" + display(revenue);
        report["saleStats"][1]["value"] = std::to_string(orders);
        // The asked period is echoed as it came, or as an empty object when the body was
        // unreadable.
        report["period"] = period.is_object() ? period : Json::object();
        report["generatedAt"] = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toStdString();
        return StubReply::json(text(report));
    });

    // Bulk discounts and their logs: the list answers nested summaries, the detail a flat
    // log (the client folds it).
    auto logs = std::make_shared<Json>(Json::array({
        discountSummary("dl-0003", "PERCENTAGE", "PATHOLOGY", Json::array({"HOME_COLLECTION", "LAB_VISIT"}),
                        Json{{"HOME_COLLECTION", 10.0}, {"LAB_VISIT", 10.0}, {"HOME_VISIT_WITH_EQUIPMENT", 0.0}}, 3, 3,
                        "2026-12-12T11:20:05.000Z"),
        discountSummary("dl-0002", "FIXED", nullptr, nullptr,
                        Json{{"HOME_COLLECTION", 0.0}, {"LAB_VISIT", 50.0}, {"HOME_VISIT_WITH_EQUIPMENT", 0.0}}, 4, 3,
                        "2026-12-02T09:05:44.000Z"),
    }));
    const QString logsPath = QStringLiteral("/svc/catalog/lab-test/map/discount-logs/LAB-001");
    // The list is answered as a single page whatever the query asks; the total follows the logs
    // recorded so far.
    backend.on("GET", logsPath, [logs](const RecordedRequest &) {
        return succeeded(
            Json{{"logs", *logs}, {"page", 1}, {"pageSize", 20}, {"totalItems", logs->size()}, {"totalPages", 1}});
    });
    backend.onPrefix("GET", logsPath + u'/', [logs](const RecordedRequest &r) {
        const std::string id = r.path.section(u'/', -1).toStdString();
        for (const auto &log : *logs) {
            if (log["id"] != id)
                continue;
            // A copy, so that the items and paging fields added below stay out of the stored
            // summary and out of the list.
            Json flat = log;
            const bool percent = log["discountType"] == "PERCENTAGE";
            Json items = Json::array();
            const struct
            {
                const char *mapping, *test, *name;
                double price;
            } tests[] = {{"map-cbc", "t-cbc", "Complete Blood Count", 450.0},
                         {"map-lipid", "t-lipid", "Lipid Profile", 600.0},
                         {"map-tsh", "t-tsh", "Thyroid Stimulating Hormone", 350.0}};
            for (const auto &t : tests) {
                // The reduction is set here and not read from appliedDiscounts: ten percent, or a
                // flat 50. The blood count at 450 drops to 405 under PERCENTAGE and to 400 under
                // FIXED, where discountPercent comes to about 11.1.
                const double off = percent ? t.price * 0.10 : 50.0;
                items.push_back(Json{{"mappingId", t.mapping},
                                     {"testId", t.test},
                                     {"testName", t.name},
                                     {"serviceType", "LAB_VISIT"},
                                     {"basePrice", t.price + 50.0},
                                     {"previousOfferPrice", t.price},
                                     {"newOfferPrice", t.price - off},
                                     {"previousEffectivePrice", t.price},
                                     {"newEffectivePrice", t.price - off},
                                     {"discountPercent", off * 100.0 / t.price},
                                     {"discount", off}});
            }
            // Items and paging sit beside the summary's own fields, on the same level, which is
            // what makes this form flat.
            flat["items"] = items;
            flat["page"] = 1;
            flat["pageSize"] = 20;
            flat["totalItems"] = items.size();
            flat["totalPages"] = 1;
            return succeeded(flat);
        }
        // The failure is told by "success" in the body; no status code is passed, unlike the 404
        // for an unknown settlement.
        return StubReply::json(R"({"success":false,"message":"Discount log not found","data":null})");
    });
    // Records a bulk discount as a new log entry. Prices are not touched, and the counts of 5
    // mappings are fixed.
    backend.on("POST", QStringLiteral("/svc/catalog/lab-test/map/bulk-discount"), [logs](const RecordedRequest &r) {
        const Json body = Json::parse(r.body.toStdString(), nullptr, false);
        if (!body.is_object() || !body.value("discountType", Json()).is_string())
            return StubReply::json(R"({"success":false,"message":"Invalid discount request","data":null})");
        // Taken before the insertion: with the two starting logs the first new id is dl-1002, then
        // dl-1003. Logs are added but not removed here, so the numbers do not repeat.
        const std::string id = "dl-" + std::to_string(1000 + logs->size());
        // A service the request leaves out gets a discount of 0.0, so the three keys are present
        // in each log.
        Json applied{{"HOME_COLLECTION", body.value("homeCollectionDiscount", 0.0)},
                     {"LAB_VISIT", body.value("labVisitDiscount", 0.0)},
                     {"HOME_VISIT_WITH_EQUIPMENT", body.value("homeVisitWithEquipmentDiscount", 0.0)}};
        const std::string now = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toStdString();
        // Inserted at the front to keep the newest log first. The temporary strings behind the
        // c_str() pointers live until this statement ends, by which time discountSummary has
        // copied them into the JSON.
        logs->insert(logs->begin(),
                     discountSummary(id.c_str(), body["discountType"].get<std::string>().c_str(),
                                     body.value("department", Json(nullptr)), body.value("serviceTypes", Json(nullptr)),
                                     applied, 5, 5, now.c_str()));
        // These counts must match the 5 and 5 given to the log entry above, or the answer and the
        // log would disagree.
        return succeeded(Json{{"labId", "LAB-001"},
                              {"totalMappings", 5},
                              {"updatedMappings", 5},
                              {"skippedMappings", 0},
                              {"updatedByProviderId", "u-admin-001"},
                              {"errors", Json::array()}},
                         "Discount applied");
    });
}

} // namespace velto::test

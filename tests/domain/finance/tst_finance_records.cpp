// The settlement, bulk discount and sales report records: fixtures written from their
// field tables read and write back byte for byte, and the cases they single out.

#include "bulk_discount.h"
#include "discount_log_envelope.h"
#include "lab_sales_report.h"
#include "record_checks.h"
#include "settlement_records.h"
#include "test_main.h"

#include <QDateTime>

using namespace velto;
using namespace velto::test;

namespace {

// Only roundTrip_data loads this file. The singled out cases below carry their own JSON, so a
// change to the fixture file leaves them alone.
Json financeFixtures()
{
    return loadFixtures("finance/records.json");
}

// Turns the record name in a test row into the read and write operations of that type, which lets
// one test body serve fifteen types. A fixture or row that names a new record needs an entry here
// first; the key is the same text that the rows put in their "record" column.
const RecordOps &financeOps(const QString &name)
{
    // The map is static because the function hands back a reference: a plain local would be
    // destroyed on return. It is built on the first call and then shared by the later rows.
    static const QHash<QString, RecordOps> all{
        {"SettlementListItem", opsFor<SettlementListItem>()},
        {"SettlementOrderSummary", opsFor<SettlementOrderSummary>()},
        {"BankTransfer", opsFor<BankTransfer>()},
        {"VeltoTransferDetails", opsFor<VeltoTransferDetails>()},
        {"SettlementResponse", opsFor<SettlementResponse>()},
        {"SettlementStatistics", opsFor<SettlementStatistics>()},
        {"BulkDiscountResult", opsFor<BulkDiscountResult>()},
        {"DiscountLogSummary", opsFor<DiscountLogSummary>()},
        {"DiscountLogPage", opsFor<DiscountLogPage>()},
        {"DiscountLogItem", opsFor<DiscountLogItem>()},
        {"DiscountLogDetail", opsFor<DiscountLogDetail>()},
        {"LabSalesReport", opsFor<LabSalesReport>()},
        {"PaymentMethodSales", opsFor<PaymentMethodSales>()},
        {"TestSales", opsFor<TestSales>()},
        {"ReportPeriod", opsFor<ReportPeriod>()},
    };
    return opsIn(all, name);
}

} // namespace

// Qt Test runs the private slots as tests, and a slot named x_data fills the table that x is then
// run over, once per row. Renaming one half of such a pair breaks the link, and the QFETCH calls
// no longer find their columns. The slots share no members, so their order carries no meaning.
class TestFinanceRecords : public QObject
{
    Q_OBJECT
private slots:
    // Takes its rows from the fixture file instead of spelling them out here.
    void roundTrip_data()
    {
        const Json all = financeFixtures();
        // Pins the number of fixtures, so one that is lost or added by accident is noticed instead
        // of quietly changing what is covered. Adding a fixture on purpose means raising this
        // number. A failed comparison returns at once, before any row is added.
        QCOMPARE(all.size(), size_t(12));
        addFixtureRows(all);
    }
    // The fixtures hold every key in declaration order and reals in real form (the sales
    // report only the keys that hold a value), so the writers give back the same text.
    void roundTrip()
    {
        // QFETCH finds columns by name and type, so addFixtureRows has to declare "record" as
        // QString and "json" as QByteArray.
        QFETCH(QString, record);
        QFETCH(QByteArray, json);
        checkRoundTrip(financeOps(record), record, json);
    }

    // One row is a record name, the text to read and the text expected back. The rows sit side by
    // side to show where the records differ: what a missing key turns into, which wrong types are
    // tolerated, and whether a bad part spoils the whole.
    void singledOutCases_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QByteArray>("written"); // empty: the read fails

        // What a settlement with no values writes: null under each key except "orders", which is
        // an empty list. It is the base for several expected texts, so a key added to or dropped
        // from the record has to be changed here too. The raw strings are joined by the compiler
        // into one text without line breaks.
        const QByteArray emptySettlement =
            R"({"id":null,"settlementReferenceNo":null,"labId":null,"labName":null,"settlementPeriodStart":null,)"
            R"("settlementPeriodEnd":null,"settlementDate":null,"settlementType":null,"status":null,)"
            R"("settlementDirection":null,"totalVeltoCollectedAmount":null,"totalCommissionOnVeltoCollected":null,)"
            R"("netPayableToLab":null,"veltoCollectedOrderCount":null,"totalLabCollectedAmount":null,)"
            R"("totalCommissionOnLabCollected":null,"labCollectedOrderCount":null,"netSettlementAmount":null,)"
            R"("absoluteSettlementAmount":null,"paymentDirection":null,"paymentTransactionId":null,)"
            R"("paymentInitiatedAt":null,"paymentCompletedAt":null,"invoiceFileId":null,"invoiceNumber":null,)"
            R"("settlementReportFileId":null,"processedBy":null,"processedAt":null,"failureReason":null,)"
            R"("notes":null,"createdAt":null,"settlementPeriodDaysUsed":null,"orders":[],"transferDetails":null,)"
            R"("invoiceSent":null,"reportSent":null,"gstOnCommission":null,"labGstin":null,"veltoGstin":null,)"
            R"("gstRate":null,"totalWithGst":null})";
        QTest::newRow("SettlementResponse: empty object")
            << "SettlementResponse" << QByteArray("{}") << emptySettlement;
        // A null list and a missing one end up the same, as []. Code that takes a
        // SettlementResponse from this reader therefore sees an empty order list in both cases.
        QTest::newRow("SettlementResponse: orders null")
            << "SettlementResponse" << QByteArray(R"({"orders":null})") << emptySettlement;
        // A status outside the table is an error, not a null. strictStatusLookupMessage below
        // checks the wording of the same kind of error.
        QTest::newRow("SettlementResponse: unknown status fails")
            << "SettlementResponse" << QByteArray(R"({"status":"SETTLED"})") << QByteArray();
        // The amount is text where a number is needed. The error travels up from the nested order:
        // the reader neither skips the order nor turns the text "12" into 12.
        QTest::newRow("SettlementResponse: bad order fails the whole")
            << "SettlementResponse" << QByteArray(R"({"orders":[{"netImpact":"12"}]})") << QByteArray();
        // Numbers are brought to the member's own kind: a count of 4.0 is kept as 4, a rate of 18
        // is written as 18.0. The expected text is made on a copy, because replace edits the array
        // it is called on and emptySettlement is const and shared with other rows.
        QTest::newRow("SettlementResponse: real count, integer rate")
            << "SettlementResponse" << QByteArray(R"({"veltoCollectedOrderCount":4.0,"gstRate":18})")
            << QByteArray(emptySettlement)
                   .replace(R"("veltoCollectedOrderCount":null)", R"("veltoCollectedOrderCount":4)")
                   .replace(R"("gstRate":null)", R"("gstRate":18.0)");
        // The record's key is spelled "paymentLInk" and keys are matched by case, so "paymentLink"
        // is dropped as unknown while "upiId" is read. Tidying the spelling in the record would
        // change the key it reads and writes.
        QTest::newRow("VeltoTransferDetails: lower-case i is another key")
            << "VeltoTransferDetails" << QByteArray("{\"paymentLink\":\"https://x\",\"upiId\":\"a@b\"}")
            << QByteArray(R"({"paymentLInk":null,"bankTransfer":null,"upiId":"a@b"})");
        // Missing figures here become 0 and 0.0, unlike SettlementResponse, where a missing amount
        // or count stays null.
        QTest::newRow("SettlementStatistics: empty object")
            << "SettlementStatistics" << QByteArray("{}")
            << QByteArray(
                   R"({"pendingCount":0,"processingCount":0,"completedCount":0,"failedCount":0,"totalSettledAmount":0.0})");
        QTest::newRow("SettlementListItem: direction outside table")
            << "SettlementListItem" << QByteArray(R"({"settlementDirection":"BOTH"})") << QByteArray();

        // "logs" stays null when it is missing, in contrast to the "orders" list of a settlement,
        // which becomes []. Callers have to allow for a page without a list.
        QTest::newRow("DiscountLogPage: empty object")
            << "DiscountLogPage" << QByteArray("{}")
            << QByteArray(R"({"logs":null,"page":null,"pageSize":null,"totalItems":null,"totalPages":null})");
        // The valid LAB_VISIT next to it does not help: one unknown service type fails its log,
        // and that log fails the page.
        QTest::newRow("DiscountLogPage: bad service type fails the page")
            << "DiscountLogPage" << QByteArray(R"({"logs":[{"serviceTypes":["LAB_VISIT","WALK_IN"]}]})")
            << QByteArray();
        QTest::newRow("DiscountLogPage: real page")
            << "DiscountLogPage" << QByteArray(R"({"page":2.0})")
            << QByteArray(R"({"logs":null,"page":2,"pageSize":null,"totalItems":null,"totalPages":null})");
        // A template for a summary with nothing set. %1 stands for the applied discounts and %2
        // for the creation date, the two members the rows below vary; passing "null" for either
        // gives the empty form. The two-argument arg fills both places in one pass, so inserted
        // text is not searched for markers again.
        const QByteArray summaryNulls =
            R"({"id":null,"labId":null,"providerId":null,"discountType":null,"department":null,"serviceTypes":null,)"
            R"("testSubTypes":null,"testIds":null,"mappingIds":null,"appliedDiscounts":%1,"totalMappings":null,)"
            R"("updatedMappings":null,"skippedMappings":null,"errors":null,"dateCreated":%2})";
        // The names in the discount map are not checked against the service types, so WEEKEND is
        // kept. The values are reals: 10 comes back as 10.0 and 2.5 is unchanged.
        QTest::newRow("DiscountLogSummary: integer discount, foreign key kept")
            << "DiscountLogSummary" << QByteArray(R"({"appliedDiscounts":{"HOME_COLLECTION":10,"WEEKEND":2.5}})")
            << QString::fromLatin1(summaryNulls).arg(R"({"HOME_COLLECTION":10.0,"WEEKEND":2.5})", "null").toLatin1();
        // A null inside the map is an error, although a summary with no map at all is fine and
        // writes null for it, as the local date row shows.
        QTest::newRow("DiscountLogSummary: null discount fails")
            << "DiscountLogSummary" << QByteArray(R"({"appliedDiscounts":{"LAB_VISIT":null}})") << QByteArray();
        QTest::newRow("DiscountLogSummary: text discount fails")
            << "DiscountLogSummary" << QByteArray(R"({"appliedDiscounts":{"LAB_VISIT":"10"}})") << QByteArray();
        // A space is accepted between date and time, and the missing seconds and milliseconds are
        // written as zeros. No Z is added: a text without a zone stays local time, so 09:30 is not
        // shifted.
        QTest::newRow("DiscountLogSummary: local date stays local")
            << "DiscountLogSummary" << QByteArray(R"({"dateCreated":"2026-12-10 09:30"})")
            << QString::fromLatin1(summaryNulls).arg("null", R"("2026-12-10T09:30:00.000")").toLatin1();
        QTest::newRow("DiscountLogItem: integer price")
            << "DiscountLogItem" << QByteArray(R"({"basePrice":500})")
            << QByteArray(R"({"mappingId":null,"testId":null,"testName":null,"serviceType":null,"basePrice":500.0,)"
                          R"("previousOfferPrice":null,"newOfferPrice":null,"previousEffectivePrice":null,)"
                          R"("newEffectivePrice":null,"discountPercent":null,"discount":null})");

        // The sales report records leave out keys that have no value, where the settlement and
        // discount records write null. An empty report is therefore {} on both sides.
        QTest::newRow("LabSalesReport: empty object") << "LabSalesReport" << QByteArray("{}") << QByteArray("{}");
        // The null keeps its place as an empty entry instead of being dropped, so the list still
        // has two elements and the revenue stays at index 1.
        QTest::newRow("LabSalesReport: null daily entry is an empty entry")
            << "LabSalesReport" << QByteArray(R"({"dailySales":[null,{"revenue":100}]})")
            << QByteArray(R"({"dailySales":[{},{"revenue":100.0}]})");
        // Stricter than the settlement count above, which takes 4.0 as 4. The two families read
        // whole numbers by different rules, so sharing one integer reader between them would break
        // one of these rows.
        QTest::newRow("LabSalesReport: real order count fails")
            << "LabSalesReport" << QByteArray(R"({"summary":{"totalOrders":12.0}})") << QByteArray();
        // The leniency goes one way: an integer may stand for a real, 12 becoming 12.0, but in
        // this report a real may not stand for an integer.
        QTest::newRow("LabSalesReport: integer revenue is real")
            << "LabSalesReport" << QByteArray(R"({"summary":{"totalRevenue":12}})")
            << QByteArray(R"({"summary":{"totalRevenue":12.0}})");
        // Text that is no date is forgiven and the key is left out when written. The next row is
        // the other half of the rule: a value that is not text at all is an error.
        QTest::newRow("LabSalesReport: unparsable date is none")
            << "LabSalesReport" << QByteArray(R"({"generatedAt":"yesterday"})") << QByteArray("{}");
        QTest::newRow("LabSalesReport: number date fails")
            << "LabSalesReport" << QByteArray(R"({"generatedAt":5})") << QByteArray();
        // A null element is tolerated as an empty entry in "dailySales", but an element of another
        // type, here a text, fails the report.
        QTest::newRow("LabSalesReport: list element not an object fails")
            << "LabSalesReport" << QByteArray(R"({"topTests":["CBC"]})") << QByteArray();
        // The reader fills in a color and two empty links, and the writer cannot tell them from
        // given values. A partly filled TestSales therefore comes back longer than it went in.
        QTest::newRow("TestSales: defaults written back")
            << "TestSales" << QByteArray(R"({"testName":"CBC"})")
            << QByteArray(R"({"testName":"CBC","colorToken":"VIBRANT_GREEN","testLink":"","orderLink":""})");
        // The icon is worked out from the method when none is given: UPI leads to "qrcode". The
        // paymentIcons rows below cover the other methods.
        QTest::newRow("PaymentMethodSales: UPI")
            << "PaymentMethodSales" << QByteArray(R"({"method":"UPI"})")
            << QByteArray(R"({"method":"UPI","colorToken":"WARNING","link":"","iconName":"qrcode"})");
        // A given icon wins over the derived one. By its method alone, cash would get "banknote",
        // yet "wallet" is kept.
        QTest::newRow("PaymentMethodSales: given icon kept")
            << "PaymentMethodSales" << QByteArray(R"({"method":"cash","iconName":"wallet"})")
            << QByteArray(R"({"method":"cash","colorToken":"WARNING","link":"","iconName":"wallet"})");
        // ReportPeriod has no defaults to fill in, so one key in gives one key out.
        QTest::newRow("ReportPeriod: only a label")
            << "ReportPeriod" << QByteArray(R"({"label":"Today"})") << QByteArray(R"({"label":"Today"})");
        // Both dates vanish, one because it cannot be parsed and one because it is null, while
        // "type" is kept as the text it came in. A bad date does not spoil the rest of the period.
        QTest::newRow("ReportPeriod: bad date is none")
            << "ReportPeriod" << QByteArray(R"({"startDate":"soon","endDate":null,"type":"ReportPeriodType.today"})")
            << QByteArray(R"({"type":"ReportPeriodType.today"})");
        // The tolerance shown for dates does not extend to a label of the wrong type.
        QTest::newRow("ReportPeriod: label must be text")
            << "ReportPeriod" << QByteArray(R"({"label":1})") << QByteArray();
    }
    // Shared by all the rows above. An empty "written" column asks for a failed read, so it cannot
    // also stand for a record that writes nothing; the emptiest expected output is the two
    // characters {}.
    void singledOutCases()
    {
        QFETCH(QString, record);
        QFETCH(QByteArray, json);
        QFETCH(QByteArray, written);
        checkSingledOut(financeOps(record), json, written);
    }

    // Fixes the full wording of the error, including the order in which the statuses are listed. A
    // status added, removed or moved in the table means editing this text.
    void strictStatusLookupMessage()
    {
        try {
            SettlementListItem::fromJson(Json::parse(R"({"status":"SETTLED"})"));
            // Reached when the read wrongly succeeds. Without it the test would pass without
            // having checked any message.
            QFAIL("read");
        } catch (const ReadError &e) {
            QCOMPARE(QString::fromStdString(e.message()),
                     QStringLiteral("`SETTLED` is not one of the supported values: DRAFT, PENDING, PROCESSING, "
                                    "COMPLETED, FAILED, CANCELLED"));
        }
    }

    // The method is compared without regard to case: "Cash" and "CARD" are matched here, "upi"
    // gives the same icon as "UPI" above. A method without an icon of its own, such as "wallet",
    // and a missing method both fall back to "credit-card".
    void paymentIcons_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("icon");
        QTest::newRow("cash") << "Cash"
                              << "banknote";
        QTest::newRow("card") << "CARD"
                              << "credit-card";
        QTest::newRow("upi") << "upi"
                             << "qrcode";
        QTest::newRow("online") << "Online"
                                << "smartphone";
        QTest::newRow("wallet") << "wallet"
                                << "credit-card";
        // The default QString is null, not merely empty, and paymentIcons relies on that to tell
        // this row from one with a method.
        QTest::newRow("no method") << QString() << "credit-card";
    }
    void paymentIcons()
    {
        QFETCH(QString, method);
        QFETCH(QString, icon);
        // A null method leaves the key out altogether, which tests a missing key. An empty but
        // non-null text would still be sent as "method":"".
        const Json in = method.isNull() ? Json::object() : Json{{"method", method.toStdString()}};
        // The icon is dereferenced without a check because reading an object sets one in every
        // row, even for {}. Reading a JSON null does not, as the next test shows.
        QCOMPARE(*PaymentMethodSales::fromJson(in).iconName, icon);
    }

    // A JSON null in place of a record gives a record with nothing set, whereas an object with
    // missing keys gets the defaults. For payment methods, {} leads to the icon "credit-card" and
    // null to no icon, so the two inputs must not be merged in the readers.
    void readersGivenNoneApplyNoDefaults()
    {
        const PaymentMethodSales none = PaymentMethodSales::fromJson(Json(nullptr));
        QVERIFY(!none.colorToken && !none.link && !none.iconName);
        QVERIFY(!LabSalesReport::fromJson(Json(nullptr)).dailySales);
        QVERIFY(!TestSales::fromJson(Json(nullptr)).colorToken);
    }

    // The short date is day, then month, without leading zeros or year: 2026-12-09 gives "9/12"
    // and 2027-03-05 gives "5/3". A day without a date gives an empty text, not an error.
    void formattedDate()
    {
        DailySales day;
        QCOMPARE(day.formattedDate(), QString());
        day.date = DateTime::parse(std::string_view("2026-12-09"));
        QCOMPARE(day.formattedDate(), QStringLiteral("9/12"));
        day.date = DateTime::parse(std::string_view("2027-03-05T10:00:00Z"));
        QCOMPARE(day.formattedDate(), QStringLiteral("5/3"));
    }

    // The report's dates are calendar days of years 1 to 9999: anything else reads as no
    // date (a signed year would reach the spreadsheet as "-3106-10-01").
    void reportDates_data()
    {
        // The rows come in two groups: dates that are read, with the zone kept as it was given,
        // and texts that must read as none. A refused date is not an error here, so the expected
        // text is empty and the rest of the record survives.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("read"); // the ISO text read, "" for none
        QTest::newRow("plain day") << "2026-12-01"
                                   << "2026-12-01T00:00:00.000";
        QTest::newRow("without hyphens") << "20261201"
                                         << "2026-12-01T00:00:00.000";
        QTest::newRow("first year") << "0001-01-01"
                                    << "0001-01-01T00:00:00.000";
        QTest::newRow("last day") << "9999-12-31T23:59:59Z"
                                  << "9999-12-31T23:59:59.000Z";
        QTest::newRow("leap day") << "2024-02-29"
                                  << "2024-02-29T00:00:00.000";
        // Taken as a signed year this would be year -3106, month 10, day 01, which is why the sign
        // has to be refused in the form without hyphens as well.
        QTest::newRow("signed, no hyphens (fuzzed)") << "-31061001"
                                                     << "";
        QTest::newRow("negative year") << "-3106-10-01"
                                       << "";
        QTest::newRow("plus sign, six digits") << "+012026-12-01"
                                               << "";
        QTest::newRow("year 0") << "0000-06-01"
                                << "";
        QTest::newRow("year 10000") << "10000-01-01"
                                    << "";
        // The written year is in range, but five hours behind UTC means 04:00 on 10000-01-01 in
        // UTC. The range therefore has to be checked after conversion, not on the text.
        QTest::newRow("past 9999 once in UTC") << "9999-12-31T23:00:00-05:00"
                                               << "";
        // 2025 is no leap year. The day is refused, not carried over to 1 March; month 13 below is
        // likewise not carried into the next year.
        QTest::newRow("no such day") << "2025-02-29"
                                     << "";
        QTest::newRow("month 13") << "2026-13-01"
                                  << "";
        QTest::newRow("not a date") << "soon"
                                    << "";
    }
    // Sends the same text through three places: the start of a period read alone, the end of a
    // period inside a report, and the date of a daily entry. This shows that the date rule holds
    // for nested records and not just for the one read directly.
    void reportDates()
    {
        QFETCH(QString, text);
        QFETCH(QString, read);
        const Json json{{"startDate", text.toStdString()}, {"endDate", text.toStdString()}};
        const ReportPeriod period = ReportPeriod::fromJson(json);
        QCOMPARE(period.startDate ? period.startDate->toIso8601() : QString(), read);
        // Json::array states that "dailySales" is a list holding one object; bare braces leave it
        // to the library to guess between a list and an object. The checks below dereference the
        // period and take the first entry, which works because a refused date empties the date and
        // not the record around it.
        const Json report{{"period", json}, {"dailySales", Json::array({Json{{"date", text.toStdString()}}})}};
        const LabSalesReport r = LabSalesReport::fromJson(report);
        QCOMPARE(r.period->endDate ? r.period->endDate->toIso8601() : QString(), read);
        QCOMPARE(r.dailySales->first().date ? r.dailySales->first().date->toIso8601() : QString(), read);
    }

    // Search bodies are only written: always 29 keys, the three never-set members null
    // even when a caller filled them.
    void searchBody()
    {
        SettlementSearchRequest request;
        request.pageNumber = 1;
        request.pageSize = 5;
        request.statuses = JsonValue(Json::array({"PENDING"}));
        request.settlementDirection = JsonValue(Json("ZERO"));
        Json body = request.toJson();
        // The size is checked before the lookups on purpose: operator[] on a body that is not
        // const can insert a missing key as null, which would make the null checks pass and change
        // the count.
        QCOMPARE(body.size(), size_t(29));
        QVERIFY(body["statuses"] == Json(nullptr));
        QVERIFY(body["settlementDirection"] == Json(nullptr));
        QVERIFY(body["status"] == Json(nullptr));
        // Shows that "status" is a live member: it was null above because it was unset, unlike
        // "statuses", which stayed null after being filled.
        request.status = ESettlementStatus::FAILED;
        body = request.toJson();
        QVERIFY(body["status"] == Json("FAILED"));
        // The text form and the object form have to agree, so callers may use either.
        QCOMPARE(QByteArray::fromStdString(request.toJsonText()), dumped(body));
        // Collects the keys in the order the body holds them. The first being "pageNumber" and the
        // last "createdAtTo" shows declaration order; sorted by name, "createdAtTo" would come
        // before "pageNumber".
        const auto keys = [&] {
            QStringList out;
            for (const auto &[k, v] : body.items())
                out << QString::fromStdString(k);
            return out;
        }();
        QCOMPARE(keys.first(), QStringLiteral("pageNumber"));
        QCOMPARE(keys.last(), QStringLiteral("createdAtTo"));
    }

    // The whole text is compared first, to pin the key order, the defaults and the number form: a
    // discount of 10 is written as 10.0, unset discounts as 0.0, and the type starts as
    // PERCENTAGE. The second half then sets the members that were left at their defaults.
    void bulkDiscountBody()
    {
        BulkDiscountRequest request;
        request.labId = QStringLiteral("LAB-001");
        request.labVisitDiscount = 10;
        // Filled in to show that it does not reach the body: "testIds" is still written as null.
        request.testIds = JsonValue(Json::array({"t1"}));
        QCOMPARE(QByteArray::fromStdString(request.toJsonText()),
                 QByteArray(
                     R"({"labId":"LAB-001","discountType":"PERCENTAGE","mappingIds":null,"testIds":null,)"
                     R"("department":null,"serviceTypes":null,"testSubTypes":null,)"
                     R"("homeCollectionDiscount":0.0,"labVisitDiscount":10.0,"homeVisitWithEquipmentDiscount":0.0})"));
        request.discountType = EDiscountType::FIXED;
        // The ids are out of alphabetical order so that a writer that sorted them would be caught;
        // the body must keep the caller's order.
        request.mappingIds = QList<QString>{"map-2", "map-1"};
        request.serviceTypes = QList<QString>{"LAB_VISIT"};
        const Json body = request.toJson();
        QCOMPARE(body.size(), size_t(10));
        QVERIFY(body["discountType"] == Json("FIXED"));
        QVERIFY(body["mappingIds"] == Json::array({"map-2", "map-1"}));
        QVERIFY(body["serviceTypes"] == Json::array({"LAB_VISIT"}));
    }

    void slabLikeCopies()
    {
        // Copy-with on the search body keeps the caller's page and state.
        SettlementSearchRequest request;
        request.pageNumber = 3;
        request.status = ESettlementStatus::PENDING;
        request.sortOrder = QStringLiteral("asc");
        // The member to change is a template argument, and the result is a new request with that
        // member replaced.
        const auto copy = request.with<&SettlementSearchRequest::sortOrder>(QStringLiteral("desc"));
        QCOMPARE(copy.pageNumber, 3);
        QCOMPARE(copy.status, ESettlementStatus::PENDING);
        QCOMPARE(*copy.sortOrder, QStringLiteral("desc"));
        // Covers two things at once: equality takes the sort order into account, and the original
        // was left at "asc". Had with changed the request itself, both would hold "desc" and
        // compare equal.
        QVERIFY(!(copy == request));
    }

    // ---- discount logs ----

    void folding_data()
    {
        // Both columns are JSON text from before any record is read. Folding gathers the summary
        // keys found at the top level into a "summary" object, so a flat payload gets the nested
        // shape the detail record expects.
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QByteArray>("folded");
        // "id" and "labId" move into the summary and the unknown "note" is dropped. The missing
        // "pageSize" and "totalItems" are added as null, but summary keys that are missing are not
        // added.
        QTest::newRow("flat, foreign key dropped")
            << QByteArray(R"({"id":"dl-1","labId":"L1","items":[],"page":0,"totalPages":3,"note":"x"})")
            << QByteArray(R"({"summary":{"id":"dl-1","labId":"L1"},"items":[],"page":0,"pageSize":null,)"
                          R"("totalItems":null,"totalPages":3})");
        // The input starts with "errors" and ends with "id"; the output follows the table instead.
        // A key that is present with null is kept, and the date is still the text that came in,
        // since folding parses no values.
        QTest::newRow("summary keys in table order, null kept")
            << QByteArray(R"({"errors":null,"dateCreated":"2026-12-10","discountType":"FIXED","id":"dl-2"})")
            << QByteArray(R"({"summary":{"id":"dl-2","discountType":"FIXED","errors":null,)"
                          R"("dateCreated":"2026-12-10"},"items":null,"page":null,"pageSize":null,)"
                          R"("totalItems":null,"totalPages":null})");
        // A null summary counts as absent, so the flat "labId" is still used.
        QTest::newRow("summary null is folded")
            << QByteArray(R"({"summary":null,"labId":"L1"})")
            << QByteArray(R"({"summary":{"labId":"L1"},"items":null,"page":null,"pageSize":null,)"
                          R"("totalItems":null,"totalPages":null})");
        // Any summary object switches folding off: "labId" stays outside and no page keys are
        // added. The test is whether the summary is set, not whether it holds anything.
        QTest::newRow("summary set, even empty, passes unchanged")
            << QByteArray(R"({"summary":{},"labId":"L1","page":1})")
            << QByteArray(R"({"summary":{},"labId":"L1","page":1})");
    }
    // Compares dumped text, not Json values, so the order of keys counts as well as their content.
    void folding()
    {
        QFETCH(QByteArray, payload);
        QFETCH(QByteArray, folded);
        QCOMPARE(dumped(normalizeDiscountLogDetail(Json::parse(payload.constData()))), folded);
    }

    // The "detail" column picks which of the two envelope readers gets the body. Rows differ in
    // three outcomes: data read, data missing, and a body that cannot be read.
    void discountLogEnvelopes_data()
    {
        QTest::addColumn<bool>("detail");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QByteArray>("data"); // written data, empty for none

        // For a page, missing data is an empty page and not an absent one, so a caller gets
        // something to show. The detail reader treats the same case differently, further down.
        QTest::newRow("page: no data is an empty page")
            << false << QByteArray(R"({"success":true,"message":"ok"})") << true << "ok"
            << QByteArray(R"({"logs":null,"page":null,"pageSize":null,"totalItems":null,"totalPages":null})");
        // Null success counts as false and a null message as empty text. The data is still read:
        // success does not decide whether there is data.
        QTest::newRow("page: null success and message")
            << false << QByteArray(R"({"success":null,"message":null,"data":{"page":1}})") << false << ""
            << QByteArray(R"({"logs":null,"page":1,"pageSize":null,"totalItems":null,"totalPages":null})");
        // Once any part has the wrong shape, the envelope's own success and message are given up:
        // the result is a failure with a fixed message, even though the body said true. The same
        // holds for the three rows after this one.
        QTest::newRow("page: data a list") << false << QByteArray(R"({"success":true,"data":[]})") << false
                                           << "Failed to load discount logs" << QByteArray();
        QTest::newRow("page: message a number") << false << QByteArray(R"({"success":true,"message":3})") << false
                                                << "Failed to load discount logs" << QByteArray();
        QTest::newRow("page: a bad log") << false
                                         << QByteArray(R"({"success":true,"data":{"logs":[{"discountType":"HALF"}]}})")
                                         << false << "Failed to load discount logs" << QByteArray();
        QTest::newRow("page: not an object")
            << false << QByteArray("[]") << false << "Failed to load discount logs" << QByteArray();
        // Missing data gives no detail, and "No data" fills in for the missing message. Success
        // stays as sent, so a caller must check the data too, not success alone.
        QTest::newRow("detail: no data") << true << QByteArray(R"({"success":true})") << true << "No data"
                                         << QByteArray();
        // A message that came with the body is preferred to "No data".
        QTest::newRow("detail: no data, own message")
            << true << QByteArray(R"({"success":false,"message":"Gone"})") << false << "Gone" << QByteArray();
        // The data is folded first and then read as a record. The summary now has all its keys,
        // null where unset, because the record writer adds them; the folding step alone would have
        // left them out. An empty message that was sent stays empty.
        QTest::newRow("detail: flat data folded")
            << true
            << QByteArray(R"({"success":true,"message":"","data":{"id":"dl-1","items":[],"page":0,"totalPages":3}})")
            << true << ""
            << QByteArray(
                   R"({"summary":{"id":"dl-1","labId":null,"providerId":null,"discountType":null,)"
                   R"("department":null,"serviceTypes":null,"testSubTypes":null,"testIds":null,"mappingIds":null,)"
                   R"("appliedDiscounts":null,"totalMappings":null,"updatedMappings":null,"skippedMappings":null,)"
                   R"("errors":null,"dateCreated":null},"items":[],"page":0,"pageSize":null,"totalItems":null,)"
                   R"("totalPages":3})");
        QTest::newRow("detail: a bad item")
            << true << QByteArray(R"({"success":true,"data":{"summary":{},"items":[{"serviceType":"WALK_IN"}]}})")
            << false << "Failed to load discount log" << QByteArray();
    }
    void discountLogEnvelopes()
    {
        QFETCH(bool, detail);
        QFETCH(QByteArray, body);
        QFETCH(bool, success);
        QFETCH(QString, message);
        QFETCH(QByteArray, data);
        const Json in = Json::parse(body.constData());
        // A generic lambda, because the page and detail envelopes have different types with the
        // same three members. A failed comparison returns from the lambda only, so nothing that
        // depends on its result should follow the calls below.
        const auto check = [&](const auto &r) {
            QCOMPARE(r.success, success);
            QCOMPARE(r.message, message);
            // An empty "data" column means that the envelope must hold no data, which is why an
            // empty page has to be spelled out with its nulls.
            QCOMPARE(r.data.has_value(), !data.isEmpty());
            if (r.data)
                QCOMPARE(QByteArray::fromStdString(r.data->toJsonText()), data);
        };
        if (detail)
            check(discountLogDetailEnvelope(in));
        else
            check(discountLogPageEnvelope(in));
    }

    // ---- periods ----

    void periods_data()
    {
        // The preset travels through the table as an int and is cast back in periods. Times are
        // ISO texts without a zone, so the expected values do not depend on the zone of the
        // machine running the test.
        QTest::addColumn<QString>("now");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        // clock is a label used for the row name, while now is the time that is parsed. From
        // Wednesday 16 December 10:15, last week runs from Monday 7 to Sunday 13 at 10:15, and
        // custom starts seven days back, on the 9th, at midnight. The later clocks cross
        // boundaries: on 1 January this week starts on 28 December of the year before, and on 10
        // March last month ends on 28 February.
        struct Row
        {
            const char *clock, *now;
            ReportPeriodType type;
            const char *start, *end;
        };
        // A Wednesday (16 Dec 2026), a Monday (with milliseconds), 1 January, 10 and 5 March
        // of a common year: week presets keep now's time of day; month and year presets end
        // now or at midnight of the last day.
        static const Row rows[] = {
            {"Wednesday 10:15", "2026-12-16T10:15:00.000", ReportPeriodType::today, "2026-12-16T00:00:00.000",
             "2026-12-16T23:59:59.000"},
            {"Wednesday 10:15", "2026-12-16T10:15:00.000", ReportPeriodType::yesterday, "2026-12-15T00:00:00.000",
             "2026-12-15T23:59:59.000"},
            {"Wednesday 10:15", "2026-12-16T10:15:00.000", ReportPeriodType::thisWeek, "2026-12-14T10:15:00.000",
             "2026-12-16T10:15:00.000"},
            {"Wednesday 10:15", "2026-12-16T10:15:00.000", ReportPeriodType::lastWeek, "2026-12-07T10:15:00.000",
             "2026-12-13T10:15:00.000"},
            {"Wednesday 10:15", "2026-12-16T10:15:00.000", ReportPeriodType::thisMonth, "2026-12-01T00:00:00.000",
             "2026-12-16T10:15:00.000"},
            {"Wednesday 10:15", "2026-12-16T10:15:00.000", ReportPeriodType::lastMonth, "2026-11-01T00:00:00.000",
             "2026-11-30T00:00:00.000"},
            {"Wednesday 10:15", "2026-12-16T10:15:00.000", ReportPeriodType::thisYear, "2026-01-01T00:00:00.000",
             "2026-12-16T10:15:00.000"},
            {"Wednesday 10:15", "2026-12-16T10:15:00.000", ReportPeriodType::lastYear, "2025-01-01T00:00:00.000",
             "2025-12-31T00:00:00.000"},
            {"Wednesday 10:15", "2026-12-16T10:15:00.000", ReportPeriodType::custom, "2026-12-09T00:00:00.000",
             "2026-12-16T10:15:00.000"},
            {"Monday", "2026-12-14T08:05:30.250", ReportPeriodType::today, "2026-12-14T00:00:00.000",
             "2026-12-14T23:59:59.000"},
            {"Monday", "2026-12-14T08:05:30.250", ReportPeriodType::yesterday, "2026-12-13T00:00:00.000",
             "2026-12-13T23:59:59.000"},
            {"Monday", "2026-12-14T08:05:30.250", ReportPeriodType::thisWeek, "2026-12-14T08:05:30.250",
             "2026-12-14T08:05:30.250"},
            {"Monday", "2026-12-14T08:05:30.250", ReportPeriodType::lastWeek, "2026-12-07T08:05:30.250",
             "2026-12-13T08:05:30.250"},
            {"Monday", "2026-12-14T08:05:30.250", ReportPeriodType::thisMonth, "2026-12-01T00:00:00.000",
             "2026-12-14T08:05:30.250"},
            {"Monday", "2026-12-14T08:05:30.250", ReportPeriodType::lastMonth, "2026-11-01T00:00:00.000",
             "2026-11-30T00:00:00.000"},
            {"Monday", "2026-12-14T08:05:30.250", ReportPeriodType::thisYear, "2026-01-01T00:00:00.000",
             "2026-12-14T08:05:30.250"},
            {"Monday", "2026-12-14T08:05:30.250", ReportPeriodType::lastYear, "2025-01-01T00:00:00.000",
             "2025-12-31T00:00:00.000"},
            {"Monday", "2026-12-14T08:05:30.250", ReportPeriodType::custom, "2026-12-07T00:00:00.000",
             "2026-12-14T08:05:30.250"},
            {"1 January", "2027-01-01T09:00:00.000", ReportPeriodType::today, "2027-01-01T00:00:00.000",
             "2027-01-01T23:59:59.000"},
            {"1 January", "2027-01-01T09:00:00.000", ReportPeriodType::yesterday, "2026-12-31T00:00:00.000",
             "2026-12-31T23:59:59.000"},
            {"1 January", "2027-01-01T09:00:00.000", ReportPeriodType::thisWeek, "2026-12-28T09:00:00.000",
             "2027-01-01T09:00:00.000"},
            {"1 January", "2027-01-01T09:00:00.000", ReportPeriodType::lastWeek, "2026-12-21T09:00:00.000",
             "2026-12-27T09:00:00.000"},
            {"1 January", "2027-01-01T09:00:00.000", ReportPeriodType::thisMonth, "2027-01-01T00:00:00.000",
             "2027-01-01T09:00:00.000"},
            {"1 January", "2027-01-01T09:00:00.000", ReportPeriodType::lastMonth, "2026-12-01T00:00:00.000",
             "2026-12-31T00:00:00.000"},
            {"1 January", "2027-01-01T09:00:00.000", ReportPeriodType::thisYear, "2027-01-01T00:00:00.000",
             "2027-01-01T09:00:00.000"},
            {"1 January", "2027-01-01T09:00:00.000", ReportPeriodType::lastYear, "2026-01-01T00:00:00.000",
             "2026-12-31T00:00:00.000"},
            {"1 January", "2027-01-01T09:00:00.000", ReportPeriodType::custom, "2026-12-25T00:00:00.000",
             "2027-01-01T09:00:00.000"},
            {"10 March", "2027-03-10T12:00:00.000", ReportPeriodType::today, "2027-03-10T00:00:00.000",
             "2027-03-10T23:59:59.000"},
            {"10 March", "2027-03-10T12:00:00.000", ReportPeriodType::yesterday, "2027-03-09T00:00:00.000",
             "2027-03-09T23:59:59.000"},
            {"10 March", "2027-03-10T12:00:00.000", ReportPeriodType::thisWeek, "2027-03-08T12:00:00.000",
             "2027-03-10T12:00:00.000"},
            {"10 March", "2027-03-10T12:00:00.000", ReportPeriodType::lastWeek, "2027-03-01T12:00:00.000",
             "2027-03-07T12:00:00.000"},
            {"10 March", "2027-03-10T12:00:00.000", ReportPeriodType::thisMonth, "2027-03-01T00:00:00.000",
             "2027-03-10T12:00:00.000"},
            {"10 March", "2027-03-10T12:00:00.000", ReportPeriodType::lastMonth, "2027-02-01T00:00:00.000",
             "2027-02-28T00:00:00.000"},
            {"10 March", "2027-03-10T12:00:00.000", ReportPeriodType::thisYear, "2027-01-01T00:00:00.000",
             "2027-03-10T12:00:00.000"},
            {"10 March", "2027-03-10T12:00:00.000", ReportPeriodType::lastYear, "2026-01-01T00:00:00.000",
             "2026-12-31T00:00:00.000"},
            {"10 March", "2027-03-10T12:00:00.000", ReportPeriodType::custom, "2027-03-03T00:00:00.000",
             "2027-03-10T12:00:00.000"},
            {"5 March", "2027-03-05T18:45:00.000", ReportPeriodType::today, "2027-03-05T00:00:00.000",
             "2027-03-05T23:59:59.000"},
            {"5 March", "2027-03-05T18:45:00.000", ReportPeriodType::yesterday, "2027-03-04T00:00:00.000",
             "2027-03-04T23:59:59.000"},
            {"5 March", "2027-03-05T18:45:00.000", ReportPeriodType::thisWeek, "2027-03-01T18:45:00.000",
             "2027-03-05T18:45:00.000"},
            {"5 March", "2027-03-05T18:45:00.000", ReportPeriodType::lastWeek, "2027-02-22T18:45:00.000",
             "2027-02-28T18:45:00.000"},
            {"5 March", "2027-03-05T18:45:00.000", ReportPeriodType::thisMonth, "2027-03-01T00:00:00.000",
             "2027-03-05T18:45:00.000"},
            {"5 March", "2027-03-05T18:45:00.000", ReportPeriodType::lastMonth, "2027-02-01T00:00:00.000",
             "2027-02-28T00:00:00.000"},
            {"5 March", "2027-03-05T18:45:00.000", ReportPeriodType::thisYear, "2027-01-01T00:00:00.000",
             "2027-03-05T18:45:00.000"},
            {"5 March", "2027-03-05T18:45:00.000", ReportPeriodType::lastYear, "2026-01-01T00:00:00.000",
             "2026-12-31T00:00:00.000"},
            {"5 March", "2027-03-05T18:45:00.000", ReportPeriodType::custom, "2027-02-26T00:00:00.000",
             "2027-03-05T18:45:00.000"},
        };
        // Indexed by the numeric value of the preset, so the labels must stay in the order of the
        // enum. Inserting or moving a preset there shifts the labels after it.
        static const char *labels[] = {"Today",      "Yesterday", "This Week", "Last Week",    "This Month",
                                       "Last Month", "This Year", "Last Year", "Custom Period"};
        // The row name joins the clock and the preset, so a failure names both, and the rows stay
        // distinct as long as no clock repeats a preset.
        for (const Row &r : rows) {
            const auto name = QStringLiteral("%1, %2").arg(QLatin1String(r.clock), enumText(r.type));
            QTest::newRow(qPrintable(name)) << r.now << int(r.type) << labels[int(r.type)] << r.start << r.end;
        }
    }
    // The clock is passed in instead of being taken from the system, so the expected dates hold on
    // whatever day the test runs.
    void periods()
    {
        QFETCH(QString, now);
        QFETCH(int, type);
        QFETCH(QString, label);
        QFETCH(QString, start);
        QFETCH(QString, end);
        const QDateTime clock = QDateTime::fromString(now, Qt::ISODateWithMs);
        // Catches a mistyped time in the table here, before it turns into a puzzling difference in
        // the period.
        QVERIFY(clock.isValid());
        const ReportPeriod p = reportPeriodFor(ReportPeriodType(type), clock);
        QCOMPARE(*p.label, label);
        QCOMPARE(p.startDate->toIso8601(), start);
        QCOMPARE(p.endDate->toIso8601(), end);
        // The type is stored as text with the enum's name in front, for example
        // "ReportPeriodType.today", the same form the ReportPeriod rows above read and write back.
        QCOMPARE(*p.type, QStringLiteral("ReportPeriodType.") + QLatin1String(enumName(ReportPeriodType(type))));
        // The body the sales report sends: four keys, local times without a zone.
        const Json body = p.toJson();
        QCOMPARE(body.size(), size_t(4));
        QCOMPARE(QString::fromStdString(body["startDate"].get<std::string>()), start);
    }
};

// Because a class with Q_OBJECT is declared in this source file and not in a header, its moc
// output has to be included after the class; without it the link fails.
VELTO_TEST_GUILESS_MAIN(TestFinanceRecords)
#include "tst_finance_records.moc"

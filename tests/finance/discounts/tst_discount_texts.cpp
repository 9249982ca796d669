// What the discount log screens write for a log and its items: prices, percentages,
// the applied values per service type, the date and the counts.

#include "bulk_discount.h"
#include "discount_texts.h"
#include "test_main.h"

#include <QtTest>

#include <nlohmann/json.hpp>

using namespace velto;
using Json = nlohmann::ordered_json;

namespace {
// A shown value as one text: lists joined by "|".
QString flat(const QVariant &value)
{
    // A list of several texts has no plain text form in QVariant, so it is joined first. Numbers
    // become their digits, which lets 4 in a table match 4 in the result, and a value that is not
    // there becomes an empty text.
    return value.typeId() == QMetaType::QStringList ? value.toStringList().join(u'|') : value.toString();
}
} // namespace

// The texts come from plain functions, so the tables need neither controller nor server. Logs and
// items enter as JSON through fromJson, which makes the defaults for missing keys part of what is
// tested.
class TestDiscountTexts : public QObject
{
    Q_OBJECT

private slots:
    void prices_data()
    {
        // QTest checks a cell's type against its column, which is why the rows spell out the
        // optional instead of giving a bare number.
        QTest::addColumn<std::optional<double>>("amount");
        QTest::addColumn<QString>("text");
        QTest::newRow("two decimals, no grouping") << std::optional<double>(1234.5) << "₹1234.50";
        QTest::newRow("whole") << std::optional<double>(450) << "₹450.00";
        // 0.125 is exact in binary, so this is a true half: rounding to the even digit would give
        // 0.12.
        QTest::newRow("half a paisa rounds up") << std::optional<double>(0.125) << "₹0.13";
        // A missing price is written as a dash, so that it cannot be taken for a price of zero.
        QTest::newRow("none") << std::optional<double>() << "—";
    }
    void prices()
    {
        QFETCH(std::optional<double>, amount);
        QFETCH(QString, text);
        QCOMPARE(discount_text::price(amount), text);
    }

    void percentages_data()
    {
        QTest::addColumn<double>("percent");
        QTest::addColumn<QString>("text");
        // A whole percentage loses its decimal here, whereas the chips below keep it: "12% off"
        // but "15.0%".
        QTest::newRow("whole") << 12.0 << "12% off";
        QTest::newRow("one decimal") << 12.5 << "12.5% off";
        // The rest is rounded and not dropped: 14.2857 becomes 14.3, where cutting would leave
        // 14.2.
        QTest::newRow("cut to one decimal") << 14.2857 << "14.3% off";
        QTest::newRow("zero") << 0.0 << "0% off";
    }
    void percentages()
    {
        QFETCH(double, percent);
        QFETCH(QString, text);
        QCOMPARE(discount_text::percentOff(percent), text);
    }

    void appliedChips_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<double>("value");
        QTest::addColumn<std::optional<EDiscountType>>("type");
        QTest::addColumn<QString>("text");
        const auto percent = std::optional<EDiscountType>(EDiscountType::PERCENTAGE);
        const auto fixed = std::optional<EDiscountType>(EDiscountType::FIXED);
        QTest::newRow("percentage") << "LAB_VISIT" << 15.0 << percent << "Lab Visit: 15.0%";
        // Titles are looked up by the exact key, case included; a key without a title is written
        // as it came.
        QTest::newRow("not the exact name") << "lab_visit" << 15.0 << percent << "lab_visit: 15.0%";
        QTest::newRow("fixed") << "LAB_VISIT" << 15.0 << fixed << "Lab Visit: 15.0";
        // Without a discount type the value is written like a fixed amount, with no percent sign.
        QTest::newRow("no type") << "HOME_COLLECTION" << 12.5 << std::optional<EDiscountType>()
                                 << "Home Collection: 12.5";
        // The small "with" shows that a title cannot be had by capitalising the words of its key.
        QTest::newRow("long title") << "HOME_VISIT_WITH_EQUIPMENT" << 0.0 << percent
                                    << "Home Visit with Equipment: 0.0%";
    }
    void appliedChips()
    {
        QFETCH(QString, key);
        QFETCH(double, value);
        QFETCH(std::optional<EDiscountType>, type);
        QFETCH(QString, text);
        QCOMPARE(discount_text::appliedChip(key, value, type), text);
    }

    void summaries_data()
    {
        QTest::addColumn<QByteArray>("log");
        QTest::addColumn<QVariantMap>("shown");
        // The two spellings of the key are separate values and give a chip each, in the order of
        // the JSON. The time reads 09:07 only when the process runs in UTC, since dates are
        // written in local time.
        QTest::newRow("full") << QByteArray(R"({"id":"dl-1","discountType":"PERCENTAGE","totalMappings":4,
            "updatedMappings":3,"skippedMappings":1,"dateCreated":"2025-03-05T09:07:40Z",
            "appliedDiscounts":{"LAB_VISIT":15,"lab_visit":2.5}})")
                              << QVariantMap{{"typeTitle", "Percentage"},
                                             {"date", "05/03/2025 09:07"},
                                             {"total", 4},
                                             {"updated", 3},
                                             {"skipped", 1},
                                             {"chips", QStringList{"Lab Visit: 15.0%", "lab_visit: 2.5%"}}};
        // A log that names thousands of values draws twelve and says how many more.
        QString many = QStringLiteral(R"({"id":"dl-3","discountType":"FIXED","appliedDiscounts":{)");
        QStringList chips;
        // Entries run from "K0":0 to "K4999":4999, and the first twelve are expected as chips,
        // such as "K3: 3.0". They have to keep the JSON's order, as sorted keys would put K10
        // right after K1.
        for (int i = 0; i < 5000; ++i) {
            many += (i ? QStringLiteral(",") : QString()) + QStringLiteral(R"("K%1":%2)").arg(i).arg(i);
            if (i < 12)
                chips << QStringLiteral("K%1: %2.0").arg(i).arg(i);
        }
        // Closes the applied values and then the log itself, both opened in the text above.
        many += QStringLiteral("}}");
        // 5000 values less the twelve shown leave 4988.
        chips << QStringLiteral("+4988 more");
        QTest::newRow("thousands of values")
            << many.toUtf8() << QVariantMap{{"typeTitle", "Fixed Amount"}, {"chips", chips}};
        // With only an id, the counts fall back to 0, the type to "N/A", and the date and chips to
        // nothing.
        QTest::newRow("bare") << QByteArray(R"({"id":"dl-2"})")
                              << QVariantMap{{"typeTitle", "N/A"}, {"date", ""},   {"total", 0},
                                             {"updated", 0},       {"skipped", 0}, {"chips", QStringList()}};
    }
    void summaries()
    {
        QFETCH(QByteArray, log);
        QFETCH(QVariantMap, shown);
        const QVariantMap got = discount_text::summary(DiscountLogSummary::fromJson(Json::parse(log.toStdString())));
        // Only the keys a row names are compared, so "thousands of values" can leave out the date
        // and counts.
        for (auto it = shown.cbegin(); it != shown.cend(); ++it)
            QCOMPARE(flat(got.value(it.key())), flat(it.value()));
    }

    // The date is the log's instant in the machine's time zone.
    void dateInLocalTime()
    {
        const QByteArray zone = qgetenv("TZ");
        // The C library picks up a changed TZ only on tzset, so both the change and the way back
        // need the call.
        qputenv("TZ", "Asia/Kolkata");
        tzset();
        const QVariantMap got = discount_text::summary(
            DiscountLogSummary::fromJson(Json::parse(R"({"dateCreated":"2025-03-05T20:07:00Z"})")));
        // The zone goes back before the check, because a failing QCOMPARE returns at once and
        // would leave later tests in the wrong zone.
        qputenv("TZ", zone);
        tzset();
        // 20:07 UTC plus 5:30 is 01:37 on the next day, so the date has to move along with the
        // hour.
        QCOMPARE(got.value("date").toString(), QStringLiteral("06/03/2025 01:37"));
    }

    void items_data()
    {
        QTest::addColumn<QByteArray>("item");
        QTest::addColumn<QVariantMap>("shown");
        // The pills are the service type's title followed by the test id.
        QTest::newRow("changed prices") << QByteArray(R"({"testId":"t-cbc","testName":"CBC","serviceType":"LAB_VISIT",
            "previousOfferPrice":450,"newOfferPrice":405,"previousEffectivePrice":500,"newEffectivePrice":455,
            "discountPercent":10})")
                                        << QVariantMap{{"title", "CBC"},
                                                       {"pills", QStringList{"Lab Visit", "t-cbc"}},
                                                       {"percent", "10% off"},
                                                       {"offer", "Offer ₹405.00"},
                                                       {"offerWas", "was ₹450.00"},
                                                       {"effective", "Eff ₹455.00"},
                                                       {"effectiveWas", "was ₹500.00"}};
        // With no name the test id serves as title, and with no service type it is the only pill.
        QTest::newRow("unchanged prices show no was line")
            << QByteArray(R"({"testId":"t-1","previousOfferPrice":99.5,
            "newOfferPrice":99.5,"previousEffectivePrice":80,"newEffectivePrice":80,"discountPercent":12.5})")
            << QVariantMap{
                   {"title", "t-1"}, {"pills", QStringList{"t-1"}}, {"percent", "12.5% off"}, {"offer", "Offer ₹99.50"},
                   {"offerWas", ""}, {"effective", "Eff ₹80.00"},   {"effectiveWas", ""}};
        // Previously 300 and now nothing counts as a change, so the old offer is shown beside a
        // dash. The effective price is missing on both sides, which is no change. A missing
        // percentage writes nothing, unlike a percentage of 0, which reads "0% off".
        QTest::newRow("a price gone counts as changed") << QByteArray(R"({"serviceType":"HOME_COLLECTION",
            "previousOfferPrice":300})")
                                                        << QVariantMap{{"title", "Unknown test"},
                                                                       {"pills", QStringList{"Home Collection"}},
                                                                       {"percent", ""},
                                                                       {"offer", "Offer —"},
                                                                       {"offerWas", "was ₹300.00"},
                                                                       {"effective", "Eff —"},
                                                                       {"effectiveWas", ""}};
    }
    void items()
    {
        QFETCH(QByteArray, item);
        QFETCH(QVariantMap, shown);
        const QVariantMap got = discount_text::item(DiscountLogItem::fromJson(Json::parse(item.toStdString())));
        // As with the summaries, only the named keys are compared; an empty text in a row asks for
        // that line to be blank.
        for (auto it = shown.cbegin(); it != shown.cend(); ++it)
            QCOMPARE(flat(got.value(it.key())), flat(it.value()));
    }
};

VELTO_TEST_GUILESS_MAIN(TestDiscountTexts)
#include "tst_discount_texts.moc"

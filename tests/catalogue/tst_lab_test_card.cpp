// What a card of the test list shows of its row: the reporting time, the price range and
// its options, the names, the chips in their order and colours without an order UI
// configuration, and the prices per service type.

#include "catalogue/lab_test_list.h"
#include "lab_test_card_row.h"
#include "test_main.h"
#include "theme_data.h"

#include <QtTest>

#include <nlohmann/json.hpp>

using namespace velto;
using Json = nlohmann::ordered_json;

namespace {

// A catalogue row from a few keys of its JSON over a plain unmapped test.
LabTestList row(const char *extra = "{}")
{
    // Each row starts as an active test without a mapping. The update below works on top-level
    // keys, so an extra "status" replaces the one here, while "mapping" comes in whole.
    Json j = Json::parse(
        R"({"id":"T-1","name":"Lipid Profile","status":"ACTIVE","iconFamily":"Lucide","iconName":"flask-conical"})");
    j.update(Json::parse(extra));
    return LabTestList::fromJson(j);
}

QStringList chipTexts(const LabTestCardRow &card)
{
    // The texts are gathered in the card's own order, so comparing the result with a list checks
    // the number of chips and their sequence as well as the words.
    QStringList out;
    for (const LabTestChip &c : card.chips)
        out << c.text;
    return out;
}

} // namespace

// Qt Test runs every private slot as a test. A slot with a partner ending in _data runs once per
// row of the partner's table, and QFETCH reads the current row by column name. The cards are built
// straight from JSON rows, so no window is needed to check what they show.
class TestLabTestCard : public QObject
{
    Q_OBJECT

private slots:
    void reportingTime_data()
    {
        // The column type must match the type QFETCH asks for, which is why the numbers in the
        // rows are wrapped in qint64 instead of being left as int.
        QTest::addColumn<qint64>("hours");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << qint64(0) << "0 hours";
        QTest::newRow("1") << qint64(1) << "1 hour";
        QTest::newRow("23") << qint64(23) << "23 hours";
        QTest::newRow("24") << qint64(24) << "1 day";
        // From 24 hours on, the text switches to whole days, rounded to the nearest: 30 / 24 =
        // 1.25 and 35 / 24 = 1.46 both give 1 day, while 36 / 24 = 1.5 gives 2.
        QTest::newRow("30") << qint64(30) << "1 day";
        QTest::newRow("35") << qint64(35) << "1 day";
        QTest::newRow("36 rounds half up") << qint64(36) << "2 days";
        QTest::newRow("48") << qint64(48) << "2 days";
        QTest::newRow("72") << qint64(72) << "3 days";
    }
    void reportingTime()
    {
        QFETCH(qint64, hours);
        QFETCH(QString, text);
        QCOMPARE(labtests::formatReportingTime(hours), text);
    }

    void prices_data()
    {
        QTest::addColumn<QString>("pricing");
        QTest::addColumn<QString>("priceText");
        QTest::addColumn<QString>("optionsText");
        QTest::addColumn<QStringList>("chipPrices");
        // The range runs from the lowest to the highest price, but the chips keep the order of the
        // pricing object, so ₹500 comes first here.
        QTest::newRow("two prices")
            << R"({"HOME_COLLECTION":{"effectivePrice":500},"LAB_VISIT":{"effectivePrice":400}})"
            << "₹400 - ₹500"
            << "2 options" << QStringList{"₹500", "₹400"};
        QTest::newRow("one price") << R"({"LAB_VISIT":{"effectivePrice":500.0}})"
                                   << "₹500"
                                   << "" << QStringList{"₹500"};
        // Only effectivePrice counts as a price. The base price of 300 is not used in its place:
        // that chip reads ₹0 and stays out of the range, yet its type is still counted in "2
        // options".
        QTest::newRow("one of two priced")
            << R"({"HOME_COLLECTION":{"basePrice":300},"LAB_VISIT":{"effectivePrice":450}})"
            << "₹450"
            << "2 options" << QStringList{"₹0", "₹450"};
        // A missing and a null effectivePrice are treated alike. With nothing priced, the price
        // and options texts are both empty although two chips are shown.
        QTest::newRow("none priced") << R"({"HOME_COLLECTION":{},"LAB_VISIT":{"effectivePrice":null}})"
                                     << ""
                                     << "" << QStringList{"₹0", "₹0"};
        // Rounding is to whole rupees: 399.5 becomes 400 and 399.49 becomes 399. The two prices
        // lie only 0.01 apart but still read as a range.
        QTest::newRow("halves up")
            << R"({"LAB_VISIT":{"effectivePrice":399.5},"HOME_COLLECTION":{"effectivePrice":399.49}})"
            << "₹399 - ₹400"
            << "2 options" << QStringList{"₹400", "₹399"};
        QTest::newRow("empty pricing") << "{}"
                                       << ""
                                       << "" << QStringList{};
    }
    void prices()
    {
        QFETCH(QString, pricing);
        QFETCH(QString, priceText);
        QFETCH(QString, optionsText);
        QFETCH(QStringList, chipPrices);
        // The pricing text is spliced in as raw JSON, so it must be a complete object. The buffer
        // behind qPrintable lives until the end of this statement, which is long enough because
        // row() parses it before returning.
        const LabTestList r = row(qPrintable(QStringLiteral(R"({"mapping":{"id":"M-1","pricing":%1}})").arg(pricing)));
        const LabTestCardRow card = LabTestCardRow::of(r, nullptr, buildLightTheme());
        QCOMPARE(card.priceText, priceText);
        QCOMPARE(card.optionsText, optionsText);
        QStringList shown;
        for (const LabTestServiceChip &c : card.serviceChips)
            shown << c.price;
        QCOMPARE(shown, chipPrices);
    }

    void namesAndChips_data()
    {
        QTest::addColumn<QString>("extra");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("mappedFrom");
        QTest::addColumn<QStringList>("chips");
        QTest::addColumn<QString>("reportingTime");
        // A row without a mapping shows no status chip while its own status is ACTIVE; the chips
        // come from the department and the fasting flag alone.
        QTest::newRow("unmapped") << R"({"department":"RADIOLOGY","fastingRequired":true})"
                                  << "Lipid Profile"
                                  << "" << QStringList{"Radiology", "Fasting"} << "";
        // The lab's name takes the title and the catalogue name moves to the "mapped from" line.
        // The mapping's status chip comes before the specimen chip.
        QTest::newRow("lab's own name")
            << R"({"mapping":{"labTestName":"Lipids","active":true,"reportingTimeInHours":36},"specimenRequired":true})"
            << "Lipids"
            << "mapped from: Lipid Profile" << QStringList{"Active", "Specimen"} << "2 days";
        // An empty lab name counts as no name, so the catalogue name stays in the title and there
        // is no "mapped from" line.
        QTest::newRow("empty lab name") << R"({"mapping":{"labTestName":"","active":true}})"
                                        << "Lipid Profile"
                                        << "" << QStringList{"Active"} << "";
        // The first chip stands for the status of the test itself, the second for the mapping's
        // active flag.
        QTest::newRow("both inactive, grey then red") << R"({"status":"INACTIVE","mapping":{"active":false}})"
                                                      << "Lipid Profile"
                                                      << "" << QStringList{"Inactive", "Inactive"} << "";
        // An empty mapping object still counts as a mapping. It therefore gets a status chip,
        // unlike the unmapped row above.
        QTest::newRow("absent active is inactive") << R"({"mapping":{}})"
                                                   << "Lipid Profile"
                                                   << "" << QStringList{"Inactive"} << "";
    }
    void namesAndChips()
    {
        QFETCH(QString, extra);
        QFETCH(QString, name);
        QFETCH(QString, mappedFrom);
        QFETCH(QStringList, chips);
        QFETCH(QString, reportingTime);
        const LabTestCardRow card = LabTestCardRow::of(row(qPrintable(extra)), nullptr, buildLightTheme());
        QCOMPARE(card.name, name);
        QCOMPARE(card.mappedFrom, mappedFrom);
        QCOMPARE(chipTexts(card), chips);
        QCOMPARE(card.reportingTime, reportingTime);
        // The two chips have the same text, so only their colours tell them apart. Indexing is
        // fine here because a failed comparison of the chip texts above has already left the
        // function.
        if (chips == QStringList{"Inactive", "Inactive"}) {
            QCOMPARE(card.chips[0].color, QColor(0x9E, 0x9E, 0x9E));
            QCOMPARE(card.chips[1].color, QColor(0xF4, 0x43, 0x36));
        }
    }

    void fixedLooksWithoutConfiguration()
    {
        const LabTestCardRow card = LabTestCardRow::of(
            row(R"({"department":"CARDIOLOGY","aliases":["ECG","EKG"],"specimenRequired":true,
                    "mapping":{"pricing":{"HOME_COLLECTION":{"effectivePrice":1},"LAB_VISIT":{"effectivePrice":2},
                                          "HOME_VISIT_WITH_EQUIPMENT":{"effectivePrice":3}}}})"),
            nullptr, buildDarkTheme());
        QCOMPARE(card.chips.first().color, QColor(0x9C, 0x27, 0xB0)); // the department in purple
        // fromRgba reads the value as alpha, red, green, blue, so the leading FF makes the
        // expected colour fully opaque.
        QCOMPARE(card.chips.last().color, QColor::fromRgba(0xFFEC4899));
        QCOMPARE(card.aliasesText, QStringLiteral("ECG • EKG"));
        // The size is checked first because QCOMPARE leaves the function on failure, which keeps
        // the indexes below in range.
        QCOMPARE(card.serviceChips.size(), 3);
        QCOMPARE(card.serviceChips[0].title, QStringLiteral("Home Collection"));
        QCOMPARE(card.serviceChips[0].color, QColor(0x4C, 0xAF, 0x50));
        QCOMPARE(card.serviceChips[1].color, QColor(0x21, 0x96, 0xF3));
        QCOMPARE(card.serviceChips[2].title, QStringLiteral("Home Visit with Equipment"));
        QCOMPARE(card.serviceChips[2].color, QColor(0x9C, 0x27, 0xB0));
        // Each type has an icon of its own.
        QVERIFY(card.serviceChips[0].glyph != card.serviceChips[1].glyph);
        QVERIFY(card.serviceChips[1].glyph != card.serviceChips[2].glyph);
    }
};

// The class has Q_OBJECT inside a source file, so the moc output has to be included below, after
// the class definition it refers to.
VELTO_TEST_MAIN(TestLabTestCard)
#include "tst_lab_test_card.moc"

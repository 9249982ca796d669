/*
 * Compares each enumeration's value names, wire texts, titles and colour tokens with hand-written
 * tables, and then tries the lookups that turn texts back into values. A template collects one
 * enumeration into a plain table, and a map from its name to that template's instance lets the
 * data rows choose the enumeration by text. Lookups by wire text are exact and answer nothing for
 * an unknown text, while the two status readers fall back to a fixed value instead. Rows and
 * lookups depend on the order and spelling of the values, so a change to an enumeration has to be
 * repeated here.
 */
#include "enums.h"
#include "test_main.h"

#include <QRegularExpression>
#include <QTest>

using namespace velto;

namespace {

// Lists of equal length: position i in each of them belongs to the i-th value of the enumeration.
struct Table
{
    qsizetype count = 0;
    QStringList names, wires, titles, tokens;
};

// Turns a compile-time type into run-time data. Each instance has the same signature whatever the
// enumeration, which is what lets enumTables keep them all in one map.
template <class E>
Table tableOf()
{
    Table t;
    for (const auto &v : enumValues<E>()) {
        ++t.count;
        // The length is passed along with the pointer, so the name need not end in a null
        // character.
        t.names << QString::fromLatin1(v.name.data(), v.name.size());
        t.wires << enumWireText(v.value);
        t.titles << enumTitle(v.value);
        t.tokens << enumColorToken(v.value);
    }
    return t;
}

// Holds functions, not finished tables, so an enumeration is collected only when a row asks for
// it. A name that is not in the map gives a null function pointer, so each enumeration named in a
// data row needs an entry here.
const QHash<QString, Table (*)()> &enumTables()
{
    static const QHash<QString, Table (*)()> all{
        {"ELabServiceType", &tableOf<ELabServiceType>},
        {"ELabDepartment", &tableOf<ELabDepartment>},
        {"ETestSubType", &tableOf<ETestSubType>},
        {"ELabOrderWorkflowType", &tableOf<ELabOrderWorkflowType>},
        {"EReportFormat", &tableOf<EReportFormat>},
        {"EConsentType", &tableOf<EConsentType>},
        {"EContraindication", &tableOf<EContraindication>},
        {"EPregnancySafety", &tableOf<EPregnancySafety>},
        {"EContrastType", &tableOf<EContrastType>},
        {"PrescriberType", &tableOf<PrescriberType>},
        {"EPayoutMethod", &tableOf<EPayoutMethod>},
        {"EPayoutVerificationStatus", &tableOf<EPayoutVerificationStatus>},
        {"EOperationalStatus", &tableOf<EOperationalStatus>},
        {"DurationPreset", &tableOf<DurationPreset>},
        {"ESettlementStatus", &tableOf<ESettlementStatus>},
        {"ESettlementDirection", &tableOf<ESettlementDirection>},
        {"EDiscountType", &tableOf<EDiscountType>},
    };
    return all;
}

// Puts an underscore before each capital and raises every letter: acuteUti becomes ACUTE_UTI. It
// expects a lower-case first letter, as a leading capital would give a leading underscore, and it
// treats each capital as a new word, so "petCT" would give PET_C_T.
QString upperSnake(const QString &camel)
{
    QString out;
    for (QChar c : camel) {
        if (c.isUpper())
            out += u'_';
        out += c.toUpper();
    }
    return out;
}

} // namespace

class TestEnums : public QObject
{
    Q_OBJECT
private slots:
    void tables_data();
    void tables();
    void camelCaseWireRule_data();
    void camelCaseWireRule();
    void strictLookups();
    void operationalStatusFallback_data();
    void operationalStatusFallback();
    void settlementStatusFallback();
    void textForm();
};

// The expected wire texts are joined with ", " and the titles and tokens with "|", in the order of
// the enumeration, so moving a value fails the row just as renaming it does.
void TestEnums::tables_data()
{
    QTest::addColumn<QString>("enumeration");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("wires");  // "" when only the count and the rule are checked
    QTest::addColumn<QString>("titles"); // "|"-separated, "" when untitled
    QTest::addColumn<QString>("tokens");

    QTest::newRow("ELabServiceType") << "ELabServiceType" << 3
                                     << "HOME_COLLECTION, LAB_VISIT, HOME_VISIT_WITH_EQUIPMENT"
                                     << "Home Collection|Lab Visit|Home Visit with Equipment"
                                     << "";
    QTest::newRow("ELabDepartment") << "ELabDepartment" << 6
                                    << "PATHOLOGY, RADIOLOGY, CARDIOLOGY, NEUROLOGY, PULMONOLOGY, GASTROENTEROLOGY"
                                    << "Pathology|Radiology|Cardiology|Neurology|Pulmonology|Gastroenterology"
                                    << "";
    QTest::newRow("ETestSubType")
        << "ETestSubType" << 24
        << "XRAY, CT, MRI, USG, MAMMOGRAM, DEXA, FLUOROSCOPY, PET_CT, ECG, ECG_PORTABLE, ECHO, TMT, "
           "HOLTER, ABPM, STRESS_ECHO, HEMATOLOGY, BIOCHEMISTRY, MICROBIOLOGY, HORMONE, GENETIC, "
           "IMMUNOLOGY, TOXICOLOGY, PROCEDURE, CONSULTATION"
        << ""
        << "";
    QTest::newRow("ELabOrderWorkflowType")
        << "ELabOrderWorkflowType" << 5 << "SAMPLE_BASED, IMAGING, DEVICE_BASED, PROCEDURE, CONSULTATION"
        << ""
        << "";
    QTest::newRow("EReportFormat") << "EReportFormat" << 8
                                   << "PDF, DICOM, CD, EMAIL, WHATSAPP, PATIENT_PORTAL, PRINTED_COPY, USB_DRIVE"
                                   << ""
                                   << "";
    QTest::newRow("EConsentType") << "EConsentType" << 8
                                  << "GENERAL, CONTRAST_MEDIA, SEDATION, INVASIVE_PROCEDURE, RADIATION_EXPOSURE, "
                                     "GENETIC_TESTING, MRI_SAFETY, HOLTER_MONITORING"
                                  << ""
                                  << "";
    // The 58 wire texts are not listed. The count is checked here, and camelCaseWireRule derives
    // each text from the name of its value.
    QTest::newRow("EContraindication") << "EContraindication" << 58 << ""
                                       << ""
                                       << "";
    QTest::newRow("EPregnancySafety")
        << "EPregnancySafety" << 6
        << "SAFE, SAFE_WITH_PRECAUTION, NOT_RECOMMENDED, CONTRAINDICATED, DEPENDS_ON_TRIMESTER, "
           "NOT_APPLICABLE"
        << ""
        << "";
    QTest::newRow("EContrastType")
        << "EContrastType" << 7
        << "IODINE_BASED, GADOLINIUM_BASED, BARIUM, MICROBUBBLE, IODINE_ORAL, BARIUM_AIR, NOT_APPLICABLE"
        << ""
        << "";
    QTest::newRow("PrescriberType") << "PrescriberType" << 2 << "SELF, DOCTOR"
                                    << ""
                                    << "";
    // Titles are separate from wire texts: BANK is shown as "Bank Account", while UPI happens to
    // be the same in both.
    QTest::newRow("EPayoutMethod") << "EPayoutMethod" << 2 << "BANK, UPI"
                                   << "Bank Account|UPI"
                                   << "";
    QTest::newRow("EPayoutVerificationStatus")
        << "EPayoutVerificationStatus" << 4 << "PENDING, VERIFIED, FAILED, INVALID"
        << "Pending Verification|Verified|Failed|Invalid"
        << "";
    QTest::newRow("EOperationalStatus")
        << "EOperationalStatus" << 7
        << "ACCEPTING_ORDERS, TEMPORARILY_UNAVAILABLE, BUSY, CLOSED, HOLIDAY, MAINTENANCE, EMERGENCY"
        << ""
        << "";
    QTest::newRow("DurationPreset") << "DurationPreset" << 7
                                    << "MINUTES_30, HOUR_1, HOURS_6, HOURS_12, HOURS_24, DAYS_2, CUSTOM"
                                    << ""
                                    << "";
    // The one row with colour tokens. Two values may share a token, as the first and the last do
    // with "neutral".
    QTest::newRow("ESettlementStatus") << "ESettlementStatus" << 6
                                       << "DRAFT, PENDING, PROCESSING, COMPLETED, FAILED, CANCELLED"
                                       << "Draft|Pending|Processing|Completed|Failed|Cancelled"
                                       << "neutral|warning|info|success|error|neutral";
    QTest::newRow("ESettlementDirection") << "ESettlementDirection" << 3 << "VELTO_TO_LAB, LAB_TO_VELTO, ZERO"
                                          << "Velto pays lab|Lab pays Velto|No payment"
                                          << "";
    QTest::newRow("EDiscountType") << "EDiscountType" << 2 << "PERCENTAGE, FIXED"
                                   << "Percentage|Fixed Amount"
                                   << "";
}

void TestEnums::tables()
{
    QFETCH(QString, enumeration);
    QFETCH(int, count);
    QFETCH(QString, wires);
    QFETCH(QString, titles);
    QFETCH(QString, tokens);

    // Has to come first: value() on a missing name would answer a null pointer, and the next line
    // calls what it gets.
    QVERIFY(enumTables().contains(enumeration));
    const Table t = enumTables().value(enumeration)();
    QCOMPARE(t.count, count);
    // An empty cell means the wire texts are not compared here, unlike the empty titles and tokens
    // below, which are a claim of their own.
    if (!wires.isEmpty())
        QCOMPARE(t.wires.join(u", "), wires);
    // A list of count empty texts, joined, gives count - 1 bars: "|" for two values, "||" for
    // three. Comparing with it proves that each value has an empty title, so giving one value a
    // title fails the row until the table names it.
    const QString noTitles = QStringList(QList<QString>(count)).join(u'|');
    QCOMPARE(t.titles.join(u'|'), titles.isEmpty() ? noTitles : titles);
    // The same run of bars stands for "no colour tokens", as both lists have one entry for each
    // value.
    QCOMPARE(t.tokens.join(u'|'), tokens.isEmpty() ? noTitles : tokens);
}

// The enumerations whose values have camel-case names. Those such as ELabServiceType already use
// names like LAB_VISIT, which the pattern in the test would refuse.
void TestEnums::camelCaseWireRule_data()
{
    QTest::addColumn<QString>("enumeration");
    for (const char *name : {"ETestSubType", "ELabOrderWorkflowType", "EReportFormat", "EConsentType",
                             "EContraindication", "EPregnancySafety", "EContrastType"})
        QTest::newRow(name) << name;
}

// Camel-case value names travel as upper snake case, with two documented exceptions.
void TestEnums::camelCaseWireRule()
{
    QFETCH(QString, enumeration);
    // By the rule alone skinAllergyAdhesive would be SKIN_ALLERGY_ADHESIVE, but the wire text has
    // an extra TO. A new exception must be entered here, or its value fails the comparison below.
    const QHash<QString, QString> exceptions{
        {"skinAllergyAdhesive", "SKIN_ALLERGY_TO_ADHESIVE"},
        {"skinAllergyElectrodes", "SKIN_ALLERGY_TO_ELECTRODES"},
    };
    const Table t = enumTables().value(enumeration)();
    for (qsizetype i = 0; i < t.count; ++i) {
        // Checks the form of the name before the rule is applied: letters only, starting in lower
        // case. upperSnake relies on that first letter.
        QVERIFY2(QRegularExpression("^[a-z][a-zA-Z]*$").match(t.names[i]).hasMatch(), qPrintable(t.names[i]));
        // A name listed as an exception takes its text from the map; any other falls back to the
        // derived one.
        QCOMPARE(t.wires[i], exceptions.value(t.names[i], upperSnake(t.names[i])));
    }
    // A set drops duplicates, so a smaller size means that two values share a wire text and
    // reading it back could not tell them apart.
    QCOMPARE(QSet<QString>(t.wires.begin(), t.wires.end()).size(), t.count);
}

// No trimming and no change of case: "lab_visit" and "LAB_VISIT " with a blank at the end both
// answer nothing.
void TestEnums::strictLookups()
{
    QCOMPARE(enumFromWire<ELabServiceType>("LAB_VISIT"), ELabServiceType::LAB_VISIT);
    QCOMPARE(enumFromWire<ELabServiceType>("lab_visit"), std::nullopt);
    QCOMPARE(enumFromWire<ELabServiceType>(QStringLiteral("LAB_VISIT ")), std::nullopt);

    // Two values whose texts hold the same abbreviation, once at the end and once at the start.
    // Only a match of the whole text keeps them apart.
    QCOMPARE(enumFromWire<EContraindication>("ACUTE_UTI"), EContraindication::acuteUti);
    QCOMPARE(enumFromWire<EContraindication>("UTI_ACTIVE"), EContraindication::utiActive);
    QCOMPARE(enumFromWire<EContraindication>("SKIN_ALLERGY_TO_ADHESIVE"), EContraindication::skinAllergyAdhesive);
    // The text the plain rule would produce is not accepted as a second spelling of the exception.
    QCOMPARE(enumFromWire<EContraindication>("SKIN_ALLERGY_ADHESIVE"), std::nullopt);
    QCOMPARE(enumWire(EContraindication::recentGiSurgery), "RECENT_GI_SURGERY");
    QCOMPARE(enumWire(EContraindication::rightToLeftShunt), "RIGHT_TO_LEFT_SHUNT");

    // The message quotes the refused text as it came and lists the wire texts in the order of the
    // enumeration, so adding a department changes it.
    QCOMPARE(QString::fromStdString(enumUnsupportedMessage<ELabDepartment>("DENTAL")),
             QStringLiteral("`DENTAL` is not one of the supported values: PATHOLOGY, RADIOLOGY, "
                            "CARDIOLOGY, NEUROLOGY, PULMONOLOGY, GASTROENTEROLOGY"));
}

void TestEnums::operationalStatusFallback_data()
{
    // The column holds an optional so that a null and an empty text can be separate rows.
    QTest::addColumn<std::optional<QString>>("text");
    QTest::addColumn<EOperationalStatus>("expected");
    QTest::newRow("exact") << std::optional<QString>("BUSY") << EOperationalStatus::BUSY;
    // The match is exact here too; what differs from enumFromWire is that a miss gives
    // ACCEPTING_ORDERS instead of nothing.
    QTest::newRow("lower case") << std::optional<QString>("busy") << EOperationalStatus::ACCEPTING_ORDERS;
    QTest::newRow("empty") << std::optional<QString>("") << EOperationalStatus::ACCEPTING_ORDERS;
    QTest::newRow("null") << std::optional<QString>() << EOperationalStatus::ACCEPTING_ORDERS;
    // The end of the value list, which a search that stops one too early would miss and answer
    // with the fallback.
    QTest::newRow("last value") << std::optional<QString>("EMERGENCY") << EOperationalStatus::EMERGENCY;
}

void TestEnums::operationalStatusFallback()
{
    QFETCH(std::optional<QString>, text);
    QFETCH(EOperationalStatus, expected);
    QCOMPARE(operationalStatusFromJson(text), expected);
}

// An unknown text becomes PENDING, and so does "completed" in the wrong case. Null stays null,
// unlike in operationalStatusFromJson, so a caller can still tell a missing status from an
// unrecognised one.
void TestEnums::settlementStatusFallback()
{
    QCOMPARE(settlementStatusFromJson(QStringLiteral("SETTLED")), ESettlementStatus::PENDING);
    QCOMPARE(settlementStatusFromJson(QStringLiteral("completed")), ESettlementStatus::PENDING);
    QCOMPARE(settlementStatusFromJson(QStringLiteral("COMPLETED")), ESettlementStatus::COMPLETED);
    QCOMPARE(settlementStatusFromJson(std::nullopt), std::nullopt);
}

// The text form uses the name of the value, not its wire text: bariumAir appears here although it
// travels as BARIUM_AIR.
void TestEnums::textForm()
{
    QCOMPARE(enumText(ELabServiceType::LAB_VISIT), QStringLiteral("ELabServiceType.LAB_VISIT"));
    QCOMPARE(enumText(EContrastType::bariumAir), QStringLiteral("EContrastType.bariumAir"));
}

VELTO_TEST_GUILESS_MAIN(TestEnums)
#include "tst_enums.moc"

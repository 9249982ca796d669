// The lab records read from fixtures written from their field tables and written back,
// and the cases their definitions single out.

#include "../record_checks.h"
#include "test_main.h"

#include "lab.h"
#include "lab_availability.h"
#include "lab_panel_doctor.h"
#include "lab_payout_config.h"

using namespace velto;
using namespace velto::test;

namespace {

// The result is one object keyed by record name: roundTrip_data walks its entries, and
// labCopyWithDepartments picks the "Lab" one.
Json labFixtures()
{
    return loadFixtures("lab/records.json");
}

// Looks up the read and write functions of a record by its class name, so a table row can name its
// record as text. An unknown name yields a default-constructed RecordOps, not an error here.
const RecordOps &labOps(const QString &name)
{
    // Filled on the first call and kept until the program ends, which is what lets the function
    // hand out references. A record used in a row's "record" column needs an entry here.
    static const QHash<QString, RecordOps> all{
        {"Lab", opsFor<Lab>()},
        {"LabAvailabilityResponse", opsFor<LabAvailabilityResponse>()},
        {"LabAvailabilityUpdateRequest", opsFor<LabAvailabilityUpdateRequest>()},
        {"LabPayoutConfig", opsFor<LabPayoutConfig>()},
        {"LabPayoutUpdateRequest", opsFor<LabPayoutUpdateRequest>()},
        {"LabPanelDoctor", opsFor<LabPanelDoctor>()},
    };
    static const RecordOps none;
    // Dereferencing the iterator gives a reference to the stored entry. On a const QHash, value()
    // and operator[] return copies, and a reference to such a copy would dangle after the return.
    return all.contains(name) ? *all.find(name) : none;
}

// A small LabAvailabilityResponse that reads successfully, used as a base by several tests. It
// leaves out overrideActive and baseStatus on purpose: one case checks what their absence is
// written as, and lenientStatuses adds baseStatus itself.
Json availability()
{
    return Json{{"labId", "L1"},
                {"labName", "Lab"},
                {"currentStatus", "BUSY"},
                {"acceptingOrders", true},
                {"autoRevertScheduled", false}};
}

} // namespace

// Qt Test runs each slot that has a `_data` partner once per row of that partner's table. The
// column names and types declared there must match the QFETCH and QTEST calls in the slot, since
// they are looked up by text at run time.
class TestLabRecords : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("keys");
        // Kept in a named variable because items() only refers to the object it is called on;
        // looping over items() of a temporary would read a destroyed object.
        const Json all = labFixtures();
        QCOMPARE(all.size(), size_t(6));
        // Number of JSON keys each fixture must have. A name missing here gets 0 from value(), so
        // roundTrip fails for a non-empty fixture. Adding a field to a record means changing its
        // fixture and its number here.
        const QHash<QString, int> keys{{"Lab", 14},
                                       {"LabAvailabilityResponse", 18},
                                       {"LabAvailabilityUpdateRequest", 6},
                                       {"LabPayoutConfig", 27},
                                       {"LabPayoutUpdateRequest", 7},
                                       {"LabPanelDoctor", 9}};
        for (const auto &[name, value] : all.items()) {
            const QString record = QString::fromStdString(name);
            QTest::newRow(name.c_str()) << record << dumped(value) << keys.value(record);
        }
    }
    void roundTrip()
    {
        QFETCH(QString, record);
        QFETCH(QByteArray, json);
        QFETCH(int, keys);
        checkRoundTrip(labOps(record), record, json);
        // The keys are counted in the fixture text itself, not in the written record, so a fixture
        // that leaves out a field is noticed even where reading would tolerate it.
        QCOMPARE(Json::parse(json.constData()).size(), size_t(keys));
    }

    // `json` read, then `written` is the whole record written back, or the start of the
    // read error's message when it is empty-prefixed with "!".
    void cases_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QByteArray>("written");

        // Two keys are enough to read a Lab; the other twelve are written as null and not left
        // out. The comparison is on text, so the order of the keys matters too.
        QTest::newRow("lab: name and active only")
            << "Lab" << QByteArray(R"({"name":"N","active":false})")
            << QByteArray(
                   R"({"id":null,"name":"N","email":null,"phone":null,"address":null,"location":null,"documents":null,)"
                   R"("active":false,"status":null,"providerId":null,"statusLabel":null,"logoPath":null,"createdAt":null,"departments":null})");
        QTest::newRow("lab: no active") << "Lab" << QByteArray(R"({"name":"N"})") << QByteArray("!a required value");
        // An explicit null is refused just like a missing key, so null cannot stand for false.
        QTest::newRow("lab: null active")
            << "Lab" << QByteArray(R"({"name":"N","active":null})") << QByteArray("!a required value");
        QTest::newRow("lab: no name") << "Lab" << QByteArray(R"({"active":true})") << QByteArray("!a required value");
        // One unknown element fails the whole read; it is not dropped from the list. Lab statuses
        // in lenientStatuses behave differently and fall back.
        QTest::newRow("lab: unknown department")
            << "Lab" << QByteArray(R"({"name":"N","active":true,"departments":["DENTAL"]})")
            << QByteArray(
                   "!`DENTAL` is not one of the supported values: PATHOLOGY, RADIOLOGY, CARDIOLOGY, NEUROLOGY, PULMONOLOGY, GASTROENTEROLOGY");
        // The error comes from inside the list: a document with only a fileId is incomplete, and
        // that makes the Lab unreadable.
        QTest::newRow("lab: bad document")
            << "Lab" << QByteArray(R"({"name":"N","active":true,"documents":[{"fileId":"f"}]})")
            << QByteArray("!a required value");
        // A missing overrideActive is read as false, while the next two cases show that
        // acceptingOrders and autoRevertScheduled have no such default.
        QTest::newRow("availability: no overrideActive")
            << "LabAvailabilityResponse" << QByteArray(availability().dump().c_str())
            << QByteArray(
                   R"({"labId":"L1","labName":"Lab","labLogo":null,"labPhone":null,"labEmail":null,"currentStatus":"BUSY",)"
                   R"("currentStatusDescription":null,"temporaryUnavailableUntil":null,"statusReason":null,"acceptingOrders":true,)"
                   R"("nextAvailableTime":null,"nextAvailableDateTime":null,"statusLastUpdatedAt":null,"lastUpdatedBy":null,)"
                   R"("statusMessage":null,"autoRevertScheduled":false,"overrideActive":false,"baseStatus":null})");
        QTest::newRow("availability: no acceptingOrders")
            << "LabAvailabilityResponse"
            << QByteArray(R"({"labId":"L","labName":"N","currentStatus":"BUSY","autoRevertScheduled":true})")
            << QByteArray("!a required value");
        QTest::newRow("availability: no autoRevertScheduled")
            << "LabAvailabilityResponse"
            << QByteArray(R"({"labId":"L","labName":"N","currentStatus":"BUSY","acceptingOrders":true})")
            << QByteArray("!a required value");
        // The fallback for unknown status texts does not cover a missing status. The expected
        // message stops after the first supported value because only its start is compared.
        QTest::newRow("availability: no currentStatus")
            << "LabAvailabilityResponse"
            << QByteArray(R"({"labId":"L","labName":"N","acceptingOrders":true,"autoRevertScheduled":true})")
            << QByteArray("!A value must be provided. Supported values: ACCEPTING_ORDERS, ");
        // The fallback applies to texts only; a number is a type error.
        QTest::newRow("availability: numeric currentStatus")
            << "LabAvailabilityResponse"
            << QByteArray(
                   R"({"labId":"L","labName":"N","currentStatus":3,"acceptingOrders":true,"autoRevertScheduled":true})")
            << QByteArray("!expected a text");
        // Here a missing active stays null, unlike in Lab, where it is required, and unlike
        // isActive in LabPanelDoctor, which becomes true.
        QTest::newRow("payout: labId only")
            << "LabPayoutConfig" << QByteArray(R"({"labId":"L1"})")
            << QByteArray(
                   R"({"id":null,"labId":"L1","labName":null,"payoutMethod":null,"accountNumber":null,"ifscCode":null,)"
                   R"("accountHolderName":null,"accountType":null,"upiId":null,"verificationStatus":null,"verificationReference":null,)"
                   R"("verificationMessage":null,"verifiedAt":null,"verifiedBy":null,"verifierName":null,"pennyDropUtr":null,)"
                   R"("pennyDropAmount":null,"pennyDropInitiatedAt":null,"pennyDropCompletedAt":null,"bankResponseName":null,)"
                   R"("bankResponseIfsc":null,"bankResponseAccount":null,"nameMatchResult":null,"nameMatchScore":null,"active":null,)"
                   R"("createdAt":null,"updatedAt":null})");
        QTest::newRow("payout: no labId")
            << "LabPayoutConfig" << QByteArray(R"({"id":1})") << QByteArray("!a required value");
        // verificationStatus may be absent, as the case with only labId shows, but a text that is
        // present must be a known name.
        QTest::newRow("payout: unknown verification")
            << "LabPayoutConfig" << QByteArray(R"({"labId":"L","verificationStatus":"DONE"})")
            << QByteArray("!`DONE` is not one of the supported values: PENDING, VERIFIED, FAILED, INVALID");
        QTest::newRow("doctor: no isActive is active")
            << "LabPanelDoctor" << QByteArray(R"({"labId":"L","name":"Dr A"})")
            << QByteArray(
                   R"({"id":null,"labId":"L","labName":null,"name":"Dr A","speciality":null,"address":null,"isActive":true,)"
                   R"("createdAt":null,"updatedAt":null})");
        QTest::newRow("doctor: no name") << "LabPanelDoctor" << QByteArray(R"({"labId":"L"})")
                                         << QByteArray("!a required value");
    }
    void cases()
    {
        QFETCH(QString, record);
        QFETCH(QByteArray, json);
        QFETCH(QByteArray, written);
        const Json in = Json::parse(json.constData());
        // A written record starts with `{`, so a leading `!` cannot be mistaken for one. It is cut
        // off before the message is compared: "!a required value" is checked as "a required
        // value".
        if (written.startsWith('!'))
            return checkReadFails(labOps(record), in, written.mid(1));
        QCOMPARE(dumped(labOps(record).readWrite(in)), written);
    }

    void numbersAreConverted()
    {
        // The input types are swapped on purpose: a whole number written as 92.0 goes into an
        // integer field, and the integer 1 goes into a field that is written as a fraction.
        const auto payout = LabPayoutConfig::fromJson(
            Json{{"labId", "L"}, {"nameMatchScore", 92.0}, {"pennyDropAmount", 1}});
        QCOMPARE(payout.nameMatchScore, std::optional<qint64>(92));
        // Compared as text because Json treats 1 and 1.0 as equal numbers, which would hide a
        // missing conversion.
        QCOMPARE(payout.toJson()["pennyDropAmount"].dump(), std::string("1.0"));
    }

    void labCopyWithDepartments()
    {
        const Lab lab = Lab::fromJson(labFixtures()["Lab"]);
        const QList<ELabDepartment> same{ELabDepartment::PATHOLOGY, ELabDepartment::RADIOLOGY};
        // Holds only while the "Lab" fixture lists exactly PATHOLOGY and then RADIOLOGY; changing
        // that list breaks this check and the next one.
        QVERIFY(lab.with<&Lab::departments>(same) == lab);
        // The same departments in another order make a different Lab, so equality compares the
        // list as a sequence.
        QVERIFY(!(lab.with<&Lab::departments>(
                      QList<ELabDepartment>{ELabDepartment::RADIOLOGY, ELabDepartment::PATHOLOGY}) == lab));
        const Lab changed = lab.with<&Lab::departments>(QList<ELabDepartment>{ELabDepartment::CARDIOLOGY});
        QCOMPARE(changed.documents, lab.documents);
        QCOMPARE(changed.toJson()["departments"].dump(), std::string(R"(["CARDIOLOGY"])"));
        // An empty list is a value of its own: it is read as a present, empty list and written as
        // [], whereas an absent one is written as null.
        const Lab empty = Lab::fromJson(Json{{"name", "N"}, {"active", true}, {"departments", Json::array()}});
        QCOMPARE(empty.departments, std::optional<QList<ELabDepartment>>(QList<ELabDepartment>{}));
        QCOMPARE(empty.toJson()["departments"].dump(), std::string("[]"));
    }

    void lenientStatuses_data()
    {
        QTest::addColumn<QByteArray>("current");
        QTest::addColumn<QByteArray>("base");
        QTest::addColumn<QString>("currentRead");
        QTest::addColumn<QString>("baseRead");
        QTest::newRow("names") << QByteArray(R"("HOLIDAY")") << QByteArray(R"("CLOSED")") << "HOLIDAY"
                               << "CLOSED";
        // An unknown text is read as ACCEPTING_ORDERS in both fields, and that name is what gets
        // written back; the original text is lost.
        QTest::newRow("unknown texts") << QByteArray(R"("SLEEPING")") << QByteArray(R"("SLEEPING")")
                                       << "ACCEPTING_ORDERS"
                                       << "ACCEPTING_ORDERS";
        // Names are matched with their case, so "busy" is not BUSY and takes the fallback.
        QTest::newRow("lower case") << QByteArray(R"("busy")") << QByteArray(R"("busy")") << "ACCEPTING_ORDERS"
                                    << "ACCEPTING_ORDERS";
        // An empty text counts as unknown and falls back, but a null baseStatus stays null.
        QTest::newRow("empty text, null base") << QByteArray(R"("")") << QByteArray("null") << "ACCEPTING_ORDERS"
                                               << "null";
    }
    void lenientStatuses()
    {
        QFETCH(QByteArray, current);
        QFETCH(QByteArray, base);
        Json in = availability();
        // The rows hold JSON text, quotes included, so that the same column can carry either a
        // string or null.
        in["currentStatus"] = Json::parse(current.constData());
        in["baseStatus"] = Json::parse(base.constData());
        const Json out = LabAvailabilityResponse::fromJson(in).toJson();
        QTEST(QString::fromStdString(out["currentStatus"].get<std::string>()), "currentRead");
        // Null is turned into a word first because get<std::string>() throws on it.
        QTEST(out["baseStatus"].is_null() ? QStringLiteral("null")
                                          : QString::fromStdString(out["baseStatus"].get<std::string>()),
              "baseRead");
    }

    void temporaryEnd_data()
    {
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<QByteArray>("until");
        QTest::addColumn<bool>("timer");
        QTest::addColumn<QString>("parsed");
        QTest::newRow("temporary with end")
            << QByteArray("TEMPORARILY_UNAVAILABLE") << QByteArray(R"("2025-03-14T18:00:00Z")") << true
            << "2025-03-14T18:00:00.000Z";
        // The timer depends on the status and on an end being present, not on the end being
        // readable: "soon" gives a timer but no parsed date.
        QTest::newRow("temporary, end not a date")
            << QByteArray("TEMPORARILY_UNAVAILABLE") << QByteArray(R"("soon")") << true << "null";
        QTest::newRow("temporary without end")
            << QByteArray("TEMPORARILY_UNAVAILABLE") << QByteArray("null") << false << "null";
        // The reverse case: the date is parsed although a busy lab has no timer. Without a Z in
        // the input, none is added in the output; only the milliseconds are.
        QTest::newRow("busy with end") << QByteArray("BUSY") << QByteArray(R"("2025-03-14T18:00:00")") << false
                                       << "2025-03-14T18:00:00.000";
    }
    void temporaryEnd()
    {
        QFETCH(QByteArray, status);
        QFETCH(QByteArray, until);
        Json in = availability();
        // The status is a bare name and is stored as a string directly, while the end below is
        // JSON text and has to be parsed.
        in["currentStatus"] = status.toStdString();
        in["temporaryUnavailableUntil"] = Json::parse(until.constData());
        const auto r = LabAvailabilityResponse::fromJson(in);
        QTEST(r.hasTemporaryEndTimer(), "timer");
        const auto end = r.temporaryUntilDateTime();
        QTEST(end ? end->toIso8601() : QStringLiteral("null"), "parsed");
    }

    void updateRequestIsCreated()
    {
        // With only a lab and a status, the optional fields are still written, as null, and
        // forceOverride is true.
        const auto plain = LabAvailabilityUpdateRequest::create("L1", EOperationalStatus::CLOSED);
        QCOMPARE(plain.toJsonText(),
                 std::string(R"({"labId":"L1","status":"CLOSED","unavailableUntil":null,"reason":null,)"
                             R"("durationPreset":null,"forceOverride":true})"));
        // The text has no zone, and the request must send it without one: 18:00:00 becomes
        // 18:00:00.000, with no Z. The UTC value further down keeps its Z.
        const DateTime local = *DateTime::parse(std::string_view("2025-03-14T18:00:00"));
        const auto custom = LabAvailabilityUpdateRequest::create(
            "L1", EOperationalStatus::TEMPORARILY_UNAVAILABLE, local, QStringLiteral("Audit"), DurationPreset::CUSTOM);
        QCOMPARE(custom.toJson()["unavailableUntil"].dump(), std::string(R"("2025-03-14T18:00:00.000")"));
        QCOMPARE(custom.toJson()["durationPreset"].dump(), std::string(R"("CUSTOM")"));
        const DateTime utc = *DateTime::parse(std::string_view("2025-03-14T12:30:00Z"));
        // Two requests built separately from the same arguments must be equal and share a hash, as
        // Qt's hash containers require of their keys.
        const auto a = LabAvailabilityUpdateRequest::create("L1", EOperationalStatus::BUSY, utc);
        const auto b = LabAvailabilityUpdateRequest::create("L1", EOperationalStatus::BUSY, utc);
        QCOMPARE(a.toJson()["unavailableUntil"].dump(), std::string(R"("2025-03-14T12:30:00.000Z")"));
        QVERIFY(a == b);
        QCOMPARE(qHash(a), qHash(b));
    }
};

// The class is declared in a .cpp file, so its moc output has to be included after it; without
// that the meta-object, through which Qt Test finds the slots, would not be defined.
VELTO_TEST_GUILESS_MAIN(TestLabRecords)
#include "tst_lab_records.moc"

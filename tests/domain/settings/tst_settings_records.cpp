// Fee slabs and the order configuration records: fixtures written from their field
// tables read and write back byte for byte, and the cases they single out.

#include "fee_slabs.h"
#include "order_config_records.h"
#include "record_checks.h"
#include "test_main.h"

using namespace velto;
using namespace velto::test;

namespace {

// The result is used as an object keyed by record name. The tests index it with operator[] on a
// non-const value, which adds a null for a name that is not there, so a misspelt name shows up
// only when fromJson reads that null.
Json settingsFixtures()
{
    return loadFixtures("settings/records.json");
}

// These records are not in the shared recordOps table, so this test keeps its own, built once on
// the first call. A record added to the fixtures needs a row here as well, since both tests below
// look the record up by name.
const RecordOps &settingsOps(const QString &name)
{
    static const QHash<QString, RecordOps> all{
        {"LabCartValueFee", opsFor<LabCartValueFee>()},
        {"LabDistanceSlab", opsFor<LabDistanceSlab>()},
        {"LabDistanceFeeUpdateRequest", opsFor<LabDistanceFeeUpdateRequest>()},
        {"ProviderConfig", opsFor<ProviderConfig>()},
        {"NotificationConfig", opsFor<NotificationConfig>()},
        {"NotificationChannelConfig", opsFor<NotificationChannelConfig>()},
        {"ConfigResponse", opsFor<ConfigResponse>()},
    };
    return opsIn(all, name);
}

} // namespace

class TestSettingsRecords : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip_data()
    {
        const Json all = settingsFixtures();
        // One fixture for each of the seven rows in settingsOps. The count fails here, before any
        // row is added, when a record joins or leaves the fixtures without this test being told.
        QCOMPARE(all.size(), size_t(7));
        addFixtureRows(all);
    }
    void roundTrip()
    {
        QFETCH(QString, record);
        QFETCH(QByteArray, json);
        checkRoundTrip(settingsOps(record), record, json);
    }

    // Each row gives an input and the exact text expected back. The keys of the expected text
    // stand in the record's own order and include those the input left out, so adding or moving a
    // field changes these rows too.
    void singledOutCases_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QByteArray>("written"); // empty: the read fails

        // Three rules meet here: whole numbers given for real fields are written as reals (0
        // becomes 0.0, 999 becomes 999.0), an absent active becomes true, and absent optional
        // fields are written as null instead of being dropped.
        QTest::newRow("cart slab: integer fee, no active, no priority")
            << "LabCartValueFee" << QByteArray(R"({"slabName":"Any","fromAmount":0,"toAmount":999,"fee":0})")
            << QByteArray(R"({"id":null,"labId":null,"slabName":"Any","fromAmount":0.0,"toAmount":999.0,"fee":0.0,)"
                          R"("priority":null,"active":true,"serviceType":null})");
        // A null active takes the same default as an absent one. Priority is an integer field, so
        // 2.0 is accepted but written back as 2, the reverse of what happens to the fee.
        QTest::newRow("cart slab: active null is true")
            << "LabCartValueFee"
            << QByteArray(R"({"slabName":"Any","fromAmount":0,"toAmount":1,"fee":1,"active":null,"priority":2.0})")
            << QByteArray(R"({"id":null,"labId":null,"slabName":"Any","fromAmount":0.0,"toAmount":1.0,"fee":1.0,)"
                          R"("priority":2,"active":true,"serviceType":null})");
        QTest::newRow("cart slab: no slab name")
            << "LabCartValueFee" << QByteArray(R"({"fromAmount":0,"toAmount":1,"fee":1})") << QByteArray();
        QTest::newRow("cart slab: no upper end")
            << "LabCartValueFee" << QByteArray(R"({"slabName":"A","fromAmount":0,"fee":1})") << QByteArray();
        // The default covers only an absent or null active. A text is a value of the wrong kind,
        // so "true" is neither converted nor replaced by the default.
        QTest::newRow("cart slab: active as text")
            << "LabCartValueFee"
            << QByteArray(R"({"slabName":"A","fromAmount":0,"toAmount":1,"fee":1,"active":"true"})") << QByteArray();
        // An explicit false must survive the default of true. A reader that tested the value for
        // truth instead of for presence would turn this slab back on.
        QTest::newRow("distance slab: active false kept")
            << "LabDistanceSlab"
            << QByteArray(R"({"slabName":"Far","fromDistance":10,"toDistance":25.5,"fee":99,"active":false})")
            << QByteArray(
                   R"({"id":null,"labId":null,"slabName":"Far","fromDistance":10.0,"toDistance":25.5,"fee":99.0,)"
                   R"("priority":null,"active":false})");
        QTest::newRow("distance slab: no fee")
            << "LabDistanceSlab" << QByteArray(R"({"slabName":"Far","fromDistance":10,"toDistance":25})")
            << QByteArray();
        QTest::newRow("provider config: no configValue")
            << "ProviderConfig"
            << QByteArray(R"({"id":"1","providerId":"p","configKey":"k","configLabel":"K","valueType":"NUMERIC"})")
            << QByteArray();
        // A configValue is a text even when valueType says NUMERIC: the number 6 is refused, not
        // turned into "6".
        QTest::newRow("provider config: number value")
            << "ProviderConfig"
            << QByteArray(
                   R"({"id":"1","providerId":"p","configKey":"k","configLabel":"K","configValue":6,"valueType":"NUMERIC"})")
            << QByteArray();
        // The missing entityId is written as null in its own place, between event and providerId,
        // not at the end.
        QTest::newRow("notification: no entityId")
            << "NotificationConfig"
            << QByteArray(R"({"id":"n","notificationChannel":"SMS","event":"E","providerId":"p","userRole":"R",)"
                          R"("userScope":"S","vertical":"LAB_TEST","active":true,"disabled":false})")
            << QByteArray(R"({"id":"n","notificationChannel":"SMS","event":"E","entityId":null,"providerId":"p",)"
                          R"("userRole":"R","userScope":"S","vertical":"LAB_TEST","active":true,"disabled":false})");
        // Unlike active on the slabs, disabled has no default, so leaving it out fails the read.
        QTest::newRow("notification: no disabled")
            << "NotificationConfig"
            << QByteArray(R"({"id":"n","notificationChannel":"SMS","event":"E","providerId":"p","userRole":"R",)"
                          R"("userScope":"S","vertical":"LAB_TEST","active":true})")
            << QByteArray();
        // The list is required, but it may be empty: this row fails, while the "empty list" row
        // below reads and writes [] back.
        QTest::newRow("channel: no notifications")
            << "NotificationChannelConfig" << QByteArray(R"({"channel":"SMS"})") << QByteArray();
        QTest::newRow("channel: notifications not objects")
            << "NotificationChannelConfig" << QByteArray(R"({"channel":"SMS","notifications":["n"]})") << QByteArray();
        QTest::newRow("channel: empty list")
            << "NotificationChannelConfig" << QByteArray(R"({"channel":"SMS","notifications":[]})")
            << QByteArray(R"({"channel":"SMS","notifications":[]})");
        QTest::newRow("config response: no value")
            << "ConfigResponse" << QByteArray(R"({"configKey":"k"})") << QByteArray();
    }
    // Takes the expected text from the row together with the input, so one check serves both the
    // rows that must read and those that must fail.
    void singledOutCases()
    {
        QFETCH(QString, record);
        QFETCH(QByteArray, json);
        QFETCH(QByteArray, written);
        checkSingledOut(settingsOps(record), json, written);
    }

    void copiesKeepIdentity()
    {
        const auto slab = LabCartValueFee::fromJson(settingsFixtures()["LabCartValueFee"]);
        // Each with<> answers a changed copy, so the calls can be chained and slab keeps its own
        // fee and active for the comparisons that follow.
        const auto dearer = slab.with<&LabCartValueFee::fee>(149.0).with<&LabCartValueFee::active>(false);
        QCOMPARE(dearer.id, slab.id);
        QCOMPARE(dearer.labId, slab.labId);
        QCOMPARE(dearer.serviceType, slab.serviceType);
        QCOMPARE(dearer.fee, 149.0);
        QVERIFY(!dearer.active);
        // An optional field can be cleared by giving it nullopt, which is different from not
        // naming the field at all.
        QVERIFY(slab.with<&LabCartValueFee::priority>(std::nullopt).priority == std::nullopt);
        QVERIFY(slab.with<&LabCartValueFee::fee>(slab.fee) == slab);
        // Slabs that differ only in their position are different slabs.
        const auto near = LabDistanceSlab::fromJson(settingsFixtures()["LabDistanceSlab"]);
        // Holds only while the fixture's own priority is something other than 1; with 1 the copy
        // would equal the original.
        QVERIFY(!(near == near.with<&LabDistanceSlab::priority>(qint64(1))));
        const auto flipped = NotificationConfig::fromJson(settingsFixtures()["NotificationConfig"])
                                 .with<&NotificationConfig::active>(false);
        QVERIFY(!flipped.active);
    }

    // Checks the shape of the request: a single "slabs" key that holds the slabs in the order they
    // were given.
    void distanceRequestBody()
    {
        const auto slab = LabDistanceSlab::fromJson(settingsFixtures()["LabDistanceSlab"]);
        LabDistanceFeeUpdateRequest request;
        // The three slabs share every field but fromDistance, so only that field can tell them
        // apart in the body.
        request.slabs = {slab, slab.with<&LabDistanceSlab::fromDistance>(5.0),
                         slab.with<&LabDistanceSlab::fromDistance>(10.0)};
        const Json body = request.toJson();
        QCOMPARE(body.size(), size_t(1));
        QCOMPARE(body["slabs"].size(), size_t(3));
        for (const auto &s : body["slabs"]) {
            // Eight keys are id, labId, slabName, fromDistance, toDistance, fee, priority and
            // active. They are written even when null, so the count does not depend on what the
            // fixture fills in. The cart slab has a ninth, serviceType, which must not appear
            // here.
            QCOMPARE(s.size(), size_t(8));
            QVERIFY(!s.contains("serviceType"));
        }
        // The last slab given is the last one written.
        QVERIFY(body["slabs"][2]["fromDistance"] == Json(10.0));
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it, as the next line does.
VELTO_TEST_GUILESS_MAIN(TestSettingsRecords)
#include "tst_settings_records.moc"

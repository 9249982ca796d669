// The appointment slot section against the stub backend: what the fields keep, when the
// fee field shows, and the save body holding only the slots changed.

#include "lab_appointment_slot_settings_controller.h"
#include "session_harness.h"
#include "test_main.h"
#include "widget_helper.h"

#include <nlohmann/json.hpp>

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace velto;
using Json = nlohmann::ordered_json;

namespace {

const QString kSlots = QStringLiteral("/svc/orderConfig/getLabSlots/LAB-S");
const QString kUpdateInSlotSettings = QStringLiteral("/svc/orderConfig/updateLabSlots/LAB-S");
const QString kFeeFlag = QStringLiteral("/svc/entityConfig/LAB/LAB-S");

// m2 has no threshold and a whole fee, e1 has no fee, and m2 starts unavailable. They let the
// tests see how null and 49.0 are shown, and that an untouched null is sent back as null.
const char *kShifts = R"([
 {"shift":"Morning","slots":[
   {"id":"m1","vertical":"LAB_TEST","slotId":"S-m1","orderThreshold":6,"shift":"Morning","startAt":"07:00 AM","endAt":"08:00 AM","collectionFee":49.5,"available":true},
   {"id":"m2","vertical":"LAB_TEST","slotId":"S-m2","orderThreshold":null,"shift":"Morning","startAt":"08:00 AM","endAt":"09:00 AM","collectionFee":49.0,"available":false}]},
 {"shift":"Evening","slots":[
   {"id":"e1","vertical":"LAB_TEST","slotId":"S-e1","orderThreshold":4,"shift":"Evening","startAt":"05:00 PM","endAt":"06:00 PM","collectionFee":null,"available":true}]}])";

} // namespace

// The slot list and the save reply are registered once and kept for the whole run, and init sets
// the reply with the fee setting again before each test. A test that replaces another reply has to
// put it back, as refusedSaveKeepsTheEdits does. The tests build a section, edit slots by id, and
// look at the body of the PUT, the toasts and the change count.
class TestSlotSettings : public QObject
{
    Q_OBJECT

    test::SessionHarness m_h;

    std::unique_ptr<LabAppointmentSlotSettingsController> section()
    {
        auto c = std::make_unique<LabAppointmentSlotSettingsController>();
        // The spy is set before setLabId, which starts the load. Only the shifts are awaited: the
        // fee setting is a request of its own and may still be out when section() returns, so a
        // test of feeEnabled waits for it itself.
        QSignalSpy shifts(c.get(), &LabAppointmentSlotSettingsController::shiftsChanged);
        c->setLabId(QStringLiteral("LAB-S"));
        [&] { QVERIFY(shifts.wait(5000)); }();
        return c;
    }

private slots:
    void initTestCase()
    {
        m_h.start({});
        m_h.stub.on("GET", kSlots, test::StubReply::json(kShifts));
        m_h.stub.on("PUT", kUpdateInSlotSettings,
                    test::StubReply::json(R"({"success":true,"message":"Slots updated","data":null})"));
    }
    void cleanupTestCase() { m_h.finish(); }
    void init()
    {
        // feeFieldShowsByTheLabSetting replaces this reply in each of its rows, so it is restored
        // here rather than set once in initTestCase.
        m_h.stub.on("GET", kFeeFlag,
                    test::StubReply::envelope(R"({"configKey":"slot_collection_fee","configValue":"True"})"));
        m_h.stub.clearRequests();
    }

    // The fee is a real number; a threshold keeps at most 9 digits, so it always reads
    // as the number typed instead of turning into 0.
    void fieldInput_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // Characters that don't fit are skipped and the digits after them stay, so "12a3" gives
        // 123 and, further down, "4.5" gives 45.
        QTest::newRow("threshold digits") << "threshold"
                                          << "12a3"
                                          << "123";
        QTest::newRow("threshold capped at 9 digits") << "threshold"
                                                      << "12345678901234"
                                                      << "123456789";
        QTest::newRow("threshold no point") << "threshold"
                                            << "4.5"
                                            << "45";
        QTest::newRow("fee real") << "fee"
                                  << "49.75"
                                  << "49.75";
        // The first point stays and the second is dropped, with the digits after it joined on: 4.9
        // and 5 give 4.95.
        QTest::newRow("fee one point") << "fee"
                                       << "4.9.5"
                                       << "4.95";
        QTest::newRow("fee other characters") << "fee"
                                              << "₹ 1,200"
                                              << "1200";
    }
    void fieldInput()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QCOMPARE(field == u"fee" ? LabAppointmentSlotSettingsController::feeInput(typed)
                                 : LabAppointmentSlotSettingsController::thresholdInput(typed),
                 kept);
    }

    void loadedTextsOfTheFields()
    {
        auto c = section();
        QVERIFY(c);
        const QVariantList morning = c->shifts().first().toMap().value(QStringLiteral("slots")).toList();
        QCOMPARE(morning.at(0).toMap().value(QStringLiteral("threshold")).toString(), QStringLiteral("6"));
        QCOMPARE(morning.at(0).toMap().value(QStringLiteral("fee")).toString(), QStringLiteral("49.5"));
        QCOMPARE(morning.at(1).toMap().value(QStringLiteral("threshold")).toString(), QString());
        // A whole fee loses its decimals, 49.0 reading as 49, while 49.5 keeps its one.
        QCOMPARE(morning.at(1).toMap().value(QStringLiteral("fee")).toString(), QStringLiteral("49"));
        QCOMPARE(morning.at(0).toMap().value(QStringLiteral("time")).toString(), QStringLiteral("07:00 AM - 08:00 AM"));
    }

    void feeFieldShowsByTheLabSetting_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("True")
            << QByteArray(
                   R"({"success":true,"message":"","data":{"configKey":"slot_collection_fee","configValue":"True"}})")
            << 200 << true;
        QTest::newRow("false")
            << QByteArray(
                   R"({"success":true,"message":"","data":{"configKey":"slot_collection_fee","configValue":"false"}})")
            << 200 << false;
        // The value is true but success is false, so the refusal decides and the field stays
        // hidden.
        QTest::newRow("refused")
            << QByteArray(
                   R"({"success":false,"message":"No","data":{"configKey":"slot_collection_fee","configValue":"true"}})")
            << 200 << false;
        QTest::newRow("failed") << QByteArray("{}") << 500 << false;
    }
    void feeFieldShowsByTheLabSetting()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, status);
        QFETCH(bool, enabled);
        m_h.stub.on("GET", kFeeFlag, test::StubReply::json(answer, status));
        auto c = section();
        QVERIFY(c);
        QTRY_VERIFY(!m_h.stub.requestsTo(kFeeFlag).isEmpty());
        if (enabled)
            QTRY_VERIFY(c->feeEnabled());
        else
            QTRY_VERIFY_WITH_TIMEOUT(!c->feeEnabled(), 300);
        QCOMPARE(c->shiftList().size(), 2); // the rest of the section works
    }

    // Only the slots changed travel, in the order first changed, each in full with its
    // latest values: a cleared threshold as null, a cleared fee as 0.
    void saveSendsOnlyTheChangedSlots()
    {
        auto c = section();
        QVERIFY(c);
        // e1 is changed first and again later. It keeps the first place in the body, and it is
        // sent although its state is back to the loaded one. Two edits of e1 and one each of m1
        // and m2 give a count of 3.
        c->setAvailable(QStringLiteral("e1"), false);
        QCOMPARE(c->setThreshold(QStringLiteral("m1"), QString()), QString());
        c->setAvailable(QStringLiteral("e1"), true);
        QCOMPARE(c->setFee(QStringLiteral("m2"), QString()), QString());
        QCOMPARE(c->changeCount(), 3);
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        c->save();
        // The second call comes while the first is under way and does nothing, so one PUT is
        // recorded.
        c->save();
        QTRY_VERIFY(!c->saving());
        QCOMPARE(m_h.stub.requestsTo(kUpdateInSlotSettings).size(), 1);
        // Clearing a fee and having none from the start differ: m2, cleared by the user, sends
        // 0.0, while e1, whose fee wasn't touched, keeps its null.
        QCOMPARE(Json::parse(m_h.lastBodyTo(kUpdateInSlotSettings).toStdString()), Json::parse(R"({"slots":[
 {"id":"e1","vertical":"LAB_TEST","slotId":"S-e1","orderThreshold":4,"shift":"Evening","startAt":"05:00 PM","endAt":"06:00 PM","collectionFee":null,"available":true},
 {"id":"m1","vertical":"LAB_TEST","slotId":"S-m1","orderThreshold":null,"shift":"Morning","startAt":"07:00 AM","endAt":"08:00 AM","collectionFee":49.5,"available":true},
 {"id":"m2","vertical":"LAB_TEST","slotId":"S-m2","orderThreshold":null,"shift":"Morning","startAt":"08:00 AM","endAt":"09:00 AM","collectionFee":0.0,"available":false}]})"));
        QCOMPARE(toasts.last().at(0).toString(), QStringLiteral("Slots updated"));
        QCOMPARE(c->changeCount(), 0);
        // One GET comes from section() and one from the reload after the save; init cleared the
        // earlier ones.
        QTRY_COMPARE(m_h.stub.requestsTo(kSlots).size(), 2);
        // Lets the reload end before the section goes out of scope.
        QTRY_VERIFY(!c->loading());
    }

    void typedThresholdAndFeeAreSentAsNumbers()
    {
        auto c = section();
        QVERIFY(c);
        // Eleven digits are cut to nine, so 999999999 is sent. That is below the 2147483647 a
        // 32-bit int can hold.
        c->setThreshold(QStringLiteral("m2"), QStringLiteral("99999999999"));
        c->setFee(QStringLiteral("m2"), QStringLiteral("75.25"));
        c->save();
        QTRY_VERIFY(!c->saving());
        const Json sent = Json::parse(m_h.lastBodyTo(kUpdateInSlotSettings).toStdString())["slots"];
        QCOMPARE(sent.size(), size_t(1));
        // Comparing with a Json number also rules out text: the string "999999999" wouldn't be
        // equal. 75.25 is exact in binary, so plain equality works for the fee.
        QCOMPARE(sent[0]["orderThreshold"], Json(999999999));
        QCOMPARE(sent[0]["collectionFee"], Json(75.25));
    }

    void refusedSaveKeepsTheEdits()
    {
        auto c = section();
        QVERIFY(c);
        m_h.stub.on("PUT", kUpdateInSlotSettings,
                    test::StubReply::json(R"({"success":false,"message":"Slot busy","data":null})"));
        c->setAvailable(QStringLiteral("m1"), false);
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        c->save();
        QTRY_VERIFY(!c->saving());
        QCOMPARE(toasts.last().at(0).toString(), QStringLiteral("Slot busy"));
        QCOMPARE(c->changeCount(), 1);
        // Puts back the accepting reply, which initTestCase registers only once; a test added
        // after this one would otherwise see its saves refused.
        m_h.stub.on("PUT", kUpdateInSlotSettings,
                    test::StubReply::json(R"({"success":true,"message":"Slots updated","data":null})"));
    }
};

VELTO_TEST_GUILESS_MAIN(TestSlotSettings)
#include "tst_slot_settings.moc"

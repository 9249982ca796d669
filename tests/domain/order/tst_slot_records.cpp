// Slots, shifts and holidays: what their readers accept and refuse, and the slot's
// wire form that the slot settings send back.

#include "order_record_ops.h"
#include "record.h"
#include "test_main.h"

#include <QTest>

using namespace velto;
using namespace velto::test;

// The table in readAndWrite_data() drives single records through reading and writing; the other
// slots cover what it can't show: a list of records, copies with one field changed, and equality.
// New checks must be private slots to be run.
class TestSlotRecords : public QObject
{
    Q_OBJECT
private slots:
    void readAndWrite_data();
    void readAndWrite();
    void shiftListFailsAsAWhole();
    void slotCopyKeepsTheOtherFields();
    void holidayEquality();
};

void TestSlotRecords::readAndWrite_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QByteArray>("written"); // empty: the read fails

    // The input keys are shuffled, the output follows the declaration order. A null threshold or
    // fee stays null and is not turned into 0.
    QTest::newRow("slot: nulls kept, every key in order")
        << "AppointmentSlot"
        << QByteArray(R"({"available": true, "endAt": "08:30 AM", "startAt": "08:00 AM", "shift": "Morning",
                          "slotId": "S-0800", "vertical": "LAB_TEST", "id": "slot-1",
                          "orderThreshold": null, "collectionFee": null})")
        << QByteArray(
               R"({"id":"slot-1","vertical":"LAB_TEST","slotId":"S-0800","orderThreshold":null,)"
               R"("shift":"Morning","startAt":"08:00 AM","endAt":"08:30 AM","collectionFee":null,"available":true})");
    // The two numbers go opposite ways: the fee is a real, so 50 is written as 50.0; the threshold
    // is an integer, so 4.8 is cut to 4.
    QTest::newRow("slot: whole fee is real, real threshold truncated")
        << "AppointmentSlot"
        << QByteArray(R"({"id": "s", "vertical": "LAB_TEST", "slotId": "x", "orderThreshold": 4.8, "shift": "Evening",
                          "startAt": "6", "endAt": "7", "collectionFee": 50, "available": false})")
        << QByteArray(R"({"id":"s","vertical":"LAB_TEST","slotId":"x","orderThreshold":4,"shift":"Evening",)"
                      R"("startAt":"6","endAt":"7","collectionFee":50.0,"available":false})");
    QTest::newRow("slot: no available")
        << "AppointmentSlot"
        << QByteArray(R"({"id": "s", "vertical": "v", "slotId": "x", "shift": "M", "startAt": "a", "endAt": "b"})")
        << QByteArray();
    QTest::newRow("shift: empty slots") << "AppointmentShift" << QByteArray(R"({"shift": "Night", "slots": []})")
                                        << QByteArray(R"({"shift":"Night","slots":[]})");
    // An empty list makes a valid shift, but a missing or null list is refused; neither is read as
    // empty.
    QTest::newRow("shift: no slots") << "AppointmentShift" << QByteArray(R"({"shift": "Night"})") << QByteArray();
    QTest::newRow("shift: null slots") << "AppointmentShift" << QByteArray(R"({"shift": "Night", "slots": null})")
                                       << QByteArray();
    QTest::newRow("holiday: none") << "Holiday" << QByteArray(R"({"weekly": [], "schedule": []})")
                                   << QByteArray(R"({"weekly":[],"schedule":[]})");
    QTest::newRow("holiday: null schedule")
        << "Holiday" << QByteArray(R"({"weekly": ["SUNDAY"], "schedule": null})") << QByteArray();
    QTest::newRow("holiday: null weekly element")
        << "Holiday" << QByteArray(R"({"weekly": ["SUNDAY", null], "schedule": []})") << QByteArray();
    // 12.0 has a real form in JSON but the field is an integer, so it is written without the
    // fraction.
    QTest::newRow("scheduled holiday: real id written as integer")
        << "ScheduleHoliday"
        << QByteArray(
               R"({"id": 12.0, "vertical": "LAB_TEST", "entityId": "LAB-001", "start": "2026-12-25", "end": "2026-12-26"})")
        << QByteArray(
               R"({"id":12,"vertical":"LAB_TEST","entityId":"LAB-001","start":"2026-12-25","end":"2026-12-26"})");
}

void TestSlotRecords::readAndWrite()
{
    QFETCH(QString, record);
    QFETCH(QByteArray, json);
    QFETCH(QByteArray, written);
    checkReadWrite(record, json, written);
}

void TestSlotRecords::shiftListFailsAsAWhole()
{
    // One bad slot in the second shift fails the reading of the whole answer.
    const Json shifts = Json::parse(R"([
        {"shift": "Morning", "slots": [{"id": "a", "vertical": "LAB_TEST", "slotId": "1", "shift": "Morning",
                                        "startAt": "7", "endAt": "8", "available": true}]},
        {"shift": "Evening", "slots": [{"id": "b", "vertical": "LAB_TEST", "slotId": "2", "shift": "Evening",
                                        "startAt": "6", "endAt": "7", "available": "yes"}]}])");
    try {
        // The answer is a bare list without a record of its own, so the list codec is called
        // directly. The first shift is sound; only "yes" in the second can bring the read down,
        // and no partial list comes back.
        detail::Codec<QList<AppointmentShift>>::read(shifts);
        QFAIL("the second shift's slot should fail the list");
    } catch (const ReadError &e) {
        QCOMPARE(QByteArray(e.what()).contains("available"), true);
    }
}

void TestSlotRecords::slotCopyKeepsTheOtherFields()
{
    const auto slot = AppointmentSlot::fromJson(Json::parse(
        R"({"id": "s1", "vertical": "LAB_TEST", "slotId": "X1", "orderThreshold": 10, "shift": "Morning",
            "startAt": "07:00 AM", "endAt": "07:30 AM", "collectionFee": 99.5, "available": true})"));
    // Setting a field to the value it has gives an equal slot. Below, closing and reopening leads
    // back to an equal one, which shows that the copy in between kept the other eight fields.
    QCOMPARE(slot.with<&AppointmentSlot::available>(true), slot);
    const auto closed = slot.with<&AppointmentSlot::available>(false);
    QCOMPARE(closed.available, false);
    QCOMPARE(closed.with<&AppointmentSlot::available>(true), slot);
    // Passing nullopt clears an optional field; the threshold of 10 next to it must survive.
    const auto noFee = slot.with<&AppointmentSlot::collectionFee>(std::nullopt);
    QVERIFY(!noFee.collectionFee);
    QCOMPARE(noFee.orderThreshold, slot.orderThreshold);

    // A shift takes back one edited slot through a copy with a new slot list.
    const AppointmentShift shift{QStringLiteral("Morning"),
                                 {slot, slot.with<&AppointmentSlot::id>(QStringLiteral("s2"))}};
    // `edited` is a list of its own: writing to it leaves the const shift as it was, so the
    // threshold goes from 10 to 3 in the copy only, and the last check can find the two shifts
    // unequal.
    QList<AppointmentSlot> edited = shift.slotList;
    edited[1] = edited[1].with<&AppointmentSlot::orderThreshold>(qint64(3));
    const auto changed = shift.with<&AppointmentShift::slotList>(edited);
    QCOMPARE(changed.shift, shift.shift);
    QCOMPARE(changed.slotList[0], shift.slotList[0]);
    QCOMPARE(changed.slotList[1].orderThreshold, std::optional<qint64>(3));
    QVERIFY(changed != shift);
}

void TestSlotRecords::holidayEquality()
{
    const auto a = Holiday::fromJson(Json::parse(R"({"weekly": ["SATURDAY", "SUNDAY"], "schedule": []})"));
    const auto b = Holiday::fromJson(Json::parse(R"({"weekly": ["SUNDAY", "SATURDAY"], "schedule": []})"));
    // The weekly days compare as a list, not as a set: the same two days in another order make an
    // unequal holiday.
    QVERIFY(a != b);
    QCOMPARE(Holiday::fromJson(a.toJson()), a);
    // Equal records must hash alike, even when one of them went through JSON.
    QCOMPARE(qHash(Holiday::fromJson(a.toJson())), qHash(a));
}

VELTO_TEST_GUILESS_MAIN(TestSlotRecords)
#include "tst_slot_records.moc"

// The appointment card and the slot panel against the demo orders: the card's texts, the
// reminder, the reschedule request (confirmation, remarks, body, outcome), and the panel's
// dates and slots, including answers that arrive late or fail.

#include "api_service.h"
#include "order/lab_order_api.h"
#include "order_appointment_card_controller.h"
#include "slot_widget_controller.h"
#include "test_main.h"
#include "widget_helper.h"

#include "../order_harness.h"

#include <QSignalSpy>
#include <QtTest>

using namespace velto;
using Json = nlohmann::ordered_json;

namespace {
const QString kOrderInOrderAppointment = QStringLiteral(
    "ORD-2026-001044"); // phlebotomist assigned, slot-0800 on 2026-12-15
// The date travels as a query item, so this one path serves every date: tests read the date back
// from the recorded query, and a handler put on the path has to branch on it.
const QString kSlots = QStringLiteral("/svc/labOrder/getSlots/LAB-001/ORD-2026-001044");
} // namespace

// Drives the card's and the panel's controllers directly, with no QML or window. The harness is
// shared by every test and data row, so prompter answers and recorded requests are reset in
// init(), while a test that replaces a stub handler has to remove it itself.
class TestOrderAppointment : public QObject
{
    Q_OBJECT

    test::OrderHarness m_h;

    // Goes through the real API client and blocks until the stub answers. The result is
    // dereferenced unchecked, so the id has to be one of the demo orders. The call is itself
    // recorded by the stub.
    LabOrderItem fetch(const QString &orderId)
    {
        return *test::await(LabOrderApi().getLabOrder(test::kDemoLab, orderId)).data;
    }
    // Only the id varies. The times are fixed at 05:00 PM to 06:00 PM, and reschedule() expects
    // exactly these in the request's metadata, so the two have to change together.
    AppointmentSlot slotOf(const QString &id)
    {
        AppointmentSlot slot;
        slot.id = id;
        slot.startAt = QStringLiteral("05:00 PM");
        slot.endAt = QStringLiteral("06:00 PM");
        slot.available = true;
        return slot;
    }

private slots:
    void initTestCase()
    {
        m_h.start();
        test::installDemoOrderTools(m_h.stub);
    }
    void cleanupTestCase() { m_h.finish(); }
    // Clearing before each data row keeps an unused answer, such as the remarks prepared for a
    // declined confirmation, from being taken by the next row, and lets the counts of questions
    // and requests start from zero.
    void init()
    {
        m_h.prompter.confirmAnswers.clear();
        m_h.prompter.textAnswers.clear();
        m_h.prompter.asked.clear();
        m_h.stub.clearRequests();
    }

    void texts_data()
    {
        QTest::addColumn<QString>("patch");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("badges"); // patient | reschedule | reason
        QTest::addColumn<bool>("pending");

        QTest::newRow("demo order") << "{}"
                                    << "15 Dec 2026"
                                    << "08:00 AM \u2013 09:00 AM"
                                    << "Slot selected by patient||" << false;
        // A null in a merge patch deletes the key, so this order has neither date nor slot: the
        // date falls back to a text while the time is simply empty.
        QTest::newRow("not scheduled, no slot")
            << R"({"appointmentDate":null,"slot":null,"slotBookedByConsumer":false})"
            << "Not scheduled"
            << ""
            << "||" << false;
        // Covers three edges at once: a count of 1 takes the singular "time", an empty reason
        // gives no badge, and a deleted slotBookedByConsumer counts as not booked by the patient.
        QTest::newRow("rescheduled once")
            << R"({"slotBookedByConsumer":null,"reScheduleCount":1,"rescheduleReason":""})"
            << "15 Dec 2026"
            << "08:00 AM \u2013 09:00 AM"
            << "|Rescheduled 1 time|" << false;
        // A date that cannot be parsed is shown as it stands. The slot is not patched, so the time
        // text stays.
        QTest::newRow("rescheduled twice, pending")
            << R"({"slotBookedByConsumer":false,"reScheduleCount":2,"rescheduleReason":"Patient travelling","stage":"RESCHEDULE_PENDING","appointmentDate":"tomorrow"})"
            << "tomorrow"
            << "08:00 AM \u2013 09:00 AM"
            << "|Rescheduled 2 times|Reason: Patient travelling" << true;
    }

    void texts()
    {
        QFETCH(QString, patch);
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(QString, badges);
        QFETCH(bool, pending);
        Json order = fetch(kOrderInOrderAppointment).toJson();
        // The patch is applied to the order's JSON and parsed back, so each row states only what
        // differs from the demo order.
        order.merge_patch(Json::parse(patch.toStdString()));
        OrderAppointmentCardController card;
        card.setOrder(LabOrderItem::fromJson(order));
        QCOMPARE(card.dateText(), date);
        QCOMPARE(card.timeText(), time);
        // The separators stay even when a badge is empty, so the position tells which one is
        // missing: "|Rescheduled 1 time|" has neither a patient nor a reason badge.
        QCOMPARE(card.patientBadge() + u'|' + card.rescheduleBadge() + u'|' + card.reasonBadge(), badges);
        QCOMPARE(card.pendingNotice(), pending);
        // This holds for the pending row too, since the patch changes the stage but not the events
        // the order carries.
        QVERIFY(card.showReschedule()); // the demo offers the request on an assigned order
        QVERIFY(card.showRemind());
    }

    void reminder_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("toast");
        QTest::newRow("sent") << false << "success:Reminder sent to patient";
        QTest::newRow("refused") << true << "error:Reminders are switched off";
    }

    void reminder()
    {
        QFETCH(bool, refused);
        QFETCH(QString, toast);
        const QString path = QStringLiteral("/svc/labOrder/LAB-001/%1/utility").arg(kOrderInOrderAppointment);
        if (refused)
            m_h.stub.on("POST", path,
                        test::StubReply::envelope("null", false, QStringLiteral("Reminders are switched off")));
        OrderAppointmentCardController card;
        card.setOrder(fetch(kOrderInOrderAppointment));
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        QSignalSpy updated(&card, &OrderAppointmentCardController::updated);
        card.sendReminder();
        // Checked before the event loop runs again, so the flag has to be raised inside
        // sendReminder() itself and not when the answer comes.
        QVERIFY(card.reminding());
        QTRY_COMPARE(toasts.size(), 1);
        // The signal carries the message first and its kind second; they are swapped here to match
        // the "kind:message" form of the data rows.
        QCOMPARE(toasts.first().at(1).toString() + u':' + toasts.first().at(0).toString(), toast);
        // Holds for the refused row as well: the refusal is in the answer, so the same request has
        // gone out.
        QCOMPARE(m_h.lastBodyTo(path), QByteArray(R"({"action":"SEND_APPOINTMENT_REMINDER"})"));
        QVERIFY(!card.reminding());
        // A reminder leaves the order as it was, so nothing is handed back to the card's owner,
        // whether it was sent or refused.
        QCOMPARE(updated.size(), 0);
        m_h.stub.remove("POST", path);
    }

    void reschedule_data()
    {
        QTest::addColumn<int>("confirm");     // 1 yes, 0 no
        QTest::addColumn<QString>("remarks"); // "-" cancels the remarks dialog
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QString>("sentRemarks"); // "-" when nothing is sent

        QTest::newRow("declined: the panel stays") << 0 << "" << false << "-";
        // Once the confirmation is accepted the panel closes, even if the remarks are then
        // cancelled and no request follows.
        QTest::newRow("remarks cancelled") << 1 << "-" << true << "-";
        QTest::newRow("requested") << 1 << "Patient travelling" << true << "Patient travelling";
    }

    void reschedule()
    {
        QFETCH(int, confirm);
        QFETCH(QString, remarks);
        QFETCH(bool, closes);
        QFETCH(QString, sentRemarks);
        const QString path = QStringLiteral("/svc/labOrder/LAB-001/%1/transition").arg(kOrderInOrderAppointment);
        m_h.prompter.confirmAnswers = {confirm == 1};
        // An empty optional stands for a cancelled dialog, which differs from an empty remark that
        // was accepted.
        m_h.prompter.textAnswers = {remarks == u"-" ? std::optional<QString>() : std::optional<QString>(remarks)};
        OrderAppointmentCardController card;
        card.setOrder(fetch(kOrderInOrderAppointment));
        // The fetch above was recorded too; after this the stub holds only what the reschedule
        // sends.
        m_h.stub.clearRequests();
        QSignalSpy closed(&card, &OrderAppointmentCardController::closeSlotPanel);
        QSignalSpy updated(&card, &OrderAppointmentCardController::updated);

        // The date is one day after the order's own 2026-12-15, and the slot differs from its
        // slot-0800, so the body check below cannot pass by echoing the current appointment.
        card.requestReschedule(QStringLiteral("2026-12-16"), QVariant::fromValue(slotOf(QStringLiteral("slot-1700"))));

        QTRY_COMPARE(m_h.prompter.asked.size(), confirm == 1 ? 2 : 1);
        QCOMPARE(m_h.prompter.asked.first().title, QString("Confirm Reschedule"));
        QCOMPARE(m_h.prompter.asked.first().text, QString("Are you sure you want to request a reschedule?"));
        QCOMPARE(closed.size(), closes ? 1 : 0);
        if (confirm == 1) {
            // The demo's event asks for remarks with its own prompt and no title of its own.
            QCOMPARE(m_h.prompter.asked.at(1).title, QString("Add a reason"));
            QCOMPARE(m_h.prompter.asked.at(1).text, QString("Why does the appointment move?"));
        }
        if (sentRemarks == u"-") {
            // A request that must not happen gives nothing to wait for, so the event loop runs for
            // a moment to let a wrong one reach the stub.
            QTest::qWait(50);
            QVERIFY(m_h.stub.requestsTo(path).isEmpty());
            QVERIFY(!card.rescheduling());
            return;
        }
        QTRY_COMPARE(updated.size(), 1);
        // The bodies are compared as text. ordered_json keeps insertion order, so the order of the
        // keys matters here as well as their values.
        QCOMPARE(QString::fromUtf8(m_h.lastBodyTo(path)),
                 QString::fromStdString(Json{{"event", "REQUEST_RESCHEDULE"},
                                             {"labId", "LAB-001"},
                                             {"orderId", "ORD-2026-001044"},
                                             {"remarks", sentRemarks.toStdString()},
                                             {"metadata", Json{{"requestedDate", "2026-12-16"},
                                                               {"requestedSlotId", "slot-1700"},
                                                               {"requestedSlotStartAt", "05:00 PM"},
                                                               {"requestedSlotEndAt", "06:00 PM"}}}}
                                            .dump()));
        // The controller only reports the new order through updated(); the test plays the owner
        // and hands it back before looking at the pending state.
        card.setOrder(updated.first().first());
        QVERIFY(card.pendingNotice());
        QVERIFY(!card.showReschedule()); // pending: not offered again
        QVERIFY(!card.rescheduling());
    }

    void slotPanel()
    {
        SlotWidgetController panel;
        panel.setLabId(test::kDemoLab);
        panel.setOrderId(kOrderInOrderAppointment);
        panel.setInitialDate(QStringLiteral("2026-12-15"));
        panel.setSlotId(QStringLiteral("slot-0800"));
        // The panel counts as loading even before start(), so waiting for the flag to drop cannot
        // succeed too early.
        QVERIFY(panel.loadingDates());
        panel.start();
        QTRY_VERIFY(!panel.loadingDates());
        QCOMPARE(panel.dateList().size(), 7);
        // The initial date is not among the offered ones: no chip is marked, its slots show.
        QCOMPARE(panel.selectedDate(), QString("2026-12-15"));
        QTRY_VERIFY(!panel.loadingSlots());
        QCOMPARE(panel.shiftList().size(), 2);
        QCOMPARE(m_h.stub.requestsTo(kSlots).last().query.queryItemValue(QStringLiteral("date")),
                 QString("2026-12-15"));
        // shifts() is the map form of shiftList(), with the fee already turned into text and the
        // mark worked out for each slot.
        const QVariantList morning = panel.shifts().first().toMap().value(QStringLiteral("slots")).toList();
        QCOMPARE(morning.at(0).toMap().value(QStringLiteral("fee")).toString(), QString()); // fee 0
        QCOMPARE(morning.at(1).toMap().value(QStringLiteral("fee")).toString(), QString("\u20b949"));
        QVERIFY(morning.at(1).toMap().value(QStringLiteral("chosen")).toBool());

        // Another date hides the mark; the mark comes back with its date.
        const QString other = panel.dateList().at(2).value;
        panel.selectDate(other);
        QTRY_VERIFY(!panel.loadingSlots());
        // Index 1 is the position that was marked on the initial date. The mark depends on the
        // date as well as the slot, as the demo offers the same slots on other days.
        QVERIFY(!panel.isChosen(panel.shiftList().first().slotList.at(1)));
        QSignalSpy chosen(&panel, &SlotWidgetController::chosen);
        panel.pressSlot(0, 2); // unavailable
        QCOMPARE(chosen.size(), 0);
        // The arguments are the shift and the slot within it: the first slot of the second shift,
        // slot-1700.
        panel.pressSlot(1, 0);
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.first().at(0).toString(), other);
        QCOMPARE(chosen.first().at(1).value<AppointmentSlot>().id, QString("slot-1700"));
        // The press itself moves the mark, before anyone answers chosen(), so it stays on the new
        // slot even when the confirmation is declined.
        QVERIFY(panel.isChosen(panel.shiftList().at(1).slotList.at(0)));
    }

    void startsOnTheFirstDate()
    {
        SlotWidgetController panel;
        panel.setLabId(test::kDemoLab);
        panel.setOrderId(kOrderInOrderAppointment);
        panel.start();
        QTRY_VERIFY(!panel.loadingDates());
        // With no initial date set, the first offered date is selected and its slots load without
        // a further call.
        QCOMPARE(panel.selectedDate(), panel.dateList().first().value);
        QVERIFY(panel.dates().first().toMap().value(QStringLiteral("selected")).toBool());
        QTRY_COMPARE(panel.shiftList().size(), 2);
    }

    void feeText_data()
    {
        QTest::addColumn<double>("fee"); // negative: absent
        QTest::addColumn<QString>("text");
        QTest::newRow("absent") << -1.0 << "";
        QTest::newRow("zero") << 0.0 << "";
        QTest::newRow("rounds up") << 150.6 << "\u20b9151";
        QTest::newRow("half goes up") << 49.5 << "\u20b950";
        QTest::newRow("rounds down") << 99.4 << "\u20b999";
    }

    void feeText()
    {
        QFETCH(double, fee);
        QFETCH(QString, text);
        // A negative number only marks the absent row; it becomes nullopt here and never reaches
        // feeText(). Absent and zero both give an empty text.
        QCOMPARE(SlotWidgetController::feeText(fee < 0 ? std::nullopt : std::optional<double>(fee)), text);
    }

    // A slow answer for a date no longer selected must not replace the selected date's
    // slots, and a failed answer must not leave another date's slots under the chip.
    void lateAndFailedSlotAnswers()
    {
        // Taken before the handler is replaced, so the replacement can still pass dates on to the
        // demo's answer.
        const test::StubHandler demo = m_h.stub.handler("GET", kSlots);
        m_h.stub.on("GET", kSlots, [demo](const test::RecordedRequest &r) {
            const QString date = r.query.queryItemValue(QStringLiteral("date"));
            if (date == u"2030-01-02")
                return test::StubReply::json("boom", 500);
            if (date == u"2030-01-03")
                return test::StubReply::json("[]");
            test::StubReply reply = demo(r);
            if (date == u"2030-01-01")
                reply.delayMs = 400;
            return reply;
        });
        SlotWidgetController panel;
        panel.setLabId(test::kDemoLab);
        panel.setOrderId(kOrderInOrderAppointment);
        panel.setInitialDate(QStringLiteral("2030-01-03"));
        panel.start();
        QTRY_VERIFY(!panel.loadingDates());
        QTRY_VERIFY(!panel.loadingSlots());
        QCOMPARE(panel.shiftList().size(), 0); // no shifts that day

        panel.selectDate(QStringLiteral("2030-01-01")); // slow
        panel.selectDate(QStringLiteral("2030-01-03")); // quick and empty
        QTRY_VERIFY(!panel.loadingSlots());
        // One request from start() and one for each selectDate(): going back to 2030-01-03 asks
        // again instead of reusing the earlier answer.
        QTRY_COMPARE(m_h.stub.requestsTo(kSlots).size(), 3);
        // Without this wait the checks below would pass simply because the slow answer was still
        // on its way. Had it been applied, two shifts would show.
        QVERIFY(test::lateAnswersDelivered(m_h.stub, &ApiService::network(), kSlots)); // the slow answer has come
        QCOMPARE(panel.selectedDate(), QString("2030-01-03"));
        QCOMPARE(panel.shiftList().size(), 0);

        panel.selectDate(QStringLiteral("2030-01-01"));
        // The list has to be filled first; otherwise its being empty after the failure would prove
        // nothing.
        QTRY_COMPARE(panel.shiftList().size(), 2);
        panel.selectDate(QStringLiteral("2030-01-02")); // fails
        QVERIFY(panel.loadingSlots());
        QTRY_VERIFY(!panel.loadingSlots());
        // A failure does not undo the selection: the panel stays on the failed date with no slots.
        QCOMPARE(panel.selectedDate(), QString("2030-01-02"));
        QCOMPARE(panel.shiftList().size(), 0);
        QSignalSpy chosen(&panel, &SlotWidgetController::chosen);
        // With no shifts, both indexes are out of range, and the press has to be ignored.
        panel.pressSlot(0, 0);
        QCOMPARE(chosen.size(), 0);
        m_h.stub.remove("GET", kSlots);
    }
};

VELTO_TEST_GUILESS_MAIN(TestOrderAppointment)
#include "tst_order_appointment.moc"

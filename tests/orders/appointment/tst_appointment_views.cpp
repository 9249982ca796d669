// The appointment card and the slot panel loaded offscreen against the demo orders: the
// card's rows, badges and notice, the reminder chip, a reschedule request from the chip
// through the real slot panel (a declined confirmation keeps the panel and its mark), and
// the panel's dates, shifts, fees and empty day. With VELTO_SCREENSHOT_DIR set, pictures.

#include "fonts.h"
#include "order/lab_order_api.h"
#include "order_access.h"
#include "test_main.h"
#include "theme.h"
#include "widget_helper.h"

#include "../order_harness.h"
#include "../order_views.h"

#include <QSignalSpy>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>

using namespace velto;
using Json = nlohmann::ordered_json;

namespace {
const QString kOrderInAppointmentViews = QStringLiteral("ORD-2026-001044"); // slot-0800 on 2026-12-15, reschedulable
const QString kTransitionInAppointmentViews = QStringLiteral("/svc/labOrder/LAB-001/ORD-2026-001044/transition");
const QString kSlotsInAppointmentViews = QStringLiteral("/svc/labOrder/getSlots/LAB-001/ORD-2026-001044");
const QByteArray kCardInAppointmentViews =
    "Flickable { anchors.fill: parent; contentHeight: card.height + 32\n"
    " OrderAppointmentCard { id: card; objectName: 'card'; x: 16; y: 16; width: parent.width - 32\n"
    "  order: window.order; orderData: window.orderData } }\n"
    "property var orderData: ({ labId: 'LAB-001', id: 'ORD-2026-001044' })\n";
const QByteArray kPanel = "SlotWidget { objectName: 'panel'; anchors.fill: parent\n"
                          " orderData: ({ labId: 'LAB-001', id: 'ORD-2026-001044' }); initialDate: '2030-01-01'\n"
                          " slotId: 'slot-0800' }\n";
} // namespace

class TestAppointmentViews : public QObject
{
    Q_OBJECT

    test::OrderHarness m_h;
    test::ViewWindow m_w;

    LabOrderItem fetch(const QString &orderId)
    {
        return *test::await(LabOrderApi().getLabOrder(test::kDemoLab, orderId)).data;
    }
    QString text(const QString &name) const { return m_w.item(name)->property("text").toString(); }
    bool chosen(const QString &slot) const { return m_w.item("slot:" + slot)->property("chosen").toBool(); }

private slots:
    void initTestCase()
    {
        QVERIFY(loadApplicationFonts());
        Theme::instance()->setTransitionDuration(0);
        m_h.start();
        test::installDemoOrderTools(m_h.stub);
    }
    void cleanupTestCase()
    {
        m_w.close();
        m_h.finish();
    }
    void init()
    {
        m_h.prompter.confirmAnswers.clear();
        m_h.prompter.textAnswers.clear();
        m_h.prompter.asked.clear();
        m_h.stub.clearRequests();
    }
    void cleanup()
    {
        m_w.close();
        Theme::instance()->setTheme(Theme::Light);
    }

    // The rows, badges and notice as the order has them.
    void card_data()
    {
        QTest::addColumn<QString>("patch");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time"); // "" when the row is hidden
        QTest::addColumn<QStringList>("badges");
        QTest::addColumn<bool>("pending");
        QTest::newRow("demo order") << "{}"
                                    << "15 Dec 2026"
                                    << "08:00 AM \u2013 09:00 AM" << QStringList{"Slot selected by patient"} << false;
        QTest::newRow("moved twice, pending")
            << R"({"appointmentDate":null,"slot":null,"slotBookedByConsumer":false,"reScheduleCount":2,
                   "rescheduleReason":"Patient travelling","stage":"RESCHEDULE_PENDING"})"
            << "Not scheduled"
            << "" << QStringList{"Rescheduled 2 times", "Reason: Patient travelling"} << true;
    }
    void card()
    {
        QFETCH(QString, patch);
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(QStringList, badges);
        QFETCH(bool, pending);
        Json order = fetch(kOrderInAppointmentViews).toJson();
        order.merge_patch(Json::parse(patch.toStdString()));
        QVERIFY(test::showOrderCard(m_w, kCardInAppointmentViews, orders::toVariant(LabOrderItem::fromJson(order)), 560,
                                    600));
        QTRY_VERIFY(m_w.shown(QStringLiteral("appointmentDate")));
        QCOMPARE(m_w.item(QStringLiteral("appointmentDate"))->property("value").toString(), date);
        QCOMPARE(m_w.shown(QStringLiteral("appointmentTime")), !time.isEmpty());
        if (!time.isEmpty())
            QCOMPARE(m_w.item(QStringLiteral("appointmentTime"))->property("value").toString(), time);
        QStringList shownBadges;
        for (const char *badge : {"patientBadge", "rescheduleBadge", "reasonBadge"})
            if (m_w.shown(QLatin1String(badge)))
                shownBadges << text(QLatin1String(badge));
        QCOMPARE(shownBadges, badges);
        QCOMPARE(m_w.shown(QStringLiteral("pendingNotice")), pending);
        // The chips follow the order's events and tools, whatever its stage.
        QVERIFY(m_w.shown(QStringLiteral("remindChip")));
        QVERIFY(m_w.shown(QStringLiteral("rescheduleChip")));
    }

    void remind()
    {
        QVERIFY(test::showOrderCard(m_w, kCardInAppointmentViews, orders::toVariant(fetch(kOrderInAppointmentViews)),
                                    560, 600));
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        QVERIFY(m_w.click(QStringLiteral("remindChip")));
        QTRY_COMPARE(toasts.size(), 1);
        QCOMPARE(toasts.first().at(0).toString(), QString("Reminder sent to patient"));
        QTRY_VERIFY(m_w.item(QStringLiteral("remindChip"))->isEnabled());
        const auto sent = m_h.stub.requestsTo(QStringLiteral("/svc/labOrder/LAB-001/ORD-2026-001044/utility"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().body, QByteArray(R"({"action":"SEND_APPOINTMENT_REMINDER"})"));
    }

    // Reschedule opens the panel on the order's date with its slot marked; a press on an
    // unavailable slot does nothing, a declined confirmation keeps the panel with the new
    // mark, a confirmed one closes it, asks the reason and sends the request.
    void rescheduleThroughThePanel()
    {
        // A desktop window: the panel opens as a dialog with every slot in sight.
        QVERIFY(test::showOrderCard(m_w, kCardInAppointmentViews, orders::toVariant(fetch(kOrderInAppointmentViews)),
                                    1000, 800));
        QSignalSpy updated(m_w.item(QStringLiteral("card")), SIGNAL(updated(QVariant)));
        QVERIFY(m_w.click(QStringLiteral("rescheduleChip")));
        QTRY_VERIFY(m_w.shown(QStringLiteral("slot:slot-0800")));
        QVERIFY(chosen(QStringLiteral("slot-0800")));
        QCOMPARE(m_h.stub.requestsTo(kSlotsInAppointmentViews).last().query.queryItemValue(QStringLiteral("date")),
                 QString("2026-12-15"));

        QVERIFY(!m_w.item(QStringLiteral("slot:slot-0900"))->isEnabled());
        QVERIFY(m_w.click(QStringLiteral("slot:slot-0900")));
        QCOMPARE(m_h.prompter.asked.size(), 0);

        m_h.prompter.confirmAnswers = {false, true};
        m_h.prompter.textAnswers = {QStringLiteral("Patient travelling")};
        QVERIFY(m_w.click(QStringLiteral("slot:slot-1700")));
        QTRY_COMPARE(m_h.prompter.asked.size(), 1);
        QVERIFY(m_w.shown(QStringLiteral("SlotWidget")));
        QTRY_VERIFY(chosen(QStringLiteral("slot-1700")));
        QVERIFY(!chosen(QStringLiteral("slot-0800")));
        QVERIFY(m_h.stub.requestsTo(kTransitionInAppointmentViews).isEmpty());

        QVERIFY(m_w.click(QStringLiteral("slot:slot-1800")));
        QTRY_COMPARE(updated.size(), 1);
        QTRY_VERIFY(!m_w.find(QStringLiteral("SlotWidget")));
        QCOMPARE(m_h.prompter.asked.at(1).title, QString("Confirm Reschedule"));
        QCOMPARE(m_h.prompter.asked.at(2).kind, QString("text"));
        QCOMPARE(m_h.prompter.asked.at(2).text, QString("Why does the appointment move?"));
        const Json body = Json::parse(m_h.lastBodyTo(kTransitionInAppointmentViews).toStdString());
        QCOMPARE(QString::fromStdString(body["remarks"]), QString("Patient travelling"));
        QCOMPARE(QString::fromStdString(body["metadata"].dump()),
                 QString(R"({"requestedDate":"2026-12-15","requestedSlotId":"slot-1800",)"
                         R"("requestedSlotStartAt":"06:00 PM","requestedSlotEndAt":"07:00 PM"})"));
        // The returned order is pending: the card shows the notice once it is handed back.
        m_w.window()->setProperty("order", updated.first().first());
        QTRY_VERIFY(m_w.shown(QStringLiteral("pendingNotice")));
    }

    // The actions card's own rescheduling opens the same panel; the pick goes out as the
    // typed request with the date and the slot, and the order comes back moved.
    void rescheduleFromTheActionsCard()
    {
        const QString orderId = QStringLiteral("ORD-2026-001045");
        // The page hands the sheets the order as a map: its date and slot open the panel.
        QVERIFY(test::showOrderCard(
            m_w,
            "OrderActionsCard { objectName: 'actions'; width: parent.width; order: window.order\n"
            " orderData: ({ labId: 'LAB-001', id: 'ORD-2026-001045', appointmentDate: '2026-12-15',\n"
            "               slot: { id: 'slot-1700' } }) }",
            orders::toVariant(fetch(orderId)), 1000, 800));
        QSignalSpy updated(m_w.item(QStringLiteral("actions")), SIGNAL(updated(QVariant)));
        QVERIFY(m_w.click(QStringLiteral("event:RESCHEDULED")));
        QTRY_VERIFY(m_w.shown(QStringLiteral("slot:slot-1800")));
        QVERIFY(chosen(QStringLiteral("slot-1700")));
        const QString date = QDate::currentDate().addDays(2).toString(Qt::ISODate);
        QVERIFY(m_w.click(QStringLiteral("date:") + date));
        QTRY_COMPARE(m_h.stub.requestsTo(QStringLiteral("/svc/labOrder/getSlots/LAB-001/ORD-2026-001045"))
                         .last()
                         .query.queryItemValue(QStringLiteral("date")),
                     date);
        QTRY_VERIFY(m_w.shown(QStringLiteral("slot:slot-1800")));
        QVERIFY(m_w.click(QStringLiteral("slot:slot-1800")));
        QTRY_COMPARE(updated.size(), 1);
        QTRY_VERIFY(!m_w.find(QStringLiteral("SlotWidget")));
        const Json body = Json::parse(
            m_h.lastBodyTo(QStringLiteral("/svc/labOrder/LAB-001/ORD-2026-001045/reschedule")).toStdString());
        QCOMPARE(QString::fromStdString(body["slotId"]), QString("slot-1800"));
        QCOMPARE(QString::fromStdString(body["appointmentDate"]), date);
        const LabOrderItem moved = updated.first().first().value<LabOrderItem>();
        QCOMPARE(moved.appointmentDate.value_or(QString()), date);
        QCOMPARE(moved.slot->id, QString("slot-1800"));
    }

    // The panel alone: shifts with their names, fees and marks; another date's chip moves
    // the selection and hides the mark; a day without shifts says so.
    void panel()
    {
        const test::StubHandler demo = m_h.stub.handler("GET", kSlotsInAppointmentViews);
        m_h.stub.on("GET", kSlotsInAppointmentViews, [demo](const test::RecordedRequest &r) {
            return r.query.queryItemValue(QStringLiteral("date")) == QDate::currentDate().toString(Qt::ISODate)
                       ? test::StubReply::json("[]")
                       : demo(r);
        });
        QVERIFY(test::showOrderCard(m_w, kPanel, {}, 900, 640));
        QTRY_VERIFY(m_w.shown(QStringLiteral("slot:slot-0800")));
        QStringList names;
        for (QQuickItem *shift : m_w.all(QStringLiteral("shiftName")))
            names << shift->property("text").toString();
        QCOMPARE(names, (QStringList{"Morning", "Evening"}));
        QCOMPARE(text(QStringLiteral("slot:slot-0800")), QString("08:00 AM - 09:00 AM"));
        QCOMPARE(m_w.item(QStringLiteral("slot:slot-0800"))->property("fee").toString(), QString("\u20b949"));
        QCOMPARE(m_w.item(QStringLiteral("slot:slot-0700"))->property("fee").toString(), QString());
        QVERIFY(chosen(QStringLiteral("slot-0800")));
        // The initial date is not offered: no chip is marked.
        QTRY_VERIFY(m_w.find(QStringLiteral("dateChips"))->property("count").toInt() == 7);

        const QString tomorrow = QDate::currentDate().addDays(1).toString(Qt::ISODate);
        QVERIFY(m_w.click(QStringLiteral("date:") + tomorrow));
        QTRY_COMPARE(m_h.stub.requestsTo(kSlotsInAppointmentViews).last().query.queryItemValue(QStringLiteral("date")),
                     tomorrow);
        QTRY_VERIFY(m_w.shown(QStringLiteral("slot:slot-0800")));
        QVERIFY(!chosen(QStringLiteral("slot-0800")));

        // Enter picks the focused slot and marks it.
        QSignalSpy picked(m_w.item(QStringLiteral("panel")), SIGNAL(chosen(QString, QVariant)));
        m_w.item(QStringLiteral("slot:slot-1700"))->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(m_w.window(), Qt::Key_Return);
        QCOMPARE(picked.size(), 1);
        QCOMPARE(picked.first().at(0).toString(), tomorrow);
        QTRY_VERIFY(chosen(QStringLiteral("slot-1700")));

        QVERIFY(m_w.click(QStringLiteral("date:") + QDate::currentDate().toString(Qt::ISODate)));
        QTRY_VERIFY(m_w.shown(QStringLiteral("noSlots")));
        QVERIFY(!m_w.shown(QStringLiteral("slotList")));
        m_h.stub.remove("GET", kSlotsInAppointmentViews);
    }

    // With VELTO_SCREENSHOT_DIR set (run under Xvfb): the card, light and dark; the panel
    // opened from it as a dialog on a desktop window and as a sheet at phone width.
    void screenshots()
    {
        if (qEnvironmentVariableIsEmpty("VELTO_SCREENSHOT_DIR"))
            QSKIP("VELTO_SCREENSHOT_DIR is not set");
        Json history = fetch(kOrderInAppointmentViews).toJson();
        history.merge_patch(Json{{"reScheduleCount", 1}, {"rescheduleReason", "Patient travelling"}});
        const QVariant order = orders::toVariant(LabOrderItem::fromJson(history));
        for (const bool dark : {false, true}) {
            const QString theme = dark ? QStringLiteral("dark") : QStringLiteral("light");
            Theme::instance()->setTheme(dark ? Theme::Dark : Theme::Light);
            QVERIFY(test::showOrderCard(m_w, kCardInAppointmentViews, order, 480, 420));
            QTRY_VERIFY(m_w.shown(QStringLiteral("remindChip")));
            QVERIFY(m_w.save("order-appointment-card-" + theme));
            QVERIFY(test::showOrderCard(m_w, kCardInAppointmentViews, order, 1280, 800));
            QVERIFY(m_w.click(QStringLiteral("rescheduleChip")));
            QTRY_VERIFY(m_w.shown(QStringLiteral("slot:slot-0800")));
            QVERIFY(m_w.save("order-slot-widget-desktop-" + theme));
        }
        Theme::instance()->setTheme(Theme::Light);
        QVERIFY(test::showOrderCard(m_w, kCardInAppointmentViews, order, 390, 844));
        QVERIFY(m_w.click(QStringLiteral("rescheduleChip")));
        QTRY_VERIFY(m_w.shown(QStringLiteral("slot:slot-0800")));
        QVERIFY(m_w.save(QStringLiteral("order-slot-widget-phone-light")));
    }
};

VELTO_TEST_MAIN(TestAppointmentViews)
#include "tst_appointment_views.moc"

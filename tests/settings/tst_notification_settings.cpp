// The order notification section against the stub backend: the channels shown and the
// switches saved always belong to the event chosen last, what a save sends, and the
// glyph of each channel.

#include "async_wait.h"
#include "order_api.h"
#include "order_notification_settings_controller.h"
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

const QString kEvents = QStringLiteral("/svc/orderConfig/notificationEvents");
const QString kChannels = QStringLiteral("/svc/orderConfig/notificationChannels");
const QString kUpdate = QStringLiteral("/svc/orderConfig/updateNotificationConfig");

// One switch as the server sends it. The tests tell switches apart by id alone, and the event is
// repeated in each row. The notificationChannel field says SMS in every row, also in those listed
// under EMAIL.
Json row(const std::string &id, const std::string &event, const std::string &role, bool active, bool disabled = false)
{
    return Json{{"id", id},
                {"notificationChannel", "SMS"},
                {"event", event},
                {"entityId", "LAB-N"},
                {"providerId", "p"},
                {"userRole", role},
                {"userScope", "PROVIDER"},
                {"vertical", "LAB_TEST"},
                {"active", active},
                {"disabled", disabled}};
}

// Each event answers its own channels; an event may answer late.
test::StubHandler channelsByEvent(QHash<QString, int> delays = {})
{
    // The handler outlives this call, so it holds its own copy of the delays.
    return [delays](const test::RecordedRequest &r) {
        const QString event = r.query.queryItemValue(QStringLiteral("event"));
        const std::string e = event.toStdString();
        // Three switches over two channels, with ids made from the event: for A, SMS holds A-1
        // (on) and A-2 (off), and EMAIL holds A-3 (on but disabled). The id shows which event's
        // answer is on screen.
        const Json channels = Json::array(
            {Json{{"channel", "SMS"},
                  {"notifications",
                   Json::array({row(e + "-1", e, "PATIENT", true), row(e + "-2", e, "LAB_ADMIN", false)})}},
             Json{{"channel", "EMAIL"}, {"notifications", Json::array({row(e + "-3", e, "PATIENT", true, true)})}}});
        test::StubReply reply = test::StubReply::json(QByteArray::fromStdString(channels.dump()));
        // QHash::value() gives 0 for an event that isn't listed, so such an event answers without
        // delay.
        reply.delayMs = delays.value(event);
        return reply;
    };
}

} // namespace

// The events and the PUT reply are registered once for the whole class and the channels before
// each case. A case that replaces the PUT reply therefore has to restore it itself.
class TestNotificationSettings : public QObject
{
    Q_OBJECT

    test::SessionHarness m_h;

    // Returns when the list of events has arrived. No event is chosen yet and no channels have
    // been requested, so the first channel request a test counts comes from its own chooseEvent().
    std::unique_ptr<OrderNotificationSettingsController> section()
    {
        auto c = std::make_unique<OrderNotificationSettingsController>();
        QSignalSpy events(c.get(), &OrderNotificationSettingsController::eventsChanged);
        c->setLabId(QStringLiteral("LAB-N"));
        // QVERIFY returns without a value on failure, so the lambda keeps it out of this function,
        // which returns a pointer.
        [&] { QVERIFY(events.wait(5000)); }();
        return c;
    }
    // Flattens the switches channel by channel in the order they are held, so for A the result is
    // A-1, A-2, A-3. An empty list means no channels are loaded, which the tests use to wait for a
    // load.
    static QStringList ids(const OrderNotificationSettingsController &c)
    {
        QStringList out;
        for (const NotificationChannelConfig &channel : c.channelList())
            for (const NotificationConfig &config : channel.notifications)
                out << config.id;
        return out;
    }

private slots:
    void initTestCase()
    {
        m_h.start({});
        m_h.stub.on("GET", kEvents, test::StubReply::json(R"([{"label":"Order confirmed","value":"A"},
                                                              {"label":"Report ready","value":"B"}])"));
        m_h.stub.on("PUT", kUpdate,
                    test::StubReply::json(R"({"success":true,"message":"Notification settings updated","data":null})"));
    }
    void cleanupTestCase() { m_h.finish(); }
    void init()
    {
        // Brings back the handler without delays after a case that used slow answers.
        m_h.stub.on("GET", kChannels, channelsByEvent());
        m_h.stub.clearRequests();
    }

    // Whichever answer comes last, the section shows the event chosen last, never the
    // earlier one, and saves its switches against it.
    void answerOfAnEarlierChoiceIsDropped_data()
    {
        QTest::addColumn<int>("delayA");
        QTest::addColumn<int>("delayB");
        // With A at 400 ms and B at 0, the answer of A arrives when B is already shown, and it
        // must not replace it.
        QTest::newRow("earlier answers last") << 400 << 0;
        QTest::newRow("earlier answers first") << 0 << 400;
    }
    void answerOfAnEarlierChoiceIsDropped()
    {
        QFETCH(int, delayA);
        QFETCH(int, delayB);
        // The probe is requested last and takes 600 ms against at most 400 for A or B, so both of
        // their answers are in by the time it returns.
        m_h.stub.on("GET", kChannels, channelsByEvent({{"A", delayA}, {"B", delayB}, {"probe", 600}}));
        auto c = section();
        QVERIFY(c);
        QStringList shown;
        // Keeps what was shown at each channelsChanged. A brief showing of A's switches would be
        // caught here even if B's replaced them before the final check.
        connect(c.get(), &OrderNotificationSettingsController::channelsChanged, c.get(),
                [&] { shown << ids(*c).join(','); });
        // The second choice follows without a return to the event loop, so the request for A is
        // still open when B is chosen.
        c->chooseEvent(QStringLiteral("A"));
        c->chooseEvent(QStringLiteral("B"));
        // This ends with B's answer. In the first row A's is still on its way at this point, so
        // the ids can't be checked yet.
        QTRY_VERIFY(!c->loading());
        // A later, slower request: once it is back, the earlier choice's answer is too.
        QVERIFY(
            test::waitFor(OrderApi().getOrderNotificationChannels(QStringLiteral("LAB-N"), QStringLiteral("probe"))));
        QCOMPARE(ids(*c), QStringList({"B-1", "B-2", "B-3"}));
        QVERIFY(!shown.join('|').contains(QStringLiteral("A-")));

        c->toggle(QStringLiteral("B-2"), true);
        c->save();
        QTRY_VERIFY(!c->saving());
        QCOMPARE(Json::parse(m_h.lastBodyTo(kUpdate).toStdString())["event"], Json("B"));
        QTRY_VERIFY(!c->loading()); // the reload after the save is back
    }

    // Turning a switch back keeps one entry with its present value; the body lists the
    // turned switches in the order first turned.
    void saveSendsTheTurnedSwitchesOnce()
    {
        auto c = section();
        QVERIFY(c);
        c->chooseEvent(QStringLiteral("A"));
        QTRY_COMPARE(ids(*c).size(), 3);
        // A-2 goes on, A-1 goes off, A-2 goes off again. The second toggle of A-2 changes its
        // entry in place, which leaves A-2 off and A-1 off in that order. A-2 is back at the value
        // it was loaded with but still counts, hence 2 changes.
        c->toggle(QStringLiteral("A-2"), true);
        c->toggle(QStringLiteral("A-1"), false);
        c->toggle(QStringLiteral("A-2"), false);
        QCOMPARE(c->changeCount(), 2);
        // Index 1 of the first channel is A-2. The list shows the edited value, and the role
        // beside it is unchanged by the toggles.
        QCOMPARE(c->channelList().first().notifications.at(1).active, false);
        QCOMPARE(c->channelList().first().notifications.at(1).userRole, QStringLiteral("LAB_ADMIN"));
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        c->save();
        c->save(); // refused while the first runs
        QTRY_VERIFY(!c->saving());
        QCOMPARE(m_h.stub.requestsTo(kUpdate).size(), 1);
        QCOMPARE(Json::parse(m_h.lastBodyTo(kUpdate).toStdString()),
                 Json::parse(R"({"vertical":"LAB_TEST","entityId":"LAB-N","event":"A",
                                 "values":[{"id":"A-2","active":false},{"id":"A-1","active":false}]})"));
        QCOMPARE(toasts.last().at(0).toString(), QStringLiteral("Notification settings updated"));
        // The channels load again and the edits are gone.
        QCOMPARE(c->changeCount(), 0);
        // The first request came from chooseEvent(), the second from the reload after the save.
        // That reload names the same event, as the query below shows.
        QTRY_COMPARE(m_h.stub.requestsTo(kChannels).size(), 2);
        QTRY_VERIFY(!c->loading());
        QCOMPARE(m_h.stub.requestsTo(kChannels).last().query.toString(QUrl::FullyDecoded),
                 QStringLiteral("vertical=LAB_TEST&entityId=LAB-N&event=A"));
    }

    // Even choosing the event that is already shown starts over. The edits and the channels are
    // gone as soon as chooseEvent() returns, before any answer, and the new load brings A-1 back
    // as on.
    void choosingAgainDropsUnsavedSwitches()
    {
        auto c = section();
        QVERIFY(c);
        c->chooseEvent(QStringLiteral("A"));
        QTRY_COMPARE(ids(*c).size(), 3);
        c->toggle(QStringLiteral("A-1"), false);
        QCOMPARE(c->changeCount(), 1);
        c->chooseEvent(QStringLiteral("A"));
        QCOMPARE(c->changeCount(), 0);
        QVERIFY(c->channelList().isEmpty());
        QTRY_COMPARE(ids(*c).size(), 3);
        QCOMPARE(c->channelList().first().notifications.first().active, true);
    }

    void refusedSaveKeepsTheSwitches()
    {
        auto c = section();
        QVERIFY(c);
        c->chooseEvent(QStringLiteral("A"));
        QTRY_COMPARE(ids(*c).size(), 3);
        // The refusal is in the body, with success set to false, and not in the HTTP status.
        m_h.stub.on("PUT", kUpdate, test::StubReply::json(R"({"success":false,"message":"Not allowed","data":null})"));
        c->toggle(QStringLiteral("A-1"), false);
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        c->save();
        QTRY_VERIFY(!c->saving());
        QCOMPARE(toasts.last().at(0).toString(), QStringLiteral("Not allowed"));
        QCOMPARE(toasts.last().at(1).toString(), QStringLiteral("error"));
        QCOMPARE(c->changeCount(), 1);
        // Only the load from chooseEvent(): a refused save doesn't reload, as a reload would
        // discard the switches the user turned.
        QCOMPARE(m_h.stub.requestsTo(kChannels).size(), 1);
        // The accepting reply is put back for later cases, as init() only registers the channels.
        m_h.stub.on("PUT", kUpdate,
                    test::StubReply::json(R"({"success":true,"message":"Notification settings updated","data":null})"));
    }

    // The rows mix capitals and small letters, since a channel's name is matched without regard to
    // case. A name that isn't known gets the same glyph as push.
    void channelGlyphs_data()
    {
        QTest::addColumn<QString>("channel");
        QTest::addColumn<int>("glyph");
        QTest::newRow("whatsapp") << "WhatsApp" << 57622;
        QTest::newRow("push") << "push" << 57433;
        QTest::newRow("email") << "EMAIL" << 57615;
        QTest::newRow("sms in capitals") << "SMS" << 57623;
        QTest::newRow("in-app") << "IN-APP" << 57651;
        QTest::newRow("other") << "fax" << 57433;
    }
    void channelGlyphs()
    {
        QFETCH(QString, channel);
        QFETCH(int, glyph);
        QCOMPARE(OrderNotificationSettingsController::channelGlyph(channel), glyph);
    }
};

// The test class is declared in a source file and uses Q_OBJECT, so its moc file is included after
// the class; the slots are found through it.
VELTO_TEST_GUILESS_MAIN(TestNotificationSettings)
#include "tst_notification_settings.moc"

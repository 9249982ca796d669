// The demo backend's settings data for "LAB-001" reads through the clients, and the
// holidays it keeps change as the holiday section saves them.

#include "client_harness.h"
#include "config_api.h"
#include "demo_data.h"
#include "order_api.h"
#include "provider_api.h"
#include "test_main.h"

using namespace velto;
using namespace velto::test;

// Runs the settings clients against one stub backend that both tests share through the harness.
// The order test reads fee, slot and notification settings and sends saves whose effect it does
// not read back. The holiday test changes the stub's data and then reads it again, so its steps
// depend on their order.
class TestSettingsDemo : public QObject
{
    Q_OBJECT
    ClientHarness m_h;

private slots:
    void initTestCase()
    {
        QVERIFY(m_h.start("VeltoProviderTest-settings-demo"));
        installDemoSettings(m_h.stub);
    }

    void orderSettings()
    {
        const OrderApi api(ApiService(), &m_h.config);
        const QString lab = QStringLiteral("LAB-001");
        QCOMPARE(test::await(api.getLabConfigs(lab)).size(), 4);
        const auto shifts = test::await(api.getLabSlots(lab));
        // A failed check returns from the test, so the sizes checked here and below also guard the
        // indexing that follows them.
        QCOMPARE(shifts.size(), 2);
        QCOMPARE(shifts[1].slotList.size(), 2);
        const auto events = test::await(api.getOrderNotificationEvents());
        QCOMPARE(events.size(), 3);
        QCOMPARE(test::await(api.getOrderNotificationChannels(lab, events[0].value)).size(), 3);
        const auto distance = test::await(api.getLabDistanceFees(lab));
        QCOMPARE(distance.size(), 3);
        QVERIFY(!distance[2].active);
        const auto cart = test::await(api.getLabCartValueFees(lab));
        QCOMPARE(cart.size(), 3);
        // The list just read goes back unchanged, so this checks only that the save is accepted.
        QVERIFY(test::await(api.updateLabCartValueFees(lab, cart)).success);
        QVERIFY(test::await(api.updateOrderConfigs(Json::object())).success);
        const auto fee = test::await(ConfigApi(ApiService(), &m_h.config).getLabConfig(lab));
        QCOMPARE(fee.data->configValue.compare(QStringLiteral("true"), Qt::CaseInsensitive), 0);
    }

    void holidays()
    {
        const ProviderApi api(ApiService(), &m_h.config);
        QVERIFY(
            test::await(api.addScheduleHoliday(Json::parse(
                            R"({"vertical":"LAB_TEST","entityId":"LAB-001","start":"2027-01-26","end":"2027-01-26"})")))
                .success);
        QVERIFY(test::await(api.deleteHoliday(QStringLiteral("LAB-001"), 12)).success);
        // The same id a second time must be refused, which shows that the first call really
        // removed the entry.
        QVERIFY(!test::await(api.deleteHoliday(QStringLiteral("LAB-001"), 12)).success);
        QVERIFY(test::await(api.updateWeeklyHolidays(Json::parse(
                                R"({"vertical":"LAB_TEST","entityId":"LAB-001","weekdays":["SATURDAY","SUNDAY"]})")))
                    .success);
        const Holiday held = test::await(api.getLabHoliday(QStringLiteral("LAB-001")));
        QCOMPARE(held.weekly, (QList<QString>{"SATURDAY", "SUNDAY"}));
        // One holiday was added and one deleted, so two entries here mean the demo data began with
        // two. The added one must come last.
        QCOMPARE(held.schedule.size(), 2);
        QCOMPARE(held.schedule.last().start, QStringLiteral("2027-01-26"));
    }
};

VELTO_TEST_GUILESS_MAIN(TestSettingsDemo)
#include "tst_settings_demo.moc"

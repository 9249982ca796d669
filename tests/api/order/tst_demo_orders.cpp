// The demo backend's orders, walked through the real clients: every demo order and
// every list page reads, events move an order on, and the small services answer.

#include "order/data_api.h"
#include "order/file_api.h"
#include "order/lab_order_api.h"
#include "order/lab_order_list_item.h"
#include "order/order_event_endpoint.h"
#include "order/sla_api.h"
#include "test_main.h"

#include "app_config.h"
#include "environment.h"
#include "local_storage.h"
#include "preferences.h"

#include "async_wait.h"
#include "demo_data.h"
#include "stub_backend.h"

#include <QTemporaryDir>
#include <QtTest>

#include <nlohmann/json.hpp>

using namespace velto;
using velto::test::StubBackend;

// The demo orders are installed once and keep their changes between tests, and Qt Test runs the
// slots in the order they are declared. The reading tests must therefore stay ahead of
// eventsMoveAnOrderOn: after it cancels order 001043 there would be two CANCELLED orders, and
// everyOrderReads would no longer find one order per state.
class TestDemoOrders : public QObject
{
    Q_OBJECT
    StubBackend m_stub;
    // Holds the preferences file and is deleted with the test object.
    QTemporaryDir m_dir;
    AppConfig m_config;

    LabOrderApi api() { return LabOrderApi(ApiService(), &m_config); }
    // Lays the filter over a default first page of ten, newest first. A key in the filter replaces
    // the default of the same name, so {"pageSize", 3} changes the size and leaves the sorting
    // alone.
    QList<LabOrderListItem> page(const Json &filter)
    {
        Json body = {{"labId", "LAB-001"},
                     {"pageNumber", 1},
                     {"pageSize", 10},
                     {"sortOn", "dateCreated"},
                     {"sortOrder", "desc"}};
        // page({}) passes a null Json, not an empty object, and update() throws on null.
        if (filter.is_object())
            body.update(filter);
        // A failed answer becomes an empty list, so it shows up in the caller as a wrong size or
        // id, and the missing data is never dereferenced.
        const auto answer = test::await(api().getLabOrders(body));
        return answer.success ? answer.data->rowsAs<LabOrderListItem>() : QList<LabOrderListItem>{};
    }

private slots:
    void initTestCase()
    {
        // The server comes first because its base URL is written into the environment below.
        QVERIFY(m_stub.start());
        Preferences::setStorePath(m_dir.filePath(QStringLiteral("prefs.ini")));
        LocalStorage::setProtectedStoreService(QStringLiteral("VeltoProviderTest-demo-orders"));
        Environment::loadFromText("API_BASE_URL=" + m_stub.baseUrl().toUtf8() + "\n");
        // The clients take their paths from this configuration, so it must be fully loaded before
        // the first call.
        test::await(
            m_config.loadFromDto(AppConfigDTO::fromJson(Json::parse(StubBackend::appConfigFixture().toStdString()))));
        test::installDemoOrders(m_stub);
    }

    void everyOrderReads()
    {
        // All seven orders fit on the default page of ten, so one request covers them.
        const QList<LabOrderListItem> rows = page({});
        QCOMPARE(rows.size(), 7);
        QStringList statuses;
        for (const LabOrderListItem &row : rows) {
            // Fetches each row again on its own, so that the list and the single order are held to
            // the same total and the same allowed events.
            const auto order = test::await(api().getLabOrder(row.labId, row.id));
            QVERIFY2(order.success, qPrintable(row.id));
            QCOMPARE(order.data->total, row.total);
            QCOMPARE(order.data->allowedEvents, row.allowedEvents);
            // Coherent money: paid and balance make up the total.
            QCOMPARE(order.data->paid + order.data->balance, order.data->total);
            statuses << row.status;
        }
        QVERIFY(statuses.removeDuplicates() == 0); // one order per state
        // The default sort is dateCreated descending, so the first row may not be older than the
        // last.
        QCOMPARE(rows.first().createdAt >= rows.last().createdAt, true);
    }

    void filtersAndPages()
    {
        // value(0) gives a default row with no id when nothing matches, which fails the comparison
        // without a crash.
        QCOMPARE(page({{"statuses", {"CANCELLED"}}}).value(0).id, QString("ORD-2026-001047"));
        QCOMPARE(page({{"queryString", "meena"}}).value(0).id, QString("ORD-2026-001044"));
        QCOMPARE(page({{"slaBreached", true}}).size(), 1);
        QCOMPARE(page({{"department", "RADIOLOGY"}}).size(), 1);
        // Seven orders in pages of three make 3, 3 and 1, so the third page holds one.
        QCOMPARE(page({{"pageSize", 3}, {"pageNumber", 3}}).size(), 1);
    }

    void eventsMoveAnOrderOn()
    {
        const QString id = QStringLiteral("ORD-2026-001043"); // awaiting confirmation
        auto order = test::await(api().getLabOrder("LAB-001", id)).data;
        // Ends the test here when the order or its events are missing, before the next line
        // dereferences them.
        QVERIFY(order && order->allowedEvents);
        QCOMPARE(order->allowedEvents->value(0).event, QString("PROVIDER_CONFIRM"));

        const QString confirm = QStringLiteral("PROVIDER_CONFIRM");
        QVERIFY(OrderEventEndpoint::isSimple(confirm));
        // The event goes out through its own endpoint, with neither remarks nor payload.
        order = test::await(api().callTypedEndpoint("LAB-001", id, OrderEventEndpoint::pathFor(confirm), std::nullopt))
                    .data;
        QVERIFY(order);
        QCOMPARE(order->status, QString("PROVIDER_CONFIRMED"));
        // The new step is expected at the end of the timeline, so the last entry is the one to
        // check.
        QCOMPARE(order->timeline->last().title, QString("Order confirmed"));

        // An event the order does not offer now is refused with a message.
        const auto refused = test::await(api().performTransition("DELIVER_REPORT", "LAB-001", id));
        QVERIFY(!refused.success);
        QVERIFY(refused.message.contains("DELIVER_REPORT"));

        // The metadata is passed by address and so needs a named object. Its reason is
        // "duplicate", while the remarks say "Duplicate booking"; the check below shows that the
        // remarks become the cancellation reason.
        const Json cancel = {{"reason", "duplicate"}};
        order =
            test::await(api().performTransition("CANCEL", "LAB-001", id, QString("Duplicate booking"), &cancel)).data;
        QCOMPARE(order->status, QString("CANCELLED"));
        QCOMPARE(order->cancellationReason, std::optional<QString>("Duplicate booking"));

        // The pay-at-lab balance is collected on another order.
        const auto paid = test::await(api().collectPayment("LAB-001", "ORD-2026-001044"));
        // No amount was given, so the whole balance is collected: nothing stays open and paid
        // equals the total.
        QCOMPARE(paid.data->balance, 0.0);
        QCOMPARE(paid.data->paid, paid.data->total);
    }

    void smallServicesAnswer()
    {
        // The two results are shifts, each with its own slots, and not two single slots.
        QCOMPARE(test::await(api().getOrderSlots("LAB-001", "ORD-2026-001044", "2026-12-15")).size(), 2);
        QCOMPARE(test::await(api().getAppointmentDates()).size(), 7);
        QVERIFY(test::await(api().getCustomerLocation("ORD-2026-001042")).success);
        const auto sla = test::await(SlaApi(ApiService(), &m_config).getSlaStatus("ORD-2026-001048"));
        QCOMPARE(sla.data->slaBreached, std::optional<bool>(true));
        const auto options = test::await(DataApi(ApiService(), &m_config).getOrderOptions());
        QCOMPARE(options.value(0).name, QString("labOrderStatuses"));
        const auto pdf = test::await(FileApi(ApiService(), &m_config).getFileBase64("FILE-88102"));
        // Decodes the text and looks for the PDF header, which proves that the content and not
        // just the envelope came through.
        QVERIFY(QByteArray::fromBase64(pdf.data->base64.toLatin1()).startsWith("%PDF-1.4"));
        QVERIFY(
            test::await(api().performUtilityAction("SEND_APPOINTMENT_REMINDER", "LAB-001", "ORD-2026-001044")).success);
    }
};

// The moc output must follow the class, as the class is declared in this source file.
VELTO_TEST_GUILESS_MAIN(TestDemoOrders)
#include "tst_demo_orders.moc"

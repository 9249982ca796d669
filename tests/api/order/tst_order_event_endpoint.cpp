// The event-to-path table: every code, and a code outside it; the remarks rule.

#include "order/order_event_endpoint.h"
#include "test_main.h"

#include <QTest>

using velto::OrderEventEndpoint;

// Compares three static lookups on an order event code with a table of expected results: the path
// segment, the simple flag and the remarks rule. table_data() turns each entry into a named row of
// four columns. Qt Test then calls table() once per row, which fetches the columns by name and
// compares them.
class TestOrderEventEndpoint : public QObject
{
    Q_OBJECT
private slots:
    void table_data();
    void table();
};

void TestOrderEventEndpoint::table_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("segment");
    QTest::addColumn<bool>("simple");
    QTest::addColumn<bool>("remarks");
    // Codes that always ask for remarks, whatever their event record says.
    const QStringList remarks{"PROVIDER_REJECT", "REJECT_SAMPLE", "FAIL_ATTEMPT", "NO_SHOW", "ON_HOLD", "CANCEL"};
    // The flag does not follow from the segment: RESCHEDULE_CONFIRM and RESCHEDULED share
    // "reschedule" but differ in simple, and COMPLETE_SERVICE has its own segment without being
    // simple.
    const struct
    {
        const char *code;
        const char *segment;
        bool simple;
    } rows[] = {
        {"PROVIDER_CONFIRM", "confirm", true},
        {"PROVIDER_REJECT", "reject", true},
        {"RESUBMIT_ORDER", "resubmit", true},
        {"SCHEDULED", "schedule", true},
        {"RESCHEDULE_CONFIRM", "reschedule", false},
        {"RESCHEDULED", "reschedule", true},
        {"ASSIGN_AGENT", "assign-agent", true},
        {"UNASSIGN_AGENT", "unassign-agent", true},
        {"AGENT_EN_ROUTE", "en-route", true},
        {"LOCATION_REACHED", "arrived", true},
        {"START_SERVICE", "start", true},
        {"COMPLETE_SERVICE", "complete", false},
        {"FAIL_ATTEMPT", "fail-attempt", true},
        {"NO_SHOW", "no-show", true},
        {"RECEIVE_SAMPLE", "receive-sample", true},
        {"REJECT_SAMPLE", "reject-sample", true},
        {"START_PROCESSING", "start-processing", true},
        {"COMPLETE_PROCESSING", "complete-processing", true},
        {"GENERATE_REPORT", "report", false},
        {"GENERATE_PARTIAL_REPORT", "partial-report", false},
        {"DELIVER_REPORT", "deliver-report", true},
        {"DELIVER_PARTIAL_REPORT", "deliver-partial", true},
        {"ON_HOLD", "hold", true},
        {"RESUME", "resume", true},
        {"CANCEL", "cancel", true},
        // Outside the table: the generic transition.
        {"REQUEST_RESCHEDULE", "transition", false},
        {"PAYMENT_COLLECTED_AT_HOME", "transition", false},
        {"cancel", "transition", false}, // matched exactly
        {"", "transition", false},
    };
    // The remarks column is an exact, case-sensitive lookup in the list above, so "CANCEL" expects
    // true and "cancel" false. The empty code gets "(empty)" as a readable row name.
    for (const auto &r : rows)
        QTest::newRow(*r.code ? r.code : "(empty)")
            << QString(r.code) << QString(r.segment) << r.simple << remarks.contains(QString(r.code));
}

void TestOrderEventEndpoint::table()
{
    // Names and types must match the addColumn() calls. A failed QCOMPARE leaves the function, so
    // later checks of that row are not reached.
    QFETCH(QString, code);
    QFETCH(QString, segment);
    QFETCH(bool, simple);
    QFETCH(bool, remarks);
    QCOMPARE(OrderEventEndpoint::pathFor(code), segment);
    QCOMPARE(OrderEventEndpoint::isSimple(code), simple);
    QCOMPARE(OrderEventEndpoint::alwaysRequiresRemarks(code), remarks);
}

VELTO_TEST_GUILESS_MAIN(TestOrderEventEndpoint)
#include "tst_order_event_endpoint.moc"

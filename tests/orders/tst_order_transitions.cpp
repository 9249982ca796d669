// The transition runner against the demo orders with a prompter that answers as each
// case says: what is asked, what is sent where, what the user is shown and what comes
// back. Then the actions card: its lists, its tools toggle, its busy flags, the sheet
// routing and the presses that do not open a sheet.

#include "api_service.h"
#include "order/lab_order_api.h"
#include "order/order_event_endpoint.h"
#include "order_access.h"
#include "order_actions_card_controller.h"
#include "order_transition_runner.h"
#include "test_main.h"
#include "widget_helper.h"

#include "order_harness.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using namespace velto;
using Json = nlohmann::ordered_json;

namespace {

// Builds an event that asks for nothing; cases that need a confirmation or remarks set those flags
// themselves. The label becomes the title of a prompt, so the expected texts in scenarios_data
// depend on its wording.
LabOrderEvent makeEvent(const QString &code, const QString &actionType = QStringLiteral("TRANSITION"))
{
    LabOrderEvent e;
    e.event = code;
    e.targetScope = QStringLiteral("PROVIDER");
    e.label = QStringLiteral("Label of ") + code;
    e.icon = QStringLiteral("check");
    e.color = QStringLiteral("PRIMARY");
    e.actionType = actionType;
    return e;
}

// Builds a tool whose label is its own code, which is the text that pressesWithoutASheet expects
// in the toast. The order argument sets its place in the card, and a disabled tool or one of type
// INTERNAL is not shown there.
LabOrderAction tool(const QString &code, qint64 order, bool enabled = true,
                    const QString &actionType = QStringLiteral("UTILITY"))
{
    LabOrderAction a;
    a.action = code;
    a.targetScope = QStringLiteral("PROVIDER");
    a.label = code;
    a.icon = QStringLiteral("wrench");
    a.color = QStringLiteral("INFO");
    a.actionType = actionType;
    a.category = QStringLiteral("TOOLS");
    a.enabled = enabled;
    a.displayOrder = order;
    return a;
}

} // namespace

// Each case starts from freshly installed demo orders, an empty request record and a prompter
// without answers. A case first prepares the prompter and, where needed, the stub, then runs the
// runner or presses a button on the card, and afterwards compares the prompts, the posts, the
// toasts and the signals. Waiting matters: requests and answers pass through the event loop, so
// checks that something did not happen come after a short wait or a delivered answer.
class TestOrderTransitions : public QObject
{
    Q_OBJECT

    test::OrderHarness m_h;

    // The last part names the action: cancel on ORD-2026-001045 gives /svc/labOrder/ + the demo
    // lab + /ORD-2026-001045/cancel. The generic route uses the segment transition in the same
    // place.
    QString orderPath(const QString &orderId, const QString &segment) const
    {
        return QStringLiteral("/svc/labOrder/%1/%2/%3").arg(test::kDemoLab, orderId, segment);
    }
    // Keeps the order in which the requests came. Reading an order, as fetch() does, is not a
    // post, so cases may call fetch() without disturbing these counts.
    QList<test::RecordedRequest> posts() const
    {
        QList<test::RecordedRequest> out;
        for (const auto &r : m_h.stub.requests()) {
            if (r.method == "POST")
                out.append(r);
        }
        return out;
    }
    // Waits for the answer and unwraps its data without a test, so ask only for orders that the
    // demo has. Its request lands in the stub's record like the others.
    LabOrderItem fetch(const QString &orderId)
    {
        return *test::await(LabOrderApi().getLabOrder(test::kDemoLab, orderId)).data;
    }

private slots:
    void initTestCase() { m_h.start(); }
    void cleanupTestCase() { m_h.finish(); }
    void init()
    {
        test::installDemoOrders(m_h.stub); // every case starts from the demo's states
        m_h.stub.clearRequests();
        // What was asked is compared as a whole list, and an answer that one case prepared but did
        // not use must not reach a prompt of the next.
        m_h.prompter.asked.clear();
        m_h.prompter.confirmAnswers.clear();
        m_h.prompter.textAnswers.clear();
    }

    // A row describes one complete run: the event, the user's answers, the policy, how the server
    // behaves and what must come of it. The order ids are not interchangeable, because the demo
    // refuses an event that the order's state does not allow, as the REQUEST_RESCHEDULE row shows.
    void scenarios_data()
    {
        QTest::addColumn<QString>("orderId");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("confirmation");      // the event asks for confirmation (no texts of its own)
        QTest::addColumn<bool>("remarks");           // the event asks for remarks
        QTest::addColumn<QVariant>("confirmAnswer"); // null: dismissed
        QTest::addColumn<QVariant>("remarksAnswer"); // null: cancelled
        QTest::addColumn<bool>("listPolicy");
        // It may also be "dropped": the event is applied and then the connection ends without an
        // answer.
        QTest::addColumn<QString>("backend"); // "", "no order", "refused", "unreadable" (applied, then garbled)
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QString>("segment"); // "" when nothing is sent
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("toast");   // "kind: text", "" when none
        QTest::addColumn<QString>("updated"); // "" none, "none" an empty report, "as before", else the status

        // Each row puts its code in place of %1. The second half is the question used when an
        // event brings no text of its own.
        const QString sure = QStringLiteral("confirm: Label of %1 | Are you sure you want to proceed?");
        const QVariant none;
        // A plain no and, in the next row, a dismissed prompt have the same result: no post, no
        // toast and no report, though the run still finishes.
        QTest::newRow("declined confirmation sends nothing")
            << "ORD-2026-001043"
            << "PROVIDER_CONFIRM" << true << false << QVariant(false) << none << false << ""
            << QStringList{sure.arg("PROVIDER_CONFIRM")} << ""
            << ""
            << ""
            << "";
        QTest::newRow("dismissed confirmation sends nothing")
            << "ORD-2026-001043"
            << "PROVIDER_CONFIRM" << true << false << none << none << false << ""
            << QStringList{sure.arg("PROVIDER_CONFIRM")} << ""
            << ""
            << ""
            << "";
        // No flag is set, so nobody is asked. The typed path still gets a body, an empty object.
        QTest::newRow("PROVIDER_CONFIRM posts {} to its typed path")
            << "ORD-2026-001043"
            << "PROVIDER_CONFIRM" << false << false << none << none << false << "" << QStringList{} << "confirm"
            << "{}"
            << "success: Order updated"
            << "PROVIDER_CONFIRMED";
        // The order of the two prompts is part of the check: remarks are requested only after the
        // yes. What was typed becomes the remarks field of the body.
        QTest::newRow("confirmation before remarks")
            << "ORD-2026-001043"
            << "PROVIDER_REJECT" << true << true << QVariant(true) << QVariant("Lab closed") << false << ""
            << QStringList{sure.arg("PROVIDER_REJECT"), "text: Label of PROVIDER_REJECT | Add a reason..."} << "reject"
            << R"({"remarks":"Lab closed"})"
            << "success: Order updated"
            << "CANCELLED";
        // Both flags are false here, yet a reason is asked for, because the code CANCEL is enough
        // by itself.
        QTest::newRow("CANCEL asks for remarks by its code")
            << "ORD-2026-001045"
            << "CANCEL" << false << false << none << QVariant("Duplicate booking") << false << ""
            << QStringList{"text: Label of CANCEL | Add a reason..."} << "cancel"
            << R"({"remarks":"Duplicate booking"})"
            << "success: Order updated"
            << "CANCELLED";
        // Backing out of the remarks stops the run; the event is not sent with an empty reason.
        QTest::newRow("cancelled remarks send nothing") << "ORD-2026-001043"
                                                        << "CANCEL" << false << false << none << none << false << ""
                                                        << QStringList{"text: Label of CANCEL | Add a reason..."} << ""
                                                        << ""
                                                        << ""
                                                        << "";
        // Differs from the row before in the policy alone. The list card's hint ends in the single
        // ellipsis character U+2026, the actions card's in three dots, and the texts are compared
        // exactly.
        QTest::newRow("the list card's remarks hint") << "ORD-2026-001043"
                                                      << "CANCEL" << false << false << none << none << true << ""
                                                      << QStringList{"text: Label of CANCEL | Add a reason\u2026"} << ""
                                                      << ""
                                                      << ""
                                                      << "";
        // The generic path is the same for different events, so the body has to name the event,
        // the lab and the order.
        QTest::newRow("non-simple code goes generic")
            << "ORD-2026-001048"
            << "GENERATE_REPORT" << false << false << none << none << false << "" << QStringList{} << "transition"
            << R"({"event":"GENERATE_REPORT","labId":"LAB-001","orderId":"ORD-2026-001048"})"
            << "success: Order updated"
            << "REPORT_GENERATED";
        // The server's own message is shown, and a report still follows with the status the order
        // had before.
        QTest::newRow("code outside the table goes generic, refused")
            << "ORD-2026-001043"
            << "REQUEST_RESCHEDULE" << false << false << none << none << false << "" << QStringList{} << "transition"
            << R"({"event":"REQUEST_RESCHEDULE","labId":"LAB-001","orderId":"ORD-2026-001043"})"
            << "error: The order does not allow REQUEST_RESCHEDULE now"
            << "as before";
        // Under the actions card's policy a success without an order still emits updated, with an
        // empty value. The next row changes only the policy, and then no signal comes.
        QTest::newRow("answer without an order is reported")
            << "ORD-2026-001043"
            << "PROVIDER_CONFIRM" << false << false << none << none << false << "no order" << QStringList{} << "confirm"
            << "{}"
            << "success: Done"
            << "none";
        QTest::newRow("the list card passes an answer without an order over")
            << "ORD-2026-001043"
            << "PROVIDER_CONFIRM" << false << false << none << none << true << "no order" << QStringList{} << "confirm"
            << "{}"
            << "success: Done"
            << "";
        // The 503 answer holds no order, so the order in the report can only come from reading it
        // again. Its status is unchanged because this handler never reaches the demo. The text in
        // the answer's body is not shown to the user.
        QTest::newRow("failed exchange shows its message")
            << "ORD-2026-001043"
            << "PROVIDER_CONFIRM" << false << false << none << none << false << "refused" << QStringList{} << "confirm"
            << "{}"
            << "error: Error posting data"
            << "as before";
        // The server applied the event but its answer does not read: the order is fetched
        // again, so the screen does not keep offering the old state's buttons.
        QTest::newRow("applied but unreadable: the order is fetched again")
            << "ORD-2026-001043"
            << "PROVIDER_CONFIRM" << false << false << none << none << false << "unreadable" << QStringList{}
            << "confirm"
            << "{}"
            << "error: Error posting data"
            << "PROVIDER_CONFIRMED";
        QTest::newRow("the list card fetches it too") << "ORD-2026-001043"
                                                      << "PROVIDER_CONFIRM" << false << false << none << none << true
                                                      << "unreadable" << QStringList{} << "confirm"
                                                      << "{}"
                                                      << "error: Error posting data"
                                                      << "PROVIDER_CONFIRMED";
        // Here the client gets no answer at all. The result must match the garbled one: an error
        // is shown, yet the report carries the new status.
        QTest::newRow("applied, then the connection drops")
            << "ORD-2026-001043"
            << "PROVIDER_CONFIRM" << false << false << none << none << true << "dropped" << QStringList{} << "confirm"
            << "{}"
            << "error: Error posting data"
            << "PROVIDER_CONFIRMED";
    }
    // Runs one row in a fixed order: set the server's behaviour, read the order's present state,
    // clear the record, prepare the answers, then run. Clearing after the read leaves nothing but
    // the runner's own requests to compare.
    void scenarios()
    {
        QFETCH(QString, orderId);
        QFETCH(QString, code);
        QFETCH(bool, confirmation);
        QFETCH(bool, remarks);
        QFETCH(QVariant, confirmAnswer);
        QFETCH(QVariant, remarksAnswer);
        QFETCH(bool, listPolicy);
        QFETCH(QString, backend);
        QFETCH(QStringList, asked);
        QFETCH(QString, segment);
        QFETCH(QString, body);
        QFETCH(QString, toast);
        QFETCH(QString, updated);

        // A row that expects no post has an empty segment. The path then comes from the code's own
        // entry, so it is still a full one.
        const QString path = orderPath(orderId, segment.isEmpty() ? OrderEventEndpoint::pathFor(code) : segment);
        if (backend == u"no order")
            m_h.stub.on("POST", path, test::StubReply::json(R"({"success":true,"message":"Done","data":null})"));
        else if (backend == u"refused")
            m_h.stub.on("POST", path, test::StubReply::json(R"({"error":"down"})", 503));
        else if (backend == u"unreadable" || backend == u"dropped") {
            // The demo's handler is called for its effect and its reply is thrown away. The order
            // on the server moves on, while the client gets either half a JSON text or a dropped
            // connection. It is fetched before on() replaces it.
            const test::StubHandler demo = m_h.stub.handler("POST", path);
            const bool drop = backend == u"dropped";
            m_h.stub.on("POST", path, [demo, drop](const test::RecordedRequest &r) {
                demo(r);
                return drop ? test::StubReply::dropped()
                            : test::StubReply::json(R"({"success":true,"message":"Order updated","data":{"id":)");
            });
        }
        // The status held here is what the rows marked "as before" compare with, both in the
        // report and on the server at the end.
        const LabOrderItem before = fetch(orderId);
        m_h.stub.clearRequests();

        // One answer is laid ready for each kind of prompt, and a null column becomes nullopt,
        // which stands for a closed prompt. In rows that ask nothing the answers stay unused.
        m_h.prompter.confirmAnswers = {confirmAnswer.isNull() ? std::nullopt
                                                              : std::optional<bool>(confirmAnswer.toBool())};
        m_h.prompter.textAnswers = {remarksAnswer.isNull() ? std::nullopt
                                                           : std::optional<QString>(remarksAnswer.toString())};
        OrderTransitionRunner runner(listPolicy ? TransitionPolicy::listCard() : TransitionPolicy::actionsCard());
        // The spies are connected before run(), so a signal sent early in the run is not missed.
        QSignalSpy finished(&runner, &OrderTransitionRunner::finished);
        QSignalSpy updates(&runner, &OrderTransitionRunner::updated);
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        LabOrderEvent e = makeEvent(code);
        e.requiresConfirmation = confirmation;
        e.requiresRemarks = remarks;
        runner.run(e, test::kDemoLab, orderId);
        // finished comes in each row, also when the user backs out, and marks the point from which
        // the results can be compared.
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toString(), code);
        // The flag must fall on every outcome, since a press on a busy code does nothing and the
        // button would stay dead.
        QVERIFY(!runner.isBusy(code));

        // Flattens the prompts into "kind: title | text", so one comparison covers their number,
        // order and wording.
        QStringList prompts;
        for (const auto &a : m_h.prompter.asked)
            prompts << a.kind + QStringLiteral(": ") + a.title + QStringLiteral(" | ") + a.text;
        QCOMPARE(prompts, asked);

        const auto sent = posts();
        if (segment.isEmpty()) {
            QCOMPARE(sent.size(), 0);
        } else {
            QVERIFY(!sent.isEmpty());
            QCOMPARE(sent.first().path, path);
            QCOMPARE(QString::fromUtf8(sent.first().body), body);
        }
        // The toast's second argument is its kind and the first its text, hence the swap to
        // "success: Order updated".
        QCOMPARE(toasts.isEmpty()
                     ? QString()
                     : toasts.first().at(1).toString() + QStringLiteral(": ") + toasts.first().at(0).toString(),
                 toast);
        if (updated.isEmpty()) {
            QTest::qWait(50); // nothing may come later either
            QCOMPARE(updates.size(), 0);
        } else {
            // Waits because a report after a failed answer needs a second exchange to read the
            // order.
            QTRY_COMPARE(updates.size(), 1);
            // A report without an order gives no value here and becomes "none"; "as before" is
            // replaced by the status read ahead of the run.
            const auto order = orders::fromVariant(updates.first().first());
            QCOMPARE(order ? order->status : QStringLiteral("none"), updated == u"as before" ? before.status : updated);
        }
        // Nothing sent, refused or without an order: the backend's order is as it was.
        if (updated.isEmpty() || updated == u"none" || updated == u"as before")
            QCOMPARE(fetch(orderId).status, before.status);
        // Only rows with a backend value put a handler of their own on the path.
        if (!backend.isEmpty())
            m_h.stub.remove("POST", path);
    }

    // The same payload goes both ways. The typed path takes it as the whole body, and the generic
    // path puts it under metadata, next to the event, lab and order.
    void payloadRequests_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("segment");
        QTest::addColumn<QString>("body");
        QTest::newRow("typed: payload as body") << "ASSIGN_AGENT"
                                                << "assign-agent"
                                                << R"({"agentId":"A1"})";
        QTest::newRow("generic: payload as metadata")
            << "COMPLETE_SERVICE"
            << "transition"
            << R"({"event":"COMPLETE_SERVICE","labId":"LAB-001","orderId":"ORD-2026-001044","metadata":{"agentId":"A1"}})";
    }
    void payloadRequests()
    {
        QFETCH(QString, code);
        QFETCH(QString, segment);
        QFETCH(QString, body);
        OrderTransitionRunner runner(TransitionPolicy::actionsCard());
        QSignalSpy finished(&runner, &OrderTransitionRunner::finished);
        runner.runWithPayload(code, test::kDemoLab, "ORD-2026-001044", Json{{"agentId", "A1"}});
        QTRY_COMPARE(finished.size(), 1);
        // With a payload in hand the runner goes straight to the request and prompts for nothing.
        QVERIFY(m_h.prompter.asked.isEmpty());
        QCOMPARE(posts().size(), 1);
        QCOMPARE(posts().first().path, orderPath("ORD-2026-001044", segment));
        QCOMPARE(QString::fromUtf8(posts().first().body), body);
    }

    // One busy flag per code, from the request's start to its answer; a gone runner's
    // answer shows nothing.
    void busyPerCode()
    {
        const QString path = orderPath("ORD-2026-001045", "cancel");
        const test::StubHandler demo = m_h.stub.handler("POST", path);
        m_h.stub.on("POST", path, demo);
        m_h.stub.hold(path); // busy until the answer is let go
        OrderActionsCardController card;
        QAbstractItemModelTester tester(card.events(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        LabOrderItem order = fetch("ORD-2026-001045");
        // makeEvent() gives both events the same display order, so they keep this sequence:
        // PROVIDER_CONFIRM is row 0 and CANCEL is row 1.
        order.allowedEvents = QList<LabOrderEvent>{makeEvent("PROVIDER_CONFIRM"), makeEvent("CANCEL")};
        card.setOrder(order);
        // CANCEL asks for a reason, so without this answer the press would end before a request
        // was made.
        m_h.prompter.textAnswers = {QStringLiteral("Duplicate")};
        card.pressEvent(1);
        QTRY_VERIFY(card.runner()->isBusy("CANCEL"));
        QVERIFY(!card.runner()->isBusy("PROVIDER_CONFIRM"));
        // The model must show the same flags as the runner, for the busy row and for its idle
        // neighbour.
        QCOMPARE(card.events()->data(card.events()->index(1), OrderActionListModel::BusyRole), QVariant(true));
        QCOMPARE(card.events()->data(card.events()->index(0), OrderActionListModel::BusyRole), QVariant(false));
        // A new order handed in keeps the flag; a second press of the busy code does nothing.
        card.setOrder(order);
        QCOMPARE(card.events()->data(card.events()->index(1), OrderActionListModel::BusyRole), QVariant(true));
        card.pressEvent(1);
        // Still the one prompt of the first press: the second was stopped before it could ask
        // again.
        QCOMPARE(m_h.prompter.asked.size(), 1);
        QSignalSpy updated(&card, &OrderActionsCardController::updated);
        m_h.stub.release(path);
        QTRY_VERIFY(!card.runner()->isBusy("CANCEL"));
        // Compared without waiting, so the report must be out by the time the busy flag is seen to
        // fall.
        QCOMPARE(updated.size(), 1);
        QCOMPARE(card.events()->data(card.events()->index(1), OrderActionListModel::BusyRole), QVariant(false));

        // The card goes before the answer comes: no snack bar.
        auto gone = std::make_unique<OrderActionsCardController>();
        gone->setOrder(fetch("ORD-2026-001045"));
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        m_h.prompter.textAnswers = {QStringLiteral("Again")};
        // The earlier release() let the path go, so it is held again for the second card.
        m_h.stub.hold(path);
        // Calls the runner directly, so the case does not depend on which events the fetched order
        // offers or in which row they stand.
        gone->runner()->run(makeEvent("CANCEL"), test::kDemoLab, "ORD-2026-001045");
        QTRY_VERIFY(gone->runner()->isBusy("CANCEL"));
        // Makes sure the request has reached the stub and its answer is waiting before the card is
        // destroyed. Otherwise there might be no late answer to test.
        QTRY_COMPARE(m_h.stub.repliesHeldFor(path), 1);
        gone.reset();
        m_h.stub.release(path);
        // Waits until the released answer has got through to the client; a toast count of zero
        // would prove nothing before that.
        QVERIFY(test::lateAnswersDelivered(m_h.stub, &ApiService::network(), path));
        QCOMPARE(toasts.size(), 0);
        m_h.stub.remove("POST", path);
    }

    // Gives the card hand-made events and tools to check sorting, filtering, the fold of the tools
    // and the empty state. The same order is changed and handed in again, so each setOrder() must
    // replace the former lists.
    void cardLists()
    {
        LabOrderItem order = fetch("ORD-2026-001043");
        LabOrderEvent late = makeEvent("CANCEL", "DANGER_BUTTON");
        late.displayOrder = 5;
        LabOrderEvent early = makeEvent("PROVIDER_CONFIRM", "PRIMARY_BUTTON");
        early.displayOrder = 1;
        LabOrderEvent tied = makeEvent("PROVIDER_REJECT", "WARNING_BUTTON");
        // Ties with the event above on purpose: equal display orders must keep the sequence in
        // which they were given.
        tied.displayOrder = 1;
        LabOrderEvent plain = makeEvent("ON_HOLD", "TRANSITION");
        plain.displayOrder = 9;
        order.allowedEvents = QList<LabOrderEvent>{late, early, tied, plain};
        // Seven tools go in. HIDDEN drops out by its INTERNAL type and OFF because it is disabled,
        // which leaves T1, T3, T4, T5 and T6.
        order.allowedActions = QList<LabOrderAction>{
            tool("T6", 6), tool("T1", 1), tool("HIDDEN", 0, true, "INTERNAL"), tool("T3", 3), tool("OFF", 2, false),
            tool("T4", 4), tool("T5", 5)};
        OrderActionsCardController card;
        QAbstractItemModelTester tester(card.tools(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(card.isEmpty());
        card.setOrder(order);
        QVERIFY(!card.isEmpty());
        QStringList codes, filled;
        for (const auto &b : card.events()->buttons()) {
            codes << b.code;
            filled << (b.filled ? "filled" : "tinted");
        }
        // The display orders are 1, 1, 5 and 9 after sorting. The three types that end in _BUTTON
        // are filled, and the plain TRANSITION is tinted.
        QCOMPARE(codes, (QStringList{"PROVIDER_CONFIRM", "PROVIDER_REJECT", "CANCEL", "ON_HOLD"}));
        QCOMPARE(filled, (QStringList{"filled", "filled", "filled", "tinted"}));

        // toolCount() covers the five usable tools, while the folded list shows four. The
        // difference of 1 gives the singular "+1 more tool".
        QCOMPARE(card.toolCount(), 5);
        QCOMPARE(card.tools()->count(), 4);
        QCOMPARE(card.tools()->buttons().first().code, QString("T1"));
        QCOMPARE(card.toolsToggleText(), QString("+1 more tool"));
        card.toggleTools();
        QCOMPARE(card.tools()->count(), 5);
        QCOMPARE(card.toolsToggleText(), QString("Show less"));
        // Folds the list again, so that the next order is checked in the folded state.
        card.toggleTools();

        order.allowedActions = QList<LabOrderAction>{tool("A", 1), tool("B", 2), tool("C", 3), tool("D", 4),
                                                     tool("E", 5), tool("F", 6), tool("G", 7)};
        card.setOrder(order);
        // Seven usable tools less the four shown leave 3, now with the plural.
        QCOMPARE(card.toolsToggleText(), QString("+3 more tools"));
        // The disabled tool does not count, and one tool fits without folding, so the toggle has
        // no text. Events that are missing altogether give an empty list.
        order.allowedActions = QList<LabOrderAction>{tool("A", 1), tool("OFF", 2, false)};
        order.allowedEvents = std::nullopt;
        card.setOrder(order);
        QCOMPARE(card.toolsToggleText(), QString());
        QCOMPARE(card.events()->count(), 0);
        // The order still has an entry in its action list, but none that can be shown, so the card
        // counts as empty.
        order.allowedActions = QList<LabOrderAction>{tool("OFF", 2, false)};
        card.setOrder(order);
        QVERIFY(card.isEmpty());
    }

    // The service type is filled in for the ASSIGN_AGENT rows, where it picks between two
    // selectors; the other rows leave it empty. The sheet names are the exact texts that
    // sheetRequested passes on.
    void sheetRouting_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("serviceType");
        QTest::addColumn<QString>("sheet");
        QTest::newRow("agent, home collection") << "ASSIGN_AGENT"
                                                << "HOME_COLLECTION"
                                                << "PhlebotomistSelector";
        QTest::newRow("agent, lab visit") << "ASSIGN_AGENT"
                                          << "LAB_VISIT"
                                          << "TechnicianSelector";
        // A visit to the home does not by itself mean the phlebotomist: with equipment the
        // technician's selector opens, as for a lab visit.
        QTest::newRow("agent, equipment") << "ASSIGN_AGENT"
                                          << "HOME_VISIT_WITH_EQUIPMENT"
                                          << "TechnicianSelector";
        QTest::newRow("scheduled") << "SCHEDULED"
                                   << ""
                                   << "SlotWidget";
        QTest::newRow("rescheduled") << "RESCHEDULED"
                                     << ""
                                     << "SlotWidget";
        QTest::newRow("complete") << "COMPLETE_SERVICE"
                                  << ""
                                  << "CompleteServiceBottomSheet";
        QTest::newRow("report") << "GENERATE_REPORT"
                                << ""
                                << "GenerateReportBottomSheet";
        // Full and partial reports share a sheet, just as SCHEDULED and RESCHEDULED do above.
        QTest::newRow("partial report") << "GENERATE_PARTIAL_REPORT"
                                        << ""
                                        << "GenerateReportBottomSheet";
        QTest::newRow("note") << "ADD_INTERNAL_NOTE"
                              << ""
                              << "InternalNoteBottomSheet";
        QTest::newRow("payment") << "COLLECT_PAYMENT"
                                 << ""
                                 << "CollectPaymentBottomSheet";
        QTest::newRow("financial") << "VIEW_FINANCIAL_SUMMARY"
                                   << ""
                                   << "FinancialSummaryBottomSheet";
        QTest::newRow("commission") << "VIEW_COMMISSION_DETAILS"
                                    << ""
                                    << "CommissionDetailsBottomSheet";
        QTest::newRow("sla") << "VIEW_SLA_STATUS"
                             << ""
                             << "SlaStatusBottomSheet";
        QTest::newRow("instructions") << "VIEW_SPECIAL_INSTRUCTIONS"
                                      << ""
                                      << "InstructionsBottomSheet";
        QTest::newRow("dispute") << "RAISE_DISPUTE"
                                 << ""
                                 << "RaiseDisputeBottomSheet";
        // The empty text means that no sheet exists for the code; a press then runs the event
        // itself, as pressesWithoutASheet shows.
        QTest::newRow("no sheet") << "PROVIDER_CONFIRM"
                                  << ""
                                  << "";
        // The upper-case form of this code has a sheet, so the row fails if the lookup ever
        // ignores case.
        QTest::newRow("exact codes") << "view_sla_status"
                                     << ""
                                     << "";
    }
    // sheetFor() is static and depends on its two arguments, so no card or order is needed.
    void sheetRouting()
    {
        QFETCH(QString, code);
        QFETCH(QString, serviceType);
        QFETCH(QString, sheet);
        QCOMPARE(OrderActionsCardController::sheetFor(code, serviceType), sheet);
    }

    // A "BOTTOM_SHEET" event without a sheet runs as itself: its confirmation and texts are
    // kept. A tool of that kind has no event record: it keeps its own effect and never
    // posts a workflow event.
    void pressesWithoutASheet()
    {
        OrderActionsCardController card;
        LabOrderItem order = fetch("ORD-2026-001045");
        LabOrderEvent confirm = makeEvent("PROVIDER_CONFIRM", "BOTTOM_SHEET");
        confirm.requiresConfirmation = true;
        // Texts unlike the default question, so the checks show that the event itself, and not
        // just its code, reached the runner.
        confirm.confirmationTitle = QStringLiteral("Confirm this order?");
        confirm.confirmationMessage = QStringLiteral("The patient is told.");
        order.allowedEvents = QList<LabOrderEvent>{confirm};
        // The tool has the code of a real workflow event. If it were run as one, a remarks prompt
        // and a post would give it away.
        order.allowedActions = QList<LabOrderAction>{tool("CANCEL", 1, true, "BOTTOM_SHEET")};
        card.setOrder(order);
        QSignalSpy sheets(&card, &OrderActionsCardController::sheetRequested);

        // The answer is no, so the order stays as it was and the later check for zero posts covers
        // both presses.
        m_h.prompter.confirmAnswers = {false};
        card.pressEvent(0);
        QTRY_COMPARE(m_h.prompter.asked.size(), 1);
        QCOMPARE(m_h.prompter.asked.first().title, QString("Confirm this order?"));
        QCOMPARE(m_h.prompter.asked.first().text, QString("The patient is told."));
        QTest::qWait(50);
        QCOMPARE(posts().size(), 0);

        // Forgets the confirmation, so the check for no prompts below is about the tool alone.
        m_h.prompter.asked.clear();
        // Lies ready in case a remarks prompt comes, so a wrong route would go on to a post and be
        // caught there as well.
        m_h.prompter.textAnswers = {QStringLiteral("Wrong lab")};
        QSignalSpy updated(&card, &OrderActionsCardController::updated);
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        card.pressTool(0);
        QTRY_COMPARE(toasts.size(), 1);
        // The tool's label comes first, followed by an em dash, U+2014.
        QCOMPARE(toasts.first().at(0).toString(), QString("CANCEL \u2014 coming soon"));
        QVERIFY(m_h.prompter.asked.isEmpty());
        QCOMPARE(posts().size(), 0);
        QCOMPARE(updated.size(), 0);
        // The spy was connected before the first press, so this holds for the event and the tool
        // alike.
        QCOMPARE(sheets.size(), 0);
    }

    // Follows a press to the sheet it asks for, then feeds the sheet's result back to the card,
    // and checks what is posted or reported. It also covers the same sheet opened from an event
    // and from a tool, and the presses that lead elsewhere.
    void sheetsAndTheirOutcomes()
    {
        OrderActionsCardController card;
        LabOrderItem order = fetch("ORD-2026-001043"); // a lab visit
        // The payload's amount of 450 is what tells the tool's request for this sheet from the
        // event's, which has no payload.
        LabOrderAction payment = tool("COLLECT_PAYMENT", 1, true, "BOTTOM_SHEET");
        payment.payload = JsonObject(Json{{"amount", 450.0}});
        // The presses below go by index, so these three must stay in this order: 0 opens the
        // selector, 1 the payment sheet and 2 the order's page.
        order.allowedEvents = QList<LabOrderEvent>{makeEvent("ASSIGN_AGENT", "BOTTOM_SHEET"),
                                                   makeEvent("COLLECT_PAYMENT", "PAYMENT_SHEET"),
                                                   makeEvent("PROVIDER_CONFIRM", "NAVIGATE_TO_DETAIL")};
        order.allowedActions = QList<LabOrderAction>{payment, tool("VIEW_SPECIAL_INSTRUCTIONS", 2, true, "DIALOG")};
        card.setOrder(order);
        QSignalSpy sheets(&card, &OrderActionsCardController::sheetRequested);
        QSignalSpy dialogs(card.toolActions(), &OrderToolsController::instructionsDialogRequested);

        card.pressEvent(0);
        QCOMPARE(sheets.size(), 1);
        QCOMPARE(sheets.last().at(0).toString(), QString("TechnicianSelector"));
        // Stands for the user's choice in the selector. The call passes an id and a name, and the
        // agentType in the body, LAB_VISIT, is added by the card.
        card.agentChosen(QStringLiteral("USR-TEC-311"), QStringLiteral("Suresh Naik"));
        QTRY_COMPARE(posts().size(), 1);
        QCOMPARE(posts().first().path, orderPath("ORD-2026-001043", "assign-agent"));
        QCOMPARE(QString::fromUtf8(posts().first().body),
                 QString(R"({"agentId":"USR-TEC-311","agentName":"Suresh Naik","agentType":"LAB_VISIT"})"));

        card.pressEvent(1); // the payment page is the payment sheet, without a payload
        QCOMPARE(sheets.last().at(0).toString(), QString("CollectPaymentBottomSheet"));
        // The third argument carries the payload. An event without one passes an invalid value,
        // not an empty object.
        QVERIFY(!sheets.last().at(2).isValid());
        card.pressTool(0); // the same sheet from the tool, with its payload
        QCOMPARE(sheets.last().at(0).toString(), QString("CollectPaymentBottomSheet"));
        QCOMPARE(sheets.last().at(2).value<JsonObject>().json()["amount"], Json(450.0));

        // The router is one shared instance, so its location is remembered here and put back after
        // the press.
        const QString before = Router::instance()->currentLocation();
        card.pressEvent(2);
        QCOMPARE(Router::instance()->currentLocation(), QString("/labs/LAB-001/orders/ORD-2026-001043"));
        Router::instance()->go(before);

        // The spy already holds the earlier requests, so the tool's effect is measured against
        // this count.
        const qsizetype sheetsBefore = sheets.size();
        card.pressTool(1); // the other tools do their own work
        // The dialog is requested through the tools controller within the press, so no wait is
        // needed.
        QCOMPARE(dialogs.size(), 1);
        QCOMPARE(sheets.size(), sheetsBefore);

        QSignalSpy updated(&card, &OrderActionsCardController::updated);
        // The order that a finished sheet hands back is passed on as one updated signal.
        card.sheetDone(orders::toVariant(order));
        QCOMPARE(updated.size(), 1);
    }
};

// As in the other test program, the moc output must follow the class, which no header declares.
VELTO_TEST_GUILESS_MAIN(TestOrderTransitions)
#include "tst_order_transitions.moc"

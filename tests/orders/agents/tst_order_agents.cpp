// The agent card against the demo orders: what it derives from an order, the call link,
// tracking and profile locations, and reassignment (confirmation, generic transition,
// outcome); then the agent selectors' lists, failure and retry.

#include "agent_selector_controller.h"
#include "order/lab_order_api.h"
#include "order_agent_card_controller.h"
#include "router.h"
#include "test_main.h"
#include "widget_helper.h"

#include "../order_harness.h"
#include "recording_launcher.h"

#include <QSignalSpy>
#include <QtTest>

using namespace velto;
using Json = nlohmann::ordered_json;

namespace {
const QString kOrder = QStringLiteral("ORD-2026-001044"); // a phlebotomist is assigned
// reassign() reads the sent body under this path and reassignRefused() puts its refusal on it, so
// it must match the lab and the order that fetch(kOrder) returns.
const QString kTransition = QStringLiteral("/svc/labOrder/LAB-001/ORD-2026-001044/transition");
} // namespace

// Drives the controllers directly, with no QML: setters and calls go in, and properties, signals,
// toasts, router locations and requests to the stub are read back. The harness and launcher are
// shared by all tests, so a test that replaces a stub reply has to remove it again itself.
class TestOrderAgents : public QObject
{
    Q_OBJECT

    test::OrderHarness m_h;
    test::RecordingUrlLauncher m_launcher;

    // Waits for the answer and dereferences it unchecked, so it works only for ids in the demo
    // data and while the harness runs.
    LabOrderItem fetch(const QString &orderId)
    {
        return *test::await(LabOrderApi().getLabOrder(test::kDemoLab, orderId)).data;
    }
    // The demo order with the agent as a row says.
    LabOrderItem orderWith(bool phlebotomist, bool technician, const QString &phone, bool callEnabled = true)
    {
        Json order = fetch(kOrder).toJson();
        const Json agent{{"id", "USR-A"}, {"name", "Asha"}, {"phone", phone.toStdString()}, {"location", nullptr}};
        order["phlebotomist"] = phlebotomist ? agent : Json(nullptr);
        order["technician"] = technician
                                  ? Json{{"id", "USR-T"}, {"name", "Tarun"}, {"phone", "+91777"}, {"location", nullptr}}
                                  : Json(nullptr);
        // Set for every order, with or without a technician, so that the rows can show when the
        // card leaves it out.
        order["equipmentDetails"] = "ECG machine";
        // Only the call action is touched; the others keep the state the demo order gives them.
        for (Json &a : order["allowedActions"])
            if (a["action"] == "CALL_AGENT")
                a["enabled"] = callEnabled;
        return LabOrderItem::fromJson(order);
    }

private slots:
    void initTestCase()
    {
        m_h.start();
        test::installDemoOrderTools(m_h.stub);
        UrlLauncher::setInstance(&m_launcher);
    }
    void cleanupTestCase()
    {
        UrlLauncher::setInstance(nullptr);
        m_h.finish();
    }
    void init()
    {
        // The launcher is reset in place, as UrlLauncher keeps its address. This also turns
        // accepts back on after callTrackAndProfile() has switched it off.
        m_launcher = test::RecordingUrlLauncher();
        m_h.prompter.confirmAnswers.clear();
        m_h.prompter.asked.clear();
    }

    void derivation_data()
    {
        QTest::addColumn<bool>("phlebotomist");
        QTest::addColumn<bool>("technician");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<bool>("callEnabled");
        QTest::addColumn<QString>("userId");
        QTest::addColumn<bool>("tracking");
        QTest::addColumn<QString>("title"); // "" when nothing is drawn
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("equipment");
        QTest::addColumn<bool>("call");
        QTest::addColumn<QString>("track"); // "" when the chip is hidden

        // The equipment is set here too, but the text stays empty, because it belongs to the
        // technician and the phlebotomist has taken precedence.
        QTest::newRow("both: the phlebotomist wins")
            << true << true << "+91555" << true << "" << false << "Phlebotomist"
            << "Asha"
            << "" << true << "";
        QTest::newRow("technician with equipment") << false << true << "" << true << "" << false << "Field Technician"
                                                   << "Tarun"
                                                   << "Equipment: ECG machine" << true << "";
        // The name falls back to "Agent" even though nothing is drawn, so a reader of agentName()
        // never gets an empty string here.
        QTest::newRow("no agent draws nothing") << false << false << "" << true << "" << false << ""
                                                << "Agent"
                                                << "" << false << "";
        // This row and the next take away one condition each: calling needs an enabled action and
        // also a phone number.
        QTest::newRow("call disabled") << true << false << "+91555" << false << "" << false << "Phlebotomist"
                                       << "Asha"
                                       << "" << false << "";
        QTest::newRow("agent without phone") << true << false << "" << true << "" << false << "Phlebotomist"
                                             << "Asha"
                                             << "" << false << "";
        // The tracker runs, but for a user who is not this agent, so there is neither a chip nor a
        // live state.
        QTest::newRow("another user's agent") << true << false << "+91555" << true << "USR-B" << true << "Phlebotomist"
                                              << "Asha"
                                              << "" << true << "";
        QTest::newRow("me, not tracking") << true << false << "+91555" << true << "USR-A" << false << "Phlebotomist"
                                          << "Asha"
                                          << "" << true << "Track";
        QTest::newRow("me, tracking") << true << false << "+91555" << true << "USR-A" << true << "Phlebotomist"
                                      << "Asha"
                                      << "" << true << "Live";
    }

    void derivation()
    {
        QFETCH(bool, phlebotomist);
        QFETCH(bool, technician);
        QFETCH(QString, phone);
        QFETCH(bool, callEnabled);
        QFETCH(QString, userId);
        QFETCH(bool, tracking);
        QFETCH(QString, title);
        QFETCH(QString, name);
        QFETCH(QString, equipment);
        QFETCH(bool, call);
        QFETCH(QString, track);

        OrderAgentCardController card;
        // The user and the tracker are set before the order, so the card has to work out its state
        // from values that were there first.
        card.setUserId(userId);
        card.setTrackerRunning(tracking);
        card.setOrder(orderWith(phlebotomist, technician, phone, callEnabled));
        QCOMPARE(card.hasAgent(), !title.isEmpty());
        // The title is compared only when there is an agent; in the row without one the empty
        // column is a marker and not an expected text.
        if (card.hasAgent())
            QCOMPARE(card.title(), title);
        QCOMPARE(card.agentName(), name);
        QCOMPARE(card.equipmentText(), equipment);
        QCOMPARE(card.showCall(), call);
        // A hidden chip is folded into an empty string, so one column covers both whether the chip
        // shows and what it says.
        QCOMPARE(card.showTrack() ? card.trackLabel() : QString(), track);
        QCOMPARE(card.live(), track == u"Live");
        // With no agent at all the selector is the technicians' one, since only a phlebotomist
        // leads to the other.
        QCOMPARE(card.selector(), QString(phlebotomist ? "PhlebotomistSelector" : "TechnicianSelector"));
    }

    void callTrackAndProfile()
    {
        OrderAgentCardController card;
        card.setUserId(QStringLiteral("USR-A"));
        // The number holds a space and a question mark on purpose. They must arrive as %20 and
        // %3F, because a bare "?" would end the path of the tel link and begin a query; the plus
        // sign stays as it is.
        card.setOrder(orderWith(true, false, QStringLiteral("+91 555?x")));
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);

        card.call();
        QCOMPARE(m_launcher.opened.size(), 1);
        QCOMPARE(m_launcher.opened.first().toString(QUrl::FullyEncoded), QString("tel:+91%20555%3Fx"));
        QVERIFY(toasts.isEmpty());
        // The launcher now refuses the link, which must give one toast and leave calling() false,
        // so that the user can try again.
        m_launcher.accepts = false;
        card.call();
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(toasts.first().at(0).toString(), QString("Could not open phone app"));
        QVERIFY(!card.calling());

        card.track();
        QCOMPARE(Router::instance()->currentLocation(), QString("/track/USR-A/LAB_ORDER/ORD-2026-001044"));
        card.viewProfile(); // the demo's profile action has no "route": the agent's page
        QCOMPARE(Router::instance()->currentLocation(), QString("/agent/USR-A"));
    }

    void reassign_data()
    {
        QTest::addColumn<bool>("asTechnician");
        // Dismissed is kept apart from no, since the prompter can also come back without any
        // answer. Both must have the same effect.
        QTest::addColumn<int>("answer"); // 1 yes, 0 no, -1 dismissed
        QTest::addColumn<QString>("confirmTitle");
        QTest::addColumn<QString>("agentType"); // "" when nothing is sent

        QTest::newRow("phlebotomist") << false << 1 << "Reassign Phlebotomist"
                                      << "PHLEBOTOMIST";
        QTest::newRow("technician") << true << 1 << "Reassign Field Technician"
                                    << "TECHNICIAN";
        QTest::newRow("declined") << false << 0 << "Reassign Phlebotomist"
                                  << "";
        QTest::newRow("dismissed") << false << -1 << "Reassign Phlebotomist"
                                   << "";
    }

    void reassign()
    {
        QFETCH(bool, asTechnician);
        QFETCH(int, answer);
        QFETCH(QString, confirmTitle);
        QFETCH(QString, agentType);

        LabOrderItem order = fetch(kOrder);
        if (asTechnician) {
            // The same person moves to the other role. The fields are copied before the
            // phlebotomist is reset, and the reset is needed because a phlebotomist would win over
            // the technician.
            order.technician = Technician{order.phlebotomist->id, order.phlebotomist->name, order.phlebotomist->phone,
                                          std::nullopt};
            order.phlebotomist.reset();
        }
        // Becomes one queued answer: 1 gives true, 0 gives false and -1 an empty optional, which
        // stands for a closed dialog.
        m_h.prompter.confirmAnswers = {answer < 0 ? std::optional<bool>() : std::optional<bool>(answer == 1)};
        // init() leaves the requests alone in this class, so they are cleared here. Otherwise a
        // transition sent by an earlier row would fail the check that a refusal sends nothing.
        m_h.stub.clearRequests();
        OrderAgentCardController card;
        card.setOrder(order);
        QVERIFY(card.showReassign());
        QSignalSpy updated(&card, &OrderAgentCardController::updated);
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);

        card.reassignTo(QStringLiteral("USR-PHL-205"), QStringLiteral("Meena Joseph"));

        QTRY_COMPARE(m_h.prompter.asked.size(), 1);
        QCOMPARE(m_h.prompter.asked.first().title, confirmTitle);
        QCOMPARE(m_h.prompter.asked.first().text, QString("Are you sure you want to reassign to Meena Joseph?"));
        if (agentType.isEmpty()) {
            // There is no event to wait for when nothing should happen, so a fixed 50 ms gives a
            // wrongly sent request time to reach the stub.
            QTest::qWait(50); // nothing may follow a refusal
            QVERIFY(m_h.stub.requestsTo(kTransition).isEmpty());
            QVERIFY(!card.reassigning());
            return;
        }
        QTRY_COMPARE(updated.size(), 1);
        // The whole body is compared, and ordered_json keeps the key order, so an extra, missing
        // or moved key fails as well.
        const Json body = Json::parse(m_h.lastBodyTo(kTransition).toStdString());
        QCOMPARE(QString::fromStdString(body.dump()),
                 QString::fromStdString(Json{{"event", "ASSIGN_AGENT"},
                                             {"labId", "LAB-001"},
                                             {"orderId", "ORD-2026-001044"},
                                             {"metadata", Json{{"agentId", "USR-PHL-205"},
                                                               {"agentName", "Meena Joseph"},
                                                               {"agentType", agentType.toStdString()}}}}
                                            .dump()));
        // mid(9) drops "Reassign " with its space, eight letters and one more: "Reassign Field
        // Technician" gives "Field Technician reassigned to Meena Joseph".
        QCOMPARE(toasts.last().at(0).toString(), confirmTitle.mid(9) + QStringLiteral(" reassigned to Meena Joseph"));
        const LabOrderItem returned = updated.first().first().value<LabOrderItem>();
        // The name comes from the order in the signal, so this checks that the server's answer is
        // passed on.
        QCOMPARE(asTechnician ? returned.technician->name : returned.phlebotomist->name, QString("Meena Joseph"));
        QVERIFY(!card.reassigning());
    }

    void reassignRefused()
    {
        // The request itself succeeds, but its envelope reports failure with a message. That
        // message, and no general text of the card, must be what the toast shows.
        m_h.stub.on("POST", kTransition, test::StubReply::envelope("null", false, QStringLiteral("Agent is off duty")));
        m_h.prompter.confirmAnswers = {true};
        OrderAgentCardController card;
        card.setOrder(fetch(kOrder));
        QSignalSpy updated(&card, &OrderAgentCardController::updated);
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        card.reassignTo(QStringLiteral("USR-PHL-206"), QStringLiteral("Imran Sheikh"));
        QTRY_COMPARE(toasts.size(), 1);
        // Type and text are joined so that one comparison covers both and a failure prints them
        // together.
        QCOMPARE(toasts.first().at(1).toString() + u':' + toasts.first().at(0).toString(),
                 QString("error:Agent is off duty"));
        // A refusal may still come from a server that applied it: the page fetches the order.
        QCOMPARE(updated.size(), 1);
        // An invalid QVariant tells the listener that something may have changed but that no order
        // comes with it, in contrast to the accepted case, where the order is inside.
        QVERIFY(!updated.first().first().isValid());
        QVERIFY(!card.reassigning());
        // Replies outlive a test, so this one is removed, or later reassignments of the order
        // would be refused too.
        m_h.stub.remove("POST", kTransition);
    }

    void selector_data()
    {
        // The kind travels through the table as an int and is cast back to the enum in selector().
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("firstLabel");
        QTest::addColumn<QString>("loadError");
        QTest::newRow("phlebotomists") << int(AgentSelectorController::Phlebotomist)
                                       << "/svc/user/getPhlebotomists/LAB-001"
                                       << "Ravi Kumar"
                                       << "Failed to load phlebotomists";
        QTest::newRow("technicians") << int(AgentSelectorController::Technician) << "/svc/user/getTechnicians/LAB-001"
                                     << "Suresh Naik"
                                     << "Failed to load technicians";
    }

    void selector()
    {
        QFETCH(int, kind);
        QFETCH(QString, path);
        QFETCH(QString, firstLabel);
        QFETCH(QString, loadError);

        AgentSelectorController selector;
        selector.setKind(AgentSelectorController::Kind(kind));
        selector.setLabId(test::kDemoLab);
        // Loading is already true before start(), so a view shown at this point waits and does not
        // claim that there are no agents.
        QVERIFY(selector.loading());

        // A failing list shows its error with "Retry"; the retry loads again.
        m_h.stub.on("GET", path, test::StubReply::json("oops", 500));
        selector.start();
        QTRY_VERIFY(!selector.loading());
        QCOMPARE(selector.errorText(), loadError);
        m_h.stub.remove("GET", path);
        selector.retry();
        // Checked right after the call with no waiting: retry() has to drop the old error and go
        // back to loading at once, not when the answer comes.
        QVERIFY(selector.loading());
        QVERIFY(selector.errorText().isEmpty());
        QTRY_VERIFY(!selector.loading());
        QVERIFY(selector.errorText().isEmpty());
        QCOMPARE(selector.optionList().first().label, firstLabel);

        QCOMPARE(selector.assignText(), QString()); // nothing marked: no button
        QSignalSpy chosen(&selector, &AgentSelectorController::chosen);
        // Choosing with nothing marked must do nothing, so an Enter pressed too early cannot
        // assign an agent without an id.
        selector.choose();
        QCOMPARE(chosen.size(), 0);
        // select() takes the option's value, while the button text and the second argument of
        // chosen use its label: for the first phlebotomist the text is "Assign Ravi Kumar".
        selector.select(selector.optionList().first().value);
        QCOMPARE(selector.assignText(), QStringLiteral("Assign ") + firstLabel);
        selector.choose();
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.first().at(1).toString(), firstLabel);
    }
};

// No window is opened in these tests, so the guiless main is enough.
VELTO_TEST_GUILESS_MAIN(TestOrderAgents)
#include "tst_order_agents.moc"

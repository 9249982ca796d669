// The agent card and the agent selectors loaded offscreen against the demo orders: what
// the card shows of the order's agent, its chips reaching the launcher and the router, a
// reassignment from the chip through the real selector sheet, and the selector's states.
// With VELTO_SCREENSHOT_DIR set, pictures of the card and the selector.

#include "fonts.h"
#include "order/lab_order_api.h"
#include "order_access.h"
#include "router.h"
#include "test_main.h"
#include "theme.h"
#include "widget_helper.h"

#include "../order_harness.h"
#include "../order_views.h"
#include "recording_launcher.h"

#include <QSignalSpy>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>

using namespace velto;
using Json = nlohmann::ordered_json;

namespace {
const QString kOrder = QStringLiteral("ORD-2026-001044"); // Ravi Kumar, a phlebotomist, is assigned
// The ids here must agree with kOrder and with the labId that kCard passes, because lastBodyTo
// finds the sent reassignment by this exact path.
const QString kTransition = QStringLiteral("/svc/labOrder/LAB-001/ORD-2026-001044/transition");
// The card declares two properties of its own, tracking and me, and binds trackerRunning and
// currentUserId to them, so a test can change either with setProperty after loading. They start as
// false and empty, which makes the assigned agent someone else until chips() says otherwise. The
// extra 32 in contentHeight is the margin of 16 above and below the card.
const QByteArray kCard = "Flickable { anchors.fill: parent; contentHeight: card.height + 32\n"
                         " OrderAgentCard { id: card; objectName: 'card'; x: 16; y: 16; width: parent.width - 32\n"
                         "  order: window.order; orderData: ({ labId: 'LAB-001' })\n"
                         "  property bool tracking; trackerRunning: tracking\n"
                         "  property string me; currentUserId: me } }";
} // namespace

// One harness, launcher and window serve all the tests. Each test loads its own QML through
// showOrderCard, finds items by objectName and reads back what the stub, the prompter, the
// launcher or the router recorded. What one row leaves in those records would be counted by the
// next, so init() and cleanup() reset most of it between rows.
class TestAgentViews : public QObject
{
    Q_OBJECT

    test::OrderHarness m_h;
    // UrlLauncher holds the address of this member from initTestCase to cleanupTestCase, so it is
    // reset by assignment and never replaced by another object.
    test::RecordingUrlLauncher m_launcher;
    test::ViewWindow m_w;

    // Blocks until the API call has finished and dereferences the data unchecked, so the harness
    // must be running and the id must be one of the demo orders.
    LabOrderItem fetch(const QString &orderId)
    {
        return *test::await(LabOrderApi().getLabOrder(test::kDemoLab, orderId)).data;
    }
    // The demo order with its phlebotomist moved to the technician's place.
    LabOrderItem technicianOrder()
    {
        LabOrderItem order = fetch(kOrder);
        // The technician is built from the phlebotomist's id, name and phone, so the reset has to
        // come after this. Keeping the same person lets card() expect one name and one phone
        // number for both kinds of agent.
        order.technician = Technician{order.phlebotomist->id, order.phlebotomist->name, order.phlebotomist->phone,
                                      std::nullopt};
        order.phlebotomist.reset();
        // The badge text is made from this: "Equipment: 12-lead portable ECG" in card().
        order.equipmentDetails = QStringLiteral("12-lead portable ECG");
        return order;
    }
    // Reads the value property of a labelled row. A row without such a property would give an
    // empty string, so a renamed property shows up as a failed comparison.
    QString value(const QString &row) const { return m_w.item(row)->property("value").toString(); }

private slots:
    void initTestCase()
    {
        // Loaded before any card is laid out, since chipsBesideTheTitle depends on how wide the
        // texts are.
        QVERIFY(loadApplicationFonts());
        // With no transition time a colour has its final value at once. chips() relies on it when
        // it compares the Live chip's colour without waiting.
        Theme::instance()->setTransitionDuration(0);
        m_h.start();
        test::installDemoOrderTools(m_h.stub);
        // From here on phone links are recorded in m_launcher, where chips() reads them, and no
        // phone app is asked to open.
        UrlLauncher::setInstance(&m_launcher);
    }
    void cleanupTestCase()
    {
        // The window goes first, while the launcher and the harness that its items may use are
        // still in place.
        m_w.close();
        UrlLauncher::setInstance(nullptr);
        m_h.finish();
    }
    void init()
    {
        // Qt Test runs init() before each data row, so every row counts opened links and questions
        // from zero. Clearing the requests also keeps lastBodyTo from finding a body that an
        // earlier row sent.
        m_launcher = test::RecordingUrlLauncher();
        m_h.prompter.confirmAnswers.clear();
        m_h.prompter.asked.clear();
        m_h.stub.clearRequests();
    }
    void cleanup()
    {
        // A failed QVERIFY returns from the test at once, so closing the window and leaving the
        // dark theme happen here, where they also run after a failure.
        m_w.close();
        Theme::instance()->setTheme(Theme::Light);
    }

    // What the card shows of each kind of agent, and nothing at all without one.
    void card_data()
    {
        QTest::addColumn<QString>("agent"); // phlebotomist, technician or none
        // An empty title marks the row in which the card must draw nothing.
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("equipment");
        QTest::newRow("phlebotomist") << "phlebotomist"
                                      << "Phlebotomist" << false;
        QTest::newRow("technician") << "technician"
                                    << "Field Technician" << true;
        QTest::newRow("none") << "none"
                              << "" << false;
    }
    void card()
    {
        QFETCH(QString, agent);
        QFETCH(QString, title);
        QFETCH(bool, equipment);
        LabOrderItem order = agent == u"technician" ? technicianOrder() : fetch(kOrder);
        if (agent == u"none")
            order.phlebotomist.reset();
        QVERIFY(test::showOrderCard(m_w, kCard, orders::toVariant(order), 560, 600));
        QQuickItem *card = m_w.item(QStringLiteral("card"));
        if (title.isEmpty()) {
            // Visibility alone is not enough: where no height is set, as in kCard, an item's
            // height follows its implicit height. At 0 the Flickable's contentHeight comes down to
            // the bare 32 of margins.
            QVERIFY(!card->isVisible());
            QCOMPARE(card->implicitHeight(), 0.0);
            return;
        }
        // Waiting for the title once is enough; the comparisons after it read the card without
        // polling.
        QTRY_VERIFY(m_w.shown(QStringLiteral("agentTitle")));
        QCOMPARE(m_w.item(QStringLiteral("agentTitle"))->property("text").toString(), title);
        QCOMPARE(value(QStringLiteral("agentName")), QString("Ravi Kumar"));
        QCOMPARE(value(QStringLiteral("agentPhone")), QString("+919900112233"));
        QCOMPARE(m_w.shown(QStringLiteral("equipmentBadge")), equipment);
        if (equipment)
            QCOMPARE(m_w.item(QStringLiteral("equipmentBadge"))->property("text").toString(),
                     QString("Equipment: 12-lead portable ECG"));
        // The chip's name is passed as the failure message, as the line number would be the same
        // for all three.
        for (const char *chip : {"callChip", "reassignChip", "profileChip"})
            QVERIFY2(m_w.shown(QLatin1String(chip)), chip);
        QVERIFY(!m_w.shown(QStringLiteral("trackChip"))); // someone else's agent
    }

    // The chips do what they name: the phone link, the tracker, the profile; the agent
    // themself sees Track, and Live with a dot while the tracker runs.
    void chips()
    {
        const LabOrderItem order = fetch(kOrder);
        QVERIFY(test::showOrderCard(m_w, kCard, orders::toVariant(order), 560, 600));
        QQuickItem *card = m_w.item(QStringLiteral("card"));
        // The user is set after the card is loaded, so the Track chip has to appear through the
        // binding and not just at creation. The tracker is then switched on the same way and the
        // label must follow from "Track" to "Live".
        card->setProperty("me", order.phlebotomist->id);
        QTRY_VERIFY(m_w.shown(QStringLiteral("trackChip")));
        QCOMPARE(m_w.item(QStringLiteral("trackChip"))->property("label").toString(), QString("Track"));
        QVERIFY(!m_w.item(QStringLiteral("liveDot"))->isVisible());
        card->setProperty("tracking", true);
        QCOMPARE(m_w.item(QStringLiteral("trackChip"))->property("label").toString(), QString("Live"));
        QVERIFY(m_w.item(QStringLiteral("liveDot"))->isVisible());
        QCOMPARE(m_w.item(QStringLiteral("trackChip"))->property("color").value<QColor>(),
                 Theme::instance()->colors().success);

        // The three clicks check one target each. The two router locations differ, so the location
        // left by the Track click cannot satisfy the check after the Profile click.
        QVERIFY(m_w.click(QStringLiteral("callChip")));
        QCOMPARE(m_launcher.opened.size(), 1);
        QCOMPARE(m_launcher.opened.first().toString(), QString("tel:+919900112233"));
        QVERIFY(m_w.click(QStringLiteral("trackChip")));
        // The path is built from the agent's id, the kind of subject and the order's id; the
        // profile location below needs the agent's id alone.
        QCOMPARE(Router::instance()->currentLocation(), QString("/track/USR-PHL-204/LAB_ORDER/ORD-2026-001044"));
        QVERIFY(m_w.click(QStringLiteral("profileChip")));
        QCOMPARE(Router::instance()->currentLocation(), QString("/agent/USR-PHL-204"));
    }

    // Reassign opens the selector of the agent's kind with the lab's agents; a marked row
    // offers "Assign <name>", which closes the sheet, confirms and sends the transition;
    // the card hands on the returned order.
    void reassignThroughTheSelector_data()
    {
        QTest::addColumn<bool>("asTechnician");
        QTest::addColumn<QString>("selector");
        // The new agent must be in the demo list of the row's selector and must not be the one
        // already assigned, or the returned name would prove nothing.
        QTest::addColumn<QString>("agentId");
        QTest::addColumn<QString>("agentName");
        QTest::addColumn<bool>("byKeys");
        QTest::newRow("phlebotomist") << false << "PhlebotomistSelector"
                                      << "USR-PHL-205"
                                      << "Meena Joseph" << false;
        QTest::newRow("technician") << true << "TechnicianSelector"
                                    << "USR-TEC-312"
                                    << "Farah Khan" << false;
        // Keys only: Tab to "Reassign", Enter; the list has the focus, the arrows mark,
        // Enter assigns.
        QTest::newRow("phlebotomist by keys") << false << "PhlebotomistSelector"
                                              << "USR-PHL-205"
                                              << "Meena Joseph" << true;
    }
    void reassignThroughTheSelector()
    {
        QFETCH(bool, asTechnician);
        QFETCH(QString, selector);
        QFETCH(QString, agentId);
        QFETCH(QString, agentName);
        QFETCH(bool, byKeys);
        QVERIFY(test::showOrderCard(m_w, kCard, orders::toVariant(asTechnician ? technicianOrder() : fetch(kOrder)),
                                    560, 700));
        // The card is a QML type with no C++ class to take a signal pointer from, so the signal is
        // named by its string signature.
        QSignalSpy updated(m_w.item(QStringLiteral("card")), SIGNAL(updated(QVariant)));
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        // One answer is queued for one confirmation; the check on prompter.asked further down
        // makes sure that the card asked exactly once.
        m_h.prompter.confirmAnswers = {true};

        if (byKeys) {
            QQuickItem *chip = m_w.item(QStringLiteral("reassignChip"));
            // The bound of 20 turns a chip that cannot be reached by Tab into a failure at the
            // check below, where an open loop would hang.
            for (int tabs = 0; tabs < 20 && !chip->hasActiveFocus(); ++tabs)
                QTest::keyClick(m_w.window(), Qt::Key_Tab);
            QVERIFY(chip->hasActiveFocus());
            QTest::keyClick(m_w.window(), Qt::Key_Return);
        } else {
            QVERIFY(m_w.click(QStringLiteral("reassignChip")));
        }
        QTRY_VERIFY(m_w.shown(selector));
        // The sheet opens before its agents are there, as the list comes from a request, so the
        // row is awaited separately.
        QTRY_VERIFY(m_w.shown(QStringLiteral("agent:") + agentId));
        QVERIFY(!m_w.shown(QStringLiteral("selectorAssign"))); // nothing marked yet
        if (byKeys) {
            // Key events go to the item with the focus, so the arrows are sent only once the list
            // has it. The keyboard user gets there without another Tab.
            QTRY_VERIFY(m_w.item(QStringLiteral("selectorList"))->hasActiveFocus());
            QQuickItem *row = m_w.item(QStringLiteral("agent:") + agentId);
            // Stops at the first press that marks the wanted agent, so the row does not depend on
            // the agent's exact place, as long as five presses reach it.
            for (int downs = 0; downs < 5 && !row->property("marked").toBool(); ++downs)
                QTest::keyClick(m_w.window(), Qt::Key_Down);
            QVERIFY(row->property("marked").toBool());
        } else {
            QVERIFY(m_w.click(QStringLiteral("agent:") + agentId));
        }
        QTRY_VERIFY(m_w.shown(QStringLiteral("selectorAssign")));
        QCOMPARE(m_w.item(QStringLiteral("selectorAssign"))->property("text").toString(), "Assign " + agentName);
        // In the keyboard row the focus stays in the list and Enter assigns from there; the button
        // is only looked at, not tabbed to.
        if (byKeys)
            QTest::keyClick(m_w.window(), Qt::Key_Return);
        else
            QVERIFY(m_w.click(QStringLiteral("selectorAssign")));

        // The signal follows the server's answer, so it is polled for, and the sheet is given time
        // to go away as well.
        QTRY_COMPARE(updated.size(), 1);
        QTRY_VERIFY(!m_w.find(selector)); // the sheet closed
        QCOMPARE(m_h.prompter.asked.size(), 1);
        // Only the metadata is compared here. ordered_json keeps keys in the order they were
        // written, so comparing the dumps checks the key order too, and a failure prints both
        // texts.
        const Json metadata = Json::parse(m_h.lastBodyTo(kTransition).toStdString())["metadata"];
        QCOMPARE(QString::fromStdString(metadata.dump()),
                 QString::fromStdString(Json{{"agentId", agentId.toStdString()},
                                             {"agentName", agentName.toStdString()},
                                             {"agentType", asTechnician ? "TECHNICIAN" : "PHLEBOTOMIST"}}
                                            .dump()));
        // The signal carries the order that the server returned, so the new name shows that the
        // answer was handed on and not the order the card was loaded with.
        const LabOrderItem returned = updated.first().first().value<LabOrderItem>();
        QCOMPARE(asTechnician ? returned.technician->name : returned.phlebotomist->name, agentName);
        // The last toast is the outcome; earlier ones, if any, do not matter here.
        QCOMPARE(toasts.last().at(0).toString(),
                 QString(asTechnician ? "Field Technician" : "Phlebotomist") + " reassigned to " + agentName);
        // The chip must be usable again afterwards, or a second reassignment would need a reload.
        QVERIFY(m_w.item(QStringLiteral("reassignChip"))->isEnabled());
    }

    // The actions card's own assignment opens the same sheet, chosen by the order's service
    // type, and the choice goes out as the typed request of that type.
    void assignFromTheActionsCard()
    {
        const QString orderId = QStringLiteral("ORD-2026-001045"); // a visit with equipment, no agent yet
        // Unlike the agent card in kCard, the actions card is given the order's id in orderData
        // along with the lab.
        QVERIFY(
            test::showOrderCard(m_w,
                                "OrderActionsCard { objectName: 'actions'; width: parent.width; order: window.order\n"
                                " orderData: ({ labId: 'LAB-001', id: 'ORD-2026-001045' }) }",
                                orders::toVariant(fetch(orderId)), 900, 700));
        QSignalSpy updated(m_w.item(QStringLiteral("actions")), SIGNAL(updated(QVariant)));
        QVERIFY(m_w.click(QStringLiteral("event:ASSIGN_AGENT")));
        // The order has no agent whose kind could pick the sheet. Its service type,
        // HOME_VISIT_WITH_EQUIPMENT in the request below, leads to the technicians.
        QTRY_VERIFY(m_w.shown(QStringLiteral("TechnicianSelector")));
        QVERIFY(m_w.click(QStringLiteral("agent:USR-TEC-312")));
        QVERIFY(m_w.click(QStringLiteral("selectorAssign")));
        QTRY_COMPARE(updated.size(), 1);
        QTRY_VERIFY(!m_w.find(QStringLiteral("TechnicianSelector")));
        // This goes to assign-agent and not to the transition path, and agentType holds the
        // service type where a reassignment sends "TECHNICIAN".
        const Json body = Json::parse(
            m_h.lastBodyTo(QStringLiteral("/svc/labOrder/LAB-001/ORD-2026-001045/assign-agent")).toStdString());
        QCOMPARE(
            QString::fromStdString(body.dump()),
            QString(R"({"agentId":"USR-TEC-312","agentName":"Farah Khan","agentType":"HOME_VISIT_WITH_EQUIPMENT"})"));
        QCOMPARE(updated.first().first().value<LabOrderItem>().technician->name, QString("Farah Khan"));
    }

    // A failing list shows its error and "Retry"; the retry lists the agents; an empty
    // list says so.
    void selectorStates_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("empty");
        // The number of agents the demo lab has of this kind; it has to change with the demo data.
        QTest::addColumn<int>("count");
        QTest::newRow("phlebotomists") << "PhlebotomistSelector"
                                       << "/svc/user/getPhlebotomists/LAB-001"
                                       << "Failed to load phlebotomists"
                                       << "No phlebotomists available" << 3;
        QTest::newRow("technicians") << "TechnicianSelector"
                                     << "/svc/user/getTechnicians/LAB-001"
                                     << "Failed to load technicians"
                                     << "No technicians available" << 2;
    }
    void selectorStates()
    {
        QFETCH(QString, sheet);
        QFETCH(QString, path);
        QFETCH(QString, error);
        QFETCH(QString, empty);
        QFETCH(int, count);
        // The sheet is loaded by itself, with no card around it, from the type name in the row.
        // Its objectName is the same word, which is why m_w.item(sheet) finds it below.
        const QByteArray body = sheet.toUtf8() + " { anchors.fill: parent; orderData: ({ labId: 'LAB-001' }) }";
        // Set before the sheet is loaded, because loading it already requests the list. The
        // expected text is the selector's own; the "oops" in the reply must not reach the user.
        m_h.stub.on("GET", path, test::StubReply::json("oops", 500));
        QVERIFY(test::showOrderCard(m_w, body, {}, 480, 520));
        QTRY_VERIFY(m_w.shown(QStringLiteral("selectorErrorText")));
        QCOMPARE(m_w.item(QStringLiteral("selectorErrorText"))->property("text").toString(), error);
        QVERIFY(!m_w.shown(QStringLiteral("selectorList")));

        // The failing reply has to be gone before the click, or the retry would fail in the same
        // way.
        m_h.stub.remove("GET", path);
        QVERIFY(m_w.click(QStringLiteral("selectorRetry")));
        QTRY_VERIFY(m_w.shown(QStringLiteral("selectorList")));
        QVERIFY(!m_w.shown(QStringLiteral("selectorError")));
        QTRY_COMPARE(m_w.item(QStringLiteral("selectorList"))->property("count").toInt(), count);

        // By keyboard: Tab reaches the list, Down marks the first agent, Enter assigns it.
        QSignalSpy chosen(m_w.item(sheet), SIGNAL(chosen(QString, QString)));
        QQuickItem *list = m_w.item(QStringLiteral("selectorList"));
        // Five presses are the limit here, so a list that never takes the focus fails at the next
        // check.
        for (int tabs = 0; tabs < 5 && !list->hasActiveFocus(); ++tabs)
            QTest::keyClick(m_w.window(), Qt::Key_Tab);
        QVERIFY(list->hasActiveFocus());
        // Nothing is marked at first, so one press lands on the first agent and brings up the
        // assign button.
        QTest::keyClick(m_w.window(), Qt::Key_Down);
        QTRY_VERIFY(m_w.shown(QStringLiteral("selectorAssign")));
        QTest::keyClick(m_w.window(), Qt::Key_Return);
        // Compared without waiting: the sheet has to emit the choice while it handles the key.
        QCOMPARE(chosen.size(), 1);

        // An empty array is a successful answer, so it must lead to the empty message and not to
        // the error with its retry. The sheet is loaded anew to make it ask again.
        m_h.stub.on("GET", path, test::StubReply::json("[]"));
        QVERIFY(test::showOrderCard(m_w, body, {}, 480, 520));
        QTRY_VERIFY(m_w.shown(QStringLiteral("selectorEmpty")));
        QCOMPARE(m_w.find(QStringLiteral("selectorEmpty"))->property("message").toString(), empty);
        // init() clears recorded requests but not replies, so the empty list is taken out and the
        // demo replies are installed again for the tests that follow.
        m_h.stub.remove("GET", path);
        test::installDemoOrderTools(m_h.stub);
    }

    // The chips stand on one line beside the title while both fit, and wrap below it when
    // not, whether the card learns its width before or after its order (as in the page).
    void chipsBesideTheTitle_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("widthFirst");
        QTest::addColumn<bool>("oneLine");
        // Width alone decides the outcome: 560 holds title and chips on one line and 360 does not.
        // Each width is run in both orders, so a layout computed only once, from a width of 0 or
        // from a card without an agent, fails in one of them.
        QTest::newRow("wide, order first") << 560 << false << true;
        QTest::newRow("wide, width first") << 560 << true << true;
        QTest::newRow("narrow, order first") << 360 << false << false;
        QTest::newRow("narrow, width first") << 360 << true << false;
    }
    void chipsBesideTheTitle()
    {
        QFETCH(int, width);
        QFETCH(bool, widthFirst);
        QFETCH(bool, oneLine);
        // The card starts with no width and no order, so both arrive later as changes, in the
        // order the row asks for.
        QVERIFY(test::showOrderCard(m_w,
                                    "Item { objectName: 'box'; width: 0\n"
                                    " OrderAgentCard { width: parent.width; order: window.order } }",
                                    {}, 900, 600));
        if (widthFirst)
            m_w.item(QStringLiteral("box"))->setWidth(width);
        m_w.window()->setProperty("order", orders::toVariant(fetch(kOrder)));
        if (!widthFirst)
            m_w.item(QStringLiteral("box"))->setWidth(width);
        QTRY_VERIFY(m_w.shown(QStringLiteral("profileChip")));
        // Tops are taken in scene coordinates, since the title and the chips need not have the
        // same parent.
        const auto top = [this](const char *name) { return m_w.item(QLatin1String(name))->mapToScene(QPointF()).y(); };
        // A chip may sit a little lower than the title and still be on its line, hence the
        // allowance of 20. With the title's top at 30 the limit is 50: a chip at 34 stands beside
        // it, one at 60 has wrapped.
        QTRY_COMPARE(top("callChip") < top("agentTitle") + 20, oneLine);
        // The chips share one line whenever the row can hold them.
        QTRY_COMPARE(top("profileChip"), top("callChip"));
    }

    // With VELTO_SCREENSHOT_DIR set (run under Xvfb): the card beside the selector, light
    // and dark, and both at phone width.
    void screenshots()
    {
        if (qEnvironmentVariableIsEmpty("VELTO_SCREENSHOT_DIR"))
            QSKIP("VELTO_SCREENSHOT_DIR is not set");
        LabOrderItem order = fetch(kOrder);
        // The first card's user is the assigned agent, so the picture includes the Track chip; the
        // second shows a technician with equipment. techOrder is declared after the Row, which
        // makes it a property of the window itself, where window.techOrder looks for it.
        const QByteArray wide =
            "Row { anchors.fill: parent; anchors.margins: 16; spacing: 16\n"
            " Column { width: 440; spacing: 16\n"
            "  OrderAgentCard { width: parent.width; order: window.order; orderData: ({ labId: 'LAB-001' })\n"
            "   currentUserId: 'USR-PHL-204' }\n"
            "  OrderAgentCard { width: parent.width; order: window.techOrder; orderData: ({ labId: 'LAB-001' }) } }\n"
            " AppCard { width: 480; height: 520; padding: 0\n"
            "  PhlebotomistSelector { id: s; anchors.fill: parent; orderData: ({ labId: 'LAB-001' }) } } }\n"
            "property var techOrder\n";
        for (const bool dark : {false, true}) {
            Theme::instance()->setTheme(dark ? Theme::Dark : Theme::Light);
            QVERIFY(test::showOrderCard(m_w, wide, orders::toVariant(order), 980, 560));
            // showOrderCard takes only one order, so the second is set once the window exists;
            // until then the lower card has none.
            m_w.window()->setProperty("techOrder", orders::toVariant(technicianOrder()));
            QTRY_VERIFY(m_w.shown(QStringLiteral("agent:USR-PHL-205")));
            // An agent is marked so that the picture also shows the assign button.
            QVERIFY(m_w.click(QStringLiteral("agent:USR-PHL-205")));
            QTRY_VERIFY(m_w.shown(QStringLiteral("selectorAssign")));
            QVERIFY(m_w.save(QStringLiteral("order-agent-card-%1").arg(dark ? "dark" : "light")));
        }
        Theme::instance()->setTheme(Theme::Light);
        // At phone width the selector is opened from the card's own chip, so it is pictured as the
        // sheet a user would get. Waiting for a listed agent keeps the picture from being taken
        // while the list still loads.
        QVERIFY(test::showOrderCard(m_w, kCard, orders::toVariant(order), 390, 844));
        QVERIFY(m_w.click(QStringLiteral("reassignChip")));
        QTRY_VERIFY(m_w.shown(QStringLiteral("agent:USR-PHL-204")));
        QVERIFY(m_w.save(QStringLiteral("order-agent-selector-phone")));
    }
};

// These tests open windows, so they use the full main and not the guiless one.
VELTO_TEST_MAIN(TestAgentViews)
#include "tst_agent_views.moc"

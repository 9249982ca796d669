// The tools of the actions card against the demo orders: where each press leads (the
// recording launcher and clipboard show what left the app), the utility requests, the
// file-view checks and the links that are allowed to leave.

#include "order/lab_order_api.h"
#include "order_actions_card_controller.h"
#include "order_tools_controller.h"
#include "router.h"
#include "test_main.h"
#include "widget_helper.h"

#include "../order_harness.h"
#include "log_capture.h"
#include "recording_launcher.h"

#include <QSignalSpy>
#include <QtTest>

using namespace velto;
using Json = nlohmann::ordered_json;

namespace {
// Every test that needs an order loads this one, and the expected paths in the rows spell out its
// id and LAB-001. The rows also lean on its demo data, such as the phlebotomist's number
// +919900112233, so pointing this at another order means revising the rows too.
const QString kOrderInOrderTools = QStringLiteral("ORD-2026-001044"); // home collection with a phlebotomist
} // namespace

// Each name_data() slot builds a table, and Qt Test runs the slot of the same name once per row.
// The tests dispatch a tool through OrderToolsController, or press it on the card, then read the
// effects from recorders, signal spies, the router and the stub backend. The recorders and the
// stub are shared by all tests, so they are reset in init(), while the router's location carries
// over from row to row.
class TestOrderTools : public QObject
{
    Q_OBJECT

    test::OrderHarness m_h;
    // UrlLauncher and Clipboard hold pointers to these two members, so the members have to stay in
    // place from initTestCase() until cleanupTestCase() has withdrawn them.
    test::RecordingUrlLauncher m_launcher;
    test::RecordingClipboard m_clipboard;
    std::optional<test::LogCapture> m_log; // after the test runner's own handler

    // Waits for the reply and dereferences its data at once, so the order must exist in the demo
    // lab. The call goes through the stub backend and can leave a request in its record; tests
    // that count requests have to clear or filter it.
    LabOrderItem fetch(const QString &orderId)
    {
        return *test::await(LabOrderApi().getLabOrder(test::kDemoLab, orderId)).data;
    }
    // Turns a row's JSON text into the QVariant that dispatchAction() takes. Empty text gives an
    // invalid QVariant, meaning no payload at all, which differs from an empty JSON object. Other
    // text has to be valid JSON, because parse() throws otherwise.
    static QVariant payloadOf(const QString &json)
    {
        if (json.isEmpty())
            return {};
        return QVariant::fromValue(JsonObject(Json::parse(json.toStdString())));
    }

private slots:
    void initTestCase()
    {
        m_log.emplace();
        m_h.start();
        test::installDemoOrderTools(m_h.stub);
        UrlLauncher::setInstance(&m_launcher);
        Clipboard::setInstance(&m_clipboard);
    }
    void cleanupTestCase()
    {
        // The pointers are withdrawn while the recorders still exist; the static holders would
        // otherwise point into this object after it is destroyed.
        UrlLauncher::setInstance(nullptr);
        Clipboard::setInstance(nullptr);
        m_h.finish();
    }
    // Qt Test calls this before every data row as well as before every plain test, so a row sees
    // only what its own press led to.
    void init()
    {
        // Assigning a fresh recorder empties the opened links and puts accepts back to its default
        // after the row that refuses links. The object's address stays the same, so the pointer
        // given to UrlLauncher remains valid.
        m_launcher = test::RecordingUrlLauncher();
        m_clipboard.content.clear();
        m_h.stub.clearRequests();
        // fileView() looks for a line anywhere in the captured log, so a line left by an earlier
        // row could make it pass wrongly.
        test::LogCapture::clear();
    }

    // An empty expectation is a check too: the row then demands that no link, navigation, toast or
    // copy happened. One row thus proves both the effect of a tool and the absence of the other
    // effects.
    void dispatch_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("actionType");
        QTest::addColumn<QString>("payload"); // JSON, "" for none
        QTest::addColumn<QString>("patch");   // JSON merged into the order first
        QTest::addColumn<bool>("launcherTakes");
        QTest::addColumn<QString>("opened");   // the link opened, "" for none
        QTest::addColumn<QString>("location"); // where the router went, "" for unchanged
        QTest::addColumn<QString>("toast");    // "kind: text", "" for none
        QTest::addColumn<QString>("copied");

        const QString none;
        QTest::newRow("call customer from payload")
            << "CALL_CUSTOMER"
            << "CALL"
            << R"({"phone":"+911234"})" << none << true << "tel:+911234" << none << none << none;
        // The expected number is the one dispatch() writes into the order's patient, so this row
        // does not depend on the phone in the demo data.
        QTest::newRow("call customer falls back to the patient")
            << "CALL_CUSTOMER"
            << "CALL" << none << none << true << "tel:+919845011111" << none << none << none;
        // The question mark and the hash would start a query and a fragment, so they must arrive
        // as %3F and %23. The equals sign may stay, since without a query it has no special
        // meaning.
        QTest::newRow("a number cannot add a query to the link")
            << "CALL_CUSTOMER"
            << "CALL"
            << R"({"phone":"123?body=x#y"})" << none << true << "tel:123%3Fbody=x%23y" << none << none << none;
        QTest::newRow("call agent: the phlebotomist")
            << "CALL_AGENT"
            << "CALL" << none << none << true << "tel:+919900112233" << none << none << none;
        // In a JSON merge patch a null deletes the key. This patch removes the phlebotomist and
        // adds a technician, whose number must then be used.
        QTest::newRow("call agent: only a technician")
            << "CALL_AGENT"
            << "CALL" << none
            << R"({"phlebotomist":null,"technician":{"id":"T1","name":"Suresh","phone":"+919900445566","location":null}})"
            << true << "tel:+919900445566" << none << none << none;
        QTest::newRow("call agent: nobody to call")
            << "CALL_AGENT"
            << "CALL" << none << R"({"phlebotomist":null})" << true << none << none << none << none;
        // With the launcher refusing, the number is still found as in the fallback row above, but
        // no link is recorded and no toast is raised.
        QTest::newRow("a link the platform refuses is ignored")
            << "CALL_CUSTOMER"
            << "CALL" << none << none << false << none << none << none << none;
        QTest::newRow("message") << "MESSAGE_CUSTOMER"
                                 << "MESSAGE"
                                 << R"({"phone":"+911234"})" << none << true << "sms:+911234" << none << none << none;
        QTest::newRow("map, numbers as received")
            << "VIEW_PATIENT_ADDRESS_ON_MAP"
            << "MAP"
            << R"({"lat":12.9719,"lng":77.6412})" << none << true << "https://maps.google.com/maps?q=12.9719,77.6412"
            << none << none << none;
        // Coordinates given as text are encoded one by one: & becomes %26, = becomes %3D and +
        // becomes %2B. The comma between them is added unencoded, so it still separates the two
        // values.
        QTest::newRow("map, texts cannot add parameters")
            << "VIEW_PATIENT_ADDRESS_ON_MAP"
            << "MAP"
            << R"({"lat":"12.9&x=1","lng":"+77"})" << none << true
            << "https://maps.google.com/maps?q=12.9%26x%3D1,%2B77" << none << none << none;
        // The percent sign itself becomes %25, so 12.9%41 is sent as 12.9%2541 and is not read as
        // 12.9A. Likewise 77.5%2C1 becomes 77.5%252C1, which keeps a second comma from appearing
        // in the query.
        QTest::newRow("map, a percent sign is a percent sign")
            << "VIEW_PATIENT_ADDRESS_ON_MAP"
            << "MAP"
            << R"({"lat":"12.9%41","lng":"77.5%2C1"})" << none << true
            << "https://maps.google.com/maps?q=12.9%2541,77.5%252C1" << none << none << none;
        // A single coordinate is not enough for a map link; the press ends without a link or a
        // toast.
        QTest::newRow("map without lng") << "VIEW_PATIENT_ADDRESS_ON_MAP"
                                         << "MAP"
                                         << R"({"lat":12.9})" << none << true << none << none << none << none;
        // The address is copied exactly as received, with its leading and trailing spaces.
        QTest::newRow("copy address") << "COPY_PATIENT_ADDRESS"
                                      << "COPY"
                                      << R"({"address":"  402, Tower B  "})" << none << true << none << none
                                      << "success: Address copied"
                                      << "  402, Tower B  ";
        QTest::newRow("copy without address") << "COPY_PATIENT_ADDRESS"
                                              << "COPY" << none << none << true << none << none << none << none;
        QTest::newRow("order detail") << "VIEW_ORDER_DETAIL"
                                      << "NAVIGATE" << none << none << true << none
                                      << "/labs/LAB-001/orders/ORD-2026-001044" << none << none;
        // The slash inside the id is encoded as %2F, so CP/7 stays one path segment instead of
        // becoming two.
        QTest::newRow("patient profile") << "VIEW_PATIENT_PROFILE"
                                         << "NAVIGATE"
                                         << R"({"profileId":"CP/7"})" << none << true << none << "/patient/CP%2F7"
                                         << none << none;
        QTest::newRow("agent profile") << "VIEW_AGENT_PROFILE"
                                       << "NAVIGATE"
                                       << R"({"agentId":"USR-PHL-204"})" << none << true << none << "/agent/USR-PHL-204"
                                       << none << none;
        QTest::newRow("agent profile without id") << "VIEW_AGENT_PROFILE"
                                                  << "NAVIGATE" << none << none << true << none << none << none << none;
        QTest::newRow("invoice page") << "VIEW_INVOICE"
                                      << "NAVIGATE" << none << none << true << none
                                      << "/order/LAB-001/ORD-2026-001044/invoice" << none << none;
        QTest::newRow("escalate page") << "ESCALATE_ORDER"
                                       << "NAVIGATE" << none << none << true << none
                                       << "/order/LAB-001/ORD-2026-001044/escalate" << none << none;
        QTest::newRow("prescription over https") << "VIEW_PRESCRIPTION"
                                                 << "LINK"
                                                 << R"({"url":"https://files.example.in/rx/1.pdf"})" << none << true
                                                 << "https://files.example.in/rx/1.pdf" << none << none << none;
        QTest::newRow("prescription of another scheme stays in")
            << "VIEW_PRESCRIPTION"
            << "LINK"
            << R"({"url":"file:///etc/passwd"})" << none << true << none << none << none << none;
        // The toast shows the code itself here. Compare the reminder row in utility_data(), where
        // the toast shows a label in place of the code.
        QTest::newRow("unknown tool") << "PRINT_LABEL"
                                      << "UTILITY" << none << none << true << none << none
                                      << "info: PRINT_LABEL \u2014 coming soon" << none;
    }

    void dispatch()
    {
        QFETCH(QString, code);
        QFETCH(QString, actionType);
        QFETCH(QString, payload);
        QFETCH(QString, patch);
        QFETCH(bool, launcherTakes);
        QFETCH(QString, opened);
        QFETCH(QString, location);
        QFETCH(QString, toast);
        QFETCH(QString, copied);

        Json order = fetch(kOrderInOrderTools).toJson();
        // Set before the patch is merged, so a row's patch could still override or delete it.
        order["patient"]["phone"] = "+919845011111";
        if (!patch.isEmpty())
            order.merge_patch(Json::parse(patch.toStdString()));
        OrderToolsController tools;
        tools.setOrder(LabOrderItem::fromJson(order));
        m_launcher.accepts = launcherTakes;
        // Drops the request made by fetch(), so the check at the end sees only what the dispatch
        // sent.
        m_h.stub.clearRequests();
        // The router is not reset between these rows, so navigation is judged against the location
        // just before the press. Two neighbouring rows that lead to the same page would make the
        // second look like no navigation.
        const QString before = Router::instance()->currentLocation();
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);

        tools.dispatchAction(code, actionType, payloadOf(payload));

        // The fully encoded form is compared because the default text form of a QUrl may show some
        // percent escapes decoded, which would hide the difference the encoding rows are about.
        // There is no waiting here: the effects have to happen within dispatchAction().
        QCOMPARE(m_launcher.opened.isEmpty() ? QString() : m_launcher.opened.first().toString(QUrl::FullyEncoded),
                 opened);
        QCOMPARE(Router::instance()->currentLocation() == before ? QString() : Router::instance()->currentLocation(),
                 location);
        // toastRequested carries the text as argument 0 and the kind as argument 1; they are
        // swapped here to give the "kind: text" form of the rows.
        QCOMPARE(toasts.isEmpty()
                     ? QString()
                     : toasts.first().at(1).toString() + QStringLiteral(": ") + toasts.first().at(0).toString(),
                 toast);
        QCOMPARE(m_clipboard.content, copied);
        QVERIFY(m_h.stub.requests().isEmpty()); // no tool here talks to the backend
    }

    void instructionsAndSheets()
    {
        LabOrderItem order = fetch(kOrderInOrderTools);
        // Without instructions the dialog must still open, with the fallback sentence checked
        // below.
        order.specialInstructions.reset();
        OrderToolsController tools;
        tools.setOrder(order);
        QSignalSpy dialogs(&tools, &OrderToolsController::instructionsDialogRequested);
        QSignalSpy sheets(&tools, &OrderToolsController::sheetRequested);

        tools.dispatchAction(QStringLiteral("VIEW_SPECIAL_INSTRUCTIONS"), QStringLiteral("DIALOG"), QVariant());
        QCOMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs.first().at(0).toString(), QString("Special Instructions"));
        QCOMPARE(dialogs.first().at(1).toString(), QString("No special instructions."));

        // A sheet tool goes back to the card's routing with its payload.
        const QVariant payload = payloadOf(R"({"orderId":"X","channel":"Desk"})");
        tools.dispatchAction(QStringLiteral("RAISE_DISPUTE"), QStringLiteral("BOTTOM_SHEET"), payload);
        // Still one dialog, the one from the first dispatch: the sheet tool must not open another.
        QCOMPARE(dialogs.size(), 1);
        QCOMPARE(sheets.size(), 1);
        QCOMPARE(sheets.first().at(0).toString(), QString("RAISE_DISPUTE"));
        QCOMPARE(sheets.first().at(1).value<JsonObject>(), payload.value<JsonObject>());
    }

    // The body column is the JSON expected at the backend. Without a payload the body has no
    // payload key at all, rather than a null one.
    void utility_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("actionType");
        QTest::addColumn<QString>("payload");
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QString>("toast");

        // The action type asks for a sheet, yet the code decides and a request is posted. The
        // toast says "Send Reminder" instead of the code, while the en-route row below falls back
        // to its code.
        QTest::newRow("reminder, even as a sheet")
            << "SEND_APPOINTMENT_REMINDER"
            << "BOTTOM_SHEET"
            << ""
            << R"({"action":"SEND_APPOINTMENT_REMINDER"})" << false << "success: Send Reminder sent";
        QTest::newRow("en route with its payload") << "NOTIFY_PATIENT_EN_ROUTE"
                                                   << "UTILITY"
                                                   << R"({"eta":15})"
                                                   << R"({"action":"NOTIFY_PATIENT_EN_ROUTE","payload":{"eta":15}})"
                                                   << false << "success: NOTIFY_PATIENT_EN_ROUTE sent";
        QTest::newRow("refused") << "SEND_APPOINTMENT_REMINDER"
                                 << "UTILITY"
                                 << ""
                                 << R"({"action":"SEND_APPOINTMENT_REMINDER"})" << true
                                 << "error: Reminders are switched off";
    }

    void utility()
    {
        QFETCH(QString, code);
        QFETCH(QString, actionType);
        QFETCH(QString, payload);
        QFETCH(QString, body);
        QFETCH(bool, fails);
        QFETCH(QString, toast);

        const QString path = QStringLiteral("/svc/labOrder/LAB-001/%1/utility").arg(kOrderInOrderTools);
        // The refusal has to be registered before the dispatch. Its message is what the error
        // toast must show.
        if (fails)
            m_h.stub.on("POST", path,
                        test::StubReply::envelope("null", false, QStringLiteral("Reminders are switched off")));
        const LabOrderItem order = fetch(kOrderInOrderTools); // PHLEBOTOMIST_ASSIGNED: offers the reminder tool
        OrderToolsController tools;
        tools.setOrder(order);
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        QSignalSpy busy(&tools, &OrderToolsController::busyChanged);
        QSignalSpy sheets(&tools, &OrderToolsController::sheetRequested);

        tools.dispatchAction(code, actionType, payloadOf(payload));
        // The tool must be busy as soon as dispatchAction() returns, before the reply is handled.
        // The reply comes in while QTRY_COMPARE below runs the event loop.
        QVERIFY(tools.isBusy(code));
        QTRY_COMPARE(toasts.size(), 1);
        QCOMPARE(toasts.first().at(1).toString() + QStringLiteral(": ") + toasts.first().at(0).toString(), toast);
        QVERIFY(!tools.isBusy(code));
        // One change when the request starts and one when it ends, for the refused request as
        // well.
        QCOMPARE(busy.size(), 2);
        QCOMPARE(sheets.size(), 0);
        // Parsing and dumping both sides removes differences in spacing. The ordered JSON type
        // keeps the key order, so action has to come before payload.
        QCOMPARE(Json::parse(m_h.lastBodyTo(path).toStdString()).dump(), Json::parse(body.toStdString()).dump());
        QCOMPARE(fetch(kOrderInOrderTools).toJson().dump(), order.toJson().dump()); // the order did not change
        // cardRouting() posts to the same path later and expects success, so the refusal must not
        // outlive this test.
        m_h.stub.remove("POST", path);
    }

    // The failing rows each stop at a different check: no payload, a missing field, then a wrong
    // type. The number 7 as an id is rejected, not converted to the text "7".
    void fileView_data()
    {
        QTest::addColumn<QString>("payload");
        QTest::addColumn<QString>("line"); // "" when the file opens

        QTest::newRow("no payload") << ""
                                    << "Cannot open file view: payload is null";
        QTest::newRow("no file name") << R"({"fileId":"F1"})"
                                      << "Cannot open file view: fileId or fileName is null";
        QTest::newRow("a number as id") << R"({"fileId":7,"fileName":"a.pdf"})"
                                        << "Cannot open file view: invalid types. Expected String for both";
        QTest::newRow("opens") << R"({"fileId":"F1","fileName":"report.pdf"})"
                               << "";
    }

    void fileView()
    {
        QFETCH(QString, payload);
        QFETCH(QString, line);
        OrderToolsController tools;
        tools.setOrder(fetch(kOrderInOrderTools));
        QSignalSpy files(&tools, &OrderToolsController::fileViewRequested);

        tools.dispatchAction(QStringLiteral("VIEW_REPORT"), QStringLiteral("FILE_VIEW"), payloadOf(payload));

        QCOMPARE(files.size(), line.isEmpty() ? 1 : 0);
        if (line.isEmpty()) {
            QCOMPARE(files.first().at(0).toString(), QString("F1"));
            QCOMPARE(files.first().at(1).toString(), QString("report.pdf"));
        } else {
            QVERIFY(test::LogCapture::lines().contains(line));
        }
    }

    // A press on the card's tool button: the tool's own rules decide first, and only a
    // "BOTTOM_SHEET" tool they leave over reaches the sheet routing; a code without a sheet
    // keeps its own effect and never posts an event. Each row names everything the press
    // led to.
    void cardRouting_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("actionType");
        QTest::addColumn<QString>("payload");
        // The entries follow the order in which happened() collects them, not the order of events:
        // sheets, dialogs, files, links, navigation, toasts, then posts. That is why a utility row
        // lists its toast before the post that caused it.
        QTest::addColumn<QStringList>("outcome");

        QTest::newRow("reminder typed as a sheet is a utility request")
            << "SEND_APPOINTMENT_REMINDER"
            << "BOTTOM_SHEET"
            << "" << QStringList{"success SEND_APPOINTMENT_REMINDER sent", "post utility"};
        QTest::newRow("en-route notice typed as a sheet is a utility request")
            << "NOTIFY_PATIENT_EN_ROUTE"
            << "BOTTOM_SHEET"
            << R"({"eta":15})" << QStringList{"success NOTIFY_PATIENT_EN_ROUTE sent", "post utility"};
        QTest::newRow("dispute sheet with the tool's payload")
            << "RAISE_DISPUTE"
            << "BOTTOM_SHEET"
            << R"({"channel":"Desk"})" << QStringList{R"(sheet RaiseDisputeBottomSheet {"channel":"Desk"})"};
        // The same code gives a different result by action type: as a sheet it opens the sheet,
        // with "null" for the missing payload, and as a dialog, in the next row, it opens the
        // dialog.
        QTest::newRow("instructions as a sheet") << "VIEW_SPECIAL_INSTRUCTIONS"
                                                 << "BOTTOM_SHEET"
                                                 << "" << QStringList{"sheet InstructionsBottomSheet null"};
        QTest::newRow("instructions as a dialog") << "VIEW_SPECIAL_INSTRUCTIONS"
                                                  << "DIALOG"
                                                  << "" << QStringList{"dialog Special Instructions"};
        QTest::newRow("a view tool typed as a sheet opens its page")
            << "VIEW_INVOICE"
            << "BOTTOM_SHEET"
            << "" << QStringList{"go /order/LAB-001/ORD-2026-001044/invoice"};
        QTest::newRow("a call tool typed as a sheet calls")
            << "CALL_CUSTOMER"
            << "BOTTOM_SHEET"
            << R"({"phone":"+911234"})" << QStringList{"link tel:+911234"};
        // The test stubs the cancel path and supplies a text answer, so a transition started by
        // mistake could run through and show up as "post cancel". Only the toast may appear.
        QTest::newRow("an event code as a sheet tool is no transition")
            << "CANCEL"
            << "BOTTOM_SHEET"
            << "" << QStringList{"info CANCEL \u2014 coming soon"};
        QTest::newRow("file view") << "VIEW_REPORT"
                                   << "FILE_VIEW"
                                   << R"({"fileId":"F1","fileName":"r.pdf"})" << QStringList{"file F1"};
        QTest::newRow("call") << "CALL_CUSTOMER"
                              << "CALL"
                              << R"({"phone":"+911234"})" << QStringList{"link tel:+911234"};
    }

    void cardRouting()
    {
        QFETCH(QString, code);
        QFETCH(QString, actionType);
        QFETCH(QString, payload);
        QFETCH(QStringList, outcome);

        // Transitions are answered here, so the demo order keeps its state for the others.
        const QString cancel = QStringLiteral("/svc/labOrder/LAB-001/%1/cancel").arg(kOrderInOrderTools);
        m_h.stub.on("POST", cancel, test::StubReply::envelope("null", true, QStringLiteral("Cancelled")));
        m_h.prompter.textAnswers = {QStringLiteral("Wrong lab")};
        LabOrderItem order = fetch(kOrderInOrderTools);
        LabOrderAction action;
        action.action = code;
        // The label equals the code, so toasts in this test name the code, unlike the reminder
        // toast in utility().
        action.label = code;
        action.actionType = actionType;
        action.enabled = true;
        if (!payload.isEmpty())
            action.payload = JsonObject(Json::parse(payload.toStdString()));
        // The row's action replaces the whole list, which makes it the tool at index 0 for
        // pressTool() below.
        order.allowedActions = QList<LabOrderAction>{action};
        OrderActionsCardController card;
        card.setOrder(order);
        QSignalSpy sheets(&card, &OrderActionsCardController::sheetRequested);
        // Dialogs and file views are signalled by the card's inner tools controller, while sheets
        // are watched on the card itself, after its routing has chosen one. The card's signal
        // carries the sheet name as argument 0 and the payload as argument 2.
        QSignalSpy dialogs(card.toolActions(), &OrderToolsController::instructionsDialogRequested);
        QSignalSpy files(card.toolActions(), &OrderToolsController::fileViewRequested);
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        const QString before = Router::instance()->currentLocation();

        card.pressTool(0);

        // Builds the full list anew from the spies and recorders on each call, so it can be
        // evaluated again and again while replies are still on their way.
        const auto happened = [&] {
            QStringList out;
            for (const auto &sheet : sheets) {
                const QVariant p = sheet.at(2);
                out << QStringLiteral("sheet %1 %2")
                           .arg(sheet.at(0).toString(),
                                p.isValid() ? QString::fromStdString(p.value<JsonObject>().json().dump())
                                            : QStringLiteral("null"));
            }
            for (const auto &dialog : dialogs)
                out << QStringLiteral("dialog ") + dialog.at(0).toString();
            for (const auto &file : files)
                out << QStringLiteral("file ") + file.at(0).toString();
            for (const QUrl &link : std::as_const(m_launcher.opened))
                out << QStringLiteral("link ") + link.toString();
            if (Router::instance()->currentLocation() != before)
                out << QStringLiteral("go ") + Router::instance()->currentLocation();
            for (const auto &toast : toasts)
                out << toast.at(1).toString() + u' ' + toast.at(0).toString();
            for (const auto &request : m_h.stub.requests()) {
                // Only posts count, because the fetch() above may also be in the stub's record.
                if (request.method == "POST")
                    out << QStringLiteral("post ") + request.path.section(u'/', -1);
            }
            return out;
        };
        // Retries until the list matches, since a utility toast comes only after its reply. The
        // whole list is compared, so an additional effect fails the row just as a missing one
        // does.
        QTRY_COMPARE(happened(), outcome);
        // Lets a running request finish before the card goes out of scope and the stubbed reply is
        // removed.
        QTRY_VERIFY(!card.isBusy(code));
        // Returns to the starting page, so a later row that opens the same page still counts as
        // navigation.
        Router::instance()->go(before);
        m_h.stub.remove("POST", cancel);
        // Most rows never ask for text, so the unused answer is removed before another test could
        // receive it.
        m_h.prompter.textAnswers.clear();
    }

    void webLink_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("leaves");
        QTest::newRow("https") << "https://example.in/rx.pdf" << true;
        QTest::newRow("http") << "http://example.in/rx.pdf" << true;
        QTest::newRow("upper-case scheme") << "HTTPS://example.in/a" << true;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("file") << "file:///home/user/x" << false;
        // The call tools do open tel: links, which they build from a phone number; the same link
        // given as text does not count as a web link.
        QTest::newRow("another app's scheme") << "tel:+911234" << false;
        QTest::newRow("no host") << "https:///path" << false;
        QTest::newRow("not a link") << "rx.pdf" << false;
    }

    void webLink()
    {
        QFETCH(QString, text);
        QFETCH(bool, leaves);
        // webLink() answers a refused text with an empty result, so emptiness alone tells the two
        // cases apart.
        QCOMPARE(!OrderToolsController::webLink(text).isEmpty(), leaves);
    }
};

// The class with Q_OBJECT is declared in this source file, so its generated moc code has to be
// included after it, as the next line does.
VELTO_TEST_GUILESS_MAIN(TestOrderTools)
#include "tst_order_tools.moc"

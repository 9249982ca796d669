// The order list's cards: the wordings and colours worked out per row, and the event
// buttons against the demo orders with a prompter that answers as each case says.

#include "color_helper.h"
#include "data_helper.h"
#include "lab_order_card_controller.h"
#include "lab_orders_screen_controller.h"
#include "order/lab_order_api.h"
#include "order/lab_order_list_item.h"
#include "order_access.h"
#include "order_card_row.h"
#include "test_main.h"

#include "async_wait.h"
#include "uiconfig_resolver.h"
#include "widget_helper.h"

#include "order_harness.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using namespace velto;
using Json = nlohmann::ordered_json;

namespace {

const QString kOrder = QStringLiteral("ORD-2026-001043"); // awaiting the lab's confirmation

// A baseline row: a sample collected order with its department, service type, status and stage
// filled in. Channel, checkout source, partner type, appointment, balance, tests and events stay
// at their defaults, so each test sets just the fields it checks. The creation time lies on the
// same day as the fixed clock in look(), which is what makes that test's first wording read Today.
LabOrderListItem row()
{
    LabOrderListItem r;
    r.id = QStringLiteral("ORD-1");
    r.labId = test::kDemoLab;
    r.department = Option{QStringLiteral("Pathology Lab"), QStringLiteral("PATHOLOGY")};
    r.serviceType = Option{QStringLiteral("Home Collection"), QStringLiteral("HOME_COLLECTION")};
    r.status = QStringLiteral("SAMPLE_COLLECTED");
    r.stage = QStringLiteral("COLLECTION");
    r.statusLabel = QStringLiteral("Sample Collected");
    r.createdAt = QStringLiteral("2025-03-08T09:15:00Z");
    return r;
}

// One allowed event in the form the server sends it. The label is derived from the code, so a
// prompt or button can be traced back to its event: CANCEL becomes "Label of CANCEL". The colour
// stays PRIMARY unless the caller overwrites the key, as eventInkReads does.
Json eventJson(const QString &code, const QString &actionType, bool remarks = false, bool confirmation = false)
{
    return Json{{"event", code.toStdString()},
                {"targetScope", "PROVIDER"},
                {"label", "Label of " + code.toStdString()},
                {"icon", "check"},
                {"color", "PRIMARY"},
                {"actionType", actionType.toStdString()},
                {"requiresRemarks", remarks},
                {"displayOrder", 0},
                {"requiresConfirmation", confirmation}};
}

} // namespace

// One harness serves the whole run, so the stubbed server, the prompter and the router carry state
// from one case to the next. init() and cleanup() bring that state back to the plain demo around
// each data row; a test that adds a stub of its own must have it removed there too.
class TestOrderListCard : public QObject
{
    Q_OBJECT

    test::OrderHarness m_h;
    // Paths given a delayed handler by slowPath(), kept so that cleanup() can take them off even
    // when a check fails halfway and the test function returns early.
    QStringList m_slowed;

    // The demo's search, with the events of kOrder's row replaced by `events`.
    void rowEvents(const Json &events)
    {
        // The previous handler is removed and the demo installed again before the handler is
        // captured, so a second call within one test wraps the demo's own search and not the
        // wrapper of the first call. Only the search answer is rewritten: the answer to a
        // transition still carries the demo's own events.
        const QString path = test::OrderHarness::ordersPath();
        m_h.stub.remove("POST", path);
        test::installDemoOrders(m_h.stub);
        const test::StubHandler demo = m_h.stub.handler("POST", path);
        // Both captures are copies because the handler runs long after this function has returned.
        // The demo answers first, then the body is parsed, the events of the one matching row are
        // swapped and the text is written back, so paging data and the other rows stay as the demo
        // gave them.
        m_h.stub.on("POST", path, [demo, events](const test::RecordedRequest &r) {
            test::StubReply reply = demo(r);
            Json answer = Json::parse(reply.body.toStdString());
            for (Json &row : answer["data"]["rows"]) {
                if (row["id"] == kOrder.toStdString())
                    row["allowedEvents"] = events;
            }
            reply.body = QByteArray::fromStdString(answer.dump());
            return reply;
        });
    }
    // Answers of one order's typed path come only after `ms`.
    void slowPath(const QString &segment, int ms)
    {
        // The segment is the last part of the transition's path, such as confirm or reject.
        // Removing the path first drops a delay set earlier in the same test, so the handler
        // looked up next is not an already slowed one.
        const QString path = QStringLiteral("/svc/labOrder/%1/%2/%3").arg(test::kDemoLab, kOrder, segment);
        m_h.stub.remove("POST", path);
        m_slowed << path;
        const test::StubHandler demo = m_h.stub.handler("POST", path);
        m_h.stub.on("POST", path, [demo, ms](const test::RecordedRequest &r) {
            // The demo handles the request as soon as it arrives and only the reply waits. With
            // confirm at 400 ms and reject at 800 ms, the reject therefore meets an order that the
            // demo has already confirmed, even while the list still shows it as pending.
            test::StubReply reply = demo(r);
            reply.delayMs = ms;
            return reply;
        });
    }
    // The list of LAB-001 with kOrder's row loaded, and its cards wired as the page wires
    // them: a returned order patches its row.
    struct Screen
    {
        // The list is declared before the cards, so it is destroyed after them. The cards hold a
        // pointer to the list's model, and the reverse order would leave that pointer dangling
        // while they are torn down.
        LabOrdersScreenController list;
        LabOrderCardController cards;
        LabOrderListModel *model() { return list.model(); }
    };
    // Builds the screen on the heap because its controllers are QObjects, which can be neither
    // copied nor moved, and because the connection and the model pointer rely on fixed addresses.
    // The caller owns the result and must keep it alive for as long as it uses the model.
    std::unique_ptr<Screen> openList()
    {
        auto screen = std::make_unique<Screen>();
        screen->list.setLabId(test::kDemoLab);
        screen->list.setLocation(QStringLiteral("/labs/LAB-001/orders"));
        screen->list.setSearchDelay(10);
        screen->cards.setModel(screen->model());
        // Without this connection an answered transition would emit updated and the row would keep
        // its old status. It is made before start(), so it is in place before a row can be
        // pressed.
        connect(&screen->cards, &LabOrderCardController::updated, &screen->list,
                &LabOrdersScreenController::orderUpdated);
        screen->list.start();
        // Waits up to ten seconds for the first page. The callers use the row number straight
        // away, so returning earlier would hand them a negative one. QVERIFY cannot stand here,
        // since it leaves the function with a plain return and this one has a result.
        test::mustCome(QTest::qWaitFor([&] { return screen->model()->rowOf(kOrder) >= 0; }, 10000), "the order's row");
        return screen;
    }
    // Reads the buttons through the model's role, the way a view does, so the busy flags seen here
    // are those the card would draw. The order has to be in the list.
    static QVariantList cardEvents(LabOrderListModel *model)
    {
        return model->data(model->index(model->rowOf(kOrder)), LabOrderListModel::CardEventsRole).toList();
    }
    // Codes of the row's busy buttons, in button order. A flight whose event the row no longer
    // offers does not appear here; ask the controller's isBusy() for that one.
    static QStringList busyCodes(LabOrderListModel *model)
    {
        QStringList codes;
        for (const QVariant &e : cardEvents(model)) {
            if (e.value<OrderCardEvent>().busy)
                codes << e.value<OrderCardEvent>().code;
        }
        return codes;
    }
    static QString pendingStatus() { return QStringLiteral("PENDING_PROVIDER_CONFIRMATION"); }
    static QString statusOf(LabOrderListModel *model) { return model->at(model->rowOf(kOrder)).status; }
    // The transitions sent, without the list's own searches, which are POST requests as well, and
    // without any GET. A search running beside a press therefore does not disturb the counts.
    QList<test::RecordedRequest> posts() const
    {
        QList<test::RecordedRequest> out;
        for (const auto &r : m_h.stub.requests()) {
            if (r.method == "POST" && r.path != test::OrderHarness::ordersPath())
                out.append(r);
        }
        return out;
    }

private slots:
    void initTestCase() { m_h.start(); }
    void cleanupTestCase() { m_h.finish(); }
    // Runs before each data row, not just once per test function. The request log is cleared after
    // the demo is installed, and answers a case left unused are dropped, so they cannot reply to a
    // prompt of the next case.
    void init()
    {
        test::installDemoOrders(m_h.stub);
        m_h.stub.clearRequests();
        m_h.prompter.asked.clear();
        m_h.prompter.confirmAnswers.clear();
        m_h.prompter.textAnswers.clear();
        // The router is a singleton and keeps the place an earlier case opened. Starting again
        // from the list lets eventPress tell a press that navigated from one that stayed.
        Router::instance()->go(QStringLiteral("/labs/LAB-001/orders"));
    }
    // Takes off the wrappers added by rowEvents() and slowPath(); left in place they would feed
    // replaced events or delays to later tests. The next init() installs the plain demo again.
    void cleanup()
    {
        for (const QString &path : std::as_const(m_slowed))
            m_h.stub.remove("POST", path);
        m_slowed.clear();
        m_h.stub.remove("POST", test::OrderHarness::ordersPath());
    }

    // The title is singular for none and one and plural from two. The first two names are shown
    // and the rest are counted: five tests give two names and 5 - 2 = 3, hence "+3 more", while
    // exactly two leave that text empty.
    void testsBox_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QStringList>("shown"); // title, first, second, more
        QTest::newRow("none") << QStringList{} << QStringList{"0 Test", "", "", ""};
        QTest::newRow("one") << QStringList{"CBC"} << QStringList{"1 Test", "CBC", "", ""};
        QTest::newRow("two") << QStringList{"CBC", "Lipid Profile"}
                             << QStringList{"2 Tests", "CBC", "Lipid Profile", ""};
        QTest::newRow("five") << QStringList{"CBC", "Lipid Profile", "HbA1c", "TSH", "Vitamin D"}
                              << QStringList{"5 Tests", "CBC", "Lipid Profile", "+3 more"};
    }
    void testsBox()
    {
        QFETCH(QStringList, items);
        QFETCH(QStringList, shown);
        LabOrderListItem r = row();
        r.items = items;
        const OrderCardRow card = OrderCardRow::of(r, nullptr, buildLightTheme(), QDateTime::currentDateTime());
        QCOMPARE((QStringList{card.testsTitle, card.firstTest, card.secondTest, card.moreTests}), shown);
    }

    // The expected labels pin down three rules. The department is cut to its first word, even
    // before a double space, and an empty one stays empty. HOME_COLLECTION alone reads Home, so
    // HOME_VISIT_WITH_EQUIPMENT reads Lab. A balance of zero or less reads Paid, and one above
    // zero is rounded to whole rupees: 249.6 gives 250, 249.4 gives 249 and 0.5 goes up to 1.
    void chips_data()
    {
        QTest::addColumn<double>("balance");
        QTest::addColumn<QString>("serviceType");
        QTest::addColumn<QString>("department");
        QTest::addColumn<QStringList>("labels"); // department, service type, balance
        QTest::newRow("paid home collection") << 0.0 << "HOME_COLLECTION"
                                              << "Pathology Lab" << QStringList{"Pathology", "Home", "Paid"};
        QTest::newRow("credit reads as paid") << -1.0 << "LAB_VISIT"
                                              << "Radiology" << QStringList{"Radiology", "Lab", "Paid"};
        QTest::newRow("owed, rounded") << 249.6 << "HOME_VISIT_WITH_EQUIPMENT"
                                       << "Cardiology  Unit" << QStringList{"Cardiology", "Lab", "\u20B9250"};
        QTest::newRow("owed, rounded down") << 249.4 << "LAB_VISIT"
                                            << "" << QStringList{"", "Lab", "\u20B9249"};
        QTest::newRow("half a rupee") << 0.5 << "LAB_VISIT"
                                      << "Path" << QStringList{"Path", "Lab", "\u20B91"};
    }
    void chips()
    {
        QFETCH(double, balance);
        QFETCH(QString, serviceType);
        QFETCH(QString, department);
        QFETCH(QStringList, labels);
        LabOrderListItem r = row();
        r.balance = balance;
        r.serviceType.value = serviceType;
        r.department.label = department;
        const ThemeData theme = buildLightTheme();
        const OrderCardRow card = OrderCardRow::of(r, nullptr, theme, QDateTime::currentDateTime());
        QCOMPARE((QStringList{card.department.label, card.serviceType.label, card.balance.label}), labels);
        // The colour depends on the unrounded balance being above zero, so 0.5 is owed and takes
        // the warning colour, while zero and a credit of -1 both take the success colour.
        QCOMPARE(card.balance.color, balance > 0 ? theme.colors.warning : theme.colors.success);
        QCOMPARE(card.serviceType.color, serviceType == u"HOME_COLLECTION" ? theme.colors.success : theme.colors.info);
    }

    // Origin chips only for the codes the row has, worded from the code; the card's own
    // colours by the breach flag and the theme; the status colour by the stage.
    void look()
    {
        LabOrderListItem r = row();
        r.channel = QStringLiteral("CONSUMER");
        r.partnerType = QStringLiteral("REFERRER_NETWORK");
        r.appointmentDate = QStringLiteral("2025-03-05");
        // A fixed clock, because the Ordered wording depends on the distance between the creation
        // time and now. With the real time the expectation of Today would hold on a single date.
        const QDateTime now = QDateTime::fromString(QStringLiteral("2025-03-08T12:00:00Z"), Qt::ISODate);
        const ThemeData light = buildLightTheme();
        OrderCardRow card = OrderCardRow::of(r, nullptr, light, now);
        QCOMPARE(card.channel.label, QString("Consumer"));
        QCOMPARE(card.channel.color, light.colors.primary);
        QVERIFY(card.channel.shown);
        QVERIFY(!card.checkoutSource.shown);
        QCOMPARE(card.partnerType.label, QString("Referrer Network"));
        QCOMPARE(card.ordered, QString("Ordered: Today, 09:15"));
        r.createdAt = QStringLiteral("2025-03-10T08:30:00Z"); // ahead of now: today, not a negative count
        QCOMPARE(OrderCardRow::of(r, nullptr, light, now).ordered, QString("Ordered: Today, 08:30"));
        // 28 February is eight days before the fixed now, so the wording falls back to the date.
        // Day and month come without leading zeros, the hour and minute with them: 28/2/2025,
        // 09:05.
        r.createdAt = QStringLiteral("2025-02-28T09:05:00Z");
        QCOMPARE(OrderCardRow::of(r, nullptr, light, now).ordered, QString("Ordered: 28/2/2025, 09:05"));
        // This still looks at the card built first; the creation times changed since then went
        // into temporary cards. The appointment date is set there but the slot is not, and the
        // line stays empty until both are present.
        QCOMPARE(card.appointment, QString()); // a date without a slot
        QCOMPARE(card.statusColor, DataHelper::getLabOrderStatusColor(r.stage));
        QCOMPARE(card.background, light.colors.surface);
        QVERIFY(!card.breached);

        r.appointmentSlot = QStringLiteral("07:00 - 08:00");
        r.slaBreached = true;
        card = OrderCardRow::of(r, nullptr, light, now);
        QCOMPARE(card.appointment, QString("Appointment: 5 Mar 2025 at 07:00 - 08:00"));
        QVERIFY(card.breached);
        // A breached card is tinted with the theme's error colour and no longer has the plain
        // surface. The opacities differ by theme: 0.05 for the background and 0.4 for the border
        // in light, 0.10 and 0.5 in dark.
        QCOMPARE(card.background, withOpacity(light.colors.error, 0.05));
        QCOMPARE(card.border, withOpacity(light.colors.error, 0.4));
        const ThemeData dark = buildDarkTheme();
        card = OrderCardRow::of(r, nullptr, dark, now);
        QCOMPARE(card.background, withOpacity(dark.colors.error, 0.10));
        QCOMPARE(card.border, withOpacity(dark.colors.error, 0.5));

        // With the configuration: the stage's colour (not the status's), the department's
        // icon and colour; a service type it does not list gets its defaults.
        LabOrderUIConfig config;
        config.stage.configs = {UIConfigItem{"COLLECTION", std::nullopt, "droplet", "#112233", std::nullopt}};
        // The status gets a colour of its own so that the check can fail: were the card to look up
        // SAMPLE_COLLECTED and not the stage COLLECTION, it would come out as #AA0000 and not
        // #112233.
        config.status.configs = {UIConfigItem{"SAMPLE_COLLECTED", std::nullopt, "check", "#AA0000", std::nullopt}};
        config.department.configs = {UIConfigItem{"PATHOLOGY", std::nullopt, "microscope", "#445566", std::nullopt}};
        const UIConfigResolver resolver(config);
        card = OrderCardRow::of(r, &resolver, light, now);
        QCOMPARE(card.statusColor, QColor("#112233"));
        QCOMPARE(card.department.color, QColor("#445566"));
        QCOMPARE(card.department.glyph, IconHelper::getLucideIcon("microscope"));
        // The configuration has no service types, so the glyph is the resolver's default. The
        // label does not come from the configuration and still reads Home.
        QCOMPARE(card.serviceType.glyph, UIConfigResolver::defaultIcon());
        QCOMPARE(card.serviceType.label, QString("Home"));

        // Every glyph of the fixed table is one the icon lookup knows.
        const IconGlyph unknown = IconHelper::getLucideIcon(QStringLiteral("no-such-icon"));
        for (const char *code : {"CONSUMER", "PARTNER", "DIRECT", "CONSUMER_APP", "PARTNER_APP", "WHATSAPP_FLOW",
                                 "DASHBOARD", "AGENT", "CORPORATE", "REFERRER", "OTHER"}) {
            // Each code goes into all three origin fields at once, including fields it does not
            // belong to, so a field's fallback glyph has to be a known one too.
            r.channel = r.checkoutSource = r.partnerType = QString::fromLatin1(code);
            // Flips between owed and paid on each pass, and the service type flips with it, so the
            // loop covers both glyph variants of the balance chip and of the service type chip
            // along with the origin codes.
            r.balance = r.balance > 0 ? 0 : 10;
            r.serviceType.value = r.balance > 0 ? QStringLiteral("LAB_VISIT") : QStringLiteral("HOME_COLLECTION");
            card = OrderCardRow::of(r, nullptr, light, now);
            for (const OrderCardChip &chip :
                 {card.department, card.serviceType, card.balance, card.channel, card.checkoutSource, card.partnerType})
                QVERIFY2(chip.glyph != unknown, qPrintable(QString::fromLatin1(code) + ": " + chip.label));
        }
    }

    // Event buttons keep the order received; only the two strongest kinds are filled.
    void eventButtons()
    {
        QList<LabOrderEvent> events;
        for (const char *type : {"WARNING_BUTTON", "PRIMARY_BUTTON", "TRANSITION", "DANGER_BUTTON"}) {
            // The action type doubles as the event's code, so each entry in the result names the
            // type it was drawn for.
            LabOrderEvent e = LabOrderEvent::fromJson(eventJson(QLatin1String(type), QLatin1String(type)));
            e.displayOrder = 4 - events.size();
            events.append(e);
        }
        QStringList shown;
        for (const LabOrderEvent &e : events) {
            const OrderCardEvent button = OrderCardEvent::of(e, buildLightTheme(), false);
            shown << button.code + (button.filled ? "=filled" : "=tinted");
        }
        QCOMPARE(shown, (QStringList{"WARNING_BUTTON=tinted", "PRIMARY_BUTTON=filled", "TRANSITION=tinted",
                                     "DANGER_BUTTON=filled"}));
    }

    // Each button's ink reads on what it is drawn on (4.5:1), filled or tinted, in either
    // theme: white on a light fill turns dark, a colour on its faint tint deepens or lightens.
    void eventInkReads_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("actionType");
        // Both themes, six colours and two action types make 24 cases. PRIMARY_BUTTON stands for
        // the filled buttons and TRANSITION for the tinted ones, as eventButtons() establishes.
        for (const bool dark : {false, true}) {
            for (const char *colour : {"PRIMARY", "WARNING", "SUCCESS", "ERROR", "INFO", "TERTIARY"}) {
                for (const char *type : {"PRIMARY_BUTTON", "TRANSITION"})
                    QTest::addRow("%s %s %s", dark ? "dark" : "light", colour, type) << dark << colour << type;
            }
        }
    }
    void eventInkReads()
    {
        QFETCH(bool, dark);
        QFETCH(QString, colour);
        QFETCH(QString, actionType);
        Json json = eventJson(QStringLiteral("EVENT"), actionType);
        json["color"] = colour.toStdString();
        const ThemeData theme = dark ? buildDarkTheme() : buildLightTheme();
        const OrderCardEvent button = OrderCardEvent::of(LabOrderEvent::fromJson(json), theme, false);
        const QColor surface = ColorHelper::getSafeSemanticColors(theme).surface;
        // Contrast needs an opaque ground, so a translucent colour is first laid over the card's
        // surface, channel by channel. A channel of 0 at opacity 0.1 on a white surface gives 0 *
        // 0.1 + 1 * 0.9 = 0.9.
        const auto over = [&surface](const QColor &c) {
            const double a = c.alphaF();
            return QColor::fromRgbF(float(c.redF() * a + surface.redF() * (1 - a)),
                                    float(c.greenF() * a + surface.greenF() * (1 - a)),
                                    float(c.blueF() * a + surface.blueF() * (1 - a)));
        };
        // A filled button is a gradient, so its ink has to read at both ends; checking the start
        // alone would miss an end that is too close to the ink. A tinted button has just its faint
        // tint over the surface.
        const QList<QColor> grounds = button.filled ? QList<QColor>{button.color, over(button.gradientEnd)}
                                                    : QList<QColor>{over(button.tint)};
        for (const QColor &ground : grounds)
            QVERIFY2(ColorHelper::contrast(button.ink, ground) >= 4.5,
                     qPrintable(button.ink.name() + " on " + ground.name()));
    }

    // A press of a row's event button, against the demo with the row's events replaced.
    void eventPress_data()
    {
        QTest::addColumn<QString>("actionType");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("confirmation");
        QTest::addColumn<QVariant>("confirmAnswer"); // null: dismissed
        QTest::addColumn<QVariant>("remarksAnswer"); // null: cancelled
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QString>("sent");     // "segment body", "" when nothing is sent
        QTest::addColumn<QString>("toast");    // "kind: text", "" when none
        QTest::addColumn<QString>("location"); // where the router went, "" when it stayed
        QTest::addColumn<QString>("status");   // the row's status afterwards

        // A null QVariant means that the prompt was closed without an answer. It is kept apart
        // from false, which is an explicit no; both must end without a request. In rows where no
        // prompt is expected the value is not consulted.
        const QVariant none;
        const QString order = QStringLiteral("/labs/LAB-001/orders/") + kOrder;
        const QString pending = QStringLiteral("PENDING_PROVIDER_CONFIRMATION");
        const QString sure = QStringLiteral("confirm: Label of PROVIDER_CONFIRM | Are you sure you want to proceed?");
        QTest::newRow("transition patches the row")
            << "TRANSITION"
            << "PROVIDER_CONFIRM" << true << QVariant(true) << none << QStringList{sure} << "confirm {}"
            << "success: Order updated"
            << ""
            << "PROVIDER_CONFIRMED";
        QTest::newRow("declined confirmation sends nothing")
            << "TRANSITION"
            << "PROVIDER_CONFIRM" << true << QVariant(false) << none << QStringList{sure} << ""
            << ""
            << "" << pending;
        QTest::newRow("dismissed confirmation sends nothing")
            << "PRIMARY_BUTTON"
            << "PROVIDER_CONFIRM" << true << none << none << QStringList{sure} << ""
            << ""
            << "" << pending;
        // The event says that no remarks are required, yet the prompt is expected: for
        // PROVIDER_REJECT the code itself decides. The text typed ends up in the request's body.
        QTest::newRow("remarks by the code's rule")
            << "DANGER_BUTTON"
            << "PROVIDER_REJECT" << false << none << QVariant("Lab closed today")
            << QStringList{"text: Label of PROVIDER_REJECT | Add a reason\u2026"}
            << R"(reject {"remarks":"Lab closed today"})"
            << "success: Order updated"
            << ""
            << "CANCELLED";
        QTest::newRow("CANCEL asks for remarks; a refusal fetches the order again")
            << "TRANSITION"
            << "CANCEL" << false << none << QVariant("Patient travelling")
            << QStringList{"text: Label of CANCEL | Add a reason\u2026"} << R"(cancel {"remarks":"Patient travelling"})"
            << "error: The order does not allow CANCEL now"
            << "" << pending;
        QTest::newRow("cancelled remarks send nothing")
            << "TRANSITION"
            << "CANCEL" << false << none << none << QStringList{"text: Label of CANCEL | Add a reason\u2026"} << ""
            << ""
            << "" << pending;
        QTest::newRow("PAYMENT_SHEET opens the order, sends nothing")
            << "PAYMENT_SHEET"
            << "COLLECT_PAYMENT" << true << none << none << QStringList{} << ""
            << "" << order << pending;
        // The same code with confirmation wanted prompts in the TRANSITION case above. Here the
        // action type takes precedence: the order's page opens without a prompt, a request or a
        // change to the row.
        QTest::newRow("BOTTOM_SHEET opens the order")
            << "BOTTOM_SHEET"
            << "PROVIDER_CONFIRM" << true << none << none << QStringList{} << ""
            << "" << order << pending;
        QTest::newRow("NAVIGATE_TO_DETAIL opens the order") << "NAVIGATE_TO_DETAIL"
                                                            << "CANCEL" << false << none << none << QStringList{} << ""
                                                            << "" << order << pending;
    }
    void eventPress()
    {
        QFETCH(QString, actionType);
        QFETCH(QString, code);
        QFETCH(bool, confirmation);
        QFETCH(QVariant, confirmAnswer);
        QFETCH(QVariant, remarksAnswer);
        QFETCH(QStringList, asked);
        QFETCH(QString, sent);
        QFETCH(QString, toast);
        QFETCH(QString, location);
        QFETCH(QString, status);

        // The event under test comes second, behind ON_HOLD, and is pressed by its index 1. A
        // controller that took the first event regardless of the index would fail each case.
        rowEvents(Json::array({eventJson("ON_HOLD", "TRANSITION"), eventJson(code, actionType, false, confirmation)}));
        const auto screen = openList();
        LabOrderCardController &cards = screen->cards;
        LabOrdersScreenController *list = &screen->list;
        QSignalSpy finished(&cards, &LabOrderCardController::finished);
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        // A copy of the row, since the answer patches the model in place and there would be
        // nothing left to compare with.
        const LabOrderListItem before = list->model()->at(list->model()->rowOf(kOrder));
        m_h.prompter.confirmAnswers = {confirmAnswer.isNull() ? std::nullopt
                                                              : std::optional<bool>(confirmAnswer.toBool())};
        m_h.prompter.textAnswers = {remarksAnswer.isNull() ? std::nullopt
                                                           : std::optional<QString>(remarksAnswer.toString())};
        // Drops the requests made while the list was loading, so that what is counted below,
        // including the GET looked for after a refusal, was caused by the press.
        m_h.stub.clearRequests();
        const QString from = Router::instance()->currentLocation();

        cards.pressEvent(list->model()->rowOf(kOrder), 1);
        // A press that stays on the list has to finish exactly once, also when the user declined
        // and nothing was sent, or its button would stay busy. A press that opens the order does
        // so at once and does not report finished.
        if (location.isEmpty()) {
            QTRY_COMPARE(finished.size(), 1);
            QCOMPARE(finished.first(), (QVariantList{kOrder, code}));
        } else {
            QCOMPARE(finished.size(), 0);
        }
        QVERIFY(!cards.isBusy(kOrder, code));

        QStringList prompts;
        for (const auto &a : m_h.prompter.asked)
            prompts << a.kind + QStringLiteral(": ") + a.title + QStringLiteral(" | ") + a.text;
        QCOMPARE(prompts, asked);
        const auto requests = posts();
        QCOMPARE(requests.size(), sent.isEmpty() ? 0 : 1);
        // The last path segment and the body are joined to match the table, for example "confirm
        // {}" or a reject followed by its remarks.
        if (!sent.isEmpty())
            QCOMPARE(requests.first().path.section(u'/', -1) + u' ' + QString::fromUtf8(requests.first().body), sent);
        // The signal carries the text first and the kind second; they are swapped here to give the
        // table's form, such as "success: Order updated".
        QCOMPARE(toasts.isEmpty() ? QString()
                                  : toasts.first().at(1).toString() + ": " + toasts.first().at(0).toString(),
                 toast);
        QCOMPARE(Router::instance()->currentLocation(), location.isEmpty() ? from : location);
        // The row takes the order's state in place; its other fields stay.
        const int at = list->model()->rowOf(kOrder);
        const LabOrderListItem after = list->model()->at(at);
        QCOMPARE(after.status, status);
        QCOMPARE(after.patientName, before.patientName);
        if (toast.startsWith(QStringLiteral("error: "))) {
            // A refused transition fetches the order again: the server may have moved it on.
            const auto fetched = [this] {
                for (const auto &r : m_h.stub.requests()) {
                    if (r.method == "GET" && r.path.endsWith(kOrder))
                        return true;
                }
                return false;
            };
            QTRY_VERIFY(fetched());
        } else {
            // Status and events have to move together. A confirmed or rejected order brings new
            // events with its new status, while a press that changed nothing leaves both as they
            // were.
            QCOMPARE(after.allowedEvents == before.allowedEvents, status == pendingStatus());
        }
    }

    // Two events of one row in flight at once, each with its own busy flag; a second press
    // of a busy event does nothing. The first answer patches the row; the second, refused
    // by then, only says so.
    void severalInFlight()
    {
        rowEvents(Json::array(
            {eventJson("PROVIDER_CONFIRM", "PRIMARY_BUTTON"), eventJson("PROVIDER_REJECT", "DANGER_BUTTON", true)}));
        // The gap between the two delays is what the test lives on: both flights have to be seen
        // busy before 400 ms, and the confirmed row has to be seen with the rejection still open
        // before 800 ms.
        slowPath(QStringLiteral("confirm"), 400);
        slowPath(QStringLiteral("reject"), 800);
        const auto screen = openList();
        LabOrderCardController &cards = screen->cards;
        LabOrdersScreenController *list = &screen->list;
        QSignalSpy finished(&cards, &LabOrderCardController::finished);
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        m_h.prompter.textAnswers = {QStringLiteral("Lab closed")};
        const int row = list->model()->rowOf(kOrder);

        cards.pressEvent(row, 0);
        QTRY_COMPARE(busyCodes(list->model()), QStringList{"PROVIDER_CONFIRM"});
        cards.pressEvent(row, 0); // busy: ignored
        cards.pressEvent(row, 1);
        QTRY_COMPARE(busyCodes(list->model()), (QStringList{"PROVIDER_CONFIRM", "PROVIDER_REJECT"}));
        // The confirmed row offers other events; the rejection is still in flight.
        QTRY_COMPARE(statusOf(list->model()), QString("PROVIDER_CONFIRMED"));
        // Asked of the controller and not through busyCodes(), because the patched row has its new
        // events and may no longer have a button to carry this flag.
        QVERIFY(cards.isBusy(kOrder, "PROVIDER_REJECT"));
        QTRY_COMPARE(finished.size(), 2);
        QCOMPARE(busyCodes(list->model()), QStringList{});
        // Three presses but two requests: the repeated press of the busy event sent nothing. The
        // two toasts below are one for each answer, the later one being the refusal.
        QCOMPARE(posts().size(), 2);
        QCOMPARE(toasts.size(), 2);
        QCOMPARE(toasts.at(1).at(1).toString(), QString("error"));
        QCOMPARE(statusOf(list->model()), QString("PROVIDER_CONFIRMED"));
    }

    // The answer of a row that left the list (a new search) shows and changes nothing; a
    // reload that keeps the row shown keeps its flight, and the answer patches it.
    void answerAfterTheRowIsGone()
    {
        rowEvents(Json::array({eventJson("PROVIDER_CONFIRM", "TRANSITION")}));
        slowPath(QStringLiteral("confirm"), 500);
        const auto screen = openList();
        LabOrderCardController &cards = screen->cards;
        LabOrdersScreenController *list = &screen->list;
        QSignalSpy updated(&cards, &LabOrderCardController::updated);
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        cards.pressEvent(list->model()->rowOf(kOrder), 0);
        QTRY_VERIFY(cards.isBusy(kOrder, "PROVIDER_CONFIRM"));
        list->setSearchText(QStringLiteral("meena")); // another order
        // The row count is part of the condition because a list emptied for loading also lacks the
        // row. The test goes on only when the new search has really delivered other rows.
        QTRY_VERIFY(!list->model()->loading() && list->model()->rowOf(kOrder) < 0 && list->model()->rowCount() > 0);
        QVERIFY(!cards.isBusy(kOrder, "PROVIDER_CONFIRM"));
        // Longer than the 500 ms delay, so the late answer has arrived by the time the two counts
        // are checked. A shorter wait would pass without testing anything.
        QTest::qWait(700);
        QCOMPARE(updated.size(), 0);
        QCOMPARE(toasts.size(), 0);

        // The first press has already reached the demo's confirm handler, so the demo is installed
        // anew before the same event is pressed again. That also replaces the delayed handler's
        // source, so the delay is set after it.
        rowEvents(Json::array({eventJson("PROVIDER_CONFIRM", "TRANSITION")}));
        slowPath(QStringLiteral("confirm"), 500);
        list->clearSearch();
        QTRY_VERIFY(list->model()->rowOf(kOrder) >= 0);
        cards.pressEvent(list->model()->rowOf(kOrder), 0);
        QTRY_VERIFY(cards.isBusy(kOrder, "PROVIDER_CONFIRM"));
        list->model()->refresh(); // the rows are replaced when the page comes
        // The spies run on from the first half, where both counts were zero, so this one update
        // and one toast belong to the second press alone.
        QTRY_COMPARE(updated.size(), 1);
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(statusOf(list->model()), QString("PROVIDER_CONFIRMED"));
    }

    // The card roles follow the style they are worked out with.
    void rolesFollowTheStyle()
    {
        const auto screen = openList();
        LabOrderListModel *model = screen->model();
        // Checks the model's signals and indexes against Qt's model rules for as long as it lives
        // and reports a violation as a failure of this test.
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        LabOrderCardController &cards = screen->cards;
        QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
        const QModelIndex first = model->index(0);
        QCOMPARE(model->data(first, LabOrderListModel::CardRole).value<OrderCardRow>().background,
                 buildLightTheme().colors.surface);
        cards.setTheme(buildDarkTheme());
        // One signal has to cover the whole list: its second argument is the bottom right index,
        // which must be the last row. A change announced for fewer rows would leave cards drawn in
        // the old theme.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().at(1).toModelIndex().row(), model->rowCount() - 1);
        const OrderCardRow dark = model->data(first, LabOrderListModel::CardRole).value<OrderCardRow>();
        // A breached row is let through because its background is the error tint and not the
        // surface.
        QVERIFY(dark.breached || dark.background == buildDarkTheme().colors.surface);
        QCOMPARE(dark.orderId, model->at(0).id);
    }
};

VELTO_TEST_GUILESS_MAIN(TestOrderListCard)
#include "tst_order_list_card.moc"

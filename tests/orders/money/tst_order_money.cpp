/*
 * Checks how an order's amounts are formatted, shown and collected, running the money controllers
 * and their QML views against a stub backend. Pure display cases build an order from a fixture
 * plus a JSON patch; cases that talk to the backend load a demo order through LabOrderApi and read
 * the outcome from signal spies, recorded request bodies and toasts. The harness, its stub and its
 * prompter are shared by the whole run: a stubbed reply stays until it is removed, and a request
 * log until it is cleared. A demo order collected in one case stays collected for the next, so
 * later cases set the balance they need on their own copy.
 */
#include "collect_payment_sheet_controller.h"
#include "financial_summary_controller.h"
#include "fonts.h"
#include "json_value.h"
#include "money_format.h"
#include "order/lab_order_api.h"
#include "order_access.h"
#include "order_actions_card_controller.h"
#include "order_harness.h"
#include "order_payment_breakdown_card_controller.h"
#include "test_main.h"
#include "theme.h"
#include "widget_helper.h"

#include "view_window.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <functional>

#include <nlohmann/json.hpp>

using namespace velto;
using velto::test::StubReply;
using Json = nlohmann::ordered_json;

namespace {

// An order with no optional money field, then the patch on top.
LabOrderItem orderWith(const Json &patch)
{
    // The data directory is a compile-time string literal, joined to the path by the preprocessor,
    // so the build has to define it as one.
    QFile file(QStringLiteral(VELTO_TEST_DATA_DIR "/orders/order_minimal.json"));
    // QVERIFY cannot be used here because it leaves the function with a bare return, and this one
    // returns a value. A missing fixture therefore ends the whole run.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("order fixture missing");
    Json order = Json::parse(file.readAll().toStdString());
    // Erased rather than set to zero, because the controllers treat the two differently: an absent
    // subtotal gives no row, a zero one gives "₹0.00". Fields not listed here, such as total,
    // balance and paymentOption, keep the fixture's values unless the patch changes them.
    for (const char *key : {"subTotal", "itemDiscount", "promoDiscount", "referralDiscount", "loyaltyPointsRedeemed",
                            "slotFee", "distanceFee", "valueBasedFee", "collectionFees", "totalTax", "platformDiscount",
                            "providerOrderAmount", "veltoCommission", "commissionPercentage", "totalRefunded",
                            "referralCommissionApplicable", "allowedEvents", "allowedActions"})
        order.erase(key);
    // Merge patch rules apply: a null in the patch removes the key, nested objects are merged key
    // by key, and arrays such as allowedActions are replaced whole. The patch itself must be an
    // object, since anything else would replace the entire order.
    order.merge_patch(patch);
    return LabOrderItem::fromJson(order);
}

// Builds a transition event as the backend sends it. Without a title the event asks for no
// confirmation and both texts are JSON null, which is how the collect cases reach the card's own
// default wording.
Json eventJson(const char *code, Json title = nullptr, Json message = nullptr)
{
    // The braces make an object and not an array because every inner list is a pair that starts
    // with a string.
    return Json{{"event", code},
                {"targetScope", "PROVIDER"},
                {"label", code},
                {"icon", "banknote"},
                {"color", "WARNING"},
                {"actionType", "TRANSITION"},
                {"requiresRemarks", false},
                {"displayOrder", 1},
                {"requiresConfirmation", !title.is_null()},
                {"confirmationTitle", title},
                {"confirmationMessage", message}};
}

// Builds an allowed action. With enabled false the action is still in the list but switched off,
// which the controllers must treat like a missing one.
Json action(const char *code, bool enabled = true)
{
    return Json{{"action", code},        {"targetScope", "PROVIDER"}, {"label", code},
                {"icon", "file"},        {"color", "PRIMARY"},        {"actionType", "BOTTOM_SHEET"},
                {"category", "PAYMENT"}, {"enabled", enabled},        {"displayOrder", 1}};
}

// Flattens row maps to "label=value" strings, so that order, labels and values are compared in one
// go. A double goes through money::format, so -50.0 under "Item Discount" becomes "Item
// Discount=-₹50.00"; other types are printed as they are. A missing key leaves its side of the "="
// empty.
QStringList texts(const QVariantList &rows, const char *key, const char *value)
{
    QStringList out;
    for (const QVariant &row : rows) {
        const QVariantMap m = row.toMap();
        const QVariant v = m.value(QLatin1String(value));
        out << m.value(QLatin1String(key)).toString() + QLatin1Char('=') +
                   (v.typeId() == QMetaType::Double ? money::format(v.toDouble()) : v.toString());
    }
    return out;
}

} // namespace

// The order amounts, the payment card and its three sheets.
class TestOrderMoney : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first case, and the slots below in the order they are
    // declared. That order matters: collectAgainstTheBackend expects the untouched ₹450 balance of
    // its demo order.
    void initTestCase();
    void cleanupTestCase() { m_harness.finish(); }
    // Runs after every case, and after each data row of a data-driven one, also when it failed.
    void cleanup();

    // Qt Test pairs a case with its table by name, so a slot and its "_data" partner must be
    // renamed together.
    void formatting_data();
    void formatting();
    void breakdownRows_data();
    void breakdownRows();
    void payoutAndCustomerBlock();
    void collectChoice_data();
    void collectChoice();
    void shortcuts_data();
    void shortcuts();
    void collectAgainstTheBackend();
    void collectDeclinedOrRefused();
    void invoiceAndReceipt();
    void collectSheet_data();
    void collectSheet();
    void collectSheetClosedWhileSubmitting_data();
    void collectSheetClosedWhileSubmitting();
    void collectSheetFailureKeepsItOpen();
    void financialAndCommissionFigures();
    void cardView();
    void sheetViews();
    void screenshots();

private:
    // Null when the QML does not load or the window is not exposed in time, so callers wrap it in
    // QVERIFY before they touch any item.
    QQuickWindow *show(const QByteArray &body, const QVariant &order, int width = 480, int height = 900);
    // Null when nothing has that object name or when the object found is not a visual item.
    QQuickItem *item(const QString &name) const { return qobject_cast<QQuickItem *>(m_view.find(name)); }
    // Gives an empty string for a missing item as well as for an empty text, so comparing with an
    // empty string does not prove that the item exists.
    QString text(const QString &name) const { return item(name) ? item(name)->property("text").toString() : QString(); }
    LabOrderItem demoOrder(const QString &id);

    // Declared before the view, so it is destroyed after it.
    test::OrderHarness m_harness;
    test::ViewWindow m_view;
};

void TestOrderMoney::initTestCase()
{
    m_harness.start();
    QVERIFY(loadApplicationFonts());
    // With no transition time, a colour read right after a change is the final one and not a step
    // of an animation.
    Theme::instance()->setTransitionDuration(0);
}

void TestOrderMoney::cleanup()
{
    m_view.close();
    // An answer left over from a failed case would be taken by the next confirmation, and the
    // number of recorded questions is compared as an absolute count.
    m_harness.prompter.confirmAnswers.clear();
    m_harness.prompter.asked.clear();
    // The screenshots switch to dark, and a failure there would otherwise leave it on.
    Theme::instance()->setTheme(Theme::Light);
}

QQuickWindow *TestOrderMoney::show(const QByteArray &body, const QVariant &order, int width, int height)
{
    QString error;
    // The body is placed inside the root window, which carries the order as a property. Bodies
    // bind to window.order, so setting that property later updates the view without loading it
    // again.
    QQuickWindow *window = m_view.openInline(" property var order\n color: Theme.colors.scaffoldBackground\n" + body,
                                             {width, height}, &error, "import Velto.Orders\n", {{"order", order}});
    if (!window) {
        // The caller's QVERIFY would report no more than a null window, so the QML error is
        // printed here.
        qWarning().noquote() << error;
        return nullptr;
    }
    // Clicks and grabbed images need a window that is really on screen.
    return QTest::qWaitForWindowExposed(window) ? window : nullptr;
}

LabOrderItem TestOrderMoney::demoOrder(const QString &id)
{
    // Asks the backend each time, so the copy returned shows whatever earlier cases recorded.
    // Changes made to that copy stay local and are not known to the backend.
    const auto answer = test::await(LabOrderApi().getLabOrder(QStringLiteral("LAB-001"), id));
    // Stops the run, since the dereference below would be undefined on an empty result.
    if (!answer.data)
        qFatal("demo order missing");
    return *answer.data;
}

void TestOrderMoney::formatting_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("twoDecimals");
    QTest::addColumn<QString>("whole");
    // Halves go up, judged on the exact stored value: 498.5 and 248.5 would go down to
    // the even figure under banker's rounding; 2.675 and 0.995 are stored just below
    // their halves and so go down.
    QTest::newRow("249.6") << 249.6 << "₹249.60"
                           << "₹250";
    QTest::newRow("498.5") << 498.5 << "₹498.50"
                           << "₹499";
    QTest::newRow("87.5") << 87.5 << "₹87.50"
                          << "₹88";
    QTest::newRow("499.5") << 499.5 << "₹499.50"
                           << "₹500";
    QTest::newRow("150.6") << 150.6 << "₹150.60"
                           << "₹151";
    QTest::newRow("248.5") << 248.5 << "₹248.50"
                           << "₹249";
    // 12.125 is 12 and one eighth, which a double stores exactly, so this is a true half in the
    // third decimal. It gives 12.13, where rounding to even would give 12.12.
    QTest::newRow("12.125") << 12.125 << "₹12.13"
                            << "₹12";
    // The whole figure is judged on the amount itself and not on the two-decimal text, so the two
    // columns may round in different directions: 2.67 but 3.
    QTest::newRow("2.675 stored below") << 2.675 << "₹2.67"
                                        << "₹3";
    QTest::newRow("0.995 stored below") << 0.995 << "₹0.99"
                                        << "₹1";
    // The decimals round up to a full hundred, which has to carry into the rupees: 99.999 becomes
    // 100.00.
    QTest::newRow("carry") << 99.999 << "₹100.00"
                           << "₹100";
    // Zero carries no minus sign.
    QTest::newRow("zero") << 0.0 << "₹0.00"
                          << "₹0";
    // Large amounts are written without digit grouping, and the half still rounds up: 1234567.5
    // becomes 1234568.
    QTest::newRow("no separator") << 1234567.5 << "₹1234567.50"
                                  << "₹1234568";
    // The minus sign stands before the currency sign, not between it and the digits.
    QTest::newRow("negative") << -50.0 << "-₹50.00"
                              << "-₹50";
    // For negative amounts a half moves away from zero, so a deduction has the same digits as the
    // charge of equal size: 12.13 and -12.13.
    QTest::newRow("negative half") << -12.125 << "-₹12.13"
                                   << "-₹12";
    QTest::newRow("negative whole half") << -87.5 << "-₹87.50"
                                         << "-₹88";
}

void TestOrderMoney::formatting()
{
    QFETCH(double, amount);
    QFETCH(QString, twoDecimals);
    QFETCH(QString, whole);
    // Both functions get the same raw amount, so neither column depends on the other's rounding.
    QCOMPARE(money::format(amount), twoDecimals);
    QCOMPARE(money::formatWhole(amount), whole);
}

// The patch is raw JSON for orderWith, and the rows are in the "label=amount" form that texts()
// produces.
void TestOrderMoney::breakdownRows_data()
{
    QTest::addColumn<QByteArray>("patch");
    QTest::addColumn<QStringList>("rows");
    // The fixture still has its total and balance here, yet these alone make no breakdown row.
    QTest::newRow("nothing") << QByteArray("{}") << QStringList();
    // The subtotal depends on being present, the fees and discounts on being above zero.
    QTest::newRow("zero subtotal shows, zero fee does not")
        << QByteArray(R"({"subTotal": 0, "slotFee": 0, "itemDiscount": 0})") << QStringList{"Subtotal=₹0.00"};
    // The patch lists the fields in exactly the reverse order of the expected rows, and the JSON
    // type keeps insertion order, so the order seen must come from the card. Discounts arrive as
    // positive numbers and are shown as negative: itemDiscount 50 becomes -₹50.00.
    QTest::newRow("every row in order")
        << QByteArray(R"({"totalTax": 18, "collectionFees": 50, "valueBasedFee": 25, "distanceFee": 40, "slotFee": 49,
                         "loyaltyPointsRedeemed": 120, "referralDiscount": 10, "promoDiscount": 20, "itemDiscount": 50,
                         "subTotal": 1100})")
        << QStringList{"Subtotal=₹1100.00",       "Item Discount=-₹50.00",
                       "Promo Discount=-₹20.00",  "Referral Discount=-₹10.00",
                       "Loyalty Points=-₹120.00", "Slot Fee=₹49.00",
                       "Distance Fee=₹40.00",     "Value Based Fee=₹25.00",
                       "Collection Fee=₹50.00",   "Tax=₹18.00"};
    // Turning the sign of -5 would show a discount as a charge of ₹5.00, so a negative discount is
    // dropped.
    QTest::newRow("negative discount is no row") << QByteArray(R"({"promoDiscount": -5})") << QStringList();
}

void TestOrderMoney::breakdownRows()
{
    QFETCH(QByteArray, patch);
    QFETCH(QStringList, rows);
    OrderPaymentBreakdownCardController card;
    card.setOrder(orderWith(Json::parse(patch.toStdString())));
    QCOMPARE(texts(card.rows(), "label", "amount"), rows);
}

void TestOrderMoney::payoutAndCustomerBlock()
{
    OrderPaymentBreakdownCardController card;
    // With no providerOrderAmount the payout falls back to the total, here 1250. The commission is
    // shown as a whole figure, so 87.5 reads as ₹88.
    card.setOrder(orderWith({{"total", 1250.0}, {"paid", 1250.0}, {"balance", 0.0}, {"veltoCommission", 87.5}}));
    QCOMPARE(card.payoutText(), QStringLiteral("₹1250.00"));
    QCOMPARE(card.commissionText(), QStringLiteral("Commission: ₹88"));
    // An invalid variant, not zero, marks a missing discount, so the view can tell the two apart.
    QVERIFY(!card.platformDiscount().isValid());
    QCOMPARE(card.refundedText(), QString());
    QCOMPARE(card.paymentText(), QStringLiteral("Payment: Pay at Lab"));

    // The same card gets a second order, so this also shows that nothing of the first remains: the
    // commission of ₹88 must be gone, because this order has none.
    card.setOrder(orderWith({{"total", 1250.0},
                             {"providerOrderAmount", 1093.75},
                             {"platformDiscount", 30.0},
                             {"totalRefunded", 100.0},
                             {"paymentOption", {{"label", ""}, {"value", ""}}}}));
    // Once present, providerOrderAmount wins over the total of 1250.
    QCOMPARE(card.payoutText(), QStringLiteral("₹1093.75"));
    QCOMPARE(card.commissionText(), QString());
    // Sent as 30 and handed out negated, like the deductions in the rows.
    QCOMPARE(card.platformDiscount().toDouble(), -30.0);
    QCOMPARE(card.refundedText(), QStringLiteral("Refunded: ₹100.00"));
    // A blank label drops the whole line and leaves no bare "Payment:" prefix.
    QCOMPARE(card.paymentText(), QString());
}

// ACTION_ and EVENT_ words in the patches are placeholders that the case swaps for full JSON
// objects. Until then a patch is not valid JSON.
void TestOrderMoney::collectChoice_data()
{
    QTest::addColumn<QByteArray>("patch");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("button");
    // There is no event here, just the action, so the card falls back to the counter event and its
    // own texts. The figures are whole: 499.5 shows as ₹500. The two spaces after "Collect" are
    // part of the compared text.
    QTest::newRow("receive payment only") << QByteArray(R"({"balance": 499.5, "allowedActions": [ACTION_RECEIVE]})")
                                          << true << "PAYMENT_COLLECTED_AT_COUNTER"
                                          << "Confirm Payment"
                                          << "Mark ₹500 as received?"
                                          << "Collect  ₹500";
    // A disabled action hides the button, but the event and the texts are still worked out as
    // before.
    QTest::newRow("receive payment disabled")
        << QByteArray(R"({"balance": 499.5, "allowedActions": [ACTION_RECEIVE_OFF]})") << false
        << "PAYMENT_COLLECTED_AT_COUNTER"
        << "Confirm Payment"
        << "Mark ₹500 as received?"
        << "Collect  ₹500";
    // The counter event comes first in the list and home is still chosen, so the choice does not
    // follow list order. The title and message come from the chosen event and replace the
    // defaults.
    QTest::newRow("home wins over counter")
        << QByteArray(R"({"balance": 248.5, "allowedEvents": [EVENT_COUNTER, EVENT_HOME]})") << true
        << "PAYMENT_COLLECTED_AT_HOME"
        << "Cash at home?"
        << "Agent took the cash"
        << "Collect  ₹249";
    // An event whose texts are null gets the same default wording as no event at all, with 150.6
    // shown as ₹151.
    QTest::newRow("counter event without texts")
        << QByteArray(R"({"balance": 150.6, "allowedEvents": [EVENT_COUNTER]})") << true
        << "PAYMENT_COLLECTED_AT_COUNTER"
        << "Confirm Payment"
        << "Mark ₹151 as received?"
        << "Collect  ₹151";
    // An allowed event is not enough: with a zero balance the button is hidden, though its text
    // can still be read.
    QTest::newRow("nothing due") << QByteArray(R"({"balance": 0, "allowedEvents": [EVENT_HOME]})") << false
                                 << "PAYMENT_COLLECTED_AT_HOME"
                                 << "Cash at home?"
                                 << "Agent took the cash"
                                 << "Collect  ₹0";
}

void TestOrderMoney::collectChoice()
{
    QFETCH(QByteArray, patch);
    QFETCH(bool, shown);
    QFETCH(QString, event);
    QFETCH(QString, title);
    QFETCH(QString, message);
    QFETCH(QString, button);
    // The longer placeholder has to go first. ACTION_RECEIVE is its beginning, so the other order
    // would leave a stray "_OFF" behind the inserted object and the parse would fail.
    patch.replace("ACTION_RECEIVE_OFF", QByteArray::fromStdString(action("RECEIVE_PAYMENT", false).dump()));
    patch.replace("ACTION_RECEIVE", QByteArray::fromStdString(action("RECEIVE_PAYMENT").dump()));
    patch.replace("EVENT_HOME",
                  QByteArray::fromStdString(
                      eventJson("PAYMENT_COLLECTED_AT_HOME", "Cash at home?", "Agent took the cash").dump()));
    patch.replace("EVENT_COUNTER", QByteArray::fromStdString(eventJson("PAYMENT_COLLECTED_AT_COUNTER").dump()));
    OrderPaymentBreakdownCardController card;
    card.setOrder(orderWith(Json::parse(patch.toStdString())));
    QCOMPARE(card.canCollectPayment(), shown);
    QCOMPARE(card.collectPaymentEvent(), event);
    QCOMPARE(card.collectTitle(), title);
    QCOMPARE(card.collectMessage(), message);
    QCOMPARE(card.collectText(), button);
}

void TestOrderMoney::shortcuts_data()
{
    QTest::addColumn<QStringList>("actions"); // a leading "-": disabled
    QTest::addColumn<bool>("financial");
    QTest::addColumn<bool>("commission");
    QTest::addColumn<bool>("row");
    QTest::newRow("none") << QStringList() << false << false << false;
    // One usable shortcut is enough to show the row that holds them.
    QTest::newRow("commission only") << QStringList{"VIEW_COMMISSION_DETAILS"} << false << true << true;
    QTest::newRow("both") << QStringList{"VIEW_FINANCIAL_SUMMARY", "VIEW_COMMISSION_DETAILS"} << true << true << true;
    QTest::newRow("disabled counts as absent") << QStringList{"-VIEW_FINANCIAL_SUMMARY"} << false << false << false;
}

void TestOrderMoney::shortcuts()
{
    QFETCH(QStringList, actions);
    QFETCH(bool, financial);
    QFETCH(bool, commission);
    QFETCH(bool, row);
    // Starts as an empty array because a default JSON value is null, and a null in the merge patch
    // would remove the key instead of sending an empty list.
    Json list = Json::array();
    // Strips the leading "-" from the code and passes it on as the enabled flag. The temporary
    // bytes live until the end of the statement, by which time action() has copied them into the
    // JSON.
    for (const QString &code : actions)
        list.push_back(action(QString(code).remove(u'-').toLatin1().constData(), !code.startsWith(u'-')));
    OrderPaymentBreakdownCardController card;
    card.setOrder(orderWith({{"allowedActions", list}}));
    QCOMPARE(card.canViewFinancial(), financial);
    QCOMPARE(card.canViewCommission(), commission);
    QCOMPARE(card.showShortcuts(), row);
}

// A lab-visit demo order with a balance: confirmed, the counter event goes to the
// generic transition path, and the returned order has nothing left to collect.
void TestOrderMoney::collectAgainstTheBackend()
{
    OrderPaymentBreakdownCardController card;
    // The demo order is used as it is, without a local balance, because the ₹450 in the question
    // must match what the backend holds.
    card.setOrder(demoOrder(QStringLiteral("ORD-2026-001043")));
    QVERIFY(card.canCollectPayment());
    QCOMPARE(card.collectPaymentEvent(), QStringLiteral("PAYMENT_COLLECTED_AT_COUNTER"));
    // The spies have to exist before collect() starts, or early signals such as the first busy
    // change would be missed.
    QSignalSpy updated(&card, &OrderPaymentBreakdownCardController::updated);
    QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
    QSignalSpy busy(&card, &OrderPaymentBreakdownCardController::collectingChanged);
    // Queued before collect(), since the prompter replies from this list when the card asks its
    // question.
    m_harness.prompter.confirmAnswers = {true};
    // Drops what loading the order logged, so the request checked below belongs to this
    // collection.
    m_harness.stub.clearRequests();
    card.collect();
    QVERIFY(updated.wait());
    QCOMPARE(m_harness.prompter.asked.size(), 1);
    QCOMPARE(m_harness.prompter.asked[0].title, QStringLiteral("Confirm Payment"));
    QCOMPARE(m_harness.prompter.asked[0].text, QStringLiteral("Mark ₹450 as received?"));
    const QString path = QStringLiteral("/svc/labOrder/LAB-001/ORD-2026-001043/transition");
    // Compared byte for byte, so key order counts and an extra field would fail. The transition
    // carries no amount: the backend settles the balance itself.
    QCOMPARE(m_harness.lastBodyTo(path),
             QByteArray(R"({"event":"PAYMENT_COLLECTED_AT_COUNTER","labId":"LAB-001","orderId":"ORD-2026-001043"})"));
    // The toast signal carries the text first and the kind second.
    QCOMPARE(toasts.last().at(1).toString(), QStringLiteral("success"));
    // The signal holds the order wrapped in a variant, and an empty result here would mean that
    // the answer held no readable order.
    const auto returned = orders::fromVariant(updated.first().at(0));
    QVERIFY(returned);
    QCOMPARE(returned->balance, 0.0);
    QCOMPARE(busy.size(), 2); // busy, then idle
    QVERIFY(!card.collecting());
    // Drawn again from the returned order: nothing left to collect.
    card.setOrder(*returned);
    QVERIFY(!card.canCollectPayment());
}

void TestOrderMoney::collectDeclinedOrRefused()
{
    OrderPaymentBreakdownCardController card;
    // Kept in a variable because the last part of the case gives the same order to a second card.
    LabOrderItem order = demoOrder(QStringLiteral("ORD-2026-001044"));
    card.setOrder(order);
    QCOMPARE(card.collectPaymentEvent(), QStringLiteral("PAYMENT_COLLECTED_AT_HOME"));
    m_harness.stub.clearRequests();
    // Dismissed and cancelled confirmations send nothing.
    for (const std::optional<bool> answer : {std::optional<bool>(), std::optional<bool>(false)}) {
        // An empty optional stands for a dismissed dialog, false for a pressed cancel. Both must
        // end the same way.
        m_harness.prompter.confirmAnswers = {answer};
        card.collect();
        // The list becomes empty when the question has been asked and answered, so this waits
        // until the card has really reached the prompt.
        QTRY_COMPARE(m_harness.prompter.confirmAnswers.size(), 0);
    }
    // Two questions and no request: both answers stopped the card before it contacted the backend.
    QCOMPARE(m_harness.prompter.asked.size(), 2);
    QCOMPARE(m_harness.stub.requestsTo(QStringLiteral("/svc/labOrder/LAB-001/ORD-2026-001044/transition")).size(), 0);

    // The backend refuses: its message as an error, and the page asks for the order again
    // (a failed answer may still come from a server that recorded the payment).
    m_harness.stub.on("POST", QStringLiteral("/svc/labOrder/LAB-001/ORD-2026-001044/transition"),
                      StubReply::json(R"({"success": false, "message": "Payment already settled", "data": null})"));
    // Created after the declined attempts, so the counts below begin with the refusal.
    QSignalSpy updated(&card, &OrderPaymentBreakdownCardController::updated);
    QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
    m_harness.prompter.confirmAnswers = {true};
    card.collect();
    QVERIFY(toasts.wait());
    QCOMPARE(toasts.last().at(0).toString(), QStringLiteral("Payment already settled"));
    QCOMPARE(toasts.last().at(1).toString(), QStringLiteral("error"));
    // The toast and the end of the busy state need not come in the same step, so the flag is
    // polled and not read once.
    QTRY_VERIFY(!card.collecting());
    QCOMPARE(updated.size(), 1);
    // The signal is sent without an order. This invalid value is how the card asks the page to
    // fetch the order again.
    QVERIFY(!updated.last().first().isValid());

    // A dropped connection fails as an error too.
    m_harness.stub.on("POST", QStringLiteral("/svc/labOrder/LAB-001/ORD-2026-001044/transition"), StubReply::dropped());
    // Answers are used up one by one, so each new attempt needs its own.
    m_harness.prompter.confirmAnswers = {true};
    card.collect();
    QVERIFY(toasts.wait());
    QCOMPARE(toasts.last().at(1).toString(), QStringLiteral("error"));
    QTRY_VERIFY(!card.collecting());
    // Two in total: the refusal and the dropped connection each ask for one fresh fetch.
    QCOMPARE(updated.size(), 2);
    QVERIFY(!updated.last().first().isValid());
    // Ends the stubbed failure, so that later requests on this path are not dropped too.
    m_harness.stub.remove("POST", QStringLiteral("/svc/labOrder/LAB-001/ORD-2026-001044/transition"));

    // An answer that arrives after the card has gone shows nothing.
    auto gone = std::make_unique<OrderPaymentBreakdownCardController>();
    gone->setOrder(order);
    m_harness.prompter.confirmAnswers = {true};
    // The spy is not cleared, so the count so far is the baseline for the check that nothing was
    // added.
    const int before = int(toasts.size());
    gone->collect();
    // The card is destroyed straight after it was told to collect, so whatever finishes later must
    // not reach back into it.
    gone.reset();
    QTRY_VERIFY(
        !m_harness.stub.requestsTo(QStringLiteral("/svc/labOrder/LAB-001/ORD-2026-001044/transition")).isEmpty());
    // A toast that must not appear cannot be waited for, so a fixed pause gives a late answer time
    // to show itself.
    QTest::qWait(50);
    QCOMPARE(int(toasts.size()), before);
}

void TestOrderMoney::invoiceAndReceipt()
{
    OrderPaymentBreakdownCardController card;
    card.setOrder(demoOrder(QStringLiteral("ORD-2026-001042")));
    QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
    QSignalSpy updated(&card, &OrderPaymentBreakdownCardController::updated);
    // Loading the order is not part of the counts taken at the end.
    m_harness.stub.clearRequests();
    // The demo answers both without a message: the bar still says what was made, and which.
    card.generateInvoice();
    QVERIFY(toasts.wait());
    QCOMPARE(toasts.last().at(1).toString(), QStringLiteral("success"));
    QCOMPARE(toasts.last().at(0).toString(), QStringLiteral("Invoice generated: INV-ORD-2026-001042.pdf"));
    card.generateReceipt();
    QVERIFY(toasts.wait());
    QCOMPARE(toasts.last().at(1).toString(), QStringLiteral("success"));
    QCOMPARE(toasts.last().at(0).toString(), QStringLiteral("Receipt generated: RCP-ORD-2026-001042.pdf"));
    // A message of the server's own is shown as it is.
    const QString path = QStringLiteral("/svc/invoice/generateInvoice/LAB_ORDER/ORD-2026-001042");
    // The reply has null data and a message, so the text shown can come from nowhere but the
    // message.
    m_harness.stub.on("POST", path, StubReply::envelope("null", true, QStringLiteral("Invoice queued")));
    card.generateInvoice();
    QVERIFY(toasts.wait());
    QCOMPARE(toasts.last().at(0).toString(), QStringLiteral("Invoice queued"));
    m_harness.stub.remove("POST", path);
    // Two invoices, one answered by the demo and one by the stubbed reply: removing a stub does
    // not erase the requests it served.
    QCOMPARE(m_harness.stub.requestsTo(QStringLiteral("/svc/invoice/generateInvoice/LAB_ORDER/ORD-2026-001042")).size(),
             2);
    QCOMPARE(m_harness.stub.requestsTo(QStringLiteral("/svc/receipt/generateReceipt/LAB_ORDER/ORD-2026-001042")).size(),
             1);
    // Making a document does not change the order, so the page is not told to redraw or fetch it.
    QCOMPARE(updated.size(), 0);
}

// Every row runs against a balance of ₹500.00, so that figure in the amount column means the sheet
// fell back to the balance.
void TestOrderMoney::collectSheet_data()
{
    QTest::addColumn<QByteArray>("payload"); // empty: none
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("payload amount") << QByteArray(R"({"amount":300,"paymentMode":"UPI"})") << "₹300.00"
                                    << QByteArray(R"({"amount":300,"paymentMode":"UPI"})");
    // Without a payload the sheet shows the balance but sends an empty object, so no amount goes
    // out at all.
    QTest::newRow("no payload") << QByteArray() << "₹500.00" << QByteArray("{}");
    QTest::newRow("payload without amount")
        << QByteArray(R"({"paymentMode":"CASH"})") << "₹500.00" << QByteArray(R"({"paymentMode":"CASH"})");
    // What is shown is what is sent: a number written as text is that number; an amount
    // that does not read as one goes out as the amount shown.
    QTest::newRow("amount as text") << QByteArray(R"({"amount":"300","paymentMode":"UPI"})") << "₹300.00"
                                    << QByteArray(R"({"amount":"300","paymentMode":"UPI"})");
    // The blanks are ignored when the number is read, yet the text is sent unchanged. The body is
    // not rewritten as long as its amount can be read.
    QTest::newRow("amount as text with blanks")
        << QByteArray(R"({"amount":" 299.5 "})") << "₹299.50" << QByteArray(R"({"amount":" 299.5 "})");
    // "300 only" starts with a number but is not one as a whole, so it is not taken as 300. The
    // balance replaces it in the body, written as 500.0, while paymentMode and the key order stay.
    QTest::newRow("amount that is no number") << QByteArray(R"({"amount":"300 only","paymentMode":"UPI"})") << "₹500.00"
                                              << QByteArray(R"({"amount":500.0,"paymentMode":"UPI"})");
    // A null amount counts as present but unreadable, so it is filled in, unlike the missing
    // amount two rows up, which stays missing.
    QTest::newRow("amount null") << QByteArray(R"({"amount":null})") << "₹500.00" << QByteArray(R"({"amount":500.0})");
}

void TestOrderMoney::collectSheet()
{
    QFETCH(QByteArray, payload);
    QFETCH(QString, amount);
    QFETCH(QByteArray, body);
    LabOrderItem item = demoOrder(QStringLiteral("ORD-2026-001043"));
    // Set on the local copy, so the case does not depend on whether an earlier one has already
    // collected this order.
    item.balance = 500;
    const Json order = item.toJson();
    CollectPaymentSheetController sheet;
    sheet.setOrder(orders::toVariant(item));
    // With an empty cell the setter is not called at all, which tests the sheet in its initial
    // state.
    if (!payload.isEmpty())
        sheet.setPayload(QVariant::fromValue(JsonObject(Json::parse(payload.toStdString()))));
    QCOMPARE(sheet.amountText(), amount);
    // The due figure follows the balance whatever the payload says: with a payload of 300 the
    // sheet shows ₹300.00 received and ₹500.00 due.
    QCOMPARE(sheet.dueText(), QStringLiteral("₹500.00"));
    QCOMPARE(sheet.noticeText(), QStringLiteral("By confirming, you acknowledge that you have received ") + amount +
                                     QStringLiteral(" from the patient and the payment will be marked as collected."));

    const QString path = QStringLiteral("/svc/labOrder/collect-payment/LAB-001/ORD-2026-001043");
    m_harness.stub.on("POST", path,
                      StubReply::json(QByteArray::fromStdString(
                          Json{{"success", true}, {"message", "Payment recorded"}, {"data", order}}.dump())));
    QSignalSpy done(&sheet, &CollectPaymentSheetController::done);
    QSignalSpy submitting(&sheet, &CollectPaymentSheetController::submittingChanged);
    m_harness.stub.clearRequests();
    sheet.submit();
    // The flag must be up as soon as submit() returns, because it is what turns away the second
    // call below.
    QVERIFY(sheet.submitting());
    sheet.submit(); // one collection at a time
    QVERIFY(done.wait());
    // Had the second submit() got through, the patient's payment would be sent twice.
    QCOMPARE(m_harness.stub.requestsTo(path).size(), 1);
    QCOMPARE(m_harness.lastBodyTo(path), body);
    QVERIFY(orders::fromVariant(done.first().at(0)));
    // One change to busy and one back. The ignored second call adds none.
    QCOMPARE(submitting.size(), 2);
    m_harness.stub.remove("POST", path);
}

// The sheet is closed while "Confirm" runs: the payment is recorded all the same, and the
// card that opened the sheet hands the returned order to the page (or, without one, asks
// for the order again), so the old balance and its collect button do not stay on screen.
void TestOrderMoney::collectSheetClosedWhileSubmitting_data()
{
    QTest::addColumn<QString>("answer"); // "order", "no order", "unreadable"
    QTest::addColumn<bool>("fetchAgain");
    QTest::newRow("the returned order") << "order" << false;
    QTest::newRow("no order in the answer") << "no order" << true;
    QTest::newRow("an answer that does not read") << "unreadable" << true;
}

void TestOrderMoney::collectSheetClosedWhileSubmitting()
{
    QFETCH(QString, answer);
    QFETCH(bool, fetchAgain);
    const QString orderId = QStringLiteral("ORD-2026-001043");
    const QString path = QStringLiteral("/svc/labOrder/collect-payment/LAB-001/") + orderId;
    LabOrderItem item = demoOrder(orderId);
    item.balance = 500;
    // The answer differs from the order the sheet was given in its balance alone, 0 against 500,
    // so the final check shows which of the two reached the page.
    Json recorded = item.toJson();
    recorded["balance"] = 0.0;
    // The unreadable answer is JSON cut off in the middle. The answer without an order is well
    // formed and reports success, but its data is null.
    const QByteArray body = answer == u"unreadable"
                                ? QByteArray(R"({"success":true,"message":)")
                                : QByteArray::fromStdString(Json{{"success", true},
                                                                 {"message", "Payment recorded"},
                                                                 {"data", answer == u"order" ? recorded : Json()}}
                                                                .dump());
    StubReply reply = StubReply::json(body);
    // Long enough for the sheet to be closed and destroyed while the request is still running.
    reply.delayMs = 300;
    m_harness.stub.on("POST", path, reply);
    m_harness.stub.clearRequests();

    // Declared before the sheet, so it outlives it and can still take the answer.
    OrderActionsCardController host;
    host.setOrder(item);
    QSignalSpy updated(&host, &OrderActionsCardController::updated);
    QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
    auto sheet = std::make_unique<CollectPaymentSheetController>();
    sheet->setOrder(orders::toVariant(item));
    // This link is how the result gets back to the page once the sheet is gone.
    sheet->setHost(&host);
    sheet->submit();
    QVERIFY(sheet->submitting());
    sheet->resetAndClose();
    sheet.reset(); // the host destroys the closed sheet with its controller
    QTRY_COMPARE(updated.size(), 1);
    // Reads as empty when the host sent its signal without an order, which is the request to fetch
    // again.
    const std::optional<LabOrderItem> shown = orders::fromVariant(updated.first().first());
    if (fetchAgain) {
        QVERIFY(!shown); // the page fetches the order again
    } else {
        QVERIFY(shown);
        QCOMPARE(shown->balance, 0.0);
    }
    QVERIFY(!toasts.isEmpty()); // the outcome is still told
    // Closing the sheet does not send the payment a second time.
    QCOMPARE(m_harness.stub.requestsTo(path).size(), 1);
    m_harness.stub.remove("POST", path);
}

void TestOrderMoney::collectSheetFailureKeepsItOpen()
{
    CollectPaymentSheetController sheet;
    sheet.setOrder(orders::toVariant(demoOrder(QStringLiteral("ORD-2026-001045")))); // nothing due
    QSignalSpy done(&sheet, &CollectPaymentSheetController::done);
    QSignalSpy close(&sheet, &CollectPaymentSheetController::close);
    QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
    sheet.submit();
    QVERIFY(toasts.wait());
    QCOMPARE(toasts.last().at(0).toString(), QStringLiteral("Nothing is due on this order"));
    QCOMPARE(toasts.last().at(1).toString(), QStringLiteral("error"));
    // The sheet becomes usable again after the error, so the user can retry or leave.
    QTRY_VERIFY(!sheet.submitting());
    // Neither signal may fire on a failure: done would report a payment, and close would take the
    // sheet away together with what was entered.
    QCOMPARE(done.size(), 0);
    QCOMPARE(close.size(), 0);
    sheet.resetAndClose();
    QCOMPARE(close.size(), 1);
}

void TestOrderMoney::financialAndCommissionFigures()
{
    // The figures fit together: 1100 - 151 = 949 total, less 500 paid leaves 449. 12.5% of 949 is
    // 118.625, and 949 - 118.625 = 830.375, given here as 830.38.
    const LabOrderItem order = orderWith({{"subTotal", 1100.0},
                                          {"slotFee", 0.0},
                                          {"itemDiscount", 151.0},
                                          {"total", 949.0},
                                          {"paid", 500.0},
                                          {"balance", 449.0},
                                          {"commissionPercentage", 12.5},
                                          {"veltoCommission", 118.625},
                                          {"referralCommissionApplicable", true},
                                          {"providerOrderAmount", 830.38}});
    FinancialSummaryController summary;
    summary.setOrder(orders::toVariant(order));
    QCOMPARE(summary.grandTotalText(), QStringLiteral("₹949.00"));
    QStringList lines;
    // Each section becomes one line, its title followed by its rows, so a row that moves to
    // another section fails the comparison.
    for (const QVariant &section : summary.sections())
        lines << section.toMap().value("title").toString() + ": " +
                     texts(section.toMap().value("rows").toList(), "label", "value").join(", ");
    // Here a zero fee is shown as ₹0.00 and a missing one as "-", whereas the payment card hides
    // both. Discounts are written without a minus sign.
    QCOMPARE(lines, (QStringList{
                        "Charges: Sub Total=₹1100.00, Slot Fee=₹0.00, Distance Fee=-, Collection Fees=-",
                        "Discounts: Item Discount=₹151.00, Promo Discount=-, Referral Discount=-",
                        "Payment: Paid=₹500.00, Balance=₹449.00",
                    }));
    // Paid reads as good news; a balance as a warning only while one is due.
    const auto tones = [&summary] {
        return texts(summary.sections().last().toMap().value("rows").toList(), "label", "tone");
    };
    QCOMPARE(tones(), (QStringList{"Paid=success", "Balance=danger"}));
    summary.setOrder(orders::toVariant(orderWith({{"total", 949.0}, {"paid", 949.0}, {"balance", 0.0}})));
    QCOMPARE(tones(), (QStringList{"Paid=success", "Balance=success"}));

    CommissionDetailsController commission;
    commission.setOrder(orders::toVariant(order));
    // 118.625 is stored exactly, so it is a true half and rounds up to 118.63.
    QCOMPARE(commission.commissionText(), QStringLiteral("₹118.63"));
    QCOMPARE(texts(commission.rows(), "label", "value"),
             (QStringList{"Referrer Commission Applicable=Yes", "Commission %=12.50%", "Platform Discount=-",
                          "Provider Amount=₹830.38"}));
    // An empty object, not a null: it leaves the order without any commission field.
    commission.setOrder(orders::toVariant(orderWith(Json::object())));
    // A missing commission is a dash and not ₹0.00, while a missing "applicable" flag reads as a
    // plain No.
    QCOMPARE(commission.commissionText(), QStringLiteral("-"));
    QCOMPARE(texts(commission.rows(), "label", "value").first(), QStringLiteral("Referrer Commission Applicable=No"));
    QCOMPARE(CommissionDetailsController::formatPercent(std::nullopt), QStringLiteral("-"));
}

// The card drawn from a demo order: key items, the colours of the deduction rows and of
// the balance, the collect button's busy state and the shortcut that asks for a sheet.
void TestOrderMoney::cardView()
{
    // Earlier cases collected the demo orders: put the balance back.
    LabOrderItem order = demoOrder(QStringLiteral("ORD-2026-001044"));
    order.itemDiscount = 50;
    order.balance = 399;
    // Replaces the allowed events, so the button does not depend on what the backend still permits
    // for this order.
    order.allowedEvents = QList<LabOrderEvent>{LabOrderEvent::fromJson(eventJson("PAYMENT_COLLECTED_AT_HOME"))};
    QVERIFY(show("OrderPaymentBreakdownCard { objectName: 'card'; width: parent.width; order: window.order }",
                 orders::toVariant(order)));
    // The dereference relies on the demo order having a provider amount.
    QCOMPARE(text("payoutAmount"), money::format(*order.providerOrderAmount));
    QCOMPARE(text("customerTotal"), money::format(order.total));
    QVERIFY(item("collectButton")->isVisible());
    QCOMPARE(item("collectButton")->property("text").toString(), QStringLiteral("Collect  ₹399"));
    // 399 is still due, so the chip has the warning colour.
    QCOMPARE(item("balanceChip")->property("tone").value<QColor>(), Theme::instance()->colors().warning);
    QVERIFY(item("moneyShortcuts")->isVisible());
    // A deduction is green whatever colour the row has.
    bool sawDiscount = false;
    QList<QQuickItem *> amounts;
    // All amount rows share one object name, so a lookup by name is not enough to reach them. The
    // walk follows visual children, which also finds items made by a repeater.
    const std::function<void(QQuickItem *)> walk = [&](QQuickItem *at) {
        if (at->objectName() == QStringLiteral("breakdownAmount"))
            amounts << at;
        for (QQuickItem *child : at->childItems())
            walk(child);
    };
    walk(m_view.window()->contentItem());
    for (QQuickItem *amount : amounts) {
        if (amount->property("text").toString() == QStringLiteral("-₹50.00")) {
            sawDiscount = true;
            // Compared as 8-bit channels, so tiny differences in how the two colours are stored do
            // not count.
            QCOMPARE(amount->property("color").value<QColor>().rgba(), Theme::instance()->ink().success.rgba());
        }
    }
    // Without this the case would pass when no row matched and no colour was compared.
    QVERIFY(sawDiscount);

    // Nothing may be open before the click, or the check after it would prove nothing.
    QVERIFY(!m_view.find(QStringLiteral("presentDialog")) && !m_view.find(QStringLiteral("presentSheet")));
    // The click needs window coordinates, so a point 10 pixels inside the item is mapped to the
    // scene.
    QTest::mouseClick(m_view.window(), Qt::LeftButton, {},
                      item("commissionShortcut")->mapToScene(QPointF(10, 10)).toPoint());
    // Either form of presentation counts, as long as the click asked for one.
    QTRY_VERIFY(m_view.find(QStringLiteral("presentDialog")) || m_view.find(QStringLiteral("presentSheet")));

    // Paid in full: the balance turns green and the button goes.
    order.balance = 0;
    // Changes the order in the open window, so this tests that the bindings follow a new order,
    // not a fresh load.
    m_view.window()->setProperty("order", orders::toVariant(order));
    QTRY_VERIFY(!item("collectButton")->isVisible());
    QCOMPARE(item("balanceChip")->property("tone").value<QColor>(), Theme::instance()->colors().success);
}

void TestOrderMoney::sheetViews()
{
    LabOrderItem order = demoOrder(QStringLiteral("ORD-2026-001043"));
    order.balance = 450;
    QVERIFY(show("CollectPaymentBottomSheet { objectName: 'sheet'; width: parent.width; order: window.order }",
                 orders::toVariant(order)));
    QCOMPARE(text("amountReceived"), QStringLiteral("₹450.00"));
    QCOMPARE(item("dueAmount")->property("value").toString(), QStringLiteral("₹450.00"));
    const QString path = QStringLiteral("/svc/labOrder/collect-payment/LAB-001/ORD-2026-001043");
    // Stubbed, so confirming here does not change the demo order in the backend.
    m_harness.stub.on("POST", path,
                      StubReply::json(QByteArray::fromStdString(
                          Json{{"success", true}, {"message", "Payment recorded"}, {"data", order.toJson()}}.dump())));
    // The type is known here only as a plain item, so its QML signals are connected by their text
    // signature.
    QSignalSpy close(item("sheet"), SIGNAL(close()));
    QSignalSpy done(item("sheet"), SIGNAL(done(QVariant)));
    QTest::mouseClick(m_view.window(), Qt::LeftButton, {},
                      item("collectCancel")->mapToScene(QPointF(10, 10)).toPoint());
    // Cancel only sends the signal. Nothing in this window acts on it, so the sheet stays and can
    // be confirmed next.
    QCOMPARE(close.size(), 1);
    QTest::mouseClick(m_view.window(), Qt::LeftButton, {},
                      item("collectConfirm")->mapToScene(QPointF(10, 10)).toPoint());
    // Checked without waiting: the button must be off as soon as the click has been handled,
    // before any answer arrives.
    QVERIFY(!item("collectCancel")->isEnabled()); // while the request runs
    QVERIFY(done.wait());
    // It comes back once the collection has ended.
    QVERIFY(item("collectCancel")->isEnabled());
    m_harness.stub.remove("POST", path);

    QVERIFY(show("FinancialSummaryBottomSheet { width: parent.width; height: parent.height; order: window.order }",
                 orders::toVariant(order)));
    // These two sheets are given the whole order and must show the same formatted figures as the
    // order holds.
    QCOMPARE(item("grandTotal")->property("value").toString(), money::format(order.total));
    QVERIFY(
        show("CommissionDetailsBottomSheet { width: parent.width; order: window.order }", orders::toVariant(order)));
    QCOMPARE(item("commissionTotal")->property("value").toString(), money::format(*order.veltoCommission));
}

// With VELTO_SCREENSHOT_DIR set (run under Xvfb), the card with each sheet beside it.
void TestOrderMoney::screenshots()
{
    const QString dir = qEnvironmentVariable("VELTO_SCREENSHOT_DIR");
    // A normal run stops here and reports the case as skipped, not as passed.
    if (dir.isEmpty())
        QSKIP("VELTO_SCREENSHOT_DIR is not set");
    LabOrderItem order = demoOrder(QStringLiteral("ORD-2026-001044"));
    order.balance = 399;
    // Keeps paid and balance adding up to the total, so the pictures show a consistent bill.
    order.paid = order.total - 399;
    order.allowedEvents = QList<LabOrderEvent>{LabOrderEvent::fromJson(eventJson("PAYMENT_COLLECTED_AT_HOME"))};
    // Fills optional fields, so their rows are present in the pictures.
    order.itemDiscount = 50;
    order.slotFee = 49;
    order.totalRefunded = 100;
    order.platformDiscount = 20;
    // The first name goes into the file name, the second is inserted into the QML as the type to
    // create.
    const struct
    {
        const char *name;
        const char *sheet;
    } shots[] = {{"collect", "CollectPaymentBottomSheet"},
                 {"financial", "FinancialSummaryBottomSheet"},
                 {"commission", "CommissionDetailsBottomSheet"}};
    // Two themes with three sheets each give six pictures. The theme is set before the view is
    // built.
    for (const bool dark : {false, true}) {
        Theme::instance()->setTheme(dark ? Theme::Dark : Theme::Light);
        for (const auto &shot : shots) {
            const QByteArray body = QByteArray("Row { anchors.fill: parent; anchors.margins: 16; spacing: 16\n"
                                               " OrderPaymentBreakdownCard { width: 440; order: window.order }\n"
                                               " AppCard { width: 480; height: parent.height; padding: 0\n  ") +
                                    shot.sheet + " { anchors.fill: parent; order: window.order } } }";
            // The row needs 16 + 440 + 16 + 480 + 16 = 968 pixels, so a window of 980 holds both
            // cards.
            QVERIFY(show(body, orders::toVariant(order), 980, 860));
            // Gives the scene time to settle before it is grabbed.
            QTest::qWait(200);
            // Saving fails when the directory does not exist or cannot be written, and the check
            // turns that into a failed case.
            QVERIFY(m_view.window()->grabWindow().save(QDir(dir).filePath(
                QStringLiteral("order-payment-%1-%2.png").arg(QLatin1String(shot.name), dark ? "dark" : "light"))));
        }
    }
    // Phone width: the card alone.
    Theme::instance()->setTheme(Theme::Light);
    // On a width of 390 the card gets 390 - 24 = 366 pixels. The picture holds the window alone,
    // so whatever lies below 844 pixels is cut off.
    QVERIFY(show("Flickable { anchors.fill: parent; contentHeight: c.height + 32\n"
                 " OrderPaymentBreakdownCard { id: c; x: 12; y: 12; width: parent.width - 24; order: window.order } }",
                 orders::toVariant(order), 390, 844));
    QTest::qWait(200);
    QVERIFY(m_view.window()->grabWindow().save(QDir(dir).filePath(QStringLiteral("order-payment-card-phone.png"))));
}

// The class is defined in a source file and uses Q_OBJECT, so its generated moc code has to be
// included below, after the full definition.
VELTO_TEST_MAIN(TestOrderMoney)
#include "tst_order_money.moc"

// The settlement pages loaded offscreen against the demo finance: the overview with its
// collapsing header (and the sales report's, the same kit piece) and its configuration
// dialog, the list filling a tall window page by page and filtered by a chip, and a
// settlement whose payment is recorded through its dialog. With VELTO_SCREENSHOT_DIR set,
// pictures.

#include "router.h"
#include "test_main.h"
#include "theme.h"
#include "view_window.h"
#include "wheel_events.h"
#include "widget_helper.h"

#include "finance_harness.h"
#include "stub_backend.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>

#include <nlohmann/json.hpp>

using namespace velto;
using Json = nlohmann::ordered_json;

namespace {
const QUrl kOverview(QStringLiteral("qrc:/qt/qml/Velto/Finance/qml/LabSettlementDashboardScreen.qml"));
const QUrl kList(QStringLiteral("qrc:/qt/qml/Velto/Finance/qml/LabSettlementListScreen.qml"));
const QUrl kDetail(QStringLiteral("qrc:/qt/qml/Velto/Finance/qml/LabSettlementDetailScreen.qml"));
const QUrl kSalesReport(QStringLiteral("qrc:/qt/qml/Velto/Finance/qml/LabSalesReportScreen.qml"));
} // namespace

// QObject has to come first among the bases for moc. The view and the helpers that look up, click
// and save items come from ViewTestBase. The session lasts for the whole run, while the page is
// opened by a test and closed after it.
class TestFinanceViews : public QObject, protected test::ViewTestBase
{
    Q_OBJECT

    test::FinanceHarness m_h;

    // The search is a POST, so the page number is read from the JSON body and not from the query.
    // A body without it makes get<int> throw.
    QList<int> pagesAsked() const
    {
        QList<int> pages;
        for (const auto &r : m_h.stub.requestsTo(test::FinanceHarness::searchPath()))
            pages << Json::parse(r.body.toStdString())["pageNumber"].get<int>();
        return pages;
    }

    // A shown row of the demo tells that the settlements have arrived, not merely that the page
    // has loaded. A failed check leaves this helper but not the test that called it.
    void openOverview(int width, int height = 900)
    {
        QVERIFY(m_view.openPage(kOverview, {{"labId", "LAB-001"}}, {width, height}));
        QTRY_VERIFY_WITH_TIMEOUT(shown("settlementRow:stl-0043"), 15000);
    }
    // The first row is named by the caller, since a test may have put its own settlements in place
    // of the demo's.
    void openList(int width, int height, const QString &firstRow)
    {
        QVERIFY(m_view.openPage(kList, {{"labId", "LAB-001"}}, {width, height}));
        QTRY_VERIFY_WITH_TIMEOUT(shown("settlementRow:" + firstRow), 15000);
    }
    // The header appears only once the settlement has come; until then the page shows its
    // skeleton.
    void openDetail(int width, int height = 900)
    {
        QVERIFY(m_view.openPage(kDetail, {{"settlementId", "stl-0043"}}, {width, height}));
        QTRY_VERIFY_WITH_TIMEOUT(shown("detailHeader"), 15000);
    }

    // The dialogs are popups, not items.
    bool dialogOpen(const QString &name) const
    {
        // A popup's "opened" is true only when it is visible and no enter or exit transition runs,
        // so waiting for it also waits for the opening animation to end. A dialog that is not
        // found counts as closed.
        QObject *dialog = m_view.find(name);
        return dialog && dialog->property("opened").toBool();
    }

private slots:
    void initTestCase() { m_h.startPages(); }
    void cleanupTestCase()
    {
        // The page goes before the session that its requests run in.
        m_view.close();
        m_h.finishSession();
    }
    void init()
    {
        m_h.reinstall();
        m_h.stub.clearRequests();
        // The router is one object for the whole run, and the overview test moves it to a
        // settlement. Starting from the list's location keeps a test from seeing where an earlier
        // one ended.
        Router::instance()->go(QStringLiteral("/labs/LAB-001/settlements"));
    }
    void cleanup()
    {
        m_view.close();
        // The theme outlives the page as well: a screenshot run that stops in the dark theme would
        // otherwise darken the tests after it.
        Theme::instance()->setTheme(Theme::Light);
    }

    // The record page shows the page's skeleton while the settlement is on its way.
    void detailSkeletonWhileLoading()
    {
        test::failOnQmlErrors();
        const QString path = QStringLiteral("/svc/orderConfig/settlements/stl-0043");
        // The demo's handler is taken before its route is replaced, so the new route can give the
        // same answer, only later.
        const test::StubHandler answer = m_h.stub.handler("GET", path);
        QVERIFY(answer);
        m_h.stub.on("GET", path, [answer](const test::RecordedRequest &r) {
            test::StubReply reply = answer(r);
            // The delay leaves 600 ms in which the skeleton can be seen; with an immediate answer
            // it might be gone before the first look.
            reply.delayMs = 600;
            return reply;
        });
        // Opened directly and not through openDetail, which waits for the header and so would
        // return after the skeleton has gone.
        QVERIFY(m_view.openPage(kDetail, {{"settlementId", "stl-0043"}}, {1280, 900}));
        QTRY_VERIFY_WITH_TIMEOUT(shown("detailLoading"), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(shown("detailHeader"), 15000);
        QVERIFY(!shown("detailLoading"));
    }

    void overview()
    {
        openOverview(1280);
        // The cards use the same name for their value, so the text is looked up within one card.
        QCOMPARE(m_view.shownText("statValue", item("statCard:Total settled")), QStringLiteral("₹6,439"));
        QCOMPARE(m_view.shownText("statValue", item("statCard:Completed")), QStringLiteral("2"));
        QCOMPARE(m_view.shownText("pillText", item("settlementRow:stl-0040")), QStringLiteral("Failed"));
        // Five counters side by side above 900 px.
        QCOMPARE(item("statsGrid")->property("columns").toInt(), 5);
        click("configButton");
        QTRY_VERIFY_WITH_TIMEOUT(shown("settlementConfigBody"), 15000);
        QCOMPARE(m_view.text("configValue:Auto settle"), QStringLiteral("Yes"));
        click("configClose");
        // The dialog has to be gone before the row beneath it can take a click.
        QTRY_VERIFY_WITH_TIMEOUT(!shown("settlementConfigBody"), 15000);
        click("settlementRow:stl-0042");
        QTRY_COMPARE_WITH_TIMEOUT(Router::instance()->currentLocation(),
                                  QStringLiteral("/labs/LAB-001/settlements/stl-0042"), 15000);
    }

    // The overview's and the sales report's header collapses as the wheel scrolls the page:
    // from 180 px (wider than 900) or 160 down to the 56 px bar, which stays with its
    // refresh. The overview's "View all" is still on the Tab path then, and opens it again.
    void headerCollapsesByWheel_data()
    {
        QTest::addColumn<bool>("report");
        QTest::addColumn<int>("width");
        QTest::addColumn<qreal>("expanded");
        // The width of 900 belongs to the narrower form: only a wider window gets the 180 px
        // header.
        for (const bool report : {false, true}) {
            const char *page = report ? "sales report" : "overview";
            QTest::addRow("%s 1280", page) << report << 1280 << 180.0;
            QTest::addRow("%s 900", page) << report << 900 << 160.0;
            QTest::addRow("%s 420", page) << report << 420 << 160.0;
        }
    }
    void headerCollapsesByWheel()
    {
        QFETCH(bool, report);
        QFETCH(int, width);
        QFETCH(qreal, expanded);
        if (report) {
            // The windows are kept low, 700 or 600 px, so that the content is longer than the view
            // and there is something to scroll.
            QVERIFY(m_view.openPage(kSalesReport, {{"labId", "LAB-001"}}, {width, 700}));
            QTRY_VERIFY_WITH_TIMEOUT(shown("revenueChart"), 15000);
        } else {
            openOverview(width, 600);
        }
        QQuickItem *header = item(report ? "reportCollapsingHeader" : "overviewHeader");
        QQuickItem *scroll = item(report ? "reportScroll" : "overviewScroll");
        QTRY_COMPARE(header->height(), expanded);
        // The content begins where the header ends, less the column's spacing.
        QQuickItem *first = item(report ? "periodCard" : "statsGrid");
        // The distance from the header's lower edge to the first piece of content is the column's
        // spacing, 16 px on the report and 20 on the overview. Both ends are taken in scene
        // coordinates, as the two items need not share a parent.
        QCOMPARE(first->mapToScene({0, 0}).y() - header->mapToScene({0, header->height()}).y(), report ? 16.0 : 20.0);
        // One step has to shrink the header already, which shows that it follows the wheel. The
        // twelve after it take it the rest of the way, 124 px in all from 180 or 104 from 160.
        QVERIFY(test::wheelDown(scroll, 1));
        QTRY_VERIFY(header->height() < expanded);
        QVERIFY(test::wheelDown(scroll, 12));
        QTRY_COMPARE(header->height(), 56.0);
        QVERIFY(shown("refreshButton"));
        // The rest is about "View all", which belongs to the overview.
        if (report)
            return;
        QVERIFY(m_view.tabTo("viewAll", 80));
        QTRY_COMPARE(header->height(), expanded);
        // Checks that the button's top left corner lies in the strip the header takes up when
        // open, so that the focus does not land on something out of sight.
        QVERIFY(QRectF(0, 0, width, expanded).contains(item("viewAll")->mapRectToScene(QRectF(0, 0, 1, 1))));
    }

    void gridColumns_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        // The widths stand on both sides of the two limits: 600 and 900 still belong to the
        // smaller number of columns, one pixel more brings the next.
        QTest::newRow("600") << 600 << 2;
        QTest::newRow("601") << 601 << 3;
        QTest::newRow("900") << 900 << 3;
        QTest::newRow("901") << 901 << 5;
    }
    void gridColumns()
    {
        QFETCH(int, width);
        QFETCH(int, columns);
        openOverview(width);
        QCOMPARE(item("statsGrid")->property("columns").toInt(), columns);
    }

    // A window taller than two pages of rows asks for the next pages by itself, while
    // the rows do not fill it and 200 px more, without being scrolled.
    void tallWindowFillsPageByPage()
    {
        // At ten to a page, 25 settlements come as 10, 10 and 5, so filling the window takes three
        // requests.
        test::serveSettlementPages(m_h.stub, 25);
        openList(1280, 2600, QStringLiteral("stl-f01"));
        QTRY_COMPARE_WITH_TIMEOUT(item("pagedList")->property("count").toInt(), 25, 15000);
        QCOMPARE(pagesAsked(), QList<int>({1, 2, 3}));
        // The list has not been moved: its position is still at or above the start of its content.
        // That start is read from originY, since a list view does not promise it to be 0.
        QVERIFY(item("pagedList")->property("contentY").toReal() <= item("pagedList")->property("originY").toReal());
        save("settlement-list-tall-1280-light");
    }

    void failedChip()
    {
        openList(1280, 900, QStringLiteral("stl-0043"));
        click("statusChip:Failed");
        // The pending row's leaving is awaited first, because the failed one may be in the
        // unfiltered list too and its presence alone would not show that the filter has worked.
        QTRY_VERIFY_WITH_TIMEOUT(!shown("settlementRow:stl-0043"), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(shown("settlementRow:stl-0040"), 15000);
        // The filter is applied by the server: the chip sends the status with the search, and the
        // paging starts at page 1 again.
        const Json body = Json::parse(m_h.lastBodyTo(test::FinanceHarness::searchPath()).toStdString());
        QCOMPARE(body["status"], "FAILED");
        QCOMPARE(body["pageNumber"], 1);
        QCOMPARE(body["pageSize"], 10);
        QCOMPARE(m_view.shownText("rowDirection", item("settlementRow:stl-0040")), QStringLiteral("Velto owes lab"));
    }

    void breakdownForms_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("shownForm");
        // The limit is 600 px of window width, with 600 itself still on the list.
        QTest::newRow("600: list") << 600 << "breakdownList";
        QTest::newRow("601: boxes") << 601 << "breakdownBoxes";
    }
    void breakdownForms()
    {
        QFETCH(int, width);
        QFETCH(QString, shownForm);
        openDetail(width);
        QVERIFY(shown(shownForm));
        // The name of this value belongs to the list form. The minus marks money the lab owes, the
        // same 269 that the payment dialog words as "Lab owes Velto".
        if (shownForm == u"breakdownList")
            QCOMPARE(m_view.text("netSettlementListValue"), QStringLiteral("-₹269"));
    }

    // The card's own width decides where the commission on the platform's collections
    // goes (beside a side rail it is narrower than the window says).
    void breakdownBoxRows_data()
    {
        QTest::addColumn<int>("cardWidth");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("hidden");
        // The card keeps 40 px of its width for itself: 521 leaves 481 inside, 520 leaves 480, and
        // the limit lies between the two.
        QTest::newRow("481 inside: one row") << 521 << "boxRowWide"
                                             << "boxRowCommission";
        QTest::newRow("480 inside: commission alone") << 520 << "boxRowCommission"
                                                      << "boxRowWide";
    }
    void breakdownBoxRows()
    {
        QFETCH(int, cardWidth);
        QFETCH(QString, row);
        QFETCH(QString, hidden);
        // The card is built alone in a window of fixed size, with the boxes switched on by hand,
        // so that only its own width can make the difference.
        QVERIFY(m_view.openStyled(QByteArrayLiteral("SettlementBreakdown { width: ") + QByteArray::number(cardWidth) +
                                      "; boxes: true; view: ({ veltoCollected: \"₹400\", veltoCommission: \"₹50\" }) }",
                                  {800, 600}, "import Velto.Finance\n"));
        QTRY_VERIFY_WITH_TIMEOUT(shown(row), 15000);
        QVERIFY(!shown(hidden));
    }

    // "Enter payment details" keeps 16 px to whatever shows next: the link, the bank's
    // heading or the UPI heading.
    void gapAfterEnterPayment_data()
    {
        QTest::addColumn<QByteArray>("transfer");
        QTest::addColumn<QString>("next");
        // This view has a bank as well as a link, which pins down that the link comes first.
        QTest::newRow("link") << QByteArray("hasPaymentLink: true, hasBank: true") << "payViaLink";
        QTest::newRow("bank only") << QByteArray("hasBank: true, bankRows: [{label: \"Bank\", value: \"HDFC\"}]")
                                   << "bankHeading";
        QTest::newRow("UPI only") << QByteArray("hasUpi: true, upiId: \"lab@upi\"") << "upiHeading";
    }
    void gapAfterEnterPayment()
    {
        QFETCH(QByteArray, transfer);
        QFETCH(QString, next);
        // The row's text is spliced into the view object, so it has to be a list of JavaScript
        // properties without outer braces.
        QVERIFY(m_view.openStyled("SettlementPaymentSection { width: 560; view: ({ canUpdate: true, "
                                  "hasTransfer: true, " +
                                      transfer + " }) }",
                                  {800, 600}, "import Velto.Finance\n"));
        QTRY_VERIFY_WITH_TIMEOUT(shown(next), 15000);
        // Measured between what is drawn: a button's background, not its insets.
        const auto drawn = [](QQuickItem *it) {
            // Controls have a background item; a plain text has none and is measured by itself.
            auto *background = it->property("background").value<QQuickItem *>();
            return background ? background : it;
        };
        QQuickItem *button = drawn(item("enterPayment"));
        QQuickItem *following = drawn(item(next));
        // Retried because the layout may still be placing the items when the second one is first
        // shown.
        QTRY_COMPARE(following->mapToScene({0, 0}).y() - button->mapToScene({0, button->height()}).y(), 16.0);
    }

    // The configuration's labels are read whole in their 150 px column at any width; only
    // a value is cut.
    void configLabelsWhole_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("1280") << 1280;
        QTest::newRow("420") << 420;
    }
    void configLabelsWhole()
    {
        QFETCH(int, width);
        openOverview(width);
        click("configButton");
        QTRY_VERIFY_WITH_TIMEOUT(dialogOpen("settlementConfigDialog"), 15000);
        // The labels are written out so that a row missing from the dialog fails under its own
        // name.
        const QStringList labels = {"Settlement period (days)",
                                    "Commission percentage",
                                    "Minimum settlement amount",
                                    "Auto settle",
                                    "Settlement mode",
                                    "Requires invoice",
                                    "Invoice preference",
                                    "Contact email",
                                    "Contact phone"};
        for (const QString &label : labels) {
            QQuickItem *text = item("configLabel:" + label);
            QVERIFY2(text, qPrintable(label));
            // The width settles with the layout. Whether the text was cut is asked only
            // afterwards, as it depends on that width.
            QTRY_COMPARE(text->width(), 150.0);
            QVERIFY2(!text->property("truncated").toBool(), qPrintable(label));
            QQuickItem *value = item("configValue:" + label);
            // On the narrow window the value is what gives way, but it must not be squeezed to
            // nothing.
            QVERIFY(value->width() > 0);
            QCOMPARE(value->property("horizontalAlignment").toInt(), int(Qt::AlignRight));
        }
    }

    void paymentThroughTheDialog()
    {
        openDetail(1280);
        // The spy is in place before the payment starts, so the toast cannot slip by unseen.
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        click("enterPayment");
        QTRY_VERIFY_WITH_TIMEOUT(shown("paymentDialogBody"), 15000);
        QCOMPARE(m_view.text("paymentAmountLine"), QStringLiteral("Lab owes Velto ₹269"));
        // Two characters are refused with the field's message.
        QVERIFY(m_view.typeInto(m_view.item("formFieldInput", item("utrField")), QStringLiteral(" ab ")));
        click("paymentSubmit");
        QTRY_COMPARE_WITH_TIMEOUT(m_view.shownText("formFieldMessage", item("utrField")),
                                  QStringLiteral("Transaction ID must be at least 3 characters"), 15000);
        // The refusal happens in the form, and nothing may have reached the server.
        QVERIFY(m_h.stub.requestsTo(QStringLiteral("/svc/orderConfig/settlements/stl-0043/process-payment")).isEmpty());
        QVERIFY(
            m_view.typeInto(m_view.item("formFieldInput", item("utrField")), QStringLiteral("  UTR2026121500043  ")));
        save("settlement-payment-dialog-1280-light");
        click("paymentSubmit");
        QTRY_VERIFY_WITH_TIMEOUT(!shown("paymentDialogBody"), 15000);
        // The blanks typed around the reference must not be in what is sent.
        const Json body = Json::parse(
            m_h.lastBodyTo(QStringLiteral("/svc/orderConfig/settlements/stl-0043/process-payment")).toStdString());
        QCOMPARE(body["paymentTransactionId"], "UTR2026121500043");
        QTRY_COMPARE_WITH_TIMEOUT(toasts.count(), 1, 15000);
        QCOMPARE(toasts.first().value(0).toString(), QStringLiteral("Payment updated successfully"));
        // The demo records the payment, so the page has to show the new status once the dialog is
        // gone; with the payment made, its button goes too.
        QTRY_COMPARE_WITH_TIMEOUT(m_view.shownText("pillText", item("headerStatus")), QStringLiteral("Processing"),
                                  15000);
        QVERIFY(!shown("enterPayment"));
    }

    // A failed payment leaves the dialog open with the reference as typed and a message
    // without the request's path; the same reference goes through once the server is back.
    void failedPaymentKeepsTheDialog()
    {
        const QString payPath = QStringLiteral("/svc/orderConfig/settlements/stl-0043/process-payment");
        // Replaces the demo's answer for this one path, so the settlement itself still loads as
        // usual.
        m_h.stub.on("POST", payPath, test::StubReply::json(R"({"message":"Bank timeout"})", 502));
        openDetail(1280);
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        click("enterPayment");
        QTRY_VERIFY_WITH_TIMEOUT(shown("paymentDialogBody"), 15000);
        QQuickItem *input = m_view.item("formFieldInput", item("utrField"));
        QVERIFY(m_view.typeInto(input, QStringLiteral("UTR2026121500043")));
        // Read back from the field, so that the later comparison is with what it really held
        // before the failure.
        const QString typed = input->property("text").toString();
        QVERIFY(typed.size() >= 3);
        click("paymentSubmit");
        QTRY_COMPARE_WITH_TIMEOUT(toasts.count(), 1, 15000);
        const QString message = toasts.first().value(0).toString();
        QVERIFY2(message.startsWith(QStringLiteral("Failed to update payment: ")) && !message.contains(payPath),
                 qPrintable(message));
        // The button is enabled again once the failed request is over; a click before that would
        // not send the second one.
        QTRY_VERIFY_WITH_TIMEOUT(item("paymentSubmit")->isEnabled(), 15000);
        QVERIFY(shown("paymentDialogBody"));
        QCOMPARE(input->property("text").toString(), typed);
        // With the failing answer taken away the payment goes through, and the reference is sent
        // again without being typed a second time.
        m_h.stub.remove("POST", payPath);
        click("paymentSubmit");
        QTRY_VERIFY_WITH_TIMEOUT(!shown("paymentDialogBody"), 15000);
        // The last body is that of the second request, as the first went to the same path.
        QCOMPARE(QString::fromStdString(
                     Json::parse(m_h.lastBodyTo(payPath).toStdString())["paymentTransactionId"].get<std::string>()),
                 typed.trimmed());
    }

    // The payment dialog by keys alone: the reference field has the focus as it opens, so
    // typed keys fill it; Enter sends the payment, Esc leaves without sending.
    void paymentDialogByKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("sent");
        // Both keys close the dialog, so its closing does not tell them apart; only the recorded
        // request does.
        QTest::newRow("Enter sends") << int(Qt::Key_Return) << true;
        QTest::newRow("Esc leaves") << int(Qt::Key_Escape) << false;
    }
    void paymentDialogByKeys()
    {
        QFETCH(int, key);
        QFETCH(bool, sent);
        const QString payPath = QStringLiteral("/svc/orderConfig/settlements/stl-0043/process-payment");
        openDetail(1280);
        click("enterPayment");
        QTRY_VERIFY_WITH_TIMEOUT(dialogOpen("paymentDialog"), 15000);
        QQuickItem *input = m_view.item("formFieldInput", item("utrField"));
        QVERIFY(input);
        // The keys below go to whatever holds the focus, so typing before the field has it would
        // lose characters.
        QTRY_VERIFY(input->hasActiveFocus());
        m_view.type(QStringLiteral("UTR2026121500043"));
        QCOMPARE(input->property("text").toString(), QStringLiteral("UTR2026121500043"));
        // Sent to the window and not to a button, so that the dialog's own handling of the key is
        // what gets tested.
        QTest::keyClick(m_view.window(), Qt::Key(key));
        QTRY_VERIFY_WITH_TIMEOUT(!dialogOpen("paymentDialog"), 15000);
        // For Esc the whole reference has been typed and would be accepted, so an empty record
        // means that leaving really sends nothing.
        if (sent)
            QCOMPARE(Json::parse(m_h.lastBodyTo(payPath).toStdString())["paymentTransactionId"], "UTR2026121500043");
        else
            QVERIFY(m_h.stub.requestsTo(payPath).isEmpty());
    }

    // In a window too low for them, the wheel scrolls the dialogs' bodies while their
    // buttons stay in view.
    void dialogsScrollByWheel_data()
    {
        QTest::addColumn<bool>("detail");
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("button");
        QTest::newRow("payment") << true << "enterPayment"
                                 << "paymentDialog"
                                 << "paymentSubmit";
        QTest::newRow("configuration") << false << "configButton"
                                       << "settlementConfigDialog"
                                       << "configClose";
    }
    void dialogsScrollByWheel()
    {
        QFETCH(bool, detail);
        QFETCH(QString, opener);
        QFETCH(QString, dialog);
        QFETCH(QString, button);
        if (detail)
            openDetail(1280);
        else
            openOverview(1280);
        click(opener);
        QTRY_VERIFY_WITH_TIMEOUT(dialogOpen(dialog), 15000);
        // The window shrinks only after the dialog is open, so that the opener can still be
        // reached at full height.
        m_view.window()->resize(1280, 250);
        // The body is looked up inside the dialog under test, as its name is not special to one
        // dialog.
        QQuickItem *body = m_view.item("sheetBody", find(dialog));
        QVERIFY(body);
        // Waits until the body is shorter than its content; before the new size has worked through
        // there might be nothing to scroll.
        QTRY_VERIFY(body->height() > 0 && body->height() < body->property("contentHeight").toReal());
        QQuickItem *pressable = item(button);
        // The button's whole rectangle has to lie in the window, so one that is half cut off
        // fails.
        QTRY_VERIFY(QRectF(0, 0, 1280, 250)
                        .contains(pressable->mapRectToScene(QRectF(0, 0, pressable->width(), pressable->height()))));
        QVERIFY(test::wheelDown(body, 10));
        // Twenty pixels are enough to show that the body moved, whatever a wheel step is worth.
        QTRY_VERIFY(body->property("contentY").toReal() > 20);
    }

    void screenshots()
    {
        // An ordinary run has nowhere to put the pictures and skips this test.
        if (qEnvironmentVariableIsEmpty("VELTO_SCREENSHOT_DIR"))
            QSKIP("VELTO_SCREENSHOT_DIR is not set");
        for (const bool dark : {false, true}) {
            const QString theme = dark ? "dark" : "light";
            for (const int width : {1280, 420}) {
                // Set in the inner loop, because the cleanup at the end of a round goes back to
                // the light theme.
                Theme::instance()->setTheme(dark ? Theme::Dark : Theme::Light);
                openOverview(width, 900);
                save(QStringLiteral("settlement-overview-%1-%2").arg(width).arg(theme));
                click("configButton");
                QTRY_VERIFY_WITH_TIMEOUT(dialogOpen("settlementConfigDialog"), 15000);
                save(QStringLiteral("settlement-config-%1-%2").arg(width).arg(theme));
                // Closed by hand, since the test framework cleans up only after the whole test and
                // not between pages.
                m_view.close();
                openList(width, 900, QStringLiteral("stl-0043"));
                save(QStringLiteral("settlement-list-%1-%2").arg(width).arg(theme));
                m_view.close();
                openDetail(width, 1100);
                save(QStringLiteral("settlement-detail-%1-%2").arg(width).arg(theme));
                // The payment is opened but never sent, so "stl-0043" is still pending, with its
                // button, in the next round.
                click("enterPayment");
                QTRY_VERIFY_WITH_TIMEOUT(shown("paymentDialogBody"), 15000);
                save(QStringLiteral("settlement-payment-%1-%2").arg(width).arg(theme));
                cleanup();
            }
        }
        // The last cleanup has left the light theme, as the picture's name says, and 2300 px of
        // height take in far more of the page than the 1100 above.
        openDetail(1280, 2300);
        save("settlement-detail-whole-1280-light");
    }
};

VELTO_TEST_MAIN(TestFinanceViews)
#include "tst_finance_views.moc"

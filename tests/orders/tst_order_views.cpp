// The order pages loaded offscreen against the demo orders: the list with its pages and
// search, the order page's layouts at the window-class bounds, the denial without the
// capability, the error view of a failing user-id lookup, an event pressed through the
// real confirmation dialog, and the SLA sheet. With VELTO_SCREENSHOT_DIR set, pictures.

#include "find_named.h"
#include "order_card_row.h"
#include "fonts.h"
#include "theme.h"
#include "widget_helper.h"

#include "order_harness.h"
#include "order_views.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>


Q_IMPORT_QML_PLUGIN(Velto_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Velto_OrdersPlugin)

using namespace velto;

namespace {
const QUrl kListPage(QStringLiteral("qrc:/qt/qml/Velto/Orders/qml/LabOrdersScreen.qml"));
const QUrl kOrderPage(QStringLiteral("qrc:/qt/qml/Velto/Orders/qml/SingleOrderScreen.qml"));
} // namespace

class TestOrderViews : public QObject
{
    Q_OBJECT

    test::OrderHarness m_h;
    test::ViewWindow m_view;

    QObject *find(const QString &name) const { return m_view.find(name); }
    QQuickItem *item(const QString &name) const { return m_view.item(name); }
    bool shown(const QString &name) const
    {
        QQuickItem *i = item(name);
        return i && i->isVisible() && i->width() > 0;
    }

    void open(const QUrl &page, const QVariantMap &args, int width, int height = 900)
    {
        QVERIFY(m_view.openPage(page, args, {width, height}));
    }
    void openOrder(const QString &orderId, int width, int height = 900)
    {
        open(kOrderPage, {{"labId", "LAB-001"}, {"orderId", orderId}}, width, height);
    }
    void click(QQuickItem *target)
    {
        QVERIFY(target);
        QVERIFY(m_view.click(target));
    }
    void save(const QString &name) { QVERIFY(m_view.save(name)); }
    // The cards of the shown layout, in reading order of their columns.
    QStringList cardsUnder(const QString &name) const
    {
        QStringList cards;
        const std::function<void(QQuickItem *)> walk = [&](QQuickItem *at) {
            for (QQuickItem *child : at->childItems()) {
                static const QStringList names{"OrderTestsCard",       "OrderPatientCard", "OrderAddressCard",
                                               "OrderPaymentBreakdownCard", "OrderAppointmentCard",
                                               "OrderAgentCard",       "LabOrderReportsCard"};
                if (names.contains(child->objectName()) && child->isVisible())
                    cards << child->objectName().chopped(4).mid(child->objectName().startsWith("Lab") ? 8 : 5);
                else
                    walk(child);
            }
        };
        if (QQuickItem *root = item(name))
            walk(root);
        return cards;
    }

private slots:
    void initTestCase()
    {
        m_h.startPages(test::kDemoOlderOrders);
    }
    void cleanupTestCase()
    {
        m_view.close();
        m_h.finishSession();
    }
    void init()
    {
        test::installDemoOrders(m_h.stub, test::kDemoOlderOrders);
        m_h.grant({QStringLiteral("LAB_ORDR:VIEW")});
        m_h.stub.clearRequests();
    }
    void cleanup()
    {
        m_view.close();
        Theme::instance()->setTheme(Theme::Light);
    }

    void listPagesAndSearch()
    {
        open(kListPage, {{"labId", "LAB-001"}}, 1280);
        QTRY_VERIFY_WITH_TIMEOUT(shown("orderCard:ORD-2026-001044"), 15000);
        QCOMPARE(find("appBarTitle")->property("text").toString(), QString("Orders"));
        QCOMPARE(find("totalOrders")->property("text").toString(), QString("25 total orders"));
        QVERIFY(!shown("clearFilters"));
        // Opening asks once, for this lab's orders: the list laid out before its screen
        // had set the query asked for every lab's orders.
        const QList<test::RecordedRequest> opened = m_h.stub.requestsTo(test::OrderHarness::ordersPath());
        QCOMPARE(opened.size(), 1);
        QVERIFY2(opened.first().body.contains(R"("labId":"LAB-001")"), opened.first().body.constData());
        auto *list = item("ordersList");
        QMetaObject::invokeMethod(list, "positionViewAtEnd");
        QTRY_COMPARE(list->property("count").toInt(), 20);

        click(item("orderSearch"));
        for (const char c : QByteArray("meena"))
            QTest::keyClick(m_view.window(), c);
        QTRY_COMPARE(list->property("count").toInt(), 1);
        QTRY_VERIFY(shown("orderCard:ORD-2026-001044"));
        QVERIFY(shown("clearSearch"));
        click(item("clearSearch"));
        QTRY_COMPARE(find("orderSearch")->property("text").toString(), QString());
        QTRY_COMPARE(list->property("count").toInt(), 10);

        // A card opens its order.
        QMetaObject::invokeMethod(list, "positionViewAtBeginning");
        QTRY_VERIFY_WITH_TIMEOUT(shown("orderCard:ORD-2026-001044"), 15000);
        click(item("orderCard:ORD-2026-001044"));
        QTRY_COMPARE(Router::instance()->currentLocation(), QString("/labs/LAB-001/orders/ORD-2026-001044"));
        Router::instance()->go(QStringLiteral("/labs/LAB-001/orders"));
    }

    void listPresetsAndEmptyView()
    {
        Router::instance()->go(QStringLiteral("/labs/LAB-001/orders?appointment=OVERDUE&statuses=NOPE"));
        open(kListPage, {{"labId", "LAB-001"}}, 800);
        QTRY_VERIFY(shown("ordersEmpty"));
        QCOMPARE(find("filterBadge")->property("visible").toBool(), true);
        QVERIFY(shown("clearFilters"));
        click(item("clearFilters"));
        QTRY_VERIFY_WITH_TIMEOUT(shown("orderCard:ORD-2026-001044"), 15000);
        QVERIFY(!find("filterBadge")->property("visible").toBool());
        Router::instance()->go(QStringLiteral("/labs/LAB-001/orders"));
    }

    // A list card shows the row's wordings; its event runs through the real dialog and
    // the row takes the returned order in place.
    void listCardEvent()
    {
        open(kListPage, {{"labId", "LAB-001"}}, 1280);
        QTRY_VERIFY_WITH_TIMEOUT(shown("orderCard:ORD-2026-001043"), 15000);
        QQuickItem *card = item("orderCard:ORD-2026-001043");
        const auto inCard = [&](const QString &name) { return qobject_cast<QQuickItem *>(findNamed(card, name)); };
        QCOMPARE(inCard("cardStatus")->property("text").toString(), QString("Awaiting confirmation"));
        QCOMPARE(inCard("cardBalance")->property("chip").value<OrderCardChip>().label, QString("\u20B9450"));
        QCOMPARE(inCard("cardTestsTitle")->property("text").toString(), QString("1 Test"));
        QVERIFY(!inCard("cardAppointment")->isVisible()); // a date without a slot
        QVERIFY(!inCard("cardSlaBadge")->isVisible());
        m_h.stub.clearRequests();
        click(inCard("cardEvent:PROVIDER_CONFIRM"));
        QTRY_VERIFY(find("confirmDialog") && find("confirmDialog")->property("opened").toBool());
        QCOMPARE(find("confirmDialog")->property("title").toString(), QString("Confirm this order?"));
        click(item("confirmOk"));
        QTRY_COMPARE(inCard("cardStatus")->property("text").toString(), QString("Confirmed"));
        QVERIFY(!findNamed(card, "cardEvent:PROVIDER_CONFIRM"));
        QTRY_COMPARE(find("toastText")->property("text").toString(), QString("Order updated"));
        for (const auto &search : m_h.stub.requestsTo(test::OrderHarness::ordersPath()))
            QVERIFY(!search.body.contains("\"pageNumber\":1,")); // no reload
        QCOMPARE(Router::instance()->currentLocation(), QString("/labs/LAB-001/orders"));

        // The breach badge opens the order on its service-level information.
        QTRY_VERIFY(!find("confirmDialog") || !find("confirmDialog")->property("visible").toBool());
        QMetaObject::invokeMethod(item("ordersList"), "positionViewAtIndex", Q_ARG(int, 5), Q_ARG(int, 1)); // centred
        QTRY_VERIFY(shown("orderCard:ORD-2026-001048"));
        QQuickItem *breached = item("orderCard:ORD-2026-001048");
        auto *badge = qobject_cast<QQuickItem *>(findNamed(breached, "cardSlaBadge"));
        QVERIFY(badge->isVisible());
        click(badge);
        QTRY_COMPARE(Router::instance()->currentLocation(), QString("/labs/LAB-001/orders/ORD-2026-001048?tab=sla"));
        Router::instance()->go(QStringLiteral("/labs/LAB-001/orders"));
    }

    void detailLayouts_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("orderId");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QStringList>("cards");
        const QStringList mobile{"PaymentBreakdown", "Tests", "Patient", "Appointment", "Agent", "Address", "Reports"};
        const QStringList tablet{"Tests", "Patient", "Appointment", "PaymentBreakdown", "Address", "Agent", "Reports"};
        const QStringList desktop{"Tests", "Patient", "Address", "Appointment", "Agent", "Reports", "PaymentBreakdown"};
        QTest::newRow("600") << 600 << "ORD-2026-001042" << "mobile" << mobile;
        QTest::newRow("601") << 601 << "ORD-2026-001042" << "tablet" << tablet;
        QTest::newRow("900") << 900 << "ORD-2026-001042" << "tablet" << tablet;
        QTest::newRow("901") << 901 << "ORD-2026-001042" << "desktop" << desktop;
        // The order awaiting confirmation has neither an address nor an agent yet.
        QStringList noAddress = mobile;
        noAddress.removeAll("Address");
        noAddress.removeAll("Agent");
        QTest::newRow("600 without address") << 600 << "ORD-2026-001043" << "mobile" << noAddress;
        noAddress = tablet;
        noAddress.removeAll("Address");
        noAddress.removeAll("Agent");
        QTest::newRow("900 without address") << 900 << "ORD-2026-001043" << "tablet" << noAddress;
        noAddress = desktop;
        noAddress.removeAll("Address");
        noAddress.removeAll("Agent");
        QTest::newRow("1280 without address") << 1280 << "ORD-2026-001043" << "desktop" << noAddress;
    }
    void detailLayouts()
    {
        QFETCH(int, width);
        QFETCH(QString, orderId);
        QFETCH(QString, layout);
        QFETCH(QStringList, cards);
        openOrder(orderId, width);
        QTRY_VERIFY_WITH_TIMEOUT(shown("orderContent"), 15000);
        QTRY_VERIFY(shown("orderGrid:" + layout));
        QCOMPARE(cardsUnder("orderGrid:" + layout), cards);
        QVERIFY(shown("orderPageBar"));
        QCOMPARE(find("appBarTitle")->property("text").toString(), QString("Order Details"));
        QVERIFY(shown("OrderHeaderWidget"));
        QCOMPARE(shown("OrderTimelineSection"), true); // both demo orders have steps
        if (layout == u"tablet") {
            // Without an address the cell beside the agent card stays empty.
            QQuickItem *cell = item("tabletAddressCell");
            QVERIFY(cell);
            QTRY_COMPARE(cell->height() > 0, orderId == u"ORD-2026-001042");
        }
    }

    void deniedWithoutTheCapability()
    {
        m_h.grant({QStringLiteral("LAB:READ")});
        openOrder("ORD-2026-001042", 1280);
        QTRY_VERIFY(shown("accessDenied"));
        QCOMPARE(find("accessDeniedHeading")->property("text").toString(), QString("Access Denied"));
        QCOMPARE(find("accessDeniedMessage")->property("text").toString(),
                 QString("You don't have permission to view orders."));
        QVERIFY(!find("singleOrderPage"));
        QVERIFY(!find("orderDetailSkeleton"));
        QTest::qWait(100);
        QCOMPARE(m_h.stub.requestsTo(test::OrderHarness::orderPath("ORD-2026-001042")).size(), 0);

        open(kListPage, {{"labId", "LAB-001"}}, 1280);
        QTRY_VERIFY(shown("accessDenied"));
        QCOMPARE(find("accessDeniedMessage")->property("text").toString(),
                 QString("You don\u2019t have permission to view orders."));
        QCOMPARE(m_h.stub.requestsTo(test::OrderHarness::ordersPath()).size(), 0);
    }

    void failingUserIdShowsTheErrorView()
    {
        test::await(LocalStorage::logout());
        m_h.loadConfig();
        openOrder("ORD-2026-001042", 1280);
        QTRY_VERIFY(shown("orderPageBar"));
        QTRY_VERIFY(shown("errorState"));
        m_h.storeSession();
        click(item("refreshButton"));
        QTRY_VERIFY_WITH_TIMEOUT(shown("orderContent"), 15000);
    }

    // A user's run: confirm an awaiting order through the dialog; the page shows the
    // order that came back, and the snack bar the backend's message.
    void confirmAnOrder()
    {
        openOrder("ORD-2026-001043", 1280);
        QTRY_VERIFY(shown("event:PROVIDER_CONFIRM"));
        click(item("event:PROVIDER_CONFIRM"));
        QTRY_VERIFY(find("confirmDialog") && find("confirmDialog")->property("opened").toBool());
        QCOMPARE(find("confirmDialog")->property("title").toString(), QString("Confirm this order?"));
        click(item("confirmOk"));
        QTRY_VERIFY(shown("event:ASSIGN_AGENT") || shown("event:START_SERVICE"));
        QVERIFY(!find("event:PROVIDER_CONFIRM"));
        QTRY_COMPARE(find("toastText")->property("text").toString(), QString("Order updated"));
        QCOMPARE(m_h.stub.requestsTo(test::OrderHarness::orderPath("ORD-2026-001043")).size(), 1);
    }

    void slaSheetFromTheTools()
    {
        openOrder("ORD-2026-001048", 1280);
        QTRY_VERIFY(shown("toolsToggle"));
        click(item("toolsToggle"));
        QTRY_VERIFY(shown("tool:VIEW_SLA_STATUS"));
        click(item("tool:VIEW_SLA_STATUS"));
        QTRY_VERIFY(shown("slaBannerText"));
        QCOMPARE(find("slaBannerText")->property("text").toString(), QString("SLA Breached"));
        QCOMPARE(find("slaOrderId")->property("text").toString(), QString("ORD-2026-001048"));
        QTRY_VERIFY(shown("slaBreachReason"));
        click(item("slaClose"));
        QTRY_VERIFY(!find("slaStatusSheet"));
    }

    // The payment and reports cards open their sheets through the window's host, with
    // their content (a component bound to its file could not be made there).
    void cardShortcutsOpenTheirSheets()
    {
        openOrder("ORD-2026-001048", 1280, 1600); // every card in sight
        QTRY_VERIFY_WITH_TIMEOUT(shown("orderContent"), 15000);
        click(item("commissionShortcut"));
        QTRY_VERIFY(shown("commissionTotal"));
        click(item("sheetClose"));
        QTRY_VERIFY(!find("CommissionDetailsBottomSheet"));
        click(item("generateReportChip"));
        QTRY_VERIFY(shown("uploadBox"));
    }

    void screenshots()
    {
        if (qEnvironmentVariableIsEmpty("VELTO_SCREENSHOT_DIR"))
            QSKIP("VELTO_SCREENSHOT_DIR is not set");
        for (const bool dark : {false, true}) {
            Theme::instance()->setTheme(dark ? Theme::Dark : Theme::Light);
            const QString theme = dark ? "dark" : "light";
            open(kListPage, {{"labId", "LAB-001"}}, 1280, 860);
            QTRY_VERIFY_WITH_TIMEOUT(shown("orderCard:ORD-2026-001044"), 15000);
            save("order-list-1280-" + theme);
            cleanup();
            Theme::instance()->setTheme(dark ? Theme::Dark : Theme::Light);
            openOrder("ORD-2026-001042", 1280, 860);
            QTRY_VERIFY_WITH_TIMEOUT(shown("orderContent"), 15000);
            save("order-detail-1280-" + theme);
            cleanup();
        }
        open(kListPage, {{"labId", "LAB-001"}}, 420, 860);
        QTRY_VERIFY_WITH_TIMEOUT(shown("orderCard:ORD-2026-001044"), 15000);
        save("order-list-420-light");
        cleanup();
        openOrder("ORD-2026-001042", 420, 860);
        QTRY_VERIFY_WITH_TIMEOUT(shown("orderContent"), 15000);
        save("order-detail-420-light");
        cleanup();
        openOrder("ORD-2026-001042", 760, 860);
        QTRY_VERIFY_WITH_TIMEOUT(shown("orderContent"), 15000);
        save("order-detail-760-light");
        cleanup();
        openOrder("ORD-2026-001048", 1280, 860);
        QTRY_VERIFY(shown("toolsToggle"));
        click(item("toolsToggle"));
        click(item("tool:VIEW_SLA_STATUS"));
        QTRY_VERIFY(shown("slaBannerText"));
        save("order-sla-sheet-1280-light");
        cleanup();
        openOrder("ORD-2026-001042", 420, 860);
        QTRY_VERIFY(shown("toolsToggle"));
        click(item("toolsToggle"));
        click(item("tool:VIEW_SLA_STATUS"));
        QTRY_VERIFY(shown("slaBannerText"));
        save("order-sla-sheet-420-light");
        // The tools row of an assigned order, expanded.
        for (const auto &[width, theme] : {std::pair{1280, "light"}, std::pair{1280, "dark"}, std::pair{420, "light"}}) {
            cleanup();
            Theme::instance()->setTheme(theme == QLatin1String("dark") ? Theme::Dark : Theme::Light);
            openOrder("ORD-2026-001044", width, 860);
            QTRY_VERIFY(shown("toolsToggle"));
            click(item("toolsToggle"));
            QTRY_VERIFY(shown("tool:VIEW_COMMISSION_DETAILS"));
            save(QStringLiteral("order-tools-expanded-%1-%2").arg(width).arg(QLatin1String(theme)));
        }
    }
};

QTEST_MAIN(TestOrderViews)
#include "tst_order_views.moc"

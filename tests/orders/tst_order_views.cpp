// The order pages loaded offscreen against the demo orders: the list with its pages and
// search, the order page's layouts at the window-class bounds, the denial without the
// capability, the error view of a failing user-id lookup, an event pressed through the
// real confirmation dialog, the SLA sheet, the agent card's Track or Live, a window
// taller than its rows going on to the last page, the footer while a page comes and a
// flick that prints no warning. With VELTO_SCREENSHOT_DIR set, pictures.

#include "data_helper.h"
#include "find_named.h"
#include "fonts.h"
#include "lab_order_ui_config_notifier.h"
#include "location_tracker_notifier.h"
#include "order/lab_order_api.h"
#include "order_card_row.h"
#include "order_screens.h"
#include "preferences.h"
#include "test_main.h"
#include "text_styles.h"
#include "theme.h"
#include "widget_helper.h"

#include "order_harness.h"
#include "order_views.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>
#include <nlohmann/json.hpp>

using namespace velto;

namespace {
// Every warning printed while a test watches (QML's among them).
QStringList g_warnings;
QtMessageHandler g_previousHandler = nullptr;
void keepWarnings(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtWarningMsg || type == QtCriticalMsg)
        g_warnings.append(text);
    g_previousHandler(type, context, text);
}
const QUrl kListPage(QStringLiteral("qrc:/qt/qml/Velto/Orders/qml/LabOrdersScreen.qml"));
const QUrl kOrderPage(QStringLiteral("qrc:/qt/qml/Velto/Orders/qml/SingleOrderScreen.qml"));
} // namespace

class TestOrderViews : public QObject, protected test::ViewTestBase
{
    Q_OBJECT

    test::OrderHarness m_h;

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
    // The cards of the shown layout, in reading order of their columns.
    QStringList cardsUnder(const QString &name) const
    {
        QStringList cards;
        const std::function<void(QQuickItem *)> walk = [&](QQuickItem *at) {
            for (QQuickItem *child : at->childItems()) {
                static const QStringList names{
                    "OrderTestsCard",       "OrderPatientCard", "OrderAddressCard",   "OrderPaymentBreakdownCard",
                    "OrderAppointmentCard", "OrderAgentCard",   "LabOrderReportsCard"};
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
    void initTestCase() { m_h.startPages(test::kDemoOlderOrders); }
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
        // Opening asks for this lab's orders only: the list laid out before its screen had
        // set the query asked for every lab's orders. (Whether a loaded machine's slow first
        // layout asks for a further page at once is the view's business, not this test's.)
        QTest::qWait(300);
        const QList<test::RecordedRequest> opened = m_h.stub.requestsTo(test::OrderHarness::ordersPath());
        QVERIFY(!opened.isEmpty());
        for (const test::RecordedRequest &request : opened)
            QVERIFY2(request.body.contains(R"("labId":"LAB-001")"), request.body.constData());
        auto *list = item("ordersList");
        QMetaObject::invokeMethod(list, "positionViewAtEnd");
        QTRY_COMPARE(list->property("count").toInt(), 20);

        click(item("orderSearch"));
        for (const char c : QByteArray("meena"))
            QTest::keyClick(m_view.window(), c);
        QTRY_COMPARE(list->property("count").toInt(), 1);
        QTRY_VERIFY(shown("orderCard:ORD-2026-001044"));
        QVERIFY(shown("clearSearch"));
        m_h.stub.clearRequests();
        click(item("clearSearch"));
        QTRY_COMPARE(find("orderSearch")->property("text").toString(), QString());
        // The list starts again from its first page without the search; a view still at
        // its end may ask for the next page at once, so the count is 10 or more.
        QTRY_VERIFY(list->property("count").toInt() >= 10);
        const QList<test::RecordedRequest> cleared = m_h.stub.requestsTo(test::OrderHarness::ordersPath());
        QVERIFY(!cleared.isEmpty());
        QVERIFY2(cleared.first().body.contains(R"("pageNumber":1,)") && !cleared.first().body.contains("meena"),
                 cleared.first().body.constData());

        // A card opens its order.
        QMetaObject::invokeMethod(list, "positionViewAtBeginning");
        QTRY_VERIFY_WITH_TIMEOUT(shown("orderCard:ORD-2026-001044"), 15000);
        click(item("orderCard:ORD-2026-001044"));
        QTRY_COMPARE(Router::instance()->currentLocation(), QString("/labs/LAB-001/orders/ORD-2026-001044"));
        Router::instance()->go(QStringLiteral("/labs/LAB-001/orders"));
    }

    // The list page's first frame reads only the files of what it shows: the views of the
    // other states, the filter sheet's presenter and the busy indicator are read when they
    // first show. A file the window's engine has not read yet is still loading when asked for.
    void listFirstFrameReadsWhatItShows()
    {
        open(kListPage, {{"labId", "LAB-001"}}, 1280);
        QTRY_VERIFY(shown("orderListSkeleton"));
        for (const char *file : {"components/qml/ErrorState.qml", "components/qml/EmptyState.qml",
                                 "components/qml/AccessDeniedScaffold.qml", "components/qml/FilterAdaptive.qml",
                                 "lists/qml/ListBusyIndicator.qml", "lists/qml/ListClearFiltersButton.qml"}) {
            QQmlComponent later(m_view.engine(), QUrl(QStringLiteral("qrc:/qt/qml/Velto/Kit/") + file),
                                QQmlComponent::Asynchronous);
            QVERIFY2(later.isLoading(), file);
        }
        // Each is read when its state comes: the filter sheet on the first press.
        QTRY_VERIFY_WITH_TIMEOUT(shown("orderCard:ORD-2026-001044"), 15000);
        click(item("filterButton"));
        QTRY_VERIFY(find("filterSidePanel") && find("filterSidePanel")->property("opened").toBool());
        QTRY_VERIFY(shown("filterPanelTitle"));
    }

    // A list that fails to load shows the error view, read when the failure comes; its retry
    // asks again and the rows take its place.
    void listErrorRetries()
    {
        const QString path = test::OrderHarness::ordersPath();
        const test::StubHandler orders = m_h.stub.handler("POST", path);
        m_h.stub.on("POST", path, test::StubReply::envelope("null", false, "Orders are resting"));
        const auto restore = qScopeGuard([&] { m_h.stub.on("POST", path, orders); });
        m_h.stub.clearRequests();
        open(kListPage, {{"labId", "LAB-001"}}, 1280);
        QTRY_VERIFY_WITH_TIMEOUT(shown("errorState"), 15000);
        QCOMPARE(m_view.text("errorStateTitle"), QString("Couldn't load orders"));
        QVERIFY(!shown("orderListSkeleton"));
        m_h.stub.on("POST", path, orders);
        click("errorStateRetry");
        QTRY_VERIFY_WITH_TIMEOUT(shown("orderCard:ORD-2026-001044"), 15000);
        QVERIFY(!find("errorState") || !shown("errorState"));
        QCOMPARE(m_h.stub.requestsTo(path).size(), 2);
    }

    // Either "Clear filters", the summary's or the empty view's, clears the location's.
    void listPresetsAndEmptyView_data()
    {
        QTest::addColumn<QString>("clear");
        QTest::newRow("summary") << "clearFilters";
        QTest::newRow("empty view") << "emptyStateAction";
    }
    void listPresetsAndEmptyView()
    {
        QFETCH(QString, clear);
        Router::instance()->go(QStringLiteral("/labs/LAB-001/orders?appointment=OVERDUE&statuses=NOPE"));
        open(kListPage, {{"labId", "LAB-001"}}, 800);
        QTRY_VERIFY(shown("ordersEmpty"));
        QCOMPARE(find("filterBadge")->property("visible").toBool(), true);
        QVERIFY(shown("clearFilters"));
        QCOMPARE(m_view.text("emptyStateAction"), QString("Clear filters"));
        click(item(clear));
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

    // With keys only: from the search field Tab reaches the card's "Confirm" (scrolled into
    // view on the way), Enter asks, and Enter on the dialog's default answer confirms.
    void confirmFromTheListByKeys()
    {
        open(kListPage, {{"labId", "LAB-001"}}, 1280);
        QTRY_VERIFY_WITH_TIMEOUT(shown("orderCard:ORD-2026-001043"), 15000);
        QQuickItem *card = item("orderCard:ORD-2026-001043");
        auto *confirm = qobject_cast<QQuickItem *>(findNamed(card, "cardEvent:PROVIDER_CONFIRM"));
        QVERIFY(confirm);
        click(item("orderSearch"));
        QTRY_VERIFY(item("orderSearch")->hasActiveFocus());
        for (int tabs = 0; tabs < 60 && !confirm->hasActiveFocus(); ++tabs)
            QTest::keyClick(m_view.window(), Qt::Key_Tab);
        QVERIFY(confirm->hasActiveFocus());
        m_h.stub.clearRequests();
        QTest::keyClick(m_view.window(), Qt::Key_Return);
        QTRY_VERIFY(find("confirmDialog") && find("confirmDialog")->property("opened").toBool());
        QTest::keyClick(m_view.window(), Qt::Key_Return);
        QTRY_COMPARE(qobject_cast<QQuickItem *>(findNamed(card, "cardStatus"))->property("text").toString(),
                     QString("Confirmed"));
        QCOMPARE(m_h.stub.requestsTo(QStringLiteral("/svc/labOrder/LAB-001/ORD-2026-001043/confirm")).size(), 1);
    }

    // The styles the orders register at the start (the shell makes them before any list
    // opens) are those the cards draw: their sizes and weights, and the fixed icons' glyphs.
    // Every card of the first page is walked, from the top and from the end.
    void cardStylesPrepared()
    {
        registerOrderScreens();
        const QList<TextSample> styles = registeredTextStyles();
        open(kListPage, {{"labId", "LAB-001"}}, 1280, 1600);
        QTRY_VERIFY_WITH_TIMEOUT(shown("orderCard:ORD-2026-001044"), 15000);
        auto *list = item("ordersList");
        const auto *content = list->property("contentItem").value<QQuickItem *>();
        QVERIFY(content);
        QSet<QString> walked;
        const auto walk = [&] {
            for (QQuickItem *card : content->childItems()) {
                if (!card->isVisible() || !card->objectName().startsWith(QLatin1String("orderCard:")))
                    continue;
                QCOMPARE(test::textOutsideStyles(card, styles), QString());
                walked.insert(card->objectName());
            }
        };
        walk();
        if (QTest::currentTestFailed())
            return;
        QMetaObject::invokeMethod(list, "positionViewAtEnd");
        QTRY_COMPARE(list->property("count").toInt(), 20);
        QMetaObject::invokeMethod(list, "positionViewAtEnd");
        QTest::qWait(50);
        walk();
        QVERIFY(walked.size() > 5);
    }

    // A narrow card gives the order number its whole width and cuts a long status label
    // short; crossing 900 px moves the cards to the new inset, not beside it.
    void listCardsAtTheEdges()
    {
        const QString path = test::OrderHarness::ordersPath();
        const test::StubHandler demo = m_h.stub.handler("POST", path);
        m_h.stub.on("POST", path, [demo](const test::RecordedRequest &r) {
            test::StubReply reply = demo(r);
            reply.body.replace("Awaiting confirmation", "Awaiting confirmation by the lab on duty");
            return reply;
        });
        open(kListPage, {{"labId", "LAB-001"}}, 400);
        QTRY_VERIFY_WITH_TIMEOUT(shown("orderCard:ORD-2026-001043"), 15000);
        QQuickItem *card = item("orderCard:ORD-2026-001043");
        auto *id = qobject_cast<QQuickItem *>(findNamed(card, "cardOrderId"));
        auto *status = qobject_cast<QQuickItem *>(findNamed(card, "cardStatus"));
        QCOMPARE(status->property("text").toString(), QString("Awaiting confirmation by the lab on duty"));
        // Once the texts have laid out at the card's final width.
        QTRY_VERIFY(!id->property("truncated").toBool() && status->property("truncated").toBool());
        const QRectF idBox = id->mapRectToScene(QRectF(0, 0, id->width(), id->height()));
        const QRectF statusBox = status->mapRectToScene(QRectF(0, 0, status->width(), status->height()));
        QVERIFY(idBox.right() < statusBox.left());
        m_h.stub.on("POST", path, demo);

        auto *list = item("ordersList");
        const auto inset = [&] { return card->mapToScene(QPointF(0, 0)).x() - list->mapToScene(QPointF(0, 0)).x(); };
        const qreal narrow = inset();
        m_view.window()->resize(1280, 900);
        QTRY_COMPARE(inset(), narrow + 12);
        m_view.window()->resize(800, 900);
        QTRY_COMPARE(inset(), narrow);
    }

    void reusedCardsKeepTheirLook_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    // The cards as the list scrolls and refills them: each box and border an opaque colour
    // that draws as the row's tint over the page, and a card that once showed the breach
    // badge keeps it hidden for the rows without a breach (the order number reaching the
    // status again) and shows the same badge for the next breached row.
    void reusedCardsKeepTheirLook()
    {
        QFETCH(bool, dark);
        Theme::instance()->setTheme(dark ? Theme::Dark : Theme::Light);
        open(kListPage, {{"labId", "LAB-001"}}, 1280, 900);
        QTRY_VERIFY_WITH_TIMEOUT(shown("orderCard:ORD-2026-001044"), 15000);
        auto *list = item("ordersList");
        QTRY_COMPARE(list->opacity(), 1.0); // the fade-in
        const QColor page = Theme::instance()->colors().scaffoldBackground;
        const auto over = [&page](const QColor &tint) {
            const float a = tint.alphaF();
            return QColor::fromRgbF(tint.redF() * a + page.redF() * (1 - a),
                                    tint.greenF() * a + page.greenF() * (1 - a),
                                    tint.blueF() * a + page.blueF() * (1 - a));
        };
        const auto near = [](const QColor &a, const QColor &b) {
            return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 &&
                   std::abs(a.blue() - b.blue()) <= 2;
        };
        // The cards the list has laid out for rows (those in its reuse pool have none).
        const auto shownCards = [list] {
            QList<QQuickItem *> cards;
            for (int i = 0; i < list->property("count").toInt(); ++i) {
                QQuickItem *card = nullptr;
                QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, card), Q_ARG(int, i));
                if (card)
                    cards << card;
            }
            return cards;
        };
        const auto rowOf = [](QQuickItem *card) { return card->property("row").value<OrderCardRow>(); };

        // The look, breached and plain rows, in the pixels drawn.
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, 5), Q_ARG(int, 1)); // centred, breached
        QTRY_VERIFY(shown("orderCard:ORD-2026-001048"));
        const QImage frame = m_view.window()->grabWindow();
        bool sawBreached = false, sawPlain = false;
        for (QQuickItem *card : shownCards()) {
            auto *box = item("cardBox", card);
            const OrderCardRow row = rowOf(card);
            QCOMPARE(box->property("color").value<QColor>().alpha(), 255);
            QCOMPARE(box->property("border").value<QObject *>()->property("color").value<QColor>().alpha(), 255);
            // The card's inset at the right, halfway down: nothing but the box there.
            const QPoint at = box->mapToScene(QPointF(box->width() - 6, box->height() / 2)).toPoint();
            if (!QRectF(list->mapToScene(QPointF(0, 0)), list->size()).contains(at))
                continue;
            const QColor drawn = frame.pixelColor(at);
            QVERIFY2(near(drawn, over(row.background)),
                     qPrintable(row.orderId + ": " + drawn.name() + " against " + over(row.background).name()));
            (row.breached ? sawBreached : sawPlain) = true;
        }
        QVERIFY(sawBreached && sawPlain);

        // A card refilled with the other kinds of rows as the list moves on and back. The list
        // may let a card that waited long in its reuse pool go: another breached card is
        // followed then.
        QPointer<QQuickItem> card;
        QPointer<QObject> badge;
        QQuickItem *loader = nullptr;
        bool plainSeen = false, breachedAgain = false;
        const auto follow = [&] {
            for (QQuickItem *c : shownCards())
                if (rowOf(c).breached)
                    card = c;
            loader = card ? item("cardSlaBadge", card) : nullptr;
            badge = loader ? loader->property("item").value<QObject *>() : nullptr;
            plainSeen = false;
            return badge != nullptr;
        };
        QVERIFY(follow());
        // By time, not by steps: under load the further pages land later.
        for (const QDeadlineTimer deadline(20000); !deadline.hasExpired() && !breachedAgain;) {
            // Down a third of a card at a time to the end, then from the top again.
            if (list->property("atYEnd").toBool())
                QMetaObject::invokeMethod(list, "positionViewAtBeginning");
            else
                list->setProperty("contentY", list->property("contentY").toReal() + 80);
            QMetaObject::invokeMethod(list, "forceLayout");
            QTest::qWait(0); // further pages land
            if (!card) {
                follow();
                continue;
            }
            if (!shownCards().contains(card))
                continue;
            if (!rowOf(card).breached) {
                plainSeen = true;
                QVERIFY(badge);
                QVERIFY(!loader->isVisible());
                auto *id = item("cardOrderId", card);
                auto *status = item("cardStatus", card)->parentItem();
                QCOMPARE(id->x() + id->width(), status->x() - 8);
            } else if (plainSeen) {
                breachedAgain = true;
                QCOMPARE(loader->property("item").value<QObject *>(), badge.data());
                QVERIFY(loader->isVisible());
            }
        }
        QVERIFY(plainSeen && breachedAgain);
    }

    // A window taller than ten cards goes on to page 2 and page 3 by itself, unscrolled.
    void tallWindowReachesTheLastPage()
    {
        open(kListPage, {{"labId", "LAB-001"}}, 1280, 6000);
        QQuickItem *list = nullptr; // made once its file is read
        QTRY_VERIFY_WITH_TIMEOUT((list = item("ordersList")) && list->property("count").toInt() == 25, 15000);
        QCOMPARE(list->property("contentY").toReal(),
                 list->property("originY").toReal() - list->property("topMargin").toReal());
        QList<int> pages;
        for (const auto &search : m_h.stub.requestsTo(test::OrderHarness::ordersPath()))
            pages << QJsonDocument::fromJson(search.body).object().value("pageNumber").toInt();
        QCOMPARE(pages, (QList<int>{1, 2, 3}));
    }

    // The footer shows under the last card while the next page comes; flicking through
    // every page prints no warning.
    void footerAndAQuietFlick()
    {
        const QString path = test::OrderHarness::ordersPath();
        const test::StubHandler demo = m_h.stub.handler("POST", path);
        m_h.stub.on("POST", path, [demo](const test::RecordedRequest &r) {
            test::StubReply reply = demo(r);
            if (!r.body.contains(R"("pageNumber":1,)"))
                reply.delayMs = 1500; // long enough to see the footer on a busy machine
            return reply;
        });
        open(kListPage, {{"labId", "LAB-001"}}, 1280, 900);
        QTRY_VERIFY(item("ordersList")); // made once its file is read
        QQuickItem *list = item("ordersList");
        const auto flick = [list](qreal velocity) {
            QMetaObject::invokeMethod(list, "flick", Q_ARG(qreal, 0), Q_ARG(qreal, velocity));
        };
        QTRY_VERIFY_WITH_TIMEOUT(shown("orderCard:ORD-2026-001044"), 15000);
        QTest::qWait(400); // the fade-in

        g_warnings.clear();
        g_previousHandler = qInstallMessageHandler(keepWarnings);
        const auto flickToEnd = [&] {
            for (int i = 0; i < 40 && !list->property("atYEnd").toBool(); ++i) {
                flick(-4000);
                QTest::qWait(30);
            }
        };
        flickToEnd();
        QTRY_VERIFY(shown("loadingMore"));
        QCOMPARE(item("loadingMore")->height(), 80.0);
        QTRY_COMPARE_WITH_TIMEOUT(list->property("count").toInt(), 20, 5000);
        flickToEnd();
        QTRY_COMPARE_WITH_TIMEOUT(list->property("count").toInt(), 25, 5000);
        QTRY_VERIFY(!item("loadingMore")->isVisible());
        for (int i = 0; i < 30; ++i) {
            flick(i % 10 < 5 ? 5000 : -5000);
            QTest::qWait(30);
        }
        qInstallMessageHandler(g_previousHandler);
        QVERIFY2(g_warnings.isEmpty(), qPrintable(g_warnings.join(QLatin1Char('\n'))));
        m_h.stub.remove("POST", path);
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
        QTest::newRow("600") << 600 << "ORD-2026-001042"
                             << "mobile" << mobile;
        QTest::newRow("601") << 601 << "ORD-2026-001042"
                             << "tablet" << tablet;
        QTest::newRow("900") << 900 << "ORD-2026-001042"
                             << "tablet" << tablet;
        QTest::newRow("901") << 901 << "ORD-2026-001042"
                             << "desktop" << desktop;
        // The order awaiting confirmation has neither an address nor an agent yet.
        QStringList noAddress = mobile;
        noAddress.removeAll("Address");
        noAddress.removeAll("Agent");
        QTest::newRow("600 without address") << 600 << "ORD-2026-001043"
                                             << "mobile" << noAddress;
        noAddress = tablet;
        noAddress.removeAll("Address");
        noAddress.removeAll("Agent");
        QTest::newRow("900 without address") << 900 << "ORD-2026-001043"
                                             << "tablet" << noAddress;
        noAddress = desktop;
        noAddress.removeAll("Address");
        noAddress.removeAll("Agent");
        QTest::newRow("1280 without address") << 1280 << "ORD-2026-001043"
                                              << "desktop" << noAddress;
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

    // Every card title of the order page is whole where the cards have room and never
    // split inside a word: the title row's controls move below the title when both do not
    // fit beside each other, and nothing overdraws the title ("Reports (0)" beside
    // "Generate Report" in a third of 901 px).
    void cardTitlesWhole_data()
    {
        QTest::addColumn<int>("width");
        for (const int width : {1280, 901, 760, 420})
            QTest::addRow("%d", width) << width;
    }
    void cardTitlesWhole()
    {
        QFETCH(int, width);
        openOrder("ORD-2026-001048", width);
        QTRY_VERIFY_WITH_TIMEOUT(shown("orderContent"), 15000);
        QTRY_VERIFY(shown("generateReportChip"));
        QList<QQuickItem *> titles;
        const std::function<void(QQuickItem *)> walk = [&](QQuickItem *at) {
            for (QQuickItem *child : at->childItems()) {
                if (child->objectName() == u"sectionTitle" && child->isVisible())
                    titles << child;
                walk(child);
            }
        };
        walk(m_view.window()->contentItem());
        QVERIFY(titles.size() >= 5);
        for (QQuickItem *title : std::as_const(titles)) {
            const QString text = title->property("text").toString();
            QCOMPARE(title->property("lineCount").toInt(), 1);
            QVERIFY2(!title->property("truncated").toBool(), qPrintable(text));
            // Its controls, when beside it, start after its text ends.
            QQuickItem *trailing = nullptr;
            for (QQuickItem *sibling : title->parentItem()->childItems())
                if (sibling->objectName() == u"sectionTrailing")
                    trailing = sibling;
            if (trailing && trailing->width() > 0 && qAbs(trailing->y() - title->y()) < title->height()) {
                const qreal textEnd = title->x() + title->property("contentWidth").toReal();
                QVERIFY2(textEnd <= trailing->x(), qPrintable(text));
            }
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
        // The three counters share the card's width in thirds.
        QQuickItem *achieved = item("slaCounter:achieved");
        QQuickItem *breached = item("slaCounter:breached");
        QQuickItem *bar = item("slaCompliance")->parentItem()->parentItem();
        QVERIFY(achieved && breached && bar);
        QVERIFY2(achieved->width() > bar->width() / 3 - 10,
                 qPrintable(QString::number(achieved->width()) + " of " + QString::number(bar->width())));
        QVERIFY(qAbs(breached->mapToItem(bar, QPointF(breached->width(), 0)).x() - bar->width()) < 2);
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

    // Names, reasons, instructions, test and file names come from the server and are drawn
    // as plain text: "<b>" reads as typed, and an "<img>" pointing at the backend is never
    // fetched, wherever on the page (or its sheets and file view) the text shows.
    void serverTextIsNeverMarkup()
    {
        using Json = nlohmann::ordered_json;
        const QString orderId = QStringLiteral("ORD-2026-001044"); // home collection with a phlebotomist
        const auto marked = [&](const char *bold, const char *where) {
            return QStringLiteral(R"(<b>%1</b> <img src="%2/markup-%3.png">)")
                .arg(QLatin1String(bold), m_h.stub.baseUrl(), QLatin1String(where))
                .toStdString();
        };
        Json order = test::await(LabOrderApi().getLabOrder("LAB-001", orderId)).data->toJson();
        order["rescheduleReason"] = marked("Travelling", "reason");
        order["phlebotomist"]["name"] = marked("Ravi", "agent");
        order["specialInstructions"] = marked("Fasting", "instructions");
        order["items"][0]["testName"] = marked("CBC", "test");
        Json instructions = order["allowedActions"].at(0);
        instructions["action"] = "VIEW_SPECIAL_INSTRUCTIONS";
        instructions["actionType"] = "BOTTOM_SHEET";
        instructions["payload"] = nullptr;
        Json file = instructions;
        file["action"] = "VIEW_SCAN";
        file["actionType"] = "FILE_VIEW";
        file["payload"] = Json{{"fileId", "FILE-SCAN-1"}, {"fileName", marked("scan", "file") + ".pdf"}};
        order["allowedActions"] = Json::array({instructions, file});
        const QString path = test::OrderHarness::orderPath(orderId);
        m_h.stub.on("GET", path, test::StubReply::envelope(QByteArray::fromStdString(order.dump())));

        // Every text item that shows a marked text, and whether each is plain.
        const auto markedTexts = [&] {
            QMap<QString, bool> out;
            const std::function<void(QQuickItem *)> walk = [&](QQuickItem *at) {
                if (at->inherits("QQuickText") && at->isVisible()) {
                    const QString text = at->property("text").toString();
                    if (text.contains(QLatin1String("<b>")))
                        out.insert(text.section(u'<', 1, 1).section(u'>', 1), // the bold word
                                   at->property("textFormat").toInt() == Qt::PlainText);
                }
                for (QQuickItem *child : at->childItems())
                    walk(child);
            };
            walk(m_view.window()->contentItem());
            return out;
        };

        openOrder(orderId, 1280, 1600);
        QTRY_VERIFY_WITH_TIMEOUT(shown("orderContent"), 15000);
        QTRY_VERIFY(markedTexts().contains("Travelling") && markedTexts().contains("Ravi") &&
                    markedTexts().contains("CBC"));
        click(item("tool:VIEW_SPECIAL_INSTRUCTIONS"));
        QTRY_VERIFY(markedTexts().contains("Fasting"));
        const QMap<QString, bool> page = markedTexts();
        QTest::keyClick(m_view.window(), Qt::Key_Escape);
        QTRY_VERIFY(!find("InstructionsBottomSheet"));
        click(item("tool:VIEW_SCAN"));
        QTRY_VERIFY(markedTexts().contains("scan"));
        QMap<QString, bool> seen = markedTexts();
        seen.insert(page);
        for (auto it = seen.cbegin(); it != seen.cend(); ++it)
            QVERIFY2(it.value(), qPrintable(it.key() + QStringLiteral(" is drawn as markup")));
        QTest::qWait(300); // an image request would have left by now
        for (const test::RecordedRequest &r : m_h.stub.requests())
            QVERIFY2(!r.path.startsWith(QLatin1String("/markup-")), qPrintable(r.path));
        m_h.stub.remove("GET", path);
    }

    // On an order assigned to the signed-in user the agent card offers Track, and shows
    // Live with its dot while this device reports its position: the page reads the stored
    // flag when it opens.
    void agentCardFollowsTheTracker_data()
    {
        QTest::addColumn<bool>("running");
        QTest::addColumn<QString>("label");
        QTest::newRow("tracker running") << true << "Live";
        QTest::newRow("tracker stopped") << false << "Track";
    }
    void agentCardFollowsTheTracker()
    {
        QFETCH(bool, running);
        QFETCH(QString, label);
        const QString orderId = QStringLiteral("ORD-2026-001044"); // home collection with a phlebotomist
        nlohmann::ordered_json order = test::await(LabOrderApi().getLabOrder("LAB-001", orderId)).data->toJson();
        order["phlebotomist"]["id"] = "USR-ADMIN-1"; // the signed-in user
        const QString path = test::OrderHarness::orderPath(orderId);
        m_h.stub.on("GET", path, test::StubReply::envelope(QByteArray::fromStdString(order.dump())));
        Preferences::open()->setValue(QLatin1String(LocationTrackerNotifier::preferenceKey), running);
        const auto restore = qScopeGuard([&] {
            Preferences::open()->remove(QLatin1String(LocationTrackerNotifier::preferenceKey));
            LocationTrackerNotifier::instance()->checkTrackingStatus();
            m_h.stub.remove("GET", path);
        });

        openOrder(orderId, 1280, 1600);
        QTRY_VERIFY_WITH_TIMEOUT(shown("trackChip"), 15000);
        QCOMPARE(item("trackChip")->property("label").toString(), label);
        QCOMPARE(shown("liveDot"), running);
    }

    // A list card and the order page's header read the one order UI configuration: the
    // same order's status has the configured colour in both, and the card follows when the
    // configuration changes under an open list.
    void cardAndHeaderShareTheConfiguration()
    {
        const QString orderId = QStringLiteral("ORD-2026-001043");
        test::installDemoUiConfig(m_h.stub);
        test::await(LabOrderUIConfigNotifier::instance()->refresh());
        QCOMPARE(LabOrderUIConfigNotifier::instance()->state(), LabOrderUIConfigNotifier::Data);
        const auto cardColours = [&] {
            QQuickItem *card = item("orderCard:" + orderId);
            auto *status = card ? qobject_cast<QQuickItem *>(findNamed(card, "cardStatus")) : nullptr;
            auto *department = card ? qobject_cast<QQuickItem *>(findNamed(card, "cardDepartment")) : nullptr;
            return std::pair{status ? status->property("color").value<QColor>() : QColor(),
                             department ? department->property("chip").value<OrderCardChip>().glyph : IconGlyph()};
        };

        openOrder(orderId, 1280);
        QTRY_VERIFY_WITH_TIMEOUT(shown("statusChip"), 15000);
        const QColor header = find("statusChip")->property("tint").value<QColor>();
        const IconGlyph headerDepartment = find("departmentChip")->property("icon").value<IconGlyph>();
        const QColor fallback = DataHelper::getLabOrderStatusColor(QStringLiteral("PENDING_PROVIDER_CONFIRMATION"));
        QVERIFY2(header != fallback, "the header shows the configured colour");

        open(kListPage, {{"labId", "LAB-001"}}, 1280);
        QTRY_VERIFY_WITH_TIMEOUT(shown("orderCard:" + orderId), 15000);
        QCOMPARE(cardColours().first, header);
        QCOMPARE(cardColours().second, headerDepartment);

        // Without a configuration both fall back to the fixed colours; the open list follows.
        m_h.stub.remove("GET", QStringLiteral("/order/ui-config/v1/LAB_ORDER"));
        test::await(LabOrderUIConfigNotifier::instance()->refresh());
        QCOMPARE(LabOrderUIConfigNotifier::instance()->state(), LabOrderUIConfigNotifier::Error);
        QTRY_COMPARE(cardColours().first, fallback);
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
        for (const auto &[width, theme] :
             {std::pair{1280, "light"}, std::pair{1280, "dark"}, std::pair{420, "light"}}) {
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

VELTO_TEST_MAIN(TestOrderViews)
#include "tst_order_views.moc"

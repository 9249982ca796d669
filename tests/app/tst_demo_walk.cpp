// The demo as a newcomer walks it: the root window against the demo backend as the demo
// program serves it (in-process), each account of the README signed in through the sign-in
// page, its landing route, and every destination of its rail opened, with no error view
// and no console warning on the way. The phlebotomist finds "Track" on its collection, and
// the provider without a lab is offered "Create Lab".
#include "app_context.h"
#include "app_start.h"
#include "auth_service.h"
#include "color_helper.h"
#include "environment.h"
#include "local_storage.h"
#include "preferences.h"
#include "router.h"
#include "test_main.h"
#include "theme.h"

#include "async_wait.h"
#include "demo_data.h"
#include "find_named.h"
#include "log_capture.h"
#include "root_view_session.h"

#include <QJSValue>
#include <QQuickItem>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <utility>

using namespace velto;

namespace {

// What a page shows when it failed, was refused or does not exist.
const QStringList kFailureViews = {
    QStringLiteral("errorState"),      QStringLiteral("accessDenied"),    QStringLiteral("notFoundPage"),
    QStringLiteral("routerErrorPage"), QStringLiteral("mainScreenError"), QStringLiteral("labError"),
    QStringLiteral("providerError"),   QStringLiteral("overviewError"),   QStringLiteral("dashboardUnavailable"),
};

// Every item of the window, popups included (a repeater's items have no QObject parent).
QList<QQuickItem *> allItems(QQuickWindow *window)
{
    QList<QQuickItem *> out{window->contentItem()};
    for (qsizetype i = 0; i < out.size(); ++i)
        out.append(out[i]->childItems());
    return out;
}

bool shownItem(QObject *object)
{
    auto *item = qobject_cast<QQuickItem *>(object);
    return item && item->isVisible() && item->opacity() > 0;
}

// Whether some visible item's name matches.
QQuickItem *firstShown(QQuickWindow *window, const QRegularExpression &name)
{
    for (QQuickItem *item : allItems(window))
        if (name.match(item->objectName()).hasMatch() && shownItem(item))
            return item;
    return nullptr;
}

} // namespace

class TestDemoWalk : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    test::RootViewSession m_view;
    qsizetype m_requestsSeen = -1;

    // A page has settled once the backend has had no new request since the last look and
    // nothing on screen still shows that it loads.
    bool settled()
    {
        const qsizetype requests = m_view.stub.requests().size();
        const bool quiet = requests == m_requestsSeen;
        m_requestsSeen = requests;
        static const QRegularExpression loading(QStringLiteral("[Ss]keleton|[Ll]oading|Busy$"));
        // No page stack moves a page in or out.
        for (QQuickItem *item : allItems(m_view.window()))
            if ((item->objectName() == u"rootStack" || item->objectName() == u"shellStack") &&
                item->property("busy").toBool())
                return false;
        return quiet && !firstShown(m_view.window(), loading);
    }
    QString failureShown() const
    {
        // Or a routed page that has no screen.
        static const QRegularExpression failure(QLatin1Char('^') + kFailureViews.join(u'|') +
                                                QStringLiteral("$|^placeholder:"));
        const QQuickItem *shown = firstShown(m_view.window(), failure);
        return shown ? shown->objectName() : QString();
    }
    void signIn(const QString &user)
    {
        Router::instance()->go(QStringLiteral("/login"));
        QTRY_VERIFY(m_view.item(QStringLiteral("loginScreen")) &&
                    m_view.item(QStringLiteral("loginScreen"))->isVisible());
        // Typed into once the page has come in and stands still.
        QTRY_VERIFY(!m_view.find(QStringLiteral("rootStack"))->property("busy").toBool());
        if (QObject *frame = m_view.find(QStringLiteral("loginFrame")))
            QTRY_COMPARE(frame->property("fade").toReal(), 1.0);
        m_view.typeInto(QStringLiteral("usernameField"), user);
        m_view.typeInto(QStringLiteral("passwordField"), QString::fromLatin1(test::kDemoPassword));
        m_view.click(m_view.item(QStringLiteral("signInButton")));
    }
    // The rail's destinations as they stand now: label and route.
    QList<std::pair<QString, QString>> railDestinations() const
    {
        QList<std::pair<QString, QString>> out;
        for (QQuickItem *item : allItems(m_view.window())) {
            const QString route = item->property("route").toString();
            if (item->objectName().startsWith(QLatin1String("railItem:")) && !route.isEmpty() && item->isVisible())
                out.append({item->property("label").toString(), route});
        }
        return out;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        Preferences::setStorePath(m_dir.filePath("prefs.ini"));
        LocalStorage::setProtectedStoreService(QStringLiteral("VeltoProviderTest-demo-walk"));
        // As the program starts: style, locale, fonts and every feature's pages.
        prepareApplication();
        Theme::instance()->setTransitionDuration(0);
        m_view.startBackends();
        // The maps' services too, as scripts/run-demo.sh points the app at them.
        const QByteArray base = m_view.stub.baseUrl().toUtf8();
        Environment::loadFromText("API_BASE_URL=" + base + "\nWEBSOCKET_URL=" + m_view.broker.url().toEncoded() +
                                  "\nGOOGLE_MAP_API_KEY=demo-key\nMAP_TILE_URL=" + base +
                                  "/tiles/{z}/{x}/{y}.png\nMAPS_API_URL=" + base + "\nIP_LOCATION_URL=" + base +
                                  "/ip\n");
        test::installDemoData(m_view.stub, test::DemoDates::FromToday);
        test::installDemoStomp(m_view.broker);
        m_view.openRootWindow(VELTO_MAIN_QML);
        m_view.window()->resize(1280, 800);
    }
    void cleanup()
    {
        test::await(AuthService(m_view.context->authContext()).logout());
        test::LogCapture::takeWarnings();
    }
    void cleanupTestCase()
    {
        test::await(LocalStorage::logout());
        m_view.close();
    }

    void eachAccountWalksItsRail_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("landing");
        QTest::newRow("administrator") << test::kDemoUserName << "/labs/LAB-001";
        QTest::newRow("provider") << test::kDemoProviderUserName << "/labs";
        QTest::newRow("provider without a lab") << test::kDemoNewProviderUserName << "/labs";
        QTest::newRow("waiting for verification") << test::kDemoPendingUserName << "/auth/verification";
        QTest::newRow("assistant") << test::kDemoAssistantUserName << "/labs/LAB-001";
        QTest::newRow("phlebotomist") << test::kDemoPhlebotomistUserName << "/labs/LAB-001";
        QTest::newRow("technician") << test::kDemoTechnicianUserName << "/labs/LAB-001";
        QTest::newRow("pathologist") << test::kDemoPathologistUserName << "/labs/LAB-001";
    }
    void eachAccountWalksItsRail()
    {
        QFETCH(QString, user);
        QFETCH(QString, landing);
        test::LogCapture warnings;
        signIn(user);
        QTRY_COMPARE_WITH_TIMEOUT(m_view.location(), landing, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(settled(), 15000);
        QVERIFY2(failureShown().isEmpty(), qPrintable(landing + ": " + failureShown()));
        if (!Router::instance()->shellStack())
            return; // verification is outside the shell

        const auto destinations = railDestinations();
        QVERIFY(!destinations.isEmpty());
        for (const auto &[label, route] : destinations) {
            // A lab's own pages show only inside the lab: back to the landing for them.
            const QString name = QStringLiteral("railItem:") + label;
            if (!shownItem(m_view.find(name))) {
                Router::instance()->go(landing);
                QTRY_VERIFY_WITH_TIMEOUT(shownItem(m_view.find(name)), 10000);
                QTRY_VERIFY_WITH_TIMEOUT(settled(), 15000);
            }
            // The lab's items slide into the rail: a click while they move lands on another.
            QQuickItem *entry = m_view.item(name);
            QVERIFY(entry);
            QPointF was(-1, -1);
            QTRY_VERIFY_WITH_TIMEOUT(std::exchange(was, entry->mapToScene(QPointF())) == entry->mapToScene(QPointF()),
                                     10000);
            m_view.click(entry);
            QTRY_COMPARE_WITH_TIMEOUT(m_view.location().section(u'?', 0, 0), route, 10000);
            QTRY_VERIFY_WITH_TIMEOUT(settled(), 15000);
            QVERIFY2(failureShown().isEmpty(), qPrintable(route + ": " + failureShown()));
            const QStringList printed = test::LogCapture::takeWarnings();
            QVERIFY2(printed.isEmpty(), qPrintable(route + ":\n" + printed.join(u'\n')));
        }
        const QStringList printed = test::LogCapture::takeWarnings();
        QVERIFY2(printed.isEmpty(), qPrintable(printed.join(u'\n')));
    }

    // Each counter of a lab home opens a list of as many rows as it counts: the orders,
    // the tests and the team.
    void countersAgreeWithTheirLists_data()
    {
        QTest::addColumn<QString>("user");
        QTest::newRow("administrator") << test::kDemoUserName;
        QTest::newRow("phlebotomist") << test::kDemoPhlebotomistUserName;
        QTest::newRow("technician") << test::kDemoTechnicianUserName;
    }
    void countersAgreeWithTheirLists()
    {
        QFETCH(QString, user);
        const QString home = QStringLiteral("/labs/LAB-001");
        // Tall enough for the whole dashboard, so that every counter can be clicked.
        m_view.window()->resize(1280, 2000);
        const auto restore = qScopeGuard([this] { m_view.window()->resize(1280, 800); });
        signIn(user);
        QTRY_COMPARE_WITH_TIMEOUT(m_view.location(), home, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(shownItem(m_view.find(QStringLiteral("labDashboardPage"))), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(settled(), 15000);
        // Each counter with a link, then each team row with one: the name of its item,
        // its count and where it leads.
        struct Counter
        {
            QString name;
            int count;
            QString link;
        };
        QList<Counter> counters;
        for (QQuickItem *card : allItems(m_view.window())) {
            const QString name = card->objectName();
            if (!card->isVisible() ||
                !(name.startsWith(QLatin1String("statCard_")) || name.startsWith(QLatin1String("teamRole_"))))
                continue;
            const QVariant given = card->property(name.startsWith(u's') ? "item" : "modelData");
            const QVariantMap item = given.metaType() == QMetaType::fromType<QJSValue>()
                                         ? given.value<QJSValue>().toVariant().toMap()
                                         : given.toMap();
            const QString link = item.value(QStringLiteral("link")).toString();
            if (!link.isEmpty())
                counters.append({name, item.value(QStringLiteral("count")).toInt(), link});
        }
        QVERIFY(counters.size() >= 2);
        // Followed as a tap does (the cards' taps are the dashboard views' tests).
        for (const Counter &counter : std::as_const(counters)) {
            // From the home each time, so that each list is a fresh page.
            Router::instance()->go(home);
            QTRY_COMPARE(m_view.location(), home);
            QTRY_VERIFY_WITH_TIMEOUT(settled(), 15000);
            Router::instance()->go(counter.link);
            QTRY_COMPARE_WITH_TIMEOUT(m_view.location(), counter.link, 10000);
            const QString list = counter.link.contains(QLatin1String("/orders"))  ? QStringLiteral("totalOrders")
                                 : counter.link.contains(QLatin1String("/tests")) ? QStringLiteral("totalTests")
                                                                                  : QStringLiteral("totalUsers");
            QTRY_VERIFY_WITH_TIMEOUT(settled(), 15000);
            const QString total = QString::number(counter.count) + u' ';
            QTRY_VERIFY2_WITH_TIMEOUT(
                [&] {
                    for (QQuickItem *t : allItems(m_view.window()))
                        if (t->objectName() == list && shownItem(t) && t->property("text").toString().startsWith(total))
                            return true;
                    return false;
                }(),
                qPrintable(counter.name + " counts " + QString::number(counter.count) + ", " + counter.link), 15000);
        }
    }

    // The provider without a lab lands on an empty list that leads to the lab wizard.
    void noLabOffersCreateLab()
    {
        signIn(QString::fromLatin1(test::kDemoNewProviderUserName));
        QTRY_COMPARE_WITH_TIMEOUT(m_view.location(), QStringLiteral("/labs"), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(shownItem(m_view.find(QStringLiteral("labsEmpty"))), 15000);
        QTRY_COMPARE(m_view.shownText(QStringLiteral("emptyStateAction")), QStringLiteral("Create Lab"));
        // A click during the page's entrance can land beside the button: wait until it stands still.
        QTRY_VERIFY_WITH_TIMEOUT(settled(), 15000);
        m_view.click(m_view.item(QStringLiteral("emptyStateAction")));
        QTRY_COMPARE(m_view.location(), QStringLiteral("/lab/create"));
    }

    // The phlebotomist is the agent of the collection the demo tracks: its order offers
    // "Track", which opens the live position.
    void phlebotomistTracksItsCollection()
    {
        // Tall enough for the order page's agent card.
        m_view.window()->resize(1280, 1600);
        const auto restore = qScopeGuard([this] { m_view.window()->resize(1280, 800); });
        signIn(QString::fromLatin1(test::kDemoPhlebotomistUserName));
        QTRY_COMPARE_WITH_TIMEOUT(m_view.location(), QStringLiteral("/labs/LAB-001"), 15000);
        Router::instance()->go(QStringLiteral("/labs/LAB-001/orders/ORD-2026-001044"));
        QTRY_VERIFY_WITH_TIMEOUT(shownItem(m_view.find(QStringLiteral("trackChip"))), 15000);
        // A click during the page's entrance can land beside the chip: wait until it stands still.
        QTRY_VERIFY_WITH_TIMEOUT(settled(), 15000);
        QVERIFY(static_cast<test::ViewWindow &>(m_view).click(m_view.item(QStringLiteral("trackChip"))));
        QTRY_COMPARE(m_view.location(),
                     QStringLiteral("/track/%1/LAB_ORDER/ORD-2026-001044").arg(QLatin1String(test::kDemoAgentId)));
        // The live walk: the agent's position arrives and the route's arrival time with it.
        QTRY_VERIFY_WITH_TIMEOUT(shownItem(m_view.find(QStringLiteral("arrivalCard"))), 15000);
    }

    // An icon button's tip in the app's own style: made on the pointer's first hover, its
    // label readable on its ground in both themes and at both widths (the window's
    // foreground, dark in the light theme, must not reach it). With VELTO_SCREENSHOT_DIR
    // set, each as a picture, once the welcome notification that comes over the bar after
    // the sign-in has gone (it lives five seconds).
    void iconButtonTipReads()
    {
        signIn(QString::fromLatin1(test::kDemoNewProviderUserName));
        QTRY_VERIFY_WITH_TIMEOUT(shownItem(m_view.find(QStringLiteral("labsEmpty"))), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(settled(), 15000);
        const auto notificationShown = [this] {
            for (QQuickItem *item : allItems(m_view.window()))
                if (item->objectName() == u"notificationCard" && item->isVisible())
                    return true;
            return false;
        };
        const auto restore = qScopeGuard([this] {
            Theme::instance()->setTheme(Theme::Light);
            m_view.window()->resize(1280, 800);
        });
        const bool pictures = !qEnvironmentVariableIsEmpty("VELTO_SCREENSHOT_DIR");
        if (pictures) {
            // Whether or not it came in time, the pictures wait until none shows.
            (void)QTest::qWaitFor(notificationShown, 10000);
            QTRY_VERIFY_WITH_TIMEOUT(!notificationShown(), 15000);
        }
        for (const int width : {1280, 420}) {
            for (const bool dark : {false, true}) {
                Theme::instance()->setTheme(dark ? Theme::Dark : Theme::Light);
                m_view.window()->resize(width, 800);
                QTest::mouseMove(m_view.window(), QPoint(width / 2, 400));
                QTRY_VERIFY_WITH_TIMEOUT(settled(), 15000);
                QQuickItem *refresh = nullptr;
                for (QQuickItem *item : allItems(m_view.window()))
                    if (item->objectName() == u"refreshButton" && item->isVisible() && item->width() > 0)
                        refresh = item;
                QVERIFY(refresh);
                QObject *hover = refresh->findChild<QObject *>(QStringLiteral("hoverToolTip"));
                QVERIFY(hover);
                const auto tip = [hover] { return hover->property("tip").value<QObject *>(); };
                QTest::mouseMove(m_view.window(),
                                 refresh->mapToScene(QPointF(refresh->width() / 2, refresh->height() / 2)).toPoint());
                QTRY_VERIFY(tip() && tip()->property("opened").toBool());
                // Its label reads on its ground in either theme.
                const QColor ink =
                    tip()->property("contentItem").value<QQuickItem *>()->property("color").value<QColor>();
                const QColor ground =
                    tip()->property("background").value<QQuickItem *>()->property("color").value<QColor>();
                QVERIFY2(ColorHelper::contrast(ink, ground) >= 4.5, qPrintable(ink.name() + " on " + ground.name()));
                if (pictures)
                    QVERIFY(
                        m_view.save(QStringLiteral("demo-refresh-tip-%1-%2").arg(width).arg(dark ? "dark" : "light")));
                QTest::mouseMove(m_view.window(), QPoint(width / 2, 400));
                QTRY_VERIFY(!tip()->property("visible").toBool());
            }
        }
    }

    // With VELTO_SCREENSHOT_DIR set: the empty labs list, the lab wizard it opens and the
    // tracker of the phlebotomist's collection, as the demo shows them.
    void screenshots()
    {
        if (qEnvironmentVariableIsEmpty("VELTO_SCREENSHOT_DIR"))
            QSKIP("VELTO_SCREENSHOT_DIR is not set");
        signIn(QString::fromLatin1(test::kDemoNewProviderUserName));
        QTRY_VERIFY_WITH_TIMEOUT(shownItem(m_view.find(QStringLiteral("labsEmpty"))), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(settled(), 15000);
        QVERIFY(m_view.save(QStringLiteral("demo-labs-empty")));
        m_view.click(m_view.item(QStringLiteral("emptyStateAction")));
        QTRY_VERIFY_WITH_TIMEOUT(shownItem(m_view.find(QStringLiteral("labSteps"))), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(settled(), 15000);
        QVERIFY(m_view.save(QStringLiteral("demo-lab-wizard")));
        cleanup();

        m_view.window()->resize(1280, 1600);
        signIn(QString::fromLatin1(test::kDemoPhlebotomistUserName));
        QTRY_COMPARE_WITH_TIMEOUT(m_view.location(), QStringLiteral("/labs/LAB-001"), 15000);
        Router::instance()->go(QStringLiteral("/labs/LAB-001/orders/ORD-2026-001044"));
        QTRY_VERIFY_WITH_TIMEOUT(shownItem(m_view.find(QStringLiteral("trackChip"))), 15000);
        // A click during the page's entrance can land beside the chip: wait until it stands still.
        QTRY_VERIFY_WITH_TIMEOUT(settled(), 15000);
        QVERIFY(static_cast<test::ViewWindow &>(m_view).click(m_view.item(QStringLiteral("trackChip"))));
        m_view.window()->resize(1280, 800);
        QTRY_VERIFY_WITH_TIMEOUT(shownItem(m_view.find(QStringLiteral("arrivalCard"))), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(settled(), 15000);
        QVERIFY(m_view.save(QStringLiteral("demo-tracker")));
    }
};

VELTO_TEST_MAIN(TestDemoWalk)
#include "tst_demo_walk.moc"

/*
 * Loads the application's main QML file into a real window and drives it through the router, the
 * keyboard and the mouse, checking which pages and popups appear. The router, the theme and the
 * root services are process-wide, so initTestCase() installs the fakes once, and init() resets the
 * fakes and the location before each test or data row. Each test then calls loadWindow() itself,
 * after setting whatever the start-up code will read, and cleanup() destroys the window and its
 * engine. Objects are found by their QML object names, and state that settles over time is polled.
 */
#include "find_named.h"
#include "fonts.h"
#include "preferences.h"
#include "root_services.h"
#include "router.h"
#include "test_main.h"
#include "theme.h"
#include "view_window.h"

#include <QPointer>
#include <QPromise>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <memory>
#include <stdexcept>

using velto::Router;

namespace {

// Answers the start-up update check with whatever `answer` holds at the time of the call, so a
// test must set it before loadWindow().
class FakeUpdateChecker : public velto::UpdateChecker
{
public:
    // None gives an empty optional, Optional and Mandatory give the same offer with a different
    // mandatory flag, and Failure gives a future that carries an exception.
    enum Answer { None, Optional, Mandatory, Failure };
    Answer answer = None;
    // One entry per call, so its size tells how often the check ran as well as for which version.
    QStringList versions;

    QFuture<std::optional<velto::UpdateOffer>> checkForUpdateAuto(const QString &version) override
    {
        versions << version;
        QPromise<std::optional<velto::UpdateOffer>> promise;
        // The promise is started, filled and finished before returning, so the caller gets a
        // completed future. Without finish() the promise would cancel the future when it is
        // destroyed at the end of this function.
        promise.start();
        if (answer == Failure)
            promise.setException(std::make_exception_ptr(std::runtime_error("no release service")));
        else if (answer != None)
            promise.addResult(velto::UpdateOffer{QVariantMap{{"latestVersion", "9.9.9"}}, answer == Mandatory});
        else
            promise.addResult(std::nullopt);
        promise.finish();
        return promise.future();
    }
};

// Opens no connection; it counts how often the root view's start-up asks for the channel.
class FakeRealtime : public velto::RealtimeChannel
{
public:
    int initialized = 0;
    void initialize() override { ++initialized; }
};

} // namespace

class TestRootView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void showsTheRoutedPages();
    void backAction_data();
    void backAction();
    void exitPrompt_data();
    void exitPrompt();
    void openPopupClosesFirst_data();
    void openPopupClosesFirst();
    void notFoundPushesDashboard();
    void notFoundGoesBack_data();
    void notFoundGoesBack();
    void unroutableLocationShowsWhy();
    void startupUpdateCheck_data();
    void startupUpdateCheck();
    void followsTheThemeChoice();

private:
    // Searches the current window, so it needs loadWindow() first. It gives null for a name that
    // is not there, which tests use to check that a page has been removed or a popup not yet made.
    QObject *find(const QString &name) { return findNamed(m_window, name); }
    QQuickItem *item(const QString &name) { return qobject_cast<QQuickItem *>(find(name)); }
    void click(QQuickItem *target);
    void loadWindow();
    // The window as a picture in VELTO_SCREENSHOT_DIR, when that is set.
    void saveIfAsked(const QString &name);

    QTemporaryDir m_dir;
    // The root services keep pointers to both fakes, so these are members that last through all
    // tests rather than locals of one.
    FakeUpdateChecker m_checker;
    FakeRealtime m_realtime;
    std::unique_ptr<QQmlEngine> m_engine;
    // The pointer clears itself when the window is destroyed, so cleanup() is harmless after a
    // test that failed before a window was made.
    QPointer<QQuickWindow> m_window;
};

void TestRootView::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Set before the first window is loaded, so that preferences are kept in the temporary
    // directory.
    velto::Preferences::setStorePath(m_dir.filePath("preferences.ini"));
    // The start-up check must pass on exactly this version; startupUpdateCheck() compares it.
    QCoreApplication::setApplicationVersion("1.2.3");
    QVERIFY(velto::loadApplicationFonts());

    // The update dialog is given as a URL, so a small QML item is written to a real file. It
    // declares `info` for the offer's data and has an implicit size for the popup to take; its
    // object name lets the test find it.
    QFile dialog(m_dir.filePath("UpdateDialog.qml"));
    QVERIFY(dialog.open(QIODevice::WriteOnly));
    dialog.write("import QtQuick\nItem { objectName: \"updateDialogContent\"; property var info;"
                 " implicitWidth: 200; implicitHeight: 100 }\n");
    // Closing flushes the text to disk before the QML engine reads the file.
    dialog.close();
    auto *services = velto::RootServices::instance();
    services->setUpdateChecker(&m_checker);
    services->setRealtimeChannel(&m_realtime);
    services->setUpdateDialog(QUrl::fromLocalFile(dialog.fileName()));
    // Theme changes apply without an animation, so colours and saved pictures do not catch a blend
    // of two themes.
    velto::Theme::instance()->setTransitionDuration(0);
}

// Qt Test runs this before every data row too. The router outlives the window, so without the
// reset a window would open at the location the previous row ended on.
void TestRootView::init()
{
    m_checker.answer = FakeUpdateChecker::None;
    m_checker.versions.clear();
    m_realtime.initialized = 0;
    Router::instance()->go("/");
}

void TestRootView::loadWindow()
{
    m_engine = std::make_unique<QQmlEngine>();
    m_engine->addImportPath("qrc:/qt/qml");
    QQmlComponent component(m_engine.get(), QUrl::fromLocalFile(VELTO_MAIN_QML));
    // create() hands the object to the caller, so the engine does not delete it; cleanup() does.
    // When creation fails the result is null and the component's error text tells why.
    QObject *root = component.create();
    QVERIFY2(root, qPrintable(component.errorString()));
    m_window = qobject_cast<QQuickWindow *>(root);
    QVERIFY(m_window);
    // Key and mouse events are sent to the window, so it must be on screen before a test goes on.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

// Takes four pictures, wide and narrow in both themes: "not-found-page" becomes
// "not-found-page-1280-light", "not-found-page-420-light" and so on. The height stays as it was.
void TestRootView::saveIfAsked(const QString &name)
{
    if (qEnvironmentVariableIsEmpty("VELTO_SCREENSHOT_DIR"))
        return;
    const QSize size = m_window->size();
    const struct
    {
        int width;
        velto::Theme::ThemeState theme;
        const char *suffix;
    } looks[] = {{1280, velto::Theme::Light, "1280-light"},
                 {420, velto::Theme::Light, "420-light"},
                 {1280, velto::Theme::Dark, "1280-dark"},
                 {420, velto::Theme::Dark, "420-dark"}};
    for (const auto &look : looks) {
        m_window->resize(look.width, size.height());
        velto::Theme::instance()->setTheme(look.theme);
        QVERIFY(velto::test::saveWindow(m_window, name + QLatin1Char('-') + QLatin1String(look.suffix)));
    }
    // The test goes on after the pictures, so the size and the light theme are put back; later
    // clicks and colour checks depend on them.
    m_window->resize(size);
    velto::Theme::instance()->setTheme(velto::Theme::Light);
}

// Also runs after a failed test. The window goes first, because its QML objects still use the
// engine.
void TestRootView::cleanup()
{
    delete m_window;
    m_engine.reset();
}

// Clicks the centre of an item once it is fully shown and standing still. An item of 100 by 40 at
// (200, 300) in the window is clicked at (250, 320).
void TestRootView::click(QQuickItem *target)
{
    QVERIFY(target);
    QTRY_VERIFY(target->isVisible() && target->opacity() == 1.0);
    // Let page transitions finish so that the target stands where it will be clicked.
    QTRY_VERIFY(!find("rootStack")->property("busy").toBool());
    // The inner stack exists only while a shell page is shown; on other pages there is nothing
    // more to wait for.
    if (QObject *shellStack = find("shellStack"))
        QTRY_VERIFY(!shellStack->property("busy").toBool());
    // The position is taken after the waits, since a page sliding in would move the item away from
    // it.
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(m_window, Qt::LeftButton, {}, centre.toPoint());
}

void TestRootView::showsTheRoutedPages()
{
    loadWindow();
    QCOMPARE(m_window->title(), QString("Velto Provider"));
    // init() set the counter to 0, so 1 means that loading the window started the channel exactly
    // once.
    QCOMPARE(m_realtime.initialized, 1);
    QTRY_VERIFY(item("splashScreen") && item("splashScreen")->isVisible());

    Router::instance()->go("/labs/7/orders/9");
    QTRY_VERIFY(item("placeholder:SingleOrderScreen") && item("placeholder:SingleOrderScreen")->isVisible());
    // A guarded pointer turns null if the shell is destroyed, so the later comparison cannot be
    // fooled by a new shell at the same address.
    QPointer<QObject> shell = find("mainScreen");
    QVERIFY(shell);
    // The old page stays until its transition ends, so its removal is polled for.
    QTRY_VERIFY(!find("splashScreen"));

    // Another destination keeps the shell page and shows the new page inside it.
    Router::instance()->go("/dashboard");
    QTRY_VERIFY(item("placeholder:ProviderDashboardScreen") &&
                item("placeholder:ProviderDashboardScreen")->isVisible());
    QCOMPARE(find("mainScreen"), shell.data());
    QTRY_VERIFY(!find("placeholder:SingleOrderScreen"));

    // A nested location shows only its deepest page, whether it replaces a page of the shell
    // or opens a new shell page; the pages under it stay hidden.
    const auto showsOnly = [&](const char *top, const char *below) {
        QTRY_VERIFY(item(top) && item(top)->isVisible());
        // During a transition both pages can be visible, so the lower one is checked after the
        // stack has come to rest.
        QTRY_VERIFY(!find("shellStack")->property("busy").toBool());
        QVERIFY(!item(below)->isVisible());
    };
    Router::instance()->go("/labs/7/orders");
    showsOnly("placeholder:LabOrdersScreen", "placeholder:SingleLabScreen");
    // Going to the sign-in page destroys the shell. The same location is then opened again, this
    // time with a new shell instead of replacing the dashboard in the old one.
    Router::instance()->go("/login");
    QTRY_VERIFY(!find("mainScreen"));
    Router::instance()->go("/labs/7/orders");
    showsOnly("placeholder:LabOrdersScreen", "placeholder:SingleLabScreen");
}

// Three triggers with two cases each and one pushed case make seven rows.
void TestRootView::backAction_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QStringList>("locations"); // gone to, then pushed
    QTest::addColumn<QString>("expected");      // location after back; empty: asks to exit

    for (const char *trigger : {"Esc", "Alt+Left", "mouse back"}) {
        QTest::addRow("%s at the root asks", trigger) << trigger << QStringList{"/login"} << QString();
        // The location is reached with a single go(), without any push: "/labs/7/orders/9" must
        // bring the pages above it along, so that back leads to "/labs/7/orders".
        QTest::addRow("%s on a deeper page pops", trigger)
            << trigger << QStringList{"/labs/7/orders/9"} << "/labs/7/orders";
    }
    QTest::newRow("pushed page pops") << "Esc" << QStringList{"/login", "/signup"} << "/login";
}

void TestRootView::backAction()
{
    QFETCH(QString, trigger);
    QFETCH(QStringList, locations);
    QFETCH(QString, expected);

    loadWindow();
    // The first location replaces everything and the others are pushed onto it: {"/login",
    // "/signup"} goes to "/login" and then pushes "/signup".
    Router::instance()->go(locations.takeFirst());
    for (const QString &pushed : locations)
        Router::instance()->push(pushed);
    // Asking to exit must not move the router, so the location before the key press is kept for
    // comparison.
    const QString before = Router::instance()->currentLocation();

    if (trigger == "Esc")
        QTest::keyClick(m_window, Qt::Key_Escape);
    else if (trigger == "Alt+Left")
        QTest::keyClick(m_window, Qt::Key_Left, Qt::AltModifier);
    else
        QTest::mouseClick(m_window, Qt::BackButton, {}, QPoint(50, 300));

    // The exit question is made when first asked.
    QObject *dialog = find("exitDialog");
    if (expected.isEmpty()) {
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("opened").toBool());
        QCOMPARE(Router::instance()->currentLocation(), before);
    } else {
        QCOMPARE(Router::instance()->currentLocation(), expected);
        // After a pop the question may not exist at all, or may exist unseen; both are accepted.
        QVERIFY(!dialog || !dialog->property("visible").toBool());
    }
}

void TestRootView::exitPrompt_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("quits");
    QTest::newRow("no") << "exitNo" << false;
    QTest::newRow("yes") << "exitYes" << true;
    QTest::newRow("dismissed with Esc") << "Esc" << false;
}

void TestRootView::exitPrompt()
{
    QFETCH(QString, answer);
    QFETCH(bool, quits);

    loadWindow();
    // Qt.quit() in QML emits this signal. A plain QQmlEngine does not connect it to the
    // application, so the test run goes on and the signal can be counted. The engine is made by
    // loadWindow(), so the spy has to come after it.
    QSignalSpy quitSpy(m_engine.get(), &QQmlEngine::quit);
    // init() left the router at "/", where there is no page to pop, so Esc brings up the question.
    QTest::keyClick(m_window, Qt::Key_Escape);
    QObject *dialog = find("exitDialog");
    QTRY_VERIFY(dialog->property("opened").toBool());

    // The same key now meets an open dialog: it has to close it as a "no", neither quitting nor
    // asking again.
    if (answer == "Esc")
        QTest::keyClick(m_window, Qt::Key_Escape);
    else
        click(item(answer));
    QTRY_VERIFY(!dialog->property("visible").toBool());
    QCOMPARE(quitSpy.count(), quits ? 1 : 0);
    QCOMPARE(Router::instance()->currentLocation(), QString("/"));
}

void TestRootView::openPopupClosesFirst_data()
{
    QTest::addColumn<bool>("altLeft");
    QTest::newRow("Esc") << false;
    QTest::newRow("Alt+Left") << true;
}

void TestRootView::openPopupClosesFirst()
{
    QFETCH(bool, altLeft);
    loadWindow();
    // A page with the app bar (and its theme menu) above another: back could pop.
    Router::instance()->go("/dashboard");
    Router::instance()->push("/pharmacies");
    // The top page's theme switcher makes its menu on the first press.
    QTRY_VERIFY(item("pharmaciesScreen") && item("pharmaciesScreen")->isVisible());
    // Searched from the top page down, so that a switcher elsewhere in the window is not taken by
    // mistake.
    QObject *switcher = findNamed(item("pharmaciesScreen"), "themeSwitcher");
    QVERIFY(switcher);
    QVERIFY(!find("themeMenu"));
    click(qobject_cast<QQuickItem *>(switcher));
    QObject *menu = find("themeMenu");
    QVERIFY(menu);
    QTRY_VERIFY(menu->property("opened").toBool());

    if (altLeft)
        QTest::keyClick(m_window, Qt::Key_Left, Qt::AltModifier);
    else
        QTest::keyClick(m_window, Qt::Key_Escape);
    QTRY_VERIFY(!menu->property("visible").toBool());
    // Had the key also reached the back action, the location would now be "/dashboard".
    QCOMPARE(Router::instance()->currentLocation(), QString("/pharmacies"));
    // The exit question is made when first asked: here it was never asked.
    QObject *exitDialog = find("exitDialog");
    QVERIFY(!exitDialog || !exitDialog->property("visible").toBool());
}

void TestRootView::notFoundPushesDashboard()
{
    // The page takes the arguments every routed page is given.
    velto::test::failOnQmlErrors();
    loadWindow();
    Router::instance()->go("/labs/7/archive");
    QTRY_VERIFY(item("goToDashboard"));
    // Its bar is as high as the app's other bars.
    QCOMPARE(item("notFoundPage")->property("header").value<QQuickItem *>()->height(), 56.0);
    saveIfAsked(QStringLiteral("not-found-page"));
    click(item("goToDashboard"));
    QCOMPARE(Router::instance()->currentLocation(), QString("/dashboard"));
    QTRY_VERIFY(item("placeholder:ProviderDashboardScreen") &&
                item("placeholder:ProviderDashboardScreen")->isVisible());

    // Going back to the unknown location shows that the button pushed the dashboard on top instead
    // of replacing the page.
    QTest::keyClick(m_window, Qt::Key_Escape);
    QCOMPARE(Router::instance()->currentLocation(), QString("/labs/7/archive"));
    QTRY_VERIFY(item("notFoundPage") && item("notFoundPage")->isVisible());
}

void TestRootView::notFoundGoesBack_data()
{
    // In the first two rows the Back button gets the focus by Tab and the key then presses it. In
    // the other two the key goes to the window with the focus wherever the page put it.
    QTest::addColumn<bool>("tabToBack"); // else the key alone
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Tab to Back, Space") << true << int(Qt::Key_Space) << int(Qt::NoModifier);
    QTest::newRow("Tab to Back, Enter") << true << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("Esc") << false << int(Qt::Key_Escape) << int(Qt::NoModifier);
    QTest::newRow("Alt+Left") << false << int(Qt::Key_Left) << int(Qt::AltModifier);
}

// A link that leads nowhere pushes the not-found page over the whole window: the user
// gets back to the page under it by keys alone.
void TestRootView::notFoundGoesBack()
{
    QFETCH(bool, tabToBack);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    loadWindow();
    Router::instance()->go("/labs/7/orders");
    QTRY_VERIFY(item("placeholder:LabOrdersScreen") && item("placeholder:LabOrdersScreen")->isVisible());
    Router::instance()->push("/labs/7/tasks");
    QTRY_VERIFY(item("notFoundPage") && item("notFoundPage")->isVisible());
    // The focus may still change while the page is coming in, so tabbing starts after the
    // transition.
    QTRY_VERIFY(!find("rootStack")->property("busy").toBool());
    if (tabToBack) {
        QQuickItem *back = item("notFoundBack");
        QVERIFY(back && back->isVisible());
        // Ten steps are the limit, so a button that Tab cannot reach fails the comparison below
        // instead of looping forever.
        for (int i = 0; i < 10 && m_window->activeFocusItem() != back; ++i)
            QTest::keyClick(m_window, Qt::Key_Tab);
        QCOMPARE(m_window->activeFocusItem(), back);
        // Taken in one of the two Tab rows; the other would write the same pictures over again.
        if (key == Qt::Key_Space)
            saveIfAsked(QStringLiteral("not-found-page-pushed"));
    }
    QTest::keyClick(m_window, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTRY_COMPARE(Router::instance()->currentLocation(), QString("/labs/7/orders"));
    QTRY_VERIFY(item("placeholder:LabOrdersScreen") && item("placeholder:LabOrdersScreen")->isVisible());
}

// A location that is no path at all shows the router's own page with the reason.
void TestRootView::unroutableLocationShowsWhy()
{
    velto::test::failOnQmlErrors();
    loadWindow();
    // Without the leading slash this is no path, unlike "/labs/7/archive", which is a path without
    // a page and gets the not-found page.
    Router::instance()->go("labs/7");
    QTRY_VERIFY(item("routerErrorPage") && item("routerErrorPage")->isVisible());
    QQuickItem *why = item("routerErrorText");
    QVERIFY(why);
    QCOMPARE(why->property("text").toString(), QStringLiteral("No route for location: labs/7"));
    saveIfAsked(QStringLiteral("router-error-page"));
}

void TestRootView::startupUpdateCheck_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("closesOnTapOutside");
    QTest::newRow("no update") << int(FakeUpdateChecker::None) << false << false;
    QTest::newRow("failed check") << int(FakeUpdateChecker::Failure) << false << false;
    QTest::newRow("optional update") << int(FakeUpdateChecker::Optional) << true << true;
    QTest::newRow("mandatory update") << int(FakeUpdateChecker::Mandatory) << true << false;
}

void TestRootView::startupUpdateCheck()
{
    QFETCH(int, answer);
    QFETCH(bool, shown);
    QFETCH(bool, closesOnTapOutside);

    // The root view asks during start-up, so the answer has to be in place before the window is
    // loaded.
    m_checker.answer = FakeUpdateChecker::Answer(answer);
    loadWindow();
    QTRY_COMPARE(m_checker.versions, QStringList{"1.2.3"});
    // The popup is made with the first offer.
    if (!shown) {
        // There is no event to wait for when nothing is to appear, so the popup gets 50 ms in
        // which it could wrongly open. A failed check must look the same as no update.
        QTest::qWait(50);
        QObject *popup = find("updatePopup");
        QVERIFY(!popup || !popup->property("visible").toBool());
        return;
    }
    QTRY_VERIFY(find("updatePopup") && find("updatePopup")->property("opened").toBool());
    QObject *popup = find("updatePopup");
    QVERIFY(find("updateDialogContent"));
    // A point near the window's corner, outside the dialog. The tap closes an optional offer; a
    // mandatory one has to survive both this tap and the Esc below.
    QTest::mouseClick(m_window, Qt::LeftButton, {}, QPoint(5, 5));
    if (closesOnTapOutside) {
        QTRY_VERIFY(!popup->property("visible").toBool());
    } else {
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTest::qWait(50);
        QVERIFY(popup->property("opened").toBool());
    }
    // Neither showing nor dismissing the offer may start a second check.
    QCOMPARE(m_checker.versions.size(), 1);
}

void TestRootView::followsTheThemeChoice()
{
    loadWindow();
    velto::Theme *theme = velto::Theme::instance();
    QCOMPARE(m_window->color(), velto::lightThemeColors().scaffoldBackground);
    theme->setTheme(velto::Theme::Dark);
    QTRY_COMPARE(m_window->color(), velto::darkThemeColors().scaffoldBackground);
    // Besides checking the way back, this leaves the shared theme light; init() does not reset it.
    theme->setTheme(velto::Theme::Light);
    QTRY_COMPARE(m_window->color(), velto::lightThemeColors().scaffoldBackground);
}

VELTO_TEST_MAIN(TestRootView)
#include "tst_root_view.moc"

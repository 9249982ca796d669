#include "app_start.h"
#include "find_named.h"
#include "fonts.h"
#include "local_storage.h"
#include "preferences.h"
#include "router.h"
#include "test_main.h"

#include "async_wait.h"

#include <QFile>
#include <QFontDatabase>
#include <QJsonObject>
#include <QPluginLoader>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

// The program's start as main() runs it: the root window from the built-in view, the
// fonts no start page shows left until the start leaves its pages, a missing environment
// file refused, Qt.quit() / Qt.exit() ending the application, and
// each QML plugin linked in listed once.
class TestAppStart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // First: those fonts are loaded once a process, and a window drawn whole loads them too.
    void loadsTheRemainingFontsOffTheStartPages();
    void refusesAMissingEnvironmentFile();
    void makesTheRootWindow();
    void quitAndExitEndTheApplication_data();
    void quitAndExitEndTheApplication();
    void listsEachQmlPluginOnce();

private:
    // The window made from `envFile`, or null with the failure in `error`.
    std::unique_ptr<QQuickWindow> load(QQmlEngine &engine, const QString &envFile, QString *error = nullptr);

    QTemporaryDir m_dir;
    QString m_envFile;
};

void TestAppStart::initTestCase()
{
    QVERIFY(m_dir.isValid());
    velto::Preferences::setStorePath(m_dir.filePath("prefs.ini"));
    velto::LocalStorage::setProtectedStoreService("VeltoAppStartTest");
    m_envFile = m_dir.filePath(".env.production");
    QFile env(m_envFile);
    QVERIFY(env.open(QIODevice::WriteOnly));
    env.write("API_BASE_URL=http://127.0.0.1:9\nWEBSOCKET_URL=ws://127.0.0.1:9\n");
    env.close();
    velto::prepareApplication();
}

// Ends as the program does, through the application's loop, whose end waits for the
// fonts still registering: a run of a single quick test ended before they were in, and the
// registration outlived the application.
void TestAppStart::cleanupTestCase()
{
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
}

std::unique_ptr<QQuickWindow> TestAppStart::load(QQmlEngine &engine, const QString &envFile, QString *error)
{
    std::unique_ptr<QQuickWindow> window;
    bool done = false;
    velto::loadRootView(engine, envFile)
        .then(this,
              [&](QQuickWindow *made) {
                  window.reset(made);
                  done = true;
              })
        .onFailed(this, [&](const std::exception &e) {
            if (error)
                *error = QString::fromUtf8(e.what());
            done = true;
        });
    velto::test::mustCome(QTest::qWaitFor([&] { return done; }, 20000), "the root view to be made or refused");
    return window;
}

// Registering a font empties every font cache: on the start's pages it would have them make
// their texts' engines again before they are whole; any other page needs the fonts at once.
void TestAppStart::loadsTheRemainingFontsOffTheStartPages()
{
    QQmlEngine engine;
    const auto window = load(engine, m_envFile);
    QVERIFY(window);
    // Undrawn, so that the sign-in page's own preparation (after its first whole frame)
    // stays out of it.
    window->hide();
    velto::Router *router = velto::Router::instance();
    // The router outlives the window: the next window starts where the program starts.
    const auto restart = qScopeGuard([router] { router->go("/"); });
    for (const QString location : {"/login", "/login?next=%2Fdashboard", "/"}) {
        router->go(location);
        QCOMPARE(router->currentLocation(), location);
        QVERIFY2(!velto::remainingFontsLoaded(), qPrintable(location));
    }
    router->go("/signup");
    QCOMPARE(router->currentLocation(), QString("/signup"));
    QVERIFY(velto::remainingFontsLoaded());
}

void TestAppStart::refusesAMissingEnvironmentFile()
{
    QQmlEngine engine;
    QString error;
    const auto window = load(engine, m_dir.filePath("missing.env"), &error);
    QVERIFY(!window);
    QVERIFY2(!error.isEmpty(), "a missing environment file must fail the start");
}

void TestAppStart::makesTheRootWindow()
{
    // Every routed page takes the query its frame hands it.
    velto::test::failOnQmlErrors();
    QQmlEngine engine;
    QString error;
    const auto window = load(engine, m_envFile, &error);
    QVERIFY2(window, qPrintable(error));
    QCOMPARE(window->objectName(), QString("rootWindow"));
    // The first page is the splash page, drawn in the built-in fonts.
    QTRY_VERIFY(findNamed(window.get(), "splashScreen"));
    QVERIFY(QFontDatabase::families().contains("Inter"));
}

void TestAppStart::quitAndExitEndTheApplication_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<int>("code");
    QTest::newRow("Qt.quit()") << "Qt.quit()" << 0;
    QTest::newRow("Qt.exit(3)") << "Qt.exit(3)" << 3;
}

void TestAppStart::quitAndExitEndTheApplication()
{
    QFETCH(QString, call);
    QFETCH(int, code);
    QQmlEngine engine;
    const auto window = load(engine, m_envFile);
    QVERIFY(window);
    // The exit question's "Yes" calls Qt.quit(): it must end the application's loop.
    QTimer::singleShot(0, &engine, [&engine, call] { engine.evaluate(call); });
    QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(-99); });
    QCOMPARE(QCoreApplication::exec(), code);
}

// Each lookup of a plugin by key reads the metadata of every static plugin listed, and
// the accessibility layer makes one for each new class behind an item with Accessible
// properties: a plugin imported twice doubles that work at every start.
void TestAppStart::listsEachQmlPluginOnce()
{
    QStringList ours;
    for (const QStaticPlugin &plugin : QPluginLoader::staticPlugins()) {
        const QString name = plugin.metaData().value(QStringLiteral("className")).toString();
        if (name.startsWith(QLatin1String("Velto_")))
            ours.append(name);
    }
    QVERIFY2(ours.contains(QStringLiteral("Velto_AppPlugin")), qPrintable(ours.join(u' ')));
    QVERIFY2(ours.contains(QStringLiteral("Velto_OrdersPlugin")), qPrintable(ours.join(u' ')));
    const qsizetype listed = ours.size();
    ours.removeDuplicates();
    QCOMPARE(listed, ours.size());
}

VELTO_TEST_MAIN(TestAppStart)
#include "tst_app_start.moc"

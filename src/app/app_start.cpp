#include "app_start.h"

#include "app_config.h"
#include "feature_screens.h"
#include "fonts.h"
#include "keyboard_paths.h"
#include "local_storage.h"
#include "login_screen_controller.h"
#include "router.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPromise>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>
#include <QUrl>

#include <future>
#include <memory>
#include <stdexcept>

namespace velto {

namespace {

// The fonts of the start's pages, registered on a worker thread while the root view's types
// load on the engine's loader thread; the window is made only once they are in. The others
// follow the first frame.
std::future<bool> &fontsRegistered()
{
    static std::future<bool> registered;
    return registered;
}

void waitForFonts()
{
    if (fontsRegistered().valid())
        fontsRegistered().get();
}

// Asks the loader thread for the start page's file and the sign-in page's (the engine keeps
// them). Asked once the root view's file is in, they load while the root view is made;
// asked by the router, each would stop the UI thread until the loader had it. The sign-in
// page is the start's second page when no session is stored; with one, the session's
// refresh round trip outlasts its loading.
void loadStartPages(QQmlEngine &engine)
{
    for (const QString &screen : {QStringLiteral("SplashScreen"), QStringLiteral("LoginScreen")})
        new QQmlComponent(&engine, Router::pageFor(screen), QQmlComponent::Asynchronous, &engine);
}

// The fonts no start page shows, registered when the start leaves its pages ("/" and the
// sign-in page, which registers them itself once it is drawn whole) and before any other
// page's frame. Registering a font empties every font cache and has every text laid out
// again: done at the first frame, it made the sign-in page's font engines and glyphs
// twice more before the page was whole.
void registerRemainingFontsOffTheStartPages()
{
    Router *router = Router::instance();
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(router, &Router::currentLocationChanged, router, [router, connection] {
        const QString path = router->currentLocation().section(u'?', 0, 0);
        if (path == QLatin1String("/") || path == QLatin1String("/login"))
            return;
        QObject::disconnect(*connection);
        loadRemainingFonts();
    });
}

} // namespace

void prepareApplication()
{
    QQuickStyle::setStyle(QStringLiteral("Material"));
    // Dates and numbers read as in the United States whatever the machine's locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    fontsRegistered() = std::async(std::launch::async, [] { return loadStartFonts(); });
    useBodyFontByDefault();
    // The font database goes with the application object: a start that fails at once
    // (an unreadable environment file) must not end the program while they register.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] { waitForFonts(); });
    // The start's first steps read the stored tokens; asked now, the protected store answers
    // while the root view loads, and the start page decides before its first frame.
    LocalStorage::getToken();
    LocalStorage::getRefreshToken();
    registerFeatureScreens();
    KeyboardPaths::install();
}

QFuture<QQuickWindow *> loadRootView(QQmlEngine &engine, const QString &envFile)
{
    // A plain engine, not the application engine: that one passes every URL the views
    // load through a file selector, which looks each one up in every resource tree of the
    // program, and it looks for translations the program has none of; together a good
    // part of the time to the first frame.
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QObject::connect(&engine, &QQmlEngine::quit, QCoreApplication::instance(), &QCoreApplication::quit,
                     Qt::QueuedConnection);
    QObject::connect(&engine, &QQmlEngine::exit, QCoreApplication::instance(), &QCoreApplication::exit,
                     Qt::QueuedConnection);
    return AppConfig::instance()
        .load(envFile)
        .then(&engine,
              [&engine] {
                  auto promise = std::make_shared<QPromise<QQuickWindow *>>();
                  promise->start();
                  // Loaded on the engine's loader thread, beside the fonts and the store.
                  auto *component = new QQmlComponent(&engine,
                                                      QUrl(QStringLiteral("qrc:/qt/qml/Velto/App/qml/Main.qml")),
                                                      QQmlComponent::Asynchronous, &engine);
                  const auto make = [component, promise] {
                      if (component->isLoading() || promise->future().isFinished())
                          return;
                      waitForFonts();
                      QObject *root = nullptr;
                      if (component->isReady()) {
                          loadStartPages(*component->engine());
                          root = component->create();
                      }
                      if (auto *window = qobject_cast<QQuickWindow *>(root)) {
                          registerRemainingFontsOffTheStartPages();
                          promise->addResult(window);
                      } else {
                          delete root;
                          promise->setException(std::make_exception_ptr(std::runtime_error(
                              ("The root view could not be made: " + component->errorString()).toStdString())));
                      }
                      promise->finish();
                      component->deleteLater();
                  };
                  QObject::connect(component, &QQmlComponent::statusChanged, component, make);
                  // While the loader thread loads the view, this thread makes the font
                  // engines of the sign-in page's texts (each a fontconfig match), which
                  // the page's first frame would otherwise make one after another.
                  QTimer::singleShot(0, component, [] {
                      waitForFonts();
                      loadFontEngines(LoginScreenController::pageFonts());
                  });
                  make();
                  return promise->future();
              })
        .unwrap();
}

} // namespace velto

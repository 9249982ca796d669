#include <QApplication>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QtQml/QQmlExtensionPlugin>

#include "app_config.h"
#include "app_context.h"
#include "desktop_update_checker.h"
#include "environment.h"
#include "fonts.h"
#include "router.h"
#include "websocket_service.h"

Q_IMPORT_QML_PLUGIN(Velto_CorePlugin)
Q_IMPORT_QML_PLUGIN(Velto_DomainPlugin)
Q_IMPORT_QML_PLUGIN(Velto_ShellPlugin)
#ifdef VELTO_WITH_ORDERS
#include "order_screens.h"
Q_IMPORT_QML_PLUGIN(Velto_OrdersPlugin)
#endif

int main(int argc, char *argv[])
{
    // A widgets application: the chart views need one.
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Velto"));
    QCoreApplication::setApplicationName(QStringLiteral("VeltoProvider"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELTO_VERSION));
    QQuickStyle::setStyle(QStringLiteral("Material"));
    // Dates and numbers read as in the United States whatever the machine's locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    velto::loadApplicationFonts();

    velto::AppContext context(velto::Router::instance(), velto::WebSocketService::instance());
    context.publish();
#ifdef VELTO_WITH_ORDERS
    velto::registerOrderScreens();
#endif
    velto::DesktopUpdateChecker::install(velto::RootServices::instance());

    QQmlApplicationEngine engine;
    // The QML modules are built into the program under this path.
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreationFailed, &app,
                     [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);

    // The root view starts once the environment file and the stored configuration are
    // read; without the environment file the app cannot reach its backend and stops.
    velto::AppConfig::instance()
        .load(velto::Environment::resolvePath(app.arguments()))
        .then(&app, [&engine] {
            // The first page is the splash page: it checks the stored session and lands.
            engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Velto/App/qml/Main.qml")));
        })
        .onFailed(&app, [&app](const std::exception &e) {
            qCritical().noquote() << e.what();
            // Queued: this may run before the event loop has started.
            QMetaObject::invokeMethod(&app, [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
        });
    return app.exec();
}

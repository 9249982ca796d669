#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>

#include "app_context.h"
#include "app_start.h"
#include "desktop_update_checker.h"
#include "environment.h"
#include "future_helper.h"
#include "root_services.h"
#include "router.h"
#include "websocket_service.h"

#include <memory>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Velto"));
    QCoreApplication::setApplicationName(QStringLiteral("VeltoProvider"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELTO_VERSION));
    velto::prepareApplication();

    velto::AppContext context(velto::Router::instance(), velto::WebSocketService::instance());
    context.publish();
    velto::DesktopUpdateChecker::install(velto::RootServices::instance());

    QQmlEngine engine;
    // Declared after the engine: the window goes first.
    std::unique_ptr<QQuickWindow> window;
    // The first page is the splash page: it checks the stored session and lands.
    velto::continueWith(
        velto::loadRootView(engine, velto::Environment::resolvePath(app.arguments())), &app,
        [&window](QQuickWindow *root) { window.reset(root); },
        [](const std::exception &e) {
            qCritical().noquote() << e.what();
            // Queued: this may run before the event loop has started.
            QMetaObject::invokeMethod(
                qApp, [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
        });
    return app.exec();
}

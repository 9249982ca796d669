#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QtQml/QQmlExtensionPlugin>

#include "app_config.h"
#include "environment.h"

Q_IMPORT_QML_PLUGIN(Velto_CorePlugin)
Q_IMPORT_QML_PLUGIN(Velto_DomainPlugin)

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Velto"));
    QCoreApplication::setApplicationName(QStringLiteral("VeltoProvider"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELTO_VERSION));
    QQuickStyle::setStyle(QStringLiteral("Material"));

    QQmlApplicationEngine engine;
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreationFailed, &app,
                     [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);

    // The root view starts once the environment file and the stored configuration are
    // read; without the environment file the app cannot reach its backend and stops.
    velto::AppConfig::instance()
        .load(velto::Environment::resolvePath(app.arguments()))
        .then(&app, [&engine] { engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Velto/App/qml/Main.qml"))); })
        .onFailed(&app, [&app](const std::exception &e) {
            qCritical().noquote() << e.what();
            // Queued: this may run before the event loop has started.
            QMetaObject::invokeMethod(&app, [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
        });
    return app.exec();
}

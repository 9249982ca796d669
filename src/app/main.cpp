#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QtQml/QQmlExtensionPlugin>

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

    QString error;
    if (!velto::Environment::load(velto::Environment::resolvePath(app.arguments()), &error)) {
        qCritical().noquote() << error;
        return 1;
    }

    QQmlApplicationEngine engine;
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreationFailed, &app,
                     [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Velto/App/qml/Main.qml")));
    return app.exec();
}

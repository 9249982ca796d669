/*
 * Registers the QML page of each lab screen with the router under its screen name; this has to run
 * before the router is asked for one of these names.
 */
#include "lab_screens.h"

#include "router.h"

#include <QUrl>

namespace velto {

void registerLabScreens()
{
    Router::registerScreen(QStringLiteral("LabsScreen"),
                           QUrl(QStringLiteral("qrc:/qt/qml/Velto/Labs/qml/LabsScreen.qml")));
    Router::registerScreen(QStringLiteral("CreateLabScreen"),
                           QUrl(QStringLiteral("qrc:/qt/qml/Velto/Labs/qml/CreateLabScreen.qml")));
    Router::registerScreen(QStringLiteral("EditLabScreen"),
                           QUrl(QStringLiteral("qrc:/qt/qml/Velto/Labs/qml/EditLabScreen.qml")));
}

} // namespace velto

/*
 * Ties the route name LabSettingsScreen to the QML page bundled in the application's resources.
 */
#include "settings_screens.h"

#include "router.h"

#include <QUrl>

namespace velto {

void registerSettingsScreens()
{
    Router::registerScreen(QStringLiteral("LabSettingsScreen"),
                           QUrl(QStringLiteral("qrc:/qt/qml/Velto/Settings/qml/LabSettingsScreen.qml")));
}

} // namespace velto

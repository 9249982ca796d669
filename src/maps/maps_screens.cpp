#include "maps_screens.h"

#include "router.h"

namespace velto {

void registerMapScreens()
{
    Router::registerScreen(QStringLiteral("LocationTrackerScreen"),
                           QUrl(QStringLiteral("qrc:/qt/qml/Velto/Maps/qml/LocationTrackerScreen.qml")));
}

} // namespace velto

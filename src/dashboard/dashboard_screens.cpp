#include "dashboard_screens.h"

#include "router.h"

#include <QUrl>

namespace velto {

void registerDashboardScreens()
{
    Router::registerScreen(QStringLiteral("SingleLabScreen"),
                           QUrl(QStringLiteral("qrc:/qt/qml/Velto/Dashboard/qml/SingleLabScreen.qml")));
    Router::registerScreen(QStringLiteral("ProviderDashboardScreen"),
                           QUrl(QStringLiteral("qrc:/qt/qml/Velto/Dashboard/qml/ProviderDashboardScreen.qml")));
}

} // namespace velto

#include "dashboard_screens.h"

#include "dashboard_api.h"
#include "router.h"

#include <QUrl>

namespace velto {

void registerDashboardScreens()
{
    Router::registerScreen(QStringLiteral("SingleLabScreen"),
                           QUrl(QStringLiteral("qrc:/qt/qml/Velto/Dashboard/qml/SingleLabScreen.qml")));
    // The lab home's first request leaves as soon as its location is known.
    Router::registerPrefetch(QStringLiteral("SingleLabScreen"), [](const QVariantMap &arguments) {
        DashboardApi::prefetchLabDashboard(arguments.value(QStringLiteral("labId")).toString());
    });
    Router::registerScreen(QStringLiteral("ProviderDashboardScreen"),
                           QUrl(QStringLiteral("qrc:/qt/qml/Velto/Dashboard/qml/ProviderDashboardScreen.qml")));
}

} // namespace velto

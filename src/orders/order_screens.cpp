#include "order_screens.h"

#include "router.h"

#include <QUrl>

namespace velto {

void registerOrderScreens()
{
    Router::registerScreen(QStringLiteral("LabOrdersScreen"),
                           QUrl(QStringLiteral("qrc:/qt/qml/Velto/Orders/qml/LabOrdersScreen.qml")));
    Router::registerScreen(QStringLiteral("SingleOrderScreen"),
                           QUrl(QStringLiteral("qrc:/qt/qml/Velto/Orders/qml/SingleOrderScreen.qml")));
}

} // namespace velto

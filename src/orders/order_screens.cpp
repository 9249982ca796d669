/*
 * Pairs two screen names with their QML pages in the Qt resources. The card's text styles are
 * handed over as a function, so cardStyles is not called here.
 */
#include "order_screens.h"

#include "fonts.h"
#include "lab_orders_screen_controller.h"
#include "router.h"

#include <QUrl>

namespace velto {

void registerOrderScreens()
{
    Router::registerScreen(QStringLiteral("LabOrdersScreen"),
                           QUrl(QStringLiteral("qrc:/qt/qml/Velto/Orders/qml/LabOrdersScreen.qml")));
    Router::registerScreen(QStringLiteral("SingleOrderScreen"),
                           QUrl(QStringLiteral("qrc:/qt/qml/Velto/Orders/qml/SingleOrderScreen.qml")));
    registerTextStyles(&LabOrdersScreenController::cardStyles);
}

} // namespace velto

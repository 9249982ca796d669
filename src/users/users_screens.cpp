/*
 * Ties the screen name "LabUsersScreen" to its QML page, given as a qrc URL.
 */
#include "users_screens.h"

#include "router.h"

#include <QUrl>

namespace velto {

void registerUserScreens()
{
    Router::registerScreen(QStringLiteral("LabUsersScreen"),
                           QUrl(QStringLiteral("qrc:/qt/qml/Velto/Users/qml/LabUsersScreen.qml")));
}

} // namespace velto

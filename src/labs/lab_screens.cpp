#include "lab_screens.h"

#include "router.h"

#include <QUrl>

namespace velto {

void registerLabScreens()
{
    Router::registerScreen(QStringLiteral("LabsScreen"), QUrl(QStringLiteral("qrc:/qt/qml/Velto/Labs/qml/LabsScreen.qml")));
}

} // namespace velto

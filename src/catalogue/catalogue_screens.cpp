/*
 * Binds three screen names to the QML pages in the program's resources and registers the text
 * styles of the test cards.
 */
#include "catalogue_screens.h"

#include "fonts.h"
#include "lab_tests_screen_controller.h"
#include "router.h"

#include <QUrl>

namespace velto {

void registerCatalogueScreens()
{
    Router::registerScreen(QStringLiteral("LabTestsScreen"),
                           QUrl(QStringLiteral("qrc:/qt/qml/Velto/Catalogue/qml/LabTestsScreen.qml")));
    Router::registerScreen(QStringLiteral("SingleTestScreen"),
                           QUrl(QStringLiteral("qrc:/qt/qml/Velto/Catalogue/qml/SingleTestScreen.qml")));
    Router::registerScreen(QStringLiteral("BulkMappingScreen"),
                           QUrl(QStringLiteral("qrc:/qt/qml/Velto/Catalogue/qml/BulkMappingScreen.qml")));
    // Passes the function itself, not its result, so the styles are made by whoever calls it.
    registerTextStyles(&LabTestsScreenController::cardStyles);
}

} // namespace velto

#include "maps_screens.h"

#include "app_context.h"
#include "position_reporter_agent.h"
#include "router.h"

#include <QCoreApplication>

namespace velto {

void registerMapScreens()
{
    Router::registerScreen(QStringLiteral("LocationTrackerScreen"),
                           QUrl(QStringLiteral("qrc:/qt/qml/Velto/Maps/qml/LocationTrackerScreen.qml")));
    // Screens are registered before the application publishes its context; the position
    // reporter joins that context at the first turn of the event loop, before any session
    // starts, and ends with it.
    if (auto *app = QCoreApplication::instance()) {
        QMetaObject::invokeMethod(
            app,
            [] {
                if (AppContext *context = AppContext::current())
                    new PositionReporterAgent(context->capabilities(), context);
            },
            Qt::QueuedConnection);
    }
}

} // namespace velto

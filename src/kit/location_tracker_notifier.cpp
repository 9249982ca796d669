/*
 * Caches the tracking preference in one object shared by C++ and QML; checkTrackingStatus() is
 * what rereads it, and runningChanged fires only when the value differs.
 */
#include "location_tracker_notifier.h"

#include "preferences.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QSettings>

namespace velto {

LocationTrackerNotifier::LocationTrackerNotifier(QObject *parent) : QObject(parent) {}

LocationTrackerNotifier *LocationTrackerNotifier::instance()
{
    static LocationTrackerNotifier *notifier = new LocationTrackerNotifier(QCoreApplication::instance());
    return notifier;
}

LocationTrackerNotifier *LocationTrackerNotifier::create(QQmlEngine *, QJSEngine *)
{
    LocationTrackerNotifier *notifier = instance();
    // Otherwise the QML engine would take ownership of an object that C++ callers share and the
    // application already parents.
    QQmlEngine::setObjectOwnership(notifier, QQmlEngine::CppOwnership);
    return notifier;
}

bool LocationTrackerNotifier::checkTrackingStatus()
{
    const bool running = Preferences::open()->value(QLatin1String(preferenceKey), false).toBool();
    if (running != m_running) {
        m_running = running;
        emit runningChanged();
    }
    return running;
}

} // namespace velto

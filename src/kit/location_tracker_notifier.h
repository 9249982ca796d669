#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace velto {

// Whether this device reports its position (the preference "isLocationTrackerRunning",
// written by whatever starts the position reporter). One for the whole run, so the order
// page's agent card and the tracker read the same flag.
//
// QML: the singleton LocationTrackerNotifier.
//   running                 the flag as last read; false until checkTrackingStatus()
//   checkTrackingStatus()   reads the preference (absent: false), makes it `running`, answers it
class LocationTrackerNotifier : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)

public:
    explicit LocationTrackerNotifier(QObject *parent);
    static LocationTrackerNotifier *instance();
    static LocationTrackerNotifier *create(QQmlEngine *, QJSEngine *);

    static constexpr const char *preferenceKey = "isLocationTrackerRunning";

    bool running() const { return m_running; }
    Q_INVOKABLE bool checkTrackingStatus();

signals:
    void runningChanged();

private:
    bool m_running = false;
};

} // namespace velto

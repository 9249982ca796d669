#pragma once

#include "background_task_service.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace velto {

class CapabilityService;

// Runs the background position reporter while a field agent (a phlebotomist or a field
// technician) is signed in: it follows the session through the capability set, which a
// sign-in or a start loads and a sign-out clears. Starting and stopping writes the
// preference "isLocationTrackerRunning" and refreshes LocationTrackerNotifier.
class PositionReporterAgent : public QObject
{
    Q_OBJECT

public:
    // The reporter's repeat interval in seconds, from the environment or remote settings.
    static constexpr const char *intervalSetting = "LOCATION_REPORT_INTERVAL_SECONDS";

    explicit PositionReporterAgent(CapabilityService &capabilities, QObject *parent = nullptr);
    // Tests: the service and the handler it makes.
    PositionReporterAgent(CapabilityService &capabilities, BackgroundTaskService::HandlerFactory factory,
                          QObject *parent = nullptr);
    ~PositionReporterAgent() override;

    static bool isFieldAgent(const QStringList &roles);

    BackgroundTaskService &service() { return m_service; }
    // The user the running reporter was started for; empty when it is stopped.
    QString reportingFor() const { return m_userId; }

signals:
    void reportingChanged();

private:
    void follow();
    void startFor(const QString &userId);
    void stopReporting();
    static void writeRunning(bool running);

    CapabilityService &m_capabilities;
    BackgroundTaskService m_service;
    QString m_userId;
    quint64 m_generation = 0;
};

} // namespace velto

/*
 * Ties the background position task to the session. Each authorizer change runs follow(), which
 * reads the stored login record and then starts the service for that user or stops it; an empty
 * authorizer stops it without reading anything. The read finishes later, so m_generation tells
 * whether its answer still counts. startFor() and stopReporting() keep m_userId, the preference
 * and the notifier in step with the service.
 */
#include "position_reporter_agent.h"

#include "app_config.h"
#include "background_task_handler.h"
#include "capability_service.h"
#include "future_helper.h"
#include "local_storage.h"
#include "location_tracker_notifier.h"
#include "preferences.h"

#include <QSettings>

namespace velto {

namespace {

int repeatIntervalMs()
{
    bool ok = false;
    const int seconds =
        AppConfig::instance().get(QLatin1String(PositionReporterAgent::intervalSetting)).value_or(QString()).toInt(&ok);
    // For example "60" gives 60000 ms, while a missing, non-numeric, zero or negative setting
    // gives the default 30000 ms.
    return ok && seconds > 0 ? seconds * 1000 : BackgroundTaskService::defaultRepeatIntervalMs;
}

} // namespace

PositionReporterAgent::PositionReporterAgent(CapabilityService &capabilities, QObject *parent)
    : PositionReporterAgent(
          capabilities, [] { return startCallback(); }, parent)
{
}

PositionReporterAgent::PositionReporterAgent(CapabilityService &capabilities,
                                             BackgroundTaskService::HandlerFactory factory, QObject *parent)
    : QObject(parent), m_capabilities(capabilities), m_service(std::move(factory))
{
    connect(&m_capabilities, &CapabilityService::authorizerChanged, this, &PositionReporterAgent::follow);
    follow(); // a session may have begun already
}

PositionReporterAgent::~PositionReporterAgent()
{
    stopReporting();
}

bool PositionReporterAgent::isFieldAgent(const QStringList &roles)
{
    return roles.contains(QLatin1String("PHLEBOTOMIST")) || roles.contains(QLatin1String("FIELD_TECHNICIAN"));
}

void PositionReporterAgent::follow()
{
    // Raised even for a sign-out, so a read begun under the previous session finds a different
    // number when it ends and changes nothing.
    const quint64 generation = ++m_generation;
    if (m_capabilities.authorizer().isEmpty()) {
        stopReporting();
        return;
    }
    // Only the newest change counts: a sign-out that comes while the record is read wins.
    continueWith(
        LocalStorage::getAuthData(), this,
        [this, generation](const LoginResponse &record) {
            if (generation != m_generation)
                return;
            if (isFieldAgent(record.roles))
                startFor(record.id);
            else
                stopReporting();
        },
        [this, generation](const std::exception &) {
            if (generation == m_generation)
                stopReporting();
        });
}

void PositionReporterAgent::startFor(const QString &userId)
{
    // A repeated change for the same user leaves the running task and its timer alone.
    if (m_service.isRunning() && m_userId == userId)
        return;
    // Another user on the same run: the task reads its user at start, so it starts anew.
    m_service.stop();
    m_userId = userId;
    // Set before start(), because the thread takes the interval as a value when it is created.
    m_service.setRepeatInterval(repeatIntervalMs());
    m_service.start(QStringLiteral("sign-in"));
    writeRunning(true);
    emit reportingChanged();
}

void PositionReporterAgent::stopReporting()
{
    if (!m_service.isRunning())
        return;
    m_service.stop();
    m_userId.clear();
    writeRunning(false);
    emit reportingChanged();
}

void PositionReporterAgent::writeRunning(bool running)
{
    Preferences::open()->setValue(QLatin1String(LocationTrackerNotifier::preferenceKey), running);
    if (auto *notifier = LocationTrackerNotifier::instance())
        notifier->checkTrackingStatus();
}

} // namespace velto

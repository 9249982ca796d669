#pragma once

#include "app_config.h"
#include "background_task_service.h"
#include "json_fwd.h"
#include "location_helper.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <memory>
#include <optional>

template <typename T>
class QPromise;
class QTimer;

namespace velto {

class PositionProvider;

// How long the reporter waits; tests shorten them.
struct ReporterTimings
{
    int attemptPauseMs = 5000;   // between two failed attempts of one fix
    int retryIntervalMs = 10000; // the retry timer's tick after a failed report
    int fixTimeoutMs = 15000;    // one attempt's wait for the position source
};

// The position reporter: at each repeat event one fix of the device's position goes to
// the backend's location service under the signed-in user. Lives on the task's thread
// and makes its own position provider and configuration there; the stored session is
// asked of the application's thread by message. Where no position can be had, each kind of
// failure is printed once and then not again until a fix comes.
class BackgroundTaskHandler : public QObject, public TaskHandler
{
    Q_OBJECT

public:
    explicit BackgroundTaskHandler(ReporterTimings timings = {}, QObject *parent = nullptr);
    ~BackgroundTaskHandler() override;

    // Reads the signed-in user's id and checks that a position can be had; fails with
    // "No user data found" or the permission's error. Sends nothing.
    QFuture<void> onStart(const QDateTime &time, const QString &starter) override;
    // One report; answers when it has been sent, skipped or given up (never fails).
    QFuture<void> onRepeatEvent(const QDateTime &time) override;
    QFuture<void> onDestroy(const QDateTime &time, bool timeout) override;

    // Re-reads the stored remote configuration into this task's own configuration.
    void initializeBackgroundAppConfig();
    // A fix in at most three attempts, attemptPauseMs apart. One round runs at a time: a
    // call while one runs gets that round's answer.
    QFuture<PositionFix> _getPositionWithRetry();
    // Starts the retry timer unless one is active.
    void _retryLocation();
    QFuture<PositionFix> getCurrentLocation();
    // Fails with "Location services are disabled." or "Location permission denied.".
    QFuture<void> checkLocationPermissions();

    const std::optional<QString> &userId() const { return _userId; }
    bool retryTimerActive() const;

private:
    void attemptFix(int attempt);
    bool roundRunning() const;
    void finishRound(const std::optional<PositionFix> &fix);
    // Prints the line unless a line of that kind was printed since the last fix; answers
    // whether it did.
    bool sayOnce(const QString &kind, const QString &line);
    void send(const PositionFix &fix, const std::shared_ptr<QPromise<void>> &done);
    void reportFailed(const QString &error, const QString &where, const std::shared_ptr<QPromise<void>> &done);

    ReporterTimings m_timings;
    PositionProvider *m_positions;
    AppConfig m_config;
    std::optional<QString> _userId;
    QTimer *_retryTimer = nullptr;
    QList<std::shared_ptr<QPromise<PositionFix>>> m_roundWaiters;
    QSet<QString> m_saidKinds;
};

// The task's entry: a new reporter as the handler of the background task.
std::unique_ptr<TaskHandler> startCallback(ReporterTimings timings = {});

} // namespace velto

#pragma once

#include <QDateTime>
#include <QFuture>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QThread;

namespace velto {

// The events a background task's handler receives, on the task's own thread. Each answers
// when its work is done; a failed start is printed and the task goes on.
class TaskHandler
{
public:
    virtual ~TaskHandler() = default;
    virtual QFuture<void> onStart(const QDateTime &time, const QString &starter) = 0;
    virtual QFuture<void> onRepeatEvent(const QDateTime &time) = 0;
    virtual QFuture<void> onDestroy(const QDateTime &time, bool timeout) = 0;
};

// Runs one task on a thread of its own with its own event loop: the handler is made there
// by the factory (so every object it makes lives there too), gets the start event, a
// repeat event every repeatInterval, and the destroy event when the task stops. Nothing
// is shared with the caller's thread: start() hands over values, stop() ends the loop.
class BackgroundTaskService : public QObject
{
    Q_OBJECT

public:
    // Called on the task's thread.
    using HandlerFactory = std::function<std::unique_ptr<TaskHandler>()>;

    explicit BackgroundTaskService(HandlerFactory factory, QObject *parent = nullptr);
    ~BackgroundTaskService() override;

    static constexpr int defaultRepeatIntervalMs = 30000;
    // Taken at the next start.
    void setRepeatInterval(int ms) { m_repeatMs = ms; }
    int repeatInterval() const { return m_repeatMs; }

    bool isRunning() const;
    // Starts the task unless it runs; `starter` says who started it (printed).
    void start(const QString &starter);
    // Delivers the destroy event and waits for the task's thread to end.
    void stop();

    // The task's thread while it runs (tests check where its objects live).
    QThread *workerThread() const;

signals:
    void runningChanged();

private:
    HandlerFactory m_factory;
    int m_repeatMs = defaultRepeatIntervalMs;
    std::unique_ptr<QThread> m_thread;
};

} // namespace velto

/*
 * Runs a handler on a thread of its own. start() creates a TaskThread with copies of the factory,
 * interval and starter text; run() builds the handler there, sends it the start event, then repeat
 * events from a timer until the loop quits. stop() ends that loop and blocks until the destroy
 * event has been delivered. Whether m_thread is set is the running state.
 */
#include "background_task_service.h"

#include "future_helper.h"

#include <QLoggingCategory>
#include <QThread>
#include <QTimer>

namespace velto {

Q_LOGGING_CATEGORY(lcTask, "velto.maps")

namespace {

class TaskThread : public QThread
{
public:
    TaskThread(BackgroundTaskService::HandlerFactory factory, int repeatMs, QString starter)
        : m_factory(std::move(factory)), m_repeatMs(repeatMs), m_starter(std::move(starter))
    {
    }

protected:
    void run() override
    {
        // Everything below is made on this thread and ends with it.
        QObject anchor;
        // Declared before the timer, so the timer is destroyed first and its lambda, which holds a
        // reference to the handler, cannot outlive it.
        std::unique_ptr<TaskHandler> handler = m_factory();
        QTimer repeat;
        repeat.setInterval(m_repeatMs);
        QObject::connect(&repeat, &QTimer::timeout, &anchor,
                         [&handler] { handler->onRepeatEvent(QDateTime::currentDateTime()); });
        continueWith(
            handler->onStart(QDateTime::currentDateTime(), m_starter), &anchor, [] {},
            [](const std::exception &e) { qCInfo(lcTask).noquote() << "Task start failed:" << e.what(); });
        // The timer does not wait for onStart() to finish. With the default of 30000 ms the first
        // repeat event comes about half a minute after this line.
        repeat.start();
        exec();
        repeat.stop();
        handler->onDestroy(QDateTime::currentDateTime(), false);
    }

private:
    BackgroundTaskService::HandlerFactory m_factory;
    int m_repeatMs;
    QString m_starter;
};

} // namespace

BackgroundTaskService::BackgroundTaskService(HandlerFactory factory, QObject *parent)
    : QObject(parent), m_factory(std::move(factory))
{
}

BackgroundTaskService::~BackgroundTaskService()
{
    stop();
}

bool BackgroundTaskService::isRunning() const
{
    return m_thread != nullptr;
}

QThread *BackgroundTaskService::workerThread() const
{
    return m_thread.get();
}

void BackgroundTaskService::start(const QString &starter)
{
    if (m_thread)
        return;
    m_thread = std::make_unique<TaskThread>(m_factory, m_repeatMs, starter);
    m_thread->setObjectName(QStringLiteral("background-task"));
    m_thread->start();
    emit runningChanged();
}

void BackgroundTaskService::stop()
{
    if (!m_thread)
        return;
    m_thread->quit();
    m_thread->wait();
    m_thread.reset();
    emit runningChanged();
}

} // namespace velto

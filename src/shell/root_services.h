#pragma once

#include <QFuture>
#include <QObject>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QQmlEngine;
class QJSEngine;

namespace velto {

// A newer release that the start-up check found. The update dialog receives `info` as is.
struct UpdateOffer
{
    QVariant info;
    bool mandatory = false;
};

// The start-up update check; the self-update subsystem implements it.
class UpdateChecker
{
public:
    virtual ~UpdateChecker() = default;
    // Nothing when no newer release is offered. May fail; the root view ignores failures.
    virtual QFuture<std::optional<UpdateOffer>> checkForUpdateAuto(const QString &version) = 0;
};

// The realtime channel's start-up hook; the STOMP channel implements it.
class RealtimeChannel
{
public:
    virtual ~RealtimeChannel() = default;
    virtual void initialize() = 0;
};

// What the root view runs at start, and the views it places, supplied by the subsystems
// that own them (none is owned here). QML:
//   RootServices.updateDialog         URL of the update dialog; it gets `info` (may be empty)
//   RootServices.initialize()         first initialisation: starts the realtime channel
//   RootServices.checkForStartupUpdate()  after the first frame; emits updateAvailable
class RootServices : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QUrl updateDialog READ updateDialog NOTIFY viewsChanged)

public:
    // No default constructor: QML must use the process-wide instance (create()).
    explicit RootServices(QObject *parent);
    static RootServices *instance();
    static RootServices *create(QQmlEngine *, QJSEngine *);

    void setUpdateChecker(UpdateChecker *checker) { m_updateChecker = checker; }
    void setRealtimeChannel(RealtimeChannel *channel) { m_realtime = channel; }
    void setUpdateDialog(const QUrl &view);

    QUrl updateDialog() const { return m_updateDialog; }

    Q_INVOKABLE void initialize();
    // Runs the check with the application's version when a checker and a dialog are set;
    // failures show nothing.
    Q_INVOKABLE void checkForStartupUpdate();

signals:
    void viewsChanged();
    void updateAvailable(const QVariant &info, bool mandatory);

private:
    UpdateChecker *m_updateChecker = nullptr;
    RealtimeChannel *m_realtime = nullptr;
    QUrl m_updateDialog;
};

} // namespace velto

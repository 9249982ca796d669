#pragma once

#include "update_info.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velto {

// The state and the steps of the update panel (UpdateCheckerDialog.qml).
// Input: `info`, the release found before the panel was shown (a map as UpdateInfo's
// toVariantMap gives it), or nothing: the panel then runs its own check.
// State: checking, downloading, updateAvailable, statusMessage (empty: none), updateInfo
// (a map, empty: none; its latestVersion and releaseNotes also apart), downloadedPath (empty: none), progress (0..1), progressText,
// currentVersion, mandatory.
// Commands: start() once when shown; downloadUpdate(); skipVersion(); installUpdate()
// once the user confirmed.
// Snack bars go through WidgetHelper. Signal: closeRequested() to close the panel
// (the view then closes the popup it stands in).
class UpdateCheckerDialogController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QVariant info READ info WRITE setInfo NOTIFY infoChanged)
    Q_PROPERTY(bool checking READ checking NOTIFY stateChanged)
    Q_PROPERTY(bool downloading READ downloading NOTIFY stateChanged)
    Q_PROPERTY(bool updateAvailable READ updateAvailable NOTIFY stateChanged)
    Q_PROPERTY(QString statusMessage READ statusMessage NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap updateInfo READ updateInfoMap NOTIFY stateChanged)
    Q_PROPERTY(QString latestVersion READ latestVersion NOTIFY stateChanged)
    Q_PROPERTY(QString releaseNotes READ releaseNotes NOTIFY stateChanged)
    Q_PROPERTY(QString downloadedPath READ downloadedPath NOTIFY stateChanged)
    Q_PROPERTY(double progress READ progress NOTIFY stateChanged)
    Q_PROPERTY(QString progressText READ progressText NOTIFY stateChanged)
    Q_PROPERTY(QString currentVersion READ currentVersion NOTIFY stateChanged)
    Q_PROPERTY(bool mandatory READ mandatory NOTIFY stateChanged)

public:
    explicit UpdateCheckerDialogController(QObject *parent = nullptr);

    QVariant info() const { return m_info; }
    void setInfo(const QVariant &info);

    bool checking() const { return m_checking; }
    bool downloading() const { return m_downloading; }
    bool updateAvailable() const { return m_updateAvailable; }
    QString statusMessage() const { return m_statusMessage; }
    std::optional<UpdateInfo> updateInfo() const { return m_updateInfo; }
    QVariantMap updateInfoMap() const { return m_updateInfo ? m_updateInfo->toVariantMap() : QVariantMap(); }
    // The shown release's version and notes (empty without one).
    QString latestVersion() const { return m_updateInfo ? m_updateInfo->latestVersion : QString(); }
    QString releaseNotes() const { return m_updateInfo ? m_updateInfo->releaseNotes : QString(); }
    QString downloadedPath() const { return m_downloadedPath; }
    double progress() const { return m_progress; }
    // "Downloading… " and the progress in whole percent.
    QString progressText() const;
    QString currentVersion() const { return m_currentVersion; }
    bool mandatory() const { return m_updateInfo && m_updateInfo->mandatory; }

    Q_INVOKABLE void start();

    // Starts once QML has set every property the page gives it.
    void classBegin() override {}
    void componentComplete() override { start(); }
    Q_INVOKABLE void downloadUpdate();
    Q_INVOKABLE void skipVersion();
    Q_INVOKABLE void installUpdate();
    // Closes the popup (dialog, sheet) that shows `item`, if any: the panel closes its own
    // frame whichever host opened it.
    Q_INVOKABLE static bool closeEnclosingPopup(QQuickItem *item);

signals:
    void infoChanged();
    void stateChanged();
    void closeRequested();

private:
    void checkUpdate();
    void offer(const UpdateInfo &info);

    QVariant m_info;
    bool m_checking = true;
    bool m_downloading = false;
    bool m_updateAvailable = false;
    bool m_installing = false;
    QString m_statusMessage;
    std::optional<UpdateInfo> m_updateInfo;
    QString m_downloadedPath;
    double m_progress = 0.0;
    QString m_currentVersion;
};

} // namespace velto

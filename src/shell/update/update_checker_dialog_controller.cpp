/*
 * Takes the update panel through finding, downloading and installing a release, where each step
 * needs what the one before left behind: downloadUpdate() needs m_updateInfo, and installUpdate()
 * needs m_downloadedPath. The slow work is done by DesktopUpdateHelper, whose answers come back
 * through continueWith() with this object as context. The handlers change the members first and
 * emit stateChanged() afterwards, so the view reads a consistent set of values. Outcomes go to the
 * status text, a snack bar or both.
 */
#include "update_checker_dialog_controller.h"

#include "desktop_update_helper.h"
#include "future_helper.h"
#include "widget_helper.h"

#include <QCoreApplication>

#include <cmath>
#include <exception>

namespace velto {

namespace {
// The update panel's snack bars are short: the panel itself keeps the status.
constexpr int toastMs = 3000;
} // namespace

UpdateCheckerDialogController::UpdateCheckerDialogController(QObject *parent) : QObject(parent) {}

// Only stores the value. start() is what reads it, so a release set later is not looked at until
// start() runs again.
void UpdateCheckerDialogController::setInfo(const QVariant &info)
{
    m_info = info;
    emit infoChanged();
}

QString UpdateCheckerDialogController::progressText() const
{
    // Rounds to the nearest whole percent: 0.426 becomes 43, and 0.996 already shows 100 although
    // the download is still running.
    return QStringLiteral("Downloading… %1%").arg(std::lround(m_progress * 100));
}

// Emits nothing itself. The callers emit stateChanged() once m_checking is cleared too, so the
// view learns of both changes together.
void UpdateCheckerDialogController::offer(const UpdateInfo &info)
{
    m_updateAvailable = true;
    m_updateInfo = info;
}

void UpdateCheckerDialogController::start()
{
    m_checking = true;
    m_currentVersion = QCoreApplication::applicationVersion();
    // Announced before the check so that the view can already show the running version and the
    // checking state.
    emit stateChanged();
    // A value that does not convert to a release falls through to the panel's own check. One that
    // does is still compared with the running version, by number: 1.10.0 is newer than 1.9.3.
    if (const auto given = UpdateInfo::fromVariant(m_info)) {
        try {
            if (DesktopUpdateHelper::isNewerVersion(given->latestVersion, m_currentVersion))
                offer(*given);
        } catch (const std::exception &e) {
            // A version such as "1.2" has fewer than three parts and makes the comparison throw.
            // Caught here, it becomes a status text instead of leaving a method that QML calls.
            m_statusMessage = QStringLiteral("Failed to check for updates: ") + QString::fromUtf8(e.what());
        }
        m_checking = false;
        emit stateChanged();
        return;
    }
    checkUpdate();
}

void UpdateCheckerDialogController::checkUpdate()
{
    const QString current = m_currentVersion;
    // Serves two failures: the request itself, and an answer whose version cannot be compared.
    const auto failed = [this](const std::exception &e) {
        m_statusMessage = QStringLiteral("Failed to check for updates: ") + QString::fromUtf8(e.what());
        WidgetHelper::instance()->showToast(QStringLiteral("❌ Update check failed."), QStringLiteral("error"), toastMs);
        m_checking = false;
        emit stateChanged();
    };
    continueWith(
        DesktopUpdateHelper::checkForUpdate(current), this,
        [this, current, failed](const std::optional<UpdateInfo> &info) {
            bool newer = false;
            try {
                // The empty answer is tested first, so the release is not read without one; it
                // then takes the same branch as a release that is not newer.
                newer = info && DesktopUpdateHelper::isNewerVersion(info->latestVersion, current);
            } catch (const std::exception &e) {
                failed(e);
                return;
            }
            if (newer) {
                offer(*info);
            } else {
                m_statusMessage = QStringLiteral("You already have the latest version.");
                WidgetHelper::instance()->showToast(QStringLiteral("✅ You're already up to date!"),
                                                    QStringLiteral("success"), toastMs);
            }
            m_checking = false;
            emit stateChanged();
        },
        failed);
}

void UpdateCheckerDialogController::downloadUpdate()
{
    // Without an offered release there is nothing to fetch, and a second call during a download is
    // ignored, so two downloads never write the same progress.
    if (!m_updateInfo || m_downloading)
        return;
    m_downloading = true;
    // A repeated attempt would otherwise begin with the progress the previous one reached.
    m_progress = 0.0;
    emit stateChanged();
    continueWith(DesktopUpdateHelper::downloadUpdateWithProgress(
                     *m_updateInfo,
                     [this](double fraction) {
                         m_progress = fraction;
                         emit stateChanged();
                     },
                     this),
                 this, [this](const std::optional<QString> &path) {
                     if (path) {
                         m_downloadedPath = *path;
                         WidgetHelper::instance()->showToast(QStringLiteral("✅ Download complete!"),
                                                             QStringLiteral("success"), toastMs);
                     } else {
                         m_statusMessage = QStringLiteral("Download failed.");
                         WidgetHelper::instance()->showToast(QStringLiteral("❌ Download failed."),
                                                             QStringLiteral("error"), toastMs);
                     }
                     // Cleared after success and failure alike; after a failure this lets the user
                     // try again.
                     m_downloading = false;
                     emit stateChanged();
                 });
}

void UpdateCheckerDialogController::skipVersion()
{
    if (!m_updateInfo)
        return;
    // The mark matters to checkForUpdateAuto(). The panel's own check uses checkForUpdate(), which
    // does not consult it, so a skipped version can still be offered here.
    DesktopUpdateHelper::markVersionSkipped(m_updateInfo->latestVersion);
    emit closeRequested();
}

void UpdateCheckerDialogController::installUpdate()
{
    // The path is empty until a download has succeeded. m_installing stops a second call from
    // starting the installer twice while the first is being verified.
    if (m_downloadedPath.isEmpty() || m_installing)
        return;
    m_installing = true;
    continueWith(DesktopUpdateHelper::installUpdate(m_downloadedPath, this), this,
                 [this](const DesktopUpdateHelper::InstallResult &result) {
                     // Reset for every outcome, so a refused or failed installation can be tried
                     // again.
                     m_installing = false;
                     if (result.outcome == DesktopUpdateHelper::InstallOutcome::NotTrusted) {
                         m_statusMessage = QStringLiteral("Installer verification failed: ") + result.error;
                         WidgetHelper::instance()->showToast(QStringLiteral("❌ Installer verification failed."),
                                                             QStringLiteral("error"), toastMs);
                         emit stateChanged();
                     }
                 });
}

// Climbs the visual parents of the item and looks at the QObject parent of each, because the popup
// is not itself an item in that chain. Matching the class by name also finds types derived from
// it, such as dialogs and drawers. A null item, or one outside a popup, gives false.
bool UpdateCheckerDialogController::closeEnclosingPopup(QQuickItem *item)
{
    // A popup shows its content under an item of its own whose QObject parent is the popup.
    for (QQuickItem *at = item; at; at = at->parentItem()) {
        QObject *owner = at->parent();
        if (owner && owner->inherits("QQuickPopup"))
            return QMetaObject::invokeMethod(owner, "close");
    }
    return false;
}

} // namespace velto

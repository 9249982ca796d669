#pragma once

#include "update_info.h"

#include <QFuture>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace velto {

class AppConfig;

// The self-update: the release check, the version comparison, the skipped version, the
// installer download and its start. Static members only.
class DesktopUpdateHelper
{
public:
    // The preference that holds the version the user chose to skip.
    static constexpr const char *skippedVersionKey = "skipped_update_version";
    // The setting (environment file) naming the publisher whose signature an installer
    // must carry.
    static constexpr const char *publisherSetting = "UPDATE_PUBLISHER";

    // The release that the release service offers for this platform; nothing when the
    // answer is not successful. Fails when a successful answer lacks "platform_file"
    // ("Update available but no file found for this platform.") or a text field.
    static QFuture<std::optional<UpdateInfo>> checkForUpdate(const QString &currentVersion,
                                                             AppConfig *config = nullptr);
    // True when `latest` is newer than `current` in the first three dot-separated decimal
    // parts; throws std::invalid_argument for a part that is not a number or fewer than
    // three parts.
    static bool isNewerVersion(const QString &latest, const QString &current);
    // checkForUpdate, answering the release only when it is newer and not the skipped
    // version. Failures of either reach the caller.
    static QFuture<std::optional<UpdateInfo>> checkForUpdateAuto(const QString &currentVersion,
                                                                 AppConfig *config = nullptr);

    static std::optional<QString> getSkippedVersion();
    static void markVersionSkipped(const QString &version);

    // The last component of a server-given file name (split on "/" and "\"), cleaned
    // (FileNameHelper::clean), or nothing when nothing usable remains.
    static std::optional<QString> safeFileName(const QString &filename);
    // True for https URLs, and plain http to this computer (tests, the demo backend).
    static bool isAllowedDownloadUrl(const QUrl &url);

    // Downloads the installer into a fresh private temporary folder and answers its path,
    // or nothing on any failure (logged). `onProgress` gets received / total for each
    // chunk while the size is known, and 1.0 at the end; it runs on `context`'s thread
    // and not after `context` is gone.
    static QFuture<std::optional<QString>>
    downloadUpdateWithProgress(const UpdateInfo &info, std::function<void(double)> onProgress, QObject *context);

    // How an installation ended when the application keeps running.
    enum class InstallOutcome { Started, NotTrusted, LaunchFailed };
    struct InstallResult
    {
        InstallOutcome outcome = InstallOutcome::LaunchFailed;
        QString error;
    };
    // Checks the installer with InstallerVerifier::instance(); a refused file is never
    // started. Then starts it with ProcessLauncher::instance() and, once started, quits.
    static QFuture<InstallResult> installUpdate(const QString &path, QObject *context);
};

} // namespace velto

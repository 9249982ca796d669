/*
 * Finds, downloads and starts a new desktop installer. A check asks the backend for a release,
 * reads it strictly into an UpdateInfo and, in the automatic form, drops it when it is not newer
 * or the user skipped it. The download checks the address and file name before any request,
 * gathers the bytes in memory and writes them to a fresh temporary folder. Its future gives the
 * saved path, which installUpdate() has verified before it launches the file and quits. The
 * skipped version is the one thing kept in the preferences.
 */
#include "desktop_update_helper.h"

#include "api_service.h"
#include "app_config.h"
#include "config_api.h"
#include "file_name_helper.h"
#include "installer_seams.h"
#include "preferences.h"

#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QPromise>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <stdexcept>

Q_LOGGING_CATEGORY(lcUpdate, "velto.update")

namespace velto {

namespace {

// How long a download may go without receiving anything.
constexpr int stallTimeoutMs = 60000;

// Reads a required text: a missing key, a null or a number throws, whereas an empty string passes.
QString text(const Json &object, const char *key)
{
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string())
        throw std::runtime_error(std::string("The release has no text \"") + key + "\"");
    return QString::fromStdString(it->get<std::string>());
}

// Only a JSON true counts; a missing key, the number 1 or the text "true" reads as false instead
// of failing the release.
bool isTrue(const Json &object, const char *key)
{
    const auto it = object.find(key);
    return it != object.end() && it->is_boolean() && it->get<bool>();
}

// Runs inside a future's continuation, so what it throws turns into a failed future. A release
// without a file for this platform is thus an error, distinct from the empty result that means no
// update.
UpdateInfo readRelease(const std::optional<Json> &data)
{
    if (!data || !data->is_object() || !data->contains("platform_file"))
        throw std::runtime_error("Update available but no file found for this platform.");
    const Json &file = data->at("platform_file");
    if (!file.is_object())
        throw std::runtime_error("Update available but no file found for this platform.");
    UpdateInfo info;
    info.latestVersion = text(*data, "latest_version");
    info.releaseNotes = text(*data, "release_notes");
    info.url = text(file, "url");
    info.filename = text(file, "filename");
    // Either flag alone makes the release mandatory.
    info.mandatory = isTrue(*data, "mandatory") || isTrue(*data, "force_update");
    return info;
}

// Splits at the dots and needs at least three whole numbers. "1.10.0" gives 1, 10, 0; "1.2" is
// refused for its length and "1.2.3-beta" because "3-beta" is no number. Further numbers are
// accepted and returned.
QList<qint64> versionParts(const QString &version)
{
    const QStringList parts = version.split(QLatin1Char('.'));
    QList<qint64> numbers;
    for (const QString &part : parts) {
        bool ok = false;
        const qint64 number = part.toLongLong(&ok, 10);
        if (!ok)
            throw std::invalid_argument("Invalid version \"" + version.toStdString() + "\"");
        numbers << number;
    }
    if (numbers.size() < 3)
        throw std::invalid_argument("Invalid version \"" + version.toStdString() + "\"");
    return numbers;
}

} // namespace

// The keys are the ones fromVariant() reads back, so a renamed key has to change in both.
QVariantMap UpdateInfo::toVariantMap() const
{
    return {{QStringLiteral("latestVersion"), latestVersion},
            {QStringLiteral("releaseNotes"), releaseNotes},
            {QStringLiteral("url"), url},
            {QStringLiteral("filename"), filename},
            {QStringLiteral("mandatory"), mandatory}};
}

// A value that is not a map converts to an empty one and so ends as no release. Only the version
// and the address are required here; a missing flag reads as false, and the file name is checked
// when the download starts.
std::optional<UpdateInfo> UpdateInfo::fromVariant(const QVariant &value)
{
    const QVariantMap map = value.toMap();
    UpdateInfo info{map.value(QStringLiteral("latestVersion")).toString(),
                    map.value(QStringLiteral("releaseNotes")).toString(), map.value(QStringLiteral("url")).toString(),
                    map.value(QStringLiteral("filename")).toString(), map.value(QStringLiteral("mandatory")).toBool()};
    if (info.latestVersion.isEmpty() || info.url.isEmpty())
        return std::nullopt;
    return info;
}

QFuture<std::optional<UpdateInfo>> DesktopUpdateHelper::checkForUpdate(const QString &currentVersion, AppConfig *config)
{
    return UpdaterApi(ApiService(config), config)
        .checkForUpdate(currentVersion)
        .then([](const ApiResponse<Json> &response) -> std::optional<UpdateInfo> {
            // An unsuccessful answer counts as no update and its data is not looked at.
            if (!response.success)
                return std::nullopt;
            return readRelease(response.data);
        });
}

// Compares number by number, not as text: 1.10.0 is newer than 1.9.5 because 10 > 9 in the second
// place. The first difference decides and equal versions are not newer. A version that cannot be
// parsed throws.
bool DesktopUpdateHelper::isNewerVersion(const QString &latest, const QString &current)
{
    const QList<qint64> l = versionParts(latest);
    const QList<qint64> c = versionParts(current);
    // Indexing up to 2 relies on versionParts() having refused shorter lists; a fourth number
    // plays no part.
    for (int i = 0; i < 3; ++i) {
        if (l[i] != c[i])
            return l[i] > c[i];
    }
    return false;
}

QFuture<std::optional<UpdateInfo>> DesktopUpdateHelper::checkForUpdateAuto(const QString &currentVersion,
                                                                           AppConfig *config)
{
    return checkForUpdate(currentVersion, config)
        .then([currentVersion](const std::optional<UpdateInfo> &info) -> std::optional<UpdateInfo> {
            if (!info || !isNewerVersion(info->latestVersion, currentVersion))
                return std::nullopt;
            // No stored version compares unequal to every text, so nothing is held back then. The
            // match is exact: skipping 2.1.0 does not hide 2.1.1.
            if (getSkippedVersion() == info->latestVersion)
                return std::nullopt;
            return info;
        });
}

std::optional<QString> DesktopUpdateHelper::getSkippedVersion()
{
    const auto settings = Preferences::open();
    const QVariant value = settings->value(QLatin1String(skippedVersionKey));
    if (!value.isValid())
        return std::nullopt;
    return value.toString();
}

// There is one key, so skipping another version replaces the earlier one.
void DesktopUpdateHelper::markVersionSkipped(const QString &version)
{
    Preferences::open()->setValue(QLatin1String(skippedVersionKey), version);
}

std::optional<QString> DesktopUpdateHelper::safeFileName(const QString &filename)
{
    // Only the last component names the file (any folder part is dropped), cleaned as
    // every file name from the server is; nothing usable left refuses it.
    QString name = filename;
    // Backslashes are turned first so that a Windows path splits as well: "files\setup.exe" leaves
    // "setup.exe" to be cleaned.
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = FileNameHelper::clean(name.section(QLatin1Char('/'), -1));
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

bool DesktopUpdateHelper::isAllowedDownloadUrl(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == QLatin1String("https"))
        return true;
    if (url.scheme() != QLatin1String("http"))
        return false;
    const QString host = url.host();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    // A host name that is no literal address gives a null QHostAddress and is refused; no name
    // lookup is made.
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

QFuture<std::optional<QString>> DesktopUpdateHelper::downloadUpdateWithProgress(const UpdateInfo &info,
                                                                                std::function<void(double)> onProgress,
                                                                                QObject *context)
{
    // Shared because both the failure helper and the finished handler complete it, long after this
    // function has returned.
    auto promise = std::make_shared<QPromise<std::optional<QString>>>();
    promise->start();
    QFuture<std::optional<QString>> future = promise->future();
    // Failures are logged and reported as an empty result, not as an exception, so callers test
    // the value. Each path that calls this must return straight after, since the promise is
    // finished here.
    const auto fail = [promise](const QString &error) {
        qCWarning(lcUpdate).noquote() << QStringLiteral("❌ Failed to download update: ") + error;
        promise->addResult(std::nullopt);
        promise->finish();
    };

    // Strict parsing makes a malformed address invalid, where the default mode would try to repair
    // it.
    const QUrl url(info.url, QUrl::StrictMode);
    if (!isAllowedDownloadUrl(url)) {
        fail(QStringLiteral("the installer's address is not an https URL"));
        return future;
    }
    const std::optional<QString> name = safeFileName(info.filename);
    if (!name) {
        fail(QStringLiteral("the installer's file name \"%1\" is not valid").arg(info.filename));
        return future;
    }
    // A folder of our own (private to this user) per download, so that nothing else can
    // place or swap the file that is later started.
    auto folder = std::make_shared<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/velto-update-XXXXXX"));
    if (!folder->isValid()) {
        fail(QStringLiteral("no temporary folder: ") + folder->errorString());
        return future;
    }
    const QString path = folder->filePath(*name);
    // The joined path must lie directly in the new folder, whatever the cleaned name looks like.
    // On this early return the last reference to the folder goes, and QTemporaryDir deletes it.
    if (QFileInfo(path).absolutePath() != QFileInfo(folder->path()).absoluteFilePath()) {
        fail(QStringLiteral("the installer's file name \"%1\" is not valid").arg(info.filename));
        return future;
    }

    QNetworkRequest request(url);
    // The limit applies to silence, not to the whole transfer, so a slow but steady download may
    // take longer than a minute.
    request.setTransferTimeout(stallTimeoutMs);
    // Redirects are followed, but not from https down to http, which would undo the address check
    // above.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *reply = ApiService::network().get(request);
    qCInfo(lcUpdate).noquote() << "Downloading the installer from"
                               << url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery);

    struct Transfer
    {
        QByteArray bytes;
        qint64 total = -1; // -1: not read yet; 0: the answer gives no length
    };
    auto transfer = std::make_shared<Transfer>();
    // Guards the progress callback: once the context is destroyed the pointer is null and nothing
    // more is reported. A null context therefore gets no progress either.
    QPointer<QObject> receiver(context);
    const auto report = [receiver, onProgress](double fraction) {
        if (receiver && onProgress)
            onProgress(fraction);
    };
    const auto readChunk = [reply, transfer, report] {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status < 200 || status > 299) {
            reply->readAll(); // an error page is not the installer
            return;
        }
        // The length is read once, from the first accepted answer. With 2,000,000 bytes announced
        // and 500,000 received the fraction is 0.25; without a length no fraction is reported
        // until the final 1.0.
        if (transfer->total < 0) {
            const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
            transfer->total = length.isValid() ? std::max<qint64>(0, length.toLongLong()) : 0;
        }
        const QByteArray chunk = reply->readAll();
        if (chunk.isEmpty())
            return;
        transfer->bytes += chunk;
        // Capped at 1.0 in case more bytes arrive than the header announced.
        if (transfer->total > 0)
            report(std::min(1.0, double(transfer->bytes.size()) / double(transfer->total)));
    };
    QObject::connect(reply, &QNetworkReply::readyRead, reply, readChunk);
    // The screen that asked went away: stop the transfer (the future then fails quietly).
    if (context)
        QObject::connect(context, &QObject::destroyed, reply, &QNetworkReply::abort);
    // The handler's copy of the folder pointer keeps the temporary folder alive during the
    // transfer. An abort ends here too, as a reply error.
    QObject::connect(
        reply, &QNetworkReply::finished, reply, [reply, transfer, folder, path, promise, fail, readChunk, report] {
            reply->deleteLater();
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299) {
                fail(reply->error() != QNetworkReply::NoError ? reply->errorString()
                                                              : QStringLiteral("the server answered %1").arg(status));
                folder->remove();
                return;
            }
            // Collects whatever is still buffered since the last readyRead, before the bytes are
            // written.
            readChunk();
            // QSaveFile puts the file under its final name only at commit(), so a failed write
            // leaves no partial installer at this path.
            QSaveFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(transfer->bytes) != transfer->bytes.size() ||
                !file.commit()) {
                fail(file.errorString());
                folder->remove();
                return;
            }
            // Kept: the installer is started from there after the app has gone.
            folder->setAutoRemove(false);
            report(1.0);
            qCInfo(lcUpdate).noquote() << "Installer saved to" << path;
            promise->addResult(path);
            promise->finish();
        });
    return future;
}

// Verifies before launching, and the outcome tells a refused file from a failed start. The
// continuation runs in the context's thread.
QFuture<DesktopUpdateHelper::InstallResult> DesktopUpdateHelper::installUpdate(const QString &path, QObject *context)
{
    return InstallerVerifier::instance()->verify(path).then(context, [path](const InstallerCheck &check) {
        if (!check.trusted) {
            qCWarning(lcUpdate).noquote() << QStringLiteral("❌ Installer not started: ") + check.reason;
            return InstallResult{InstallOutcome::NotTrusted, check.reason};
        }
        ProcessLauncher *launcher = ProcessLauncher::instance();
        QString error;
        if (!launcher->startDetached(path, &error)) {
            qCWarning(lcUpdate).noquote() << QStringLiteral("❌ Failed to launch installer: ") + error;
            return InstallResult{InstallOutcome::LaunchFailed, error};
        }
        qCInfo(lcUpdate).noquote() << "Installer started; quitting";
        // Reached only after a successful start; on a refusal or launch failure the application
        // keeps running.
        launcher->quit();
        return InstallResult{InstallOutcome::Started, QString()};
    });
}

} // namespace velto

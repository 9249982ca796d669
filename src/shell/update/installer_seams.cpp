/*
 * Decides whether a downloaded installer may be started, and starts it as a process that outlives
 * the application. Callers reach both steps through instance(), which answers the object given to
 * setInstance() or else the built-in one. On Windows verify() first needs a configured publisher,
 * then hands the slow signature check to a worker thread; its other refusals come back at once as
 * finished futures. The launcher checks nothing itself, so verify() has to be asked before
 * startDetached(), and quit() comes after a successful start.
 */
#include "installer_seams.h"

#include "app_config.h"
#include "desktop_update_helper.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QtConcurrent/QtConcurrentRun>

#ifdef Q_OS_WIN
#include <windows.h>
// Order matters: these need the declarations of windows.h.
#include <softpub.h>
#include <wincrypt.h>
#include <wintrust.h>
#endif

namespace velto {

namespace {

#ifdef Q_OS_WIN
// Authenticode check of the whole chain (revocation included), then the leaf signer's
// display name against the expected publisher.
InstallerCheck verifySignature(const QString &path, const QString &publisher)
{
    // fileInfo keeps a bare pointer into this string, so the string must live until the closing
    // WinVerifyTrust call below.
    const std::wstring file = QDir::toNativeSeparators(path).toStdWString();
    WINTRUST_FILE_INFO fileInfo{};
    fileInfo.cbStruct = sizeof(fileInfo);
    fileInfo.pcwszFilePath = file.c_str();

    WINTRUST_DATA data{};
    data.cbStruct = sizeof(data);
    data.dwUIChoice = WTD_UI_NONE;
    data.fdwRevocationChecks = WTD_REVOKE_WHOLECHAIN;
    data.dwUnionChoice = WTD_CHOICE_FILE;
    data.pFile = &fileInfo;
    // The verify action makes WinVerifyTrust keep its findings in data.hWVTStateData, from which
    // the signer is read afterwards. That state stays allocated until the close action.
    data.dwStateAction = WTD_STATEACTION_VERIFY;
    data.dwProvFlags = WTD_REVOCATION_CHECK_CHAIN;
    GUID action = WINTRUST_ACTION_GENERIC_VERIFY_V2;

    InstallerCheck check;
    const LONG status = WinVerifyTrust(static_cast<HWND>(INVALID_HANDLE_VALUE), &action, &data);
    if (status != ERROR_SUCCESS) {
        // The status is a signed LONG and failures are negative; the cast prints the usual eight
        // hex digits. An unsigned file, for example, gives -2146762496, shown as 0x800b0100.
        check.reason = QStringLiteral("the installer's signature is not valid (code 0x%1)")
                           .arg(quint32(status), 8, 16, QLatin1Char('0'));
    } else {
        CRYPT_PROVIDER_DATA *provider = WTHelperProvDataFromStateData(data.hWVTStateData);
        // Index 0 is the primary signer, and certificate 0 of its chain is the signing one. Both
        // pointers belong to the state data and are not freed here.
        CRYPT_PROVIDER_SGNR *signer = provider ? WTHelperGetProvSignerFromChain(provider, 0, FALSE, 0) : nullptr;
        CRYPT_PROVIDER_CERT *cert = signer ? WTHelperGetProvCertFromChain(signer, 0) : nullptr;
        if (!cert || !cert->pCert) {
            check.reason = QStringLiteral("the installer's signer cannot be read");
        } else {
            wchar_t name[512] = {};
            const DWORD length = CertGetNameStringW(cert->pCert, CERT_NAME_SIMPLE_DISPLAY_TYPE, 0, nullptr, name,
                                                    DWORD(std::size(name)));
            // The returned length counts the terminating null: 10 means nine characters. A missing
            // name returns 1 and gives an empty string, which cannot match because verify()
            // refuses an empty publisher.
            const QString signerName = QString::fromWCharArray(name, length > 0 ? int(length) - 1 : 0);
            if (signerName == publisher)
                check.trusted = true;
            else
                check.reason =
                    QStringLiteral("the installer is signed by \"%1\", not by the expected publisher").arg(signerName);
        }
    }
    // Runs after success and failure alike, since it releases the state data. The certificate must
    // not be touched after this.
    data.dwStateAction = WTD_STATEACTION_CLOSE;
    WinVerifyTrust(static_cast<HWND>(INVALID_HANDLE_VALUE), &action, &data);
    return check;
}
#endif

// The platform's code-signature check. Only Windows has one here; elsewhere every
// installer is refused.
class PlatformVerifier : public InstallerVerifier
{
public:
    QFuture<InstallerCheck> verify(const QString &path) override
    {
#ifdef Q_OS_WIN
        // An unset value and one of blanks both end up empty and are refused, so a missing setting
        // never means that any publisher will do.
        const QString publisher = AppConfig::instance()
                                      .get(QLatin1String(DesktopUpdateHelper::publisherSetting))
                                      .value_or(QString())
                                      .trimmed();
        if (publisher.isEmpty())
            return QtFuture::makeReadyFuture(
                InstallerCheck{false, QStringLiteral("no expected publisher is configured (%1)")
                                          .arg(QLatin1String(DesktopUpdateHelper::publisherSetting))});
        // The revocation checks may go to the network: off the UI thread.
        return QtConcurrent::run([path, publisher] { return verifySignature(path, publisher); });
#else
        Q_UNUSED(path);
        return QtFuture::makeReadyFuture(
            InstallerCheck{false, QStringLiteral("installers can only be verified and started on Windows")});
#endif
    }
};

class DetachedLauncher : public ProcessLauncher
{
public:
    bool startDetached(const QString &program, QString *error) override
    {
        // The program is set apart from its arguments, so a path with spaces needs no quoting.
        // Destroying this local object does not end the detached process.
        QProcess process;
        process.setProgram(program);
        process.setArguments({});
        if (process.startDetached())
            return true;
        if (error)
            *error = process.errorString();
        return false;
    }
    void quit() override
    {
        // Queued, so that the caller's work finishes first.
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
    }
};

PlatformVerifier platformVerifier;
DetachedLauncher detachedLauncher;
// Null means the built-in object. The choice is made at each instance() call, so a replacement
// takes effect from the next call and must outlive its use.
InstallerVerifier *installedVerifier = nullptr;
ProcessLauncher *installedLauncher = nullptr;

} // namespace

InstallerVerifier *InstallerVerifier::instance()
{
    return installedVerifier ? installedVerifier : &platformVerifier;
}

void InstallerVerifier::setInstance(InstallerVerifier *verifier)
{
    installedVerifier = verifier;
}

ProcessLauncher *ProcessLauncher::instance()
{
    return installedLauncher ? installedLauncher : &detachedLauncher;
}

void ProcessLauncher::setInstance(ProcessLauncher *launcher)
{
    installedLauncher = launcher;
}

} // namespace velto

#pragma once

#include <QFuture>
#include <QString>

namespace velto {

// The answer of an installer check: accepted, or refused with the reason.
struct InstallerCheck
{
    bool trusted = false;
    QString reason;
};

// Checks a downloaded installer before it is started. The application's verifier checks
// the platform's code signature; tests install their own with setInstance().
class InstallerVerifier
{
public:
    virtual ~InstallerVerifier() = default;
    // May run on a worker thread; never fails: a refusal carries its reason.
    virtual QFuture<InstallerCheck> verify(const QString &path) = 0;

    static InstallerVerifier *instance();
    // Not owned; nullptr restores the platform verifier.
    static void setInstance(InstallerVerifier *verifier);
};

// Starts the installer and ends the application; tests install their own.
class ProcessLauncher
{
public:
    virtual ~ProcessLauncher() = default;
    // Starts the program as a new process with no arguments and no shell; false with the
    // error text when it could not be started.
    virtual bool startDetached(const QString &program, QString *error) = 0;
    // Ends the application (after the installer has started).
    virtual void quit() = 0;

    static ProcessLauncher *instance();
    // Not owned; nullptr restores the default.
    static void setInstance(ProcessLauncher *launcher);
};

} // namespace velto

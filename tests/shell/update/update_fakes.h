#pragma once

#include "installer_seams.h"

#include <QByteArray>
#include <QStringList>

namespace velto::test {

inline const QString updateCheckPath = QStringLiteral("/svc/release/updateCheck/windows");

// The release service's data for one release; `extra` adds members before "platform_file".
inline QByteArray releaseJson(const QByteArray &version, const QByteArray &extra = {})
{
    return R"({"latest_version":")" + version + R"(","release_notes":"Faster order list and fixes.",)" + extra +
           R"("platform_file":{"url":"https://downloads.example/setup.exe","filename":"setup.exe"}})";
}

// A verifier that trusts, or refuses, whatever it is asked about.
class FakeVerifier : public InstallerVerifier
{
public:
    bool trust = true;
    QStringList checked;
    QFuture<InstallerCheck> verify(const QString &path) override
    {
        checked << path;
        return QtFuture::makeReadyFuture(InstallerCheck{trust, trust ? QString() : QStringLiteral("not ours")});
    }
};

// Records what would be started and whether the app would quit.
class FakeLauncher : public ProcessLauncher
{
public:
    bool startWorks = true;
    QStringList started;
    int quits = 0;
    bool startDetached(const QString &program, QString *error) override
    {
        started << program;
        if (!startWorks)
            *error = QStringLiteral("no such program");
        return startWorks;
    }
    void quit() override { ++quits; }
};

} // namespace velto::test

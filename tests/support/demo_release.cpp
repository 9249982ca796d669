// The demo's release feed: the update check offers a newer release whose installer the
// demo backend serves itself (over plain http on loopback, which the app accepts there).
#include "demo_data.h"

#include "stub_backend.h"

namespace velto::test {

namespace {

constexpr const char *demoReleaseVersion = "1.1.0";
constexpr const char *demoInstallerName = "VeltoProviderSetup-1.1.0.exe";

} // namespace

void installDemoRelease(StubBackend &backend)
{
    backend.on("GET", QStringLiteral("/svc/release/updateCheck/windows"), [](const RecordedRequest &request) {
        const QByteArray url = "http://" + request.header("host") + "/downloads/" + demoInstallerName;
        return StubReply::envelope(QByteArray(R"({"latest_version":")") + demoReleaseVersion +
                                   R"(","release_notes":"Faster order list, sign-up by mobile number and fixes.",)"
                                   R"("mandatory":false,"force_update":false,)"
                                   R"("platform_file":{"url":")" +
                                   url + R"(","filename":")" + demoInstallerName + R"("}})");
    });
    // Stands in for an installer: not signed, so the app downloads it and refuses to start it.
    StubReply installer;
    installer.contentType = "application/octet-stream";
    installer.body = QByteArray(4 * 1024 * 1024, '\0');
    installer.body.replace(0, 2, "MZ");
    backend.on("GET", QStringLiteral("/downloads/") + QLatin1String(demoInstallerName), installer);
}

} // namespace velto::test

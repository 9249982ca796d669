// 1,000 sequential envelope GETs through ApiService against the stub on loopback,
// compared with the same GETs on a bare QNetworkAccessManager.
// Run inside a D-Bus session with an unlocked keyring (as the tests do) so the
// token read is real. Set QT_LOGGING_RULES="velto.*=false" to leave out console cost.
#include "api_service.h"
#include "environment.h"
#include "local_storage.h"
#include "preferences.h"

#include "async_wait.h"
#include "stub_backend.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QTextStream>

#include <nlohmann/json.hpp>

using namespace velto;

namespace {
constexpr int kRequests = 1000;

struct Row
{
    QString id;
};
Row readRow(const Json &json) { return {QString::fromStdString(json.at("id").get<std::string>())}; }

qint64 bareManager(const QString &url)
{
    QNetworkAccessManager nam;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kRequests; ++i) {
        QNetworkRequest request{QUrl(url)};
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        QNetworkReply *reply = nam.get(request);
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        const QByteArray body = reply->readAll();
        const Json json = Json::parse(body.begin(), body.end());
        (void)readRow(json.at("data"));
        reply->deleteLater();
    }
    return timer.nsecsElapsed();
}

qint64 throughService()
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kRequests; ++i) {
        const auto response = test::await(ApiService().get<Row>(QStringLiteral("/bench/row"), &readRow));
        if (!response.success)
            qFatal("request failed");
    }
    return timer.nsecsElapsed();
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    Preferences::setStorePath(dir.filePath(QStringLiteral("prefs.ini")));
    test::StubBackend stub;
    stub.on("GET", QStringLiteral("/bench/row"),
            test::StubReply::envelope(R"({"id":"row-1","name":"Complete blood count","price":350.0})"));
    if (!stub.start())
        return 1;
    Environment::loadFromText("API_BASE_URL=" + stub.baseUrl().toUtf8() + "\n");
    test::await(LocalStorage::saveToken(QStringLiteral("bench-token")));

    // Warm both paths (connection set-up, device id, salt) before timing.
    test::await(ApiService().get<Row>(QStringLiteral("/bench/row"), &readRow));
    bareManager(stub.baseUrl() + QStringLiteral("/bench/row"));

    const qint64 bare = bareManager(stub.baseUrl() + QStringLiteral("/bench/row"));
    const qint64 service = throughService();
    QTextStream out(stdout);
    out << "bare QNetworkAccessManager: " << bare / kRequests / 1000.0 << " us/request\n"
        << "ApiService:                 " << service / kRequests / 1000.0 << " us/request\n"
        << "ratio:                      " << double(service) / double(bare) << " (goal <= 1.3)\n";
    return 0;
}

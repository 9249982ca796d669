// 1,000 sequential envelope GETs through ApiService against the stub on loopback,
// compared with the same GETs on a bare QNetworkAccessManager, in sets (argument: how
// many, 1 by default) of 1,000 each, the two taking turns by 100; wall-clock time.
// The service runs as shipped: its console lines (one per request and per answer) are
// written to stderr as the app writes them, and the body category is off unless
// QT_LOGGING_RULES switches it on. Redirect stderr to a file to keep a terminal's drawing
// out of the figure. Run inside a D-Bus session with an unlocked keyring (as the tests
// do) so the token read is real.
#include "api_service.h"
#include "environment.h"
#include "local_storage.h"
#include "net_log.h"
#include "preferences.h"

#include "async_wait.h"
#include "stub_backend.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

#include <nlohmann/json.hpp>

using namespace velto;

namespace {
constexpr int kRequests = 1000;
// The two sides take turns in rounds of this many requests, so that a change of the
// machine's load falls on both alike.
constexpr int kRound = 100;

struct Row
{
    QString id;
};
Row readRow(const Json &json)
{
    return {QString::fromStdString(json.at("id").get<std::string>())};
}

qint64 bareManager(QNetworkAccessManager &nam, const QString &url, int requests)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < requests; ++i) {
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

// Waits as the bare side does: a loop of its own per request and nothing else. (The
// tests' wait arms a 15 s guard timer per call whose object outlives the call; thousands
// of them make every timer operation of the event loop slower, request by request.)
template <typename T>
T wait(const QFuture<T> &future)
{
    QEventLoop loop;
    QFutureWatcher<T> watcher;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(future);
    if (!future.isFinished())
        loop.exec();
    return future.result();
}

qint64 throughService(int requests)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < requests; ++i) {
        const auto response = wait(ApiService().get<Row>(QStringLiteral("/bench/row"), &readRow));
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
    const QString url = stub.baseUrl() + QStringLiteral("/bench/row");
    QNetworkAccessManager nam;
    bareManager(nam, url, kRound);

    const int sets = std::max(1, QCoreApplication::arguments().value(1).toInt());
    QTextStream out(stdout);
    out << "console: velto.net info " << (lcNet().isInfoEnabled() ? "on" : "off") << ", velto.net.body debug "
        << (lcNetBody().isDebugEnabled() ? "on" : "off") << "\n";
    double lowest = 1e9, highest = 0;
    for (int set = 1; set <= sets; ++set) {
        qint64 bare = 0, service = 0;
        for (int done = 0; done < kRequests; done += kRound) {
            bare += bareManager(nam, url, kRound);
            service += throughService(kRound);
        }
        const double ratio = double(service) / double(bare);
        lowest = std::min(lowest, ratio);
        highest = std::max(highest, ratio);
        out << "set " << set << ": bare QNetworkAccessManager " << bare / kRequests / 1000.0
            << " us/request, ApiService " << service / kRequests / 1000.0 << " us/request, ratio " << ratio << "\n";
        out.flush();
    }
    out << "ratio over " << sets << " sets: " << lowest << "-" << highest << " (goal <= 1.3)\n";
    return 0;
}

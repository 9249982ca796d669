// The demo's field agent: once somebody tracks it, its position frames move along the
// route to the customer of ORD-2026-001044 and back.
#include "demo_data.h"

#include "stomp_broker_stub.h"

#include <QDateTime>
#include <QTimer>

#include <nlohmann/json.hpp>

#include <cmath>
#include <memory>
#include <numbers>

namespace velto::test {

namespace {

using Json = nlohmann::ordered_json;

// A position frame as a device reports it: every number a JSON real.
QByteArray frameAt(double latitude, double longitude, double heading, qint64 timeMs)
{
    const Json frame{{"userId", "USR-PHL-204"},
                     {"coords",
                      {{"accuracy", 8.5},
                       {"altitude", 920.0},
                       {"altitudeAccuracy", 0.0},
                       {"heading", heading},
                       {"latitude", latitude},
                       {"longitude", longitude},
                       {"speed", 6.5}}},
                     {"timestamp", double(timeMs)},
                     {"mocked", false},
                     {"provider", "GPS"}};
    return QByteArray::fromStdString(frame.dump());
}

} // namespace

void startDemoTracking(StompBrokerStub &broker)
{
    if (auto *running = broker.findChild<QTimer *>(QStringLiteral("demoTracking"))) {
        running->start();
        return;
    }
    // The demo agent walks from its last known position to the customer of
    // ORD-2026-001044 and back, one frame every two seconds, while it is tracked.
    const auto road = demoRoad(12.9784, 77.6408, 12.9609, 77.6387);
    QList<QPair<double, double>> steps;
    for (qsizetype i = 1; i < road.size(); ++i) {
        for (int s = 0; s < 6; ++s) {
            const double t = s / 6.0;
            steps.append({road[i - 1].first + (road[i].first - road[i - 1].first) * t,
                          road[i - 1].second + (road[i].second - road[i - 1].second) * t});
        }
    }
    steps.append(road.last());
    auto timer = new QTimer(&broker);
    timer->setObjectName(QStringLiteral("demoTracking"));
    auto step = std::make_shared<qsizetype>(0);
    timer->setInterval(2000);
    QObject::connect(timer, &QTimer::timeout, &broker, [&broker, steps, step, timer] {
        bool anyone = false;
        for (const QString &destination : broker.subscriptions()) {
            if (!destination.startsWith(QLatin1String("/topic/TRACK_")))
                continue;
            anyone = true;
            const qsizetype at = *step % (2 * steps.size() - 2);
            const qsizetype index = at < steps.size() ? at : 2 * steps.size() - 2 - at;
            const qsizetype next = std::min(index + 1, steps.size() - 1);
            const double heading = std::atan2(steps[next].second - steps[index].second,
                                              steps[next].first - steps[index].first) *
                                   180.0 / std::numbers::pi;
            broker.sendMessage(destination,
                               frameAt(steps[index].first, steps[index].second, heading < 0 ? heading + 360.0 : heading,
                                       QDateTime::currentMSecsSinceEpoch()));
        }
        ++*step;
        if (!anyone)
            timer->stop();
    });
    timer->start();
}

} // namespace velto::test

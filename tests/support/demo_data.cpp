/*
 * Fills a stub backend with the demo dataset and makes a stub broker react to subscriptions. The
 * routes are registered up front, while broker messages are triggered by the topic a client
 * subscribes to.
 */
#include "demo_data.h"

#include "stomp_broker_stub.h"
#include "stub_backend.h"

#include <QTimer>

namespace velto::test {

void installDemoData(StubBackend &backend, DemoDates dates)
{
    backend.serveAppConfig();
    // Order matters: the account step extends this sign-in, and the file and tool steps build on
    // the orders.
    installDemoSession(backend);
    installDemoOrders(backend, kDemoOlderOrders, dates);
    installDemoOrderFiles(backend);
    installDemoOrderTools(backend);
    installDemoSettings(backend);
    installDemoFinance(backend);
    installDemoCatalogue(backend);
    installDemoLabs(backend);
    installDemoDashboards(backend);
    installDemoUsers(backend);
    installDemoUiConfig(backend);
    installDemoRelease(backend);
    installDemoAccount(backend);
    installDemoMaps(backend);
}

void installDemoStomp(StompBrokerStub &broker)
{
    broker.setHeartBeat(5000, 5000);
    broker.setOnSubscribe([&broker](const QString &destination) {
        // The topic isn't passed on, because tracking frames go to every subscribed tracking
        // topic.
        if (destination.startsWith(QLatin1String("/topic/TRACK_"))) {
            startDemoTracking(broker);
            return;
        }
        if (!destination.startsWith(QLatin1String("/topic/user_")))
            return;
        // A moment later, so the landing page is up when it shows.
        QTimer::singleShot(1000, &broker, [&broker, destination] {
            // The destination is captured by copy because the handler's reference may be gone when
            // the timer fires; with the broker as context, destroying it cancels the call.
            broker.sendMessage(destination, "{\"type\":\"INFO\",\"title\":\"Welcome\","
                                            "\"message\":\"Live notifications are on.\"}");
        });
    });
}

} // namespace velto::test

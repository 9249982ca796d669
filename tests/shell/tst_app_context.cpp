// The whole session path on real parts: the HTTP stub, the STOMP broker stub, the
// channel, the capability service, the access descriptor and the router.
#include "app_config.h"
#include "app_context.h"
#include "environment.h"
#include "local_storage.h"
#include "notification_notifier.h"
#include "preferences.h"
#include "router.h"
#include "websocket_service.h"

#include "async_wait.h"
#include "stomp_broker_stub.h"
#include "stub_backend.h"

#include <QTemporaryDir>
#include <QtTest>

#include <nlohmann/json.hpp>

using namespace velto;
using velto::test::StubBackend;
using velto::test::StubReply;

namespace {
QByteArray jwt()
{
    const auto part = [](const QByteArray &t) { return t.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals); };
    return part("{\"alg\":\"none\"}") + '.' + part("{\"exp\":" + QByteArray::number(QDateTime::currentSecsSinceEpoch() + 3600) + "}") + ".x";
}
QByteArray envelope(const nlohmann::ordered_json &data)
{
    return QByteArray::fromStdString(nlohmann::ordered_json{{"success", true}, {"message", ""}, {"data", data}}.dump());
}
} // namespace

class TestAppContext : public QObject
{
    Q_OBJECT
    StubBackend m_stub;
    test::StompBrokerStub m_broker;
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_stub.start());
        QVERIFY(m_broker.start());
        Preferences::setStorePath(m_dir.filePath(QStringLiteral("prefs.ini")));
        LocalStorage::setProtectedStoreService(QStringLiteral("VeltoProviderTest-app-context"));
        Environment::loadFromText("API_BASE_URL=" + m_stub.baseUrl().toUtf8() + "\nWEBSOCKET_URL=" +
                                  m_broker.url().toEncoded() + "\n");
        m_stub.serveAppConfig();
        const nlohmann::ordered_json record = {{"token", jwt().toStdString()}, {"type", "Bearer"}, {"refreshToken", "r"},
                                               {"id", "u42"}, {"name", "Asha"}, {"roles", {"LAB_ADMIN"}},
                                               {"entity", "LAB"}, {"entityId", "L1"}, {"status", "ACTIVE"}};
        m_stub.on("POST", "/user/auth/v1/signin", StubReply::json(envelope(record)));
        m_stub.on("POST", "/user/auth/v1/logout", StubReply::json(envelope(nullptr)));
        m_stub.on("GET", "/user/v1/capabilities", StubReply::json(R"({"data":["LAB_ORDR:VIEW"]})"));
        m_stub.on("GET", "/user/v1/access", StubReply::json(envelope(
            {{"landingRoute", "/labs/L1/orders"}, {"navigation", {{{"id", "n"}, {"label", "Orders"}, {"route", "/labs/L1/orders"}}}}})));
    }
    void cleanupTestCase() { test::await(LocalStorage::logout()); }

    void signInConnectsAndLands()
    {
        Router router(nullptr);
        WebSocketService channel(nullptr);
        channel.setTimings(test::fastStompTimings());
        NotificationNotifier notifications(nullptr);
        channel.initialize(&notifications);
        AppContext context(&router, &channel);

        test::await(AuthService(context.authContext()).signIn("asha", "pw"));
        QTRY_COMPARE_WITH_TIMEOUT(router.currentLocation(), QStringLiteral("/labs/L1/orders"), 10000);
        QTRY_COMPARE(m_broker.subscriptions(), QStringList{"/topic/user_u42"});
        const auto connects = m_broker.frames("CONNECT");
        QCOMPARE(connects.size(), 1);
        QCOMPARE(connects[0].header(u"Authorization"),
                 QStringLiteral("Bearer ") + test::await(LocalStorage::getToken()).value_or("<none>"));
        QVERIFY(context.capabilities().hasCapability("LAB_ORDR:VIEW"));
        QVERIFY(AppConfig::instance().getFullEndpoint("labOrder", "getOrder"));

        // A pushed notification shows once, however often it arrives.
        m_broker.sendMessage("/topic/user_u42", R"({"type":"SUCCESS","title":"Order","message":"Confirmed"})");
        m_broker.sendMessage("/topic/user_u42", R"({"type":"SUCCESS","title":"Order","message":"Confirmed"})");
        QTRY_COMPARE(notifications.rowCount(), 1);

        // Sign-out closes the channel, clears the session and shows the sign-in page.
        test::await(AuthService(context.authContext()).logout());
        QCOMPARE(router.currentLocation(), QStringLiteral("/login"));
        QVERIFY(!channel.isConnected());
        QVERIFY(!test::await(LocalStorage::getToken()));
        QTRY_COMPARE(m_broker.openConnections(), 0);
    }
};

QTEST_MAIN(TestAppContext)
#include "tst_app_context.moc"

// The whole session path on real parts: the HTTP stub, the STOMP broker stub, the
// channel, the capability service, the access descriptor and the router.
#include "app_config.h"
#include "app_context.h"
#include "environment.h"
#include "local_storage.h"
#include "notification_notifier.h"
#include "preferences.h"
#include "router.h"
#include "test_main.h"
#include "websocket_service.h"

#include "async_wait.h"
#include "stomp_broker_stub.h"
#include "stub_backend.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <nlohmann/json.hpp>

using namespace velto;
using velto::test::StubBackend;
using velto::test::StubReply;

namespace {
// Builds a token of three dot-separated parts: a header, a payload with nothing but `exp`, and the
// fixed text "x" in the signature's place. `expiresIn` counts seconds from now, so -60 gives a
// token that ran out a minute ago.
QByteArray jwt(qint64 expiresIn = 3600)
{
    // JWT parts use the URL-safe Base64 alphabet without "=" padding; plain toBase64() could put
    // "+", "/" or "=" into the token.
    const auto part = [](const QByteArray &t) {
        return t.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    };
    return part("{\"alg\":\"none\"}") + '.' +
           part("{\"exp\":" + QByteArray::number(QDateTime::currentSecsSinceEpoch() + expiresIn) + "}") + ".x";
}
// Wraps `data` in the success/message/data object the stub answers with. Passing false keeps the
// data but marks the answer as refused, which is how the refused renewal is served.
QByteArray envelope(const nlohmann::ordered_json &data, bool success = true)
{
    return QByteArray::fromStdString(
        nlohmann::ordered_json{{"success", success}, {"message", ""}, {"data", data}}.dump());
}
// One user's session, used both as the stub's sign-in and renewal answer and, through
// LoginResponse::fromJson(), as a session put straight into the store. The id and the token's
// lifetime vary; the other fields are the same for all users.
nlohmann::ordered_json record(const std::string &id, qint64 expiresIn = 3600)
{
    return {{"token", jwt(expiresIn).toStdString()},
            {"type", "Bearer"},
            {"refreshToken", "r"},
            {"id", id},
            {"name", "Asha"},
            {"roles", {"LAB_ADMIN"}},
            {"entity", "LAB"},
            {"entityId", "L1"},
            {"status", "ACTIVE"}};
}

// The app's channel on real parts, as main() wires it.
struct App
{
    // The order matters: the context holds pointers to the router and the channel, so it is
    // declared last and destroyed first.
    Router router{nullptr};
    WebSocketService channel{nullptr};
    NotificationNotifier notifications{nullptr};
    AppContext context{&router, &channel};
    App()
    {
        // The short timings are set before initialize(). This body runs after all members are
        // built, so the context already exists when the channel is initialized.
        channel.setTimings(test::fastStompTimings());
        channel.initialize(&notifications);
    }
};
} // namespace

class TestAppContext : public QObject
{
    Q_OBJECT
    StubBackend m_stub;
    // The stubs live as long as the test object while each test builds its own App. Frames and
    // connection counts therefore carry over from one test to the next, and tests clear them or
    // compare against a starting count.
    test::StompBrokerStub m_broker;
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        // Both stubs must be listening before their addresses are written into the environment
        // below.
        QVERIFY(m_stub.start());
        QVERIFY(m_broker.start());
        // The preferences go to a temporary file and the protected store gets its own service name
        // before any session is stored, so the tests work on their own entries.
        Preferences::setStorePath(m_dir.filePath(QStringLiteral("prefs.ini")));
        LocalStorage::setProtectedStoreService(QStringLiteral("VeltoProviderTest-app-context"));
        Environment::loadFromText("API_BASE_URL=" + m_stub.baseUrl().toUtf8() +
                                  "\nWEBSOCKET_URL=" + m_broker.url().toEncoded() + "\n");
        m_stub.serveAppConfig();
        // The user name is the user id.
        m_stub.on("POST", "/user/auth/v1/signin", [](const test::RecordedRequest &r) {
            const auto body = nlohmann::ordered_json::parse(r.body.toStdString());
            // Signing in as "u42" returns a record with id "u42", and the channel then subscribes
            // to "/topic/user_u42". Tests choose the expected topic by the name they sign in with.
            return StubReply::json(envelope(record(body.at("username").get<std::string>())));
        });
        m_stub.on("POST", "/user/auth/v1/logout", StubReply::json(envelope(nullptr)));
        m_stub.on("GET", "/user/v1/capabilities", StubReply::json(R"({"data":["LAB_ORDR:VIEW"]})"));
        // The extra braces around the navigation entry make it an array holding one object.
        // `landingRoute` is the location the sign-in tests wait for.
        m_stub.on("GET", "/user/v1/access",
                  StubReply::json(
                      envelope({{"landingRoute", "/labs/L1/orders"},
                                {"navigation", {{{"id", "n"}, {"label", "Orders"}, {"route", "/labs/L1/orders"}}}}})));
    }
    void cleanupTestCase() { test::await(LocalStorage::logout()); }

    void signInConnectsAndLands()
    {
        App app;
        Router &router = app.router;
        WebSocketService &channel = app.channel;
        NotificationNotifier &notifications = app.notifications;
        AppContext &context = app.context;

        test::await(AuthService(context.authContext()).signIn("u42", "pw"));
        // The landing page is polled for, since it may come after the sign-in future has finished.
        QTRY_COMPARE_WITH_TIMEOUT(router.currentLocation(), QStringLiteral("/labs/L1/orders"), 10000);
        QTRY_COMPARE(m_broker.subscriptions(), QStringList{"/topic/user_u42"});
        const auto connects = m_broker.frames("CONNECT");
        // A client subscribes after it has connected, so once the topic is seen the CONNECT frame
        // has been recorded and can be counted without waiting. A count of 1 shows that sign-in
        // did not connect twice.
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
        // The location, the channel state and the token are checked without polling: logout() has
        // to settle them before its future finishes. The broker sees the socket close later, so
        // that check polls.
        QCOMPARE(router.currentLocation(), QStringLiteral("/login"));
        QVERIFY(!channel.isConnected());
        QVERIFY(!test::await(LocalStorage::getToken()));
        QTRY_COMPARE(m_broker.openConnections(), 0);
    }

    // Four stored states, each with and without an open channel, give eight rows, such as "no
    // token" and "no token, channel open before".
    void startPathsToTheSignInPageOpenNoChannel_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("earlierChannel"); // a channel a previous sign-in left open
        for (const bool earlier : {false, true}) {
            const char *suffix = earlier ? ", channel open before" : "";
            QTest::addRow("no token%s", suffix) << "nothing" << earlier;
            QTest::addRow("renewal refused%s", suffix) << "refused" << earlier;
            QTest::addRow("renewal cannot be stored%s", suffix) << "unstorable" << earlier;
            QTest::addRow("token without record%s", suffix) << "token only" << earlier;
        }
    }
    void startPathsToTheSignInPageOpenNoChannel()
    {
        QFETCH(QString, stored);
        QFETCH(bool, earlierChannel);
        App app;
        m_broker.clearFrames();
        // The broker counts connections over the whole run, so this row is measured from the count
        // it starts with.
        const int connections = m_broker.connectionCount();
        // Every row begins with a valid session, because the earlier channel needs a user to
        // connect as. The steps below then turn it into the state the row names.
        test::await(LocalStorage::storeSession(LoginResponse::fromJson(record("u7"))));
        if (earlierChannel) {
            test::await(app.channel.connect());
            QTRY_COMPARE(m_broker.subscriptions(), QStringList{"/topic/user_u7"});
        }

        const LoginResponse expired = LoginResponse::fromJson(record("u7", -60));
        if (stored == QLatin1String("nothing") || stored == QLatin1String("token only"))
            test::await(LocalStorage::logout());
        // The logout above removed token and record together; putting back a valid token alone
        // leaves a session without a user.
        if (stored == QLatin1String("token only"))
            test::await(LocalStorage::saveToken(QString::fromLatin1(jwt())));
        if (stored == QLatin1String("refused") || stored == QLatin1String("unstorable"))
            test::await(LocalStorage::storeSession(expired));
        // Only the "refused" row gets success false. In the "unstorable" row the renewal itself
        // succeeds and it is the writing of the new session that fails.
        m_stub.on("POST", "/user/auth/v1/refresh-token",
                  StubReply::json(envelope(record("u7"), stored != QLatin1String("refused"))));
        // Switched on after the expired session is stored, or that write would fail too. The guard
        // is needed because a failed QVERIFY returns early and would leave the static switch on
        // for later rows.
        LocalStorage::setFailWritesForTesting(stored == QLatin1String("unstorable"));
        const auto restore = qScopeGuard([] { LocalStorage::setFailWritesForTesting(false); });

        // The window's first activation comes before the stored session is checked.
        app.channel.didChangeAppLifecycleState(WebSocketService::LifecycleState::resumed);
        QVERIFY(test::waitFor(app.context.start()));
        QTRY_COMPARE(app.router.currentLocation(), QStringLiteral("/login"));
        LocalStorage::setFailWritesForTesting(false);

        QVERIFY(!app.channel.isConnected());
        QVERIFY(app.channel.subscribedTopics().isEmpty());
        QTRY_COMPARE(m_broker.openConnections(), 0);
        QVERIFY(m_broker.subscriptions().isEmpty());
        // Nothing connected on the activation or after the start.
        QCOMPARE(m_broker.connectionCount(), connections + (earlierChannel ? 1 : 0));
        // The negated wait runs the event loop for the full 300 ms, so a delayed connection
        // attempt would be caught.
        QVERIFY(
            !QTest::qWaitFor([&] { return m_broker.connectionCount() > connections + (earlierChannel ? 1 : 0); }, 300));
        // A resume after the sign-out does not bring the channel back either.
        app.channel.didChangeAppLifecycleState(WebSocketService::LifecycleState::resumed);
        QVERIFY(!QTest::qWaitFor([&] { return m_broker.openConnections() > 0; }, 300));
        QVERIFY(!test::await(LocalStorage::getToken()));
    }

    void theNextUserSubscribesOnlyTheirTopic()
    {
        App app;
        test::await(AuthService(app.context.authContext()).signIn("userA", "pw"));
        QTRY_COMPARE_WITH_TIMEOUT(m_broker.subscriptions(), QStringList{"/topic/user_userA"}, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(app.router.currentLocation(), QStringLiteral("/labs/L1/orders"), 10000);

        // Straight from the sign-in page to another account (no sign-out in between).
        app.router.go(QStringLiteral("/login"));
        // Drops userA's frames, so that the loop below sees what was sent from the second sign-in
        // on.
        m_broker.clearFrames();
        test::await(AuthService(app.context.authContext()).signIn("userB", "pw"));
        QTRY_COMPARE_WITH_TIMEOUT(m_broker.subscriptions(), QStringList{"/topic/user_userB"}, 10000);
        QCOMPARE(app.channel.subscribedTopics(), QStringList{"/topic/user_userB"});
        // The frames also show a topic that was subscribed and dropped again, which the list of
        // current subscriptions would miss.
        for (const auto &frame : m_broker.frames("SUBSCRIBE"))
            QCOMPARE(frame.header(u"destination"), QStringLiteral("/topic/user_userB"));

        test::await(AuthService(app.context.authContext()).logout());
        QTRY_COMPARE(m_broker.openConnections(), 0);
    }
};

VELTO_TEST_MAIN(TestAppContext)
#include "tst_app_context.moc"

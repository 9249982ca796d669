/*
 * Runs AuthService against a stub HTTP backend and checks what sign-in, renewal, start and
 * sign-out leave behind: the routes visited, the stored session, the fetched configuration and the
 * channel calls. init() rebuilds the state, the providers and the default replies, and a test then
 * replaces the replies it cares about. context() hands the service pointers to those objects and
 * callbacks that record their calls. The redirect after a sign-in runs on by itself, so tests wait
 * with landed() before they look at the route.
 */
#include "access_provider.h"
#include "app_config.h"
#include "auth_service.h"
#include "auth_state.h"
#include "capability_service.h"
#include "environment.h"
#include "local_storage.h"
#include "preferences.h"
#include "test_main.h"

#include "async_wait.h"
#include "recording_navigator.h"
#include "stub_backend.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <nlohmann/json.hpp>

using namespace velto;
using velto::test::StubBackend;
using velto::test::StubReply;

namespace {

using velto::test::RecordingNavigator;

// Builds a token whose exp claim lies expiresIn seconds from now; a negative value gives one that
// has already expired. The header names no algorithm and the last part is just "x", so it suits
// code that reads the claims without verifying a signature.
QByteArray jwt(qint64 expiresIn)
{
    // JWT parts use the URL-safe base64 alphabet without '=' padding.
    const auto part = [](const QByteArray &t) {
        return t.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    };
    return part("{\"alg\":\"none\"}") + '.' +
           part("{\"exp\":" + QByteArray::number(QDateTime::currentSecsSinceEpoch() + expiresIn) + "}") + ".x";
}

// The data object of a sign-in reply. By default it describes an active lab user whose token lasts
// an hour.
Json signInRecord(const char *status = "ACTIVE", Json entity = "LAB", Json entityId = "L1", qint64 expiresIn = 3600)
{
    return Json{{"token", jwt(expiresIn).toStdString()},
                {"type", "Bearer"},
                {"refreshToken", "ref-1"},
                {"id", "u1"},
                {"name", "Asha"},
                {"roles", {"LAB_ADMIN"}},
                {"entity", entity},
                {"entityId", entityId},
                {"status", status}};
}

// A refusal is told by success and message inside the body, apart from the HTTP status. Passing
// nullptr puts a JSON null in data.
QByteArray envelope(const Json &data, bool success = true, const char *message = "")
{
    return QByteArray::fromStdString(Json{{"success", success}, {"message", message}, {"data", data}}.dump());
}

} // namespace

// QtTest calls init() before each data row, so the members start afresh there. LocalStorage,
// Preferences and Environment are set through static calls and stay shared by the whole process.
class TestAuthService : public QObject
{
    Q_OBJECT
    StubBackend m_stub;
    QTemporaryDir m_dir;
    // Declared before the providers that are given its address, so it is destroyed after them.
    AppConfig m_config;
    std::unique_ptr<AuthState> m_state;
    std::unique_ptr<AccessProvider> m_access;
    std::unique_ptr<CapabilityService> m_capabilities;
    RecordingNavigator m_navigator;
    QStringList m_channel; // "connect" / "disconnect" in call order
    int m_uiConfigRefreshes = 0;

    // The pointers are borrowed and the callbacks capture this, so a context must not be used
    // after the next init() has replaced the objects. The service built from it is often a
    // temporary that is gone before the redirect lands.
    AuthContext context()
    {
        AuthContext c;
        c.authState = m_state.get();
        c.access = m_access.get();
        c.capabilities = m_capabilities.get();
        c.navigator = &m_navigator;
        c.config = &m_config;
        // Returns a finished future, so the channel adds no waiting of its own and m_channel shows
        // just the order of the calls.
        c.connectChannel = [this] {
            m_channel << "connect";
            return QtFuture::makeReadyFuture();
        };
        c.disconnectChannel = [this] {
            m_channel << "disconnect";
            return QtFuture::makeReadyFuture();
        };
        c.refreshOrderUiConfig = [this] {
            ++m_uiConfigRefreshes;
            return QtFuture::makeReadyFuture();
        };
        return c;
    }

    // Waits until the redirect has navigated (it is started without waiting).
    bool landed(int visits = 1)
    {
        // Waiting this way keeps the event loop running, which the replies need to arrive. An
        // extra visit does not make the wait fail; tests that compare the whole list catch it.
        return QTest::qWaitFor([&] { return m_navigator.visited.size() >= visits; }, 10000);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_stub.start());
        // A service name of its own keeps these entries apart from those of the other test
        // programs.
        LocalStorage::setProtectedStoreService(QStringLiteral("VeltoProviderTest-auth"));
        Environment::loadFromText("API_BASE_URL=" + m_stub.baseUrl().toUtf8() + "\n");
    }
    void init()
    {
        // The file is named after the test function, not the data row, so the rows of one test
        // share it. It is set before the sign-out below, which then clears the session left by the
        // previous row.
        Preferences::setStorePath(m_dir.filePath(QStringLiteral("prefs-%1.ini").arg(QTest::currentTestFunction())));
        test::await(LocalStorage::logout());
        m_config.clearDynamicConfigs();
        // New objects instead of cleared ones, so no user, descriptor or capability held in memory
        // reaches the next row.
        m_state = std::make_unique<AuthState>();
        m_access = std::make_unique<AccessProvider>(&m_config);
        m_capabilities = std::make_unique<CapabilityService>(&m_config);
        m_navigator.visited.clear();
        m_channel.clear();
        m_uiConfigRefreshes = 0;
        m_stub.clearRequests();
        // Default replies for a sign-in in which every step succeeds. Registering the same method
        // and path again replaces a reply.
        m_stub.serveAppConfig();
        m_stub.on("POST", "/user/auth/v1/signin", StubReply::json(envelope(signInRecord())));
        m_stub.on("POST", "/user/auth/v1/logout", StubReply::json(envelope(nullptr)));
        m_stub.on("GET", "/user/v1/capabilities", StubReply::json(R"({"data":["LAB_ORDR:VIEW"]})"));
        // The landing route here is /labs, while the entity rule gives /labs/L1 for the default
        // record. The route visited therefore tells which of the two decided.
        m_stub.on(
            "GET", "/user/v1/access",
            StubReply::json(envelope(Json{{"landingRoute", "/labs"},
                                          {"navigation", {{{"id", "n"}, {"label", "Labs"}, {"route", "/labs"}}}}})));
    }

    void signInPreparesAndLands()
    {
        // The results of the redirect steps are read after the landing, which comes last; reading
        // them right after the sign-in would race with the requests.
        QCOMPARE(test::errorOf(AuthService(context()).signIn("asha", "pw")), QStringLiteral("<no error>"));
        QVERIFY(landed());
        QCOMPARE(m_navigator.visited, QStringList{"/labs"});
        QCOMPARE(m_channel, QStringList{"connect"});
        QCOMPARE(m_uiConfigRefreshes, 1);
        QVERIFY(m_capabilities->hasCapability("LAB_ORDR:VIEW"));
        QVERIFY(m_config.getFullEndpoint("labOrder", "getOrder")); // registry loaded
        QCOMPARE(m_state->currentUser()->id, QStringLiteral("u1"));
        QCOMPARE(test::await(LocalStorage::getRefreshToken()).value_or(""), QStringLiteral("ref-1"));
        QCOMPARE(test::await(LocalStorage::getUserId()), QStringLiteral("u1"));
        // Compared as text, so the key order counts: username, password, scope is not the
        // alphabetical order of a sorted JSON object. value(0) gives an empty request when none
        // was recorded, so a missing one fails the comparison instead of crashing.
        QCOMPARE(QString::fromUtf8(m_stub.requestsTo("/user/auth/v1/signin").value(0).body),
                 QStringLiteral(R"({"username":"asha","password":"pw","scope":"PROVIDER"})"));
    }

    void pendingVerificationSkipsTheDescriptor_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("route");
        QTest::newRow("pending") << "PENDING_VERIFICATION"
                                 << "/auth/verification";
        // The status is matched with its exact case, so this user takes the normal way to the
        // descriptor's /labs.
        QTest::newRow("other case is not pending") << "pending_verification"
                                                   << "/labs";
    }
    void pendingVerificationSkipsTheDescriptor()
    {
        QFETCH(QString, status);
        m_stub.on("POST", "/user/auth/v1/signin", StubReply::json(envelope(signInRecord(status.toUtf8().constData()))));
        test::await(AuthService(context()).signIn("asha", "pw"));
        QVERIFY(landed());
        QTEST(m_navigator.visited.value(0), "route");
        // Checks both directions: no descriptor request for the exact pending status, at least one
        // for the other spelling.
        QCOMPARE(m_stub.requestsTo("/user/v1/access").isEmpty(), status == QLatin1String("PENDING_VERIFICATION"));
    }

    void landingByEntity_data()
    {
        QTest::addColumn<QString>("entity");
        QTest::addColumn<QString>("entityId");
        QTest::addColumn<QString>("route");
        // The entity, unlike the status, matches in any case: "lab" and "Clinic" find their pages
        // too.
        QTest::newRow("lab lower case") << "lab"
                                        << "L1"
                                        << "/labs/L1";
        // Without an id there is no page to address, so the result is /dashboard and not "/labs/".
        QTest::newRow("lab without id") << "LAB"
                                        << ""
                                        << "/dashboard";
        QTest::newRow("pharmacy") << "PHARMACY"
                                  << "P9"
                                  << "/pharmacies/P9";
        QTest::newRow("clinic") << "Clinic"
                                << "C2"
                                << "/clinics/C2";
        QTest::newRow("other entity") << "HOSPITAL"
                                      << "H1"
                                      << "/dashboard";
        QTest::newRow("no entity") << ""
                                   << "X1"
                                   << "/dashboard";
        // The slash becomes %2F, so an id cannot add a path segment of its own.
        QTest::newRow("id is one segment") << "LAB"
                                           << "a/b"
                                           << "/labs/a%2Fb";
    }
    void landingByEntity()
    {
        QFETCH(QString, entity);
        QFETCH(QString, entityId);
        Json record = signInRecord();
        // An empty column stands for a JSON null entity. The id below stays a string, so "lab
        // without id" sends "" and not null.
        record["entity"] = entity.isEmpty() ? Json(nullptr) : Json(entity.toStdString());
        record["entityId"] = entityId.toStdString();
        // The rule is checked alone first; a failure further down then points at the redirect and
        // not at the rule.
        QTEST(AuthService::landingRoute(LoginResponse::fromJson(record)), "route");

        // Through the redirect: a descriptor without navigation, or with an empty
        // landing route, falls back to the entity rule.
        m_stub.on("GET", "/user/v1/access",
                  StubReply::json(envelope(Json{{"landingRoute", ""}, {"navigation", Json::array()}})));
        m_stub.on("POST", "/user/auth/v1/signin", StubReply::json(envelope(record)));
        test::await(AuthService(context()).signIn("asha", "pw"));
        QVERIFY(landed());
        QTEST(m_navigator.visited.value(0), "route");
    }

    void signInFailures_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("error");
        // HTTP succeeds but the envelope refuses, so the backend's own message becomes the error.
        // The other two rows bring no message and expect fixed texts.
        QTest::newRow("refused") << envelope(nullptr, false, "Invalid username or password") << 200
                                 << "Invalid username or password";
        QTest::newRow("success without record") << envelope(nullptr) << 200 << "Error logging in!";
        QTest::newRow("server error") << QByteArray("{}") << 500 << "Error posting data";
    }
    void signInFailures()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, status);
        m_stub.on("POST", "/user/auth/v1/signin", StubReply::json(answer, status));
        // The service is a temporary that ends with this statement; the future alone carries the
        // outcome.
        auto signIn = AuthService(context()).signIn("asha", "pw");
        QVERIFY(test::waitFor(signIn));
        QTEST(test::errorOf(signIn), "error");
        QVERIFY(!test::await(LocalStorage::getToken()));
        QVERIFY(m_navigator.visited.isEmpty());
    }

    // The redirect's requests go while the session is written (each with the new token);
    // only the landing waits for the write. A write that fails ends the sign-in with its
    // error, lands nowhere, stores nothing and leaves no channel open.
    void landingWaitsForTheStoredSession_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::newRow("stored") << true;
        QTest::newRow("write fails") << false;
    }
    void landingWaitsForTheStoredSession()
    {
        QFETCH(bool, stored);
        LocalStorage::setFailWritesForTesting(!stored);
        // A failing QCOMPARE returns from the function at once. Without the guard the switch would
        // stay on and the following tests could not store a session.
        const auto restore = qScopeGuard([] { LocalStorage::setFailWritesForTesting(false); });
        auto signIn = AuthService(context()).signIn("asha", "pw");
        QVERIFY(test::waitFor(signIn));
        QCOMPARE(test::errorOf(signIn),
                 stored ? QStringLiteral("<no error>") : QStringLiteral("Could not store \"token\""));
        // The descriptor is the redirect's last request before its landing.
        QTRY_VERIFY_WITH_TIMEOUT(!m_stub.requestsTo("/user/v1/access").isEmpty(), 10000);
        // A stored session leaves just "connect". A failed write adds "disconnect", which may come
        // after the sign-in future has ended, so the size is polled.
        QTRY_COMPARE(m_channel.size(), stored ? 1 : 2);
        if (stored) {
            // The token is read back and not built again, because jwt() depends on the current
            // second and a second call could give another string.
            const QByteArray bearer = "Bearer " + test::await(LocalStorage::getToken()).value_or("").toUtf8();
            for (const char *path : {"/user/app-config/v1/PROVIDER", "/user/v1/capabilities", "/user/v1/access"})
                QCOMPARE(m_stub.requestsTo(path).value(0).header("Authorization"), bearer);
            QVERIFY(landed());
            QCOMPARE(m_navigator.visited, QStringList{"/labs"});
            QCOMPARE(m_state->currentUser()->id, QStringLiteral("u1"));
        } else {
            // The channel was opened while the write was still running, so the failure has to
            // close it again, in this order.
            QCOMPARE(m_channel, (QStringList{"connect", "disconnect"}));
            QVERIFY(m_navigator.visited.isEmpty());
            QVERIFY(!m_state->currentUser());
            LocalStorage::setFailWritesForTesting(false);
            QVERIFY(!test::await(LocalStorage::getToken()));
            QCOMPARE(test::errorOf(LocalStorage::getAuthData()), QStringLiteral("No user data found"));
        }
    }

    // Each step fails in its own way: HTTP errors for the configuration and the descriptor, a
    // dropped connection for the capabilities, and two failing callbacks. With no descriptor to go
    // by, the entity rule decides, and LAB with L1 gives /labs/L1.
    void everyRedirectStepFailureStillLands()
    {
        m_stub.on("GET", "/user/app-config/v1/PROVIDER", StubReply::json("{}", 500));
        m_stub.on("GET", "/user/v1/capabilities", StubReply::dropped());
        m_stub.on("GET", "/user/v1/access", StubReply::json("nope", 502));
        AuthContext c = context();
        // Throws before there is a future, while the callback below returns a future that holds
        // the exception; the redirect must survive both. The return type is spelled out because a
        // body that only throws would be deduced as void.
        c.connectChannel = []() -> QFuture<void> { throw std::runtime_error("no broker"); };
        c.refreshOrderUiConfig = [] {
            return QtFuture::makeExceptionalFuture(std::make_exception_ptr(std::runtime_error("ui")));
        };
        test::await(AuthService(c).signIn("asha", "pw"));
        QVERIFY(landed());
        QCOMPARE(m_navigator.visited, QStringList{"/labs/L1"});
    }

    void renewal()
    {
        Json renewed = signInRecord();
        // Lasts 7200 seconds against the default 3600, so this token differs from a default one
        // even when both are built within the same second.
        renewed["token"] = jwt(7200).toStdString();
        renewed["refreshToken"] = "ref-2";
        m_stub.on("POST", "/user/auth/v1/refresh-token", StubReply::json(envelope(renewed)));
        // init() has signed out, so no session exists yet and the renewal itself writes one.
        QVERIFY(test::await(AuthService(context()).refreshToken("ref-1")));
        QCOMPARE(test::await(LocalStorage::getRefreshToken()).value_or(""), QStringLiteral("ref-2"));
        QCOMPARE(test::await(LocalStorage::getToken()).value_or(""), QString::fromStdString(renewed["token"]));
        // The refresh token is kept twice, as an entry of its own and inside the sign-in record;
        // both must change to ref-2 together.
        QCOMPARE(test::await(LocalStorage::getAuthData()).refreshToken, QStringLiteral("ref-2"));

        // Neither a refusal nor a success without data may touch the stored session: both calls
        // give false and ref-2 stays.
        m_stub.on("POST", "/user/auth/v1/refresh-token", StubReply::json(envelope(nullptr, false, "expired")));
        QVERIFY(!test::await(AuthService(context()).refreshToken("ref-2")));
        m_stub.on("POST", "/user/auth/v1/refresh-token", StubReply::json(envelope(nullptr)));
        QVERIFY(!test::await(AuthService(context()).refreshToken("ref-2")));
        QCOMPARE(test::await(LocalStorage::getRefreshToken()).value_or(""), QStringLiteral("ref-2"));
    }

    void splashPaths_data()
    {
        QTest::addColumn<int>(
            "stored"); // 0 nothing, 1 valid, 2 expired, 3 expired without refresh, 4 token without record
        QTest::addColumn<bool>("refreshOk");
        QTest::addColumn<QString>("route");
        QTest::newRow("no token") << 0 << true << "/login";
        QTest::newRow("valid token") << 1 << true << "/labs";
        QTest::newRow("expired, renewed") << 2 << true << "/labs";
        QTest::newRow("expired, renewal refused") << 2 << false << "/login";
        // Renewal would succeed here, but there is no refresh token to send, so the backend is not
        // asked.
        QTest::newRow("expired, no refresh token") << 3 << true << "/login";
        // A token that is still valid is not enough: without the sign-in record the start goes to
        // the login page.
        QTest::newRow("token without record") << 4 << true << "/login";
    }
    void splashPaths()
    {
        QFETCH(int, stored);
        QFETCH(bool, refreshOk);
        const LoginResponse valid = LoginResponse::fromJson(signInRecord());
        const LoginResponse expired = LoginResponse::fromJson(signInRecord("ACTIVE", "LAB", "L1", -60));
        if (stored == 1)
            test::await(LocalStorage::storeSession(valid));
        if (stored == 2 || stored == 3)
            test::await(LocalStorage::storeSession(expired));
        // Must follow storeSession(), which would otherwise write ref-1 back over the empty value.
        if (stored == 3)
            test::await(LocalStorage::saveRefreshToken(QString()));
        if (stored == 4)
            test::await(LocalStorage::saveToken(valid.token));
        m_stub.on("POST", "/user/auth/v1/refresh-token",
                  StubReply::json(refreshOk ? envelope(signInRecord()) : envelope(nullptr, false, "expired")));

        test::await(AuthService(context()).start());
        QVERIFY(landed());
        QTEST(m_navigator.visited.value(0), "route");
        // The login page can be reached before the local sign-out has finished, so the removal of
        // the token is polled for.
        if (m_navigator.visited.value(0) == QLatin1String("/login"))
            QTRY_VERIFY(!test::await(LocalStorage::getToken()));
        // Just the expired session with a refresh token asks for a renewal, and once even when
        // refused. A valid token is used without asking.
        QCOMPARE(m_stub.requestsTo("/user/auth/v1/refresh-token").size(), stored == 2 ? 1 : 0);
    }

    void signOutWithBackendDown()
    {
        test::await(AuthService(context()).signIn("asha", "pw"));
        QVERIFY(landed());
        // Shows that a descriptor was loaded, without which the later check that it is gone would
        // prove nothing.
        QVERIFY(m_access->current());
        m_stub.on("POST", "/user/auth/v1/logout", StubReply::dropped());
        // Leaves just the sign-out's visit to compare. m_channel is not cleared, so the sign-in's
        // "connect" is still in its list.
        m_navigator.visited.clear();
        // The dropped logout request must not reach the caller as an error, and the local clean-up
        // must go on without the backend.
        QCOMPARE(test::errorOf(AuthService(context()).logout()), QStringLiteral("<no error>"));
        QCOMPARE(m_navigator.visited, QStringList{"/login"});
        QCOMPARE(m_channel, (QStringList{"connect", "disconnect"}));
        QVERIFY(!m_capabilities->hasCapability("LAB_ORDR:VIEW"));
        QVERIFY(!test::await(LocalStorage::getToken()));
        QVERIFY(!m_access->current());
        QVERIFY(!m_config.getEndpoint("labOrder"));
        QVERIFY(
            !m_stub.requestsTo("/user/auth/v1/logout").isEmpty()); // the client may retry a dropped reused connection
    }
};

// The class with Q_OBJECT is declared in this .cpp file, so the generated .moc file has to be
// included after it.
VELTO_TEST_GUILESS_MAIN(TestAuthService)
#include "tst_auth_service.moc"

// No Secret Service reachable: the session of the run is kept in memory only, sign-in
// and landing still work, and nothing of the session is written where a restart would
// find it. The D-Bus address points nowhere before anything connects, so this runs in a
// process of its own.
#include "access_provider.h"
#include "app_config.h"
#include "async_wait.h"
#include "auth_service.h"
#include "capability_service.h"
#include "environment.h"
#include "local_storage.h"
#include "preferences.h"
#include "protected_store.h"
#include "recording_navigator.h"
#include "stub_backend.h"
#include "test_main.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <nlohmann/json.hpp>

using namespace velto;
using velto::test::StubBackend;
using velto::test::StubReply;

namespace {

using velto::test::RecordingNavigator;

const QByteArray token = "eyJhbGciOiJub25lIn0.eyJleHAiOjQxMDI0NDQ4MDB9.x"; // expires in 2100

QByteArray signInEnvelope()
{
    const Json record = {{"token", token.toStdString()},
                         {"type", "Bearer"},
                         {"refreshToken", "ref-mem"},
                         {"id", "u9"},
                         {"name", "Asha"},
                         {"roles", {"LAB_ADMIN"}},
                         {"entity", "LAB"},
                         {"entityId", "L9"},
                         {"status", "ACTIVE"}};
    return QByteArray::fromStdString(Json{{"success", true}, {"message", ""}, {"data", record}}.dump());
}

} // namespace

class TstTokenStoreUnreachable : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    StubBackend m_stub;

    QString prefsPath() const { return m_dir.filePath(QStringLiteral("prefs.ini")); }

public:
    // Before the application object, so nothing has connected to the session bus yet.
    static void initMain() { qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/velto-test-bus"); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_stub.start());
        Preferences::setStorePath(prefsPath());
        LocalStorage::setProtectedStoreService(QStringLiteral("VeltoProviderTest-unreachable"));
        Environment::loadFromText("API_BASE_URL=" + m_stub.baseUrl().toUtf8() + "\n");
        m_stub.serveAppConfig();
        m_stub.on("POST", "/user/auth/v1/signin", StubReply::json(signInEnvelope()));
        m_stub.on("POST", "/user/auth/v1/logout", StubReply::json(R"({"success":true,"message":""})"));
        m_stub.on("GET", "/user/v1/capabilities", StubReply::json(R"({"data":[]})"));
        m_stub.on("GET", "/user/v1/access", StubReply::json(R"({"success":false,"message":""})"));
    }

    void signInLandsAndTheSessionLivesInMemoryOnly()
    {
        const QRegularExpression notice(QStringLiteral("kept in memory for this run only"));
        QTest::ignoreMessage(QtWarningMsg, notice);
        QCOMPARE(test::await(ProtectedStore().read(QStringLiteral("token"))), std::nullopt);
        QTest::failOnWarning(notice); // said once per process

        // A token of an earlier release is neither answered from the plain store nor
        // lost: it stays there until a protected store takes it.
        Preferences::open()->setValue(QLatin1String(LocalStorage::refreshTokenKey),
                                      QStringLiteral("kept-by-earlier-release"));
        QCOMPARE(test::await(LocalStorage::getRefreshToken()), std::nullopt);

        AppConfig config;
        AccessProvider access(&config);
        CapabilityService capabilities(&config);
        RecordingNavigator navigator;
        AuthContext context;
        context.access = &access;
        context.capabilities = &capabilities;
        context.navigator = &navigator;
        context.config = &config;
        QCOMPARE(test::errorOf(AuthService(context).signIn("asha", "pw")), QStringLiteral("<no error>"));
        QVERIFY(QTest::qWaitFor([&] { return !navigator.visited.isEmpty(); }, 10000));
        QCOMPARE(navigator.visited, QStringList{"/labs/L9"});

        // This run reads the session back, and requests carry the token.
        QCOMPARE(test::await(LocalStorage::getToken()).value_or(""), QString::fromLatin1(token));
        QCOMPARE(test::await(LocalStorage::getRefreshToken()).value_or(""), QStringLiteral("ref-mem"));
        QCOMPARE(test::await(LocalStorage::getUserId()), QStringLiteral("u9"));
        QCOMPARE(m_stub.requestsTo("/user/v1/capabilities").value(0).header("Authorization"), "Bearer " + token);

        // Where a restart looks, there is nothing of it: not in the protected store, not
        // in the plain preference store (whose earlier-release value is untouched).
        QCOMPARE(test::await(ProtectedStore(QStringLiteral("VeltoProviderTest-unreachable"))
                                 .read(QLatin1String(LocalStorage::tokenKey))),
                 std::nullopt);
        Preferences::open()->sync();
        QFile prefs(prefsPath());
        QVERIFY(prefs.open(QIODevice::ReadOnly));
        const QByteArray stored = prefs.readAll();
        QVERIFY(!stored.contains(token));
        QVERIFY(!stored.contains("ref-mem"));
        QVERIFY(stored.contains("kept-by-earlier-release"));

        // Sign-out works and ends the in-memory session.
        navigator.visited.clear();
        QCOMPARE(test::errorOf(AuthService(context).logout()), QStringLiteral("<no error>"));
        QCOMPARE(navigator.visited, QStringList{"/login"});
        QCOMPARE(test::await(LocalStorage::getToken()), std::nullopt);
        QCOMPARE(test::errorOf(LocalStorage::getAuthData()), QStringLiteral("No user data found"));
    }
};

VELTO_TEST_GUILESS_MAIN(TstTokenStoreUnreachable)

#include "tst_token_store_unreachable.moc"

/*
 * Exercises LocalStorage, AuthState and AccessProvider directly, without the sign-in flow. The
 * storage tests write, damage or remove a session and then look at what the protected entries and
 * the plain preference store hold. The cache tests show that a loaded user or descriptor, and also
 * an empty result, is kept until it is invalidated, and that overlapping fetches are shared or
 * ordered. init() signs out and picks the preference file before each test; the descriptor tests
 * register their own backend replies.
 */
#include "access_provider.h"
#include "app_config.h"
#include "auth_state.h"
#include "environment.h"
#include "local_storage.h"
#include "preferences.h"
#include "test_main.h"

#include "async_wait.h"
#include "stub_backend.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <nlohmann/json.hpp>

using namespace velto;
using velto::test::StubBackend;
using velto::test::StubReply;

namespace {

// The token is plain text and not a JWT, since nothing here depends on its expiry. Tests vary the
// id to tell which record was loaded.
LoginResponse record(const char *id = "u1")
{
    return LoginResponse::fromJson(Json{{"token", "tok"},
                                        {"type", "Bearer"},
                                        {"refreshToken", "ref"},
                                        {"id", id},
                                        {"name", "Asha"},
                                        {"status", "ACTIVE"},
                                        {"entity", "LAB"},
                                        {"entityId", "L1"}});
}

} // namespace

// AuthState and AccessProvider are created inside the tests that need them, so their caches start
// empty there. The storage settings are static and shared by the process.
class TestSession : public QObject
{
    Q_OBJECT
    StubBackend m_stub;
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_stub.start());
        LocalStorage::setProtectedStoreService(QStringLiteral("VeltoProviderTest-session"));
        Environment::loadFromText("API_BASE_URL=" + m_stub.baseUrl().toUtf8() + "\n");
    }
    void init()
    {
        // Named after the test function, so data rows of one test share the file, and what a
        // sign-out keeps is still there for the next row.
        Preferences::setStorePath(m_dir.filePath(QStringLiteral("prefs-%1.ini").arg(QTest::currentTestFunction())));
        test::await(LocalStorage::logout());
        m_stub.clearRequests();
    }

    void recordStoredAndRestored()
    {
        const LoginResponse stored = record();
        test::await(LocalStorage::storeSession(stored));
        QCOMPARE(test::await(LocalStorage::getAuthData()), stored);
        QCOMPARE(test::await(LocalStorage::getUserId()), QStringLiteral("u1"));
        QCOMPARE(test::await(LocalStorage::getToken()).value_or(""), QStringLiteral("tok"));
        QCOMPARE(test::await(LocalStorage::getRefreshToken()).value_or(""), QStringLiteral("ref"));
        // Nothing of the session reaches the plain preference store.
        const QStringList plainKeys = Preferences::open()->allKeys();
        for (const char *key : {"token", "refresh_token", "auth_data"})
            QVERIFY(!plainKeys.contains(QLatin1String(key)));
    }

    void recordMovedFromPlainStore()
    {
        {
            // prefs is let go at the end of the block, before LocalStorage looks at the same
            // store.
            auto prefs = Preferences::open();
            prefs->setValue(QStringLiteral("auth_data"), QString::fromStdString(record("old").toJson().dump()));
        }
        // The first read serves the record from the plain store and moves it away from there, so
        // the plain entry is gone afterwards.
        QCOMPARE(test::await(LocalStorage::getUserId()), QStringLiteral("old"));
        QVERIFY(!Preferences::open()->contains(QStringLiteral("auth_data")));
        QCOMPARE(test::await(LocalStorage::getUserId()), QStringLiteral("old"));
    }

    void missingOrDamagedRecordFails()
    {
        // A missing record is a failed future, not an empty record. The user id is taken from the
        // record and so fails with the same text.
        auto none = LocalStorage::getAuthData();
        QVERIFY(test::waitFor(none));
        QCOMPARE(test::errorOf(none), QStringLiteral("No user data found"));
        auto noId = LocalStorage::getUserId();
        QVERIFY(test::waitFor(noId));
        QCOMPARE(test::errorOf(noId), QStringLiteral("No user data found"));

        // Put in the plain store, where a record is still picked up when the protected store has
        // none. The text cannot be parsed, and the read must report that instead of giving an
        // empty record.
        Preferences::open()->setValue(QStringLiteral("auth_data"), QStringLiteral("{not json"));
        auto damaged = LocalStorage::getAuthData();
        QVERIFY(test::waitFor(damaged));
        QVERIFY(test::errorOf(damaged) != QLatin1String("<no error>"));
    }

    void logoutRemovesTheSessionOnly()
    {
        test::await(LocalStorage::storeSession(record()));
        LocalStorage::saveTheme(2);
        {
            auto prefs = Preferences::open();
            // Of these three entries the sign-out removes user_capabilities and keeps the other
            // two.
            prefs->setValue(QStringLiteral("velto_capabilities"), QStringLiteral("[\"LAB_ORDR:VIEW\"]"));
            prefs->setValue(QStringLiteral("user_capabilities"), QStringLiteral("x"));
            prefs->setValue(QStringLiteral("device_id"), QStringLiteral("kept"));
        }
        AppConfig::instance().loadFromDto(AppConfigDTO::fromJson(Json{{"endpoints", Json::object()}}));

        test::await(LocalStorage::logout());
        QVERIFY(!test::await(LocalStorage::getToken()));
        QVERIFY(!test::await(LocalStorage::getRefreshToken()));
        auto data = LocalStorage::getAuthData();
        QVERIFY(test::waitFor(data));
        QCOMPARE(test::errorOf(data), QStringLiteral("No user data found"));

        auto prefs = Preferences::open();
        QCOMPARE(LocalStorage::loadTheme(), 2);
        QCOMPARE(prefs->value(QStringLiteral("velto_capabilities")).toString(), QStringLiteral("[\"LAB_ORDR:VIEW\"]"));
        QCOMPARE(prefs->value(QStringLiteral("device_id")).toString(), QStringLiteral("kept"));
        QVERIFY(!prefs->contains(QStringLiteral("user_capabilities")));
        // The configuration is emptied and not removed: the entry stays, holding an empty object.
        QCOMPARE(prefs->value(QStringLiteral("app_configs")).toString(), QStringLiteral("{}"));

        // Nothing stored: sign-out still completes.
        auto again = LocalStorage::logout();
        QVERIFY(test::waitFor(again));
        QCOMPARE(test::errorOf(again), QStringLiteral("<no error>"));
    }

    void themeChoice_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("loaded");
        // Has to stay the first row. The rows share one preference file and the sign-out in init()
        // keeps the theme, so after "dark" a 1 would still be stored and loaded here.
        QTest::newRow("nothing") << QVariant() << 0;
        QTest::newRow("dark") << QVariant(1) << 1;
        QTest::newRow("system") << QVariant(2) << 2;
        // Values outside the known choices, such as 7 or -1, load as 0, the same as when nothing
        // is stored.
        QTest::newRow("out of range") << QVariant(7) << 0;
        QTest::newRow("negative") << QVariant(-1) << 0;
    }
    void themeChoice()
    {
        QFETCH(QVariant, stored);
        // An invalid QVariant stands for "nothing stored", so the key is not written at all.
        if (stored.isValid())
            Preferences::open()->setValue(QStringLiteral("theme"), stored);
        QTEST(LocalStorage::loadTheme(), "loaded");
    }

    void authStateKeepsLastUser()
    {
        AuthState state;
        QSignalSpy changed(&state, &AuthState::userChanged);
        // This failed load is remembered as well: storing a session afterwards does not change the
        // answer until invalidateUserData() is called.
        auto none = state.userData();
        QVERIFY(test::waitFor(none));
        QCOMPARE(test::errorOf(none), QStringLiteral("No user data found"));
        QVERIFY(!state.hasUser());

        test::await(LocalStorage::storeSession(record("u7")));
        QCOMPARE(test::errorOf(state.userData()), QStringLiteral("No user data found")); // kept until invalidated
        state.invalidateUserData();
        QCOMPARE(test::await(state.userData()).id, QStringLiteral("u7"));
        QVERIFY(state.hasUser());
        // One signal for the whole sequence: the failed loads before it did not count as a change
        // of user.
        QCOMPARE(changed.size(), 1);
        // The map must not carry the token. A missing key reads as an empty string, which passes.
        QCOMPARE(state.userMap().value(QStringLiteral("token")).toString().contains(QLatin1String("tok")), false);

        test::await(LocalStorage::logout());
        // Signing out of the storage does not reach this object, so it still holds the user it
        // loaded.
        QCOMPARE(state.currentUser()->id, QStringLiteral("u7"));
    }

    void accessDescriptor()
    {
        int fetches = 0;
        QByteArray body = R"({"landingRoute":"/labs","navigation":[]})";
        // The handler captures body and fetches by reference, so assigning body later changes the
        // next reply without registering the handler again.
        m_stub.on("GET", "/user/v1/access", [&](const test::RecordedRequest &) {
            ++fetches;
            StubReply reply = StubReply::envelope(body);
            // Holds the reply back for 50 ms so that a second call can arrive while the first
            // fetch is still open.
            reply.delayMs = 50;
            return reply;
        });
        AccessProvider access;
        // Without navigation items the global descriptor is none, an entity's is kept.
        QVERIFY(!test::await(access.descriptor()));
        QCOMPARE(test::await(access.context("LAB", "L1"))->landingRoute.value_or(""), QStringLiteral("/labs"));

        // The order 2.9 is expected as 2 below: the fraction is cut off, not rounded up to 3.
        body = R"({"navigation":[{"id":"n1","label":"Orders","route":"/labs/L1/orders","order":2.9}]})";
        QVERIFY(!test::await(access.descriptor())); // kept until invalidated
        access.invalidateDescriptor();
        // Created after the invalidation, so it counts just what the two calls below cause: both
        // get the descriptor, but the change is signalled once.
        QSignalSpy changed(&access, &AccessProvider::descriptorChanged);
        auto first = access.descriptor();
        auto second = access.descriptor();
        QCOMPARE(test::await(first)->navigation.value(0).order, 2);
        QVERIFY(test::await(second));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(access.descriptorMap().value(QStringLiteral("navigation")).toList().size(), 1);

        // Equal keys share one fetch; sign-out forgets every cached descriptor.
        fetches = 0;
        // L2 and not L1, because the descriptor of L1 is already cached from above and would need
        // no fetch.
        auto a = access.context("LAB", "L2");
        auto b = access.context("LAB", "L2");
        test::await(a);
        test::await(b);
        QCOMPARE(fetches, 1);
        access.clear();
        QVERIFY(!access.current());
        // The same key again: without clear() it would be answered from the cache and the count
        // would stay at 1.
        test::await(access.context("LAB", "L2"));
        QCOMPARE(fetches, 2);

        // Replaces the counting handler. A server error must end as no descriptor, not as a failed
        // future.
        m_stub.on("GET", "/user/v1/access", StubReply::json("{}", 500));
        access.invalidateDescriptor();
        QVERIFY(!test::await(access.descriptor()));
    }

    // A fetch started before an invalidation that answers after the fresh one does not
    // replace what the fresh one brought.
    void theLastStartedDescriptorFetchWins()
    {
        int fetches = 0;
        m_stub.on("GET", "/user/v1/access", [&](const test::RecordedRequest &) {
            // The first request sees a count of 0 and gets /old after 400 ms; the next one gets
            // /new at once, so the answers arrive in reverse order.
            const bool first = fetches++ == 0;
            const QByteArray route = first ? "/old" : "/new";
            StubReply reply = StubReply::envelope(
                "{\"landingRoute\":\"" + route +
                "\",\"navigation\":[{\"id\":\"n\",\"label\":\"L\",\"route\":\"/x\"}]}");
            reply.delayMs = first ? 400 : 0;
            return reply;
        });
        AccessProvider access;
        auto old = access.descriptor();
        // Waits until the first request has reached the stub. Otherwise the second could arrive
        // first and be given /old.
        QTRY_COMPARE(fetches, 1);
        access.invalidateDescriptor();
        auto fresh = access.descriptor();
        QCOMPARE(test::await(fresh)->landingRoute.value_or(""), QStringLiteral("/new"));
        QCOMPARE(test::await(old)->landingRoute.value_or(""), QStringLiteral("/old")); // its own callers get it
        // Checked after the old fetch has answered, since only then has the late reply had its
        // chance to replace /new.
        QCOMPARE(access.current()->landingRoute.value_or(""), QStringLiteral("/new"));
    }
};

VELTO_TEST_GUILESS_MAIN(TestSession)
#include "tst_session.moc"

// A first start against the real Secret Service (see scripts/test-session.sh), in a process
// of its own: nothing of the keychain has run before it.
#include "async_wait.h"
#include "local_storage.h"
#include "preferences.h"
#include "protected_store.h"
#include "test_main.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

using namespace velto;

namespace {

// Whether the secret service's client library is mapped into this process.
bool secretServiceClientLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libsecret-1.so");
}

} // namespace

class TstTokenStoreFirstStart : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_service;

private slots:
    void initTestCase()
    {
#if !defined(Q_OS_LINUX)
        QSKIP("The Secret Service is asked first on Linux only");
#endif
        m_service = QStringLiteral("VeltoProviderTest-") + QUuid::createUuid().toString(QUuid::Id128);
        LocalStorage::setProtectedStoreService(m_service);
        Preferences::setStorePath(m_dir.filePath(QStringLiteral("prefs.ini")));
        QVERIFY(!secretServiceClientLoaded());
    }

    // The start finds no session and signs out locally: every entry it asks for is missing,
    // which the service tells without the keychain's encrypted session, in one search.
    void firstStartFindsNothingWithoutTheKeychain()
    {
        QCOMPARE(test::await(LocalStorage::getToken()), std::nullopt);
        QCOMPARE(test::await(LocalStorage::getRefreshToken()), std::nullopt);
        QCOMPARE(test::errorOf(LocalStorage::logout()), QStringLiteral("<no error>"));
        QVERIFY(!ProtectedStore::failedThisRun());
        QVERIFY(!secretServiceClientLoaded());
        QCOMPARE(ProtectedStore::trafficForTesting().searches, 1);
        QCOMPARE(ProtectedStore::trafficForTesting().jobs, 0);
    }

    // What the keychain holds is found, read in the order asked, whole and in pieces.
    void entriesTheKeychainHoldsAreFound()
    {
        const ProtectedStore pieces(m_service, 16);
        const QString record = QString(40, QLatin1Char('r'));
        QCOMPARE(test::errorOf(LocalStorage::saveToken(QStringLiteral("eyJ.stored.sig"))),
                 QStringLiteral("<no error>"));
        QCOMPARE(test::errorOf(pieces.write(QStringLiteral("auth_data"), record)), QStringLiteral("<no error>"));
        QVERIFY(secretServiceClientLoaded());

        LocalStorage::setProtectedStoreService(m_service); // a new start
        QStringList answered;
        const auto note = [&answered](const std::optional<QString> &value) {
            answered << value.value_or(QStringLiteral("none"));
        };
        LocalStorage::getToken().then(note);
        LocalStorage::getRefreshToken().then(note);
        QVERIFY(test::waitFor(pieces.read(QStringLiteral("auth_data")).then(note)));
        QCOMPARE(answered, (QStringList{QStringLiteral("eyJ.stored.sig"), QStringLiteral("none"), record}));

        QCOMPARE(test::errorOf(LocalStorage::logout()), QStringLiteral("<no error>"));
        QCOMPARE(test::errorOf(pieces.remove(QStringLiteral("auth_data"))), QStringLiteral("<no error>"));
        LocalStorage::setProtectedStoreService(m_service);
        QCOMPARE(test::await(ProtectedStore(m_service).read(QLatin1String(LocalStorage::tokenKey))), std::nullopt);
        QCOMPARE(test::await(pieces.read(QStringLiteral("auth_data"))), std::nullopt);
    }
};

VELTO_TEST_GUILESS_MAIN(TstTokenStoreFirstStart)
#include "tst_token_store_first_start.moc"

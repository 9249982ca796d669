// Runs against the real Secret Service (a private D-Bus session with an unlocked
// gnome-keyring, see scripts/test.sh). Without one the first test fails.
#include "async_wait.h"
#include "local_storage.h"
#include "preferences.h"
#include "protected_store.h"
#include "test_main.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QUuid>
#include <qt6keychain/keychain.h>

using namespace velto;

namespace {

bool succeeded(QFuture<void> future)
{
    if (!test::waitFor(future))
        return false;
    try {
        future.waitForFinished();
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

// The entry exactly as the keychain holds it, bypassing the piece handling.
std::optional<QString> rawEntry(const QString &service, const QString &key)
{
    std::optional<QString> value;
    QEventLoop loop;
    ProtectedStore::runOnJobThread([&] {
        auto *job = new QKeychain::ReadPasswordJob(service);
        job->setKey(key);
        QObject::connect(job, &QKeychain::Job::finished, job, [&](QKeychain::Job *finished) {
            if (finished->error() == QKeychain::NoError)
                value = static_cast<QKeychain::ReadPasswordJob *>(finished)->textData();
            QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        });
        job->start();
    });
    loop.exec();
    return value;
}

bool appendToFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::Append) && file.write(text) == text.size();
}

QByteArray fileContents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QFuture<std::optional<QString>> readToken(const QString &key)
{
    return key == QLatin1String(LocalStorage::tokenKey) ? LocalStorage::getToken() : LocalStorage::getRefreshToken();
}

bool saveToken(const QString &key, const QString &value)
{
    return succeeded(key == QLatin1String(LocalStorage::tokenKey) ? LocalStorage::saveToken(value)
                                                                  : LocalStorage::saveRefreshToken(value));
}

std::optional<QString> some(const char *text)
{
    return QString::fromUtf8(text);
}

QString otherTokenKey(const QString &key)
{
    return QLatin1String(key == QLatin1String(LocalStorage::tokenKey) ? LocalStorage::refreshTokenKey
                                                                      : LocalStorage::tokenKey);
}

} // namespace

class TstTokenStore : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_run = 0;
    QString m_service;

    QVariant plain(const QString &key) const { return Preferences::open()->value(key); }

private slots:
    void init()
    {
        // A service of its own per test: nothing carries over, and no real user's
        // entries are touched.
        m_service = QStringLiteral("VeltoProviderTest-") + QUuid::createUuid().toString(QUuid::Id128);
        LocalStorage::setProtectedStoreService(m_service);
        Preferences::setStorePath(m_dir.filePath(QStringLiteral("prefs-%1.ini").arg(++m_run)));
    }

    void secretServiceAnswers()
    {
        ProtectedStore store(m_service);
        QVERIFY2(succeeded(store.write(QStringLiteral("probe"), QStringLiteral("x"))),
                 "no Secret Service: run inside dbus-run-session with an unlocked gnome-keyring");
        QCOMPARE(test::await(store.read(QStringLiteral("probe"))), some("x"));
    }

    void tokens_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("access token") << QString::fromLatin1(LocalStorage::tokenKey);
        QTest::newRow("refresh token") << QString::fromLatin1(LocalStorage::refreshTokenKey);
    }

    void tokens()
    {
        QFETCH(QString, key);
        QCOMPARE(test::await(readToken(key)), std::nullopt);
        // Known from then on: the start's second read of a token is answered at once.
        QVERIFY(readToken(key).isFinished());

        QVERIFY(saveToken(key, QStringLiteral("eyJ.first.sig")));
        QVERIFY(saveToken(key, QStringLiteral("eyJ.second.sig")));
        QCOMPARE(test::await(readToken(key)), some("eyJ.second.sig"));
        QCOMPARE(rawEntry(m_service, key), some("eyJ.second.sig"));
        QVERIFY(!plain(key).isValid());
        QCOMPARE(test::await(readToken(otherTokenKey(key))), std::nullopt);
    }

    void moveFromPlainStore_data() { tokens_data(); }

    void moveFromPlainStore()
    {
        QFETCH(QString, key);
        Preferences::open()->setValue(key, QStringLiteral("kept-by-earlier-release"));

        QCOMPARE(test::await(readToken(key)), some("kept-by-earlier-release"));
        QVERIFY(!plain(key).isValid());
        QCOMPARE(rawEntry(m_service, key), some("kept-by-earlier-release"));

        // Once moved, the protected store answers and the plain store is not consulted.
        Preferences::open()->setValue(key, QStringLiteral("stray"));
        QCOMPARE(test::await(readToken(key)), some("kept-by-earlier-release"));
        QCOMPARE(plain(key).toString(), QStringLiteral("stray"));
    }

    void valuesRoundTrip_data()
    {
        QTest::addColumn<int>("chunkSize");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("inPieces");

        const QString multiByte = QString::fromUtf8("é€😀x").repeated(9);
        QTest::newRow("empty") << 16 << "" << false;
        QTest::newRow("short") << 16 << "abc" << false;
        QTest::newRow("exactly one chunk") << 16 << QString(16, QLatin1Char('a')) << false;
        QTest::newRow("ASCII over the chunk size") << 16 << QString(100, QLatin1Char('t')) << true;
        QTest::newRow("multi-byte characters") << 16 << multiByte << true;
        QTest::newRow("sign-in record in 2 KiB pieces")
            << 2048 << QStringLiteral(R"({"token":"%1"})").arg(QString(6000, QLatin1Char('k'))) << true;
        QTest::newRow("no splitting") << 0 << QString(5000, QLatin1Char('n')) << false;
        QTest::newRow("starts like a count entry")
            << 0 << QString(QChar(char16_t(1))) + QStringLiteral("chunks:2") << true;
    }

    void valuesRoundTrip()
    {
        QFETCH(int, chunkSize);
        QFETCH(QString, value);
        QFETCH(bool, inPieces);
        const QString key = QStringLiteral("auth_data");
        ProtectedStore store(m_service, chunkSize);

        QVERIFY(succeeded(store.write(key, value)));
        QCOMPARE(test::await(store.read(key)), std::optional<QString>(value));
        // Any chunk size reads either form.
        QCOMPARE(test::await(ProtectedStore(m_service, 0).read(key)), std::optional<QString>(value));

        const auto head = rawEntry(m_service, key);
        QVERIFY(head);
        QCOMPARE(*head == value, !inPieces);
        QString joined;
        int pieces = 0;
        while (const auto piece = rawEntry(m_service, key + QLatin1Char('#') + QString::number(pieces + 1))) {
            ++pieces;
            if (chunkSize > 0)
                QVERIFY2(piece->toUtf8().size() <= chunkSize, qPrintable(QString::number(pieces)));
            joined += *piece;
        }
        QCOMPARE(pieces > 0, inPieces);
        if (inPieces)
            QCOMPARE(joined, value);

        // A shorter value leaves no stale pieces; removal takes every piece.
        QVERIFY(succeeded(store.write(key, QStringLiteral("short"))));
        QCOMPARE(test::await(store.read(key)), some("short"));
        QCOMPARE(rawEntry(m_service, key + QStringLiteral("#1")), std::nullopt);
        QVERIFY(succeeded(store.write(key, value)));
        QVERIFY(succeeded(store.remove(key)));
        QCOMPARE(test::await(store.read(key)), std::nullopt);
        QCOMPARE(rawEntry(m_service, key + QStringLiteral("#1")), std::nullopt);
        QVERIFY(succeeded(store.remove(key)));
    }

    // The jobs run on a thread of their own: reads asked for back to back answer in the
    // order asked, and every answer comes back to the asking thread.
    void answersComeBackInOrderToTheAsker()
    {
        ProtectedStore store(m_service);
        const QStringList keys{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
        for (const QString &key : keys)
            QVERIFY(succeeded(store.write(key, key.toUpper())));
        QStringList answered;
        QList<QThread *> answeredOn;
        QList<QFuture<void>> reads;
        for (const QString &key : keys)
            reads << store.read(key).then([&](const std::optional<QString> &value) {
                answered << value.value_or(QStringLiteral("none"));
                answeredOn << QThread::currentThread();
            });
        QVERIFY(test::waitFor(reads.constLast()));
        QCOMPARE(answered, (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
        QCOMPARE(answeredOn, QList<QThread *>(3, QThread::currentThread()));
    }

    void missingPieceReadsAsNone()
    {
        const QString key = QStringLiteral("auth_data");
        ProtectedStore store(m_service, 16);
        QVERIFY(succeeded(store.write(key, QString(40, QLatin1Char('p')))));
        QVERIFY(succeeded(ProtectedStore(m_service, 0).remove(key + QStringLiteral("#2"))));
        QCOMPARE(test::await(store.read(key)), std::nullopt);
    }

    // After a sign-out the next start answers "no session" without asking the protected
    // store; the next sign-in's write is read again; another service's note does not count.
    void signedOutStartAsksNothing()
    {
        QVERIFY(succeeded(LocalStorage::saveToken(QStringLiteral("eyJ.before.sig"))));
        QVERIFY(succeeded(LocalStorage::logout()));
        QCOMPARE(plain(QLatin1String(LocalStorage::signedOutKey)).toString(), m_service);

        // Only this program writes the store; an entry put there behind its back shows
        // that nothing was asked.
        const QString token = QLatin1String(LocalStorage::tokenKey);
        QVERIFY(succeeded(ProtectedStore(m_service).write(token, QStringLiteral("eyJ.behind.sig"))));
        LocalStorage::setProtectedStoreService(m_service); // a new start
        QCOMPARE(test::await(LocalStorage::getToken()), std::nullopt);
        QCOMPARE(test::await(LocalStorage::getRefreshToken()), std::nullopt);
        // That start signs out again: with nothing to change, the preference file is left as
        // it is (each write puts a new file in its place and waits for the disk). A write
        // would drop the comment.
        QVERIFY(appendToFile(Preferences::storePath(), "; as left\n"));
        QVERIFY(succeeded(LocalStorage::logout()));
        QVERIFY(fileContents(Preferences::storePath()).endsWith("; as left\n"));
        QCOMPARE(plain(QLatin1String(LocalStorage::signedOutKey)).toString(), m_service);

        QVERIFY(succeeded(LocalStorage::saveToken(QStringLiteral("eyJ.after.sig"))));
        QVERIFY(!plain(QLatin1String(LocalStorage::signedOutKey)).isValid());
        LocalStorage::setProtectedStoreService(m_service);
        QCOMPARE(test::await(LocalStorage::getToken()), some("eyJ.after.sig"));

        Preferences::open()->setValue(QLatin1String(LocalStorage::signedOutKey), QStringLiteral("another-service"));
        LocalStorage::setProtectedStoreService(m_service);
        QCOMPARE(test::await(LocalStorage::getToken()), some("eyJ.after.sig"));
    }

    // A sign-in stored while the start's local sign-out still runs is kept: the sign-out
    // notes no session only when nothing was written meanwhile.
    void signInDuringSignOutIsKept()
    {
        QVERIFY(succeeded(LocalStorage::saveToken(QStringLiteral("eyJ.old.sig"))));
        const QFuture<void> signOut = LocalStorage::logout();
        QVERIFY(succeeded(LocalStorage::saveToken(QStringLiteral("eyJ.new.sig"))));
        QVERIFY(succeeded(signOut));
        QVERIFY(!plain(QLatin1String(LocalStorage::signedOutKey)).isValid());
        QCOMPARE(test::await(LocalStorage::getToken()), some("eyJ.new.sig"));
        LocalStorage::setProtectedStoreService(m_service);
        QCOMPARE(test::await(LocalStorage::getToken()), some("eyJ.new.sig"));
    }

    // Kept last: a sign-out whose first answer is still queued when the program ends. The
    // answer is dropped at exit, and the steps waiting on it must not run then (the next
    // removal would start a job from an application that is gone).
    void signOutStillRunningAtExit()
    {
        QVERIFY(succeeded(LocalStorage::saveToken(QStringLiteral("eyJ.at-exit.sig"))));
        LocalStorage::logout();
        // The keychain thread answers meanwhile; this thread takes no events until exit.
        QThread::msleep(300);
    }
};

VELTO_TEST_GUILESS_MAIN(TstTokenStore)
#include "tst_token_store.moc"

// The protected store with no Secret Service reachable: the session is simply not kept.
// The D-Bus address points nowhere before anything connects, so this runs in a process
// of its own.
#include "async_wait.h"
#include "local_storage.h"
#include "preferences.h"
#include "protected_store.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace velto;

namespace {

bool failed(QFuture<void> future)
{
    if (!test::waitFor(future))
        return false;
    try {
        future.waitForFinished();
        return false;
    } catch (const std::runtime_error &) {
        return true;
    }
}

} // namespace

class TstTokenStoreUnreachable : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void sessionIsNotKept()
    {
        Preferences::setStorePath(m_dir.filePath(QStringLiteral("prefs.ini")));
        LocalStorage::setProtectedStoreService(QStringLiteral("VeltoProviderTest-unreachable"));
        const QRegularExpression notice(QStringLiteral("the session will not be kept"));

        QTest::ignoreMessage(QtWarningMsg, notice);
        QCOMPARE(test::await(ProtectedStore().read(QStringLiteral("token"))), std::nullopt);
        QTest::failOnWarning(notice); // said once per process

        QVERIFY(failed(LocalStorage::saveToken(QStringLiteral("eyJ.a.b"))));
        QVERIFY(failed(ProtectedStore().remove(QStringLiteral("token"))));

        // A token of an earlier release is neither answered from the plain store nor
        // lost: it stays there until a protected store takes it.
        Preferences::open()->setValue(QLatin1String(LocalStorage::refreshTokenKey),
                                      QStringLiteral("kept-by-earlier-release"));
        QCOMPARE(test::await(LocalStorage::getRefreshToken()), std::nullopt);
        QCOMPARE(
            Preferences::open()->value(QLatin1String(LocalStorage::refreshTokenKey)).toString(),
            QStringLiteral("kept-by-earlier-release"));
    }
};

int main(int argc, char *argv[])
{
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/velto-test-bus");
    QCoreApplication app(argc, argv);
    TstTokenStoreUnreachable test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_token_store_unreachable.moc"

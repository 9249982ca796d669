#include "environment.h"
#include "local_storage.h"
#include "test_main.h"
#include "user_api.h"

#include "async_wait.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <nlohmann/json.hpp>

#include <memory>

// The two programs that scripts/run-demo.sh starts, run as built, each in its own process:
// the demo backend (it must come up and let a demo account sign in over HTTP), and the app
// against it (it must reach its first window).
namespace {

// One started program and everything it has printed so far.
class Program
{
public:
    Program(const QString &path, const QStringList &arguments,
            const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
    {
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.setProcessEnvironment(environment);
        QObject::connect(&m_process, &QProcess::readyRead, &m_process, [this] { m_output += m_process.readAll(); });
        m_process.start(path, arguments);
    }
    ~Program()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    // The first match of `pattern` in the output, waiting for it while the program runs.
    QRegularExpressionMatch waitForLine(const QRegularExpression &pattern, int timeoutMs)
    {
        QRegularExpressionMatch match;
        (void)QTest::qWaitFor(
            [&] {
                match = pattern.match(QString::fromUtf8(m_output));
                return match.hasMatch() || m_process.state() == QProcess::NotRunning;
            },
            timeoutMs);
        return match;
    }
    bool running() const { return m_process.state() == QProcess::Running; }
    // Waits for the program to end on its own: its exit code, or -1 when it crashed or ran on.
    int exitCode(int timeoutMs)
    {
        if (!m_process.waitForFinished(timeoutMs) || m_process.exitStatus() != QProcess::NormalExit)
            return -1;
        m_output += m_process.readAll();
        return m_process.exitCode();
    }
    QByteArray output() const { return m_output; }
    // Ends the program as a desktop session ends it, and answers whether it went.
    bool quit()
    {
        m_process.terminate();
        return m_process.waitForFinished(10000);
    }

private:
    QProcess m_process;
    QByteArray m_output;
};

// A demo backend on free ports: its HTTP base URL and STOMP URL once it listens.
struct DemoBackend
{
    std::unique_ptr<Program> program;
    QString baseUrl;
    QString stompUrl;

    bool start()
    {
        program = std::make_unique<Program>(QStringLiteral(VELTO_DEMO_BACKEND),
                                            QStringList{"--port", "0", "--stomp-port", "0"});
        // The STOMP line comes last: once it is there, both listen.
        const auto stomp = program->waitForLine(
            QRegularExpression(QStringLiteral("STOMP broker listening on (ws://\\S+)")), 30000);
        const auto http = QRegularExpression(QStringLiteral("backend listening on (http://\\S+)"))
                              .match(QString::fromUtf8(program->output()));
        if (!stomp.hasMatch() || !http.hasMatch()) {
            qWarning("The demo backend did not come up; it printed:\n%s", program->output().constData());
            return false;
        }
        baseUrl = http.captured(1);
        stompUrl = stomp.captured(1);
        return program->running();
    }
};

} // namespace

class TestPrograms : public QObject
{
    Q_OBJECT

private slots:
    void demoBackendStartsAndSignsIn()
    {
        DemoBackend backend;
        QVERIFY(backend.start());

        velto::LocalStorage::setProtectedStoreService(QStringLiteral("VeltoProgramsTest"));
        velto::Environment::loadFromText("API_BASE_URL=" + backend.baseUrl.toUtf8() + "\n");
        const auto signedIn = velto::test::await(
            velto::UserApi().login(velto::Json{{"username", "admin@velto.demo"}, {"password", "demo1234"}}));
        QVERIFY2(signedIn.success, qPrintable(signedIn.message));
        QVERIFY(signedIn.data && !signedIn.data->token.isEmpty());
        QCOMPARE(signedIn.data->entityId.value_or(QString()), QStringLiteral("LAB-001"));
        QVERIFY(backend.program->running());
    }

    void appReachesItsFirstWindow()
    {
        DemoBackend backend;
        QVERIFY(backend.start());
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString envFile = home.filePath(QStringLiteral(".env.production"));
        QFile env(envFile);
        QVERIFY(env.open(QIODevice::WriteOnly));
        env.write("API_BASE_URL=" + backend.baseUrl.toUtf8() + "\nWEBSOCKET_URL=" + backend.stompUrl.toUtf8() + "\n");
        env.close();

        Program app(QStringLiteral(VELTO_APP), {QStringLiteral("--env-file"), envFile}, appEnvironment(home));

        // The root window asks for updates once its first frame is on screen; without a
        // stored registry it says it skips the check.
        const auto firstFrame = app.waitForLine(
            QRegularExpression(QStringLiteral("updateCheck|No update-check endpoint")), 90000);
        QVERIFY2(firstFrame.hasMatch(), app.output().constData());
        QVERIFY2(app.running(), app.output().constData());
        QVERIFY(app.quit());
    }

    // A start that fails at once ends the program while its fonts may still be registering
    // on their own thread; it must end with its error, never crash on the way out.
    void appRefusesAMissingEnvironmentFile()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        for (int run = 0; run < 5; ++run) {
            Program app(QStringLiteral(VELTO_APP),
                        {QStringLiteral("--env-file"), home.filePath(QStringLiteral("missing.env"))},
                        appEnvironment(home));
            QCOMPARE(app.exitCode(30000), 1);
            QVERIFY2(app.output().contains("Cannot read the environment file"), app.output().constData());
        }
    }

private:
    // A home of its own, and no session bus: nothing of a real user's preferences or
    // stored session is read, and the session (if any) stays in memory.
    static QProcessEnvironment appEnvironment(const QTemporaryDir &home)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        environment.remove(QStringLiteral("QT_LOGGING_RULES"));
        return environment;
    }
};

VELTO_TEST_GUILESS_MAIN(TestPrograms)
#include "tst_programs.moc"

// Whole-process start-up check: the bare Material form (bench_bare_form) and the app (the
// start-up benchmark's app, bench_startup --child app) each timed from exec to exit, the
// process ending itself at its first frame (the app's: the first in which the sign-in page
// is whole, as bench_startup measures it). Each child is reaped with a blocking wait; its
// processor time (all threads, user and system) is what getrusage(RUSAGE_CHILDREN) gained
// across the wait. Nothing of a parent's event loop or pipe reading is in these figures.
// Offscreen, in turns: floor, app (and the build compared with, taking turns on going first).
// Run by hand inside a keyring session: ./bench_startup_process [runs]
// The app starts as after a sign-out; VELTO_BENCH_FIRST_START=1 measures the first start
// after installing (a protected store never used, read at start) instead.
// VELTO_BENCH_BEFORE=<another build's bench_startup> times that build's app as well.
#include "local_storage.h"
#include "preferences.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <vector>

extern char **environ;

namespace {

struct Timing
{
    double wallMs = -1;
    double cpuMs = -1;
};

double cpuMsOf(const rusage &usage)
{
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
}

// Runs the program to its end: wall time from before the spawn to after the blocking
// wait, processor time of the reaped child. -1 when it failed or did not exit cleanly.
Timing timeProcess(const QStringList &arguments)
{
    std::vector<QByteArray> args;
    for (const QString &argument : arguments)
        args.push_back(argument.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    // The children's figures go nowhere: only the clock counts.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);

    rusage before{};
    getrusage(RUSAGE_CHILDREN, &before);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, argv.front(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return {};
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    const auto end = std::chrono::steady_clock::now();
    rusage after{};
    getrusage(RUSAGE_CHILDREN, &after);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    return {std::chrono::duration<double, std::milli>(end - start).count(), cpuMsOf(after) - cpuMsOf(before)};
}

struct Series
{
    QList<double> wall, cpu;
    int failed = 0;
    void add(const Timing &t)
    {
        if (t.wallMs < 0) {
            ++failed;
            return;
        }
        wall << t.wallMs;
        cpu << t.cpuMs;
    }
};

double middle(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

QString spread(QList<double> values)
{
    if (values.isEmpty())
        return QStringLiteral("-");
    std::sort(values.begin(), values.end());
    return QStringLiteral("%1 ms [%2-%3]")
        .arg(middle(values), 0, 'f', 1)
        .arg(values.first(), 0, 'f', 1)
        .arg(values.last(), 0, 'f', 1);
}

QString ratio(double a, double b)
{
    return QString::number(b > 0 ? a / b : 0, 'f', 2);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Velto"));
    QCoreApplication::setApplicationName(QStringLiteral("VeltoProviderBench"));
    const int runs = std::max(1, app.arguments().value(1, QStringLiteral("9")).toInt());
    const QString dirPath = QCoreApplication::applicationDirPath();
    const QString bare = dirPath + QStringLiteral("/bench_bare_form");
    const QString now = dirPath + QStringLiteral("/bench_startup");
    const QString before = qEnvironmentVariable("VELTO_BENCH_BEFORE");

    // Nothing is asked of the backend before the sign-in page: an address that answers
    // nothing will do.
    QTemporaryDir dir;
    QFile env(dir.filePath(QStringLiteral(".env.production")));
    if (!env.open(QIODevice::WriteOnly))
        return 1;
    env.write("API_BASE_URL=http://127.0.0.1:9/api\nWEBSOCKET_URL=ws://127.0.0.1:9/ws\n");
    env.close();

    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.info=false;qt.*=false");
    qputenv("VELTO_BENCH_SIGN_IN_ONLY", "1");

    // As after a sign-out: the app's protected store holds no session and says so (the
    // app child names its store after the folder, as bench_startup does).
    velto::Preferences::setStorePath(dir.filePath(QStringLiteral("prefs.ini")));
    velto::LocalStorage::setProtectedStoreService(QStringLiteral("VeltoProviderBench-") +
                                                  QFileInfo(dir.path()).fileName());
    bool signedOut = false;
    velto::LocalStorage::logout()
        .then(&app,
              [&] {
                  signedOut = true;
                  app.quit();
              })
        .onFailed(&app, [&] { app.quit(); });
    app.exec();
    if (!signedOut)
        return 1;

    const auto appArguments = [&](const QString &program) {
        return QStringList{program, QStringLiteral("--child"), QStringLiteral("app"), env.fileName(), dir.path()};
    };
    Series floor, thisBuild, thatBuild;
    for (int i = 0; i < runs; ++i) {
        floor.add(timeProcess({bare}));
        if (!before.isEmpty() && i % 2 == 0)
            thatBuild.add(timeProcess(appArguments(before)));
        thisBuild.add(timeProcess(appArguments(now)));
        if (!before.isEmpty() && i % 2 == 1)
            thatBuild.add(timeProcess(appArguments(before)));
    }

    QTextStream out(stdout);
    out << "runs: " << runs << " (whole processes, exec to exit at the first frame; medians [ranges]; "
        << (qEnvironmentVariableIsSet("VELTO_BENCH_FIRST_START") ? "first start" : "after a sign-out") << ")\n"
        << "bare Material form: wall " << spread(floor.wall) << ", processor time " << spread(floor.cpu) << "\n";
    const auto print = [&](const char *name, const Series &s) {
        out << name << " sign-in page whole: wall " << spread(s.wall) << " ("
            << ratio(middle(s.wall), middle(floor.wall)) << "x; goal <= 1.50x), processor time " << spread(s.cpu)
            << " (" << ratio(middle(s.cpu), middle(floor.cpu)) << "x; goal <= 1.50x)";
        if (s.failed)
            out << ", " << s.failed << " runs failed";
        out << "\n";
    };
    if (!before.isEmpty())
        print("before:", thatBuild);
    print("app:", thisBuild);
    return floor.failed || thisBuild.failed ? 1 : 0;
}

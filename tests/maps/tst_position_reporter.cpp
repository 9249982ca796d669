// The background position reporter against the stub backend, with positions played from
// recorded NMEA sentences: the body that goes out, the attempts and the retry timer on
// short timings, no report outside the session it started in, the task on a thread of its
// own, the permission errors, and the start and stop by the signed-in field agent.

#include "async_wait.h"
#include "background_task_handler.h"
#include "background_task_service.h"
#include "demo_data.h"
#include "local_storage.h"
#include "location_tracker_notifier.h"
#include "log_capture.h"
#include "order/location_api.h"
#include "position_provider.h"
#include "position_reporter_agent.h"
#include "preferences.h"
#include "session_harness.h"
#include "test_main.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QMutex>
#include <QNmeaPositionInfoSource>
#include <QSettings>
#include <QThread>
#include <QtTest>
#include <atomic>
#include <nlohmann/json.hpp>

using namespace velto;
using Json = nlohmann::ordered_json;

namespace {

// The last part of an update's path is the user id, so the full path for this agent is kUpdates
// followed by this id.
const QString kAgentInPositionReporter = QStringLiteral("USR-PHL-204");
const QString kToken = QStringLiteral("agent-token-5150");
const QString kUpdates = QStringLiteral("/svc/location/updateLocation/");

// Goes through fromJson, so a test session is read in the same way as a login answer. The token is
// the same for different ids unless one is given, so two agents in these tests differ by id and
// not by token.
LoginResponse record(const QString &id, const QString &role, const QString &token = kToken)
{
    return LoginResponse::fromJson(Json{{"token", token.toStdString()},
                                        {"type", "Bearer"},
                                        {"refreshToken", "r"},
                                        {"id", id.toStdString()},
                                        {"name", "Ravi Kumar"},
                                        {"roles", {role.toStdString()}},
                                        {"entity", "LAB"},
                                        {"entityId", "LAB-001"},
                                        {"status", "ACTIVE"}});
}

// Frames an NMEA sentence: the checksum is the XOR of the characters between "$" and "*", written
// as two upper-case hex digits. For "AB" it is 0x41 ^ 0x42 = 0x03, which gives "$AB*03" and the
// line end. A parser drops sentences whose checksum does not match.
QByteArray withChecksum(const QByteArray &sentence)
{
    char sum = 0;
    for (char c : sentence)
        sum ^= c;
    return '$' + sentence + '*' + QByteArray::number(uchar(sum), 16).toUpper().rightJustified(2, '0') + "\r\n";
}

// A device heading north from 28°36' N, 77°12.54' E, one fix every 100 ms.
QByteArray drive(int fixes)
{
    QByteArray out;
    for (int i = 0; i < fixes; ++i) {
        // Fix 12 gets the time 120001.200: 12 / 10 = 1 is the second and 12 % 10 = 2 the tenth.
        // The seconds stay valid up to fix 599; the tests ask for 100 at most.
        const QByteArray time = QByteArray("1200") + QByteArray::number(i / 10).rightJustified(2, '0') + '.' +
                                QByteArray::number(i % 10) + "00";
        // NMEA writes latitude as degrees followed by minutes, so fix 12 becomes 2836.120, or 28
        // degrees and 36.12 minutes.
        const QByteArray minutes = QByteArray::number(36.0 + i * 0.01, 'f', 3).rightJustified(6, '0');
        // Both sentences carry the same time and position. RMC adds the speed, heading and date,
        // and GGA adds the altitude, so the two together fill the fields of a report.
        out += withChecksum("GPRMC," + time + ",A,28" + minutes + ",N,07712.540,E,10.0,0.0,151226,,,A");
        out += withChecksum("GPGGA," + time + ",28" + minutes + ",N,07712.540,E,1,08,0.9,216.0,M,,M,,");
    }
    return out;
}

// Plays the drive in simulation mode, which paces the sentences by their time stamps: 50 fixes
// last about five seconds. The buffer is a child of the source, so the two are deleted together.
QGeoPositionInfoSource *nmeaSource(QObject *parent, int fixes)
{
    auto *source = new QNmeaPositionInfoSource(QNmeaPositionInfoSource::SimulationMode, parent);
    auto *device = new QBuffer(source);
    // QBuffer ignores setData once it is open, so the data goes in before open().
    device->setData(drive(fixes));
    device->open(QIODevice::ReadOnly);
    source->setDevice(device);
    source->setUpdateInterval(10);
    return source;
}

// A source that answers every request with one error.
class RefusingSource : public QGeoPositionInfoSource
{
public:
    RefusingSource(Error error, QObject *parent) : QGeoPositionInfoSource(parent), m_error(error) {}
    // An invalid position, so that no remembered fix can stand in for an answer to the request.
    QGeoPositionInfo lastKnownPosition(bool) const override { return {}; }
    PositioningMethods supportedPositioningMethods() const override { return AllPositioningMethods; }
    int minimumUpdateInterval() const override { return 0; }
    Error error() const override { return m_error; }
    void startUpdates() override {}
    void stopUpdates() override {}
    void requestUpdate(int) override
    {
        // Queued, so the error arrives from the event loop after requestUpdate has returned, as
        // with a real source. With the source as context, the call is dropped if the source is
        // deleted first.
        QMetaObject::invokeMethod(
            this, [this] { emit errorOccurred(m_error); }, Qt::QueuedConnection);
    }

private:
    Error m_error;
};

// A source that never answers; it counts the requests made of it.
class SilentSource : public QGeoPositionInfoSource
{
public:
    // The counter is shared with the test, so it can still be read after the source is gone.
    SilentSource(std::shared_ptr<std::atomic<int>> requests, QObject *parent)
        : QGeoPositionInfoSource(parent), m_requests(std::move(requests))
    {
    }
    QGeoPositionInfo lastKnownPosition(bool) const override { return {}; }
    PositioningMethods supportedPositioningMethods() const override { return AllPositioningMethods; }
    int minimumUpdateInterval() const override { return 0; }
    Error error() const override { return NoError; }
    void startUpdates() override {}
    void stopUpdates() override {}
    void requestUpdate(int) override { ++*m_requests; }

private:
    std::shared_ptr<std::atomic<int>> m_requests;
};

// Sources that fail `failing` times (no source on the machine), then play the drive.
PositionProvider::SourceFactory failingThenDriving(int failing)
{
    // The counter is shared because copies of a std::function copy what it captures; with a plain
    // number each copy would count on its own.
    auto made = std::make_shared<std::atomic<int>>(0);
    return [made, failing](QObject *parent) -> QGeoPositionInfoSource * {
        // With failing = 2, the first two calls give no source and the third and later ones play
        // the drive from its beginning.
        return (*made)++ < failing ? nullptr : nmeaSource(parent, 50);
    };
}

// Short enough for three attempts and several rounds of the retry timer to fit in a test's waiting
// time.
const ReporterTimings kFast{100, 300, 400};

} // namespace

class TestPositionReporter : public QObject
{
    Q_OBJECT

    test::SessionHarness m_h;
    std::unique_ptr<test::LogCapture> m_log;

    // Stores the session without granting capabilities. That is enough for a handler used
    // directly, while the agent test needs a grant as well.
    void signIn(const QString &id, const QString &role = QStringLiteral("PHLEBOTOMIST"))
    {
        test::await(LocalStorage::storeSession(record(id, role)));
        m_h.loadConfig(); // a sign-out clears the registry
    }
    // Filters by path because the harness and the configuration send requests of their own. The
    // list is a copy, so it does not grow with later reports.
    QList<test::RecordedRequest> updates() const
    {
        QList<test::RecordedRequest> out;
        for (const test::RecordedRequest &r : m_h.stub.requests())
            if (r.path.startsWith(kUpdates))
                out << r;
        return out;
    }
    // Reads the stored flag, not the notifier's state in memory. A key that was never written
    // reads as false.
    static bool runningFlag() { return Preferences::open()->value(LocationTrackerNotifier::preferenceKey).toBool(); }

private slots:
    void initTestCase()
    {
        m_log = std::make_unique<test::LogCapture>();
        m_h.start({}, [](test::StubBackend &stub) { test::installDemoOrders(stub); });
    }
    void cleanupTestCase()
    {
        for (const QString &line : test::LogCapture::lines())
            QVERIFY2(!line.contains(kToken), qPrintable(line));
        m_h.finishSession();
    }
    // The sign-in comes before the clearing, so what it sends and prints does not count in the
    // test. Tests that need another source replace the factory set here.
    void init()
    {
        signIn(kAgentInPositionReporter);
        PositionProvider::setSourceFactory([](QObject *parent) { return nmeaSource(parent, 50); });
        m_h.stub.clearRequests();
        test::LogCapture::clear();
    }
    // A factory can refer to locals of its test, as in taskRunsOnItsOwnThread, and those are gone
    // by the time this runs.
    void cleanup() { PositionProvider::setSourceFactory({}); }

    void reportCarriesTheFixAndTheSendingTime()
    {
        BackgroundTaskHandler handler(kFast);
        // onStart comes first because it ties the handler to the stored user; reports are later
        // checked against that user.
        QCOMPARE(test::errorOf(handler.onStart(QDateTime::currentDateTime(), QStringLiteral("test"))), "<no error>");
        QCOMPARE(handler.userId(), std::optional<QString>(kAgentInPositionReporter));
        // The two clock readings enclose the call, so the timestamp in the body must lie between
        // them.
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        test::await(handler.onRepeatEvent(QDateTime::currentDateTime()));
        const qint64 after = QDateTime::currentMSecsSinceEpoch();

        QCOMPARE(updates().size(), 1);
        const test::RecordedRequest sent = updates().first();
        QCOMPARE(sent.method, QByteArray("PUT"));
        QCOMPARE(sent.path, kUpdates + kAgentInPositionReporter);
        QCOMPARE(sent.header("Authorization"), "Bearer " + kToken.toUtf8());
        QVERIFY(test::LogCapture::printed(QStringLiteral("Sending location data to backend")));

        const Json body = Json::parse(sent.body.toStdString());
        // ordered_json keeps the members in the order they were sent, so these lists check the
        // order of the keys as well as their names.
        QStringList keys, coords;
        for (const auto &[key, value] : body.items())
            keys << QString::fromStdString(key);
        for (const auto &[key, value] : body["coords"].items())
            coords << QString::fromStdString(key);
        QCOMPARE(keys, QStringList({"userId", "coords", "timestamp", "mocked", "provider"}));
        QCOMPARE(coords, QStringList({"accuracy", "altitude", "altitudeAccuracy", "heading", "latitude", "longitude",
                                      "speed"}));
        // Checked on the raw bytes, since a parsed 0 and 0.0 compare equal.
        QVERIFY(sent.body.contains("\"altitudeAccuracy\":0.0"));
        QCOMPARE(body["mocked"], Json(false));
        // The drive starts at 28 + 36/60 = 28.6 degrees, and its last fix, at 36.49 minutes, is
        // about 28.608. Whichever fix was taken, it lies within 0.01.
        QVERIFY(qAbs(body["coords"]["latitude"].get<double>() - 28.6) < 0.01);
        // The longitude does not change during the drive: 77 + 12.54/60 = 77.209.
        QCOMPARE(qRound(body["coords"]["longitude"].get<double>() * 1000), 77209);
        // The position goes to the backend only, not to the console.
        for (const char *key : {"latitude", "longitude"})
            QVERIFY(
                !test::LogCapture::lines().join(u'\n').contains(QString::fromStdString(body["coords"][key].dump())));
        // The time of sending, written as a real.
        QVERIFY(body["timestamp"].is_number_float());
        // Milliseconds since the epoch fit a double exactly, so printing without decimals and
        // adding ".0" gives the very text expected in the body. The comma shows that the number
        // ends there.
        QVERIFY(sent.body.contains(QByteArray::number(body["timestamp"].get<double>(), 'f', 0) + ".0,"));
        QVERIFY(body["timestamp"].get<double>() >= double(before) && body["timestamp"].get<double>() <= double(after));
    }

    void attemptsBeforeAFix_data()
    {
        QTest::addColumn<int>("failing");
        QTest::addColumn<bool>("sent");
        QTest::newRow("first attempt") << 0 << true;
        QTest::newRow("two failures, then a fix") << 2 << true;
        QTest::newRow("three failures: the retry timer") << 3 << false;
    }
    void attemptsBeforeAFix()
    {
        QFETCH(int, failing);
        QFETCH(bool, sent);
        PositionProvider::setSourceFactory(failingThenDriving(failing));
        BackgroundTaskHandler handler(kFast);
        // The outcome does not matter here, as the first source may be missing on purpose.
        test::errorOf(handler.onStart(QDateTime::currentDateTime(),
                                      QStringLiteral("test"))); // its probe takes a source
        // The probe of onStart has used up one call of the factory. A new one starts counting at
        // zero, so "failing" applies to the report alone.
        PositionProvider::setSourceFactory(failingThenDriving(failing));
        test::LogCapture::clear();

        QElapsedTimer clock;
        clock.start();
        test::await(handler.onRepeatEvent(QDateTime::currentDateTime()));
        const qint64 took = clock.elapsed();

        QCOMPARE(updates().size(), sent ? 1 : 0);
        // A round has three attempts, and a retry line announces the next one. Three failures
        // therefore print two lines, because after the third there is nothing left to announce:
        // qMin(3, 2) = 2.
        QCOMPARE(test::LogCapture::count(QStringLiteral("Location fetch failed, retrying... attempt #")),
                 qMin(failing, 2));
        QCOMPARE(test::LogCapture::printed(QStringLiteral("Location fetch failed, retrying... attempt #2")),
                 failing >= 2);
        // Two pauses between three attempts.
        QVERIFY(took >= qMin(failing, 2) * kFast.attemptPauseMs);
        // The timer takes over just when the round gave no fix. After a report that went out it
        // must be idle.
        QCOMPARE(handler.retryTimerActive(), !sent);
        if (sent)
            return;
        QVERIFY(test::LogCapture::printed(
            QStringLiteral("Location or HTTP error: Failed to fetch location after 3 attempts.")));
        QVERIFY(test::LogCapture::printed(QStringLiteral("Stack trace: ")));
        // The retry timer finds the position but sends nothing; the next report will.
        QTRY_VERIFY(test::LogCapture::printed(QStringLiteral("Retrying location fetch...")));
        QTRY_VERIFY(test::LogCapture::printed(QStringLiteral("Location fetched successfully on retry.")));
        // In this row the round has used the three failing calls, so the timer's first attempt is
        // the fourth call and gets a source. Having found a fix, the timer stops itself.
        QVERIFY(!handler.retryTimerActive());
        QVERIFY(updates().isEmpty());
    }

    void oneRetryTimerAtATime()
    {
        PositionProvider::setSourceFactory([](QObject *) { return nullptr; });
        BackgroundTaskHandler handler(kFast);
        test::errorOf(handler.onStart(QDateTime::currentDateTime(), QStringLiteral("test")));
        const auto first = handler.onRepeatEvent(QDateTime::currentDateTime());
        // Called before the first report is awaited, so both are under way together.
        const auto second = handler.onRepeatEvent(QDateTime::currentDateTime());
        test::await(first);
        test::await(second);
        // Both reports waited for the same round and failed alike: one line says so.
        QCOMPARE(test::LogCapture::count(QStringLiteral("Location or HTTP error: ")), 1);
        QVERIFY(handler.retryTimerActive());
        // Counts the QTimer objects below the handler, so a second retry timer started by the
        // second report would show up here.
        QCOMPARE(handler.findChildren<QTimer *>().size(), 1);
        // Ticks keep probing while no fix comes.
        QTRY_VERIFY(
            test::LogCapture::printed(QStringLiteral("Retry failed: Failed to fetch location after 3 attempts.")));
        // A failed round does not end the timer; it stays active until a fix comes.
        QVERIFY(handler.retryTimerActive());
        QVERIFY(updates().isEmpty());
    }

    // Nothing here runs the event loop between the calls and the checks, and the source does not
    // answer, so the first round is still open when the other calls arrive.
    void oneRoundOfAttemptsAtATime()
    {
        auto requests = std::make_shared<std::atomic<int>>(0);
        PositionProvider::setSourceFactory([requests](QObject *parent) { return new SilentSource(requests, parent); });
        BackgroundTaskHandler handler(kFast);
        // Reports that come while a round waits for the source join it instead of asking again.
        const auto first = handler.onRepeatEvent(QDateTime::currentDateTime());
        const auto second = handler.onRepeatEvent(QDateTime::currentDateTime());
        const auto probe = handler._getPositionWithRetry();
        // The one request is made inside the first onRepeatEvent call itself. Two more would
        // appear here if the later callers began rounds of their own.
        QCOMPARE(requests->load(), 1);
        // The callers that joined get futures that stay open together with the round.
        QVERIFY(!first.isFinished() && !second.isFinished() && !probe.isFinished());
    }

    void noPositionSourceIsReportedOnce()
    {
        auto made = std::make_shared<std::atomic<int>>(0);
        PositionProvider::setSourceFactory([made](QObject *) -> QGeoPositionInfoSource * {
            ++*made;
            return nullptr;
        });
        BackgroundTaskHandler handler(kFast);
        test::errorOf(handler.onStart(QDateTime::currentDateTime(), QStringLiteral("test")));
        // Drops what the start printed, so the counts at the end cover the reports and the retry
        // timer.
        test::LogCapture::clear();
        test::await(handler.onRepeatEvent(QDateTime::currentDateTime()));
        const int afterReport = made->load();
        // One source for the probe in onStart and one for each of the three attempts of the
        // report.
        QCOMPARE(afterReport, 1 + 3);
        // The retry timer goes on probing, round after round, and the reports go on failing ...
        QTRY_VERIFY_WITH_TIMEOUT(made->load() >= afterReport + 4 * 3, 20000);
        // A second failing report in the middle of the probing must not print the lines again.
        test::await(handler.onRepeatEvent(QDateTime::currentDateTime()));
        QTRY_VERIFY_WITH_TIMEOUT(made->load() >= afterReport + 7 * 3, 20000);
        // ... but each kind of line was printed once.
        QCOMPARE(test::LogCapture::count(QStringLiteral("Location fetch failed, retrying... attempt #1")), 1);
        QCOMPARE(test::LogCapture::count(QStringLiteral("Location fetch failed, retrying... attempt #2")), 1);
        QCOMPARE(test::LogCapture::count(QStringLiteral("Location or HTTP error: ")), 1);
        QCOMPARE(test::LogCapture::count(QStringLiteral("Stack trace: ")), 1);
        QCOMPARE(test::LogCapture::count(QStringLiteral("Retrying location fetch...")), 1);
        QCOMPARE(test::LogCapture::count(QStringLiteral("Retry failed: ")), 1);
        QVERIFY(handler.retryTimerActive());
        QVERIFY(updates().isEmpty());
    }

    // A handler belongs to the user stored when it started. The rows change that user in between:
    // to none, to another, or from none to one.
    void noReportOutsideTheStartingSession_data()
    {
        QTest::addColumn<QString>("atStart");  // the stored user at start, empty: none
        QTest::addColumn<QString>("atReport"); // the stored user at the report, empty: none
        QTest::newRow("signed out since the start") << kAgentInPositionReporter << QString();
        QTest::newRow("another agent signed in since") << kAgentInPositionReporter << QStringLiteral("USR-PHL-999");
        QTest::newRow("no sign-in record at start") << QString() << kAgentInPositionReporter;
    }
    void noReportOutsideTheStartingSession()
    {
        QFETCH(QString, atStart);
        QFETCH(QString, atReport);
        // init has already signed an agent in, so an empty id needs a real logout and not just a
        // skipped sign-in.
        const auto storeOnly = [this](const QString &id) {
            if (id.isEmpty())
                test::await(LocalStorage::logout());
            else
                signIn(id);
        };
        storeOnly(atStart);
        BackgroundTaskHandler handler(kFast);
        const QString startError = test::errorOf(handler.onStart(QDateTime::currentDateTime(), QStringLiteral("test")));
        // A start without a stored user fails, and the handler stays without one: the sign-in that
        // follows does not adopt it, so the report is still skipped.
        QCOMPARE(startError, atStart.isEmpty() ? QStringLiteral("No user data found") : QStringLiteral("<no error>"));
        storeOnly(atReport);
        // Storing a session loads the configuration again, and those requests are dropped here.
        m_h.stub.clearRequests();
        test::await(handler.onRepeatEvent(QDateTime::currentDateTime()));
        QCOMPARE(test::LogCapture::count(QStringLiteral("Location report skipped: ")), 1);
        QVERIFY(!test::LogCapture::printed(QStringLiteral("Sending location data")));
        QVERIFY(updates().isEmpty());
    }

    void permissionFromTheSourcesAnswer_data()
    {
        QTest::addColumn<int>("source"); // -1: none on the machine, else a QGeoPositionInfoSource::Error
        QTest::addColumn<QString>("error");
        QTest::newRow("no source") << -1 << "Location services are disabled.";
        QTest::newRow("switched off") << int(QGeoPositionInfoSource::ClosedError) << "Location services are disabled.";
        QTest::newRow("refused") << int(QGeoPositionInfoSource::AccessError) << "Location permission denied.";
        // A timeout says nothing about permission, since the device may just have no fix yet, so
        // the start goes through without an error.
        QTest::newRow("nothing in time: cannot tell")
            << int(QGeoPositionInfoSource::UpdateTimeoutError) << "<no error>";
    }
    void permissionFromTheSourcesAnswer()
    {
        QFETCH(int, source);
        QFETCH(QString, error);
        PositionProvider::setSourceFactory([source](QObject *parent) -> QGeoPositionInfoSource * {
            // A negative number stands for a machine without a source; other values are turned
            // back into the error the source will report.
            return source < 0 ? nullptr : new RefusingSource(QGeoPositionInfoSource::Error(source), parent);
        });
        BackgroundTaskHandler handler(kFast);
        // The start's probe turns the source's answer into the error text, so onStart alone is
        // enough and no report is needed.
        QCOMPARE(test::errorOf(handler.onStart(QDateTime::currentDateTime(), QStringLiteral("test"))), error);
        QVERIFY(test::LogCapture::printed(QStringLiteral("Task started at ")));
        QVERIFY(updates().isEmpty()); // the start sends nothing
    }

    void taskRunsOnItsOwnThread()
    {
        // The source records where it is made; only the task's thread may make it.
        QMutex lock;
        // Written on the task's thread and read on this one, hence the mutex. Both are declared
        // before the service, so they are destroyed after it if a check returns early.
        QList<QThread *> madeOn;
        PositionProvider::setSourceFactory([&](QObject *parent) {
            QMutexLocker locked(&lock);
            madeOn << QThread::currentThread();
            Q_ASSERT(parent->thread() == QThread::currentThread());
            // 100 fixes play for about ten seconds, as long as the wait for the reports below, so
            // the source does not run dry first.
            return nmeaSource(parent, 100);
        });
        BackgroundTaskService service([] { return startCallback(kFast); });
        service.setRepeatInterval(150);
        service.start(QStringLiteral("test"));
        QThread *worker = service.workerThread();
        QVERIFY(worker && worker != QThread::currentThread());

        // Two reports show that the task repeats and does not just run once at its start.
        QTRY_VERIFY_WITH_TIMEOUT(updates().size() >= 2, 10000);
        QVERIFY(test::LogCapture::printed(QStringLiteral("Task started at ")));
        QVERIFY(test::LogCapture::printed(QStringLiteral("Background AppConfig loaded.")));
        {
            QMutexLocker locked(&lock);
            // Exactly one entry: the source was made on the worker thread, and the probe and the
            // reports so far shared it.
            QCOMPARE(madeOn, QList<QThread *>{worker});
        }
        for (const test::RecordedRequest &r : updates()) {
            QCOMPARE(r.path, kUpdates + kAgentInPositionReporter);
            QCOMPARE(r.header("Authorization"), "Bearer " + kToken.toUtf8());
            const Json body = Json::parse(r.body.toStdString());
            // Even the last of the 100 fixes, at 36.99 minutes, is 28.6165 degrees, and ten times
            // that rounds to 286.
            QCOMPARE(qRound(body["coords"]["latitude"].get<double>() * 10), 286);
        }

        service.stop();
        // Checked without waiting: stop() returns after the task has ended and printed its closing
        // lines.
        QVERIFY(!service.isRunning());
        QVERIFY(test::LogCapture::printed(QStringLiteral("Task destroyed at ")));
        QVERIFY(test::LogCapture::printed(QStringLiteral("Stopping geolocation services.")));
        // Counted once stop() has returned, so a report that got through while stopping is not
        // taken for a late one. The 400 ms that follow cover more than two intervals of 150 ms.
        const qsizetype sentBeforeStop = updates().size();
        QVERIFY(!QTest::qWaitFor([&] { return updates().size() > sentBeforeStop; }, 400));
        // The demo backend keeps the last report as the agent's position.
        const ApiResponse<LiveLocation> last = test::await(LocationApi().getLocation(kAgentInPositionReporter));
        QVERIFY(last.success && last.data);
        QCOMPARE(qRound(last.data->latitude * 10), 286);
    }

    void agentStartsAndStopsWithTheSession_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<bool>("reports");
        QTest::newRow("phlebotomist") << "PHLEBOTOMIST" << true;
        QTest::newRow("field technician") << "FIELD_TECHNICIAN" << true;
        QTest::newRow("lab administrator") << "LAB_ADMIN" << false;
    }
    void agentStartsAndStopsWithTheSession()
    {
        QFETCH(QString, role);
        QFETCH(bool, reports);
        // With no source the reports fail, which shows that starting and stopping depend on the
        // session and not on a position.
        PositionProvider::setSourceFactory([](QObject *) { return nullptr; });
        // Capabilities left from an earlier row could start the task as soon as the agent exists,
        // so they are cleared before it is made.
        test::await(m_h.context->capabilities().clear());
        PositionReporterAgent agent(m_h.context->capabilities(), [] { return startCallback(kFast); });
        QVERIFY(!agent.service().isRunning());

        signIn(kAgentInPositionReporter, role);
        // The record is stored before the grant, so the user and role are already there when the
        // capabilities change.
        m_h.grant({QStringLiteral("LAB_ORDR:VIEW")});
        if (!reports) {
            // A role that does not report gives no event to wait for, so the test watches for 200
            // ms that nothing starts.
            QVERIFY(!QTest::qWaitFor([&] { return agent.service().isRunning(); }, 200));
            QVERIFY(!runningFlag());
            return;
        }
        QTRY_VERIFY(agent.service().isRunning());
        QCOMPARE(agent.reportingFor(), kAgentInPositionReporter);
        // The stored flag and the notifier's own state must agree, both here and after the
        // sign-out.
        QVERIFY(runningFlag());
        QVERIFY(LocationTrackerNotifier::instance()->running());

        // Another agent on the same run: the task starts anew for them.
        signIn(QStringLiteral("USR-TEC-311"), role);
        m_h.grant({QStringLiteral("LAB_ORDR:VIEW")});
        // No sign-out comes between the two agents, so a check of whether the task is running
        // would not notice the change. The id it reports for does.
        QTRY_COMPARE(agent.reportingFor(), QStringLiteral("USR-TEC-311"));

        // Sign-out clears the capabilities first.
        test::await(m_h.context->capabilities().clear());
        // Checked without waiting: by the time clear() has finished, the task must be stopped, so
        // that no report goes out during the rest of the sign-out.
        QVERIFY(!agent.service().isRunning());
        QVERIFY(!runningFlag());
        QVERIFY(!LocationTrackerNotifier::instance()->running());
    }
};

VELTO_TEST_GUILESS_MAIN(TestPositionReporter)
#include "tst_position_reporter.moc"

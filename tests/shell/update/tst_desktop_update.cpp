// The self-update's logic against the stub backend: the release check, the version
// comparison, the skipped version, the installer download and the guarded start.
#include "app_config.h"
#include "async_wait.h"
#include "config_api.h"
#include "desktop_update_checker.h"
#include "desktop_update_helper.h"
#include "environment.h"
#include "file_name_fuzz.h"
#include "held_download_server.h"
#include "installer_seams.h"
#include "log_capture.h"
#include "preferences.h"
#include "stub_backend.h"
#include "test_main.h"
#include "update_fakes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using velto::DesktopUpdateHelper;
using velto::UpdateInfo;
using velto::test::StubBackend;
using velto::test::StubReply;

// One stub, one launcher and one log capture serve the whole class, while the preferences, the
// launcher and the verifier are reached through process-wide settings. initTestCase() installs
// them once and init() brings them back to a known state before each row, so a test may change
// them freely.
class TestDesktopUpdate : public QObject
{
    Q_OBJECT
    StubBackend m_stub;
    // Holds the preferences file, apart from m_tmp, which becomes the system temporary directory
    // and receives the downloads.
    QTemporaryDir m_dir;
    QTemporaryDir m_tmp;
    // A pointer, so that capturing starts in initTestCase() and not when the test object is built.
    std::unique_ptr<velto::test::LogCapture> m_log;
    velto::test::FakeLauncher m_launcher;

    // The download folders made under the test's own temporary directory.
    QStringList updateFolders() const
    {
        // Gives bare folder names, read from disk at each call, so an empty list means that no
        // download left a folder behind.
        return QDir(m_tmp.path()).entryList({QStringLiteral("velto-update-*")}, QDir::Dirs);
    }
    // Runs one download to its end. The result is empty when the download was refused or failed. A
    // null reports means that the progress values are thrown away.
    std::optional<QString> download(const UpdateInfo &info, QList<double> *reports = nullptr)
    {
        // Must outlive the transfer that is tied to it. It does, because the wait below ends
        // before this function returns.
        QObject context;
        return velto::test::await(DesktopUpdateHelper::downloadUpdateWithProgress(
            info,
            [reports](double f) {
                if (reports)
                    *reports << f;
            },
            &context));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_stub.start());
        QVERIFY(m_tmp.isValid());
        // Downloads land here, where the test can see every folder made.
        qputenv("TMPDIR", m_tmp.path().toUtf8());
        // Proves that the variable took effect before a test relies on it. The canonical form is
        // compared because a temporary path may run through a symbolic link.
        QCOMPARE(QDir(QDir::tempPath()).canonicalPath(), QDir(m_tmp.path()).canonicalPath());
        m_log = std::make_unique<velto::test::LogCapture>();
        velto::Preferences::setStorePath(m_dir.filePath("prefs.ini"));
        // The address has to be set, and the stub's answer registered on the next line, before the
        // first API call is made.
        velto::Environment::loadFromText("API_BASE_URL=" + m_stub.baseUrl().toUtf8() + "\n");
        m_stub.serveAppConfig();
        const auto configs = velto::test::await(velto::ConfigApi().getAppConfigs());
        QVERIFY(configs.success);
        // Fills the shared configuration instance once; init() leaves it alone.
        velto::test::await(velto::AppConfig::instance().loadFromDto(*configs.data));
        // Installs the member by address, so m_launcher has to stay at the same place as long as
        // code may start a process.
        velto::ProcessLauncher::setInstance(&m_launcher);
    }
    void init()
    {
        // A skipped version left by one row would otherwise suppress the offer that the next one
        // expects.
        velto::Preferences::open()->clear();
        m_stub.clearRequests();
        // Assigns new contents to the same object, so the pointer installed in initTestCase()
        // stays valid while the recorded starts and quits are cleared.
        m_launcher = velto::test::FakeLauncher();
        // A failed check leaves a test at once, possibly before it withdrew its own verifier.
        // Clearing the pointer here keeps the next test from using a destroyed local.
        velto::InstallerVerifier::setInstance(nullptr);
        velto::test::LogCapture::clear();
    }

    void isNewerVersion_data()
    {
        QTest::addColumn<QString>("latest");
        QTest::addColumn<QString>("current");
        QTest::addColumn<int>("expected"); // 1 newer, 0 not newer, -1 fails
        // As text "1.10.0" would sort before "1.9.5"; as numbers 10 is greater than 9.
        QTest::newRow("parts compare as numbers") << "1.10.0"
                                                  << "1.9.5" << 1;
        // The first three parts are equal, so the extra 9 does not make this version newer.
        QTest::newRow("a fourth part is not compared") << "1.2.3.9"
                                                       << "1.2.3" << 0;
        QTest::newRow("equal") << "1.2.3"
                               << "1.2.3" << 0;
        QTest::newRow("older") << "1.2.3"
                               << "1.2.4" << 0;
        QTest::newRow("major decides") << "2.0.0"
                                       << "1.99.99" << 1;
        QTest::newRow("patch decides") << "1.0.10"
                                       << "1.0.9" << 1;
        QTest::newRow("two parts fail") << "1.3"
                                        << "1.2.0" << -1;
        QTest::newRow("current with two parts fails") << "1.3.0"
                                                      << "1.2" << -1;
        QTest::newRow("a part that is not a number fails") << "1.2.x"
                                                           << "1.2.0" << -1;
        QTest::newRow("a suffix fails") << "1.2.3-beta"
                                        << "1.2.0" << -1;
        // The fourth part is ignored in the comparison but still has to be a number, so it cannot
        // carry a free-form suffix.
        QTest::newRow("a bad fourth part fails too") << "1.2.3.x"
                                                     << "1.2.0" << -1;
        QTest::newRow("empty fails") << ""
                                     << "1.2.0" << -1;
    }
    void isNewerVersion()
    {
        QFETCH(QString, latest);
        QFETCH(QString, current);
        QFETCH(int, expected);
        if (expected < 0) {
            // A malformed version throws instead of counting as "not newer", so a caller can tell
            // a bad answer from an up-to-date program.
            QVERIFY_THROWS_EXCEPTION(std::invalid_argument, DesktopUpdateHelper::isNewerVersion(latest, current));
            return;
        }
        QCOMPARE(DesktopUpdateHelper::isNewerVersion(latest, current), expected == 1);
    }

    void checkForUpdate_data()
    {
        QTest::addColumn<QByteArray>("answer");
        // Carries the complete failure text, which keeps the different kinds of bad answer apart.
        QTest::addColumn<QString>("error"); // empty: no failure
        QTest::addColumn<bool>("found");
        QTest::addColumn<bool>("mandatory");
        // Only the body is taken from the envelope helper, so rows with hand-written JSON can
        // share the column.
        QTest::newRow("release") << StubReply::envelope(velto::test::releaseJson("1.1.0")).body << "" << true << false;
        QTest::newRow("mandatory")
            << StubReply::envelope(velto::test::releaseJson("1.1.0", R"("mandatory":true,)")).body << "" << true
            << true;
        // Either flag is enough: an explicit "mandatory":false does not cancel force_update.
        QTest::newRow("force_update alone makes it mandatory")
            << StubReply::envelope(velto::test::releaseJson("1.1.0", R"("mandatory":false,"force_update":true,)")).body
            << "" << true << true;
        // The envelope still holds a complete release, but success is false, so it counts as no
        // update and its message is not raised as an error.
        QTest::newRow("unsuccessful envelope: none")
            << StubReply::envelope(velto::test::releaseJson("1.1.0"), false, "nope").body << "" << false << false;
        QTest::newRow("no platform file")
            << StubReply::envelope(R"({"latest_version":"1.1.0","release_notes":"n"})").body
            << "Update available but no file found for this platform." << false << false;
        // Missing data is reported just like a release without a file, not as "no update".
        QTest::newRow("no data at all") << QByteArray(R"({"success":true,"message":""})")
                                        << "Update available but no file found for this platform." << false << false;
        // The number 11 is not converted to text; a field of the wrong type is an error that names
        // the field.
        QTest::newRow("version not a text")
            << StubReply::envelope(
                   R"({"latest_version":11,"release_notes":"n","platform_file":{"url":"u","filename":"f"}})")
                   .body
            << "The release has no text \"latest_version\"" << false << false;
        QTest::newRow("no url")
            << StubReply::envelope(R"({"latest_version":"1.1.0","release_notes":"n","platform_file":{"filename":"f"}})")
                   .body
            << "The release has no text \"url\"" << false << false;
    }
    void checkForUpdate()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, error);
        QFETCH(bool, found);
        QFETCH(bool, mandatory);
        m_stub.on("GET", velto::test::updateCheckPath, StubReply::json(answer));
        const auto check = DesktopUpdateHelper::checkForUpdate("1.0.0");
        // Comes first because the request and the result are examined only after the check has
        // ended.
        QCOMPARE(velto::test::errorOf(check), error.isEmpty() ? QStringLiteral("<no error>") : error);
        // Verified for the failing rows as well: the current version travels in the query, and the
        // path names the platform.
        QCOMPARE(m_stub.lastRequest().rawTarget, QByteArray("/svc/release/updateCheck/windows?currentVersion=1.0.0"));
        if (!error.isEmpty())
            return;
        // Read only after the failing rows have returned, since result() on a failed future throws
        // the stored exception.
        const auto info = check.result();
        QCOMPARE(info.has_value(), found);
        if (found) {
            // The extra parentheses keep the commas inside the braces from being taken as macro
            // argument separators.
            QCOMPARE(*info, (UpdateInfo{"1.1.0", "Faster order list and fixes.", "https://downloads.example/setup.exe",
                                        "setup.exe", mandatory}));
        }
    }

    void checkForUpdateAuto_data()
    {
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("skipped"); // empty: none stored
        QTest::addColumn<int>("expected");    // 1 offered, 0 none, -1 fails
        QTest::newRow("newer") << QByteArray("1.1.0") << "1.0.0"
                               << "" << 1;
        // Skipping works by equality: a stored 1.0.5 does not hold back 1.1.0.
        QTest::newRow("newer, another version skipped") << QByteArray("1.1.0") << "1.0.0"
                                                        << "1.0.5" << 1;
        // The test marks each release as mandatory, so this row also shows that a skipped version
        // stays hidden even then.
        QTest::newRow("newer but skipped") << QByteArray("1.1.0") << "1.0.0"
                                           << "1.1.0" << 0;
        QTest::newRow("same") << QByteArray("1.0.0") << "1.0.0"
                              << "" << 0;
        QTest::newRow("older") << QByteArray("0.9.0") << "1.0.0"
                               << "" << 0;
        QTest::newRow("bad version fails") << QByteArray("1.3") << "1.0.0"
                                           << "" << -1;
    }
    void checkForUpdateAuto()
    {
        QFETCH(QByteArray, version);
        QFETCH(QString, current);
        QFETCH(QString, skipped);
        QFETCH(int, expected);
        if (!skipped.isEmpty())
            DesktopUpdateHelper::markVersionSkipped(skipped);
        // Mandatory in every row, so that the offer's flag can be checked below without another
        // column.
        m_stub.on("GET", velto::test::updateCheckPath,
                  StubReply::envelope(velto::test::releaseJson(version, R"("mandatory":true,)")));
        const auto check = DesktopUpdateHelper::checkForUpdateAuto(current);
        if (expected < 0) {
            // The unreadable version ends the automatic check with an error that quotes it, rather
            // than with an empty answer.
            QCOMPARE(velto::test::errorOf(check), QStringLiteral("Invalid version \"1.3\""));
            return;
        }
        QVERIFY(velto::test::waitFor(check));
        QCOMPARE(check.result().has_value(), expected == 1);

        // The root view's checker passes the same answer on as an offer.
        velto::DesktopUpdateChecker checker;
        // Asks the stub a second time, so the reply registered above has to serve both calls.
        const auto offer = velto::test::await(checker.checkForUpdateAuto(current));
        QCOMPARE(offer.has_value(), expected == 1);
        if (offer) {
            QVERIFY(offer->mandatory);
            // The offer carries the release as a variant; converting it back shows that the
            // version survives the trip.
            QCOMPARE(UpdateInfo::fromVariant(offer->info)->latestVersion, QString::fromLatin1(version));
        }
    }

    void skippedVersionIsAPreference()
    {
        QVERIFY(!DesktopUpdateHelper::getSkippedVersion());
        DesktopUpdateHelper::markVersionSkipped("2.0.0");
        QCOMPARE(DesktopUpdateHelper::getSkippedVersion(), std::optional<QString>("2.0.0"));
        // The key is spelled out on purpose: under another key, choices that are already stored
        // would no longer be found.
        QCOMPARE(velto::Preferences::open()->value("skipped_update_version").toString(), QStringLiteral("2.0.0"));
    }

    void safeFileName_data()
    {
        QTest::addColumn<QString>("filename");
        // Refusal is shown as an empty text, which cannot be mistaken for a result because an
        // accepted name is never empty.
        QTest::addColumn<QString>("expected"); // empty: refused
        QTest::newRow("plain") << "VeltoSetup-1.1.0.exe"
                               << "VeltoSetup-1.1.0.exe";
        QTest::newRow("parent folders dropped") << "../../evil.exe"
                                                << "evil.exe";
        // Backslashes separate folders on every platform, although Linux itself would allow them
        // in a file name.
        QTest::newRow("backslashes") << "..\\..\\Windows\\evil.exe"
                                     << "evil.exe";
        QTest::newRow("absolute unix") << "/etc/cron.d/job"
                                       << "job";
        QTest::newRow("absolute windows") << "C:\\Windows\\System32\\setup.exe"
                                          << "setup.exe";
        QTest::newRow("mixed") << "a/b\\c.msi"
                               << "c.msi";
        QTest::newRow("empty") << ""
                               << "";
        // Nothing follows the last separator. The folder's name is not used in its place.
        QTest::newRow("folder only") << "setup/"
                                     << "";
        QTest::newRow("dot") << "."
                             << "";
        QTest::newRow("dot dot") << ".."
                                 << "";
        // The last component is examined after the split, so ".." is refused behind a backslash
        // too.
        QTest::newRow("ends in dot dot") << "a\\.."
                                         << "";
        QTest::newRow("dots inside a name are fine") << "setup..exe"
                                                     << "setup..exe";
        // A NUL would cut the native name short; controls and format characters of any
        // range go (a right-to-left override would show "exe.txt" for a ".exe").
        QTest::newRow("NUL") << QString("setup") + QChar(0) + ".txt.exe"
                             << "setup.txt.exe";
        // Five characters vanish here: two controls, a C1 control, the direction override and the
        // zero-width space. The visible letters close up.
        QTest::newRow("controls and format characters") << "Velto\x01\x7f\u0085Setup\u202etxt.exe\u200b"
                                                        << "VeltoSetuptxt.exe";
        // A leading ":" would name a built-in resource instead of a file.
        QTest::newRow("leading colon") << ":VeltoSetup.exe"
                                       << "VeltoSetup.exe";
        QTest::newRow("resource path") << ":/qt/qml/setup.exe"
                                       << "setup.exe";
        // A colon is dropped, not treated as a separator, so the drive letter stays as the first
        // letter of the name.
        QTest::newRow("drive relative") << "C:setup.exe"
                                        << "Csetup.exe";
        // Dots and blanks, the no-break space included, are removed from the end until another
        // character is reached.
        QTest::newRow("blanks and dots at the end") << "setup.exe. \u00a0."
                                                    << "setup.exe";
        QTest::newRow("nothing but controls") << "\x01\x02"
                                              << "";
        // Windows opens a device for these, in any case and whatever the extension.
        QTest::newRow("CON") << "CON"
                             << "";
        QTest::newRow("con.exe") << "con.exe"
                                 << "";
        // What counts is the part before the first dot, "Nul", however many extensions follow.
        QTest::newRow("Nul with two extensions") << "Nul.tar.gz"
                                                 << "";
        QTest::newRow("PRN in a folder") << "setup/PRN.msi"
                                         << "";
        // The blanks between the name and the dot do not hide the device.
        QTest::newRow("aux, blanks before the dot") << "aux  .exe"
                                                    << "";
        QTest::newRow("COM1, trailing blanks and dots") << "COM1. . "
                                                        << "";
        QTest::newRow("com9") << "com9.exe"
                              << "";
        // Shows the order of the steps: the control character is removed first and the device
        // check sees "LPT1". The other way round this name would pass.
        QTest::newRow("LPT1 behind controls") << "LP\x01T1.exe"
                                              << "";
        // The superscript two counts as a port digit, just like an ordinary 2.
        QTest::newRow("lpt superscript") << "lpt\u00b2.exe"
                                         << "";
        QTest::newRow("device name inside a name") << "CONSOLE.exe"
                                                   << "CONSOLE.exe";
        // A device name matters only in front of the first dot, so as an extension it is kept.
        QTest::newRow("device name after a dot") << "setup.con"
                                                 << "setup.con";
        // Just one digit after COM or LPT makes a device; "COM10" has two and "LPT" below has
        // none.
        QTest::newRow("COM10") << "COM10.exe"
                               << "COM10.exe";
        QTest::newRow("LPT") << "LPT.exe"
                             << "LPT.exe";
    }
    void safeFileName()
    {
        QFETCH(QString, filename);
        QFETCH(QString, expected);
        // An empty accepted name would look like a refusal here; the fuzz test checks for that
        // case separately.
        QCOMPARE(DesktopUpdateHelper::safeFileName(filename).value_or(QString()), expected);
    }

    // Whatever the server names the installer, the name is refused or names a file right
    // inside the download folder, and cleaning it again changes nothing.
    void safeFileNameFuzz_data()
    {
        QTest::addColumn<QString>("filename");
        const QStringList names = velto::test::fuzzFileNames(300, 20261216);
        // Each name gets a row of its own, so a failure reports its index and the remaining names
        // are still tried.
        for (int i = 0; i < names.size(); ++i)
            QTest::addRow("fuzz %d", i) << names[i];
    }
    void safeFileNameFuzz()
    {
        QFETCH(QString, filename);
        const std::optional<QString> name = DesktopUpdateHelper::safeFileName(filename);
        // Refusing is a valid outcome for any input; the rules below bind only names that are
        // handed back.
        if (!name)
            return;
        QVERIFY(!name->isEmpty());
        QCOMPARE(velto::test::fileNameProblem(*name), QString());
        // Cleaning must reach its end in one pass. If removing one character exposed another
        // forbidden ending, the second pass would differ.
        QCOMPARE(DesktopUpdateHelper::safeFileName(*name), name);
        const QDir folder(QDir::tempPath());
        // filePath() returns an absolute name unchanged and a relative one may climb out. An equal
        // parent folder rules out both.
        QCOMPARE(QFileInfo(folder.filePath(*name)).absolutePath(), folder.absolutePath());
    }

    void downloadAddress_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https") << "https://downloads.example/setup.exe" << true;
        // Plain http is accepted for loopback hosts only, which also lets the local test servers
        // be used. Other hosts need https.
        QTest::newRow("http to loopback") << "http://127.0.0.1:8080/setup.exe" << true;
        QTest::newRow("http to localhost") << "http://localhost/setup.exe" << true;
        QTest::newRow("http to ipv6 loopback") << "http://[::1]/setup.exe" << true;
        QTest::newRow("http elsewhere") << "http://downloads.example/setup.exe" << false;
        QTest::newRow("file") << "file:///tmp/setup.exe" << false;
        QTest::newRow("ftp") << "ftp://downloads.example/setup.exe" << false;
        // Parses as a relative URL with no scheme, so it has nothing that could be allowed.
        QTest::newRow("not a URL") << "setup.exe" << false;
    }
    void downloadAddress()
    {
        QFETCH(QString, url);
        QFETCH(bool, allowed);
        QCOMPARE(DesktopUpdateHelper::isAllowedDownloadUrl(QUrl(url)), allowed);
    }

    void downloadWithLength()
    {
        HeldDownloadServer server;
        QVERIFY(server.start());
        server.body = QByteArray(1024 * 1024, 'x');
        // Keeps the transfer open in the middle, where both the progress and the unfinished state
        // can be observed.
        server.holdSecondHalf = true;
        QList<double> reports;
        QObject context;
        const auto transfer = DesktopUpdateHelper::downloadUpdateWithProgress(
            {"1.1.0", "", server.url("/files/setup.exe"), "../../setup.exe", false},
            [&reports](double f) { reports << f; }, &context);
        // The first half may arrive in several chunks with smaller values before it. Once it is
        // complete, 524288 of 1048576 bytes give exactly 0.5.
        QTRY_VERIFY(!reports.isEmpty() && reports.last() == 0.5);
        QVERIFY(!transfer.isFinished());
        // Sends the other half and closes the connection; without this call the transfer could not
        // finish.
        server.release();
        const auto path = velto::test::await(transfer);
        QVERIFY(path);
        QCOMPARE(reports.last(), 1.0);
        // Progress may repeat a value but must not run backwards.
        QVERIFY(std::is_sorted(reports.begin(), reports.end()));

        // Only the last component, inside a fresh folder that only this user may enter.
        const QFileInfo file(*path);
        QCOMPARE(file.fileName(), QStringLiteral("setup.exe"));
        // Exactly one folder is expected, which works only because each successful download test
        // removes its own at the end.
        QCOMPARE(updateFolders(), QStringList{file.dir().dirName()});
        // Masks out everything but the read and enter bits of group and others; the rest must be
        // zero.
        QCOMPARE(QFileInfo(file.absolutePath()).permissions() &
                     (QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther),
                 QFile::Permissions());
        QFile saved(*path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), server.body);
        // Later tests compare the list of folders with an exact expectation, so nothing may remain
        // here.
        QDir(file.absolutePath()).removeRecursively();
    }

    void downloadWithoutLength()
    {
        HeldDownloadServer server;
        QVERIFY(server.start());
        server.body = QByteArray(512 * 1024, 'y');
        // The client then learns the end of the body only from the closed connection.
        server.sendLength = false;
        QList<double> reports;
        const auto path = download({"1.1.0", "", server.url("/setup.exe"), "setup.exe", false}, &reports);
        QVERIFY(path);
        // No size known: the bar stays at 0 % until the end.
        QCOMPARE(reports, QList<double>{1.0});
        // With no announced length to compare against, the size on disk shows that the whole body
        // was written.
        QCOMPARE(QFileInfo(*path).size(), server.body.size());
        QFileInfo(*path).dir().removeRecursively();
    }

    void downloadFailures_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("filename");
        // Tells whether the stub should have seen a request. Bad addresses and names have to be
        // refused before the network is used.
        QTest::addColumn<bool>("sent");
        QTest::newRow("plain http elsewhere") << "http://downloads.example.invalid/setup.exe"
                                              << "setup.exe" << false;
        // The address is fine; the last component of the name is "..", which is enough to refuse
        // the download.
        QTest::newRow("file name is dot dot") << "STUB/files/setup.exe"
                                              << "../.." << false;
        QTest::newRow("file name empty") << "STUB/files/setup.exe"
                                         << "" << false;
        // No reply is registered for this path, while dropped.exe gets a connection that breaks
        // off.
        QTest::newRow("not found") << "STUB/files/missing.exe"
                                   << "setup.exe" << true;
        QTest::newRow("connection dropped") << "STUB/files/dropped.exe"
                                            << "setup.exe" << true;
    }
    void downloadFailures()
    {
        QFETCH(QString, url);
        QFETCH(QString, filename);
        QFETCH(bool, sent);
        m_stub.on("GET", "/files/dropped.exe", StubReply::dropped());
        // STUB in the table is a placeholder for the running stub's address; the first row does
        // not contain it.
        url.replace("STUB", m_stub.baseUrl());
        QList<double> reports;
        // A failure comes back as an empty result and a log line, not as an exception.
        QVERIFY(!download({"1.1.0", "", url, filename, false}, &reports));
        QVERIFY(reports.isEmpty());
        QCOMPARE(!m_stub.requests().isEmpty(), sent);
        QVERIFY(velto::test::LogCapture::printed("❌ Failed to download update: "));
        // Holds for the rows that failed during the transfer as well, so a folder made for the
        // download has to be removed again.
        QCOMPARE(updateFolders(), QStringList()); // nothing left behind
    }

    void installIsRefusedOnThisPlatform()
    {
        // The platform verifier: Linux has no installer signature check, so nothing starts.
        const auto result = velto::test::await(DesktopUpdateHelper::installUpdate(m_tmp.filePath("setup.exe"), this));
        // init() cleared the verifier, so the platform's own one answers. Its refusal must leave
        // the launcher untouched and the application running.
        QCOMPARE(result.outcome, DesktopUpdateHelper::InstallOutcome::NotTrusted);
        QCOMPARE(result.error, QStringLiteral("installers can only be verified and started on Windows"));
        QVERIFY(m_launcher.started.isEmpty());
        QCOMPARE(m_launcher.quits, 0);
        QVERIFY(velto::test::LogCapture::printed("❌ Installer not started: "));
    }

    void installRunsAVerifiedInstaller_data()
    {
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<bool>("startWorks");
        QTest::addColumn<int>("outcome");
        QTest::newRow("verified and started") << true << true << int(DesktopUpdateHelper::InstallOutcome::Started);
        // startWorks is true here, so it is the verifier alone that prevents the start.
        QTest::newRow("refused: never started")
            << false << true << int(DesktopUpdateHelper::InstallOutcome::NotTrusted);
        QTest::newRow("start fails: app keeps running")
            << true << false << int(DesktopUpdateHelper::InstallOutcome::LaunchFailed);
    }
    void installRunsAVerifiedInstaller()
    {
        QFETCH(bool, trusted);
        QFETCH(bool, startWorks);
        QFETCH(int, outcome);
        // A local object installed by address: it has to be withdrawn before this function ends.
        velto::test::FakeVerifier verifier;
        verifier.trust = trusted;
        velto::InstallerVerifier::setInstance(&verifier);
        m_launcher.startWorks = startWorks;
        const QString path = m_tmp.filePath("setup.exe");
        const auto result = velto::test::await(DesktopUpdateHelper::installUpdate(path, this));
        QCOMPARE(int(result.outcome), outcome);
        // The verifier is asked once, about the very path that is started afterwards.
        QCOMPARE(verifier.checked, QStringList{path});
        // The fake records the attempt, so the path is listed even in the row where the start
        // fails.
        QCOMPARE(m_launcher.started, trusted ? QStringList{path} : QStringList());
        // The application quits only after a successful start. If the start fails it has to stay
        // open, or the user would be left with neither program.
        QCOMPARE(m_launcher.quits, trusted && startWorks ? 1 : 0);
        if (trusted && !startWorks)
            QVERIFY(velto::test::LogCapture::printed("❌ Failed to launch installer: no such program"));
        // Withdrawn while the object still exists; after an early return init() does the same for
        // the next row.
        velto::InstallerVerifier::setInstance(nullptr);
    }
};

VELTO_TEST_MAIN(TestDesktopUpdate)
#include "tst_desktop_update.moc"

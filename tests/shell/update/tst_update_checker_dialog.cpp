// The update panel: its controller against the stub backend (check, download, skip,
// install behind the verifier and launcher seams) and the view, loaded offscreen.
#include "app_config.h"
#include "async_wait.h"
#include "config_api.h"
#include "desktop_update_checker.h"
#include "desktop_update_helper.h"
#include "environment.h"
#include "find_named.h"
#include "fonts.h"
#include "held_download_server.h"
#include "installer_seams.h"
#include "preferences.h"
#include "stub_backend.h"
#include "test_main.h"
#include "theme.h"
#include "update_checker_dialog_controller.h"
#include "update_fakes.h"
#include "widget_helper.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <memory>

using velto::UpdateCheckerDialogController;
using velto::WidgetHelper;
using velto::test::StubBackend;
using velto::test::StubReply;

namespace {

QVariantMap info(const QString &version, const QString &url = QStringLiteral("https://downloads.example/setup.exe"),
                 bool mandatory = false)
{
    return {{"latestVersion", version},
            {"releaseNotes", "Faster order list and fixes."},
            {"url", url},
            {"filename", "VeltoProviderSetup.exe"},
            {"mandatory", mandatory}};
}

const char *windowQml = R"QML(
import QtQuick
import QtQuick.Controls
import Velto.Kit
import Velto.Shell

ApplicationWindow {
    id: window
    property var releaseInfo
    width: 560
    height: 420
    visible: true
    color: Theme.colors.scaffoldBackground
    font.family: Theme.fontFamily
    UpdateCheckerDialog {
        objectName: "panel"
        anchors.centerIn: parent
        width: Math.min(440, window.width - 32)
        info: window.releaseInfo
    }
    WidgetHost { anchors.fill: parent }
}
)QML";

// The panel inside a popup of its own, showing a release that is not newer.
const char *frameQml = R"QML(
import QtQuick
import QtQuick.Controls
import Velto.Kit
import Velto.Shell
ApplicationWindow {
    width: 560; height: 420; visible: true
    Popup {
        objectName: "frame"
        visible: true
        // (no double slash here: moc would read the rest of the line as a comment)
        UpdateCheckerDialog { info: ({ latestVersion: "1.0.0", url: "https:" + "/" + "/x.example/s.exe" }) }
    }
}
)QML";

} // namespace

class TestUpdateCheckerDialog : public QObject
{
    Q_OBJECT
    StubBackend m_stub;
    QTemporaryDir m_dir;
    QTemporaryDir m_tmp;
    velto::test::FakeLauncher m_launcher;

    std::unique_ptr<QQuickWindow> loadPanel(QQmlEngine &engine, const QVariant &releaseInfo)
    {
        QQmlComponent component(&engine);
        component.setData(windowQml, QUrl("qrc:/test/Window.qml"));
        std::unique_ptr<QObject> root(component.createWithInitialProperties({{"releaseInfo", releaseInfo}}));
        if (!root)
            qWarning().noquote() << component.errorString();
        return std::unique_ptr<QQuickWindow>(qobject_cast<QQuickWindow *>(root.release()));
    }
    static void click(QQuickWindow *window, QQuickItem *target)
    {
        QVERIFY(target);
        QTRY_VERIFY(target->isVisible() && target->isEnabled());
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_stub.start());
        qputenv("TMPDIR", m_tmp.path().toUtf8());
        QCoreApplication::setApplicationVersion("1.0.0");
        velto::Preferences::setStorePath(m_dir.filePath("prefs.ini"));
        velto::Environment::loadFromText("API_BASE_URL=" + m_stub.baseUrl().toUtf8() + "\n");
        m_stub.serveAppConfig();
        const auto configs = velto::test::await(velto::ConfigApi().getAppConfigs());
        QVERIFY(configs.success);
        velto::test::await(velto::AppConfig::instance().loadFromDto(*configs.data));
        velto::ProcessLauncher::setInstance(&m_launcher);
        QVERIFY(velto::loadApplicationFonts());
        velto::Theme::instance()->setTransitionDuration(0);
    }
    void init()
    {
        velto::Preferences::open()->clear();
        m_stub.clearRequests();
        m_launcher = velto::test::FakeLauncher();
        velto::InstallerVerifier::setInstance(nullptr);
    }

    void givenRelease_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("available");
        QTest::addColumn<QString>("status");
        QTest::newRow("newer") << "1.1.0" << true << "";
        QTest::newRow("same") << "1.0.0" << false << "";
        QTest::newRow("unreadable") << "1.3" << false << "Failed to check for updates: Invalid version \"1.3\"";
    }
    void givenRelease()
    {
        QFETCH(QString, version);
        QFETCH(bool, available);
        QFETCH(QString, status);
        UpdateCheckerDialogController panel;
        QVERIFY(panel.checking());
        panel.setInfo(info(version));
        panel.start();
        QVERIFY(!panel.checking());
        QCOMPARE(panel.currentVersion(), QStringLiteral("1.0.0"));
        QCOMPARE(panel.updateAvailable(), available);
        QCOMPARE(panel.updateInfo().has_value(), available);
        QCOMPARE(panel.statusMessage(), status);
        QVERIFY(m_stub.requestsTo(velto::test::updateCheckPath).isEmpty()); // a given release is not checked again
    }

    void ownCheck_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("available");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("toast");
        QTest::newRow("newer, even when skipped")
            << StubReply::envelope(velto::test::releaseJson("1.1.0", R"("mandatory":true,)")).body << true << ""
            << "";
        QTest::newRow("same version") << StubReply::envelope(velto::test::releaseJson("1.0.0")).body << false
                                      << "You already have the latest version."
                                      << "✅ You're already up to date!";
        QTest::newRow("unsuccessful envelope reads as up to date")
            << StubReply::envelope(velto::test::releaseJson("1.1.0"), false).body << false
            << "You already have the latest version."
            << "✅ You're already up to date!";
        QTest::newRow("two-part version") << StubReply::envelope(velto::test::releaseJson("1.3")).body << false
                                          << "Failed to check for updates: Invalid version \"1.3\""
                                          << "❌ Update check failed.";
        QTest::newRow("no platform file")
            << StubReply::envelope(R"({"latest_version":"1.1.0","release_notes":"n"})").body << false
            << "Failed to check for updates: Update available but no file found for this platform."
            << "❌ Update check failed.";
    }
    void ownCheck()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, available);
        QFETCH(QString, status);
        QFETCH(QString, toast);
        velto::DesktopUpdateHelper::markVersionSkipped("1.1.0");
        m_stub.on("GET", velto::test::updateCheckPath, StubReply::json(answer));
        UpdateCheckerDialogController panel;
        QSignalSpy messages(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        panel.start();
        QVERIFY(panel.checking());
        QTRY_VERIFY(!panel.checking());
        QCOMPARE(panel.updateAvailable(), available);
        QCOMPARE(panel.statusMessage(), status);
        QCOMPARE(panel.mandatory(), available);
        QCOMPARE(messages.isEmpty() ? QString() : messages.first().at(0).toString(), toast);
        if (!messages.isEmpty())
            QCOMPARE(messages.first().at(3).toInt(), 3000); // the panel's snack bars are short
    }

    void downloadAndInstall()
    {
        HeldDownloadServer server;
        QVERIFY(server.start());
        server.body = QByteArray(256 * 1024, 'z');
        server.holdSecondHalf = true;
        UpdateCheckerDialogController panel;
        QSignalSpy messages(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        panel.setInfo(info("1.1.0", server.url("/setup.exe")));
        panel.start();
        panel.installUpdate(); // nothing downloaded yet: nothing happens
        panel.downloadUpdate();
        QVERIFY(panel.downloading());
        QTRY_COMPARE(panel.progress(), 0.5);
        QCOMPARE(panel.progressText(), QStringLiteral("Downloading… 50%"));
        panel.downloadUpdate(); // one download at a time
        server.release();
        QTRY_VERIFY(!panel.downloading());
        QCOMPARE(server.requests(), 1);
        QCOMPARE(QFileInfo(panel.downloadedPath()).fileName(), QStringLiteral("VeltoProviderSetup.exe"));
        QCOMPARE(messages.last().at(0).toString(), QStringLiteral("✅ Download complete!"));

        // This platform's verifier refuses: shown, never started.
        panel.installUpdate();
        QTRY_COMPARE(
            panel.statusMessage(),
            QStringLiteral("Installer verification failed: installers can only be verified and started on Windows"));
        QCOMPARE(messages.last().at(0).toString(), QStringLiteral("❌ Installer verification failed."));
        QVERIFY(m_launcher.started.isEmpty());

        // A verifier that trusts it: started with no arguments, then the app quits.
        velto::test::FakeVerifier verifier;
        velto::InstallerVerifier::setInstance(&verifier);
        panel.installUpdate();
        QTRY_COMPARE(m_launcher.started, QStringList{panel.downloadedPath()});
        QCOMPARE(m_launcher.quits, 1);
        QDir(QFileInfo(panel.downloadedPath()).absolutePath()).removeRecursively();
    }

    void downloadFailureKeepsTheRelease()
    {
        m_stub.on("GET", "/files/setup.exe", StubReply::json("{}", 500));
        UpdateCheckerDialogController panel;
        QSignalSpy messages(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        panel.setInfo(info("1.1.0", m_stub.baseUrl() + "/files/setup.exe"));
        panel.start();
        panel.downloadUpdate();
        QTRY_VERIFY(!panel.downloading());
        QCOMPARE(panel.statusMessage(), QStringLiteral("Download failed."));
        QCOMPARE(messages.last().at(0).toString(), QStringLiteral("❌ Download failed."));
        QVERIFY(panel.updateAvailable());
        QVERIFY(panel.downloadedPath().isEmpty());
    }

    void skipStoresTheVersionAndCloses()
    {
        UpdateCheckerDialogController panel;
        QSignalSpy closing(&panel, &UpdateCheckerDialogController::closeRequested);
        panel.setInfo(info("1.1.0"));
        panel.start();
        panel.skipVersion();
        QCOMPARE(closing.size(), 1);
        QCOMPARE(velto::Preferences::open()->value("skipped_update_version").toString(), QStringLiteral("1.1.0"));
    }

    void rootViewGetsThisDialog()
    {
        // The root view shows the dialog at this address with the offer as `info`.
        auto *services = velto::RootServices::instance();
        velto::DesktopUpdateChecker::install(services);
        QCOMPARE(services->updateDialog(), velto::DesktopUpdateChecker::dialogUrl());
        QQmlEngine engine;
        engine.addImportPath("qrc:/qt/qml");
        QQmlComponent component(&engine, services->updateDialog());
        std::unique_ptr<QObject> dialog(
            component.createWithInitialProperties({{"info", info("1.1.0", "https://x.example/s.exe", true)}}));
        QVERIFY2(dialog, qPrintable(component.errorString()));
        QVERIFY(dialog->property("mandatory").toBool());
        QSignalSpy closing(dialog.get(), SIGNAL(closeRequested()));
        QVERIFY(closing.isValid());
    }

    void closesThePopupItStandsIn()
    {
        QQmlEngine engine;
        engine.addImportPath("qrc:/qt/qml");
        QQmlComponent component(&engine);
        component.setData(frameQml, QUrl("qrc:/test/Frame.qml"));
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto *window = qobject_cast<QQuickWindow *>(root.get());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QObject *frame = findNamed(window, "frame");
        QTRY_VERIFY(frame->property("opened").toBool());
        QSignalSpy closing(findNamed(window, "updateCheckerDialog"), SIGNAL(closeRequested()));
        click(window, qobject_cast<QQuickItem *>(findNamed(window, "closeButton")));
        QTRY_VERIFY(!frame->property("visible").toBool());
        QCOMPARE(closing.size(), 1);
    }

    void view_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("mandatory");
        QTest::addColumn<int>("width");
        QTest::newRow("light, optional") << false << false << 560;
        QTest::newRow("dark, mandatory, phone") << true << true << 400;
    }
    void view()
    {
        QFETCH(bool, dark);
        QFETCH(bool, mandatory);
        QFETCH(int, width);
        velto::Theme::instance()->setTheme(dark ? velto::Theme::Dark : velto::Theme::Light);
        HeldDownloadServer server;
        QVERIFY(server.start());
        server.body = QByteArray(2 * 1024 * 1024, 'z');
        server.holdSecondHalf = true;

        QQmlEngine engine;
        engine.addImportPath("qrc:/qt/qml");
        auto window = loadPanel(engine, info("1.1.0", server.url("/setup.exe"), mandatory));
        QVERIFY(window);
        window->setWidth(width);
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const auto item = [&](const char *name) { return qobject_cast<QQuickItem *>(findNamed(window.get(), name)); };

        QCOMPARE(item("updateTitle")->property("text").toString(),
                 mandatory ? QStringLiteral("Mandatory Update Required") : QStringLiteral("Update Checker"));
        QCOMPARE(item("updateVersion")->property("text").toString(), QStringLiteral("🆕 New Version: 1.1.0"));
        QVERIFY(!item("updateChecking")->isVisible());
        QCOMPARE(item("skipButton")->isVisible(), !mandatory);
        QCOMPARE(item("closeButton")->isVisible(), !mandatory);

        click(window.get(), item("downloadButton"));
        QTRY_VERIFY(item("updateProgress")->isVisible());
        QTRY_COMPARE(item("updateProgressText")->property("text").toString(), QStringLiteral("Downloading… 50%"));
        QVERIFY(!item("downloadButton")->isEnabled());
        const QString dir = qEnvironmentVariable("VELTO_SCREENSHOT_DIR");
        if (!dir.isEmpty()) {
            QTest::qWait(300); // let the progress bar settle
            QVERIFY(window->grabWindow().save(QDir(dir).filePath(
                QStringLiteral("update-dialog-downloading-%1.png").arg(dark ? "dark-phone" : "light"))));
        }

        server.release();
        QTRY_VERIFY(item("installButton")->isVisible());
        QVERIFY(!item("downloadButton")->isVisible());
        QVERIFY(!item("skipButton")->isVisible());
        click(window.get(), item("installButton"));
        QTRY_VERIFY(findNamed(window.get(), "installConfirm")->property("opened").toBool());
        QCOMPARE(item("installCancel")->isVisible(), !mandatory);

        velto::Theme::instance()->setTheme(velto::Theme::Light);
    }
};

VELTO_TEST_MAIN(TestUpdateCheckerDialog)
#include "tst_update_checker_dialog.moc"

// The first road on real parts: the root view with the splash and sign-in pages, the
// application context, the HTTP stub serving the demo accounts and the STOMP stub. The
// user types into the sign-in page and lands in the shell.
#include "app_context.h"
#include "demo_data.h"
#include "environment.h"
#include "fonts.h"
#include "lab_order_ui_config_notifier.h"
#include "local_storage.h"
#include "login_screen_controller.h"
#include "notification_notifier.h"
#include "preferences.h"
#include "router.h"
#include "test_main.h"
#include "theme.h"
#include "websocket_service.h"

#include "async_wait.h"
#include "root_view_session.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>

#include <nlohmann/json.hpp>

#include <memory>

using namespace velto;
using velto::test::StubReply;
using Json = nlohmann::ordered_json;

namespace {

const QString kSignIn = QStringLiteral("/user/auth/v1/signin");

QByteArray token(qint64 expiresIn, const char *subject)
{
    const auto part = [](const QByteArray &t) {
        return t.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    };
    return part("{\"alg\":\"none\"}") + '.' +
           part("{\"sub\":\"" + QByteArray(subject) +
                "\",\"exp\":" + QByteArray::number(QDateTime::currentSecsSinceEpoch() + expiresIn) + "}") +
           ".x";
}

LoginResponse storedRecord(const QByteArray &accessToken, const char *refreshToken, const char *id, const char *status)
{
    return LoginResponse::fromJson(Json{{"token", accessToken.toStdString()},
                                        {"type", "Bearer"},
                                        {"refreshToken", refreshToken},
                                        {"id", id},
                                        {"name", "Stored"},
                                        {"roles", {"LAB_ADMIN"}},
                                        {"entity", "LAB"},
                                        {"entityId", "LAB-009"},
                                        {"status", status}});
}

// The family, pixel size and weight of every visible text, field and icon under `item`.
QStringList textFonts(QQuickItem *item)
{
    QStringList fonts;
    if (!item || !item->isVisible())
        return fonts;
    if (item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit")) {
        const QFont font = item->property("font").value<QFont>();
        fonts << QStringLiteral("%1 %2px %3").arg(font.family()).arg(font.pixelSize()).arg(font.weight());
    }
    for (QQuickItem *child : item->childItems())
        fonts << textFonts(child);
    return fonts;
}

// A text style as a feature registers it; each case takes a size of its own, which no
// preparation before it has made.
QList<TextSample> g_featureStyles;
QList<TextSample> featureStyles()
{
    return g_featureStyles;
}

} // namespace

class TestSignIn : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    test::RootViewSession m_view;

    QObject *find(const QString &name) const { return m_view.find(name); }
    QQuickItem *item(const QString &name) const { return m_view.item(name); }
    QQuickItem *input(const QString &field) const { return m_view.input(field); }
    QQuickItem *suffix(const QString &field) const { return m_view.suffix(field); }
    QString location() const { return m_view.location(); }
    void type(const QString &text) const { m_view.type(text); }
    void click(QQuickItem *target) const { m_view.click(target); }
    void typeInto(const QString &field, const QString &text) const { m_view.typeInto(field, text); }
    // Whether the field's label sits on its outline.
    bool labelOnOutline(const QString &field) const
    {
        auto *label = item(field)->findChild<QQuickItem *>(QStringLiteral("formFieldFloatingLabel"));
        return label && label->isVisible();
    }

    // Shows a fresh page of `location` and waits until its entrance has ended.
    void show(const QString &location, const QString &pageName);

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void signInLands_data();
    void signInLands();
    void refusedSignIn_data();
    void refusedSignIn();
    void requiredFieldsAndTrimming();
    void passwordVisibilityAndForgotPassword();
    void startDecision_data();
    void startDecision();
    void featureStylesPreparedBeforeTheirPages_data();
    void featureStylesPreparedBeforeTheirPages();
    void widthClasses_data();
    void widthClasses();
    void logoPictures_data();
    void logoPictures();
    void screenshots();
};

void TestSignIn::initTestCase()
{
    QVERIFY(m_dir.isValid());
    Preferences::setStorePath(m_dir.filePath("prefs.ini"));
    LocalStorage::setProtectedStoreService(QStringLiteral("VeltoProviderTest-sign-in"));
    QVERIFY(loadApplicationFonts());
    Theme::instance()->setTransitionDuration(0);
    registerTextStyles(&featureStyles);

    m_view.startBackends();
    m_view.broker.setOnSubscribe([this](const QString &destination) {
        // One text per user: an equal notification still on screen would not be shown again.
        m_view.broker.sendMessage(
            destination,
            QStringLiteral(R"({"type":"INFO","title":"Welcome","message":"%1"})").arg(destination).toUtf8());
    });
    test::installDemoSession(m_view.stub);
    test::installDemoUiConfig(m_view.stub);
    // The root view, as the application shows it: nothing stored, it lands on "/login".
    m_view.openRootWindow(VELTO_MAIN_QML);
}

void TestSignIn::init()
{
    // Every page a route frame shows takes what the frame hands it.
    test::failOnQmlErrors();
    m_view.window()->resize(1280, 800);
    test::await(AuthService(m_view.context->authContext()).logout());
    m_view.stub.clearRequests();
    m_view.broker.clearFrames();
    test::installDemoSession(m_view.stub);
}

void TestSignIn::cleanupTestCase()
{
    test::await(LocalStorage::logout());
    m_view.close();
}

void TestSignIn::show(const QString &location, const QString &pageName)
{
    // Another page first, until the old one is gone: the new page is a fresh one.
    Router::instance()->go(QStringLiteral("/dashboard"));
    QTRY_VERIFY(!find(pageName));
    Router::instance()->go(location);
    if (location == QLatin1String("/"))
        return; // the splash page may be gone again at once
    QTRY_VERIFY(item(pageName) && item(pageName)->isVisible());
    QTRY_VERIFY(!find("rootStack")->property("busy").toBool());
    if (QObject *frame = find("loginFrame"))
        QTRY_COMPARE(frame->property("fade").toReal(), 1.0);
}

void TestSignIn::signInLands_data()
{
    QTest::addColumn<QString>("username");
    QTest::addColumn<QString>("submit"); // "click" on "Sign In", or "enter" in the password field
    QTest::addColumn<QString>("landing");
    QTest::addColumn<bool>("inShell");

    QTest::newRow("lab administrator lands on its lab") << test::kDemoUserName << "click"
                                                        << "/labs/LAB-001" << true;
    QTest::newRow("provider user lands by its access descriptor") << test::kDemoProviderUserName << "enter"
                                                                  << "/labs" << true;
    QTest::newRow("account waiting for verification") << test::kDemoPendingUserName << "click"
                                                      << "/auth/verification" << false;
}

void TestSignIn::signInLands()
{
    QFETCH(QString, username);
    QFETCH(QString, submit);
    QFETCH(QString, landing);
    QFETCH(bool, inShell);

    show("/login", "loginScreen");
    QTRY_VERIFY(input("usernameField")->hasActiveFocus()); // the first field takes the focus
    // A label moves onto its outline once its entry is focused, and stays while it is filled.
    QTRY_VERIFY(labelOnOutline("usernameField"));
    QVERIFY(!labelOnOutline("passwordField"));
    type(username);
    QTest::keyClick(m_view.window(), Qt::Key_Tab); // Tab moves on to the password
    QTRY_VERIFY(input("passwordField")->hasActiveFocus());
    QVERIFY(labelOnOutline("passwordField"));
    QVERIFY(labelOnOutline("usernameField"));
    type(test::kDemoPassword);
    if (submit == "enter")
        QTest::keyClick(m_view.window(), Qt::Key_Return);
    else
        click(item("signInButton"));

    QTRY_COMPARE_WITH_TIMEOUT(location(), landing, 10000);
    QCOMPARE(Router::instance()->shellStack() != nullptr, inShell);
    if (inShell)
        QTRY_VERIFY(item("mainScreen") && item("mainScreen")->isVisible());

    // The session is stored under its three keys, as the backend sent it.
    const QList<test::RecordedRequest> signIns = m_view.stub.requestsTo(kSignIn);
    QCOMPARE(signIns.size(), 1);
    const Json body = Json::parse(signIns[0].body.toStdString());
    QCOMPARE(body,
             (Json{{"username", username.toStdString()}, {"password", test::kDemoPassword}, {"scope", "PROVIDER"}}));
    const LoginResponse stored = test::await(LocalStorage::getAuthData());
    QCOMPARE(stored.email, std::optional<QString>(username));
    QCOMPARE(test::await(LocalStorage::getToken()), std::optional<QString>(stored.token));
    QCOMPARE(test::await(LocalStorage::getRefreshToken()), std::optional<QString>(stored.refreshToken));
    QCOMPARE(m_view.context->authState().currentUser()->id, stored.id);

    // The landing loaded the order UI configuration and opened the channel, whose first
    // message is the greeting.
    QTRY_COMPARE(LabOrderUIConfigNotifier::instance()->state(), LabOrderUIConfigNotifier::Data);
    QTRY_COMPARE(m_view.broker.subscriptions(), QStringList{QStringLiteral("/topic/user_") + stored.id});
    QTRY_VERIFY(NotificationNotifier::instance()->notifications().contains(InAppNotification{
        QStringLiteral("INFO"), QStringLiteral("Welcome"), QStringLiteral("/topic/user_") + stored.id}));
}

void TestSignIn::refusedSignIn_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("reply"); // "demo": the demo backend's own answer
    QTest::addColumn<QString>("panel");

    QTest::newRow("wrong password") << "wrong" << QByteArray("demo") << "Exception: Invalid username or password";
    QTest::newRow("error status") << "wrong" << QByteArray("401") << "Exception: Error posting data";
    QTest::newRow("success without a record") << "wrong" << QByteArray("empty") << "Exception: Error logging in!";
}

void TestSignIn::refusedSignIn()
{
    QFETCH(QString, password);
    QFETCH(QByteArray, reply);
    QFETCH(QString, panel);
    if (reply == "401")
        m_view.stub.on("POST", kSignIn, StubReply::json(R"({"success":false,"message":"Bad credentials"})", 401));
    else if (reply == "empty")
        m_view.stub.on("POST", kSignIn, StubReply::json(R"({"success":true,"message":"","data":null})"));

    show("/login", "loginScreen");
    QVERIFY(!item("loginErrorPanel")->isVisible());
    typeInto("usernameField", test::kDemoUserName);
    typeInto("passwordField", password);
    click(item("signInButton"));

    QTRY_COMPARE(m_view.shownText("errorPanelText"), panel);
    QVERIFY(item("loginErrorPanel")->isVisible());
    QTRY_VERIFY(item("submitButton")->isVisible()); // the button is back
    QCOMPARE(location(), QStringLiteral("/login"));
    QCOMPARE(input("usernameField")->property("text").toString(), QString(test::kDemoUserName));
    QCOMPARE(input("passwordField")->property("text").toString(), password);
    QVERIFY(!test::await(LocalStorage::getToken()));

    // A new attempt clears the panel while it runs.
    m_view.stub.on("POST", kSignIn, [](const test::RecordedRequest &) {
        StubReply r = StubReply::json(R"({"success":false,"message":"Try later"})");
        r.delayMs = 300;
        return r;
    });
    click(item("submitButton"));
    QTRY_VERIFY(item("submitBusy")->isVisible());
    QVERIFY(!item("loginErrorPanel")->isVisible());
    QTRY_COMPARE(m_view.shownText("errorPanelText"), QStringLiteral("Exception: Try later"));
}

void TestSignIn::requiredFieldsAndTrimming()
{
    show("/login", "loginScreen");
    typeInto("usernameField", "   ");
    click(item("signInButton"));
    QTRY_VERIFY(find("usernameField")->property("errorText").toString() == "Username or Email is required");
    QCOMPARE(find("passwordField")->property("errorText").toString(), QStringLiteral("Password is required"));
    QVERIFY(m_view.stub.requestsTo(kSignIn).isEmpty());

    // Both entries are sent without their outer spaces.
    typeInto("usernameField", QStringLiteral("  %1  ").arg(test::kDemoUserName));
    typeInto("passwordField", QStringLiteral("  %1 ").arg(test::kDemoPassword));
    click(item("signInButton"));
    QTRY_COMPARE(m_view.stub.requestsTo(kSignIn).size(), 1);
    const Json body = Json::parse(m_view.stub.requestsTo(kSignIn)[0].body.toStdString());
    QCOMPARE(body["username"].get<std::string>(), std::string(test::kDemoUserName));
    QCOMPARE(body["password"].get<std::string>(), std::string(test::kDemoPassword));
    QTRY_COMPARE_WITH_TIMEOUT(location(), QStringLiteral("/labs/LAB-001"), 10000);
}

void TestSignIn::passwordVisibilityAndForgotPassword()
{
    show("/login", "loginScreen");
    QCOMPARE(input("passwordField")->property("echoMode").toInt(), 2); // TextInput.Password
    click(suffix("passwordField"));
    QTRY_COMPARE(input("passwordField")->property("echoMode").toInt(), 0); // TextInput.Normal

    click(item("forgotPasswordButton"));
    QTRY_COMPARE(location(), QStringLiteral("/auth/forgot-password"));
    QVERIFY(Router::instance()->canPop()); // pushed above the sign-in page
}

void TestSignIn::startDecision_data()
{
    QTest::addColumn<QString>("stored"); // "none", or the stored token's state
    QTest::addColumn<QString>("landing");
    QTest::addColumn<int>("renewals");

    QTest::newRow("no token") << "none"
                              << "/login" << 0;
    QTest::newRow("expired, no refresh token") << "expired, no refresh"
                                               << "/login" << 0;
    QTest::newRow("expired, renewed: lands by the descriptor") << "expired, provider refresh"
                                                               << "/labs" << 1;
    QTest::newRow("expired, renewal refused") << "expired, unknown refresh"
                                              << "/login" << 1;
    QTest::newRow("two-part token, renewed") << "two parts, provider refresh"
                                             << "/labs" << 1;
    QTest::newRow("valid, waiting for verification") << "valid pending"
                                                     << "/auth/verification" << 0;
}

void TestSignIn::startDecision()
{
    QFETCH(QString, stored);
    QFETCH(QString, landing);
    QFETCH(int, renewals);

    QByteArray access = token(-60, "u-provider");
    if (stored == "valid pending")
        access = token(3600, "u-pending");
    else if (stored.startsWith("two parts"))
        access = access.left(access.lastIndexOf('.'));
    if (stored != "none") {
        const char *refresh = stored.endsWith("provider refresh")  ? "demo-refresh-u-provider"
                              : stored.endsWith("unknown refresh") ? "stale"
                                                                   : "";
        const char *status = stored == "valid pending" ? "PENDING_VERIFICATION" : "ACTIVE";
        QVERIFY(test::waitFor(LocalStorage::storeSession(storedRecord(access, refresh, "u-x", status))));
    }
    m_view.stub.clearRequests();

    show("/", "splashScreen");
    QTRY_COMPARE_WITH_TIMEOUT(location(), landing, 10000);
    QCOMPARE(m_view.stub.requestsTo("/user/auth/v1/refresh-token").size(), renewals);
    if (stored == "none")
        QVERIFY(m_view.stub.requests().isEmpty());
    if (landing == "/login")
        QTRY_VERIFY(!test::await(LocalStorage::getToken()));
}

void TestSignIn::featureStylesPreparedBeforeTheirPages_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("pixelSize");
    // While the user types on the sign-in page, made by the application: the page may go
    // before they all are.
    QTest::newRow("on the sign-in page") << "sign-in" << 41;
    // A stored session lands without the sign-in page: once the landing's page is drawn.
    QTest::newRow("after a stored session's landing") << "stored" << 45;
}

void TestSignIn::featureStylesPreparedBeforeTheirPages()
{
    QFETCH(QString, start);
    QFETCH(int, pixelSize);
    QFont font(QStringLiteral("Inter"));
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::DemiBold);
    g_featureStyles = {{font, QStringLiteral("0123456789")}};
    QVERIFY(!textStylesPrepared());

    if (start == "sign-in") {
        show("/login", "loginScreen");
        QTRY_VERIFY(find("loginFrame")->property("whole").toBool());
        QTRY_VERIFY(textStylesPrepared());
        QCOMPARE(location(), QStringLiteral("/login"));
    } else {
        QVERIFY(test::waitFor(LocalStorage::storeSession(
            storedRecord(token(-60, "u-provider"), "demo-refresh-u-provider", "u-x", "ACTIVE"))));
        show("/", "splashScreen");
        QTRY_COMPARE_WITH_TIMEOUT(location(), QStringLiteral("/labs"), 10000);
        QTRY_VERIFY(item("mainScreen") && item("mainScreen")->isVisible());
        QTRY_VERIFY(textStylesPrepared());
    }
    g_featureStyles.clear();
}

void TestSignIn::widthClasses_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("widthClass");
    QTest::addColumn<bool>("illustration");
    QTest::addColumn<int>("cardWidth");

    // Wide: (1100 - 40) * 4 / 9 of the content; medium: at most 800; narrow: all but 2 x 24.
    QTest::newRow("1280") << 1280 << "wide" << true << 471;
    QTest::newRow("901") << 901 << "wide" << true << (901 - 48 - 40) * 4 / 9;
    QTest::newRow("900") << 900 << "medium" << false << 800;
    QTest::newRow("601") << 601 << "medium" << false << 601 - 48;
    QTest::newRow("600") << 600 << "narrow" << false << 600 - 48;
    QTest::newRow("400") << 400 << "narrow" << false << 400 - 48;
}

void TestSignIn::widthClasses()
{
    QFETCH(int, width);
    QFETCH(QString, widthClass);
    QFETCH(bool, illustration);
    QFETCH(int, cardWidth);

    m_view.window()->resize(width, 800);
    show("/login", "loginScreen");
    QTRY_COMPARE(qRound(item("authCard")->width()), cardWidth);
    QCOMPARE(find("loginFrame")->property("widthClass").toString(), widthClass);
    // The illustration comes with the page on wide windows.
    QTRY_COMPARE(item("authIllustration")->isVisible(), illustration);
    QCOMPARE(item("authCardLogo")->isVisible(), !illustration);
    QCOMPARE(item("authCard")->property("padding").toInt(), illustration ? 40 : 24);
    // The page is whole (what the landing's preparation waits for) once the logo it shows is
    // decoded, and not before.
    QQuickItem *logo = item(illustration ? "illustrationLogo" : "authCardLogo");
    QObject *frame = find("loginFrame");
    QTRY_VERIFY(frame->property("whole").toBool());
    QCOMPARE(logo->property("status").toInt(), 1); // Image.Ready

    // The start makes the engines of the page's fonts before the page: a text in another
    // size or weight would make its own while the first frame waits.
    QStringList prepared;
    for (const QFont &font : LoginScreenController::pageFonts())
        prepared << QStringLiteral("%1 %2px %3").arg(font.family()).arg(font.pixelSize()).arg(font.weight());
    const QStringList shown = textFonts(item("loginScreen"));
    QVERIFY(!shown.isEmpty());
    for (const QString &font : shown)
        QVERIFY2(prepared.contains(font), qPrintable(font));
    // Qt Quick lays each text out against the application's default font too: the system's
    // own would be matched through fontconfig's fallbacks before the first frame.
    const QFont byDefault = QGuiApplication::font();
    QVERIFY(prepared.contains(
        QStringLiteral("%1 %2px %3").arg(byDefault.family()).arg(byDefault.pixelSize()).arg(byDefault.weight())));
}

void TestSignIn::logoPictures_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("logoName");
    QTest::addColumn<int>("height");

    QTest::newRow("illustration, light") << false << 1280 << "illustrationLogo" << 70;
    QTest::newRow("illustration, dark") << true << 1280 << "illustrationLogo" << 70;
    QTest::newRow("card, light") << false << 420 << "authCardLogo" << 50;
    QTest::newRow("card, dark") << true << 420 << "authCardLogo" << 50;
}

// The logo's pictures are made for the sizes it is shown at: the page waits for the logo's
// decoding, which costs by the source pixel. A picture as high as the largest place (the
// illustration's 70 px) at the screen's pixel ratio, and one twice as high that the image
// takes on high-density screens.
void TestSignIn::logoPictures()
{
    QFETCH(bool, dark);
    QFETCH(int, width);
    QFETCH(QString, logoName);
    QFETCH(int, height);
    constexpr int kLargestPlace = 70;

    Theme::instance()->setTheme(dark ? Theme::Dark : Theme::Light);
    const auto lightAgain = qScopeGuard([] { Theme::instance()->setTheme(Theme::Light); });
    m_view.window()->resize(width, 800);
    show("/login", "loginScreen");
    QQuickItem *logo = item(logoName);
    QVERIFY(logo->isVisible());
    QTRY_COMPARE(logo->property("status").toInt(), 1); // Image.Ready
    const QUrl source = qmlContext(logo)->resolvedUrl(logo->property("source").toUrl());
    const QString file = QQmlFile::urlToLocalFileOrQrc(source);
    QVERIFY2(file.endsWith(dark ? QStringLiteral("/logo_dark.png") : QStringLiteral("/logo_light.png")),
             qPrintable(file));

    const qreal ratio = m_view.window()->effectiveDevicePixelRatio();
    const QSize decoded = logo->property("sourceSize").toSize();
    QCOMPARE(decoded.height(), qRound(kLargestPlace * ratio));
    QCOMPARE(qRound(logo->height()), height);
    QCOMPARE(qRound(logo->width()), qRound(height * double(decoded.width()) / decoded.height()));

    const QSize once = QImageReader(file).size();
    const QSize twice = QImageReader(QString(file).replace(QStringLiteral(".png"), QStringLiteral("@2x.png"))).size();
    QCOMPARE(once.height(), kLargestPlace);
    QCOMPARE(twice.height(), 2 * kLargestPlace);
    QVERIFY(qAbs(twice.width() - 2 * once.width()) <= 1);
}

// With VELTO_SCREENSHOT_DIR set (run under Xvfb for the committed pictures), saves the
// splash page, the sign-in page at desktop, tablet and phone width in both themes, the
// error panel at desktop and phone width and the shell after landing.
void TestSignIn::screenshots()
{
    const QString dir = qEnvironmentVariable("VELTO_SCREENSHOT_DIR");
    if (dir.isEmpty())
        QSKIP("VELTO_SCREENSHOT_DIR is not set");
    const auto save = [&](const QString &name) {
        QTest::qWait(300);
        QVERIFY(m_view.window()->grabWindow().save(QDir(dir).filePath(name + QStringLiteral(".png"))));
    };
    for (const bool dark : {false, true}) {
        Theme::instance()->setTheme(dark ? Theme::Dark : Theme::Light);
        for (const int width : {1280, 800, 420}) {
            m_view.window()->resize(width, 800);
            show("/login", "loginScreen");
            QTRY_COMPARE(m_view.window()->width(), width);
            save(QStringLiteral("sign-in-%1-%2").arg(width).arg(dark ? "dark" : "light"));
        }
    }
    Theme::instance()->setTheme(Theme::Light);
    m_view.window()->resize(1280, 800);
    show("/login", "loginScreen");
    typeInto("usernameField", test::kDemoUserName);
    typeInto("passwordField", "wrong");
    click(item("signInButton"));
    QTRY_VERIFY(item("loginErrorPanel")->isVisible());
    save(QStringLiteral("sign-in-error-1280-light"));
    m_view.window()->resize(420, 800);
    QTRY_COMPARE(m_view.window()->width(), 420);
    save(QStringLiteral("sign-in-error-420-light"));
    m_view.window()->resize(1280, 800);
    QTRY_COMPARE(m_view.window()->width(), 1280);

    typeInto("passwordField", test::kDemoPassword);
    QTest::keyClick(m_view.window(), Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(location(), QStringLiteral("/labs/LAB-001"), 10000);
    QTRY_VERIFY(NotificationNotifier::instance()->rowCount() > 0);
    QTRY_VERIFY(!find("rootStack")->property("busy").toBool());
    save(QStringLiteral("signed-in-landing-1280-light"));

    // The splash page, held while a stored session's renewal is slow to answer.
    const QString renew = QStringLiteral("/user/auth/v1/refresh-token");
    const test::StubHandler renewal = m_view.stub.handler("POST", renew);
    m_view.stub.on("POST", renew, [renewal](const test::RecordedRequest &r) {
        test::StubReply reply = renewal(r);
        reply.delayMs = 3000;
        return reply;
    });
    QVERIFY(test::waitFor(LocalStorage::logout()));
    QVERIFY(test::waitFor(LocalStorage::storeSession(
        storedRecord(token(-60, "u-provider"), "demo-refresh-u-provider", "u-x", "ACTIVE"))));
    m_view.window()->resize(1280, 800);
    show("/", "splashScreen");
    QTRY_VERIFY(item("splashScreen") && item("splashScreen")->isVisible());
    save(QStringLiteral("splash-1280-light"));
    m_view.window()->resize(420, 800);
    QTRY_COMPARE(m_view.window()->width(), 420);
    save(QStringLiteral("splash-420-light"));
    // The renewal lands the stored user; signed out again after.
    m_view.stub.on("POST", renew, renewal);
    QTRY_VERIFY_WITH_TIMEOUT(location() != QLatin1String("/"), 10000);
    QTRY_VERIFY(!find("rootStack")->property("busy").toBool());
    QVERIFY(test::waitFor(LocalStorage::logout()));
}

VELTO_TEST_MAIN(TestSignIn)
#include "tst_sign_in.moc"

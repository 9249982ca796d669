/*
 * Drives a Theme through its life: reading the stored choice, applying and storing a new one,
 * following the platform and fading between the light and dark sets. The tests meet in one place
 * only, the Preferences store, which init() points at a separate .ini file for each test function.
 * A choice must therefore be written before the Theme that should load it is built. Where a
 * transition runs, the tests wait on the event loop, because the semantic colour set changes only
 * when the fade is over.
 */
#include "color_helper.h"
#include "local_storage.h"
#include "preferences.h"
#include "theme.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using velto::Theme;

class TestTheme : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void storedChoiceIsLoaded_data();
    void storedChoiceIsLoaded();
    void setThemeAppliesThenStores();
    void systemFollowsThePlatform();
    void switchFadesStyleColoursAndSwitchesSetAtTheEnd();
    void builtThemesCarryTheirSet();

private:
    QTemporaryDir m_dir;
};

void TestTheme::init()
{
    QVERIFY(m_dir.isValid());
    // init() runs before every data row, and the rows of one function share this name. Without the
    // removal below, the 0 stored by the "light" row would still be there for the next one.
    const QString path = m_dir.filePath(QString::fromLatin1(QTest::currentTestFunction()) + ".ini");
    QFile::remove(path);
    velto::Preferences::setStorePath(path);
}

void TestTheme::storedChoiceIsLoaded_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("dark");

    // An invalid QVariant means that nothing is written, so this row tests an absent key and not a
    // stored null.
    QTest::newRow("nothing stored") << QVariant() << int(Theme::Light) << false;
    QTest::newRow("light") << QVariant(0) << int(Theme::Light) << false;
    QTest::newRow("dark") << QVariant(1) << int(Theme::Dark) << true;
    QTest::newRow("system") << QVariant(2) << int(Theme::System) << false;
    QTest::newRow("out of range") << QVariant(7) << int(Theme::Light) << false;
    QTest::newRow("negative") << QVariant(-1) << int(Theme::Light) << false;
    QTest::newRow("not a number") << QVariant("dark") << int(Theme::Light) << false;
}

void TestTheme::storedChoiceIsLoaded()
{
    QFETCH(QVariant, stored);
    QFETCH(int, expected);
    QFETCH(bool, dark);
    if (stored.isValid())
        velto::Preferences::open()->setValue(velto::LocalStorage::themeKey, stored);

    Theme theme(nullptr);
    // A fixed "light" answer keeps the "system" row independent of the desktop the test runs on.
    theme.setSystemDarkQuery([] { return false; });
    QCOMPARE(int(theme.state()), expected);
    QCOMPARE(theme.dark(), dark);
    QCOMPARE(theme.colors(), dark ? velto::darkThemeColors() : velto::lightThemeColors());
}

void TestTheme::setThemeAppliesThenStores()
{
    Theme theme(nullptr);
    // With no fade the new set is in place when setTheme() returns, so dark() can be checked
    // without waiting.
    theme.setTransitionDuration(0);
    QSignalSpy stateSpy(&theme, &Theme::stateChanged);
    theme.setTheme(Theme::Dark);
    QCOMPARE(stateSpy.count(), 1);
    QVERIFY(theme.dark());
    QCOMPARE(velto::LocalStorage::loadTheme(), 1);

    // The same choice again changes and stores nothing.
    velto::Preferences::open()->setValue(velto::LocalStorage::themeKey, 9);
    theme.setTheme(Theme::Dark);
    QCOMPARE(stateSpy.count(), 1);
    // The 9 was written past the theme as a marker; a second store would have put 1 back.
    QCOMPARE(velto::Preferences::open()->value(velto::LocalStorage::themeKey).toInt(), 9);

    theme.setTheme(Theme::System);
    QCOMPARE(velto::LocalStorage::loadTheme(), 2);
    Theme reopened(nullptr);
    QCOMPARE(reopened.state(), Theme::System);
}

void TestTheme::systemFollowsThePlatform()
{
    bool platformDark = true;
    Theme theme(nullptr);
    theme.setTransitionDuration(0);
    theme.setSystemDarkQuery([&] { return platformDark; });
    QVERIFY(!theme.dark()); // light chosen: the platform does not matter

    theme.setTheme(Theme::System);
    QVERIFY(theme.dark());
    platformDark = false;
    // The lambda reads platformDark by reference, so this call gets the new value.
    theme.refreshSystemTheme();
    QVERIFY(!theme.dark());

    theme.setTheme(Theme::Dark);
    // The platform is light at this point, so a refresh that ignored the explicit choice would
    // turn the theme light.
    theme.refreshSystemTheme();
    QVERIFY(theme.dark());
}

void TestTheme::switchFadesStyleColoursAndSwitchesSetAtTheEnd()
{
    Theme theme(nullptr);
    theme.setTransitionDuration(150);
    const QColor lightBackground = theme.background();
    QSignalSpy themeSpy(&theme, &Theme::themeChanged);
    QSignalSpy fadeSpy(&theme, &Theme::styleColorsChanged);

    theme.setTheme(Theme::Dark);
    QCOMPARE(theme.state(), Theme::Dark);
    QVERIFY(theme.transitioning());
    // Until the fade ends the semantic set is the light one.
    QVERIFY(!theme.dark());
    QCOMPARE(theme.colors(), velto::lightThemeColors());

    // Two signals show that the colours move in steps. On a slow machine the fade may already be
    // over here, hence the condition on the next check.
    QTRY_VERIFY(fadeSpy.count() >= 2);
    if (theme.transitioning())
        QVERIFY(theme.background() != lightBackground);

    QTRY_VERIFY(!theme.transitioning());
    QCOMPARE(themeSpy.count(), 1);
    QVERIFY(theme.dark());
    QCOMPARE(theme.colors(), velto::darkThemeColors());
    QCOMPARE(theme.background(), velto::darkThemeColors().scaffoldBackground);
    QCOMPARE(theme.primary(), velto::darkThemeColors().primary);
    QCOMPARE(theme.foreground(), velto::darkThemeColors().textPrimary);

    // Turning back halfway ends on the light theme.
    theme.setTheme(Theme::Light);
    QVERIFY(theme.transitioning());
    // Both calls arrive while the previous fade is still running; the last choice decides where it
    // ends.
    theme.setTheme(Theme::Dark);
    theme.setTheme(Theme::Light);
    QTRY_VERIFY(!theme.transitioning());
    QVERIFY(!theme.dark());
    QCOMPARE(theme.background(), lightBackground);
}

void TestTheme::builtThemesCarryTheirSet()
{
    const velto::ThemeData light = velto::buildLightTheme();
    const velto::ThemeData dark = velto::buildDarkTheme();
    QVERIFY(light.hasSemanticColors && !light.dark);
    QVERIFY(dark.hasSemanticColors && dark.dark);
    QCOMPARE(velto::ColorHelper::getSafeSemanticColors(light), velto::lightThemeColors());
    QCOMPARE(velto::ColorHelper::getSafeSemanticColors(dark), velto::darkThemeColors());
    // The dark highlight carries its own 20 % and the theme fades it to a fifth of that.
    QCOMPARE(dark.highlightColor.alpha(), qRound(0x33 * 0.2));
    QCOMPARE(light.highlightColor.alpha(), qRound(0xFF * 0.3));
    QCOMPARE(dark.colors.primaryFixed, light.colors.primaryFixed);
}

// No GUI application is needed: QColor works without one, and the fade needs just an event loop.
QTEST_GUILESS_MAIN(TestTheme)
#include "tst_theme.moc"

/*
 * Checks how a Theme loads the stored choice, applies and stores a new one, follows the platform
 * and fades from one set of colours to the other. A Theme reads its choice when it is constructed,
 * so the store path is set and any stored value written before that. init gives every test a store
 * without earlier values, and each test then makes its own Theme. The last two tests need no Theme
 * object: they examine the light and dark ThemeData directly.
 */
#include "color_helper.h"
#include "local_storage.h"
#include "preferences.h"
#include "test_main.h"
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
    void colorScheme_data();
    void colorScheme();

private:
    // Holds the settings files and deletes them with the directory when the test object is
    // destroyed.
    QTemporaryDir m_dir;
};

// QtTest calls this before every test function and again before every data row.
void TestTheme::init()
{
    QVERIFY(m_dir.isValid());
    const QString path = m_dir.filePath(QString::fromLatin1(QTest::currentTestFunction()) + ".ini");
    // The rows of one test share a file name, because currentTestFunction does not include the
    // row. Without the removal, a row would find the value stored by the row before it.
    QFile::remove(path);
    velto::Preferences::setStorePath(path);
}

void TestTheme::storedChoiceIsLoaded_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("dark");

    // An invalid QVariant stands for a key that was never written: the test then skips the write.
    QTest::newRow("nothing stored") << QVariant() << int(Theme::Light) << false;
    QTest::newRow("light") << QVariant(0) << int(Theme::Light) << false;
    QTest::newRow("dark") << QVariant(1) << int(Theme::Dark) << true;
    QTest::newRow("system") << QVariant(2) << int(Theme::System) << false;
    // Numbers outside the three choices, and text that is no number, count as Light.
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
    // Replaces the platform's answer with a fixed one, so the "system" row gives the same result
    // on every desktop. The query is set after construction, and dark() must already follow it.
    theme.setSystemDarkQuery([] { return false; });
    QCOMPARE(int(theme.state()), expected);
    QCOMPARE(theme.dark(), dark);
    QCOMPARE(theme.colors(), dark ? velto::darkThemeColors() : velto::lightThemeColors());
}

void TestTheme::setThemeAppliesThenStores()
{
    Theme theme(nullptr);
    // With no duration the switch is complete when setTheme returns, so dark() can be checked on
    // the next lines.
    theme.setTransitionDuration(0);
    QSignalSpy stateSpy(&theme, &Theme::stateChanged);
    theme.setTheme(Theme::Dark);
    QCOMPARE(stateSpy.count(), 1);
    QVERIFY(theme.dark());
    QCOMPARE(velto::LocalStorage::loadTheme(), 1);

    // The same choice again changes and stores nothing.
    velto::Preferences::open()->setValue(velto::LocalStorage::themeKey, 9);
    // The 9 put into the store is a marker: if this call wrote the choice again, the value would
    // be back to 1.
    theme.setTheme(Theme::Dark);
    QCOMPARE(stateSpy.count(), 1);
    QCOMPARE(velto::Preferences::open()->value(velto::LocalStorage::themeKey).toInt(), 9);

    theme.setTheme(Theme::System);
    QCOMPARE(velto::LocalStorage::loadTheme(), 2);
    // A second Theme on the same store shows that the choice outlives the object that made it.
    Theme reopened(nullptr);
    QCOMPARE(reopened.state(), Theme::System);
}

void TestTheme::systemFollowsThePlatform()
{
    bool platformDark = true;
    Theme theme(nullptr);
    theme.setTransitionDuration(0);
    // The lambda holds platformDark by reference, so assigning the variable changes the platform's
    // answer. It is declared before the theme and therefore outlives it.
    theme.setSystemDarkQuery([&] { return platformDark; });
    QVERIFY(!theme.dark()); // light chosen: the platform does not matter

    theme.setTheme(Theme::System);
    QVERIFY(theme.dark());
    platformDark = false;
    // Makes the theme ask the query again after the answer has changed.
    theme.refreshSystemTheme();
    QVERIFY(!theme.dark());

    theme.setTheme(Theme::Dark);
    // The platform still answers light here. An explicit choice of Dark must survive the refresh.
    theme.refreshSystemTheme();
    QVERIFY(theme.dark());
}

void TestTheme::switchFadesStyleColoursAndSwitchesSetAtTheEnd()
{
    Theme theme(nullptr);
    // A duration above zero lets setTheme return while the fade is still running, which the checks
    // on the half-way state need.
    theme.setTransitionDuration(150);
    const QColor lightBackground = theme.background();
    QSignalSpy themeSpy(&theme, &Theme::themeChanged);
    QSignalSpy fadeSpy(&theme, &Theme::styleColorsChanged);

    theme.setTheme(Theme::Dark);
    // The choice changes at once, but dark() and colors() keep the old set until the fade ends.
    // Code that needs the user's choice must read state().
    QCOMPARE(theme.state(), Theme::Dark);
    QVERIFY(theme.transitioning());
    // Until the fade ends the semantic set is the light one.
    QVERIFY(!theme.dark());
    QCOMPARE(theme.colors(), velto::lightThemeColors());

    // QTRY_VERIFY runs the event loop while it waits; the fade cannot advance without it.
    QTRY_VERIFY(fadeSpy.count() >= 2);
    // The fade may be over by now on a slow machine. The exact end colours are checked further
    // down in either case.
    if (theme.transitioning())
        QVERIFY(theme.background() != lightBackground);

    QTRY_VERIFY(!theme.transitioning());
    // Once per completed switch, whereas styleColorsChanged comes repeatedly during the fade.
    QCOMPARE(themeSpy.count(), 1);
    QVERIFY(theme.dark());
    QCOMPARE(theme.colors(), velto::darkThemeColors());
    QCOMPARE(theme.background(), velto::darkThemeColors().scaffoldBackground);
    QCOMPARE(theme.primary(), velto::darkThemeColors().primary);
    QCOMPARE(theme.foreground(), velto::darkThemeColors().textPrimary);

    // Turning back halfway ends on the light theme.
    theme.setTheme(Theme::Light);
    // The test does not return to the event loop between these calls, so each choice meets a fade
    // that has barely begun. The last one must win.
    QVERIFY(theme.transitioning());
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
    // 255 * 0.3 is 76.5, which qRound makes 77. The dark value above is 51 * 0.2 = 10.2, so 10.
    QCOMPARE(light.highlightColor.alpha(), qRound(0xFF * 0.3));
    QCOMPARE(dark.colors.primaryFixed, light.colors.primaryFixed);
}

void TestTheme::colorScheme_data()
{
    QTest::addColumn<QString>("role");
    QTest::addColumn<uint>("lightRgb");
    QTest::addColumn<qreal>("lightOpacity");
    QTest::addColumn<uint>("darkRgb");
    QTest::addColumn<qreal>("darkOpacity");

    // The parameter types turn a plain 1 into a qreal, which the opacity columns require.
    const auto row = [](const char *role, uint light, qreal lightOpacity, uint dark, qreal darkOpacity) {
        QTest::newRow(role) << QString::fromLatin1(role) << light << lightOpacity << dark << darkOpacity;
    };
    const uint white = 0xFFFFFF, black = 0x000000;
    row("primary", 0x0F1F3D, 1, 0x3A6B9E, 1);
    row("onPrimary", white, 1, black, 1);
    row("onPrimaryContainer", white, 1, black, 1);
    row("onSecondary", white, 1, black, 1);
    row("onSecondaryContainer", white, 1, black, 1);
    row("primaryContainer", 0x0A1530, 1, 0x7790B8, 1);
    row("secondary", 0x1A3A6B, 1, 0x5A8AB5, 1);
    row("secondaryContainer", 0xC94F6F, 1, 0xF07997, 1);
    row("tertiary", 0x3B6DB0, 1, 0x8BC1EF, 1);
    row("onTertiary", black, 1, black, 1);
    row("tertiaryContainer", 0x97D0F1, 1, 0x3B679F, 1);
    row("onTertiaryContainer", 0x0D1B33, 1, 0xF0F4FA, 1);
    row("onSurface", 0x0D1B33, 1, 0xF0F4FA, 1);
    row("onBackground", 0x0D1B33, 1, 0xF0F4FA, 1);
    row("surface", 0xFFFFFF, 1, 0x1A2232, 1);
    row("background", 0xF5F7FA, 1, 0x121826, 1);
    row("error", 0xEF5350, 1, 0xE57373, 1);
    row("onErrorContainer", 0xEF5350, 1, 0xE57373, 1);
    row("onError", white, 1, white, 1);
    // The container is the error colour itself at a low opacity, so colour and opacity are listed
    // apart.
    row("errorContainer", 0xEF5350, 0.1, 0xE57373, 0.2);
    row("outline", 0xDAEAF5, 1, 0x2A3A4A, 1);
    row("outlineVariant", 0xDAEAF5, 1, 0x2A3A4A, 0.5);
    row("shadow", 0x0F1F3D, 0.15, 0x000000, 0.5);
    row("surfaceTint", 0x1A3A6B, 1, 0x5A8AB5, 0.3);
    row("inversePrimary", 0x0A1530, 1, 0x9EB0CC, 1);
    row("inverseSurface", 0xFFFFFF, 1, 0x121826, 1);
}

void TestTheme::colorScheme()
{
    QFETCH(QString, role);
    QFETCH(uint, lightRgb);
    QFETCH(qreal, lightOpacity);
    QFETCH(uint, darkRgb);
    QFETCH(qreal, darkOpacity);

    const QMetaObject &meta = velto::ColorScheme::staticMetaObject;
    // The role is looked up as a property by name, so a renamed or missing property gives -1 and
    // fails here rather than at compile time.
    const int index = meta.indexOfProperty(role.toLatin1().constData());
    QVERIFY2(index >= 0, "the scheme has no such colour");
    const auto check = [&](const velto::ThemeData &theme, uint rgb, qreal opacity) {
        const QColor c = meta.property(index).readOnGadget(&theme.scheme).value<QColor>();
        // rgb() fills the alpha byte with FF. The mask removes it so that the value can equal the
        // six digits of the table.
        QCOMPARE(c.rgb() & 0xFFFFFFu, rgb);
        // An alpha held in eight bits is not exact: 0.15 becomes 38 / 255, about 0.149. The
        // tolerance accepts that but not a different opacity.
        QVERIFY2(qAbs(c.alphaF() - opacity) < 0.005, qPrintable(QString::number(c.alphaF())));
    };
    check(velto::buildLightTheme(), lightRgb, lightOpacity);
    check(velto::buildDarkTheme(), darkRgb, darkOpacity);
}

VELTO_TEST_GUILESS_MAIN(TestTheme)
#include "tst_theme.moc"

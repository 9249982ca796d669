/*
 * Checks how colours are found by name, what a theme without semantic colours gets instead, and
 * the contrast arithmetic that keeps text readable. Tests come in pairs: a data function fills a
 * table, and the test function of the same name runs once per row and fetches the columns by name.
 * The lookup tests compare whole ARGB values, while the contrast tests compare ratios or demand a
 * minimum. The class has no fields, so a row depends only on its own data and on the themes and
 * colour sets it asks for.
 */
#include "color_helper.h"
#include "test_main.h"
#include "theme_data.h"

#include <QTest>

using velto::ColorHelper;
using velto::ThemeData;

namespace {

// A theme made elsewhere: a colour scheme but no semantic colour set.
ThemeData foreignTheme(bool dark)
{
    // Each colour set here is different, so the value a fallback returns shows which field it was
    // read from. 0xFFCCDDEE, for instance, can only have come from cardColor.
    ThemeData t;
    t.dark = dark;
    t.hasSemanticColors = false;
    t.scheme.primary = QColor::fromRgba(0xFF112233);
    t.scheme.secondary = QColor::fromRgba(0xFF445566);
    t.scheme.error = QColor::fromRgba(0xFFAA0000);
    t.cardColor = QColor::fromRgba(0xFFCCDDEE);
    return t;
}

} // namespace

// QtTest finds the tests through the private slots. A slot whose name ends in _data is not a test
// itself: it runs before its partner and fills the table.
class TestColorHelper : public QObject
{
    Q_OBJECT

private slots:
    void parseColor_data();
    void parseColor();
    void getColor_data();
    void getColor();
    void fallbackWithoutSemanticColors_data();
    void fallbackWithoutSemanticColors();
    void contrast_data();
    void contrast();
    void readable_data();
    void readable();
    void themeTextPairs_data();
    void themeTextPairs();
};

void TestColorHelper::parseColor_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("dark");
    // Values streamed into a row must follow the order and the exact types of the columns, so the
    // colours are unsigned and not int.
    QTest::addColumn<uint>("expected");
    QTest::addColumn<bool>("warns");

    // This is also the answer for text that cannot be read: parseColor falls back to the primary
    // colour of the theme it is given.
    const uint lightPrimary = 0xFF0F1F3D;
    QTest::newRow("lower-case token") << "primary" << false << lightPrimary << false;
    QTest::newRow("mixed-case token") << "Primary" << false << lightPrimary << false;
    QTest::newRow("upper-case token") << "PRIMARY" << false << lightPrimary << false;
    QTest::newRow("token in the dark theme") << "primary" << true << 0xFF3A6B9Eu << false;
    QTest::newRow("neutral") << "neutral" << false << 0xFF546985u << false;
    QTest::newRow("warning") << "warning" << false << 0xFFFFB74Du << false;
    QTest::newRow("info") << "info" << false << 0xFF42A5F5u << false;
    QTest::newRow("success") << "success" << false << 0xFF66BB6Au << false;
    QTest::newRow("error") << "error" << false << 0xFFEF5350u << false;
    QTest::newRow("white in light") << "WHITE" << false << 0xFFFFFFFFu << false;
    // WHITE names a role and not a fixed colour: in the dark theme it gives the navy that is the
    // light theme's primary.
    QTest::newRow("white in dark is navy") << "white" << true << 0xFF0F1F3Du << false;
    QTest::newRow("hash and six digits") << "#1A3A6B" << false << 0xFF1A3A6Bu << false;
    QTest::newRow("six digits") << "1A3A6B" << false << 0xFF1A3A6Bu << false;
    QTest::newRow("lower-case digits") << "#1a3a6b" << false << 0xFF1A3A6Bu << false;
    // Eight digits are read alpha first, so 80 is the alpha and 1A3A6B the colour. Six digits get
    // the alpha FF.
    QTest::newRow("alpha first") << "801A3A6B" << false << 0x801A3A6Bu << false;
    QTest::newRow("empty") << "" << false << lightPrimary << false;
    // The default follows the theme: null text with the dark theme gives the dark primary.
    QTest::newRow("null") << QString() << true << 0xFF3A6B9Eu << false;
    // The length decides whether a bad text warns. "#ABC" has three digits and "INFO " five
    // characters, so both fall back silently. "PRIMARY " has eight and "ZZZZZZ" six, the lengths
    // of a real colour, so they fall back with a warning. The spaces also show that text is not
    // trimmed before the token lookup.
    QTest::newRow("three digits") << "#ABC" << false << lightPrimary << false;
    QTest::newRow("token with space, five characters") << "INFO " << false << lightPrimary << false;
    QTest::newRow("token with space, eight characters") << "PRIMARY " << false << lightPrimary << true;
    QTest::newRow("six non-digits") << "ZZZZZZ" << false << lightPrimary << true;
    // Number parsers often take a sign or a 0x prefix. Both texts have six characters, so only a
    // check of each character refuses them.
    QTest::newRow("sign is not a digit") << "+12345" << false << lightPrimary << true;
    QTest::newRow("hex prefix is not a digit") << "0x1234" << false << lightPrimary << true;
}

void TestColorHelper::parseColor()
{
    QFETCH(QString, text);
    QFETCH(bool, dark);
    QFETCH(uint, expected);
    QFETCH(bool, warns);

    // Both calls must come before parseColor. ignoreMessage also demands its message: the row
    // fails if the warning does not come, or if it does not quote the text exactly as given,
    // trailing space included. In the other rows any warning is a failure.
    if (warns)
        QTest::ignoreMessage(QtWarningMsg, qPrintable("ColorHelper: Failed to parse color string: " + text));
    else
        QTest::failOnWarning(QRegularExpression(".*"));
    const ThemeData theme = dark ? velto::buildDarkTheme() : velto::buildLightTheme();
    QCOMPARE(ColorHelper::parseColor(text, theme).rgba(), expected);
}

void TestColorHelper::getColor_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<uint>("light");
    QTest::addColumn<uint>("dark");

    // The token is also the row's name, so a failure report says which colour is wrong.
    const auto row = [](const char *token, uint light, uint dark) {
        QTest::newRow(token) << QString::fromLatin1(token) << light << dark;
    };
    row("PRIMARY", 0xFF0F1F3D, 0xFF3A6B9E);
    row("SUCCESS", 0xFF66BB6A, 0xFF4CAF7A);
    row("TERTIARY", 0xFF4A7FC1, 0xFF8ABAE0);
    row("WARNING", 0xFFFFB74D, 0xFFF0B84D);
    row("DANGER", 0xFFEF5350, 0xFFE57373);
    row("ERROR", 0xFFEF5350, 0xFFE57373);
    row("INFO", 0xFF42A5F5, 0xFF64B5F6);
    row("SECONDARY", 0xFF1A3A6B, 0xFF5A8AB5);
    row("NEUTRAL", 0xFF546985, 0xFFC5D0E0);
    row("TEXT_SECONDARY", 0xFF546985, 0xFFC5D0E0);
    // BLACK and WHITE swap lightness with the theme: BLACK expects the same pair as TEXT_PRIMARY,
    // and WHITE the same pair as TEXT_INVERSE.
    row("BLACK", 0xFF0D1B33, 0xFFF0F4FA);
    row("WHITE", 0xFFFFFFFF, 0xFF0F1F3D);
    // Token names do not tell the hue. VIBRANT_GREEN expects the same pair as BRAND_ACCENT, whose
    // strongest channel is red, and SOFT_GREEN and DEEP_GREEN expect the pair of PRIMARY.
    row("VIBRANT_GREEN", 0xFFD95F7E, 0xFFE87A96);
    row("SOFT_GREEN", 0xFF0F1F3D, 0xFF3A6B9E);
    row("MINT_LIGHT", 0xFFDAEAF5, 0xFF1E2A3A);
    row("DEEP_GREEN", 0xFF0F1F3D, 0xFF3A6B9E);
    row("CHARCOAL", 0xFF0D1B33, 0xFFF0F4FA);
    row("SOFT_GRAY", 0xFFF5F7FA, 0xFF121826);
    row("ACCENT_YELLOW", 0xFF4A7FC1, 0xFF8ABAE0);
    row("ACCENT_CORAL", 0xFF1A3A6B, 0xFF5A8AB5);
    row("TEXT_PRIMARY", 0xFF0D1B33, 0xFFF0F4FA);
    row("TEXT_HINT", 0xFF9BAFB8, 0xFF7A8AA3);
    row("BACKGROUND_LIGHT", 0xFFF5F7FA, 0xFF121826);
    row("BACKGROUND_CARD", 0xFFFFFFFF, 0xFF1F2A3A);
    row("BACKGROUND_SOFT", 0xFFDAEAF5, 0xFF1E2A3A);
    row("BRAND_PRIMARY", 0xFF0F1F3D, 0xFF3A6B9E);
    row("BRAND_SECONDARY", 0xFF1A3A6B, 0xFF5A8AB5);
    row("BRAND_ACCENT", 0xFFD95F7E, 0xFFE87A96);
    row("BACKGROUND_SURFACE", 0xFFFFFFFF, 0xFF1A2232);
    row("TEXT_INVERSE", 0xFFFFFFFF, 0xFF0F1F3D);
    row("BORDER_DEFAULT", 0xFFDAEAF5, 0xFF2A3A4A);
}

void TestColorHelper::getColor()
{
    QFETCH(QString, token);
    QFETCH(uint, light);
    QFETCH(uint, dark);

    // QVERIFY leaves the function when the name is unknown, so the value is dereferenced below
    // only when there is one. Turning it back into a name must give the same upper-case spelling.
    const auto value = ColorHelper::tokenFromName(token);
    QVERIFY(value);
    QCOMPARE(ColorHelper::tokenName(*value), token);
    QCOMPARE(ColorHelper::getColor(*value, velto::buildLightTheme()).rgba(), light);
    QCOMPARE(ColorHelper::getColor(*value, velto::buildDarkTheme()).rgba(), dark);
    // parseColor reads the same token in any case.
    QCOMPARE(ColorHelper::parseColor(token.toLower(), velto::buildDarkTheme()).rgba(), dark);
}

void TestColorHelper::fallbackWithoutSemanticColors_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<uint>("expected");

    // The expected colours are those of foreignTheme, apart from the two warning rows. A token
    // used here must be one that tokenFromName knows, because the test dereferences the result
    // directly.
    QTest::newRow("primary") << "PRIMARY" << false << 0xFF112233u;
    QTest::newRow("info is primary") << "INFO" << false << 0xFF112233u;
    QTest::newRow("secondary") << "SECONDARY" << false << 0xFF445566u;
    // The warning colour is not taken from the theme's own colours: it is a fixed value chosen by
    // the dark flag alone.
    QTest::newRow("warning in light") << "WARNING" << false << 0xFFF57C00u;
    QTest::newRow("warning in dark") << "WARNING" << true << 0xFFFFB74Du;
    QTest::newRow("danger") << "DANGER" << false << 0xFFAA0000u;
    QTest::newRow("card") << "BACKGROUND_CARD" << true << 0xFFCCDDEEu;
    // A token without a fallback of its own gets the primary colour, here 0xFF112233 even though
    // the theme is dark.
    QTest::newRow("any other") << "TEXT_HINT" << true << 0xFF112233u;
}

void TestColorHelper::fallbackWithoutSemanticColors()
{
    QFETCH(QString, token);
    QFETCH(bool, dark);
    QFETCH(uint, expected);

    const ThemeData theme = foreignTheme(dark);
    // Every row must produce this warning, those that find a matching scheme colour included. It
    // has to be announced before getColor runs.
    QTest::ignoreMessage(QtWarningMsg, "Warning: SemanticColorsTheme not found in theme. Using fallback colors.");
    QCOMPARE(ColorHelper::getColor(*ColorHelper::tokenFromName(token), theme).rgba(), expected);

    // The default colour and the safe set need no semantic set either.
    QCOMPARE(ColorHelper::parseColor(QString(), theme).rgba(), 0xFF112233u);
    // Without a set of its own, the theme's dark flag picks which built-in set is returned.
    QCOMPARE(ColorHelper::getSafeSemanticColors(theme), dark ? velto::darkThemeColors() : velto::lightThemeColors());
}

void TestColorHelper::contrast_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");
    // The WCAG ratio is (lighter + 0.05) / (darker + 0.05) on relative luminance. White is 1 and
    // black 0, so 1.05 / 0.05 = 21, the highest possible value. Equal colours give 1, the lowest.
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("either way round") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("the same colour") << QColor("#4A7FC1") << QColor("#4A7FC1") << 1.0;
    // The luminance of #777777 is about 0.184, so the ratio is 1.05 / 0.234, about 4.48 and just
    // under the 4.5 that AA asks of normal text.
    QTest::newRow("grey just short of AA") << QColor("#777777") << QColor(Qt::white) << 4.48;
    QTest::newRow("white on the warning fill") << QColor(Qt::white) << QColor("#FFB74D") << 1.73;
}

void TestColorHelper::contrast()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    // Both sides are compared as whole hundredths: a computed 4.478 becomes 448, as does the 4.48
    // of the table.
    QCOMPARE(qRound(ColorHelper::contrast(a, b) * 100), qRound(ratio * 100));
}

void TestColorHelper::readable_data()
{
    QTest::addColumn<QColor>("ink");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<double>("minimum");
    // This is the colour beneath the background. It matters only when the background is
    // translucent; the last column says whether the ink must come back unchanged.
    QTest::addColumn<QColor>("under");
    QTest::addColumn<bool>("kept");
    const auto &light = velto::lightThemeColors();
    const auto &dark = velto::darkThemeColors();
    QTest::newRow("a passing ink is kept") << light.primary << light.surface << 4.5 << QColor(Qt::white) << true;
    QTest::newRow("warning text on white") << light.warning << light.surface << 4.5 << QColor(Qt::white) << false;
    // The tint has an alpha of 0.12, so what the eye sees is mostly the surface beneath. The
    // minimum is 3.0, the WCAG figure for graphics, and not the 4.5 for text.
    QTest::newRow("warning icon on its own tint")
        << light.warning << QColor::fromRgbF(1, 0.72f, 0.3f, 0.12f) << 3.0 << light.surface << false;
    QTest::newRow("white on the filled warning button")
        << QColor(Qt::white) << light.warning << 4.5 << QColor(Qt::white) << false;
    QTest::newRow("primary text on a dark card") << dark.primary << dark.card << 4.5 << dark.card << false;
    QTest::newRow("navy label on a navy card") << light.primary << dark.card << 4.5 << dark.card << false;
    QTest::newRow("dark text secondary on its card") << dark.textSecondary << dark.card << 4.5 << dark.card << true;
}

void TestColorHelper::readable()
{
    QFETCH(QColor, ink);
    QFETCH(QColor, background);
    QFETCH(double, minimum);
    QFETCH(QColor, under);
    QFETCH(bool, kept);

    const QColor out = ColorHelper::readable(ink, background, minimum, under);
    // An ink that already passes must come back unaltered. QColor's equality also compares the
    // colour spec, so a kept ink may not be returned converted to HSV.
    QCOMPARE(out == ink, kept);
    // What is drawn reads: the background as seen over what is under it.
    const double a = background.alphaF();
    // Ordinary alpha blending, channel by channel. For the warning tint over white, green is 0.72
    // * 0.12 + 1 * 0.88 = 0.966. With an opaque background a is 1 and the colour beneath drops
    // out.
    const QColor ground = QColor::fromRgbF(float(background.redF() * a + under.redF() * (1 - a)),
                                           float(background.greenF() * a + under.greenF() * (1 - a)),
                                           float(background.blueF() * a + under.blueF() * (1 - a)));
    // The hue check that follows skips results of pure black or white, which have no hue, and inks
    // that are grey or nearly so: hsvHue is -1 for a grey, and at low saturation a small channel
    // change turns the hue a long way.
    QVERIFY2(ColorHelper::contrast(out, ground) >= minimum, qPrintable(out.name()));
    // The hue stays where there is one to keep.
    if (!kept && out != Qt::black && out != Qt::white && ink.hsvHue() >= 0 && ink.hsvSaturation() > 40)
        QVERIFY2(qAbs(out.hsvHue() - ink.hsvHue()) <= 12, qPrintable(out.name() + " vs " + ink.name()));
}

// Every text colour of both themes on every page surface it is laid on: text reads at
// 4.5:1 (WCAG AA). The semantic colours are drawn as text through their inks.
void TestColorHelper::themeTextPairs_data()
{
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("ground");
    // Ten texts on four grounds in two themes make 80 rows. The columns are added once, before the
    // loop.
    for (const bool dark : {false, true}) {
        const ThemeData t = dark ? velto::buildDarkTheme() : velto::buildLightTheme();
        const auto &c = t.colors;
        const QList<std::pair<const char *, QColor>> texts{
            {"textPrimary", c.textPrimary},   {"textSecondary", c.textSecondary},
            {"ink.primary", t.ink.primary},   {"ink.secondary", t.ink.secondary},
            {"ink.tertiary", t.ink.tertiary}, {"ink.accent", t.ink.accent},
            {"ink.success", t.ink.success},   {"ink.warning", t.ink.warning},
            {"ink.error", t.ink.error},       {"ink.info", t.ink.info}};
        const QList<std::pair<const char *, QColor>> grounds{
            {"background", c.background}, {"surface", c.surface}, {"card", c.card}, {"scaffold", c.scaffoldBackground}};
        // The row name is put together from all three parts, as in "dark ink.info on card", which
        // keeps the names distinct and makes a failure readable.
        for (const auto &[textName, text] : texts)
            for (const auto &[groundName, ground] : grounds)
                QTest::addRow("%s %s on %s", dark ? "dark" : "light", textName, groundName) << text << ground;
    }
}

void TestColorHelper::themeTextPairs()
{
    QFETCH(QColor, text);
    QFETCH(QColor, ground);
    // The ratio is not rounded here, so 4.498 fails although the message prints it as 4.50.
    QVERIFY2(ColorHelper::contrast(text, ground) >= 4.5,
             qPrintable(QString::number(ColorHelper::contrast(text, ground), 'f', 2)));
}

// The class is defined in a source file, so the moc output has to be included after it for its
// slots and meta-object to be compiled.
VELTO_TEST_GUILESS_MAIN(TestColorHelper)
#include "tst_color_helper.moc"

/*
 * Derives a complete theme from one set of semantic colours and a brightness flag. buildThemeData
 * maps the colours onto the scheme, then adds text styles, readable inks and the remaining surface
 * colours; the light and dark builders just supply their own colour set and flag. Nothing is
 * cached, so a call builds a new value from scratch.
 */
#include "theme_data.h"

#include "color_helper.h"

namespace velto {

QString themeFontFamily()
{
    return QStringLiteral("Inter");
}

QColor withOpacity(const QColor &color, qreal opacity)
{
    QColor c = color;
    // The existing alpha is scaled, not replaced: a colour at alpha 0.5 with opacity 0.2 ends at
    // 0.1.
    c.setAlphaF(float(color.alphaF() * opacity));
    return c;
}

namespace {

TextStyle style(int pixelSize, QFont::Weight weight, const QColor &color, qreal spacing = 0, qreal lineHeight = 1.0)
{
    TextStyle s;
    s.font.setFamily(themeFontFamily());
    s.font.setPixelSize(pixelSize);
    s.font.setWeight(weight);
    // Spacing is in pixels, and zero leaves the font's own letter spacing untouched.
    if (spacing != 0)
        s.font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    s.color = color;
    s.lineHeight = lineHeight;
    return s;
}

// Colours are fixed into the styles here, so a change of brightness needs a new TextTheme. The
// smallest body and label styles take the secondary text colour, the others the primary one.
TextTheme textTheme(const SemanticColors &c)
{
    const QColor &t = c.textPrimary;
    TextTheme th;
    th.displayLarge = style(32, QFont::Bold, t, -1);
    th.displayMedium = style(28, QFont::Bold, t, -0.5);
    th.displaySmall = style(24, QFont::Bold, t);
    th.headlineLarge = style(22, QFont::DemiBold, t);
    th.headlineMedium = style(20, QFont::DemiBold, t);
    th.headlineSmall = style(18, QFont::DemiBold, t);
    th.titleLarge = style(20, QFont::DemiBold, t, 0.5);
    th.titleMedium = style(18, QFont::DemiBold, t);
    th.titleSmall = style(16, QFont::DemiBold, t);
    th.bodyLarge = style(16, QFont::Normal, t, 0, 1.5);
    th.bodyMedium = style(14, QFont::Normal, t, 0, 1.5);
    th.bodySmall = style(12, QFont::Normal, c.textSecondary, 0, 1.5);
    th.labelLarge = style(14, QFont::DemiBold, t, 0.5);
    th.labelMedium = style(12, QFont::DemiBold, t, 0.5);
    th.labelSmall = style(10, QFont::DemiBold, c.textSecondary, 0.5);
    return th;
}

// See TextInks: every page surface, and the colour's own tint as chips and badges lay it.
QColor inkOf(const QColor &token, const SemanticColors &c, bool dark)
{
    // The tint in the list below is translucent, so readable() is also given the surface it lies
    // on: the card in dark, the plain surface in light.
    const QColor under = dark ? c.card : c.surface;
    QColor ink = token;
    // Each pass starts from the ink the previous one returned, so adjustments add up across the
    // backgrounds. The tint is still made from the original token, not from the adjusted ink.
    for (const QColor &background : {c.background, c.surface, c.card, c.scaffoldBackground, withOpacity(token, 0.18)})
        ink = ColorHelper::readable(ink, background, 4.5, under);
    return ink;
}

TextInks textInks(const SemanticColors &c, bool dark)
{
    TextInks i;
    i.primary = inkOf(c.primary, c, dark);
    i.secondary = inkOf(c.secondary, c, dark);
    i.tertiary = inkOf(c.tertiary, c, dark);
    i.accent = inkOf(c.accent, c, dark);
    i.success = inkOf(c.success, c, dark);
    i.warning = inkOf(c.warning, c, dark);
    i.error = inkOf(c.error, c, dark);
    i.info = inkOf(c.info, c, dark);
    return i;
}

} // namespace

ThemeData buildThemeData(const SemanticColors &c, bool dark)
{
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    ThemeData t;
    t.dark = dark;
    t.hasSemanticColors = true;
    t.colors = c;

    // A reference, so the assignments below write straight into the returned theme.
    ColorScheme &s = t.scheme;
    s.primary = c.primary;
    s.onPrimary = dark ? black : white;
    // Dark themes take the lighter shade 300 with black on it, light themes the deeper 600 with
    // white.
    s.primaryContainer = c.primarySwatch.shade(dark ? 300 : 600);
    s.onPrimaryContainer = dark ? black : white;
    s.secondary = c.secondary;
    s.onSecondary = dark ? black : white;
    s.secondaryContainer = c.accentSwatch.shade(dark ? 300 : 600);
    s.onSecondaryContainer = dark ? black : white;
    s.tertiary = c.tertiarySwatch.shade(dark ? 300 : 600);
    // Black in both brightnesses, unlike onPrimary and onSecondary, which switch to white in the
    // light theme.
    s.onTertiary = black;
    s.tertiaryContainer = c.tertiarySwatch.shade(dark ? 800 : 200);
    s.onTertiaryContainer = c.textPrimary;
    s.surface = c.surface;
    s.onSurface = c.textPrimary;
    s.background = c.background;
    s.onBackground = c.textPrimary;
    s.error = c.error;
    s.onError = white;
    // The container is the error colour itself at reduced alpha, so what lies beneath shows
    // through; an opaque error ends at 0.2 in dark and 0.1 in light.
    s.errorContainer = withOpacity(c.error, dark ? 0.2 : 0.1);
    s.onErrorContainer = c.error;
    s.outline = c.border;
    s.outlineVariant = dark ? withOpacity(c.border, 0.5) : c.border;
    s.shadow = withOpacity(c.shadow, dark ? 0.5 : 0.15);
    s.surfaceTint = dark ? withOpacity(c.secondary, 0.3) : c.secondary;
    // In the light theme this equals primaryContainer, both being shade 600; in dark it is 200
    // against 300.
    s.inversePrimary = c.primarySwatch.shade(dark ? 200 : 600);
    s.inverseSurface = dark ? c.background : c.surface;

    t.text = textTheme(c);
    // Inks are worked out from the same colours as the scheme, whose own entries keep the
    // unadjusted tokens.
    t.ink = textInks(c, dark);
    t.cardColor = c.card;
    t.scaffoldBackground = c.scaffoldBackground;
    t.dividerColor = c.divider;
    // The dark highlight already carries its own opacity; the theme fades it further.
    t.highlightColor = withOpacity(c.highlight, dark ? 0.2 : 0.3);
    t.splashColor = withOpacity(c.secondary, dark ? 0.1 : 0.2);
    t.hoverColor = c.hover;
    return t;
}

ThemeData buildLightTheme()
{
    return buildThemeData(lightThemeColors(), false);
}

ThemeData buildDarkTheme()
{
    return buildThemeData(darkThemeColors(), true);
}

} // namespace velto

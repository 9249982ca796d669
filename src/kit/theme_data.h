#pragma once

#include "semantic_colors.h"

#include <QFont>

namespace velto {

// The colour scheme that the Material controls and the theme's components use.
struct ColorScheme
{
    Q_GADGET
    QML_VALUE_TYPE(colorScheme)
#define VELTO_COLOR(name) Q_PROPERTY(QColor name MEMBER name CONSTANT)
    VELTO_COLOR(primary)
    VELTO_COLOR(onPrimary)
    VELTO_COLOR(primaryContainer)
    VELTO_COLOR(onPrimaryContainer)
    VELTO_COLOR(secondary)
    VELTO_COLOR(onSecondary)
    VELTO_COLOR(secondaryContainer)
    VELTO_COLOR(onSecondaryContainer)
    VELTO_COLOR(tertiary)
    VELTO_COLOR(onTertiary)
    VELTO_COLOR(tertiaryContainer)
    VELTO_COLOR(onTertiaryContainer)
    VELTO_COLOR(surface)
    VELTO_COLOR(onSurface)
    VELTO_COLOR(background)
    VELTO_COLOR(onBackground)
    VELTO_COLOR(error)
    VELTO_COLOR(onError)
    VELTO_COLOR(errorContainer)
    VELTO_COLOR(onErrorContainer)
    VELTO_COLOR(outline)
    VELTO_COLOR(outlineVariant)
    VELTO_COLOR(shadow)
    VELTO_COLOR(surfaceTint)
    VELTO_COLOR(inversePrimary)
    VELTO_COLOR(inverseSurface)
#undef VELTO_COLOR
public:
    QColor primary, onPrimary, primaryContainer, onPrimaryContainer, secondary, onSecondary, secondaryContainer,
        onSecondaryContainer, tertiary, onTertiary, tertiaryContainer, onTertiaryContainer, surface, onSurface,
        background, onBackground, error, onError, errorContainer, onErrorContainer, outline, outlineVariant, shadow,
        surfaceTint, inversePrimary, inverseSurface;
    bool operator==(const ColorScheme &) const = default;
};

// One text style: QML sets font, color and lineHeight (proportional; 1 is the font's own).
struct TextStyle
{
    Q_GADGET
    QML_VALUE_TYPE(textStyle)
    Q_PROPERTY(QFont font MEMBER font CONSTANT)
    Q_PROPERTY(QColor color MEMBER color CONSTANT)
    Q_PROPERTY(qreal lineHeight MEMBER lineHeight CONSTANT)
public:
    QFont font;
    QColor color;
    qreal lineHeight = 1.0;
    bool operator==(const TextStyle &) const = default;
};

struct TextTheme
{
    Q_GADGET
    QML_VALUE_TYPE(textTheme)
#define VELTO_STYLE(name) Q_PROPERTY(velto::TextStyle name MEMBER name CONSTANT)
    VELTO_STYLE(displayLarge)
    VELTO_STYLE(displayMedium)
    VELTO_STYLE(displaySmall)
    VELTO_STYLE(headlineLarge)
    VELTO_STYLE(headlineMedium)
    VELTO_STYLE(headlineSmall)
    VELTO_STYLE(titleLarge)
    VELTO_STYLE(titleMedium)
    VELTO_STYLE(titleSmall)
    VELTO_STYLE(bodyLarge)
    VELTO_STYLE(bodyMedium)
    VELTO_STYLE(bodySmall)
    VELTO_STYLE(labelLarge)
    VELTO_STYLE(labelMedium)
    VELTO_STYLE(labelSmall)
#undef VELTO_STYLE
public:
    TextStyle displayLarge, displayMedium, displaySmall, headlineLarge, headlineMedium, headlineSmall, titleLarge,
        titleMedium, titleSmall, bodyLarge, bodyMedium, bodySmall, labelLarge, labelMedium, labelSmall;
    bool operator==(const TextTheme &) const = default;
};

// A complete theme of one brightness. The built themes always carry their semantic
// colour set; a theme made elsewhere may not (hasSemanticColors false).
// The semantic colours as text: each the token where it reads at 4.5:1 on the page's
// background, surface and card (and on its own light tint), else the same hue darkened
// (light theme) or lightened (dark theme) by the least that does. Fills and borders keep
// the tokens; text and small icons in a semantic colour take these. QML: Theme.ink.<name>.
struct TextInks
{
    Q_GADGET
    QML_VALUE_TYPE(textInks)
#define VELTO_INK(name) Q_PROPERTY(QColor name MEMBER name CONSTANT)
    VELTO_INK(primary)
    VELTO_INK(secondary)
    VELTO_INK(tertiary)
    VELTO_INK(accent)
    VELTO_INK(success)
    VELTO_INK(warning)
    VELTO_INK(error)
    VELTO_INK(info)
#undef VELTO_INK
public:
    QColor primary, secondary, tertiary, accent, success, warning, error, info;
    bool operator==(const TextInks &) const = default;
};

struct ThemeData
{
    Q_GADGET
    QML_VALUE_TYPE(themeData)
    Q_PROPERTY(bool dark MEMBER dark CONSTANT)
    Q_PROPERTY(bool hasSemanticColors MEMBER hasSemanticColors CONSTANT)
    Q_PROPERTY(velto::SemanticColors colors MEMBER colors CONSTANT)
    Q_PROPERTY(velto::ColorScheme scheme MEMBER scheme CONSTANT)
    Q_PROPERTY(velto::TextTheme text MEMBER text CONSTANT)
    Q_PROPERTY(velto::TextInks ink MEMBER ink CONSTANT)
    Q_PROPERTY(QColor cardColor MEMBER cardColor CONSTANT)
    Q_PROPERTY(QColor scaffoldBackground MEMBER scaffoldBackground CONSTANT)
    Q_PROPERTY(QColor dividerColor MEMBER dividerColor CONSTANT)
    Q_PROPERTY(QColor highlightColor MEMBER highlightColor CONSTANT)
    Q_PROPERTY(QColor splashColor MEMBER splashColor CONSTANT)
    Q_PROPERTY(QColor hoverColor MEMBER hoverColor CONSTANT)
public:
    bool dark = false;
    bool hasSemanticColors = false;
    SemanticColors colors;
    ColorScheme scheme;
    TextTheme text;
    TextInks ink;
    QColor cardColor, scaffoldBackground, dividerColor, highlightColor, splashColor, hoverColor;
    bool operator==(const ThemeData &) const = default;
};

// The application's font family.
QString themeFontFamily();

ThemeData buildThemeData(const SemanticColors &colors, bool dark);
ThemeData buildLightTheme();
ThemeData buildDarkTheme();

// `color` with its alpha multiplied by `opacity` (0 to 1).
QColor withOpacity(const QColor &color, qreal opacity);

} // namespace velto

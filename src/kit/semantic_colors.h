#pragma once

#include <QColor>
#include <QMap>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace velto {

// Two colours of a linear gradient from the top-left to the bottom-right corner.
struct GradientColors
{
    Q_GADGET
    QML_VALUE_TYPE(gradientColors)
    Q_PROPERTY(QColor start MEMBER start CONSTANT)
    Q_PROPERTY(QColor end MEMBER end CONSTANT)
public:
    QColor start;
    QColor end;
    bool operator==(const GradientColors &) const = default;
};

// A colour with shades keyed 50, 100, 200 ... 900; the colour itself is shade 500.
struct ColorSwatch
{
    Q_GADGET
    QML_VALUE_TYPE(colorSwatch)
    Q_PROPERTY(QColor color MEMBER color CONSTANT)
public:
    QColor color;
    QMap<int, QColor> shades;

    // An unknown shade answers an invalid colour.
    Q_INVOKABLE QColor shade(int key) const { return key == 500 ? color : shades.value(key); }
    bool operator==(const ColorSwatch &) const = default;
};

// The named colour set that every view takes its colours from; one per brightness.
// QML reads it as Theme.colors.<field>.
struct SemanticColors
{
    Q_GADGET
    QML_VALUE_TYPE(semanticColors)
#define VELTO_COLOR(name) Q_PROPERTY(QColor name MEMBER name CONSTANT)
    VELTO_COLOR(primary)
    VELTO_COLOR(secondary)
    VELTO_COLOR(tertiary)
    VELTO_COLOR(accent)
    VELTO_COLOR(background)
    VELTO_COLOR(backgroundSoft)
    VELTO_COLOR(surface)
    VELTO_COLOR(card)
    VELTO_COLOR(primaryFixed)
    VELTO_COLOR(scaffoldBackground)
    VELTO_COLOR(textPrimary)
    VELTO_COLOR(textSecondary)
    VELTO_COLOR(textTertiary)
    VELTO_COLOR(textMuted)
    VELTO_COLOR(textHint)
    VELTO_COLOR(textInverse)
    VELTO_COLOR(border)
    VELTO_COLOR(borderFocus)
    VELTO_COLOR(divider)
    VELTO_COLOR(success)
    VELTO_COLOR(warning)
    VELTO_COLOR(error)
    VELTO_COLOR(info)
    VELTO_COLOR(hover)
    VELTO_COLOR(pressed)
    VELTO_COLOR(accentVivid)
    VELTO_COLOR(disabled)
    VELTO_COLOR(accentSurface)
    VELTO_COLOR(highlight)
    VELTO_COLOR(shadow)
    VELTO_COLOR(skeletonBase)
    VELTO_COLOR(skeletonHighlight)
#undef VELTO_COLOR
    Q_PROPERTY(velto::GradientColors primaryGradient MEMBER primaryGradient CONSTANT)
    Q_PROPERTY(velto::GradientColors accentGradient MEMBER accentGradient CONSTANT)
    Q_PROPERTY(velto::GradientColors warmGradient MEMBER warmGradient CONSTANT)
    Q_PROPERTY(velto::ColorSwatch primarySwatch MEMBER primarySwatch CONSTANT)
    Q_PROPERTY(velto::ColorSwatch accentSwatch MEMBER accentSwatch CONSTANT)
    Q_PROPERTY(velto::ColorSwatch tertiarySwatch MEMBER tertiarySwatch CONSTANT)

public:
    QColor primary, secondary, tertiary, accent, background, backgroundSoft, surface, card, primaryFixed,
        scaffoldBackground, textPrimary, textSecondary, textTertiary, textMuted, textHint, textInverse, border,
        borderFocus, divider, success, warning, error, info, hover, pressed, accentVivid, disabled, accentSurface,
        highlight, shadow, skeletonBase, skeletonHighlight;
    GradientColors primaryGradient, accentGradient, warmGradient;
    ColorSwatch primarySwatch, accentSwatch, tertiarySwatch;

    bool operator==(const SemanticColors &) const = default;
};

// The one palette of the application: navy blues with a rose accent.
const SemanticColors &lightThemeColors();
const SemanticColors &darkThemeColors();

} // namespace velto

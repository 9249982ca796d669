#pragma once

#include "theme_data.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velto {

// Colour tokens that records name; the wire form is the upper-case name ("TEXT_SECONDARY").
// (The C++ names are UpperCamel: "ERROR" is a macro on Windows.)
enum class ColorTheme {
    Primary,
    Success,
    Tertiary,
    Warning,
    Danger,
    Error,
    Info,
    Secondary,
    Neutral,
    TextSecondary,
    Black,
    White,
    VibrantGreen,
    SoftGreen,
    MintLight,
    DeepGreen,
    Charcoal,
    SoftGray,
    AccentYellow,
    AccentCoral,
    TextPrimary,
    TextHint,
    BackgroundLight,
    BackgroundCard,
    BackgroundSoft,
    BrandPrimary,
    BrandSecondary,
    BrandAccent,
    BackgroundSurface,
    TextInverse,
    BorderDefault,
};

// Turns colour tokens and hexadecimal colour texts into colours of a theme.
class ColorHelper
{
public:
    // A token name (any case) or "#RRGGBB" / "RRGGBB" / "AARRGGBB"; anything unreadable
    // gives the theme's default colour. Never fails.
    static QColor parseColor(const QString &text, const ThemeData &theme);
    static QColor getColor(ColorTheme token, const ThemeData &theme);
    // The theme's set, or the built set of its brightness when it carries none.
    static SemanticColors getSafeSemanticColors(const ThemeData &theme);

    // The WCAG contrast ratio of two opaque colours, 1 to 21.
    static double contrast(const QColor &a, const QColor &b);
    // `ink` where it reads on `background` at `minimum` (4.5 for text, 3 for large text and
    // icons); else the same hue darkened (on a light background) or lightened (on a dark
    // one) by the least that does. A translucent background is taken over `under`.
    static QColor readable(const QColor &ink, const QColor &background, double minimum = 4.5,
                           const QColor &under = Qt::white);

    // The token of an exact wire name ("PRIMARY"), if any.
    static std::optional<ColorTheme> tokenFromName(const QString &wireName);
    static QString tokenName(ColorTheme token);

private:
    static QColor getDefaultColor(const ThemeData &theme);
    static QColor getFallbackColor(ColorTheme token, const ThemeData &theme, bool isDark);
};

// QML face: ColorHelper.parseColor(text, Theme.data). Passing Theme.data makes the binding
// follow theme changes.
class ColorHelperQml : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ColorHelper)
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE QColor parseColor(const QString &text, const velto::ThemeData &theme) const
    {
        return ColorHelper::parseColor(text, theme);
    }
    // ColorHelper.readable(ink, background[, minimum[, under]]): see ColorHelper::readable.
    Q_INVOKABLE QColor readable(const QColor &ink, const QColor &background, double minimum = 4.5,
                                const QColor &under = Qt::white) const
    {
        return ColorHelper::readable(ink, background, minimum, under);
    }
};

} // namespace velto

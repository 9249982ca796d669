/*
 * Resolves colour tokens and hexadecimal texts against a theme, and shifts ink colours until they
 * stand out enough from their ground. Parsing tries a token name first, then hex digits, and
 * settles on the primary colour when neither fits. Tokens are looked up in one table that ties
 * each to its wire name and its semantic colour; a theme without semantic colours goes through a
 * short switch instead. The contrast half is separate: it flattens transparency, compares
 * luminances and steps towards black or white. No call leaves state behind for the next.
 */
#include "color_helper.h"

#include <QDebug>

#include <algorithm>
#include <array>
#include <cmath>

namespace velto {

namespace {

struct TokenInfo
{
    ColorTheme token;
    const char *name;
    QColor SemanticColors::*field; // null: WHITE, which depends on the brightness
};

// A new token needs a row here and a higher count; without its row, infoOf() finds nothing for it
// and getColor() gives primary. Several tokens share one colour, as Danger and Error do, so a
// colour cannot be traced back to its token.
constexpr std::array<TokenInfo, 31> tokens{{
    {ColorTheme::Primary, "PRIMARY", &SemanticColors::primary},
    {ColorTheme::Success, "SUCCESS", &SemanticColors::success},
    {ColorTheme::Tertiary, "TERTIARY", &SemanticColors::tertiary},
    {ColorTheme::Warning, "WARNING", &SemanticColors::warning},
    {ColorTheme::Danger, "DANGER", &SemanticColors::error},
    {ColorTheme::Error, "ERROR", &SemanticColors::error},
    {ColorTheme::Info, "INFO", &SemanticColors::info},
    {ColorTheme::Secondary, "SECONDARY", &SemanticColors::secondary},
    {ColorTheme::Neutral, "NEUTRAL", &SemanticColors::textSecondary},
    {ColorTheme::TextSecondary, "TEXT_SECONDARY", &SemanticColors::textSecondary},
    {ColorTheme::Black, "BLACK", &SemanticColors::textPrimary},
    {ColorTheme::White, "WHITE", nullptr},
    {ColorTheme::VibrantGreen, "VIBRANT_GREEN", &SemanticColors::accent},
    {ColorTheme::SoftGreen, "SOFT_GREEN", &SemanticColors::primary},
    {ColorTheme::MintLight, "MINT_LIGHT", &SemanticColors::backgroundSoft},
    {ColorTheme::DeepGreen, "DEEP_GREEN", &SemanticColors::primary},
    {ColorTheme::Charcoal, "CHARCOAL", &SemanticColors::textPrimary},
    {ColorTheme::SoftGray, "SOFT_GRAY", &SemanticColors::background},
    {ColorTheme::AccentYellow, "ACCENT_YELLOW", &SemanticColors::tertiary},
    {ColorTheme::AccentCoral, "ACCENT_CORAL", &SemanticColors::secondary},
    {ColorTheme::TextPrimary, "TEXT_PRIMARY", &SemanticColors::textPrimary},
    {ColorTheme::TextHint, "TEXT_HINT", &SemanticColors::textHint},
    {ColorTheme::BackgroundLight, "BACKGROUND_LIGHT", &SemanticColors::background},
    {ColorTheme::BackgroundCard, "BACKGROUND_CARD", &SemanticColors::card},
    {ColorTheme::BackgroundSoft, "BACKGROUND_SOFT", &SemanticColors::backgroundSoft},
    {ColorTheme::BrandPrimary, "BRAND_PRIMARY", &SemanticColors::primary},
    {ColorTheme::BrandSecondary, "BRAND_SECONDARY", &SemanticColors::secondary},
    {ColorTheme::BrandAccent, "BRAND_ACCENT", &SemanticColors::accent},
    {ColorTheme::BackgroundSurface, "BACKGROUND_SURFACE", &SemanticColors::surface},
    {ColorTheme::TextInverse, "TEXT_INVERSE", &SemanticColors::textInverse},
    {ColorTheme::BorderDefault, "BORDER_DEFAULT", &SemanticColors::border},
}};

// Gives null for a value that has no row, so callers check before using the result.
const TokenInfo *infoOf(ColorTheme token)
{
    for (const TokenInfo &info : tokens) {
        if (info.token == token)
            return &info;
    }
    return nullptr;
}

// Relative luminance from 0 for black to 1 for white: each sRGB channel is made linear, then
// weighted, the weights adding up to 1. Alpha is ignored, so a translucent colour has to go
// through over() first.
double luminance(const QColor &colour)
{
    const auto channel = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}

// `top` laid over `under` by its alpha.
QColor over(const QColor &top, const QColor &under)
{
    // Only the alpha of `top` counts and the result is opaque: black at alpha 0.5 over white gives
    // 0 * 0.5 + 1 * 0.5 = 0.5 in each channel.
    const double a = top.alphaF();
    const QColor t = top.toRgb();
    const QColor u = under.toRgb();
    return QColor::fromRgbF(float(t.redF() * a + u.redF() * (1 - a)), float(t.greenF() * a + u.greenF() * (1 - a)),
                            float(t.blueF() * a + u.blueF() * (1 - a)));
}

} // namespace

double ColorHelper::contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // Ordering by max and min makes the arguments interchangeable, and 0.05 keeps the divisor
    // above zero: white and black give 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ColorHelper::readable(const QColor &ink, const QColor &background, double minimum, const QColor &under)
{
    // The background is flattened first because the ink is then blended onto that result, not onto
    // the raw background.
    const QColor ground = over(background, under);
    const QColor solid = over(ink, ground);
    // The test uses the flattened ink, but an ink that passes is returned as given, alpha
    // included. The adjusted colours below are opaque.
    if (contrast(solid, ground) >= minimum)
        return ink;
    // Towards black on a light ground, towards white on a dark one, in small steps of the
    // same hue; the far end always reads.
    const bool lightGround = contrast(ground, Qt::black) >= contrast(ground, Qt::white);
    // The contrasts of a ground with black and with white multiply to 21, so the better one is at
    // least about 4.58. The default minimum of 4.5 can therefore be reached; for a higher one the
    // loop may run out and return this end colour.
    const QColor end = lightGround ? QColor(Qt::black) : QColor(Qt::white);
    // Each step covers a twentieth of the way from the flattened ink to the end colour, and the
    // first mix that passes wins, which keeps the change small.
    for (int step = 1; step <= 20; ++step) {
        const double t = step / 20.0;
        const QColor mixed = QColor::fromRgbF(float(solid.redF() + (end.redF() - solid.redF()) * t),
                                              float(solid.greenF() + (end.greenF() - solid.greenF()) * t),
                                              float(solid.blueF() + (end.blueF() - solid.blueF()) * t));
        if (contrast(mixed, ground) >= minimum)
            return mixed;
    }
    return end;
}

// Case matters here; parseColor() upper-cases its text before asking.
std::optional<ColorTheme> ColorHelper::tokenFromName(const QString &wireName)
{
    for (const TokenInfo &info : tokens) {
        if (wireName == QLatin1String(info.name))
            return info.token;
    }
    return std::nullopt;
}

QString ColorHelper::tokenName(ColorTheme token)
{
    const TokenInfo *info = infoOf(token);
    return info ? QString::fromLatin1(info->name) : QString();
}

QColor ColorHelper::parseColor(const QString &text, const ThemeData &theme)
{
    if (text.isEmpty())
        return getDefaultColor(theme);
    if (const auto token = tokenFromName(text.toUpper()))
        return getColor(*token, theme);

    QString digits = text;
    // Only the first "#" is dropped, wherever it stands; a second one stays and fails the digit
    // check.
    if (const qsizetype hash = digits.indexOf(QLatin1Char('#')); hash >= 0)
        digits.remove(hash, 1);
    // A wrong length falls back silently, while bad digits in a text of the right length are
    // logged below.
    if (digits.size() != 6 && digits.size() != 8)
        return getDefaultColor(theme);

    bool ok = false;
    const uint value = digits.toUInt(&ok, 16);
    // toUInt accepts a sign or "0x" that are not colour digits.
    const bool allHex = std::all_of(digits.cbegin(), digits.cend(), [](QChar ch) {
        const char16_t u = ch.unicode();
        return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
    });
    if (!ok || !allHex) {
        qWarning().noquote() << "ColorHelper: Failed to parse color string: " + text;
        return getDefaultColor(theme);
    }
    // Six digits carry no alpha, so it is set to opaque: "336699" becomes 0xFF336699, while
    // "80336699" keeps its alpha of 0x80.
    return QColor::fromRgba(digits.size() == 6 ? (0xFF000000u | value) : value);
}

QColor ColorHelper::getColor(ColorTheme token, const ThemeData &theme)
{
    const bool isDark = theme.dark;
    if (!theme.hasSemanticColors) {
        qWarning().noquote() << "Warning: SemanticColorsTheme not found in theme. Using fallback colors.";
        // Themes without semantic colours leave here, so their `colors` member is not read below.
        return getFallbackColor(token, theme, isDark);
    }
    const SemanticColors &c = theme.colors;
    const TokenInfo *info = infoOf(token);
    if (!info)
        return c.primary;
    if (!info->field) // WHITE
        return isDark ? c.textInverse : QColor::fromRgba(0xFFFFFFFF);
    return c.*(info->field);
}

// Unlike getColor(), this swaps in a whole set and logs nothing.
SemanticColors ColorHelper::getSafeSemanticColors(const ThemeData &theme)
{
    if (theme.hasSemanticColors)
        return theme.colors;
    return theme.dark ? darkThemeColors() : lightThemeColors();
}

// Reads the primary colour directly rather than through getColor(), so a default raises no warning
// about missing semantic colours.
QColor ColorHelper::getDefaultColor(const ThemeData &theme)
{
    return theme.hasSemanticColors ? theme.colors.primary : theme.scheme.primary;
}

// Tokens without a case of their own share the scheme's primary colour.
QColor ColorHelper::getFallbackColor(ColorTheme token, const ThemeData &theme, bool isDark)
{
    switch (token) {
    case ColorTheme::Secondary: return theme.scheme.secondary;
    case ColorTheme::Warning: return QColor::fromRgba(isDark ? 0xFFFFB74D : 0xFFF57C00);
    case ColorTheme::Danger:
    case ColorTheme::Error: return theme.scheme.error;
    case ColorTheme::BackgroundCard: return theme.cardColor;
    default: return theme.scheme.primary;
    }
}

} // namespace velto

/*
 * Builds the light and the dark colour set, each once on its first request, and hands out a
 * constant reference to it that stays valid until the program's statics are destroyed. The two
 * builders assign the same fields in the same order, through argb() for single colours and
 * swatch() for a base colour with its shades. A field left out of one would compile and hold an
 * invalid colour, so a new field needs a value in both.
 */
#include "semantic_colors.h"

namespace velto {

namespace {

QColor argb(quint32 value)
{
    // fromRgba() keeps the top byte as alpha, while QColor's constructor from the same number
    // would ignore it and make the translucent colours opaque: 0x668AA0B8 has alpha 102 of 255, or
    // 40 %.
    return QColor::fromRgba(value);
}

ColorSwatch swatch(quint32 primary, std::initializer_list<std::pair<int, quint32>> shades)
{
    ColorSwatch s;
    s.color = argb(primary);
    // Key 500 is not listed by the callers, since ColorSwatch::shade() answers it with the base
    // colour.
    for (const auto &[key, value] : shades)
        s.shades.insert(key, argb(value));
    return s;
}

} // namespace

const SemanticColors &lightThemeColors()
{
    // The lambda fills a local set that then initialises the constant; static initialisation runs
    // once even if several threads ask first.
    static const SemanticColors c = [] {
        SemanticColors s;
        s.primary = argb(0xFF0F1F3D);
        s.secondary = argb(0xFF1A3A6B);
        s.tertiary = argb(0xFF4A7FC1);
        s.accent = argb(0xFFD95F7E);
        s.background = argb(0xFFF5F7FA);
        s.backgroundSoft = argb(0xFFDAEAF5);
        s.surface = argb(0xFFFFFFFF);
        s.card = argb(0xFFFFFFFF);
        s.primaryFixed = argb(0xFF0F1F3D);
        s.scaffoldBackground = argb(0xFFF5F7FA);
        s.textPrimary = argb(0xFF0D1B33);
        s.textSecondary = argb(0xFF546985); // reads at 4.5:1 on every light surface, the soft one included
        s.textTertiary = argb(0xFF8AA0B8);
        s.textMuted = argb(0xFFB8C4D4);
        s.textHint = argb(0xFF9BAFB8);
        s.textInverse = argb(0xFFFFFFFF);
        // Border, divider and the soft background share one value here; in the dark set the soft
        // background differs.
        s.border = argb(0xFFDAEAF5);
        s.borderFocus = argb(0xFF4A7FC1);
        s.divider = argb(0xFFDAEAF5);
        s.success = argb(0xFF66BB6A);
        s.warning = argb(0xFFFFB74D);
        s.error = argb(0xFFEF5350);
        s.info = argb(0xFF42A5F5);
        // Hover and pressed are the borderFocus colour made translucent: 0x1A is 26 of 255, about
        // 10 %, and 0x33 is 51, or 20 %.
        s.hover = argb(0x1A4A7FC1);
        s.pressed = argb(0x334A7FC1);
        s.accentVivid = argb(0xFFD95F7E);
        s.disabled = argb(0x668AA0B8);
        s.accentSurface = argb(0xFFFCE8EE);
        s.highlight = argb(0xFFFCE8EE);
        s.shadow = argb(0xFF0F1F3D);
        s.skeletonBase = argb(0xFFE8EDF2);
        s.skeletonHighlight = argb(0xFFF0F4F8);
        // Start comes first, then end: here the set's own primary and secondary.
        s.primaryGradient = {argb(0xFF0F1F3D), argb(0xFF1A3A6B)};
        s.accentGradient = {argb(0xFFD95F7E), argb(0xFFE87A96)};
        s.warmGradient = {argb(0xFFFFAB91), argb(0xFFFF7043)};
        s.primarySwatch = swatch(0xFF0F1F3D, {{50, 0xFFE8EDF5},
                                              {100, 0xFFC5D0E5},
                                              {200, 0xFF9EB0CC},
                                              {300, 0xFF7790B8},
                                              {400, 0xFF5B78A3},
                                              {600, 0xFF0A1530},
                                              {700, 0xFF081225},
                                              {800, 0xFF060E1A},
                                              {900, 0xFF03070D}});
        // From the base on, the darker shades drop by 0x10, 0x10 and 0x0F a step in red, green and
        // blue: blue 0x7E becomes 0x6F at 600 and 0x60 at 700.
        s.accentSwatch = swatch(0xFFD95F7E, {{50, 0xFFFDE8EE},
                                             {100, 0xFFF9C5D1},
                                             {200, 0xFFF59FB4},
                                             {300, 0xFFF07997},
                                             {400, 0xFFEC5C82},
                                             {600, 0xFFC94F6F},
                                             {700, 0xFFB93F60},
                                             {800, 0xFFA92F51},
                                             {900, 0xFF991F42}});
        s.tertiarySwatch = swatch(0xFF4A7FC1, {{50, 0xFFE3F0F7},
                                               {100, 0xFFB8DFF5},
                                               {200, 0xFF97D0F1},
                                               {300, 0xFF76C1ED},
                                               {400, 0xFF55B2E9},
                                               {600, 0xFF3B6DB0},
                                               {700, 0xFF2C5B9F},
                                               {800, 0xFF1D498E},
                                               {900, 0xFF0E377D}});
        return s;
    }();
    return c;
}

const SemanticColors &darkThemeColors()
{
    static const SemanticColors c = [] {
        SemanticColors s;
        s.primary = argb(0xFF3A6B9E);
        s.secondary = argb(0xFF5A8AB5);
        s.tertiary = argb(0xFF8ABAE0);
        s.accent = argb(0xFFE87A96);
        s.background = argb(0xFF121826);
        s.backgroundSoft = argb(0xFF1E2A3A);
        s.surface = argb(0xFF1A2232);
        s.card = argb(0xFF1F2A3A);
        // Same value as in the light set, unlike primary, which is lighter here.
        s.primaryFixed = argb(0xFF0F1F3D);
        s.scaffoldBackground = argb(0xFF121826);
        s.textPrimary = argb(0xFFF0F4FA);
        s.textSecondary = argb(0xFFC5D0E0);
        s.textTertiary = argb(0xFF9EB0C5);
        s.textMuted = argb(0xFF5A6E8A);
        s.textHint = argb(0xFF7A8AA3);
        s.textInverse = argb(0xFF0F1F3D);
        s.border = argb(0xFF2A3A4A);
        s.borderFocus = argb(0xFF6B9DCF);
        s.divider = argb(0xFF2A3A4A);
        s.success = argb(0xFF4CAF7A);
        s.warning = argb(0xFFF0B84D);
        s.error = argb(0xFFE57373);
        s.info = argb(0xFF64B5F6);
        s.hover = argb(0x1A6B9DCF);
        s.pressed = argb(0x336B9DCF);
        // Here it is a brighter rose than accent; in the light set the two are equal.
        s.accentVivid = argb(0xFFF07A98);
        s.disabled = argb(0x665A6E8A);
        s.accentSurface = argb(0xFF1E2A3A);
        // Translucent here, accentVivid at 51 of 255 or 20 %, where the light set has an opaque
        // tint, so the surface below shows through.
        s.highlight = argb(0x33F07A98);
        s.shadow = argb(0xFF000000);
        // The skeleton pair repeats surface and card.
        s.skeletonBase = argb(0xFF1A2232);
        s.skeletonHighlight = argb(0xFF1F2A3A);
        s.primaryGradient = {argb(0xFF1E3A6B), argb(0xFF2E5A8A)};
        s.accentGradient = {argb(0xFFF07A98), argb(0xFFE87A96)};
        s.warmGradient = {argb(0xFFFF8A65), argb(0xFFE64A19)};
        // The base is the primaryGradient's start, not this set's primary. Shades 50 to 400 are
        // those of the light set, and from the base through 900 red, green and blue fall by 0x06,
        // 0x0A and 0x11 a step.
        s.primarySwatch = swatch(0xFF1E3A6B, {{50, 0xFFE8EDF5},
                                              {100, 0xFFC5D0E5},
                                              {200, 0xFF9EB0CC},
                                              {300, 0xFF7790B8},
                                              {400, 0xFF5B78A3},
                                              {600, 0xFF18305A},
                                              {700, 0xFF122649},
                                              {800, 0xFF0C1C38},
                                              {900, 0xFF061227}});
        // Built on accentVivid, while shade 600 is this set's accent.
        s.accentSwatch = swatch(0xFFF07A98, {{50, 0xFFFDE8EE},
                                             {100, 0xFFF9C5D1},
                                             {200, 0xFFF59FB4},
                                             {300, 0xFFF07997},
                                             {400, 0xFFEC5C82},
                                             {600, 0xFFE87A96},
                                             {700, 0xFFE05A7A},
                                             {800, 0xFFD83A5E},
                                             {900, 0xFFD01A42}});
        // Shades 50 to 400 continue the darker steps of the series towards white.
        s.tertiarySwatch = swatch(0xFF6B9DCF, {{50, 0xFFE6F2FD},
                                               {100, 0xFFC9E3FA},
                                               {200, 0xFFA9D3F7},
                                               {300, 0xFF8BC1EF},
                                               {400, 0xFF7BAFDF},
                                               {600, 0xFF5B8BBF},
                                               {700, 0xFF4B79AF},
                                               {800, 0xFF3B679F},
                                               {900, 0xFF2B558F}});
        return s;
    }();
    return c;
}

} // namespace velto

#pragma once

#include <QFont>
#include <QList>
#include <QString>

class QObject;

namespace velto {

// Registers the fonts that ship inside the application: the text font Inter, the Lucide
// icon font and Material Icons. Call once after the application object exists, before
// any QML loads; later calls do nothing. Answers false when a font could not be loaded.
bool loadApplicationFonts();

// The same in two parts, for the program's start: the fonts the start's pages show (the
// sign-in page: Inter regular, semi-bold and bold, and Lucide), before its first frame;
// the others (Inter medium, Material Icons) once that page is drawn whole, before any other
// page is drawn. Registering a font has fontconfig read the whole file, and empties every
// font cache (each text made so far makes its engines again). Each part is done once.
bool loadStartFonts();
bool loadRemainingFonts();
// Whether loadRemainingFonts() has run.
bool remainingFontsLoaded();

// Makes the font engines of `fonts` and draws the common characters of each once (shaping
// and glyph rasterising, as the raster renderer does them), one font per event-loop turn
// while `context` lives, so that a page made later finds them ready. The first use of a
// size and weight otherwise costs its page's first frame the engine, fontconfig's match
// and every glyph.
void prepareFontEngines(const QList<QFont> &fonts, QObject *context);

// A text style and the characters to draw in it ahead of time.
struct TextSample
{
    QFont font;
    QString characters; // none: the engine alone, its glyphs loaded as texts draw them
};

// As above, each style drawing its own characters: those its texts are known to draw (a
// glyph loaded ahead and never drawn is work for nothing), an icon font's own glyphs. Either
// way a style already prepared with the same characters is passed over, until a font is
// registered.
void prepareFontEngines(const QList<TextSample> &samples, QObject *context);

// The characters most texts draw: letters, digits, spaces and common punctuation. A style
// of words not known ahead (a list's rows) draws them ahead, when off a page's path.
QString commonCharacters();
// `fonts`, each with the common characters, as the QFont overload above draws them.
QList<TextSample> withCommonCharacters(const QList<QFont> &fonts);

// The text styles a feature's pages draw that the shell's do not, named by the feature's
// registration at the program's start (the list is made when first asked for). The shell
// prepares them after its own styles while the sign-in page waits for input, and once the
// landing's page is drawn when a stored session skips that page: a page opened later finds
// them ready.
void registerTextStyles(QList<TextSample> (*styles)());
// The registered styles, in the order registered.
QList<TextSample> registeredTextStyles();
// Whether each registered style has been prepared on this thread since a font was last
// registered.
bool textStylesPrepared();

// Makes the theme's body text (Inter, 14 px, regular) the application's default font. Qt
// Quick lays every text out against the default font as well as its own (it asks for the
// default's weight); the system's default family is found only through fontconfig's
// fallbacks, a match of its own before the first frame. Call on the GUI thread before the
// first view is made.
void useBodyFontByDefault();

// Makes the font engines of `fonts` on this thread at once (fontconfig's match and the
// engine, no glyphs): a page's texts made later on this thread find them in the cache.
void loadFontEngines(const QList<QFont> &fonts);

} // namespace velto

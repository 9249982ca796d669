#include "fonts.h"

#include "theme_data.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLoggingCategory>
#include <QPainter>
#include <QPointer>
#include <QResource>
#include <QSet>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <memory>

Q_LOGGING_CATEGORY(lcFonts, "velto.fonts")

namespace velto {

namespace {

std::atomic_bool remainingLoaded{false};

// Counts the fonts' registrations (on whichever thread): each empties the font caches.
std::atomic_int registrations{0};

// The samples drawn so far (by font and characters) on the thread that prepares them, and
// their fonts, kept until a font is registered: each holds its engine (and so the engine's
// glyphs). Qt's font cache drops the engines no text holds once it has grown past its size,
// checked every few seconds, and a page made later would make them again.
struct Prepared
{
    QSet<QString> drawn;
    QList<QFont> fonts;
};

Prepared &prepared()
{
    static Prepared samples;
    static int preparedAfter = -1;
    if (preparedAfter != registrations.load()) {
        samples = {};
        preparedAfter = registrations.load();
    }
    return samples;
}

QSet<QString> &drawnSamples()
{
    return prepared().drawn;
}

QString sampleKey(const TextSample &sample)
{
    return sample.font.key() + u'\n' + sample.characters;
}

QList<QList<TextSample> (*)()> &textStyleLists()
{
    static QList<QList<TextSample> (*)()> lists;
    return lists;
}

// A font built into the program is handed to the font database where it lies: reading it
// first would keep a copy of it (1.4 MB for all of them) for as long as the program runs.
int addFont(const QString &path)
{
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
        return QFontDatabase::addApplicationFontFromData(
            QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), resource.size()));
    return QFontDatabase::addApplicationFont(path);
}

bool addFonts(const QStringList &files)
{
    bool ok = true;
    for (const QString &file : files) {
        if (addFont(file) < 0) {
            qCWarning(lcFonts) << "Could not load font" << file;
            ok = false;
        }
    }
    ++registrations;
    return ok;
}

// Prepares the first waiting sample not prepared before: makes its engine and draws its
// characters into an image of the format the raster renderer paints the window in (the
// glyphs land in the same caches of the same engine), then gives the event loop a turn
// before the next.
void prepareNextFont(std::shared_ptr<QList<TextSample>> queue, QPointer<QObject> context)
{
    if (!context)
        return;
    while (!queue->isEmpty() && drawnSamples().contains(sampleKey(queue->constFirst())))
        queue->removeFirst();
    if (queue->isEmpty())
        return;
    const TextSample sample = queue->takeFirst();
    drawnSamples().insert(sampleKey(sample));
    // The font's own engine, which the kept font then holds.
    loadFontEngines({sample.font});
    prepared().fonts.append(sample.font);
    if (!sample.characters.isEmpty()) {
        QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        painter.setFont(sample.font);
        // At each of the quarter-pixel places a glyph is cached for: a text laid out at a
        // fractional place draws its glyphs there.
        for (const qreal x : {0.0, 0.25, 0.5, 0.75})
            painter.drawText(QPointF(x, 4), sample.characters);
        painter.end();
    }
    QTimer::singleShot(0, context.data(), [queue, context] { prepareNextFont(queue, context); });
}

} // namespace

void useBodyFontByDefault()
{
    QFont body(themeFontFamily());
    body.setPixelSize(14);
    QGuiApplication::setFont(body);
}

bool loadStartFonts()
{
    static const bool loaded = addFonts({
        QStringLiteral(":/qt/qml/Velto/Kit/assets/lucide.ttf"),
        QStringLiteral(":/velto/fonts/Inter-Regular.otf"),
        QStringLiteral(":/velto/fonts/Inter-SemiBold.otf"),
        QStringLiteral(":/velto/fonts/Inter-Bold.otf"),
    });
    return loaded;
}

bool loadRemainingFonts()
{
    static const bool loaded = addFonts({
        QStringLiteral(":/velto/fonts/MaterialIcons-Regular.ttf"),
        QStringLiteral(":/velto/fonts/Inter-Medium.otf"),
    });
    remainingLoaded = true;
    return loaded;
}

bool remainingFontsLoaded()
{
    return remainingLoaded;
}

bool loadApplicationFonts()
{
    const bool start = loadStartFonts();
    const bool rest = loadRemainingFonts();
    return start && rest;
}

QString commonCharacters()
{
    return QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 .,:;!?'\"-+/%&()#@\u20b9");
}

QList<TextSample> withCommonCharacters(const QList<QFont> &fonts)
{
    const QString common = commonCharacters();
    QList<TextSample> samples;
    samples.reserve(fonts.size());
    for (const QFont &font : fonts)
        samples.append({font, common});
    return samples;
}

void prepareFontEngines(const QList<QFont> &fonts, QObject *context)
{
    prepareFontEngines(withCommonCharacters(fonts), context);
}

void prepareFontEngines(const QList<TextSample> &samples, QObject *context)
{
    auto queue = std::make_shared<QList<TextSample>>(samples);
    QTimer::singleShot(0, context, [queue, context = QPointer<QObject>(context)] { prepareNextFont(queue, context); });
}

void registerTextStyles(QList<TextSample> (*styles)())
{
    if (styles && !textStyleLists().contains(styles))
        textStyleLists().append(styles);
}

QList<TextSample> registeredTextStyles()
{
    QList<TextSample> samples;
    for (const auto styles : std::as_const(textStyleLists()))
        samples += styles();
    return samples;
}

bool textStylesPrepared()
{
    const QList<TextSample> samples = registeredTextStyles();
    return std::all_of(samples.begin(), samples.end(),
                       [](const TextSample &sample) { return drawnSamples().contains(sampleKey(sample)); });
}

void loadFontEngines(const QList<QFont> &fonts)
{
    // Measuring a line needs the font's engine, and nothing more.
    for (const QFont &font : fonts)
        static_cast<void>(QFontMetricsF(font).height());
}

} // namespace velto

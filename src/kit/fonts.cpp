#include "fonts.h"

#include <QByteArray>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QLoggingCategory>
#include <QPainter>
#include <QPointer>
#include <QResource>
#include <QStringList>
#include <QTimer>

#include <atomic>
#include <cstring>
#include <memory>

#if VELTO_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

Q_LOGGING_CATEGORY(lcFonts, "velto.fonts")

namespace velto {

namespace {

std::atomic_bool remainingLoaded{false};

struct BuiltInFont
{
    const char *family;
    QString path;
};

// The bytes of a font built into the program, where they lie (no copy for the usual,
// uncompressed case).
QByteArray builtInBytes(const QResource &resource)
{
    if (resource.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), resource.size());
    return resource.uncompressedData();
}

// Whether fontconfig already knows a file of `family` with exactly these bytes: the package
// the program's copy was built from, installed on this machine. The system's copy comes
// from fontconfig's cache; registering ours would have fontconfig read the whole file again
// at every start. Same bytes, so the same glyphs and metrics as the built-in copy.
bool installedAsIs(const char *family, const QByteArray &bytes)
{
#if VELTO_HAVE_FONTCONFIG
    if (bytes.isEmpty())
        return false;
    FcPattern *pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>(family));
    FcObjectSet *objects = FcObjectSetBuild(FC_FILE, static_cast<char *>(nullptr));
    FcFontSet *found = FcFontList(nullptr, pattern, objects);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    bool same = false;
    for (int i = 0; found && i < found->nfont && !same; ++i) {
        FcChar8 *name = nullptr;
        if (FcPatternGetString(found->fonts[i], FC_FILE, 0, &name) != FcResultMatch)
            continue;
        QFile file(QString::fromLocal8Bit(reinterpret_cast<const char *>(name)));
        if (file.size() != bytes.size() || !file.open(QIODevice::ReadOnly))
            continue;
        if (const uchar *mapped = file.map(0, file.size()))
            same = std::memcmp(mapped, bytes.constData(), bytes.size()) == 0;
    }
    if (found)
        FcFontSetDestroy(found);
    return same;
#else
    Q_UNUSED(family)
    Q_UNUSED(bytes)
    return false;
#endif
}

// A font built into the program is handed to the font database where it lies: reading it
// first would keep a copy of it (1.4 MB for all of them) for as long as the program runs.
// Where the machine has the very same file installed, the database has it already.
bool addFont(const BuiltInFont &font)
{
    const QResource resource(font.path);
    if (!resource.isValid())
        return QFontDatabase::addApplicationFont(font.path) >= 0;
    const QByteArray bytes = builtInBytes(resource);
    if (installedAsIs(font.family, bytes))
        return true;
    return QFontDatabase::addApplicationFontFromData(bytes) >= 0;
}

bool addFonts(const QList<BuiltInFont> &fonts)
{
    // The first use of the font database reads fontconfig's list of every font on the
    // machine; done here, it is done on this thread (the start's fonts: a worker's).
    static_cast<void>(QFontDatabase::families());
    bool ok = true;
    for (const BuiltInFont &font : fonts) {
        if (!addFont(font)) {
            qCWarning(lcFonts) << "Could not load font" << font.path;
            ok = false;
        }
    }
    return ok;
}

// Draws the common characters in the first waiting font into an image of the format the
// raster renderer paints the window in (the glyphs land in the same caches of the same
// engine), then gives the event loop a turn before the next.
void prepareNextFont(std::shared_ptr<QList<QFont>> queue, QPointer<QObject> context)
{
    if (!context || queue->isEmpty())
        return;
    static const QString sample = QStringLiteral(
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 .,:;!?'\"-+/%&()#@\u20b9");
    QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setFont(queue->takeFirst());
    painter.drawText(QPointF(0, 4), sample);
    painter.end();
    QTimer::singleShot(0, context.data(), [queue, context] { prepareNextFont(queue, context); });
}

} // namespace

bool loadStartFonts()
{
    static const bool loaded = addFonts({
        {"Lucide", QStringLiteral(":/qt/qml/Velto/Kit/assets/lucide.ttf")},
        {"Inter", QStringLiteral(":/velto/fonts/Inter-Regular.otf")},
        {"Inter", QStringLiteral(":/velto/fonts/Inter-SemiBold.otf")},
        {"Inter", QStringLiteral(":/velto/fonts/Inter-Bold.otf")},
    });
    return loaded;
}

bool loadRemainingFonts()
{
    static const bool loaded = addFonts({
        {"Material Icons", QStringLiteral(":/velto/fonts/MaterialIcons-Regular.ttf")},
        {"Inter", QStringLiteral(":/velto/fonts/Inter-Medium.otf")},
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

void prepareFontEngines(const QList<QFont> &fonts, QObject *context)
{
    auto queue = std::make_shared<QList<QFont>>(fonts);
    QTimer::singleShot(0, context, [queue, context = QPointer<QObject>(context)] { prepareNextFont(queue, context); });
}

void loadFontEngines(const QList<QFont> &fonts)
{
    // Measuring a line needs the font's engine, and nothing more.
    for (const QFont &font : fonts)
        static_cast<void>(QFontMetricsF(font).height());
}

} // namespace velto

#include "fonts.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QLoggingCategory>
#include <QResource>
#include <QStringList>

Q_LOGGING_CATEGORY(lcFonts, "velto.fonts")

namespace velto {

namespace {

// A font built into the program is handed to the font database where it lies: reading it
// first would keep a copy of it (1.4 MB for all of them) for as long as the program runs.
int addFont(const QString &path)
{
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
        return QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
            reinterpret_cast<const char *>(resource.data()), resource.size()));
    return QFontDatabase::addApplicationFont(path);
}

} // namespace

bool loadApplicationFonts()
{
    static const bool loaded = [] {
        const QStringList files{
            QStringLiteral(":/qt/qml/Velto/Shell/assets/lucide.ttf"),
            QStringLiteral(":/velto/fonts/MaterialIcons-Regular.ttf"),
            QStringLiteral(":/velto/fonts/Inter-Regular.otf"),
            QStringLiteral(":/velto/fonts/Inter-Medium.otf"),
            QStringLiteral(":/velto/fonts/Inter-SemiBold.otf"),
            QStringLiteral(":/velto/fonts/Inter-Bold.otf"),
        };
        bool ok = true;
        for (const QString &file : files) {
            if (addFont(file) < 0) {
                qCWarning(lcFonts) << "Could not load font" << file;
                ok = false;
            }
        }
        return ok;
    }();
    return loaded;
}

} // namespace velto

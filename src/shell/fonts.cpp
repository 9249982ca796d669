#include "fonts.h"

#include <QFontDatabase>
#include <QLoggingCategory>
#include <QStringList>

Q_LOGGING_CATEGORY(lcFonts, "velto.fonts")

namespace velto {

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
            if (QFontDatabase::addApplicationFont(file) < 0) {
                qCWarning(lcFonts) << "Could not load font" << file;
                ok = false;
            }
        }
        return ok;
    }();
    return loaded;
}

} // namespace velto

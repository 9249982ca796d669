/*
 * Reads the Windows app colour setting afresh on each call; other platforms answer light.
 */
#include "system_theme.h"

#include <QtGlobal>
#ifdef Q_OS_WIN
#include <QSettings>
#endif

namespace velto {

bool systemPrefersDark()
{
#ifdef Q_OS_WIN
    const QSettings personalize(
        QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize"),
        QSettings::NativeFormat);
    // A missing value reads as 1, which means light.
    return personalize.value(QStringLiteral("AppsUseLightTheme"), 1).toInt() == 0;
#else
    return false;
#endif
}

} // namespace velto

/*
 * Opens the preference file at the path in force at that moment, so a redirect through
 * setStorePath() reaches handles opened afterwards, not those already open.
 */
#include "preferences.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>

namespace velto {

namespace {
QString &overridePath()
{
    static QString path;
    return path;
}
} // namespace

std::unique_ptr<QSettings> Preferences::open()
{
    return std::make_unique<QSettings>(storePath(), QSettings::IniFormat);
}

void Preferences::setStorePath(const QString &path)
{
    overridePath() = path;
}

QString Preferences::storePath()
{
    if (!overridePath().isEmpty())
        return overridePath();
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/preferences.ini");
}

} // namespace velto

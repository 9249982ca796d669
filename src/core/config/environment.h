#pragma once

#include <QHash>
#include <QString>

#include <optional>

namespace velto {

// The deployment settings file (KEY=value lines) that ships beside the executable.
class Environment
{
public:
    // The file name the application reads; prints "ENV loaded: production" each time.
    static QString envFile();

    // Where the file is looked for: the path given by --env-file or VELTO_ENV_FILE,
    // else envFile() beside the executable.
    static QString resolvePath(const QStringList &arguments);

    // Reads the file. Fails (answers false, error set) when it is missing or empty.
    static bool load(const QString &path, QString *error = nullptr);
    // Loads from text directly (tests, demo).
    static void loadFromText(const QByteArray &text);
    static void unload();

    static bool isLoaded();
    static std::optional<QString> value(const QString &key);
};

} // namespace velto

#pragma once

#include <QString>

#include <memory>

class QSettings;

namespace velto {

// The plain key-value preference store (strings, integers, booleans).
// It is QSettings in INI form; tests point it at a temporary file.
class Preferences
{
public:
    // A handle on the store; short-lived, open one per operation.
    static std::unique_ptr<QSettings> open();
    // Redirects the store to a file (tests); an empty path restores the default.
    static void setStorePath(const QString &path);
    static QString storePath();
};

} // namespace velto

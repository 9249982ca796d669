/*
 * Parses the settings file into one process-wide table that the static methods share. load()
 * checks the file and passes its text to loadFromText(), which replaces the whole table; value()
 * and isLoaded() only read it.
 */
#include "environment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>

namespace velto {

Q_LOGGING_CATEGORY(lcEnv, "velto.env")

namespace {
struct State
{
    // Tells a file that lacks a key from no file loaded at all; AppConfig::get() warns only in the
    // second case.
    bool loaded = false;
    QHash<QString, QString> values;
};
State &state()
{
    static State s;
    return s;
}
} // namespace

QString Environment::envFile()
{
    qCInfo(lcEnv).noquote() << "ENV loaded: production";
    return QStringLiteral(".env.production");
}

QString Environment::resolvePath(const QStringList &arguments)
{
    const qsizetype i = arguments.indexOf(QStringLiteral("--env-file"));
    // An "--env-file" that is the last argument has no path after it and is passed over, so the
    // variable or the default decides.
    if (i >= 0 && i + 1 < arguments.size())
        return arguments.at(i + 1);
    const QString fromVar = qEnvironmentVariable("VELTO_ENV_FILE");
    if (!fromVar.isEmpty())
        return fromVar;
    return QDir(QCoreApplication::applicationDirPath()).filePath(envFile());
}

void Environment::loadFromText(const QByteArray &text)
{
    State &s = state();
    s.values.clear();
    for (const QByteArray &raw : text.split('\n')) {
        // Trimming also removes the carriage return of Windows line ends.
        const QByteArray line = raw.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        // Splits at the first '=', so "URL=a?b=c" gives the value "a?b=c". A result of -1 (no '=')
        // or 0 (no key) skips the line.
        const qsizetype eq = line.indexOf('=');
        if (eq <= 0)
            continue;
        QString value = QString::fromUtf8(line.mid(eq + 1).trimmed());
        // Quoted values keep their inner text.
        if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
            value = value.mid(1, value.size() - 2);
        // The last line wins when a key occurs twice.
        s.values.insert(QString::fromUtf8(line.left(eq).trimmed()), value);
    }
    s.loaded = true;
}

bool Environment::load(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("Cannot read the environment file %1: %2").arg(path, file.errorString());
        return false;
    }
    const QByteArray text = file.readAll();
    // A file of only blanks counts as empty, while one holding only comments loads with no values.
    // Both failures return before the table is touched, so earlier values stay.
    if (text.trimmed().isEmpty()) {
        if (error)
            *error = QStringLiteral("The environment file %1 is empty").arg(path);
        return false;
    }
    loadFromText(text);
    return true;
}

void Environment::unload()
{
    state() = State{};
}

bool Environment::isLoaded()
{
    return state().loaded;
}

std::optional<QString> Environment::value(const QString &key)
{
    const State &s = state();
    if (auto it = s.values.constFind(key); it != s.values.cend())
        return *it;
    return std::nullopt;
}

} // namespace velto

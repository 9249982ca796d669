#pragma once

#include <QMutex>
#include <QStringList>
#include <QtGlobal>

#include <utility>

namespace velto::test {

// Collects every console line a test's code prints (and still passes it on), so a test
// can assert what was printed and that no secret was. Lines may come from other threads:
// read them with printed() or count() while such a thread runs, with lines() after.
class LogCapture
{
public:
    LogCapture() { s_previous = qInstallMessageHandler(&LogCapture::handle); }
    ~LogCapture() { qInstallMessageHandler(s_previous); }
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    static QStringList &lines() { return s_lines; }
    static void clear()
    {
        QMutexLocker lock(&s_lock);
        s_lines.clear();
        s_warnings.clear();
    }
    // The warnings (and worse) printed since the last call.
    static QStringList takeWarnings()
    {
        QMutexLocker lock(&s_lock);
        return std::exchange(s_warnings, {});
    }
    // Whether some line begins with the text.
    static bool printed(const QString &start) { return count(start) > 0; }
    // How many lines begin with the text.
    static int count(const QString &start)
    {
        QMutexLocker lock(&s_lock);
        int n = 0;
        for (const QString &line : std::as_const(s_lines))
            if (line.startsWith(start))
                ++n;
        return n;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        {
            QMutexLocker lock(&s_lock);
            s_lines << message;
            if (type != QtDebugMsg && type != QtInfoMsg)
                s_warnings << message;
        }
        if (s_previous)
            s_previous(type, context, message);
    }
    static inline QStringList s_lines;
    static inline QStringList s_warnings;
    static inline QtMessageHandler s_previous = nullptr;
    static inline QMutex s_lock;
};

} // namespace velto::test

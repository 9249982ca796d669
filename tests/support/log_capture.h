#pragma once

#include <QStringList>
#include <QtGlobal>

namespace velto::test {

// Collects every console line a test's code prints (and still passes it on), so a test
// can assert what was printed and that no secret was.
class LogCapture
{
public:
    LogCapture() { s_previous = qInstallMessageHandler(&LogCapture::handle); }
    ~LogCapture() { qInstallMessageHandler(s_previous); }
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    static QStringList &lines() { return s_lines; }
    static void clear() { s_lines.clear(); }
    // Whether some line begins with the text.
    static bool printed(const QString &start)
    {
        for (const QString &line : std::as_const(s_lines))
            if (line.startsWith(start))
                return true;
        return false;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        s_lines << message;
        if (s_previous)
            s_previous(type, context, message);
    }
    static inline QStringList s_lines;
    static inline QtMessageHandler s_previous = nullptr;
};

} // namespace velto::test

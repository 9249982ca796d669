/*
 * Turns a request for a save or open path into a QuickFileDialog request and hands its future back
 * as it comes. Callers reach the dialogs through one process-wide accessor, which prefers an
 * installed replacement to the built-in one, so a replacement has to be in place before the call
 * it should answer.
 */
#include "file_dialogs.h"

#include "quick_file_dialog.h"

namespace velto {

namespace {

// The platform's dialogs, or Qt Quick's where it has none, over the application's window;
// shown without blocking: the answer comes when the user closes the dialog.
class PlatformFileDialogs : public FileDialogs
{
public:
    QFuture<std::optional<QString>> saveFile(const QString &suggestedName, const QList<TypeGroup> &groups,
                                             const QString &title) override
    {
        QuickFileDialog::Request request;
        request.mode = QuickFileDialog::Mode::Save;
        // A group labelled Images with png and jpg becomes "Images (*.png *.jpg)".
        for (const TypeGroup &g : groups)
            request.nameFilters << g.label + QStringLiteral(" (") + patterns(g.extensions) + QLatin1Char(')');
        request.title = title;
        request.suggestedName = suggestedName;
        if (!groups.isEmpty() && !groups.first().extensions.isEmpty())
            request.defaultSuffix = groups.first().extensions.first();
        return QuickFileDialog::ask(request);
    }

    QFuture<std::optional<QString>> openFile(const QStringList &extensions) override
    {
        QuickFileDialog::Request request;
        request.nameFilters << patterns(extensions);
        return QuickFileDialog::ask(request);
    }

private:
    static QString patterns(const QStringList &extensions)
    {
        QStringList globs;
        for (const QString &ext : extensions)
            globs << QStringLiteral("*.") + ext;
        return globs.join(u' ');
    }
};

FileDialogs *g_installed = nullptr;

} // namespace

FileDialogs *FileDialogs::instance()
{
    static PlatformFileDialogs platform;
    // The default is built on the first call and lives until exit. g_installed is read again on
    // each call, so a change takes effect at once.
    return g_installed ? g_installed : &platform;
}

void FileDialogs::setInstance(FileDialogs *dialogs)
{
    g_installed = dialogs;
}

} // namespace velto

/*
 * Sends copied text to an installed replacement or, without one, to Qt's own clipboard, choosing
 * between them on each instance() call.
 */
#include "clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace velto {

namespace {

class SystemClipboard : public Clipboard
{
public:
    void setText(const QString &text) override
    {
        if (QClipboard *board = QGuiApplication::clipboard())
            board->setText(text);
    }
    QString text() const override
    {
        const QClipboard *board = QGuiApplication::clipboard();
        return board ? board->text() : QString();
    }
};

Clipboard *g_installedClipboard = nullptr;

} // namespace

Clipboard *Clipboard::instance()
{
    // Built on first use and kept until exit, so instance() has something to return when nothing
    // is installed.
    static SystemClipboard system;
    return g_installedClipboard ? g_installedClipboard : &system;
}

void Clipboard::setInstance(Clipboard *clipboard)
{
    g_installedClipboard = clipboard;
}

} // namespace velto

/*
 * Gives callers one clipboard to go through: the system's by default, or the replacement last
 * given to setInstance().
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

Clipboard *installed = nullptr;

} // namespace

Clipboard *Clipboard::instance()
{
    static SystemClipboard system;
    return installed ? installed : &system;
}

void Clipboard::setInstance(Clipboard *clipboard)
{
    // Only the pointer is kept: the caller must keep the object alive while installed, and null
    // brings the system clipboard back.
    installed = clipboard;
}

} // namespace velto

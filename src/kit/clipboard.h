#pragma once

#include <QString>

namespace velto {

// The system clipboard as the flows that copy text see it; tests install their own.
class Clipboard
{
public:
    virtual ~Clipboard() = default;

    virtual void setText(const QString &text) = 0;
    virtual QString text() const = 0;

    // The installed clipboard, the system's by default.
    static Clipboard *instance();
    // Not owned; nullptr restores the default.
    static void setInstance(Clipboard *clipboard);
};

} // namespace velto

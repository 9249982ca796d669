#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace velto {

// A glyph of an icon font: draw `text` in font `family`. Right-to-left mirroring is off
// for every glyph.
struct IconGlyph
{
    Q_GADGET
    QML_VALUE_TYPE(iconGlyph)
    Q_PROPERTY(QString family MEMBER family CONSTANT)
    Q_PROPERTY(int codePoint MEMBER codePoint CONSTANT)
    Q_PROPERTY(QString text READ text CONSTANT)
public:
    QString family;
    int codePoint = 0;

    // Empty for the empty glyph (code point 0), so `text.length > 0` tells whether there is one.
    QString text() const
    {
        if (codePoint == 0)
            return {};
        const char32_t ch = char32_t(codePoint);
        return QString::fromUcs4(&ch, 1);
    }
    bool operator==(const IconGlyph &) const = default;
};

} // namespace velto

#include "text_styles.h"

#include <QQuickItem>

#include <algorithm>

namespace velto::test {

QString textOutsideStyles(QQuickItem *root, const QList<TextSample> &styles)
{
    if (!root)
        return {};
    for (QQuickItem *child : root->childItems()) {
        // Hidden or empty, a text still makes its style's engine to measure its line.
        if (child->inherits("QQuickText")) {
            const QString text = child->property("text").toString();
            const QFont font = child->property("font").value<QFont>();
            const auto style = std::find_if(styles.begin(), styles.end(), [&font](const TextSample &s) {
                return s.font.family() == font.family() && s.font.pixelSize() == font.pixelSize() &&
                       s.font.weight() == font.weight();
            });
            // A style of words not known ahead draws the common characters ahead: any text. A
            // hidden or empty text needs its style's engine alone.
            const bool drawn = style != styles.end() &&
                               (style->characters.isEmpty() || style->characters == commonCharacters() ||
                                text.isEmpty() || !child->isVisible() ||
                                std::all_of(text.begin(), text.end(),
                                            [&style](QChar c) { return style->characters.contains(c); }));
            if (!drawn)
                return QStringLiteral("%1 %2 px, weight %3: \"%4\"")
                    .arg(font.family())
                    .arg(font.pixelSize())
                    .arg(font.weight())
                    .arg(text);
        }
        if (const QString outside = textOutsideStyles(child, styles); !outside.isEmpty())
            return outside;
    }
    return {};
}

} // namespace velto::test

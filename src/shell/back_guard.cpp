#include "back_guard.h"

#include <QMetaEnum>
#include <QQuickItem>

namespace velto {

bool BackGuard::closeTopPopup(QQuickItem *overlay)
{
    if (!overlay)
        return false;
    // Each open popup shows its item (and a dimmer) in the overlay; the popup is the
    // item's QObject parent. The overlay paints by z, later children above earlier ones.
    QObject *top = nullptr;
    qreal topZ = 0;
    for (QQuickItem *item : overlay->childItems()) {
        QObject *popup = item->parent();
        if (!item->isVisible() || !popup || !popup->inherits("QQuickPopup") || !popup->property("opened").toBool())
            continue;
        if (!top || item->z() >= topZ) {
            top = popup;
            topZ = item->z();
        }
    }
    if (!top)
        return false;
    const QMetaObject *meta = top->metaObject();
    int index = meta->indexOfEnumerator("ClosePolicy");
    if (index < 0)
        index = meta->indexOfEnumerator("ClosePolicyFlag");
    const int closeOnEscape = index < 0 ? 0 : meta->enumerator(index).keyToValue("CloseOnEscape");
    if (closeOnEscape > 0 && (top->property("closePolicy").toInt() & closeOnEscape))
        QMetaObject::invokeMethod(top, "close");
    return true;
}

} // namespace velto

#include "sheet_presenter.h"

#include "responsive_context.h"

#include <QQuickItem>

namespace velto {

bool SheetPresenter::usesBottomSheet(qreal availableWidth)
{
    return ResponsiveContext::isMobile(availableWidth);
}

bool SheetPresenter::close(QQuickItem *from, const QVariant &result)
{
    for (QQuickItem *at = from; at; at = at->parentItem()) {
        if (at->objectName() != QLatin1String("sheetHost"))
            continue;
        // The host is the frame's content item, so the frame (a popup) is its owner.
        for (QObject *frame = at->parent(); frame; frame = frame->parent()) {
            if (frame->inherits("QQuickPopup"))
                return QMetaObject::invokeMethod(frame, "finish", Q_ARG(QVariant, result));
        }
        return false;
    }
    return false;
}

bool SheetPresenter::pressButton(QQuickItem *item)
{
    // A check box or switch answers Space; Enter on it is the form's, as in a field.
    if (!item || !item->inherits("QQuickAbstractButton") || item->property("checkable").toBool())
        return false;
    if (item->isEnabled())
        QMetaObject::invokeMethod(item, "clicked");
    return true;
}

} // namespace velto

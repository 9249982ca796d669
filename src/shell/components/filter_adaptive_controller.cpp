/*
 * Chooses a panel's form by width, and closes a panel by walking up from an item in it to its
 * host.
 */
#include "filter_adaptive_controller.h"

#include "responsive_context.h"

#include <QQuickItem>

namespace velto {

bool FilterAdaptiveController::usesBottomSheet(qreal availableWidth)
{
    return ResponsiveContext::isMobile(availableWidth);
}

bool FilterAdaptiveController::closePanel(QQuickItem *from, const QVariant &result)
{
    for (QQuickItem *at = from; at; at = at->parentItem()) {
        // The nearest host ends the walk, so of nested panels the inner one closes.
        if (at->objectName() == QLatin1String("filterPanelHost"))
            return QMetaObject::invokeMethod(at, "finish", Q_ARG(QVariant, result));
    }
    return false;
}

} // namespace velto

#include "filter_adaptive_controller.h"

#include "responsive_context.h"

namespace velto {

bool FilterAdaptiveController::usesBottomSheet(qreal availableWidth)
{
    return ResponsiveContext::isMobile(availableWidth);
}

} // namespace velto

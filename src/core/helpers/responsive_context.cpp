/*
 * Sorts a width into one of four classes by testing the lower bounds from the largest down, so the
 * order of the tests matters. The three predicates share those bounds; at 700, a tablet, each
 * answers false.
 */
#include "responsive_context.h"

namespace velto {

ScreenSize ResponsiveContext::screenSize(qreal screenWidth)
{
    if (screenWidth >= 1280)
        return ScreenSize::wide;
    if (screenWidth >= 900)
        return ScreenSize::desktop;
    if (screenWidth >= 600)
        return ScreenSize::tablet;
    return ScreenSize::mobile;
}

bool ResponsiveContext::isWide(qreal screenWidth)
{
    return screenSize(screenWidth) == ScreenSize::wide;
}
bool ResponsiveContext::isDesktop(qreal screenWidth)
{
    return screenSize(screenWidth) == ScreenSize::desktop;
}
bool ResponsiveContext::isMobile(qreal screenWidth)
{
    return screenSize(screenWidth) == ScreenSize::mobile;
}

} // namespace velto

/*
 * Holds the app bar URL in one static that every FrameViews instance reads.
 */
#include "frame_views.h"

namespace velto {

namespace {
QUrl &lentAppBar()
{
    static QUrl view;
    return view;
}
} // namespace

void FrameViews::setAppBar(const QUrl &view)
{
    lentAppBar() = view;
}

QUrl FrameViews::appBar() const
{
    return lentAppBar();
}

} // namespace velto

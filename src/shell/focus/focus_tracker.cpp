/*
 * Keeps a rectangle, in the coordinates of the space item, around the control that shows keyboard
 * focus. A change enters at its own level and runs down from there: attach() settles the window,
 * follow() the focused item and place() the geometry. The signal goes out only when the outcome
 * differs from the last one.
 */
#include "focus_tracker.h"

#include <QQuickWindow>

namespace velto {

void FocusTracker::setSpace(QQuickItem *space)
{
    if (m_space == space)
        return;
    if (m_space)
        disconnect(m_space, nullptr, this, nullptr);
    m_space = space;
    if (m_space)
        connect(m_space, &QQuickItem::windowChanged, this, &FocusTracker::attach);
    attach();
    emit spaceChanged();
}

void FocusTracker::attach()
{
    QQuickWindow *window = m_space ? m_space->window() : nullptr;
    // Another space in the same window needs no new connections; the next frame's place() maps the
    // ring into it.
    if (window == m_window)
        return;
    disconnect(m_focusChanged);
    disconnect(m_frame);
    m_window = window;
    if (m_window) {
        m_focusChanged = connect(m_window, &QQuickWindow::activeFocusItemChanged, this, &FocusTracker::follow);
        // Lists scroll and sheets slide without the focus moving: the ring is placed again
        // on every frame the window draws (a no-op while nothing moved).
        m_frame = connect(m_window, &QQuickWindow::afterAnimating, this, &FocusTracker::place);
    }
    follow();
}

void FocusTracker::follow()
{
    QQuickItem *target = m_window ? m_window->activeFocusItem() : nullptr;
    // Only controls know how the focus came; fields mark themselves.
    if (target && target->metaObject()->indexOfProperty("visualFocus") < 0)
        target = nullptr;
    if (target != m_target) {
        disconnect(m_visualFocus);
        m_target = target;
        if (m_target) {
            const int signal = m_target->metaObject()->indexOfSignal("visualFocusChanged()");
            // The target's type is known only at run time, so signal and slot are looked up by
            // signature. place() must stay a slot or invokable, or the lookup gives -1 and no
            // connection is made.
            const int slot = metaObject()->indexOfMethod("place()");
            if (signal >= 0 && slot >= 0)
                m_visualFocus = connect(m_target, m_target->metaObject()->method(signal), this, metaObject()->method(slot));
        }
    }
    place();
}

void FocusTracker::place()
{
    bool active = false;
    QRectF rect;
    if (m_space && m_target && m_target->isVisible() && m_target->property("visualFocus").toBool()) {
        rect = m_target->mapRectToItem(m_space, m_target->boundingRect());
        // Each clipping ancestor cuts the ring: a control from y 90 to 130 in a list clipped at
        // 100 keeps 90 to 100. One scrolled out completely leaves an empty rectangle, and the ring
        // goes inactive.
        for (QQuickItem *around = m_target->parentItem(); around && !rect.isEmpty(); around = around->parentItem()) {
            if (around->clip())
                rect &= around->mapRectToItem(m_space, around->boundingRect());
        }
        active = !rect.isEmpty();
    }
    if (active == m_active && rect == m_rect)
        return;
    m_active = active;
    m_rect = rect;
    emit changed();
}

} // namespace velto

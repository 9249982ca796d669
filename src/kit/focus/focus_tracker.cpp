#include "focus_tracker.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QQuickWindow>

namespace velto {

FocusTracker::FocusTracker(QObject *parent) : QObject(parent)
{
    // Items tell how their focus came only in their focus-in event, sent before the window
    // names its new focus item.
    QCoreApplication::instance()->installEventFilter(this);
}

bool FocusTracker::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn && qobject_cast<QQuickItem *>(watched))
        m_reason = static_cast<QFocusEvent *>(event)->reason();
    return QObject::eventFilter(watched, event);
}

bool FocusTracker::shows(QQuickItem *target) const
{
    if (target->metaObject()->indexOfProperty("visualFocus") >= 0)
        return target->property("visualFocus").toBool();
    return target->activeFocusOnTab() && target->hasActiveFocus() &&
           (m_reason == Qt::TabFocusReason || m_reason == Qt::BacktabFocusReason);
}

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
    // Controls know how the focus came and fields mark themselves; other items count when
    // they take the focus by Tab.
    if (target && target->metaObject()->indexOfProperty("visualFocus") < 0 && !target->activeFocusOnTab())
        target = nullptr;
    if (target != m_target) {
        disconnect(m_visualFocus);
        m_target = target;
        if (m_target) {
            const int signal = m_target->metaObject()->indexOfSignal("visualFocusChanged()");
            const int slot = metaObject()->indexOfMethod("place()");
            if (signal >= 0 && slot >= 0)
                m_visualFocus = connect(m_target, m_target->metaObject()->method(signal), this,
                                        metaObject()->method(slot));
        }
    }
    place();
}

void FocusTracker::place()
{
    bool active = false;
    QRectF rect;
    if (m_space && m_target && m_target->isVisible() && shows(m_target)) {
        rect = m_target->mapRectToItem(m_space, m_target->boundingRect());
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

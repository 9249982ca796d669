#pragma once

#include <QGuiApplication>
#include <QPointF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QWheelEvent>
#include <QtTest>

namespace velto::test {

// Turns the mouse wheel `steps` notches down over the centre of `over`, as a user would,
// once an opening transition has stopped moving it. False when it never came to rest.
inline bool wheelDown(QQuickItem *over, int steps)
{
    QQuickWindow *window = over ? over->window() : nullptr;
    if (!window)
        return false;
    QPointF before(-1, -1);
    const bool settled = QTest::qWaitFor([&] {
        const QPointF now = over->mapToScene({over->width() / 2, over->height() / 2});
        const bool same = now == before;
        before = now;
        return same;
    });
    if (!settled)
        return false;
    // Stamped as a wheel's notches come, a few tens of milliseconds apart: a view works out
    // how fast to scroll from the time between them, and unstamped events all look simultaneous.
    static ulong stamp = 1000;
    for (int i = 0; i < steps; ++i) {
        const QPointF at = over->mapToScene({over->width() / 2, over->height() / 2});
        QWheelEvent wheel(at, window->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        wheel.setTimestamp(stamp += 40);
        QGuiApplication::sendEvent(window, &wheel);
    }
    return true;
}

// Whether the whole of `target` lies inside the visible part of `viewport` (to within a
// pixel: a view scrolled to its end meets its last item's edge, give or take rounding).
inline bool wholeInView(QQuickItem *target, QQuickItem *viewport)
{
    const QRectF view =
        viewport->mapRectToScene(QRectF(0, 0, viewport->width(), viewport->height())).adjusted(-1, -1, 1, 1);
    return view.contains(target->mapRectToScene(QRectF(0, 0, target->width(), target->height())));
}

} // namespace velto::test

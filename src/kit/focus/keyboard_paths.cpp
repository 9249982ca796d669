#include "keyboard_paths.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

namespace velto {

namespace {

// Room kept between a scrolled-to item and the view's edge, so its focus ring shows.
constexpr qreal kScrollMargin = 8;

bool isEnter(const QKeyEvent *key)
{
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
           (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// A push button: on check boxes, switches and choices (buttons that declare
// `property bool choice: true`) Space picks, and Enter stays the form's.
bool isPushButton(const QQuickItem *item)
{
    return item && item->inherits("QQuickAbstractButton") && !item->property("checkable").toBool() &&
           !item->property("choice").toBool();
}

void press(QQuickItem *button)
{
    // Space is the key Qt Quick's buttons click on: pressed, released, clicked and any
    // action they carry run as for a click.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(button, &down);
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(button, &up);
}

// The new content position along one axis that shows [from, to] in a view of `size`
// scrolled to `at`, kept inside [lowest, highest].
qreal reveal(qreal at, qreal size, qreal from, qreal to, qreal lowest, qreal highest)
{
    qreal next = at;
    if (to - from + 2 * kScrollMargin > size || from - kScrollMargin < at)
        next = from - kScrollMargin;
    else if (to + kScrollMargin > at + size)
        next = to + kScrollMargin - size;
    return std::clamp(next, lowest, std::max(lowest, highest));
}

bool scrollFlickable(QQuickItem *flickable, QQuickItem *item)
{
    auto *content = flickable->property("contentItem").value<QQuickItem *>();
    if (!content)
        return false;
    const QRectF shown = item->mapRectToItem(content, item->boundingRect());
    bool moved = false;
    const auto axis = [&](const char *position, qreal size, const char *origin, const char *extent, const char *before,
                          const char *after, qreal from, qreal to) {
        const qreal at = flickable->property(position).toReal();
        const qreal lowest = flickable->property(origin).toReal() - flickable->property(before).toReal();
        const qreal highest = flickable->property(origin).toReal() + flickable->property(extent).toReal() +
                              flickable->property(after).toReal() - size;
        const qreal next = reveal(at, size, from, to, lowest, highest);
        if (!qFuzzyCompare(next + 1, at + 1)) {
            flickable->setProperty(position, next);
            moved = true;
        }
    };
    if (flickable->property("contentHeight").toReal() > flickable->height())
        axis("contentY", flickable->height(), "originY", "contentHeight", "topMargin", "bottomMargin", shown.top(),
             shown.bottom());
    if (flickable->property("contentWidth").toReal() > flickable->width())
        axis("contentX", flickable->width(), "originX", "contentWidth", "leftMargin", "rightMargin", shown.left(),
             shown.right());
    return moved;
}

} // namespace

void KeyboardPaths::install()
{
    static QPointer<KeyboardPaths> installed;
    if (installed || !QCoreApplication::instance())
        return;
    installed = new KeyboardPaths(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(installed);
}

bool KeyboardPaths::scrollIntoView(QQuickItem *item)
{
    bool moved = false;
    for (QQuickItem *around = item ? item->parentItem() : nullptr; around; around = around->parentItem()) {
        if (around->inherits("QQuickFlickable"))
            moved = scrollFlickable(around, item) || moved;
    }
    return moved;
}

bool KeyboardPaths::eventFilter(QObject *watched, QEvent *event)
{
    // Keys reach the window first, then its items: acting at the window sees every key once.
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *window = qobject_cast<QQuickWindow *>(watched);
    if (!window)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);

    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
        // Once the focus has moved.
        QMetaObject::invokeMethod(
            this,
            [window = QPointer<QQuickWindow>(window)] {
                if (window)
                    scrollIntoView(window->activeFocusItem());
            },
            Qt::QueuedConnection);
        return false;
    }

    QPointer<QQuickItem> focused = window->activeFocusItem();
    if (!isEnter(key) || !isPushButton(focused))
        return false;
    // A focused button owns Enter, as on every desktop: its own key handling answers
    // first, else it is pressed. The forms and panels around it never see that Enter.
    key->accept();
    QCoreApplication::sendEvent(focused, key);
    if (!key->isAccepted() && focused && focused->isEnabled() && !key->isAutoRepeat())
        press(focused);
    return true;
}

} // namespace velto

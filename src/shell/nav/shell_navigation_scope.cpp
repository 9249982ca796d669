/*
 * Answers whether an item lies within a scope by walking up its visual parents. The attached
 * object stores that answer for its item and signals only when it flips.
 */
#include "shell_navigation_scope.h"

namespace velto {

ShellNavigationScope::ShellNavigationScope(QQuickItem *parent) : QQuickItem(parent) {}

bool ShellNavigationScope::of(const QQuickItem *item)
{
    for (const QQuickItem *it = item; it; it = it->parentItem()) {
        if (qobject_cast<const ShellNavigationScope *>(it))
            return true;
    }
    return false;
}

ShellNavigationScopeAttached *ShellNavigationScope::qmlAttachedProperties(QObject *object)
{
    // Parented to the object it is attached to, and so destroyed with it.
    return new ShellNavigationScopeAttached(object);
}

ShellNavigationScopeAttached::ShellNavigationScopeAttached(QObject *object)
    : QObject(object), m_item(qobject_cast<QQuickItem *>(object))
{
    // An object that is not a visual item leaves m_item null, and inside stays false.
    if (m_item)
        connect(m_item, &QQuickItem::parentChanged, this, &ShellNavigationScopeAttached::update);
    update();
}

void ShellNavigationScopeAttached::update()
{
    const bool inside = ShellNavigationScope::of(m_item);
    if (inside == m_inside)
        return;
    m_inside = inside;
    emit insideChanged();
}

} // namespace velto

#pragma once

#include <QObject>
#include <QQuickItem>

// Finds a named object among QObject children and visual children alike: popups,
// loaded pages, stack items and repeaters are reachable only one way or the other.
inline QObject *findNamed(QObject *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    auto *rootItem = qobject_cast<QQuickItem *>(root);
    for (QObject *child : root->children()) {
        // A visual child is walked below, once: walking it both ways doubles the work
        // at every level of a deep tree.
        if (auto *childItem = qobject_cast<QQuickItem *>(child); childItem && rootItem &&
                                                                  childItem->parentItem() == rootItem)
            continue;
        if (QObject *hit = findNamed(child, name))
            return hit;
    }
    if (auto *item = rootItem) {
        for (QQuickItem *child : item->childItems()) {
            if (QObject *hit = findNamed(child, name))
                return hit;
        }
    }
    return nullptr;
}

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
    for (QObject *child : root->children()) {
        if (QObject *hit = findNamed(child, name))
            return hit;
    }
    if (auto *item = qobject_cast<QQuickItem *>(root)) {
        for (QQuickItem *child : item->childItems()) {
            if (QObject *hit = findNamed(child, name))
                return hit;
        }
    }
    return nullptr;
}

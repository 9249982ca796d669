#pragma once

#include <QObject>
#include <QQuickItem>
#include <QSet>

namespace findnamed {

inline QObject *findNamed(QObject *root, const QString &name, QSet<QObject *> &seen)
{
    if (!root || seen.contains(root))
        return nullptr;
    // Most objects are reachable both ways: searched once, the work grows with the tree,
    // not with two to the power of its depth.
    seen.insert(root);
    if (root->objectName() == name)
        return root;
    for (QObject *child : root->children()) {
        if (QObject *hit = findNamed(child, name, seen))
            return hit;
    }
    if (auto *item = qobject_cast<QQuickItem *>(root)) {
        for (QQuickItem *child : item->childItems()) {
            if (QObject *hit = findNamed(child, name, seen))
                return hit;
        }
    }
    return nullptr;
}

} // namespace findnamed

// Finds a named object among QObject children and visual children alike: popups,
// loaded pages, stack items and repeaters are reachable only one way or the other.
inline QObject *findNamed(QObject *root, const QString &name)
{
    QSet<QObject *> seen;
    return findnamed::findNamed(root, name, seen);
}

// How many visual items under `root` (itself included) are named with `prefix`: the
// delegates a block made, shown or not.
inline int countNamedWithPrefix(QQuickItem *root, const QString &prefix)
{
    if (!root)
        return 0;
    int n = root->objectName().startsWith(prefix) ? 1 : 0;
    for (QQuickItem *child : root->childItems())
        n += countNamedWithPrefix(child, prefix);
    return n;
}

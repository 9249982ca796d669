#pragma once

// Whether a page is whole in the frame being shown: every item it shows exists and is laid
// out, whatever its entrance opacity. A first frame that shows the background while parts
// of the page are still to be made (a loader not yet loaded, a picture not yet decoded, the
// sign-in page's illustration panel not yet made) flatters the start: the benchmarks stop
// their clocks at the first whole frame instead.

#include <QQuickItem>
#include <QUrl>
#include <QVariant>

namespace pagewhole {

// The shown parts of item are made: an active loader holds its item, a picture with a
// source is decoded (or failed), and each shown child is whole in turn.
inline bool shownPartsMade(const QQuickItem *item)
{
    if (item->inherits("QQuickLoader") && item->property("active").toBool() &&
        !item->property("item").value<QObject *>())
        return false;
    if (item->inherits("QQuickImage") && !item->property("source").toUrl().isEmpty()) {
        const int status = item->property("status").toInt(); // Null, Ready, Loading, Error
        if (status == 0 || status == 2)
            return false;
    }
    const QList<QQuickItem *> children = item->childItems();
    for (const QQuickItem *child : children) {
        if (child->isVisible() && !shownPartsMade(child))
            return false;
    }
    return true;
}

inline const QQuickItem *shownItem(const QQuickItem *root, const QString &name)
{
    if (root->objectName() == name)
        return root;
    const QList<QQuickItem *> children = root->childItems();
    for (const QQuickItem *child : children) {
        if (const QQuickItem *hit = shownItem(child, name))
            return hit;
    }
    return nullptr;
}

// The sign-in page (and the account pages sharing its frame) shows its illustration panel
// on a wide window; the frame makes it after its first frame, which must not count.
inline bool authIllustrationMade(const QQuickItem *page)
{
    const QQuickItem *loader = shownItem(page, QStringLiteral("authIllustration"));
    const QQuickItem *frame = loader ? loader->parentItem() : nullptr;
    while (frame && !frame->property("widthClass").isValid())
        frame = frame->parentItem();
    if (!frame || frame->property("widthClass").toString() != QLatin1String("wide"))
        return true;
    return loader->property("item").value<QObject *>() != nullptr;
}

inline bool whole(const QQuickItem *page)
{
    return page && page->isVisible() && page->width() > 0 && page->height() > 0 && shownPartsMade(page) &&
           authIllustrationMade(page);
}

} // namespace pagewhole

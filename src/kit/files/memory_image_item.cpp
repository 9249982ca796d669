/*
 * Paints a QImage stretched over the whole item; a new image also sets the implicit size from its
 * pixels and asks for a repaint.
 */
#include "memory_image_item.h"

#include <QPainter>

namespace velto {

MemoryImageItem::MemoryImageItem(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void MemoryImageItem::setImage(const QImage &image)
{
    m_image = image;
    setImplicitSize(image.width(), image.height());
    emit imageChanged();
    update();
}

void MemoryImageItem::paint(QPainter *painter)
{
    if (m_image.isNull())
        return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(QRectF(0, 0, width(), height()), m_image);
}

} // namespace velto

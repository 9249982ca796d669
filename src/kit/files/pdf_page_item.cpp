/*
 * Renders one page into an image that is kept between repaints and drawn over the whole item. A
 * change of document, page or load status drops that image and resets the implicit size, and
 * paint() makes a new one when the pixel size no longer fits.
 */
#include "pdf_page_item.h"

#include <QPainter>
#include <QPdfDocument>
#include <QQuickWindow>

namespace velto {

PdfPageItem::PdfPageItem(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setFillColor(Qt::white);
}

void PdfPageItem::setDocument(QPdfDocument *document)
{
    if (m_document == document)
        return;
    if (m_document)
        disconnect(m_document, nullptr, this, nullptr);
    m_document = document;
    if (m_document)
        connect(m_document, &QPdfDocument::statusChanged, this, &PdfPageItem::relayout);
    relayout();
}

void PdfPageItem::setPage(int page)
{
    if (m_page == page)
        return;
    m_page = page;
    relayout();
}

QSizeF PdfPageItem::pageSize() const
{
    return m_document ? m_document->pagePointSize(m_page) : QSizeF();
}

void PdfPageItem::relayout()
{
    m_rendered = QImage();
    const QSizeF points = pageSize();
    // A point is 1/72 inch, so a page of 600 by 840 points becomes 800 by 1120.
    setImplicitSize(points.width() * 96.0 / 72.0, points.height() * 96.0 / 72.0);
    emit pageChanged();
    update();
}

void PdfPageItem::paint(QPainter *painter)
{
    if (!m_document || m_document->status() != QPdfDocument::Status::Ready || width() <= 0 || height() <= 0)
        return;
    // Rendered in device pixels to stay sharp: 400 by 600 at ratio 2 needs 800 by 1200.
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QSize wanted = (QSizeF(width(), height()) * ratio).toSize();
    if (m_rendered.size() != wanted)
        m_rendered = m_document->render(m_page, wanted);
    painter->drawImage(QRectF(0, 0, width(), height()), m_rendered);
}

} // namespace velto

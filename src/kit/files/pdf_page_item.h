#pragma once

#include <QImage>
#include <QPdfDocument>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace velto {

// One page of a PDF document held in memory, rendered at the item's size.
// QML: document (a QPdfDocument), page; pageSize is the page's size in points (implicit size at 96 dpi).
class PdfPageItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *document READ documentObject WRITE setDocumentObject NOTIFY pageChanged)
    Q_PROPERTY(int page READ page WRITE setPage NOTIFY pageChanged)
    Q_PROPERTY(QSizeF pageSize READ pageSize NOTIFY pageChanged)

public:
    explicit PdfPageItem(QQuickItem *parent = nullptr);

    QPdfDocument *document() const { return m_document; }
    void setDocument(QPdfDocument *document);
    QObject *documentObject() const { return m_document; }
    void setDocumentObject(QObject *document) { setDocument(qobject_cast<QPdfDocument *>(document)); }
    int page() const { return m_page; }
    void setPage(int page);
    QSizeF pageSize() const;
    void paint(QPainter *painter) override;

signals:
    void pageChanged();

private:
    void relayout();

    QPointer<QPdfDocument> m_document;
    int m_page = 0;
    QImage m_rendered;
};

} // namespace velto

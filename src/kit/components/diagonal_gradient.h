#pragma once

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <atomic>
#include <memory>

namespace velto {

// A linear gradient over the whole item along the line from its top-left corner to its
// bottom-right one, three stops (start, middle, end) at 0, 0.5 and 1, laid over an opaque
// `color`; a stop may be translucent. The look is a Shape's LinearGradient of the same
// line over a rectangle of that colour.
//
// Why not a Shape: the software renderer (offscreen, and wherever there is no GPU) paints a
// Shape's gradient with QPainter on every frame, over the whole window, and again under
// every region an item above it dirties. This item makes its picture only when its size,
// the window's pixel ratio or a colour changes (with the software renderer, when it is
// next painted); each frame only copies that picture.
//
// QML:
//   color                            the opaque colour beneath the gradient (white)
//   startColor, middleColor, endColor  the stops (transparent)
class DiagonalGradient : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged FINAL)
    Q_PROPERTY(QColor startColor READ startColor WRITE setStartColor NOTIFY startColorChanged FINAL)
    Q_PROPERTY(QColor middleColor READ middleColor WRITE setMiddleColor NOTIFY middleColorChanged FINAL)
    Q_PROPERTY(QColor endColor READ endColor WRITE setEndColor NOTIFY endColorChanged FINAL)

public:
    explicit DiagonalGradient(QQuickItem *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    QColor startColor() const { return m_stops[0]; }
    void setStartColor(const QColor &color);
    QColor middleColor() const { return m_stops[1]; }
    void setMiddleColor(const QColor &color);
    QColor endColor() const { return m_stops[2]; }
    void setEndColor(const QColor &color);

    // How many times the picture has been made (a picture is made only when needed).
    int pictures() const { return *m_pictures; }

    // The picture at `pixels` device pixels: opaque, one colour per pixel centre.
    static QImage picture(QSize pixels, const QColor &base, const QColor &start, const QColor &middle,
                          const QColor &end);

signals:
    void colorChanged();
    void startColorChanged();
    void middleColorChanged();
    void endColorChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *data) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    bool setStop(int index, const QColor &color);
    void repaint();

    QColor m_color = Qt::white;
    QColor m_stops[3] = {Qt::transparent, Qt::transparent, Qt::transparent};
    bool m_stale = true;
    std::shared_ptr<std::atomic_int> m_pictures = std::make_shared<std::atomic_int>(0); // counted by the node
};

} // namespace velto

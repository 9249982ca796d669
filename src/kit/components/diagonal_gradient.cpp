#include "diagonal_gradient.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRenderNode>
#include <QSGRendererInterface>
#include <QtMath>

#include <cstring>
#include <vector>

namespace velto {

namespace {

// One stop, its colour premultiplied by its alpha (channels 0 to 1).
struct Premultiplied
{
    float r, g, b, a;
};

Premultiplied premultiplied(const QColor &color)
{
    const QColor rgb = color.toRgb();
    const auto a = float(rgb.alphaF());
    return {float(rgb.redF()) * a, float(rgb.greenF()) * a, float(rgb.blueF()) * a, a};
}

// The colour at `t` (0 to 1) along the stops, laid over `base`. Stops mix premultiplied,
// as QPainter mixes a gradient's stops.
QRgb colourAt(float t, const Premultiplied (&stops)[3], const Premultiplied &base)
{
    t = qBound(0.0f, t, 1.0f);
    const int from = t < 0.5f ? 0 : 1;
    const float f = t * 2 - float(from);
    const Premultiplied &p = stops[from];
    const Premultiplied &q = stops[from + 1];
    const float a = p.a + (q.a - p.a) * f;
    const auto channel = [&](float pc, float qc, float bc) {
        return qBound(0, int((pc + (qc - pc) * f + bc * (1 - a)) * 255.0f + 0.5f), 255);
    };
    return qRgb(channel(p.r, q.r, base.r), channel(p.g, q.g, base.g), channel(p.b, q.b, base.b));
}

} // namespace

DiagonalGradient::DiagonalGradient(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void DiagonalGradient::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    repaint();
    emit colorChanged();
}

bool DiagonalGradient::setStop(int index, const QColor &color)
{
    if (m_stops[index] == color)
        return false;
    m_stops[index] = color;
    repaint();
    return true;
}

void DiagonalGradient::setStartColor(const QColor &color)
{
    if (setStop(0, color))
        emit startColorChanged();
}

void DiagonalGradient::setMiddleColor(const QColor &color)
{
    if (setStop(1, color))
        emit middleColorChanged();
}

void DiagonalGradient::setEndColor(const QColor &color)
{
    if (setStop(2, color))
        emit endColorChanged();
}

void DiagonalGradient::repaint()
{
    m_stale = true;
    update();
}

// Pixel (x, y)'s centre lies at t = ((x + 0.5) w + (y + 0.5) h) / (w² + h²) along the
// line (0, 0)-(w, h): linear in x and y, so along the longer side each line of pixels is
// the first one moved on by y h / w pixels. One strip of colours, long enough for the last
// line, gives every line: on a landscape picture a row is one copy out of it (the shift
// rounded to a whole pixel moves t by at most w / 2 (w² + h²), well under a colour step).
QImage DiagonalGradient::picture(QSize pixels, const QColor &base, const QColor &start, const QColor &middle,
                                 const QColor &end)
{
    if (pixels.isEmpty())
        return {};
    QImage image(pixels, QImage::Format_RGB32);
    const Premultiplied stops[3] = {premultiplied(start), premultiplied(middle), premultiplied(end)};
    const Premultiplied under = premultiplied(QColor(base.toRgb().rgb())); // opaque

    const bool rows = pixels.width() >= pixels.height();
    const int along = rows ? pixels.width() : pixels.height(); // the strip's direction
    const int across = rows ? pixels.height() : pixels.width();
    const double length = double(along) * along + double(across) * across;
    const double step = double(across) / along; // shift per line, at most 1
    const int strip = along + qCeil((across - 1) * step) + 1;
    std::vector<QRgb> colours(static_cast<size_t>(strip));
    for (int k = 0; k < strip; ++k)
        colours[size_t(k)] = colourAt(float(((k + 0.5) * along + 0.5 * across) / length), stops, under);

    if (rows) {
        for (int y = 0; y < pixels.height(); ++y)
            std::memcpy(image.scanLine(y), colours.data() + qRound(y * step), size_t(along) * sizeof(QRgb));
    } else {
        std::vector<int> shift(static_cast<size_t>(pixels.width()));
        for (int x = 0; x < pixels.width(); ++x)
            shift[size_t(x)] = qRound(x * step);
        for (int y = 0; y < pixels.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < pixels.width(); ++x)
                line[x] = colours[size_t(y + shift[size_t(x)])];
        }
    }
    return image;
}

namespace {

// What a picture is made of.
struct PictureKey
{
    QSize pixels;
    QColor base, start, middle, end;
    bool operator==(const PictureKey &) const = default;
};

QImage pictureOf(const PictureKey &key)
{
    return DiagonalGradient::picture(key.pixels, key.base, key.start, key.middle, key.end);
}

// The software renderer's node: the picture is made when the node is first painted, not
// when the scene is synchronised. The renderer paints no node while its opacity is 0, so
// a page that enters by fading in (the sign-in page's first frames) makes no picture, and
// no window-sized memory, before it shows.
class SoftwarePictureNode : public QSGRenderNode
{
public:
    SoftwarePictureNode(QQuickWindow *window, std::shared_ptr<std::atomic_int> made)
        : m_window(window), m_made(std::move(made))
    {
    }

    void set(const PictureKey &key, QSizeF size)
    {
        m_key = key;
        m_size = size;
        markDirty(DirtyMaterial);
    }

    void render(const RenderState *state) override
    {
        if (m_picture.isNull() || m_madeFor != m_key) {
            m_picture = pictureOf(m_key);
            m_picture.setDevicePixelRatio(m_key.pixels.width() / m_size.width());
            m_madeFor = m_key;
            ++*m_made;
        }
        auto *painter = static_cast<QPainter *>(
            m_window->rendererInterface()->getResource(m_window, QSGRendererInterface::PainterResource));
        const QRegion *clip = state->clipRegion();
        if (clip && !clip->isEmpty())
            painter->setClipRegion(*clip, Qt::ReplaceClip); // before the transform
        painter->setTransform(matrix()->toTransform());
        painter->setOpacity(inheritedOpacity());
        painter->drawImage(QRectF(QPointF(), m_size), m_picture);
    }

    StateFlags changedStates() const override { return {}; }
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return {QPointF(), m_size}; }

private:
    QQuickWindow *m_window;
    std::shared_ptr<std::atomic_int> m_made;
    PictureKey m_key;
    PictureKey m_madeFor;
    QSizeF m_size;
    QImage m_picture; // the one window-sized copy
};

} // namespace

QSGNode *DiagonalGradient::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    const qreal ratio = window()->effectiveDevicePixelRatio();
    const PictureKey key{QSize(qCeil(width() * ratio), qCeil(height() * ratio)), m_color, m_stops[0], m_stops[1],
                         m_stops[2]};
    if (key.pixels.isEmpty()) {
        delete old;
        return nullptr;
    }
    if (window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
        auto *node = static_cast<SoftwarePictureNode *>(old);
        if (!node)
            node = new SoftwarePictureNode(window(), m_pictures);
        node->set(key, size());
        return node;
    }
    // On a GPU the picture is a texture, made as the scene is synchronised.
    auto *node = static_cast<QSGImageNode *>(old);
    if (!node) {
        node = window()->createImageNode();
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Nearest);
        m_stale = true;
    }
    if (m_stale || node->texture()->textureSize() != key.pixels) {
        node->setTexture(window()->createTextureFromImage(pictureOf(key), QQuickWindow::TextureIsOpaque));
        m_stale = false;
        ++*m_pictures;
    }
    node->setRect(boundingRect());
    return node;
}

void DiagonalGradient::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

void DiagonalGradient::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemDevicePixelRatioHasChanged)
        update();
}

} // namespace velto

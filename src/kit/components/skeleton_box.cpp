#include "skeleton_box.h"

#include "theme.h"

#include <QAbstractAnimation>
#include <QCache>
#include <QCoreApplication>
#include <QImage>
#include <QLinearGradient>
#include <QMutex>
#include <QPainter>
#include <QPointer>
#include <QQuickWindow>

#include <algorithm>
#include <cmath>

namespace velto {

namespace {

constexpr int kSweepMs = 1200;

// What a box of one size, radius and pair of colours copies on each repaint, in device
// pixels: the sweep's colours along twice its width (base, highlight, base over the first
// width, base beyond), of which a repaint shows the `width` pixels from the band's place;
// and the coverage of its rounded ends, the left end beside the right.
struct Pictures
{
    QImage sweep;
    QImage ends;
    int left = 0, right = 0; // the ends' widths
};

struct PicturesKey
{
    int width, height, radius; // radius in hundredths of a pixel
    QRgb base, highlight;
    bool operator==(const PicturesKey &) const = default;
};

size_t qHash(const PicturesKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.width, key.height, key.radius, key.base, key.highlight);
}

Pictures makePictures(int w, int h, qreal radius, const QColor &base, const QColor &highlight)
{
    Pictures p;
    p.sweep = QImage(2 * w, h, QImage::Format_ARGB32_Premultiplied);
    QLinearGradient sweep(0, 0, w, 0);
    sweep.setColorAt(0, base);
    sweep.setColorAt(0.5, highlight);
    sweep.setColorAt(1, base);
    QPainter(&p.sweep).fillRect(p.sweep.rect(), sweep); // padded beyond its end: the base

    // Every pixel the rounded outline crosses lies within ceil(radius) of the left or the
    // right edge; where the ends would overlap (a pill), they split the box between them.
    const int c = int(std::ceil(radius));
    p.left = std::min(c, w / 2);
    p.right = std::min(c, w - p.left);
    if (p.left + p.right == 0)
        return p;
    p.ends = QImage(p.left + p.right, h, QImage::Format_ARGB32_Premultiplied);
    p.ends.fill(Qt::transparent);
    QPainter painter(&p.ends);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    // The whole box drawn twice, shifted by whole pixels so that each end lands in its
    // place here: the same coverage as the box drawn at once.
    painter.setClipRect(0, 0, p.left, h);
    painter.drawRoundedRect(QRectF(0, 0, w, h), radius, radius);
    painter.setClipRect(p.left, 0, p.right, h);
    painter.drawRoundedRect(QRectF(p.left + p.right - w, 0, w, h), radius, radius);
    return p;
}

// Boxes paint on the render thread of their window, one such thread a window on a display.
QMutex picturesLock;

// The pictures to copy from; valid while `picturesLock` is held.
const Pictures &picturesFor(int w, int h, qreal radius, const SemanticColors &colors)
{
    // A few sizes a skeleton (the order detail's, the largest, about 6 MB at 1280 px), a set
    // per theme, kept by their bytes: a window resized over a skeleton whose boxes fill its
    // width makes a set for each width, and the oldest go.
    static QCache<PicturesKey, Pictures> cache(32 * 1024 * 1024);
    static Pictures oversized; // a box too large for the cache: its latest pictures alone
    const PicturesKey key{w, h, qRound(radius * 100), colors.skeletonBase.rgba(), colors.skeletonHighlight.rgba()};
    if (const Pictures *cached = cache.object(key))
        return *cached;
    auto *made = new Pictures(makePictures(w, h, radius, colors.skeletonBase, colors.skeletonHighlight));
    const qsizetype bytes = made->sweep.sizeInBytes() + made->ends.sizeInBytes();
    if (bytes > cache.maxCost()) {
        oversized = std::move(*made);
        delete made;
        return oversized;
    }
    cache.insert(key, made, bytes);
    return *made;
}

} // namespace

// The one animation every shown box reads: a box's phase is the time since its own start,
// taken from this clock when it was shown, so each box still sweeps from the centre from the
// moment it appears.
class ShimmerClock : public QAbstractAnimation
{
public:
    static ShimmerClock *instance()
    {
        if (!s_clock)
            s_clock = new ShimmerClock(QCoreApplication::instance());
        return s_clock;
    }
    // The clock if it is still there (not once the application has gone).
    static ShimmerClock *existing() { return s_clock; }

    int duration() const override { return -1; }

    void add(SkeletonBox *box)
    {
        box->m_startMs = state() == Running ? currentTime() : 0;
        m_boxes.append(box);
        if (state() != Running)
            start();
    }

    void remove(SkeletonBox *box)
    {
        m_boxes.removeOne(box);
        if (m_boxes.isEmpty())
            stop();
    }

protected:
    void updateCurrentTime(int elapsedMs) override
    {
        // By index: a box hidden while the others advance leaves the list at once.
        for (qsizetype i = 0; i < m_boxes.size(); ++i)
            m_boxes.at(i)->advance(elapsedMs);
    }

private:
    explicit ShimmerClock(QObject *parent) : QAbstractAnimation(parent)
    {
        connect(Theme::instance(), &Theme::themeChanged, this, [this] {
            for (SkeletonBox *box : std::as_const(m_boxes))
                box->repaint();
        });
    }

    static inline QPointer<ShimmerClock> s_clock;
    QList<SkeletonBox *> m_boxes;
};

SkeletonBox::SkeletonBox(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setObjectName(QStringLiteral("skeletonBox"));
    setImplicitSize(100, 12);
    setAntialiasing(true);
}

SkeletonBox::~SkeletonBox()
{
    if (ShimmerClock *clock = ShimmerClock::existing(); clock && m_shimmering)
        clock->remove(this);
}

void SkeletonBox::setRadius(qreal radius)
{
    if (qFuzzyCompare(m_radius, radius))
        return;
    m_radius = radius;
    repaint();
    emit radiusChanged();
}

void SkeletonBox::setPhase(qreal phase)
{
    if (m_phase == phase)
        return;
    m_phase = phase;
    repaint();
    emit phaseChanged();
}

void SkeletonBox::advance(int elapsedMs)
{
    const qreal phase = qreal((elapsedMs - m_startMs) % kSweepMs) / kSweepMs;
    if (m_phase == phase)
        return;
    m_phase = phase;
    emit phaseChanged();
    // A band moved by less than a pixel looks the same; a box outside the window is not seen.
    if (bandOffset() == m_paintedOffset || !window())
        return;
    const QRectF shown = mapRectToScene(QRectF(0, 0, width(), height()));
    if (!shown.intersects(QRectF(QPointF(0, 0), window()->size())))
        return;
    repaint();
}

int SkeletonBox::bandOffset() const
{
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const int w = qRound(width() * dpr);
    return std::clamp(int(std::lround(m_phase * w)), 0, w);
}

void SkeletonBox::repaint()
{
    m_paintedOffset = bandOffset();
    update();
}

void SkeletonBox::paint(QPainter *painter)
{
    // Pixels are copied in the device's own: the painter's scaling taken out where it is
    // one (a rotated box keeps it, and has its pictures transformed).
    const QTransform toDevice = painter->transform();
    const bool scaledOnly = toDevice.type() <= QTransform::TxScale;
    const qreal sx = scaledOnly ? toDevice.m11() : 1.0;
    const qreal sy = scaledOnly ? toDevice.m22() : 1.0;
    const int w = qRound(width() * sx);
    const int h = qRound(height() * sy);
    if (w <= 0 || h <= 0)
        return;
    ++m_repaints;
    // Corners past half the box's side would not fit: they make a pill.
    const qreal radius = std::clamp(m_radius * std::min(sx, sy), 0.0, std::min(w, h) / 2.0);
    const QMutexLocker lock(&picturesLock);
    const Pictures &p = picturesFor(w, h, radius, Theme::instance()->colors());
    // The sweep's line runs from -t*w to (1 - t)*w across the box: the box shows the
    // sweep's pixels from t*w on.
    const int offset = std::clamp(int(std::lround(m_phase * w)), 0, w);

    painter->save();
    if (scaledOnly)
        painter->setTransform(QTransform::fromTranslate(toDevice.dx(), toDevice.dy()));
    else
        painter->scale(width() / w, height() / h);
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    painter->drawImage(QPoint(0, 0), p.sweep, QRect(offset, 0, w, h));
    if (!p.ends.isNull()) {
        painter->setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter->drawImage(QPoint(0, 0), p.ends, QRect(0, 0, p.left, h));
        painter->drawImage(QPoint(w - p.right, 0), p.ends, QRect(p.left, 0, p.right, h));
    }
    painter->restore();
}

void SkeletonBox::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickPaintedItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged)
        runWhileShown(window());
    else if (change == ItemSceneChange)
        runWhileShown(data.window);
}

void SkeletonBox::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        repaint();
}

void SkeletonBox::runWhileShown(const QQuickWindow *shownIn)
{
    const bool shown = isVisible() && shownIn;
    if (shown == m_shimmering)
        return;
    m_shimmering = shown;
    if (shown) {
        // A new sweep from the centre (a box shown again drops the picture it was hidden with).
        m_phase = 0;
        repaint();
        ShimmerClock::instance()->add(this);
    } else if (ShimmerClock *clock = ShimmerClock::existing()) {
        clock->remove(this);
    }
}

} // namespace velto

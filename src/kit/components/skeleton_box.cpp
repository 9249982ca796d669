#include "skeleton_box.h"

#include "theme.h"

#include <QLinearGradient>
#include <QPainter>

namespace velto {

namespace {
constexpr int kSweepMs = 1200;
}

SkeletonBox::SkeletonBox(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setObjectName(QStringLiteral("skeletonBox"));
    setImplicitSize(100, 12);
    setAntialiasing(true);
    m_sweep.setStartValue(0.0);
    m_sweep.setEndValue(1.0);
    m_sweep.setDuration(kSweepMs);
    m_sweep.setLoopCount(-1);
    connect(&m_sweep, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { setPhase(value.toReal()); });
    connect(Theme::instance(), &Theme::themeChanged, this, [this] { update(); });
}

void SkeletonBox::setRadius(qreal radius)
{
    if (qFuzzyCompare(m_radius, radius))
        return;
    m_radius = radius;
    update();
    emit radiusChanged();
}

void SkeletonBox::setPhase(qreal phase)
{
    if (m_phase == phase)
        return;
    m_phase = phase;
    update();
    emit phaseChanged();
}

void SkeletonBox::paint(QPainter *painter)
{
    const qreal w = width();
    if (w <= 0 || height() <= 0)
        return;
    // Base, highlight, base at 0, 0.5 and 1 of a line that runs from -1 - 2t to 1 - 2t
    // across the box (-1 the left edge, 1 the right): in pixels from -t*w to (1 - t)*w,
    // the box's colour beyond it the base.
    const SemanticColors colors = Theme::instance()->colors();
    QLinearGradient sweep(-m_phase * w, 0, (1 - m_phase) * w, 0);
    sweep.setColorAt(0, colors.skeletonBase);
    sweep.setColorAt(0.5, colors.skeletonHighlight);
    sweep.setColorAt(1, colors.skeletonBase);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(sweep);
    painter->drawRoundedRect(QRectF(0, 0, w, height()), m_radius, m_radius);
}

void SkeletonBox::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickPaintedItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged)
        runWhileShown(window());
    else if (change == ItemSceneChange)
        runWhileShown(data.window);
}

void SkeletonBox::runWhileShown(const QQuickWindow *shownIn)
{
    if (isVisible() && shownIn) {
        if (m_sweep.state() != QAbstractAnimation::Running)
            m_sweep.start();
    } else {
        m_sweep.stop();
    }
}

} // namespace velto

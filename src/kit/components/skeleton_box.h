#pragma once

#include <QQuickPaintedItem>
#include <QVariantAnimation>
#include <QtQml/qqmlregistration.h>

namespace velto {

// A shimmering placeholder box of a first load. Size it with implicitWidth/implicitHeight
// (Layout.fillWidth for the full available width); `radius` is 6 unless set.
// A highlight band travels from the centre to the left and out, every 1200 ms, on the
// theme's skeleton colours. Each box runs its own animation while it is shown.
//
// One painted item in place of a rectangle, a gradient with its stops and an animation
// with their bindings: a list's skeleton holds 35 of these, and each frame it waits for
// its rows worked out every box's colours in JavaScript.
//
// QML:
//   radius  corner radius (6)
//   phase   0 to 1 over one sweep (the animation writes it; a test may too)
class SkeletonBox : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged FINAL)
    Q_PROPERTY(qreal phase READ phase WRITE setPhase NOTIFY phaseChanged FINAL)

public:
    explicit SkeletonBox(QQuickItem *parent = nullptr);

    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    qreal phase() const { return m_phase; }
    void setPhase(qreal phase);
    // The animation is running (the box is shown in a window).
    bool shimmering() const { return m_sweep.state() == QAbstractAnimation::Running; }

    void paint(QPainter *painter) override;

signals:
    void radiusChanged();
    void phaseChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    void runWhileShown(const QQuickWindow *shownIn);

    QVariantAnimation m_sweep;
    qreal m_radius = 6;
    qreal m_phase = 0;
};

} // namespace velto

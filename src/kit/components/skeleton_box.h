#pragma once

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace velto {

// A shimmering placeholder box of a first load. Size it with implicitWidth/implicitHeight
// (Layout.fillWidth for the full available width); `radius` is 6 unless set.
// A highlight band travels from the centre to the left and out, every 1200 ms, on the
// theme's skeleton colours. Each box keeps its own sweep from the moment it is shown, so
// boxes shown in the same frame shimmer in step.
//
// A list's skeleton holds 35 of these, repainted on every frame while it waits for its
// rows. So that a frame costs little, the boxes share one clock (one animation ticking, not
// one per box), a box repaints only when its band has moved by a whole pixel and it lies
// inside its window, and a repaint copies pixels made once per size and theme: the sweep's
// colours along twice the box's width, and the coverage of its rounded ends.
//
// QML:
//   radius  corner radius (6)
//   phase   0 to 1 over one sweep (the clock writes it; a test may too)
class SkeletonBox : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged FINAL)
    Q_PROPERTY(qreal phase READ phase WRITE setPhase NOTIFY phaseChanged FINAL)

public:
    explicit SkeletonBox(QQuickItem *parent = nullptr);
    ~SkeletonBox() override;

    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    qreal phase() const { return m_phase; }
    void setPhase(qreal phase);
    // The sweep is running (the box is shown in a window).
    bool shimmering() const { return m_shimmering; }
    // Repaints since the box was made: a frame whose band moved less than a pixel, or a
    // box outside its window, costs none.
    int repaints() const { return m_repaints; }

    void paint(QPainter *painter) override;

signals:
    void radiusChanged();
    void phaseChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    friend class ShimmerClock;
    void runWhileShown(const QQuickWindow *shownIn);
    // The clock's tick: `elapsedMs` since the clock started.
    void advance(int elapsedMs);
    // The band's place in device pixels at the present phase.
    int bandOffset() const;
    void repaint();

    qreal m_radius = 6;
    qreal m_phase = 0;
    int m_startMs = 0;        // the clock's time when this box's sweep began
    int m_paintedOffset = -1; // the band's place in the last repaint asked for; -1 none
    int m_repaints = 0;
    bool m_shimmering = false;
};

} // namespace velto

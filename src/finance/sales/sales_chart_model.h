#pragma once

#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QVariantAnimation;

namespace velto {

struct DailySales;

// The revenue trend of the sales report: which days are plotted, the axes' range, the
// smoothed curve and its dots in the plot's pixels, the axis labels, the three figures
// under the chart and the tooltip of the touched day. The view only draws what it says.
// A new set of days moves the curve and its dots from where they stood to their new
// places over 150 ms at a constant rate; the first set and a resize show at once.
//
// Properties for QML:
//   empty                    no day with a revenue: the card takes no space
//   count                    the plotted days (the last 30 of those with a revenue)
//   plotWidth, plotHeight    the plot's size in pixels, set by the view
//   linePath, areaPath       SVG paths of the curve and of the area under it (moving)
//   dots                     [{x, y}] per plotted day (moving)
//   gridLines                [y] of the dashed horizontal lines, bottom to top
//   gridPath                 the same lines as SVG path data
//   leftLabels               [{y, text}] at the grid lines ("₹12.5K")
//   bottomLabels             [{x, text}] the days shown under the plot ("7/3")
//   dotPlaces                [QPointF] each dot's place as fractions of the plot's width
//                            and height from its top left (moving, unchanged by a resize)
//   leftPlaces, bottomPlaces the labels as [{at, text}], `at` a fraction of the plot's
//                            height from the top or of its width from the left
//   areaShape                the area under the curve as SVG path data in a 1000 px square
//                            (moving): the view scales it to the plot
// A resize changes the pixel lists only: a view that scales the fractions keeps its items.
//   averageText, peakText    compact amounts without "₹"; ordersText the order count
//   touched                  the touched day's position, -1 when none
//   tooltipDate, tooltipAmount, tooltipOrders   its three lines ("7/3", "₹12.9K", "15 orders")
// Invokables: touchAt(x) (the nearest day, by horizontal distance, becomes the touched
// one), release() (a released tap or the pointer leaving: nothing touched), step(delta)
// (the keyboard's way: the touched day moves by `delta`, kept within the days; with none
// touched, a step forward touches the first day and a step back the last).
class SalesChartModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the sales report screen")
    Q_PROPERTY(bool empty READ empty NOTIFY pointsChanged)
    Q_PROPERTY(int count READ count NOTIFY pointsChanged)
    Q_PROPERTY(qreal plotWidth READ plotWidth WRITE setPlotWidth NOTIFY geometryChanged)
    Q_PROPERTY(qreal plotHeight READ plotHeight WRITE setPlotHeight NOTIFY geometryChanged)
    Q_PROPERTY(QString linePath READ linePath NOTIFY curveChanged)
    Q_PROPERTY(QString areaPath READ areaPath NOTIFY curveChanged)
    Q_PROPERTY(QVariantList dots READ dots NOTIFY curveChanged)
    Q_PROPERTY(QVariantList gridLines READ gridLines NOTIFY geometryChanged)
    Q_PROPERTY(QString gridPath READ gridPath NOTIFY geometryChanged)
    Q_PROPERTY(QVariantList leftLabels READ leftLabels NOTIFY geometryChanged)
    Q_PROPERTY(QVariantList bottomLabels READ bottomLabels NOTIFY geometryChanged)
    Q_PROPERTY(QVariantList dotPlaces READ dotPlaces NOTIFY placesChanged)
    Q_PROPERTY(QString areaShape READ areaShape NOTIFY placesChanged)
    Q_PROPERTY(QVariantList leftPlaces READ leftPlaces NOTIFY pointsChanged)
    Q_PROPERTY(QVariantList bottomPlaces READ bottomPlaces NOTIFY pointsChanged)
    Q_PROPERTY(QString averageText READ averageText NOTIFY pointsChanged)
    Q_PROPERTY(QString peakText READ peakText NOTIFY pointsChanged)
    Q_PROPERTY(QString ordersText READ ordersText NOTIFY pointsChanged)
    Q_PROPERTY(int touched READ touched NOTIFY touchedChanged)
    Q_PROPERTY(QString tooltipDate READ tooltipDate NOTIFY touchedChanged)
    Q_PROPERTY(QString tooltipAmount READ tooltipAmount NOTIFY touchedChanged)
    Q_PROPERTY(QString tooltipOrders READ tooltipOrders NOTIFY touchedChanged)

public:
    // The axes in data units: x from minX to maxX, y from minY to maxY with grid lines
    // `interval` apart.
    struct Range
    {
        double minX = 0, maxX = 1, minY = 0, maxY = 1, interval = 0.25;
    };
    struct Day
    {
        QString label; // the day's "d/M"
        double revenue = 0;
        qint64 orders = 0;
    };

    explicit SalesChartModel(QObject *parent = nullptr);
    ~SalesChartModel() override;

    // The report's days in the order received; the plotted ones are derived here.
    void setDays(const QList<DailySales> &days);
    const QList<Day> &plotted() const { return m_days; }
    Range range() const { return m_range; }

    // The range for these revenues. Bottom min(0.85 m, 1.15 m) and top max(1.15 M, 0.85 M),
    // so negative revenues stay inside; all zero gives [0, 1]; a single day sits in the
    // middle of [-0.5, 0.5].
    static Range rangeOf(const QList<double> &revenues);
    // Every how many days a bottom label shows: 1 up to 8 days, 2 up to 15, then 3.
    static int labelStep(int count);
    // The curve through `points` as SVG path data: cubic segments whose handles follow
    // the neighbours' slope, scaled by `smoothness`.
    static QString smoothPath(const QList<QPointF> &points, double smoothness);

    bool empty() const { return m_days.isEmpty(); }
    int count() const { return int(m_days.size()); }
    qreal plotWidth() const { return m_width; }
    void setPlotWidth(qreal width);
    qreal plotHeight() const { return m_height; }
    void setPlotHeight(qreal height);
    QString linePath() const { return m_linePath; }
    QString areaPath() const { return m_areaPath; }
    QVariantList dots() const;
    QVariantList gridLines() const;
    QString gridPath() const;
    QVariantList leftLabels() const;
    QVariantList bottomLabels() const;
    QVariantList dotPlaces() const;
    QString areaShape() const;
    QVariantList leftPlaces() const;
    QVariantList bottomPlaces() const;
    QString averageText() const;
    QString peakText() const;
    QString ordersText() const;
    int touched() const { return m_touched; }
    QString tooltipDate() const;
    QString tooltipAmount() const;
    QString tooltipOrders() const;

    // How long a new set of days takes to move into place, in ms (0: at once).
    void setAnimationDuration(int ms) { m_animationMs = ms; }
    bool animating() const;

    // The pixel position of a day once in place, and of a value on the vertical axis.
    QPointF pointAt(int position) const;
    // Where a day's dot is drawn now, on its way to pointAt().
    QPointF shownAt(int position) const;
    qreal yOf(double value) const;
    // The day nearest to `x` horizontally, -1 without days.
    Q_INVOKABLE int nearest(qreal x) const;
    Q_INVOKABLE void touchAt(qreal x);
    Q_INVOKABLE void release();
    Q_INVOKABLE void step(int delta);

signals:
    void pointsChanged();
    void geometryChanged();
    void curveChanged();
    void placesChanged();
    void touchedChanged();

private:
    void relayout();
    void redrawCurve();
    void setTouched(int position);
    // A day's place in the plot as fractions of its width and height (0, 0 bottom left).
    QPointF fractionAt(int position) const;
    // Where a day's dot is drawn now, as fractions (0, 0 bottom left).
    QPointF shownFractionAt(int position) const;

    QList<Day> m_days;
    Range m_range;
    qreal m_width = 0;
    qreal m_height = 0;
    QString m_linePath;
    QString m_areaPath;
    int m_touched = -1;
    // The moving curve: each day's fractions at the start and the end of the move.
    QList<QPointF> m_from;
    QList<QPointF> m_to;
    double m_progress = 1;
    int m_animationMs = 150;
    QVariantAnimation *m_animation = nullptr;
};

} // namespace velto

/*
 * Turns a series of daily revenues into places in a unit plot and derives the curve, labels,
 * figures and tooltip from them. setDays() is the way in: it rebuilds m_days, m_range, m_to and
 * m_from together, and the getters rely on these three lists having the same length. Pixel values
 * are those fractions times the plot's width and height, so a resize needs no new fractions.
 * During a move only m_progress changes: the curve and dots blend m_from into m_to, while labels
 * and touch use m_to, where the days come to rest.
 */
#include "sales_chart_model.h"

#include "display_format.h"
#include "lab_sales_report.h"

#include <QVariantAnimation>
#include <QVariantMap>
#include <QtNumeric>

#include <algorithm>
#include <cmath>
#include <limits>

namespace velto {

namespace {

constexpr int kMostDays = 30;
constexpr double kSmoothness = 0.3;
// Steps, not lines: the loops run from 0 to this number inclusive, which gives five lines and five
// labels.
constexpr int kGridSteps = 4;

QString number(qreal value)
{
    // Two decimals are finer than a pixel and keep the path text short.
    return QString::number(value, 'f', 2);
}

QString rupees(double value)
{
    return QStringLiteral("₹") + display_format::compact(value);
}

} // namespace

SalesChartModel::SalesChartModel(QObject *parent) : QObject(parent) {}

SalesChartModel::~SalesChartModel() = default;

void SalesChartModel::setDays(const QList<DailySales> &days)
{
    // Where the dots stand now: a new set of days moves on from there.
    QList<QPointF> from;
    // Must run before m_days and m_to are replaced, as it blends the old lists. A dot going from
    // 0.2 to 0.7 that is interrupted at progress 0.4 starts its next move at 0.4.
    for (int i = 0; i < m_days.size(); ++i)
        from.append(m_from.at(i) + (m_to.at(i) - m_from.at(i)) * m_progress);
    // Days without a revenue are left out without a gap; a revenue of 0 is a day.
    // Only the last 30 are plotted: walk back from the end, so a long series costs no more
    // than those. A revenue that is not a finite number is no revenue.
    QList<Day> kept;
    // The limit counts kept days, not visited ones: if 3 of the last 33 have no revenue, all 33
    // are visited and 30 are kept.
    for (auto d = days.crbegin(); d != days.crend() && kept.size() < kMostDays; ++d) {
        if (!d->revenue || !std::isfinite(*d->revenue))
            continue;
        kept.append(Day{d->formattedDate(), *d->revenue, d->orders.value_or(0)});
    }
    // The walk collected the last day first; positions must run in the order received.
    std::reverse(kept.begin(), kept.end());
    m_days = kept;
    QList<double> revenues;
    for (const Day &d : m_days)
        revenues.append(d.revenue);
    // fractionAt() divides by this range, so it has to be set before m_to is filled.
    m_range = rangeOf(revenues);
    m_to.clear();
    for (int i = 0; i < m_days.size(); ++i)
        m_to.append(fractionAt(i));
    // start() does nothing on a running animation, so a move under way is stopped to let the next
    // one begin at 0.
    if (m_animation)
        m_animation->stop();
    if (!from.isEmpty() && !m_to.isEmpty() && m_animationMs > 0) {
        // Days beyond the old ones start where the old curve ended.
        while (from.size() < m_to.size())
            from.append(from.last());
        // Old and new days are paired by position, not by date. With fewer new days the surplus
        // starts are dropped, so m_from matches m_to again.
        from.resize(m_to.size());
        m_from = from;
        m_progress = 0;
        if (!m_animation) {
            m_animation = new QVariantAnimation(this);
            m_animation->setStartValue(0.0);
            m_animation->setEndValue(1.0);
            // Neither pointsChanged nor geometryChanged is emitted per tick: labels and grid lines
            // don't depend on m_progress.
            connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
                m_progress = value.toDouble();
                redrawCurve();
                emit placesChanged();
            });
        }
        m_animation->setDuration(m_animationMs);
        m_animation->start();
    } else {
        m_from = m_to;
        m_progress = 1;
    }
    // A position beyond the new days would make the tooltip getters read past m_days. A position
    // that still fits is kept and now means another day's data, which is why touchedChanged is
    // also emitted at the end.
    if (m_touched >= m_days.size())
        setTouched(-1);
    emit pointsChanged();
    relayout();
    emit placesChanged();
    emit touchedChanged();
}

SalesChartModel::Range SalesChartModel::rangeOf(const QList<double> &revenues)
{
    Range r;
    if (revenues.isEmpty())
        return r;
    const auto [low, high] = std::minmax_element(revenues.begin(), revenues.end());
    const double m = *low;
    const double M = *high;
    r.minX = 0;
    r.maxX = double(revenues.size() - 1);
    // One day would give minX = maxX = 0 and a division by zero in fractionAt(); the wider range
    // puts position 0 at fraction 0.5.
    if (revenues.size() == 1) {
        r.minX = -0.5;
        r.maxX = 0.5;
    }
    r.minY = std::min(0.85 * m, 1.15 * m);
    r.maxY = std::max(1.15 * M, 0.85 * M);
    if (r.maxY - r.minY <= 0) {
        // Only all-zero revenues get here: an empty band would divide by zero.
        r.minY = 0;
        r.maxY = 1;
    }
    r.interval = (r.maxY - r.minY) / kGridSteps;
    return r;
}

int SalesChartModel::labelStep(int count)
{
    return count <= 8 ? 1 : count <= 15 ? 2 : 3;
}

// Each inner point's incoming and outgoing handles are opposite and equally long, so the curve
// passes through without a kink. For (0,0), (10,10), (20,0) at 0.3 the middle handle is (3,0): the
// first segment's second control point is (7,10) and the next segment's first is (13,10).
QString SalesChartModel::smoothPath(const QList<QPointF> &points, double smoothness)
{
    if (points.isEmpty())
        return QString();
    QString path = QStringLiteral("M ") + number(points.first().x()) + u' ' + number(points.first().y());
    path.reserve(int(points.size()) * 64);
    QPointF handle; // the outgoing handle of the previous point, relative to it
    for (qsizetype i = 1; i < points.size(); ++i) {
        const QPointF previous = points.at(i - 1);
        const QPointF current = points.at(i);
        // The last point has no follower and stands in for its own, so its handle follows the
        // final segment alone.
        const QPointF next = points.at(std::min(i + 1, points.size() - 1));
        // Uses the previous point's handle, so it must come before the handle is overwritten; for
        // the first segment it is still zero.
        const QPointF first = previous + handle;
        handle = (next - previous) / 2 * smoothness;
        const QPointF second = current - handle;
        path += QStringLiteral(" C ") + number(first.x()) + u' ' + number(first.y()) + u' ' + number(second.x()) +
                u' ' + number(second.y()) + u' ' + number(current.x()) + u' ' + number(current.y());
    }
    return path;
}

void SalesChartModel::setPlotWidth(qreal width)
{
    if (qFuzzyCompare(m_width, width))
        return;
    m_width = width;
    relayout();
}

void SalesChartModel::setPlotHeight(qreal height)
{
    if (qFuzzyCompare(m_height, height))
        return;
    m_height = height;
    relayout();
}

// Pixel y grows downwards, hence the flip: minY lands on m_height and maxY on 0.
qreal SalesChartModel::yOf(double value) const
{
    return m_height - (value - m_range.minY) / (m_range.maxY - m_range.minY) * m_height;
}

// Computed from position, not date: three days sit at x 0, 0.5 and 1.
QPointF SalesChartModel::fractionAt(int position) const
{
    return {(position - m_range.minX) / (m_range.maxX - m_range.minX),
            (m_days.at(position).revenue - m_range.minY) / (m_range.maxY - m_range.minY)};
}

QPointF SalesChartModel::pointAt(int position) const
{
    const QPointF f = m_to.at(position);
    return {f.x() * m_width, m_height - f.y() * m_height};
}

QPointF SalesChartModel::shownFractionAt(int position) const
{
    return m_from.at(position) + (m_to.at(position) - m_from.at(position)) * m_progress;
}

QPointF SalesChartModel::shownAt(int position) const
{
    const QPointF f = shownFractionAt(position);
    return {f.x() * m_width, m_height - f.y() * m_height};
}

// m_animation stays null until the first set of days that has to move.
bool SalesChartModel::animating() const
{
    return m_animation && m_animation->state() == QAbstractAnimation::Running;
}

void SalesChartModel::relayout()
{
    redrawCurve();
    emit geometryChanged();
}

namespace {

// The curve through `points` closed along the bottom at `bottom`.
QString closedPath(const QString &line, const QList<QPointF> &points, qreal bottom)
{
    // From the last point straight down, back along the bottom to below the first, then closed. A
    // curve from (0,60) to (200,40) with bottom 100 gets "L 200.00 100.00 L 0.00 100.00 Z".
    return points.isEmpty()
               ? QString()
               : line + QStringLiteral(" L ") + number(points.last().x()) + u' ' + number(bottom) +
                     QStringLiteral(" L ") + number(points.first().x()) + u' ' + number(bottom) + QStringLiteral(" Z");
}

// number() writes two decimals, so a side of 1000 keeps steps of 0.00001 of the plot; plain
// fractions would be rounded to hundredths.
constexpr qreal kShapeSide = 1000;

} // namespace

// Both paths are stored here on each tick and resize, whereas areaShape() is built when read.
void SalesChartModel::redrawCurve()
{
    QList<QPointF> points;
    points.reserve(m_days.size());
    for (int i = 0; i < m_days.size(); ++i)
        points.append(shownAt(i));
    m_linePath = smoothPath(points, kSmoothness);
    m_areaPath = closedPath(m_linePath, points, m_height);
    emit curveChanged();
}

QString SalesChartModel::areaShape() const
{
    QList<QPointF> points;
    points.reserve(m_days.size());
    for (int i = 0; i < m_days.size(); ++i) {
        const QPointF f = shownFractionAt(i);
        points.append(QPointF(f.x(), 1 - f.y()) * kShapeSide);
    }
    return closedPath(smoothPath(points, kSmoothness), points, kShapeSide);
}

QVariantList SalesChartModel::dots() const
{
    QVariantList dots;
    for (int i = 0; i < m_days.size(); ++i) {
        const QPointF p = shownAt(i);
        dots.append(QVariantMap{{QStringLiteral("x"), p.x()}, {QStringLiteral("y"), p.y()}});
    }
    return dots;
}

QVariantList SalesChartModel::gridLines() const
{
    QVariantList lines;
    // Without days m_range is still a valid 0 to 1 and would yield lines.
    if (m_days.isEmpty())
        return lines;
    for (int k = 0; k <= kGridSteps; ++k)
        lines.append(yOf(m_range.minY + k * m_range.interval));
    return lines;
}

QString SalesChartModel::gridPath() const
{
    QString path;
    for (const QVariant &y : gridLines())
        path += QStringLiteral("M 0 ") + number(y.toReal()) + QStringLiteral(" L ") + number(m_width) + u' ' +
                number(y.toReal()) + u' ';
    return path.trimmed();
}

namespace {

// Labels at fractions of the plot as labels at pixels: `at` times `size` under `key`.
QVariantList scaled(const QVariantList &places, const QString &key, qreal size)
{
    QVariantList labels;
    for (const QVariant &place : places) {
        const QVariantMap p = place.toMap();
        labels.append(QVariantMap{{key, p.value(QStringLiteral("at")).toReal() * size},
                                  {QStringLiteral("text"), p.value(QStringLiteral("text"))}});
    }
    return labels;
}

} // namespace

QVariantList SalesChartModel::leftLabels() const
{
    return scaled(leftPlaces(), QStringLiteral("y"), m_height);
}

QVariantList SalesChartModel::bottomLabels() const
{
    return scaled(bottomPlaces(), QStringLiteral("x"), m_width);
}

QVariantList SalesChartModel::dotPlaces() const
{
    QVariantList places;
    places.reserve(m_days.size());
    for (int i = 0; i < m_days.size(); ++i) {
        const QPointF f = shownFractionAt(i);
        places.append(QPointF(f.x(), 1 - f.y()));
    }
    return places;
}

// Uses the same values as gridLines(), so text and line meet: in a range of 85 to 230, k = 1 is
// 121.25 at 0.75 from the top.
QVariantList SalesChartModel::leftPlaces() const
{
    QVariantList labels;
    if (m_days.isEmpty())
        return labels;
    for (int k = 0; k <= kGridSteps; ++k) {
        const double value = m_range.minY + k * m_range.interval;
        labels.append(
            QVariantMap{{QStringLiteral("at"), 1 - double(k) / kGridSteps}, {QStringLiteral("text"), rupees(value)}});
    }
    return labels;
}

QVariantList SalesChartModel::bottomPlaces() const
{
    QVariantList labels;
    const int n = count();
    const int step = labelStep(n);
    for (int i = 0; i < n; ++i) {
        // The last day is labelled even off the step: 10 days with step 2 show positions 0, 2, 4,
        // 6, 8 and 9.
        if (i % step != 0 && i != n - 1)
            continue;
        labels.append(
            QVariantMap{{QStringLiteral("at"), m_to.at(i).x()}, {QStringLiteral("text"), m_days.at(i).label}});
    }
    return labels;
}

QString SalesChartModel::averageText() const
{
    if (m_days.isEmpty())
        return display_format::compact(0);
    double sum = 0;
    for (const Day &d : m_days)
        sum += d.revenue;
    return display_format::compact(sum / double(m_days.size()));
}

QString SalesChartModel::peakText() const
{
    double peak = 0;
    // Seeded with the first revenue rather than 0, so -50 and -20 give a peak of -20.
    for (int i = 0; i < m_days.size(); ++i)
        peak = i == 0 ? m_days.at(i).revenue : std::max(peak, m_days.at(i).revenue);
    return display_format::compact(peak);
}

QString SalesChartModel::ordersText() const
{
    // Counts from the server may add up past qint64: the sum stays at the end of the range.
    qint64 orders = 0;
    for (const Day &d : m_days) {
        // A sum overflows only when both terms have the same sign, so the sign of d.orders tells
        // which end was passed.
        if (qAddOverflow(orders, d.orders, &orders))
            orders = d.orders > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    }
    return QString::number(orders);
}

QString SalesChartModel::tooltipDate() const
{
    return m_touched < 0 ? QString() : m_days.at(m_touched).label;
}

QString SalesChartModel::tooltipAmount() const
{
    return m_touched < 0 ? QString() : rupees(m_days.at(m_touched).revenue);
}

QString SalesChartModel::tooltipOrders() const
{
    return m_touched < 0 ? QString() : QString::number(m_days.at(m_touched).orders) + QStringLiteral(" orders");
}

// Measures to the resting places, so a running move doesn't shift the answer. An x outside the
// plot gives the end day, and a tie goes to the earlier one: with days at 0, 50 and 100, x = 25
// gives position 0.
int SalesChartModel::nearest(qreal x) const
{
    int best = -1;
    qreal bestDistance = 0;
    for (int i = 0; i < m_days.size(); ++i) {
        const qreal distance = std::abs(pointAt(i).x() - x);
        if (best < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

void SalesChartModel::touchAt(qreal x)
{
    // Without days nearest() returns -1, which here means nothing touched.
    setTouched(nearest(x));
}

void SalesChartModel::release()
{
    setTouched(-1);
}

void SalesChartModel::step(int delta)
{
    if (m_days.isEmpty() || delta == 0)
        return;
    const int last = int(m_days.size()) - 1;
    // With nothing touched only the sign of delta counts. Otherwise the sum is made in 64 bits, so
    // a huge delta can't overflow before the clamp: 28 plus 5 among 30 days stops at 29.
    if (m_touched < 0)
        setTouched(delta > 0 ? 0 : last);
    else
        setTouched(int(std::clamp<qint64>(qint64(m_touched) + delta, 0, last)));
}

void SalesChartModel::setTouched(int position)
{
    if (m_touched == position)
        return;
    m_touched = position;
    emit touchedChanged();
}

} // namespace velto

// The revenue trend's model: which days are plotted, the axes for odd data (negative,
// all zero, one day), the bottom labels' steps, the figures, the touched day's tooltip
// (touched by the pointer or stepped to by keys) and the move to a new set of days.

#include "lab_sales_report.h"
#include "sales_chart_model.h"
#include "test_main.h"

#include <QtTest>

using namespace velto;

namespace {

// `revenues` as the days 1, 2, 3 ... of December 2026 (NaN: a day without a revenue),
// each with as many orders as its day number.
QList<DailySales> december(const QList<double> &revenues)
{
    QList<DailySales> days;
    for (int i = 0; i < revenues.size(); ++i) {
        DailySales d;
        d.date = DateTime::fromQDateTime(QDateTime(QDate(2026, 12, 1).addDays(i), QTime(0, 0)));
        if (!std::isnan(revenues.at(i)))
            d.revenue = revenues.at(i);
        d.orders = i + 1;
        days.append(d);
    }
    return days;
}

QList<double> rising(int count)
{
    QList<double> out;
    for (int i = 0; i < count; ++i)
        out.append(1000.0 + 100.0 * i);
    return out;
}

QStringList texts(const QVariantList &labels)
{
    QStringList out;
    for (const QVariant &v : labels)
        out << v.toMap().value("text").toString();
    return out;
}

} // namespace

class TestSalesChart : public QObject
{
    Q_OBJECT

private slots:
    // The last 30 days with a revenue, in the order received; a day without one leaves
    // no gap and its orders are not counted, a day of 0 is plotted and counted.
    void plotted_data()
    {
        QTest::addColumn<QList<double>>("revenues");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("average");
        QTest::addColumn<QString>("peak");
        QTest::addColumn<QString>("orders");
        const double none = std::nan("");
        // 31 days of 1000..4000: the first is dropped; the 30 from 1100 to 4000.
        QTest::newRow("31 days") << rising(31) << 30 << "2/12"
                                 << "2.5K"
                                 << "4.0K"
                                 << "495";
        QTest::newRow("a day without revenue") << QList<double>{500, none, 700} << 2 << "1/12"
                                               << "600"
                                               << "700"
                                               << "4";
        QTest::newRow("a day of zero") << QList<double>{0, 900} << 2 << "1/12"
                                       << "450"
                                       << "900"
                                       << "3";
        QTest::newRow("none with revenue") << QList<double>{none, none} << 0 << ""
                                           << "0"
                                           << "0"
                                           << "0";
    }
    void plotted()
    {
        QFETCH(QList<double>, revenues);
        QFETCH(int, count);
        SalesChartModel chart;
        chart.setDays(december(revenues));
        QCOMPARE(chart.count(), count);
        QCOMPARE(chart.empty(), count == 0);
        QFETCH(QString, first);
        QFETCH(QString, average);
        QFETCH(QString, peak);
        QFETCH(QString, orders);
        QCOMPARE(chart.plotted().value(0).label, first);
        QCOMPARE(chart.averageText(), average);
        QCOMPARE(chart.peakText(), peak);
        QCOMPARE(chart.ordersText(), orders);
    }

    // The vertical range keeps every revenue inside with a band of positive height, and a
    // single day sits in the middle of the horizontal one.
    void range_data()
    {
        QTest::addColumn<QList<double>>("revenues");
        QTest::addColumn<QList<double>>("expected"); // minX, maxX, minY, maxY, interval
        QTest::newRow("one day") << QList<double>{1000} << QList<double>{-0.5, 0.5, 850, 1150, 75};
        QTest::newRow("positive") << QList<double>{200, 1000, 600} << QList<double>{0, 2, 170, 1150, 245};
        QTest::newRow("a negative day") << QList<double>{-100, 50} << QList<double>{0, 1, -115, 57.5, 43.125};
        QTest::newRow("all negative") << QList<double>{-200, -100} << QList<double>{0, 1, -230, -85, 36.25};
        QTest::newRow("all zero") << QList<double>{0, 0, 0} << QList<double>{0, 2, 0, 1, 0.25};
        QTest::newRow("one day of zero") << QList<double>{0} << QList<double>{-0.5, 0.5, 0, 1, 0.25};
        QTest::newRow("one negative day") << QList<double>{-40} << QList<double>{-0.5, 0.5, -46, -34, 3};
    }
    void range()
    {
        QFETCH(QList<double>, revenues);
        QFETCH(QList<double>, expected);
        const SalesChartModel::Range r = SalesChartModel::rangeOf(revenues);
        const QList<double> got{r.minX, r.maxX, r.minY, r.maxY, r.interval};
        for (int i = 0; i < got.size(); ++i)
            QVERIFY2(qAbs(got.at(i) - expected.at(i)) < 1e-9, qPrintable(QString::number(got.at(i))));

        // Drawn, every dot lies inside the plot.
        SalesChartModel chart;
        chart.setPlotWidth(300);
        chart.setPlotHeight(200);
        chart.setDays(december(revenues));
        for (const QVariant &dot : chart.dots()) {
            const QVariantMap p = dot.toMap();
            QVERIFY(p.value("x").toReal() >= 0 && p.value("x").toReal() <= 300);
            QVERIFY(p.value("y").toReal() >= 0 && p.value("y").toReal() <= 200);
        }
        QCOMPARE(chart.gridLines().size(), 5);
    }

    void bottomLabels_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("8") << 8 << QStringList{"1/12", "2/12", "3/12", "4/12", "5/12", "6/12", "7/12", "8/12"};
        QTest::newRow("9") << 9 << QStringList{"1/12", "3/12", "5/12", "7/12", "9/12"};
        QTest::newRow("15") << 15 << QStringList{"1/12", "3/12", "5/12", "7/12", "9/12", "11/12", "13/12", "15/12"};
        QTest::newRow("16") << 16 << QStringList{"1/12", "4/12", "7/12", "10/12", "13/12", "16/12"};
        QTest::newRow("17") << 17 << QStringList{"1/12", "4/12", "7/12", "10/12", "13/12", "16/12", "17/12"};
        QTest::newRow("one") << 1 << QStringList{"1/12"};
    }
    void bottomLabels()
    {
        QFETCH(int, days);
        QFETCH(QStringList, labels);
        SalesChartModel chart;
        chart.setPlotWidth(400);
        chart.setPlotHeight(200);
        chart.setDays(december(rising(days)));
        QCOMPARE(texts(chart.bottomLabels()), labels);
    }

    // 31 days plotted as 30 on a 290 px wide plot: 10 px between days. The left labels
    // stand at the grid lines, the bottom one at every third day and the last.
    void thirtyOfThirtyOne()
    {
        SalesChartModel chart;
        chart.setPlotWidth(290);
        chart.setPlotHeight(200);
        chart.setDays(december(rising(31)));
        QCOMPARE(texts(chart.leftLabels()), QStringList({"₹935", "₹1.9K", "₹2.8K", "₹3.7K", "₹4.6K"}));
        QCOMPARE(texts(chart.bottomLabels()), QStringList({"2/12", "5/12", "8/12", "11/12", "14/12", "17/12", "20/12",
                                                           "23/12", "26/12", "29/12", "31/12"}));
        QCOMPARE(chart.bottomLabels().last().toMap().value("x").toReal(), 290.0);
        QVERIFY(chart.linePath().startsWith("M 0.00 "));
        QVERIFY(chart.areaPath().endsWith("L 290.00 200.00 L 0.00 200.00 Z"));

        // The nearest day by horizontal distance; a release or the pointer leaving clears it.
        QSignalSpy touched(&chart, &SalesChartModel::touchedChanged);
        chart.touchAt(53);
        QCOMPARE(chart.touched(), 5);
        QCOMPARE(chart.tooltipDate(), QStringLiteral("7/12"));
        QCOMPARE(chart.tooltipAmount(), QStringLiteral("₹1.6K"));
        QCOMPARE(chart.tooltipOrders(), QStringLiteral("7 orders"));
        chart.touchAt(-40);
        QCOMPARE(chart.touched(), 0);
        chart.touchAt(1000);
        QCOMPARE(chart.touched(), 29);
        QCOMPARE(chart.tooltipOrders(), QStringLiteral("31 orders"));
        chart.release();
        QCOMPARE(chart.touched(), -1);
        QCOMPARE(chart.tooltipDate(), QString());
        QCOMPARE(touched.size(), 4);

        // A new report with fewer days drops a touch beyond them.
        chart.touchAt(1000);
        chart.setDays(december(rising(3)));
        QCOMPARE(chart.touched(), -1);
    }

    // The keys' steps: from nothing touched, forward marks the first day and back the last;
    // a step stays within the days, whatever its size; without days nothing is touched.
    void steps_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<qreal>("touchAt"); // -1: nothing touched first
        QTest::addColumn<QList<int>>("steps");
        QTest::addColumn<int>("touched");
        QTest::newRow("forward from none") << 5 << -1.0 << QList<int>{1} << 0;
        QTest::newRow("back from none") << 5 << -1.0 << QList<int>{-1} << 4;
        QTest::newRow("walks on") << 5 << -1.0 << QList<int>{1, 1, 1} << 2;
        QTest::newRow("stops at the first") << 5 << 0.0 << QList<int>{-1, -1} << 0;
        QTest::newRow("stops at the last") << 5 << 1000.0 << QList<int>{1} << 4;
        QTest::newRow("huge steps stay inside") << 5 << 0.0 << QList<int>{INT_MAX, INT_MIN} << 0;
        QTest::newRow("no days") << 0 << -1.0 << QList<int>{1, -1} << -1;
    }
    void steps()
    {
        QFETCH(int, days);
        QFETCH(qreal, touchAt);
        QFETCH(QList<int>, steps);
        QFETCH(int, touched);
        SalesChartModel chart;
        chart.setPlotWidth(400);
        chart.setPlotHeight(200);
        chart.setDays(december(rising(days)));
        if (touchAt >= 0)
            chart.touchAt(touchAt);
        for (int step : steps)
            chart.step(step);
        QCOMPARE(chart.touched(), touched);
        if (touched >= 0)
            QCOMPARE(chart.tooltipDate(), QStringLiteral("%1/12").arg(touched + 1));
    }

    // The places the view scales by the plot's size are the pixel lists' fractions, and a
    // resize leaves them as they are, so the view keeps its dots and labels.
    void placesScaleToThePlot()
    {
        SalesChartModel chart;
        chart.setPlotWidth(290);
        chart.setPlotHeight(200);
        chart.setDays(december(rising(31)));
        QSignalSpy places(&chart, &SalesChartModel::placesChanged);
        QSignalSpy points(&chart, &SalesChartModel::pointsChanged);
        chart.setPlotWidth(580);
        chart.setPlotHeight(100);
        QCOMPARE(places.size(), 0);
        QCOMPARE(points.size(), 0);

        const QVariantList dots = chart.dots();
        QCOMPARE(chart.dotPlaces().size(), dots.size());
        for (int i = 0; i < dots.size(); ++i) {
            const QPointF f = chart.dotPlaces().at(i).toPointF();
            QVERIFY(qAbs(f.x() * 580 - dots.at(i).toMap().value("x").toReal()) < 1e-9);
            QVERIFY(qAbs(f.y() * 100 - dots.at(i).toMap().value("y").toReal()) < 1e-9);
        }
        const QVariantList left = chart.leftLabels();
        const QVariantList leftPlaces = chart.leftPlaces();
        QCOMPARE(texts(leftPlaces), texts(left));
        for (int k = 0; k < left.size(); ++k)
            QVERIFY(qAbs(leftPlaces.at(k).toMap().value("at").toReal() * 100 - left.at(k).toMap().value("y").toReal()) <
                    1e-9);
        const QVariantList bottom = chart.bottomLabels();
        const QVariantList bottomPlaces = chart.bottomPlaces();
        QCOMPARE(texts(bottomPlaces), texts(bottom));
        for (int k = 0; k < bottom.size(); ++k)
            QVERIFY(qAbs(bottomPlaces.at(k).toMap().value("at").toReal() * 580 -
                         bottom.at(k).toMap().value("x").toReal()) < 1e-9);
        // The area in its 1000 px square runs from the first day to the last along the bottom.
        QVERIFY(chart.areaShape().startsWith("M 0.00 "));
        QVERIFY(chart.areaShape().endsWith("L 1000.00 1000.00 L 0.00 1000.00 Z"));
    }

    // A new set of days moves the dots and the curve from where they stood to their new
    // places over 150 ms, every step between the two; the first set and a resize show at
    // once, and a day beyond the old ones starts where the old curve ended.
    void newDaysMoveIntoPlace()
    {
        SalesChartModel chart;
        chart.setPlotWidth(300);
        chart.setPlotHeight(200);
        chart.setDays(december({1000, 2000, 3000}));
        QVERIFY(!chart.animating());
        QCOMPARE(chart.shownAt(2), chart.pointAt(2));
        const QList<QPointF> old{chart.shownAt(0), chart.shownAt(1), chart.shownAt(2)};

        QElapsedTimer clock;
        QList<double> shares; // of the first dot's way down, at each step
        QObject::connect(&chart, &SalesChartModel::curveChanged, &chart, [&] {
            const double way = chart.pointAt(0).y() - old.at(0).y();
            shares.append((chart.shownAt(0).y() - old.at(0).y()) / way);
        });
        clock.start();
        chart.setDays(december({3000, 2000, 1000, 1500}));
        QVERIFY(chart.animating());
        QCOMPARE(chart.shownAt(0), old.at(0));
        QCOMPARE(chart.shownAt(3), old.at(2));
        QCOMPARE(chart.dots().at(3).toMap().value("y").toReal(), old.at(2).y());
        QVERIFY(chart.linePath().startsWith("M 0.00 " + QString::number(old.at(0).y(), 'f', 2)));
        QTRY_VERIFY(!chart.animating());
        QVERIFY2(clock.elapsed() >= 140, qPrintable(QString::number(clock.elapsed())));
        for (int i = 0; i < 4; ++i)
            QCOMPARE(chart.shownAt(i), chart.pointAt(i));
        QVERIFY(shares.size() > 3);
        QCOMPARE(shares.last(), 1.0);
        for (int i = 1; i < shares.size(); ++i)
            QVERIFY(shares.at(i) >= shares.at(i - 1) && shares.at(i) <= 1.0);

        chart.setPlotWidth(600);
        QVERIFY(!chart.animating());
        QCOMPARE(chart.dots().at(3).toMap().value("x").toReal(), 600.0);
    }

    // The curve passes through every point; each handle follows the slope between the
    // point's neighbours (0.3 of half that span), the first leaves flat.
    void smoothPath()
    {
        const QString path = SalesChartModel::smoothPath({{0, 100}, {10, 0}, {20, 100}}, 0.3);
        QCOMPARE(path, QStringLiteral("M 0.00 100.00 C 0.00 100.00 7.00 0.00 10.00 0.00 C 13.00 0.00 18.50 85.00 "
                                      "20.00 100.00"));
        QCOMPARE(SalesChartModel::smoothPath({{5, 5}}, 0.3), QStringLiteral("M 5.00 5.00"));
    }
};

VELTO_TEST_GUILESS_MAIN(TestSalesChart)
#include "tst_sales_chart.moc"

// Every text of the formatting unit, against a fixed clock and whatever the locale.

#include "clock.h"
#include "date_time.h"
#include "display_format.h"
#include "test_main.h"

#include <QtTest>

using namespace velto;
namespace fmt = display_format;

namespace {

// 2026-12-15 10:00 local time.
const QDateTime kNow(QDate(2026, 12, 15), QTime(10, 0));

// The parse result is dereferenced without a check, so every literal passed in must be one that
// DateTime::parse accepts.
DateTime at(const char *iso)
{
    return *DateTime::parse(std::string_view(iso));
}

} // namespace

// Qt Test pairs each slot ending in _data with the slot of the same name and runs that test once
// per row, fetching the columns by name. The default locale and the clock are process-wide;
// initTestCase() sets both before the first row, and the expected texts rely on them.
class TestDisplayFormat : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A locale that groups and writes decimals otherwise must change nothing.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // The relative texts below are worked out from kNow, so the code under test has to read
        // this clock and not the system's. The lambda needs no capture because kNow lives at
        // namespace scope.
        Clock::set([] { return kNow; });
    }
    // Replaces the fixed function with an empty one, so that kNow does not outlive this class as
    // the current time.
    void cleanupTestCase() { Clock::set({}); }

    // Each row feeds one value to both functions. amount() rounds to whole rupees, with halves
    // going away from zero, and groups by threes. compact() divides from 1,000 up and keeps one
    // decimal: 1234.5 / 1000 = 1.2345 gives 1.2K, and 1250.5 / 1000 = 1.2505 gives 1.3K.
    void amounts_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("compact");
        QTest::newRow("zero") << 0.0 << "₹0"
                              << "0";
        QTest::newRow("half rounds up") << 1234.5 << "₹1,235"
                                        << "1.2K";
        QTest::newRow("1250.5") << 1250.5 << "₹1,251"
                                << "1.3K";
        QTest::newRow("999") << 999.0 << "₹999"
                             << "999";
        QTest::newRow("999.4") << 999.4 << "₹999"
                               << "999";
        QTest::newRow("1,000") << 1000.0 << "₹1,000"
                               << "1.0K";
        QTest::newRow("1,500") << 1500.0 << "₹1,500"
                               << "1.5K";
        // The unit is chosen from the value before rounding. 999,999 is still below a million, so
        // it is divided by 1,000, and 999.999 then rounds to 1000.0 without moving up to M.
        QTest::newRow("999,999") << 999999.0 << "₹999,999"
                                 << "1000.0K";
        QTest::newRow("a million") << 1000000.0 << "₹1,000,000"
                                   << "1.0M";
        QTest::newRow("2.5 million") << 2500000.0 << "₹2,500,000"
                                     << "2.5M";
        QTest::newRow("negative") << -250.0 << "-₹250"
                                  << "-250";
        // Negative values are not shortened, whatever their size: compact() gives whole rupees
        // without grouping, here -1501 where the positive value would be in K.
        QTest::newRow("negative half") << -1500.5 << "-₹1,501"
                                       << "-1501";
        QTest::newRow("negative thousands") << -2500.0 << "-₹2,500"
                                            << "-2500";
        // The sign follows the rounded number. -0.4 rounds to zero and must lose its minus, while
        // -0.5 in the next row rounds away from zero to -1 and keeps it.
        QTest::newRow("negative that rounds to nothing") << -0.4 << "₹0"
                                                         << "0";
        QTest::newRow("negative half a rupee") << -0.5 << "-₹1"
                                               << "-1";
    }
    void amounts()
    {
        QFETCH(double, value);
        QFETCH(QString, amount);
        QFETCH(QString, compact);
        QCOMPARE(fmt::amount(value), amount);
        QCOMPARE(fmt::compact(value), compact);
    }

    // The text drops the sign, so -3.46 reads 3.5%, and trendUp() alone carries the direction. A
    // caller has to show both or the reader cannot tell a fall from a rise.
    void trends_data()
    {
        QTest::addColumn<double>("trend");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QString>("text");
        QTest::newRow("12.34") << 12.34 << true << "12.3%";
        QTest::newRow("-3.46") << -3.46 << false << "3.5%";
        QTest::newRow("-5") << -5.0 << false << "5.0%";
        QTest::newRow("-0.5") << -0.5 << false << "0.5%";
        QTest::newRow("0") << 0.0 << true << "0.0%";
        // Negative zero compares equal to zero, so it counts as up, but a plain number format
        // would print its minus sign.
        QTest::newRow("-0") << -0.0 << true << "0.0%";
    }
    void trends()
    {
        QFETCH(double, trend);
        QFETCH(bool, up);
        QFETCH(QString, text);
        QCOMPARE(fmt::trendUp(trend), up);
        QCOMPARE(fmt::trendText(trend), text);
    }

    void fixedDecimals()
    {
        QCOMPARE(fmt::fixed(18, 1), QStringLiteral("18.0"));
        // 12.25 is exact in binary and therefore a true tie: rounding half to even would give
        // 12.2, while halves away from zero give 12.3.
        QCOMPARE(fmt::fixed(12.25, 1), QStringLiteral("12.3"));
        QCOMPARE(fmt::fixed(-0.5, 0), QStringLiteral("-1"));
    }

    // One unit is shown and the rest is cut off, not rounded: 3599 s is 59m and 86,340 s is 23h.
    // From exactly 24 hours on, the text changes to the date, so 15 December plus one day gives
    // Dec 16.
    void shortUntil_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("under a minute") << qint64(59) << "0m";
        QTest::newRow("59m59s") << qint64(59 * 60 + 59) << "59m";
        QTest::newRow("60m") << qint64(3600) << "1h";
        QTest::newRow("23h59m") << qint64(23 * 3600 + 59 * 60) << "23h";
        QTest::newRow("24h") << qint64(24 * 3600) << "Dec 16";
        QTest::newRow("five days") << qint64(5 * 86400) << "Dec 20";
        // A moment already past keeps its sign and is not clamped to zero, unlike in timeAgo()
        // below.
        QTest::newRow("passed") << qint64(-5 * 60) << "-5m";
    }
    void shortUntil()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(fmt::shortUntil(kNow.addSecs(seconds)), text);
    }

    // Units are cut off as in shortUntil(), but days have no upper switch to a date in these rows.
    // The plural stays even for one, and a time in the future counts as 0 minutes.
    void timeAgo_data()
    {
        QTest::addColumn<qint64>("secondsAgo");
        QTest::addColumn<QString>("text");
        QTest::newRow("59 min") << qint64(59 * 60) << "59 min ago";
        QTest::newRow("60 min") << qint64(60 * 60) << "1 hours ago";
        QTest::newRow("23h59m") << qint64(23 * 3600 + 59 * 60) << "23 hours ago";
        QTest::newRow("24h") << qint64(24 * 3600) << "1 days ago";
        QTest::newRow("ahead of our clock") << qint64(-10 * 60) << "0 min ago";
    }
    void timeAgo()
    {
        QFETCH(qint64, secondsAgo);
        QFETCH(QString, text);
        // The offset is subtracted, so the row with -10 minutes lies ahead of the clock.
        QCOMPARE(fmt::timeAgo(DateTime::fromQDateTime(kNow.addSecs(-secondsAgo))), text);
    }

    // Counts full 24-hour spans, not calendar days. 20 hours after 10:00 is already the next date
    // yet gives 0, and 71 hours is 2 days and 23 hours, which gives 2. Overdue times count below
    // zero.
    void daysUntil_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<qint64>("days");
        QTest::newRow("20 hours") << qint64(20 * 3600) << qint64(0);
        QTest::newRow("2 days 23 hours") << qint64(71 * 3600) << qint64(2);
        QTest::newRow("three days overdue") << qint64(-3 * 86400) << qint64(-3);
    }
    void daysUntil()
    {
        QFETCH(qint64, seconds);
        QFETCH(qint64, days);
        QCOMPARE(fmt::daysUntil(DateTime::fromQDateTime(kNow.addSecs(seconds))), days);
    }

    void dates()
    {
        // Day and month have no leading zero here, while orderDate() and longDate() pad the day to
        // two digits.
        QCOMPARE(fmt::dayMonthYear(at("2026-03-05T23:30:00Z")), QStringLiteral("5/3/2026"));
        // As read, without conversion to local time.
        QCOMPARE(fmt::orderDate(at("2026-03-05T21:07:00Z")), QStringLiteral("05 Mar, 09:07 PM"));
        QCOMPARE(fmt::orderDate(at("2026-03-05T09:07:00")), QStringLiteral("05 Mar, 09:07 AM"));
        QCOMPARE(fmt::longDate(QDate(2026, 3, 5)), QStringLiteral("Mar 05, 2026"));
        // In local time (UTC under the tests), two-digit fields on a 24-hour clock.
        QCOMPARE(fmt::localDayMonthYearTime(at("2025-03-05T09:07:59Z")), QStringLiteral("05/03/2025 09:07"));
        // The offset is applied: 20:07 at -03:30 is 23:37 UTC. The line above shows that seconds
        // are cut off, since 09:07:59 stays 09:07.
        QCOMPARE(fmt::localDayMonthYearTime(at("2025-12-31T20:07:00-03:30")), QStringLiteral("31/12/2025 23:37"));
        QCOMPARE(fmt::timeOfDay(QTime(18, 0)), QStringLiteral("6:00 PM"));
    }

    // Each share is the amount divided by the sum of the positive amounts, in the order given: 300
    // / (300 + 100) = 0.75. A negative amount keeps its place in the result with share 0, so the
    // lists stay equally long.
    void stageShares_data()
    {
        QTest::addColumn<QList<double>>("amounts");
        QTest::addColumn<QList<double>>("shares");
        QTest::newRow("plain") << QList<double>{300, 100} << QList<double>{0.75, 0.25};
        QTest::newRow("a negative amount weighs nothing")
            << QList<double>{300, -200, 100} << QList<double>{0.75, 0, 0.25};
        // With a sum of zero the division would give NaN, so the shares must be plain zeros
        // instead.
        QTest::newRow("nothing in the pipeline") << QList<double>{0, 0} << QList<double>{0, 0};
        QTest::newRow("only negative") << QList<double>{-5} << QList<double>{0};
    }
    void stageShares()
    {
        QFETCH(QList<double>, amounts);
        QFETCH(QList<double>, shares);
        QCOMPARE(fmt::stageShares(amounts), shares);
    }

    // The hours sit on both sides of the two limits: 12 is the first hour of the afternoon and 17
    // the first of the evening.
    void greeting_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<QString>("text");
        QTest::newRow("11") << 11 << "Good morning";
        QTest::newRow("12") << 12 << "Good afternoon";
        QTest::newRow("16") << 16 << "Good afternoon";
        QTest::newRow("17") << 17 << "Good evening";
    }
    void greeting()
    {
        QFETCH(int, hour);
        QFETCH(QString, text);
        QCOMPARE(fmt::greeting(hour), text);
    }
};

// The Q_OBJECT class is defined in this source file, so the moc output must be included after it
// for the class to link.
VELTO_TEST_GUILESS_MAIN(TestDisplayFormat)
#include "tst_display_format.moc"

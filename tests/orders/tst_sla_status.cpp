// The SLA sheet: its texts (durations, deadlines, ages, stage labels), its colour rules,
// and the sheet's data from the demo backend: a breached order and one on track, and a
// failing request.

#include "clock.h"
#include "sla_status_controller.h"
#include "test_main.h"

#include "async_wait.h"
#include "order_harness.h"

#include <QtTest>

using namespace velto;
using SlaStatusState = SlaStatusController::State;

namespace {
// A fixed "now": Monday 15 December 2026, 14:00 local time (the tests run in UTC).
const QDateTime kNow(QDate(2026, 12, 15), QTime(14, 0));
} // namespace

// The table tests call static functions of SlaStatusController with fixed arguments; the last
// three tests load an order through the harness that initTestCase starts. QtTest runs a slot
// ending in _data before the slot of the same name, then calls that one once per row, so column
// names and types must match the QFETCH lines.
class TestSlaStatus : public QObject
{
    Q_OBJECT

    test::OrderHarness m_h;

    // Returns a controller whose loading has ended, well or badly: any state but Loading stops the
    // wait, so the caller checks for Loaded or Failed itself. QVERIFY does not fit here, because
    // it leaves by a bare return and this function returns a value; the result of the wait, 10
    // seconds at most, goes to mustCome instead.
    std::unique_ptr<SlaStatusController> opened(const QString &orderId)
    {
        auto c = std::make_unique<SlaStatusController>();
        c->setOrderId(orderId);
        c->start();
        test::mustCome(QTest::qWaitFor([&] { return c->state() != SlaStatusState::Loading; }, 10000), "the SLA status");
        return c;
    }

private slots:
    void initTestCase()
    {
        m_h.start();
        // The clock gives kNow from here until cleanupTestCase, whatever day the tests run.
        Clock::set([] { return kNow; });
    }
    void cleanupTestCase()
    {
        // An empty function replaces the lambda that returned kNow, so the fixed time does not
        // outlast this class.
        Clock::set({});
        m_h.finish();
    }

    void minutes_data()
    {
        QTest::addColumn<QVariant>("minutes");
        QTest::addColumn<QString>("text");
        // An invalid QVariant stands for no value; minutes() turns it into std::nullopt, a
        // different case from 0.
        QTest::newRow("absent") << QVariant() << "N/A";
        QTest::newRow("negative") << QVariant(-5) << "Overdue";
        QTest::newRow("zero") << QVariant(0) << "< 1 min";
        QTest::newRow("45") << QVariant(45) << "45m";
        QTest::newRow("60") << QVariant(60) << "1h";
        // 125 is 2 * 60 + 5. The rows for 60 and 180 leave no remainder, and expect no "0m" after
        // the hours.
        QTest::newRow("125") << QVariant(125) << "2h 5m";
        QTest::newRow("180") << QVariant(180) << "3h";
    }
    void minutes()
    {
        QFETCH(QVariant, minutes);
        QFETCH(QString, text);
        QCOMPARE(SlaStatusController::formatMinutes(minutes.isValid() ? std::optional<qint64>(minutes.toLongLong())
                                                                      : std::nullopt),
                 text);
    }

    void deadline_data()
    {
        QTest::addColumn<qint64>("secondsAhead");
        QTest::addColumn<QString>("text");
        // Half a minute past is 13:59:30, which still expects a time; the row at a full minute
        // expects Overdue.
        QTest::newRow("30 seconds past") << qint64(-30) << "Today 1:59 PM";
        QTest::newRow("a minute past") << qint64(-60) << "Overdue";
        // 20 hours after 14:00 on the 15th is 10:00 on the 16th, and Today is still expected; 30
        // hours gives 20:00 on the same 16th, with Tomorrow. The word follows the hours left, not
        // the calendar date.
        QTest::newRow("20 hours ahead, next day") << qint64(20 * 3600) << "Today 10:00 AM";
        QTest::newRow("30 hours ahead") << qint64(30 * 3600) << "Tomorrow 8:00 PM";
        QTest::newRow("three days ahead") << qint64(72 * 3600 + 300) << "18 Dec, 2:05 PM";
    }
    void deadline()
    {
        QFETCH(qint64, secondsAhead);
        QFETCH(QString, text);
        QCOMPARE(SlaStatusController::formatDateTime(kNow.addSecs(secondsAhead), kNow), text);
    }

    void age_data()
    {
        QTest::addColumn<qint64>("secondsAgo");
        QTest::addColumn<QString>("text");
        // age() negates the seconds, so -600 is a moment ten minutes after kNow; it must not show
        // a negative count.
        QTest::newRow("future") << qint64(-600) << "just now";
        QTest::newRow("59 seconds") << qint64(59) << "just now";
        QTest::newRow("5 minutes") << qint64(300) << "5m ago";
        // What is left below the shown unit is dropped: 59 seconds here, two hours out of the 50
        // in the next row.
        QTest::newRow("3 hours") << qint64(3 * 3600 + 59) << "3h ago";
        QTest::newRow("2 days") << qint64(50 * 3600) << "2d ago";
        QTest::newRow("a week") << qint64(7 * 86400) << "08 Dec 2026";
    }
    void age()
    {
        QFETCH(qint64, secondsAgo);
        QFETCH(QString, text);
        QCOMPARE(SlaStatusController::relativeTime(kNow.addSecs(-secondsAgo), kNow), text);
    }

    void stageLabels_data()
    {
        QTest::addColumn<QVariant>("code");
        QTest::addColumn<QString>("label");
        QTest::newRow("absent") << QVariant() << "—";
        QTest::newRow("two words") << QVariant("SAMPLE_COLLECTION") << "Sample Collection";
        QTest::newRow("mixed case") << QVariant("report_GENERATED") << "Report Generated";
        QTest::newRow("one word") << QVariant("PROCESSING") << "Processing";
    }
    void stageLabels()
    {
        QFETCH(QVariant, code);
        QFETCH(QString, label);
        QCOMPARE(
            SlaStatusController::stageLabel(code.isValid() ? std::optional<QString>(code.toString()) : std::nullopt),
            label);
    }

    // The card colour depends on progress and severity, the badge on severity alone. With LOW,
    // progress acts by itself: 59 stays at success, 60 gives warning and 80 gives error.
    void colours_data()
    {
        QTest::addColumn<int>("progress");
        QTest::addColumn<QString>("severity");
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("badge");
        QTest::newRow("80 LOW") << 80 << "LOW"
                                << "error"
                                << "success";
        QTest::newRow("60 LOW") << 60 << "LOW"
                                << "warning"
                                << "success";
        // Below 60 the severity can still raise the card: HIGH gives warning at 59 and CRITICAL
        // gives error at 10, while MEDIUM at 10 leaves it at success though its badge is orange.
        QTest::newRow("59 HIGH") << 59 << "HIGH"
                                 << "warning"
                                 << "warning";
        QTest::newRow("10 CRITICAL") << 10 << "CRITICAL"
                                     << "error"
                                     << "error";
        QTest::newRow("10 MEDIUM") << 10 << "MEDIUM"
                                   << "success"
                                   << "orange";
        QTest::newRow("59 LOW") << 59 << "LOW"
                                << "success"
                                << "success";
    }
    void colours()
    {
        QFETCH(int, progress);
        QFETCH(QString, severity);
        QFETCH(QString, card);
        QFETCH(QString, badge);
        QCOMPARE(SlaStatusController::activeColor(progress, severity), card);
        QCOMPARE(SlaStatusController::severityColor(severity), badge);
    }

    void breachedOrder()
    {
        auto c = opened(QStringLiteral("ORD-2026-001048"));
        QCOMPARE(c->state(), SlaStatusState::Loaded);
        QCOMPARE(c->banner().value("text").toString(), QString("SLA Breached"));
        QCOMPARE(c->banner().value("color").toString(), QString("error"));
        QCOMPARE(c->compliance().value("rate").toString(), QString("66.7%"));
        QCOMPARE(c->compliance().value("breached").toInt(), 1);
        QVERIFY(c->activeSlas().isEmpty());
        const QVariantList history = c->history();
        QCOMPARE(history.size(), 1);
        const QVariantMap entry = history.first().toMap();
        QCOMPARE(entry.value("color").toString(), QString("error"));
        // 185 minutes in the form that formatMinutes gives, behind a prefix.
        QCOMPARE(entry.value("durationText").toString(), QString("Exceeded by 3h 5m"));
        QVERIFY(entry.value("last").toBool());
        QVERIFY(!c->breachReason().isEmpty());
        QVERIFY(c->lastCheckedText().startsWith("Last checked "));
    }

    void orderOnTrack()
    {
        auto c = opened(QStringLiteral("ORD-2026-001042"));
        QCOMPARE(c->state(), SlaStatusState::Loaded);
        QCOMPARE(c->banner().value("text").toString(), QString("On Track"));
        QCOMPARE(c->banner().value("activeCount").toInt(), 1);
        // value(0) gives an invalid QVariant for an empty list, so a missing card fails the
        // comparisons below instead of reading past the end.
        const QVariantMap card = c->activeSlas().value(0).toMap();
        QCOMPARE(card.value("name").toString(), QString("Report turnaround"));
        QCOMPARE(card.value("severity").toString(), QString("LOW")); // absent
        QCOMPARE(card.value("remainingText").toString(), QString("8h"));
        QCOMPARE(card.value("deadlineText").toString(), QString());
        QCOMPARE(card.value("stages").toString(), QString("Sample Received At Lab → Report Generated"));
        QCOMPARE(c->breachReason(), QString());
    }

    void failedRequest()
    {
        auto c = opened(QStringLiteral("ORD-NOPE"));
        QCOMPARE(c->state(), SlaStatusState::Failed);
        // A failed request must also leave no banner data to show.
        QVERIFY(c->banner().isEmpty());
    }
};

VELTO_TEST_GUILESS_MAIN(TestSlaStatus)
#include "tst_sla_status.moc"

/*
 * Runs DateTime::parse over tables of accepted and refused texts and checks the value's written
 * form, display text, equality and conversion to and from QDateTime. A text with a zone is turned
 * into UTC and its offset is forgotten; a text without one stays local, and the utc flag records
 * which of the two it was. The written form has three fraction digits, or six when there are
 * microseconds to show. Refusal is an empty optional, so the tests check for a value before they
 * use it.
 */
#include "date_time.h"
#include "test_main.h"

#include <QDateTime>
#include <QTest>

using velto::DateTime;

class TestDateTime : public QObject
{
    Q_OBJECT
private slots:
    void readsAndWrites_data();
    void readsAndWrites();
    void rejects_data();
    void rejects();
    void textForm();
    void zoneKindIsPartOfEquality();
    void qDateTimeBridge();
};

// A row holds the input, the form it is written in and whether the value is UTC. The expected
// texts of local rows carry no zone, so they do not depend on the zone of the machine.
void TestDateTime::readsAndWrites_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("utc");

    QTest::newRow("zulu") << "2024-05-01T10:00:00Z"
                          << "2024-05-01T10:00:00.000Z" << true;
    QTest::newRow("no zone is local") << "2024-05-01T10:00:00"
                                      << "2024-05-01T10:00:00.000" << false;
    QTest::newRow("date only is local midnight") << "2024-05-01"
                                                 << "2024-05-01T00:00:00.000" << false;
    // The offset is subtracted: 15:30 less 5:30 is 10:00 UTC.
    QTest::newRow("offset applied") << "2024-05-01T15:30:00+05:30"
                                    << "2024-05-01T10:00:00.000Z" << true;
    // A negative offset moves the time forward: 10:00 plus 1:30 is 11:30 UTC.
    QTest::newRow("negative offset, blank before zone") << "2024-05-01T10:00:00 -0130"
                                                        << "2024-05-01T11:30:00.000Z" << true;
    QTest::newRow("offset hours only") << "2024-05-01T10:00+02"
                                       << "2024-05-01T08:00:00.000Z" << true;
    QTest::newRow("basic format") << "20240501T103000z"
                                  << "2024-05-01T10:30:00.000Z" << true;
    QTest::newRow("blank separator") << "2024-05-01 10:00:00"
                                     << "2024-05-01T10:00:00.000" << false;
    QTest::newRow("hour only") << "2024-05-01T10"
                               << "2024-05-01T10:00:00.000" << false;
    // Fraction digits count from the left, so ",5" is half a second, 500 ms, and not 5 ms.
    QTest::newRow("comma fraction") << "2024-05-01T10:00:00,5"
                                    << "2024-05-01T10:00:00.500" << false;
    QTest::newRow("microseconds kept") << "2024-05-01T10:00:00.000001Z"
                                       << "2024-05-01T10:00:00.000001Z" << true;
    // Digits after the sixth are cut off, not rounded: .123456789 gives .123456, where rounding
    // would give .123457.
    QTest::newRow("digits past micro ignored") << "2024-05-01T10:00:00.123456789Z"
                                               << "2024-05-01T10:00:00.123456Z" << true;
    // Applying the offset may change the day, month and year at once: 01:00 less 2:00 is 23:00 on
    // the last day of 2023.
    QTest::newRow("offset crosses midnight") << "2024-01-01T01:00:00+02:00"
                                             << "2023-12-31T23:00:00.000Z" << true;
    QTest::newRow("leap day") << "2024-02-29"
                              << "2024-02-29T00:00:00.000" << false;
    // Hour 24 is accepted as the midnight that ends the day, so the date moves on by one. Hour 25
    // is in the refused table.
    QTest::newRow("end of day") << "2024-05-01T24:00:00Z"
                                << "2024-05-02T00:00:00.000Z" << true;
    // A year below 100 is taken as it stands and is not moved into the 1900s.
    QTest::newRow("small year") << "0099-01-01"
                                << "0099-01-01T00:00:00.000" << false;
    QTest::newRow("six-digit year") << "+012024-05-01T00:00:00Z"
                                    << "+012024-05-01T00:00:00.000Z" << true;
    // Four digits are enough to read a negative year, but it is written with a sign and six
    // digits.
    QTest::newRow("negative year") << "-0001-01-01T00:00:00Z"
                                   << "-000001-01-01T00:00:00.000Z" << true;
    // One microsecond before the epoch. Splitting a negative count into seconds and a fraction
    // must round down, since rounding toward zero would land in the wrong second.
    QTest::newRow("before the epoch with fraction") << "1969-12-31T23:59:59.999999Z"
                                                    << "1969-12-31T23:59:59.999999Z" << true;
}

void TestDateTime::readsAndWrites()
{
    QFETCH(QString, text);
    QFETCH(QString, written);
    QFETCH(bool, utc);

    const auto value = DateTime::parse(text);
    // Must come before the value is dereferenced; on a failed parse it ends the row and prints the
    // text.
    QVERIFY2(value, qPrintable(text));
    QCOMPARE(value->utc, utc);
    QCOMPARE(value->toIso8601(), written);
    // What we write reads back to the same value.
    QCOMPARE(DateTime::parse(value->toIso8601()), value);
}

// Texts close to accepted ones: the whole text has to match, and a date must exist in the
// calendar.
void TestDateTime::rejects_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("month 13") << "2024-13-01";
    QTest::newRow("30 February") << "2024-02-30";
    QTest::newRow("29 February, common year") << "2023-02-29";
    QTest::newRow("slashes") << "2024/05/01";
    QTest::newRow("two-digit year") << "24-05-01";
    QTest::newRow("seven-digit year") << "1234567-01-01";
    QTest::newRow("dangling T") << "2024-05-01T";
    QTest::newRow("hour 25") << "2024-05-01T25:00";
    QTest::newRow("minute 60") << "2024-05-01T10:60";
    QTest::newRow("one-digit offset") << "2024-05-01T10:00:00+5";
    // A blank is allowed before a zone, but not at the end of the text.
    QTest::newRow("trailing blank") << "2024-05-01T10:00:00 ";
    QTest::newRow("point without digits") << "2024-05-01T10:00:00.Z";
    QTest::newRow("zone without time") << "2024-05-01Z";
    QTest::newRow("words") << "yesterday";
}

void TestDateTime::rejects()
{
    QFETCH(QString, text);
    QVERIFY(!DateTime::parse(text));
}

void TestDateTime::textForm()
{
    QCOMPARE(DateTime::parse(QStringLiteral("2024-05-01T10:00:00Z"))->toText(),
             QStringLiteral("2024-05-01 10:00:00.000Z"));
    // 250 microseconds are less than a millisecond, so six digits are shown; a local value has no
    // Z at the end.
    QCOMPARE(DateTime::parse(QStringLiteral("2024-05-01T10:00:00.000250"))->toText(),
             QStringLiteral("2024-05-01 10:00:00.000250"));
}

void TestDateTime::zoneKindIsPartOfEquality()
{
    const auto utc = *DateTime::parse(QStringLiteral("2024-05-01T10:00:00Z"));
    const auto local = *DateTime::parse(QStringLiteral("2024-05-01T10:00:00"));
    // Same date and clock time, but one is UTC and the other local, so they differ even on a
    // machine whose zone is UTC.
    QVERIFY(utc != local);
    // 12:00 at +02:00 is 10:00 UTC. The offset is not part of the value, so the two are equal and
    // have to hash alike.
    QCOMPARE(utc, *DateTime::parse(QStringLiteral("2024-05-01T12:00:00+02:00")));
    QCOMPARE(qHash(utc), qHash(*DateTime::parse(QStringLiteral("2024-05-01T12:00:00+02:00"))));
}

void TestDateTime::qDateTimeBridge()
{
    const auto utc = *DateTime::parse(QStringLiteral("2024-05-01T10:00:00.123456Z"));
    const QDateTime q = utc.toQDateTime();
    QCOMPARE(q.timeSpec(), Qt::UTC);
    // QDateTime holds milliseconds, so .123456 comes back as .123 and the last 456 microseconds
    // are lost in the round trip.
    QCOMPARE(q.toString(Qt::ISODateWithMs), QStringLiteral("2024-05-01T10:00:00.123Z"));
    QCOMPARE(DateTime::fromQDateTime(q).toIso8601(), QStringLiteral("2024-05-01T10:00:00.123Z"));

    const auto local = *DateTime::parse(QStringLiteral("2024-05-01T10:00:00"));
    QCOMPARE(local.toQDateTime(), QDateTime(QDate(2024, 5, 1), QTime(10, 0), Qt::LocalTime));
    // This value has no fraction, so nothing is lost and the round trip is exact.
    QCOMPARE(DateTime::fromQDateTime(local.toQDateTime()), local);
}

VELTO_TEST_GUILESS_MAIN(TestDateTime)
#include "tst_date_time.moc"

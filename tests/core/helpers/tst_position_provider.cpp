// The position provider over a recorded NMEA source: a fix, and each way it fails.
#include "position_provider.h"
#include "test_main.h"

#include "async_wait.h"

#include <QBuffer>
#include <QNmeaPositionInfoSource>
#include <QtTest>

using namespace velto;

namespace {

// A source that plays the sentences as a device would, fast.
PositionProvider::SourceFactory nmeaSource(const QByteArray &sentences)
{
    // The sentences are captured by value, because the factory is called after nmeaSource() has
    // returned.
    return [sentences](QObject *parent) -> QGeoPositionInfoSource * {
        auto *source = new QNmeaPositionInfoSource(QNmeaPositionInfoSource::SimulationMode, parent);
        // The buffer is a child of the source, so it lives as long as the source reads from it and
        // is deleted with it.
        auto *device = new QBuffer(source);
        device->setData(sentences);
        device->open(QIODevice::ReadOnly);
        source->setDevice(device);
        source->setUpdateInterval(10);
        return source;
    };
}

// Turns the outcome into text: the exception's message, or an empty string on success. It blocks
// until the future ends, so the tests wait with a limit first.
QString failureOf(QFuture<PositionFix> future)
{
    try {
        future.waitForFinished();
        future.result();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

} // namespace

class TestPositionProvider : public QObject
{
    Q_OBJECT

private slots:
    // The factory is shared by all providers, so it is reset after each test and data row.
    // Otherwise the next one would start with the previous source.
    void cleanup() { PositionProvider::setSourceFactory({}); }

    void fixFromRecordedSentences()
    {
        // 28°36.834' N, 77°12.540' E, 10 knots towards 45°.
        PositionProvider::setSourceFactory(
            nmeaSource("$GPRMC,120000.000,A,2836.834,N,07712.540,E,10.0,45.0,151226,,,A*6C\r\n"
                       "$GPGGA,120000.000,2836.834,N,07712.540,E,1,08,0.9,216.0,M,,M,,*47\r\n"));
        PositionProvider provider;
        QFuture<PositionFix> future = provider.currentPosition(3000);
        // The wait is longer than the provider's own limit of 3000 ms, so a missing position ends
        // as the provider's error and not as a failed wait.
        QVERIFY(test::waitFor(future, 5000));
        QCOMPARE(failureOf(future), QString());
        const PositionFix fix = future.result();
        // Minutes are divided by 60: 28 + 36.834 / 60 = 28.6139 and 77 + 12.540 / 60 = 77.209.
        // Rounding to four decimals keeps floating-point noise out of the comparison.
        QCOMPARE(qRound(fix.latitude * 1e4), qRound(28.6139 * 1e4));
        QCOMPARE(qRound(fix.longitude * 1e4), qRound(77.209 * 1e4));
    }

    void failures_data()
    {
        QTest::addColumn<bool>("withSource");
        QTest::addColumn<QString>("error");
        QTest::newRow("no source on the machine") << false << "no position source on this machine";
        // Here a source exists but has no sentences to play, so only the 200 ms limit can end the
        // request.
        QTest::newRow("source gives nothing in time") << true << "no position within the time limit";
    }
    void failures()
    {
        QFETCH(bool, withSource);
        QFETCH(QString, error);
        if (withSource)
            PositionProvider::setSourceFactory(nmeaSource(QByteArray()));
        else
            PositionProvider::setSourceFactory([](QObject *) { return nullptr; });
        PositionProvider provider;
        QFuture<PositionFix> future = provider.currentPosition(200);
        QVERIFY(test::waitFor(future, 5000));
        QCOMPARE(failureOf(future), error);
    }
};

VELTO_TEST_GUILESS_MAIN(TestPositionProvider)
#include "tst_position_provider.moc"

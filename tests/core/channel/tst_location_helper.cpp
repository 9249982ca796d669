/*
 * Checks both directions of the location format: a tracking frame read from JSON, and a position
 * fix written to JSON. Reading signals a bad frame by an exception, so those tests treat a throw
 * as the expected result for some rows and as an error for others. Results are compared as text,
 * the location by its toString() form and the report by its exact bytes. The cases share no state
 * and can run in any order.
 */
#include "location_helper.h"
#include "test_main.h"

#include <QtTest>

#include <nlohmann/json.hpp>

using namespace velto;

class TestLocationHelper : public QObject
{
    Q_OBJECT

private slots:
    void parseTrackingFrame_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected"); // text form, or empty when the frame fails

        LiveLocation full;
        full.latitude = 12.5;
        full.longitude = 77.25;
        full.altitude = 900.0;
        full.accuracy = 5.0;
        full.altitudeAccuracy = 1.5;
        full.heading = 90.0;
        full.speed = 1.25;
        full.timestamp = 1700000000000.0;
        // Only the position is set, so the other fields keep their defaults. Optional values that
        // are absent or null must read the same as these.
        LiveLocation minimal;
        minimal.latitude = 1.0;
        minimal.longitude = 10.0;

        QTest::newRow("every field, extra keys ignored")
            << QByteArray("{\"userId\":\"u1\",\"coords\":{\"latitude\":12.5,\"longitude\":77.25,"
                          "\"accuracy\":5.0,\"altitude\":900.0,\"altitudeAccuracy\":1.5,"
                          "\"heading\":90.0,\"speed\":1.25},\"timestamp\":1700000000000.0,"
                          "\"mocked\":false,\"provider\":\"GPS\"}")
            << full.toString();
        QTest::newRow("only the position; exponent form is a real")
            << QByteArray("{\"coords\":{\"latitude\":1.0,\"longitude\":1e1}}") << minimal.toString();
        QTest::newRow("optional values null")
            << QByteArray("{\"coords\":{\"latitude\":1.0,\"longitude\":10.0,\"speed\":null},"
                          "\"timestamp\":null}")
            << minimal.toString();
        // The JSON library keeps integers and reals as different kinds of number, and both must be
        // accepted. The timestamp exceeds 32 bits but is still exact in a double.
        LiveLocation whole = minimal;
        whole.speed = 0.0;
        whole.timestamp = 1700000000000.0;
        QTest::newRow("whole numbers read as reals")
            << QByteArray("{\"coords\":{\"latitude\":1,\"longitude\":10,\"speed\":0},\"timestamp\":1700000000000}")
            << whole.toString();
        // A wrong type in an optional field fails the whole frame; it is not treated as absent.
        QTest::newRow("text accuracy") << QByteArray(
                                              "{\"coords\":{\"latitude\":1.0,\"longitude\":10.0,\"accuracy\":\"5.0\"}}")
                                       << QString();
        // Null is accepted for optional values such as speed, but not for a coordinate.
        QTest::newRow("latitude null") << QByteArray("{\"coords\":{\"latitude\":null,\"longitude\":10.0}}")
                                       << QString();
        QTest::newRow("longitude missing") << QByteArray("{\"coords\":{\"latitude\":1.0}}") << QString();
        QTest::newRow("coords missing") << QByteArray("{\"latitude\":1.0,\"longitude\":10.0}") << QString();
        QTest::newRow("coords not an object") << QByteArray("{\"coords\":[1.0,10.0]}") << QString();
        QTest::newRow("a list") << QByteArray("[]") << QString();
        QTest::newRow("not JSON") << QByteArray("lat=1") << QString();
    }
    void parseTrackingFrame()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        QString got;
        try {
            got = LocationHelper::parseLocationTrackingMessage(body).toString();
        } catch (const std::exception &e) {
            // A throw is right only for rows without an expected text. The opposite mistake, a bad
            // frame that is read, reaches the comparison below and is held against an empty text.
            QVERIFY2(expected.isEmpty(), e.what());
            QVERIFY(qstrlen(e.what()) > 0);
            return;
        }
        QCOMPARE(got, expected);
    }

    void formatReport_data()
    {
        QTest::addColumn<double>("accuracy");
        QTest::addColumn<QByteArray>("json");
        // Pins the key order as well: alphabetical inside coords, but not at the top level. Whole
        // values keep their ".0", so they are written as reals, and altitudeAccuracy appears as
        // 0.0 although the test does not set it.
        const QByteArray tail = ",\"altitude\":900.0,\"altitudeAccuracy\":0.0,\"heading\":90.0,"
                                "\"latitude\":12.5,\"longitude\":77.0,\"speed\":1.5},"
                                "\"timestamp\":1700000000123.0,\"mocked\":false,\"provider\":";
        QTest::newRow("below 10 is GPS") << 9.5
                                         << "{\"userId\":\"u1\",\"coords\":{\"accuracy\":9.5" + tail + "\"GPS\"}";
        // The limit itself belongs to Network: 9.5 is below 10, 10.0 is not.
        QTest::newRow("exactly 10 is Network")
            << 10.0 << "{\"userId\":\"u1\",\"coords\":{\"accuracy\":10.0" + tail + "\"Network\"}";
        // NaN is less than nothing, so the comparison with 10 is false and Network is chosen. JSON
        // has no NaN, and the library writes it as null.
        QTest::newRow("no accuracy is Network")
            << qQNaN() << "{\"userId\":\"u1\",\"coords\":{\"accuracy\":null" + tail + "\"Network\"}";
    }
    void formatReport()
    {
        QFETCH(double, accuracy);
        QFETCH(QByteArray, json);
        PositionFix fix;
        fix.latitude = 12.5;
        fix.longitude = 77;
        fix.accuracy = accuracy;
        fix.altitude = 900;
        fix.heading = 90;
        fix.speed = 1.5;
        QCOMPARE(QByteArray::fromStdString(formatLocationData(fix, QStringLiteral("u1"), 1700000000123).dump()), json);
    }
    void positionsOffTheEarthAreRefused_data()
    {
        // The coordinates are kept as text and pasted into the frame unquoted, because NaN is no
        // JSON value and 1e400 fits no double.
        QTest::addColumn<QByteArray>("latitude");
        QTest::addColumn<QByteArray>("longitude");
        QTest::addColumn<bool>("read");
        // Together with the next row this shows that the limits, 90 and 180 with either sign, are
        // themselves allowed.
        QTest::newRow("the poles and the date line") << QByteArray("-90.0") << QByteArray("180.0") << true;
        QTest::newRow("the other date line") << QByteArray("90.0") << QByteArray("-180.0") << true;
        QTest::newRow("longitude 1e15") << QByteArray("12.97") << QByteArray("1e15") << false;
        QTest::newRow("longitude -1e15") << QByteArray("12.97") << QByteArray("-1e15") << false;
        QTest::newRow("latitude 1e300") << QByteArray("1e300") << QByteArray("77.6") << false;
        QTest::newRow("latitude 91") << QByteArray("91.0") << QByteArray("77.6") << false;
        QTest::newRow("latitude -91") << QByteArray("-91.0") << QByteArray("77.6") << false;
        QTest::newRow("longitude 181") << QByteArray("12.97") << QByteArray("181.0") << false;
        // The largest double is about 1.8e308, so this number already fails while it is parsed,
        // before any range check.
        QTest::newRow("longitude beyond a double") << QByteArray("12.97") << QByteArray("1e400") << false;
        QTest::newRow("NaN") << QByteArray("NaN") << QByteArray("77.6") << false;
        QTest::newRow("Infinity") << QByteArray("12.97") << QByteArray("-Infinity") << false;
    }
    void positionsOffTheEarthAreRefused()
    {
        QFETCH(QByteArray, latitude);
        QFETCH(QByteArray, longitude);
        QFETCH(bool, read);
        const QByteArray body = "{\"coords\":{\"latitude\":" + latitude + ",\"longitude\":" + longitude + "}}";
        try {
            const LiveLocation location = LocationHelper::parseLocationTrackingMessage(body);
            QVERIFY2(read, qPrintable(location.toString()));
        } catch (const std::exception &e) {
            QVERIFY2(!read, e.what());
            // The reason is printed on the console: it names the field, not the position.
            const QByteArray why(e.what());
            // The JSON library quotes the number in its own overflow message, so passing that
            // message on unchanged would fail here for 1e400.
            QVERIFY2(!why.contains(latitude) && !why.contains(longitude), e.what());
        }
    }
};

VELTO_TEST_GUILESS_MAIN(TestLocationHelper)
#include "tst_location_helper.moc"

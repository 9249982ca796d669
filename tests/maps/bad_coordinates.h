#pragma once

// Positions that no place on earth has, as table rows (latitude, longitude): each enters
// the maps through a server answer, a frame or the position source and must be dropped
// there at once, whatever arithmetic would follow.

#include <QtNumeric>
#include <QtTest>

namespace velto::test {

inline void addBadCoordinateRows()
{
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::newRow("NaN latitude") << qQNaN() << 77.6;
    QTest::newRow("NaN longitude") << 12.97 << qQNaN();
    QTest::newRow("+inf longitude") << 12.97 << qInf();
    QTest::newRow("-inf latitude") << -qInf() << 77.6;
    QTest::newRow("longitude 1e15") << 12.97 << 1e15;
    QTest::newRow("longitude -1e15") << 12.97 << -1e15;
    QTest::newRow("latitude 1e300") << 1e300 << 77.6;
    QTest::newRow("longitude 1e300") << 12.97 << 1e300;
    QTest::newRow("latitude 91") << 91.0 << 77.6;
    QTest::newRow("longitude 181") << 12.97 << 181.0;
    QTest::newRow("latitude -91") << -91.0 << 77.6;
}

} // namespace velto::test

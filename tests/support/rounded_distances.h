#pragma once

#include <QTest>

#include <climits>

// The rounded distance of two points, as a _data() table: columns x1, y1, x2, y2 and distance.
// The rule's own suite and the city table's Distance read the same rows.
inline void AddRoundedDistanceRows()
{
    QTest::addColumn<int>("x1");
    QTest::addColumn<int>("y1");
    QTest::addColumn<int>("x2");
    QTest::addColumn<int>("y2");
    QTest::addColumn<int>("distance");

    QTest::newRow("one point") << 7 << 9 << 7 << 9 << 0;
    QTest::newRow("3 4 5") << 0 << 0 << 3 << 4 << 5;
    QTest::newRow("either way round") << 3 << 4 << 0 << 0 << 5;
    QTest::newRow("1.41 rounds down") << 0 << 0 << 1 << 1 << 1;
    QTest::newRow("2.24 rounds down") << 0 << 0 << 1 << 2 << 2;
    QTest::newRow("2.83 rounds up") << 0 << 0 << 2 << 2 << 3;
    QTest::newRow("3.61 rounds up") << 0 << 0 << 2 << 3 << 4;
    QTest::newRow("diagonal 141") << 10 << 10 << 110 << 110 << 141;
    QTest::newRow("negative coordinates") << -1 << -1 << 2 << 3 << 5;
    QTest::newRow("negative on both axes") << -3 << 0 << 0 << -4 << 5;
    // The squares pass 2^31 here: summed in 32 bits, or in a 32-bit long, they would overflow.
    QTest::newRow("square past 32 bits") << 0 << 0 << 46341 << 0 << 46341;
    QTest::newRow("squares past 32 bits") << 0 << 0 << 46341 << 46341 << 65536;
    QTest::newRow("across the whole range") << INT_MIN << 0 << INT_MAX << 0 << INT_MAX;
}

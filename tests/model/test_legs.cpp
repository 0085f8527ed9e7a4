/*
 * Checks the functions that work on legs without any form: the rounded distance of two points, the
 * writing of legs into column 3 of a city table, and their sum. The distances use the shared rows
 * of AddRoundedDistanceRows. The other tests build a small table whose rows start at 1, below the
 * header, and pass the number of rows that count separately from the table's size.
 */
#include "model/cell_table.h"
#include "model/distance_matrix.h"
#include "model/legs.h"
#include "support/rounded_distances.h"

#include <QTest>

#include <climits>

using Ints = QList<int>;

namespace {

// A city table of rows 1 to n, each "x y" in columns 1 and 2, column 3 holding a text no leg
// ever is, so that a leg left unwritten shows.
CellTable cityTable(const QStringList& points)
{
    // One row more than there are points, for the header in row 0.
    const int n = static_cast<int>(points.size());
    CellTable cities(4, n + 1, 1, 1);
    for (int r = 1; r <= n; ++r) {
        const QStringList xy = points[r - 1].split(' ');
        cities.SetCellInt(1, r, xy[0].toInt());
        cities.SetCellInt(2, r, xy[1].toInt());
        cities.SetCell(3, r, "unwritten");
    }
    return cities;
}

} // namespace

class TestLegs : public QObject
{
    Q_OBJECT
private slots:
    void roundedDistance_data();
    void roundedDistance();
    void writeLegs_data();
    void writeLegs();
    void sumLegs_data();
    void sumLegs();
};

void TestLegs::roundedDistance_data()
{
    AddRoundedDistanceRows();
}

void TestLegs::roundedDistance()
{
    QFETCH(int, x1);
    QFETCH(int, y1);
    QFETCH(int, x2);
    QFETCH(int, y2);
    QFETCH(int, distance);
    QCOMPARE(RoundedDistance(x1, y1, x2, y2), distance);
}

void TestLegs::writeLegs_data()
{
    QTest::addColumn<QStringList>("points");
    QTest::addColumn<int>("n");
    QTest::addColumn<QStringList>("column3");

    QTest::newRow("no city") << QStringList{"0 0"} << 0 << QStringList{"unwritten"};
    QTest::newRow("one city goes back to itself") << QStringList{"5 5"} << 1 << QStringList{"0"};
    // From (0, 0) to (3, 4) is 5, on to (3, 0) is 4, and back to the start is 3.
    QTest::newRow("a triangle, the last leg back to the first")
        << QStringList{"0 0", "3 4", "3 0"} << 3 << QStringList{"5", "4", "3"};
    QTest::newRow("rows past n stay as they are")
        << QStringList{"0 0", "0 10", "100 100"} << 2 << QStringList{"10", "10", "unwritten"};
}

void TestLegs::writeLegs()
{
    QFETCH(QStringList, points);
    QFETCH(int, n);
    QFETCH(QStringList, column3);
    CellTable cities = cityTable(points);
    WriteLegs(cities, n);
    QStringList written;
    // Reads every row that has a point, not just the first n, so a leg written too far would show.
    for (int r = 1; r <= points.size(); ++r)
        written << QString::fromStdString(cities.Cell(3, r));
    QCOMPARE(written, column3);
}

void TestLegs::sumLegs_data()
{
    QTest::addColumn<Ints>("legs");
    QTest::addColumn<int>("lastRow");
    QTest::addColumn<int>("sum");

    QTest::newRow("no rows") << Ints{4, 5} << 0 << 0;
    QTest::newRow("every row") << Ints{4, 5, 6} << 3 << 15;
    QTest::newRow("rows up to lastRow only") << Ints{4, 5, 6} << 2 << 9;
    // INT_MAX + 2 is one past INT_MIN once it wraps round at 32 bits.
    QTest::newRow("wraps like 32 bits") << Ints{INT_MAX, 2} << 2 << INT_MIN + 1;
    // Twice INT_MAX plus 2 is exactly 2 to the 32nd, which wraps to 0.
    QTest::newRow("wraps back") << Ints{INT_MAX, INT_MAX, 2} << 3 << 0;
}

void TestLegs::sumLegs()
{
    QFETCH(Ints, legs);
    QFETCH(int, lastRow);
    QFETCH(int, sum);
    // The table is sized by the legs, not by lastRow, so rows past lastRow hold numbers that must
    // stay out of the sum.
    const int n = static_cast<int>(legs.size());
    CellTable table(4, n + 1, 1, 1);
    for (int r = 1; r <= n; ++r)
        table.SetCellInt(3, r, legs[r - 1]);
    QCOMPARE(SumLegs(table, lastRow), sum);
}

QTEST_APPLESS_MAIN(TestLegs)
#include "test_legs.moc"

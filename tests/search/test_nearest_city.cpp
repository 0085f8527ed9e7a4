#include "model/cell_table.h"
#include "search/nearest_city.h"

#include <QTest>

using Distances = QList<int>;

namespace {

// A distance table whose column 1 holds the given distances from the city of row 1, for rows
// 1 on. Column 2 holds them in reverse order, so that reading the wrong column shows.
CellTable fromFirstCity(const Distances& distances)
{
    const int n = static_cast<int>(distances.size());
    CellTable table(n + 1, n + 1, 1, 1);
    for (int r = 1; r <= n; ++r) {
        table.SetCellInt(1, r, distances[r - 1]);
        table.SetCellInt(2, r, distances[n - r]);
    }
    return table;
}

} // namespace

class TestNearestCity : public QObject
{
    Q_OBJECT
private slots:
    void nearest_data();
    void nearest();
};

void TestNearestCity::nearest_data()
{
    QTest::addColumn<Distances>("distances");
    QTest::addColumn<int>("rowCount"); // 0 for the table's own
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("nearest");

    QTest::newRow("further down") << Distances{0, 50, 40, 30, 45} << 0 << 2 << 4;
    QTest::newRow("the row it starts at") << Distances{0, 20, 40, 30} << 0 << 2 << 2;
    QTest::newRow("ties go to the lower row") << Distances{0, 50, 30, 40, 30} << 0 << 2 << 3;
    QTest::newRow("a tie with the row it starts at") << Distances{0, 30, 30} << 0 << 2 << 2;
    QTest::newRow("rows above it do not count") << Distances{0, 10, 50, 40} << 0 << 3 << 4;
    QTest::newRow("the last row") << Distances{0, 10, 50, 40} << 0 << 4 << 4;
    QTest::newRow("column 1, not the row above") << Distances{0, 40, 60, 50, 10, 70} << 0 << 3 << 5;
    // Rows past the row count keep their text but are not looked at.
    QTest::newRow("hidden rows") << Distances{0, 50, 40, 30, 5} << 4 << 2 << 3;
}

void TestNearestCity::nearest()
{
    QFETCH(Distances, distances);
    QFETCH(int, rowCount);
    QFETCH(int, from);
    QFETCH(int, nearest);

    CellTable table = fromFirstCity(distances);
    if (rowCount > 0)
        table.SetRowCount(rowCount);
    QCOMPARE(NearestToFirstCity(table, from), nearest);
}

QTEST_APPLESS_MAIN(TestNearestCity)
#include "test_nearest_city.moc"

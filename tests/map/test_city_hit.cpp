#include "map/city_hit.h"
#include "map/city_size.h"
#include "model/cell_table.h"

#include <QPoint>
#include <QTest>

using Points = QList<QPoint>;

namespace {

// A city table with a city at each point, in rows 1 on, and the given row count.
CellTable citiesAt(const Points& points, int rowCount)
{
    CellTable cities(4, rowCount, 1, 1);
    for (int r = 1; r <= static_cast<int>(points.size()); ++r) {
        cities.SetCell(0, r, std::string(1, static_cast<char>('A' + r - 1)));
        cities.SetCellInt(1, r, points[r - 1].x());
        cities.SetCellInt(2, r, points[r - 1].y());
    }
    return cities;
}

} // namespace

class TestCityHit : public QObject
{
    Q_OBJECT
private slots:
    void hit_data();
    void hit();
};

void TestCityHit::hit_data()
{
    QTest::addColumn<Points>("cities");
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("row");

    const Points two{{100, 100}, {200, 150}};
    const QPoint reach(CityRadius, CityRadius);
    QTest::newRow("centre") << two << 3 << QPoint(200, 150) << 2;
    QTest::newRow("top left corner") << two << 3 << QPoint(100, 100) - reach << 1;
    QTest::newRow("bottom right corner") << two << 3 << QPoint(200, 150) + reach << 2;
    QTest::newRow("one pixel left of the square")
        << two << 3 << QPoint(100 - CityRadius - 1, 100) << -1;
    QTest::newRow("one pixel below the square")
        << two << 3 << QPoint(200, 150 + CityRadius + 1) << -1;
    QTest::newRow("right in x, wrong in y") << two << 3 << QPoint(100, 150) << -1;
    QTest::newRow("between cities") << two << 3 << QPoint(150, 125) << -1;
    // The two squares share the column of pixels midway between the cities.
    const Points overlapping{{100, 100}, {100 + 2 * CityRadius, 100}};
    QTest::newRow("overlap goes to the lower row")
        << overlapping << 3 << QPoint(100 + CityRadius, 100) << 1;
    QTest::newRow("outside the overlap")
        << overlapping << 3 << QPoint(100 + CityRadius + 1, 100) << 2;
    QTest::newRow("same point") << Points{{50, 60}, {50, 60}} << 3 << QPoint(50, 60) << 1;
    // The table's own rows count, not N: a row past the count keeps its city but is not hit,
    // and a row never written reads as a city at 0, 0.
    QTest::newRow("row past the count") << two << 2 << QPoint(200, 150) << -1;
    QTest::newRow("empty row") << two << 4 << QPoint(3, 4) << 3;
    QTest::newRow("no city rows") << Points{} << 1 << QPoint(0, 0) << -1;
}

void TestCityHit::hit()
{
    QFETCH(Points, cities);
    QFETCH(int, rowCount);
    QFETCH(QPoint, at);
    QFETCH(int, row);

    QCOMPARE(CityHitAt(citiesAt(cities, rowCount), at.x(), at.y()), row);
}

QTEST_APPLESS_MAIN(TestCityHit)
#include "test_city_hit.moc"

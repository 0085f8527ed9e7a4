/*
 * Checks the city side of the program through its forms: names, distances, random placement, and
 * the legs and length of the tour. The city table is Form2->SG, with a city's x and y in columns 1
 * and 2 and the leg to the next city in column 3. ComputeLegs fills that column and TourLength
 * adds it up, so the legs must be computed before the length means anything. How many rows count
 * is set by _PocMest, not by the table's row count.
 */
#include "map/form3.h"
#include "model/form2.h"
#include "platform/random/random.h"
#include "support/app_fixture.h"
#include "support/cities.h"
#include "support/rounded_distances.h"

#include <QTest>

#include <memory>
#include <set>

class TestCityTable : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs init and cleanup around each test function and each of its data rows, so every
    // case gets a fixture of its own.
    void init() { app = std::make_unique<AppFixture>(); }
    void cleanup() { app.reset(); }

    void cityName_data();
    void cityName();
    void distance_data();
    void distance();
    void randomCitiesStayOnTheMap();
    void legsAndLength_data();
    void legsAndLength();
    void extraRowsAreIgnored();
    void hundredNamesAreDistinct();

private:
    std::unique_ptr<AppFixture> app;
};

// The letter is index % 26 and it is repeated index / 26 + 1 times: 99 is 3 * 26 + 21, so V stands
// four times.
void TestCityTable::cityName_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::newRow("0") << 0 << "A";
    QTest::newRow("25") << 25 << "Z";
    QTest::newRow("26") << 26 << "AA";
    QTest::newRow("27") << 27 << "BB";
    QTest::newRow("51") << 51 << "ZZ";
    QTest::newRow("52") << 52 << "AAA";
    QTest::newRow("99") << 99 << "VVVV";
}

void TestCityTable::cityName()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QCOMPARE(QString::fromStdString(Form1->CityName(index)), name);
}

void TestCityTable::distance_data()
{
    AddRoundedDistanceRows();
}

void TestCityTable::distance()
{
    QFETCH(int, x1);
    QFETCH(int, y1);
    QFETCH(int, x2);
    QFETCH(int, y2);
    QFETCH(int, distance);
    QCOMPARE(Form1->Distance(x1, y1, x2, y2), distance);
}

// From seed 2026, x then y of each row in turn: x from 10 to 630, y from 10 to 477. The
// points were worked out by hand from the generator's rule.
void TestCityTable::randomCitiesStayOnTheMap()
{
    // The seed must be set just before placing, as the expected points depend on where the random
    // sequence starts.
    SetRandSeed(2026);
    Form1->_PocMest.SetPosition(100);
    Form1->PlaceRandomCities();
    const auto at = [](int row) {
        return QPoint(Form2->SG.CellInt(1, row), Form2->SG.CellInt(2, row));
    };
    QCOMPARE(at(1), QPoint(367, 449));
    QCOMPARE(at(2), QPoint(510, 343));
    QCOMPARE(at(3), QPoint(76, 275));
    QCOMPARE(at(4), QPoint(288, 252));
    QCOMPARE(at(99), QPoint(178, 216));
    QCOMPARE(at(100), QPoint(421, 47));
    // The exact points above are samples; this loop holds all hundred rows to the ranges.
    for (int r = 1; r <= 100; ++r) {
        QVERIFY(at(r).x() >= 10 && at(r).x() <= 630);
        QVERIFY(at(r).y() >= 10 && at(r).y() <= 477);
        QCOMPARE(Form2->SG.Cell(3, r), std::string()); // legs are not touched
    }
    QCOMPARE(Form2->SG.RowCount(), 2); // nor the row count
}

void TestCityTable::legsAndLength_data()
{
    QTest::addColumn<QList<int>>("coords"); // x, y pairs
    QTest::addColumn<QList<int>>("legs");
    QTest::addColumn<int>("length");
    QTest::newRow("none") << QList<int>{} << QList<int>{} << 0;
    QTest::newRow("one") << QList<int>{40, 40} << QList<int>{0} << 0;
    QTest::newRow("two") << QList<int>{0, 0, 30, 40} << QList<int>{50, 50} << 100;
    // The tour crosses the square twice: 100 along a side, 141 for the diagonal of 141.42, and the
    // same again on the way back, 482 in all.
    QTest::newRow("square") << QList<int>{10, 10, 110, 10, 10, 110, 110, 110}
                            << QList<int>{100, 141, 100, 141} << 482;
}

void TestCityTable::legsAndLength()
{
    QFETCH(QList<int>, coords);
    QFETCH(QList<int>, legs);
    QFETCH(int, length);
    QList<QPoint> points;
    // Takes whole pairs only, and an empty list gives no city.
    for (int i = 0; i + 1 < coords.size(); i += 2)
        points << QPoint(coords[i], coords[i + 1]);
    writeCities(points);
    Form2->SG.SetCell(3, static_cast<int>(points.size()) + 1, "999"); // beyond N: never counted
    Form1->ComputeLegs();
    for (int r = 1; r <= legs.size(); ++r)
        QCOMPARE(Form2->SG.CellInt(3, r), legs[r - 1]);
    QCOMPARE(Form1->TourLength(), length);
    QCOMPARE(Form2->SG.Cell(3, static_cast<int>(points.size()) + 1), std::string("999"));
}

// Four cities in a line give legs of 10, 10, 10 and 30 back to the start, 60 in all. With the
// count at 2, row 2 leads back to row 1 and row 4 keeps its old 30, which the length of 20 leaves
// out.
void TestCityTable::extraRowsAreIgnored()
{
    writeCities({{0, 0}, {0, 10}, {0, 20}, {0, 30}});
    Form2->SG.SetRowCount(5);
    Form1->ComputeLegs();
    QCOMPARE(Form1->TourLength(), 60);
    Form1->_PocMest.SetPosition(2); // fewer cities than rows: the rest is left alone
    Form1->ComputeLegs();
    QCOMPARE(Form2->SG.CellInt(3, 1), 10);
    QCOMPARE(Form2->SG.CellInt(3, 2), 10);
    QCOMPARE(Form2->SG.CellInt(3, 4), 30);
    QCOMPARE(Form1->TourLength(), 20);
    Form2->SG.SetCell(3, 2, ""); // an empty leg counts 0
    QCOMPARE(Form1->TourLength(), 10);
}

// A set drops duplicates, so its size reaches 100 only if no name comes twice.
void TestCityTable::hundredNamesAreDistinct()
{
    std::set<std::string> names;
    for (int i = 0; i < 100; ++i)
        names.insert(Form1->CityName(i));
    QCOMPARE(names.size(), std::size_t(100));
}

QTEST_MAIN(TestCityTable)
#include "test_city_table.moc"

#include "map/form3.h"
#include "model/form2.h"
#include "platform/random/random.h"
#include "support/app_fixture.h"
#include "support/cities.h"

#include <QTest>

#include <memory>
#include <set>

class TestCityTable : public QObject
{
    Q_OBJECT
private slots:
    void init() { app = std::make_unique<AppFixture>(); }
    void cleanup() { app.reset(); }

    void cityName_data();
    void cityName();
    void distance_data();
    void distance();
    void generatorSequence();
    void randomCitiesStayOnTheMap();
    void legsAndLength_data();
    void legsAndLength();
    void extraRowsAreIgnored();
    void hundredNamesAreDistinct();

private:
    std::unique_ptr<AppFixture> app;
};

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
    QTest::addColumn<QList<int>>("points");
    QTest::addColumn<int>("distance");
    QTest::newRow("3-4-5") << QList<int>{0, 0, 3, 4} << 5;
    QTest::newRow("reversed") << QList<int>{3, 4, 0, 0} << 5;
    QTest::newRow("squared sum 2") << QList<int>{0, 0, 1, 1} << 1;
    QTest::newRow("squared sum 5 rounds down") << QList<int>{0, 0, 1, 2} << 2;
    QTest::newRow("squared sum 8 rounds up") << QList<int>{0, 0, 2, 2} << 3;
    QTest::newRow("squared sum 13") << QList<int>{1, 2, 3, 5} << 4;
    QTest::newRow("diagonal 141") << QList<int>{10, 10, 110, 110} << 141;
    QTest::newRow("same point") << QList<int>{5, 5, 5, 5} << 0;
    QTest::newRow("negative coordinates") << QList<int>{-3, 0, 0, -4} << 5;
    QTest::newRow("beyond 32-bit squares") << QList<int>{0, 0, 46341, 0} << 46341;
    QTest::newRow("beyond 32-bit distance")
        << QList<int>{-2147483647 - 1, 0, 2147483647, 0} << 2147483647;
}

void TestCityTable::distance()
{
    QFETCH(QList<int>, points);
    QFETCH(int, distance);
    QCOMPARE(Form1->Distance(points[0], points[1], points[2], points[3]), distance);
}

// The draws from a fixed seed, worked out by hand from the generator's rule (state times
// 134775813 plus 1, the draw the high half of n times the state).
void TestCityTable::generatorSequence()
{
    SetRandSeed(0x12345678u);
    QCOMPARE(Random(621), 493);
    QCOMPARE(Random(468), 223);
    QCOMPARE(Random(1), 0);
    QCOMPARE(Random(100), 94);
    QCOMPARE(Random(2147483647), 1929677041);
    QCOMPARE(RandSeed(), 0xE60911E5u);
}

// From seed 2026, x then y of each row in turn: x from 10 to 630, y from 10 to 477. The
// points were worked out by hand from the generator's rule.
void TestCityTable::randomCitiesStayOnTheMap()
{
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
    QTest::newRow("square") << QList<int>{10, 10, 110, 10, 10, 110, 110, 110}
                            << QList<int>{100, 141, 100, 141} << 482;
}

void TestCityTable::legsAndLength()
{
    QFETCH(QList<int>, coords);
    QFETCH(QList<int>, legs);
    QFETCH(int, length);
    QList<QPoint> points;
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

void TestCityTable::hundredNamesAreDistinct()
{
    std::set<std::string> names;
    for (int i = 0; i < 100; ++i)
        names.insert(Form1->CityName(i));
    QCOMPARE(names.size(), std::size_t(100));
}

QTEST_MAIN(TestCityTable)
#include "test_city_table.moc"

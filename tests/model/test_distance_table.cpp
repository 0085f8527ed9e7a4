/*
 * Checks the distance table that BuildDistanceTable makes in Form4->SG from the city table in
 * Form2->SG. City i has both row i and column i, with its name in row 0 and column 0 as headers,
 * so n cities need n + 1 rows and columns. The tests change the cities or the count in _PocMest,
 * build again and compare the result with the cities as they now stand. A build also redraws the
 * map, which the last test compares as pictures.
 */
#include "map/form3.h"
#include "model/form2.h"
#include "model/form4.h"
#include "support/app_fixture.h"
#include "support/cities.h"
#include "support/city_points.h"
#include "support/picture.h"
#include "support/tour_meter.h"

#include <QTest>

#include <memory>
#include <string>
#include <vector>

namespace {

// Goes through Form4 on each call instead of keeping a reference, as each test has its own
// fixture.
CellTable& distances()
{
    return Form4->SG;
}

// Every cell of the visible matrix against the city table as it stands.
void verifyMatrix(int n)
{
    const CellTable& cities = Form2->SG;
    QCOMPARE(distances().ColCount(), n + 1);
    QCOMPARE(distances().RowCount(), n + 1);
    QCOMPARE(distances().Cell(0, 0), std::string("Město"));
    for (int i = 1; i <= n; ++i) {
        QCOMPARE(distances().Cell(0, i), cities.Cell(0, i));
        QCOMPARE(distances().Cell(i, 0), cities.Cell(0, i));
        for (int j = 1; j <= n; ++j) {
            // The expected distance is worked out afresh from the coordinates, and compared as
            // text because that is what the cell stores.
            const int d = roundedDistance({cities.CellInt(1, i), cities.CellInt(2, i)},
                                          {cities.CellInt(1, j), cities.CellInt(2, j)});
            QCOMPARE(distances().Cell(j, i), std::to_string(d));
        }
    }
}

} // namespace

class TestDistanceTable : public QObject
{
    Q_OBJECT
private slots:
    void init() { app = std::make_unique<AppFixture>(); }
    void cleanup() { app.reset(); }

    void matrixFollowsCities_data();
    void matrixFollowsCities();
    void everyWrittenCellIsCentred();
    void noCitiesLosesTheFixedHeaders();
    void oneCity();
    void exchangedRowsExchangeRowsAndColumns();
    void growingAgainShowsNoOldValue();
    void rebuildLeavesTheCitiesAloneOnTheMap();

private:
    std::unique_ptr<AppFixture> app;
};

// The cases take the first n of the same six points; only the full six hold both cities that share
// a spot.
void TestDistanceTable::matrixFollowsCities_data()
{
    QTest::addColumn<int>("n");
    QTest::newRow("2") << 2;
    QTest::newRow("6, two cities on one spot") << 6;
}

void TestDistanceTable::matrixFollowsCities()
{
    QFETCH(int, n);
    writeCities(twoCitiesOnOnePoint.first(n));
    Form1->BuildDistanceTable();
    verifyMatrix(n);
    // A city is 0 from itself, and the way there is as long as the way back.
    for (int i = 1; i <= n; ++i) {
        QCOMPARE(distances().Cell(i, i), std::string("0"));
        for (int j = 1; j <= n; ++j)
            QCOMPARE(distances().Cell(j, i), distances().Cell(i, j));
    }
    // Cities 2 and 5 lie on one spot, so a 0 also stands off the diagonal. With two cities there
    // is no column 5 to look at.
    if (n == 6)
        QCOMPARE(distances().Cell(5, 2), std::string("0"));
    QCOMPARE(distances().FixedCols(), 1);
    QCOMPARE(distances().FixedRows(), 1);
}

// The headers in row 0 and column 0 are centred too, hence the loops from 0 to 6 for six cities.
void TestDistanceTable::everyWrittenCellIsCentred()
{
    writeCities(twoCitiesOnOnePoint);
    Form1->BuildDistanceTable();
    for (int row = 0; row <= 6; ++row)
        for (int col = 0; col <= 6; ++col)
            QCOMPARE(int(distances().AlignCell(col, row)), int(alCenter));
    // Beyond what was written, nothing is set.
    QCOMPARE(int(distances().AlignCell(7, 1)), int(alDefault));
    QCOMPARE(int(distances().AlignCell(1, 7)), int(alDefault));
}

void TestDistanceTable::noCitiesLosesTheFixedHeaders()
{
    writeCities(twoCitiesOnOnePoint);
    Form1->BuildDistanceTable();
    // No cities leaves a table of one cell, and since the fixed counts must stay below the counts,
    // they drop to 0.
    Form1->_PocMest.SetPosition(0);
    Form1->BuildDistanceTable();
    QCOMPARE(distances().ColCount(), 1);
    QCOMPARE(distances().RowCount(), 1);
    QCOMPARE(distances().Cell(0, 0), std::string("Město"));
    QCOMPARE(distances().FixedCols(), 0);
    QCOMPARE(distances().FixedRows(), 0);

    // The city table still holds its rows, so the distances come back in full, but the fixed
    // headers stay lost: a build does not set them again.
    Form1->_PocMest.SetPosition(3);
    Form1->BuildDistanceTable();
    verifyMatrix(3);
    QCOMPARE(distances().FixedCols(), 0);
    QCOMPARE(distances().FixedRows(), 0);
}

void TestDistanceTable::oneCity()
{
    writeCities({{100, 100}});
    Form1->BuildDistanceTable();
    QCOMPARE(distances().ColCount(), 2);
    QCOMPARE(distances().RowCount(), 2);
    QCOMPARE(distances().Cell(0, 1), std::string("A"));
    QCOMPARE(distances().Cell(1, 0), std::string("A"));
    QCOMPARE(distances().Cell(1, 1), std::string("0"));
    QCOMPARE(distances().FixedCols(), 1);
    QCOMPARE(distances().FixedRows(), 1);
}

// Exchanging two cities must exchange both their rows and their columns: what stood in column 4 of
// row 2 is afterwards in column 1 of row 2.
void TestDistanceTable::exchangedRowsExchangeRowsAndColumns()
{
    writeCities(twoCitiesOnOnePoint);
    Form1->BuildDistanceTable();
    std::vector<std::vector<std::string>> before(7, std::vector<std::string>(7));
    for (int row = 0; row <= 6; ++row)
        for (int col = 0; col <= 6; ++col)
            before[row][col] = distances().Cell(col, row);

    // Only the name and the coordinates move, as the distances do not depend on the legs in column
    // 3.
    for (int col = 0; col < 3; ++col) { // rows 1 and 4 of the city table change places
        const std::string first = Form2->SG.Cell(col, 1);
        Form2->SG.SetCell(col, 1, Form2->SG.Cell(col, 4));
        Form2->SG.SetCell(col, 4, first);
    }
    Form1->BuildDistanceTable();
    // Gives the place an index had before the exchange; 0, the header, maps to itself, so the
    // headers are checked by the same comparison.
    const auto was = [](int index) { return index == 1 ? 4 : index == 4 ? 1 : index; };
    for (int row = 0; row <= 6; ++row)
        for (int col = 0; col <= 6; ++col)
            QCOMPARE(distances().Cell(col, row), before[was(row)][was(col)]);
}

void TestDistanceTable::growingAgainShowsNoOldValue()
{
    writeCities(twoCitiesOnOnePoint);
    Form1->BuildDistanceTable();
    // Shrinking only hides the cells of cities 3 to 6, and their old texts stay stored. Growing
    // again must overwrite each of them, names included.
    Form1->_PocMest.SetPosition(2);
    Form1->BuildDistanceTable();
    QCOMPARE(distances().ColCount(), 3);
    QCOMPARE(distances().RowCount(), 3);

    // Rows 3 to 6 of the city table now hold other cities under other names.
    writeCities({{60, 60}, {581, 80}, {10, 470}, {630, 10}, {400, 400}, {200, 300}});
    // Row 3 gets the name of index 53, which is BBB, so that a header left from the first build
    // would show.
    for (int row = 3; row <= 6; ++row)
        Form2->SG.SetCell(0, row, Form1->CityName(row + 50));
    Form1->BuildDistanceTable();
    verifyMatrix(6);
}

void TestDistanceTable::rebuildLeavesTheCitiesAloneOnTheMap()
{
    writeCities(twoCitiesOnOnePoint);
    Form1->Msta1Click();
    const auto citiesAlone = mapPicture();
    Form1->Spoje1Click();
    // Makes sure the links really changed the picture; otherwise the next comparison would hold
    // even if the build drew nothing.
    QVERIFY(mapPicture() != citiesAlone);
    Form1->BuildDistanceTable();
    QVERIFY(mapPicture() == citiesAlone);

    // Without cities the build leaves the map blank.
    Form1->_PocMest.SetPosition(0);
    Form1->BuildDistanceTable();
    QVERIFY(allWhite(mapPicture()));
}

QTEST_MAIN(TestDistanceTable)
#include "test_distance_table.moc"

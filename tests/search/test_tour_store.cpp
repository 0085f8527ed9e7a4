/*
 * Tests how the tour tables are copied, summed, rearranged and recorded as the shortest, together
 * with the captions and the map that must follow them. The forms are reached through global
 * pointers, so every case runs in a program of its own. Most tests write the four cities of the
 * square with their legs, act through Form1 and then read cells, captions and pictures back from
 * the other forms. The trip of 482 is the figure most expectations start from.
 */
#include "map/form3.h"
#include "model/form2.h"
#include "model/form4.h"
#include "search/form5.h"
#include "support/app_fixture.h"
#include "support/cities.h"
#include "support/picture.h"

#include <QTest>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// A, B, C, D; the trip A B C D is 100 + 141 + 100 + 141 = 482 long.
const QList<QPoint> square = {{100, 100}, {200, 100}, {100, 200}, {200, 200}};

// A table of the given size whose every cell names its own place.
CellTable labelled(int cols, int rows, const std::string& tag)
{
    CellTable table(cols, rows, 0, 1);
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col)
            table.SetCell(col, row, tag + std::to_string(col) + "," + std::to_string(row));
    return table;
}

} // namespace

class TestTourStore : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init and cleanup around each data row as well. The reset in cleanup matters: a
    // plain reassignment here would build the new fixture first and then destroy the old one,
    // whose destructor would clear the hooks just installed.
    void init() { app = std::make_unique<AppFixture>(); }
    void cleanup() { app.reset(); }

    void copyTakesSizeAndText_data();
    void copyTakesSizeAndText();
    void copyShowsBothSums();
    void legSum_data();
    void legSum();
    void swapFirstAndThird();
    void swapWithItselfStillRebuilds();
    void recordIfShorter_data();
    void recordIfShorter();

private:
    std::unique_ptr<AppFixture> app;
};

void TestTourStore::copyTakesSizeAndText_data()
{
    QTest::addColumn<int>("destCols");
    QTest::addColumn<int>("destRows");
    QTest::addColumn<int>("sourceCols");
    QTest::addColumn<int>("sourceRows");
    QTest::newRow("destination larger shrinks") << 4 << 10 << 4 << 5;
    QTest::newRow("destination smaller grows") << 2 << 2 << 4 << 7;
    QTest::newRow("single row") << 4 << 5 << 4 << 1;
}

void TestTourStore::copyTakesSizeAndText()
{
    QFETCH(int, destCols);
    QFETCH(int, destRows);
    QFETCH(int, sourceCols);
    QFETCH(int, sourceRows);
    CellTable destination = labelled(destCols, destRows, "old ");
    // Column 1 is the last one the narrowest destination has. Column 2 appears there only when the
    // copy widens the table, and must then have the default alignment, not the centring set in the
    // source.
    destination.SetAlignCell(1, 0, alRight);
    CellTable source = labelled(sourceCols, sourceRows, "new ");
    source.SetAlignCell(2, 0, alCenter);

    Form1->CopyTable(destination, source);
    QCOMPARE(destination.ColCount(), sourceCols);
    QCOMPARE(destination.RowCount(), sourceRows);
    for (int row = 0; row < sourceRows; ++row)
        for (int col = 0; col < sourceCols; ++col)
            QCOMPARE(destination.Cell(col, row), source.Cell(col, row));
    // Only text travels.
    QCOMPARE(int(destination.AlignCell(1, 0)), int(alRight));
    QCOMPARE(int(destination.AlignCell(2, 0)), int(alDefault));
}

void TestTourStore::copyShowsBothSums()
{
    writeCitiesWithLegs(square);
    Form1->CopyTable(Form5->SGMin, Form2->SG);
    QCOMPARE(Form5->_Suma1.Caption(), std::string("482"));
    QCOMPARE(Form5->_suma.Caption(), std::string("0")); // the base table is still empty

    // The swap changes the city table but not the copy taken above. That is why the second sum
    // stays at 482 below while the first becomes 400.
    Form1->SwapCities(1, 2); // B A C D: four sides of the square
    Form1->CopyTable(Form5->SG, Form2->SG);
    QCOMPARE(Form5->_suma.Caption(), std::string("400"));
    QCOMPARE(Form5->_Suma1.Caption(), std::string("482"));
}

void TestTourStore::legSum_data()
{
    QTest::addColumn<QStringList>("legs"); // column 3 from row 0 on
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<int>("sum");
    // Row 0 is the heading and is not added, even if it holds a number: 77 is skipped, and 5 lies
    // beyond the count.
    QTest::newRow("single row") << QStringList{"77", "5"} << 1 << 0;
    QTest::newRow("empty legs") << QStringList{"Vzdálenost", "", ""} << 3 << 0;
    // 10 - 3 + 4 = 11; the 1000 in row 4 is past a row count of 4.
    QTest::newRow("up to the row count") << QStringList{"x", "10", "-3", "4", "1000"} << 4 << 11;
    // 35 is 12 + 16 + 7: the blank between digits is passed over, $ marks a hexadecimal number and
    // the letter after 7 adds nothing.
    QTest::newRow("read as cells read") << QStringList{"", "1 2", "$10", "7a"} << 4 << 35;
}

void TestTourStore::legSum()
{
    QFETCH(QStringList, legs);
    QFETCH(int, rowCount);
    QFETCH(int, sum);
    CellTable table(4, static_cast<int>(legs.size()), 0, 1);
    for (int row = 0; row < legs.size(); ++row)
        table.SetCell(3, row, legs[row].toStdString());
    // Lowered only after all the cells are written, so that text really stands beyond the count
    // and a sum running too far would show.
    table.SetRowCount(rowCount);
    QCOMPARE(Form5->LegSum(table), sum);
}

void TestTourStore::swapFirstAndThird()
{
    writeCitiesWithLegs(square);
    // The picture of the cities alone is kept for the comparison at the end. The trip is then
    // drawn on purpose: without it the map would match even if the swap never redrew anything.
    Form1->Msta1Click();
    const auto citiesAlone = mapPicture();
    Form1->DrawTour();

    // The legs are computed anew and do not move with their cities: C had 100 to D before and now
    // has 141 to B.
    Form1->SwapCities(1, 3);
    const CellTable& sg = Form2->SG;
    const std::vector<std::vector<std::string>> expected = {
        {"C", "100", "200", "141"}, // C to B
        {"B", "200", "100", "100"}, // B to A
        {"A", "100", "100", "141"}, // A to D
        {"D", "200", "200", "100"}, // D back to C
    };
    for (int row = 1; row <= 4; ++row)
        for (int col = 0; col < 4; ++col)
            QCOMPARE(sg.Cell(col, row), expected[row - 1][col]);

    const CellTable& distances = Form4->SG;
    for (int i = 1; i <= 4; ++i) {
        QCOMPARE(distances.Cell(0, i), expected[i - 1][0]);
        QCOMPARE(distances.Cell(i, 0), expected[i - 1][0]);
    }
    QCOMPARE(distances.Cell(3, 1), std::string("100")); // C to A
    QCOMPARE(distances.Cell(2, 1), std::string("141")); // C to B
    QCOMPARE(distances.Cell(4, 1), std::string("100")); // C to D
    QCOMPARE(distances.Cell(4, 3), std::string("141")); // A to D
    // The trip is gone from the map; the cities are drawn again.
    QVERIFY(mapPicture() == citiesAlone);
}

void TestTourStore::swapWithItselfStillRebuilds()
{
    writeCitiesWithLegs(square);
    // Two wrong values are planted, a leg and a cell on the diagonal of the distances. A swap that
    // returned early for equal rows would leave them standing.
    Form2->SG.SetCell(3, 2, "999");
    Form4->SG.SetCell(1, 1, "stale");
    Form1->Msta1Click();
    const auto citiesAlone = mapPicture();
    Form1->DrawTour();

    Form1->SwapCities(2, 2);
    QCOMPARE(Form2->SG.Cell(0, 2), std::string("B"));
    QCOMPARE(Form2->SG.Cell(3, 2), std::string("141"));
    QCOMPARE(Form4->SG.Cell(1, 1), std::string("0"));
    QVERIFY(mapPicture() == citiesAlone);
}

void TestTourStore::recordIfShorter_data()
{
    QTest::addColumn<int>("best");
    QTest::addColumn<bool>("records");
    // The trip measures 482 and is recorded only if strictly shorter than the best. Zero gets no
    // special treatment, so a best of 0 blocks every record; -1 would let it through if compared
    // as unsigned.
    QTest::newRow("shorter by one") << 483 << true;
    QTest::newRow("equal") << 482 << false;
    QTest::newRow("nothing recorded yet") << 0 << false;
    QTest::newRow("negative, compared signed") << -1 << false;
}

void TestTourStore::recordIfShorter()
{
    QFETCH(int, best);
    QFETCH(bool, records);
    writeCitiesWithLegs(square);
    Form1->BestLength = best;
    const CellTable before = labelled(3, 2, "best ");
    // The recorded table gets a size and texts unlike the city table's, so both an overwrite and a
    // missing copy can be seen.
    Form1->CopyTable(Form5->SGMin, before);
    Form1->_min.SetCaption("label");
    TCanvas& map = Form3->I1.Canvas();
    // A black map and a closed window make any drawing or showing detectable. The brush goes back
    // to white so that the black does not carry over into later drawing.
    map.Brush.Color = clBlack;
    map.FillRect(0, 0, 641, 497);
    map.Brush.Color = clWhite;
    Form3->Close();

    Form1->RecordIfShorter(Form1->_min);
    if (!records) {
        QCOMPARE(Form1->BestLength, best);
        QCOMPARE(Form1->_min.Caption(), std::string("label"));
        QCOMPARE(Form5->SGMin.RowCount(), 2);
        QCOMPARE(Form5->SGMin.Cell(2, 1), before.Cell(2, 1));
        QCOMPARE(map.Pixel(0, 0), std::uint32_t{clBlack});
        QVERIFY(!Form3->Visible());
        return;
    }
    QCOMPARE(Form1->BestLength, 482);
    QCOMPARE(Form1->_min.Caption(), std::string("482"));
    QCOMPARE(Form5->_Suma1.Caption(), std::string("482"));
    QCOMPARE(Form5->SGMin.RowCount(), 5);
    QCOMPARE(Form5->SGMin.ColCount(), 4);
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 4; ++col)
            QCOMPARE(Form5->SGMin.Cell(col, row), Form2->SG.Cell(col, row));
    QVERIFY(Form3->Visible());
    const auto recorded = mapPicture();
    // This handler must leave the picture unchanged, which shows that recording had already drawn
    // the same thing.
    Form1->Spoje2Click();
    QVERIFY(mapPicture() == recorded);
}

QTEST_MAIN(TestTourStore)
#include "test_tour_store.moc"

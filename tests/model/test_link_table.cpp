#include "map/form3.h"
#include "model/form2.h"
#include "model/form6.h"
#include "support/app_fixture.h"
#include "support/cell_notes.h"
#include "support/cities.h"
#include "support/picture.h"

#include <QTest>

#include <memory>
#include <string>

namespace {

// Cities A, B, C, ... apart on a diagonal of the map, N set to their number.
void writeCitiesOnADiagonal(int n)
{
    QList<QPoint> points;
    for (int r = 1; r <= n; ++r)
        points << QPoint(60 * r, 40 * r);
    writeCities(points);
}

// Cities of the given names in rows 1 to N, N set to their number.
void nameCities(const QStringList& names)
{
    Form1->_PocMest.SetPosition(int(names.size()));
    for (int r = 1; r <= names.size(); ++r)
        Form2->SG.SetCell(0, r, names[r - 1].toStdString());
}

} // namespace

class TestLinkTable : public QObject
{
    Q_OBJECT
private slots:
    void init() { app = std::make_unique<AppFixture>(); }
    void cleanup() { app.reset(); }

    void startsEmptyWithHeaders();
    void prepareCarriesLinksWithTheirCities_data();
    void prepareCarriesLinksWithTheirCities();
    void cellsWithoutNamesAreNotCarried();
    void noCitiesLeavesOneCell();
    void twoLinksAndSum_data();
    void twoLinksAndSum();
    void clearLinksUsesTableCountsAndRedrawsWithN();

private:
    std::unique_ptr<AppFixture> app;
};

void TestLinkTable::startsEmptyWithHeaders()
{
    const CellTable& sg = Form6->SG;
    QCOMPARE(sg.ColCount(), 5);
    QCOMPARE(sg.RowCount(), 5);
    QCOMPARE(sg.FixedCols(), 1);
    QCOMPARE(sg.FixedRows(), 1);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            QCOMPARE(sg.Cell(c, r), std::string());
}

void TestLinkTable::prepareCarriesLinksWithTheirCities_data()
{
    QTest::addColumn<QList<QStringList>>("preparations"); // the city table's names each time
    QTest::addColumn<QStringList>("links");               // written after the first one
    QTest::addColumn<QStringList>("expected");            // every link cell after the last
    const QStringList abc{"A", "B", "C"};
    const QStringList ab{"A", "B"};
    const QStringList links{"2 1 40", "1 2 40", "3 1 x", "1 3 x"};
    QTest::newRow("the same cities") << QList<QStringList>{abc, abc} << links << links;
    QTest::newRow("reordered by a search") << QList<QStringList>{abc, {"C", "A", "B"}} << links
                                           << QStringList{"3 2 40", "2 3 40", "1 2 x", "2 1 x"};
    QTest::newRow("a city added") << QList<QStringList>{abc, {"A", "B", "C", "D"}} << links
                                  << links;
    QTest::newRow("a city left out")
        << QList<QStringList>{abc, ab} << links << QStringList{"2 1 40", "1 2 40"};
    QTest::newRow("left out, then a new city of its name")
        << QList<QStringList>{abc, ab, abc} << links << QStringList{"2 1 40", "1 2 40"};
    // Cities of one name are told apart by their order: the first stays the first.
    QTest::newRow("a name twice") << QList<QStringList>{{"A", "B", "A"}, {"B", "A", "A"}}
                                  << QStringList{"2 1 10", "1 2 10", "3 2 20",
                                                 "2 3 20", "3 1 30", "1 3 30"}
                                  << QStringList{"1 2 10", "2 1 10", "3 1 20",
                                                 "1 3 20", "3 2 30", "2 3 30"};
    QTest::newRow("empty names") << QList<QStringList>{{"", "", "G"}, {"G", "", ""}}
                                 << QStringList{"3 1 10", "1 3 10", "3 2 20", "2 3 20"}
                                 << QStringList{"2 1 10", "1 2 10", "3 1 20", "1 3 20"};
}

// The headers record which city each row and column stands for; preparing the table again
// moves every link to where its two cities stand now and drops those of cities no longer
// there.
void TestLinkTable::prepareCarriesLinksWithTheirCities()
{
    QFETCH(QList<QStringList>, preparations);
    QFETCH(QStringList, links);
    QFETCH(QStringList, expected);
    for (int i = 0; i < preparations.size(); ++i) {
        nameCities(preparations[i]);
        Form6->PrepareLinkTable();
        if (i == 0)
            writeNotedCells(Form6->SG, links);
    }

    const QStringList names = preparations.last();
    const int n = int(names.size());
    const CellTable& sg = Form6->SG;
    QCOMPARE(sg.ColCount(), n + 1);
    QCOMPARE(sg.RowCount(), n + 1);
    QCOMPARE(sg.Cell(0, 0), std::string());
    QCOMPARE(sg.AlignCell(0, 0), alDefault);
    QStringList found;
    for (int i = 1; i <= n; ++i) {
        QCOMPARE(sg.Cell(0, i), names[i - 1].toStdString());
        QCOMPARE(sg.Cell(i, 0), names[i - 1].toStdString());
        QCOMPARE(sg.Cell(i, i), std::string("0"));
        for (int j = 0; j <= n; ++j) {
            QCOMPARE(sg.AlignCell(i, j), alCenter);
            QCOMPARE(sg.AlignCell(j, i), alCenter);
            if (j != 0 && j != i && !sg.Cell(j, i).empty())
                found << QString("%1 %2 %3").arg(j).arg(i).arg(sg.Cell(j, i).c_str());
        }
    }
    found.sort();
    expected.sort();
    QCOMPARE(found, expected);
}

// Cells written before the headers named any city stand for no city and are not carried.
void TestLinkTable::cellsWithoutNamesAreNotCarried()
{
    writeNotedCells(Form6->SG, {"2 1 40", "1 2 40"});
    nameCities({"A", "B", "C"});
    Form6->PrepareLinkTable();
    QCOMPARE(Form6->SG.Cell(2, 1), std::string());
    QCOMPARE(Form6->SG.Cell(1, 2), std::string());
}

void TestLinkTable::noCitiesLeavesOneCell()
{
    writeCitiesOnADiagonal(0);
    Form6->PrepareLinkTable();
    writeCitiesOnADiagonal(2);
    Form6->PrepareLinkTable();
    QCOMPARE(Form6->SG.RowCount(), 3);
    QCOMPARE(Form6->SG.FixedRows(), 0);
    QCOMPARE(Form6->SG.FixedCols(), 0);
}

void TestLinkTable::twoLinksAndSum_data()
{
    QTest::addColumn<int>("prepared"); // cities the table is prepared for, -1 for never
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<int>("n"); // N when the test and the sum run
    QTest::addColumn<bool>("twoLinks");
    QTest::addColumn<int>("sum");
    const QStringList triangle{"2 1 300", "1 2 300", "3 2 500", "2 3 500", "1 3 400", "3 1 400"};
    QTest::newRow("never prepared") << -1 << QStringList{} << 6 << false << 0;
    QTest::newRow("prepared for none") << 0 << QStringList{} << 0 << true << 0;
    QTest::newRow("prepared, no links") << 3 << QStringList{} << 3 << false << 0;
    QTest::newRow("triangle") << 3 << triangle << 3 << true << 1200;
    QTest::newRow("triangle, N raised since") << 3 << triangle << 5 << true << 1200;
    QTest::newRow("triangle, N lowered since") << 3 << triangle << 1 << true << 1200;
}

void TestLinkTable::twoLinksAndSum()
{
    QFETCH(int, prepared);
    QFETCH(QStringList, cells);
    QFETCH(int, n);
    QFETCH(bool, twoLinks);
    QFETCH(int, sum);
    if (prepared >= 0) {
        writeCitiesOnADiagonal(prepared);
        Form6->PrepareLinkTable();
    }
    writeNotedCells(Form6->SG, cells);
    Form1->_PocMest.SetPosition(n);
    QCOMPARE(Form6->EveryCityHasTwoLinks(), twoLinks);
    QCOMPARE(Form3->ManualLinksSum(), sum);
}

// The table's own rows and columns are emptied, the map gets the cities of N.
void TestLinkTable::clearLinksUsesTableCountsAndRedrawsWithN()
{
    writeCitiesOnADiagonal(4);
    Form6->PrepareLinkTable();
    writeNotedCells(Form6->SG, {"2 1 300", "1 2 300", "4 3 8", "5 1 55"});
    Form1->_PocMest.SetPosition(2);
    Form3->Close();

    Form6->ClearLinks();

    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c)
            QCOMPARE(Form6->SG.Cell(c, r), std::string());
    QCOMPARE(Form6->SG.Cell(0, 4), std::string("D"));
    QCOMPARE(Form6->SG.Cell(4, 0), std::string("D"));
    QCOMPARE(Form6->SG.Cell(5, 1), std::string("55"));
    QVERIFY(!Form3->Visible());
    const Picture cleared = mapPicture();
    Form1->Msta1.Click();
    QVERIFY(cleared == mapPicture());
}

QTEST_MAIN(TestLinkTable)
#include "test_link_table.moc"

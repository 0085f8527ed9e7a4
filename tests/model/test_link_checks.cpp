/*
 * Checks what can be asked of a link table: whether every row has two links, what the links add up
 * to, and the Czech sentence that tells whether they form one round tour. A case is a table size,
 * header included, and a list of notes, each giving column, row and text. linkTable turns them
 * into a table, and a later note replaces an earlier one for the same cell. A link between two
 * cities stands twice, once on each side of the diagonal.
 */
#include "model/cell_table.h"
#include "model/link_checks.h"
#include "support/cell_notes.h"

#include <QTest>

namespace {

// A link table of the given size (header row and column included) with the noted cells.
CellTable linkTable(int size, const QStringList& cells)
{
    CellTable links(size, size, 1, 1);
    writeNotedCells(links, cells);
    return links;
}

} // namespace

class TestLinkChecks : public QObject
{
    Q_OBJECT
private slots:
    void twoLinksAndSum_data();
    void twoLinksAndSum();
    void tourAnswer_data();
    void tourAnswer();
};

void TestLinkChecks::twoLinksAndSum_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<bool>("twoLinks");
    QTest::addColumn<int>("sum");

    const QStringList triangle{"2 1 300", "1 2 300", "3 2 500", "2 3 500", "1 3 400", "3 1 400"};
    // Only the header cell exists, so there is no row that could fail.
    QTest::newRow("one cell") << 1 << QStringList{} << true << 0;
    QTest::newRow("no links") << 4 << QStringList{"1 1 0", "2 2 0", "3 3 0"} << false << 0;
    QTest::newRow("triangle") << 4 << triangle << true << 1200;
    // Two separate circles pass here, since each row does have two links; only LinkTourAnswer
    // tells them from one tour. The second adds 1 + 2 + 3 to 1200.
    QTest::newRow("two triangles")
        << 7 << triangle + QStringList{"5 4 1", "4 5 1", "6 5 2", "5 6 2", "4 6 3", "6 4 3"} << true
        << 1206;
    // The extra link gives city 1 three links and city 4 only one.
    QTest::newRow("a city of three links")
        << 5 << triangle + QStringList{"4 1 7", "1 4 7"} << false << 1207;
    QTest::newRow("a city without links") << 5 << triangle << false << 1200;
    // The -5 replaces the 500, so cities 2 and 3 lose a link, yet the sum still takes the negative
    // number in: 300 + 400 - 5 is 695.
    QTest::newRow("only cells above 0 are links")
        << 4 << triangle + QStringList{"3 2 -5", "2 3 abc"} << false << 695;
    // 12a reads as 12, and with the 1 beside it the sum is 13.
    QTest::newRow("a number's leading digits count")
        << 4 << QStringList{"2 1 12a", "3 1 1"} << false << 13;
    // Above the diagonal the column is greater than the row: 10 and 5 count, the two 99s do not.
    QTest::newRow("the sum reads above the diagonal only")
        << 4 << QStringList{"2 1 10", "1 2 99", "1 3 99", "3 2 5"} << false << 15;
    // Cells past the counts keep their text but are no links.
    QTest::newRow("cells outside the table")
        << 4 << triangle + QStringList{"4 1 9", "1 4 9", "4 3 8"} << true << 1200;
}

void TestLinkChecks::twoLinksAndSum()
{
    QFETCH(int, size);
    QFETCH(QStringList, cells);
    QFETCH(bool, twoLinks);
    QFETCH(int, sum);

    const CellTable links = linkTable(size, cells);
    QCOMPARE(EveryRowHasTwoLinks(links), twoLinks);
    QCOMPARE(SumOfLinks(links), sum);
}

void TestLinkChecks::tourAnswer_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("answer");

    // The names stand in column 0. A smaller table hides those past its size, so one list serves
    // several cases.
    const QStringList names{"0 1 A", "0 2 B", "0 3 C", "0 4 D", "0 5 E", "0 6 F"};
    const QStringList triangle{"2 1 3", "1 2 3", "3 2 5", "2 3 5", "1 3 4", "3 1 4"};
    const QStringList secondTriangle{"5 4 1", "4 5 1", "6 5 2", "5 6 2", "4 6 3", "6 4 3"};
    const QString yes = "Každý uzel má právě 2 spojení";
    const QString no = "Každý uzel nemá právě 2 spojení. Jiný počet spojení mají: ";
    QTest::newRow("one circle") << 4 << names + triangle << yes;
    QTest::newRow("one circle through six cities")
        << 7 << names + QStringList{"2 1 1", "1 2 1", "3 2 1", "2 3 1", "4 3 1", "3 4 1",
                                    "5 4 1", "4 5 1", "6 5 1", "5 6 1", "1 6 1", "6 1 1"}
        << yes;
    QTest::newRow("two circles")
        << 7 << names + triangle + secondTriangle
        << "Spoje netvoří jednu okružní cestu: každý uzel má sice právě 2 spojení, ale spoje "
           "tvoří 2 oddělené okruhy.";
    // Cities with a wrong number of links are listed in row order, each with its number in
    // brackets.
    QTest::newRow("a city with three links")
        << 5 << names + triangle + QStringList{"4 1 7", "1 4 7"} << no + "A (3), D (1).";
    // The links form an open path A, B, C: its ends have one link each, and B, with two, is not
    // listed.
    QTest::newRow("cities with one link")
        << 4 << names + QStringList{"2 1 3", "1 2 3", "3 2 5", "2 3 5"} << no + "A (1), C (1).";
    // Without a name, the city is given by its row number.
    QTest::newRow("a city without a name")
        << 4 << triangle + QStringList{"3 2 0", "2 3 0"} << no + "řádek 2 (1), řádek 3 (1).";
    // Size 14 means 13 cities. The first ten are listed and the other three only counted.
    QTest::newRow("many cities without links")
        << 14 << QStringList{}
        << no + "řádek 1 (0), řádek 2 (0), řádek 3 (0), řádek 4 (0), "
                "řádek 5 (0), řádek 6 (0), řádek 7 (0), řádek 8 (0), "
                "řádek 9 (0), řádek 10 (0) a 3 další.";
}

void TestLinkChecks::tourAnswer()
{
    QFETCH(int, size);
    QFETCH(QStringList, cells);
    QFETCH(QString, answer);

    QCOMPARE(QString::fromStdString(LinkTourAnswer(linkTable(size, cells))), answer);
}

QTEST_APPLESS_MAIN(TestLinkChecks)
#include "test_link_checks.moc"

/*
 * Checks the cell table as a plain data model: how a cell's text turns into an integer and back,
 * what the count setters do to the fixed counts, which alignment wins, and when a change is
 * signalled. Cells are addressed as column, then row. Each test builds its own table, so no state
 * passes between them and their order does not matter. The last two tests rest on MarkShown, which
 * starts a new round of change tracking.
 */
#include "model/cell_table.h"
#include "model/integer_cell.h"

#include <QTest>

class TestCellTable : public QObject
{
    Q_OBJECT
private slots:
    void integerRead_data();
    void integerRead();
    void integerWrite_data();
    void integerWrite();
    void countSetters_data();
    void countSetters();
    void storageIsIndependentOfCounts();
    void alignmentFallsBackCellColumnRowLeft();
    void manyWritesSignalOneChange();
    void changedCellsAreKnownOneByOne();
};

// Spaces are dropped wherever they stand, so " - 1 0 " reads as -10. A dollar sign, x, X or 0x
// switches to hexadecimal, also after a minus. A text with no leading digits gives 0 rather than
// an error.
void TestCellTable::integerRead_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("plain") << "482" << 482;
    QTest::newRow("minus") << "-7" << -7;
    QTest::newRow("plus") << "+7" << 7;
    QTest::newRow("space between digits") << "1 2" << 12;
    QTest::newRow("spaces everywhere") << " - 1 0 " << -10;
    QTest::newRow("dollar hex") << "$1F" << 31;
    QTest::newRow("x hex") << "x1f" << 31;
    QTest::newRow("X hex") << "X10" << 16;
    QTest::newRow("0x hex") << "0x10" << 16;
    QTest::newRow("negative hex") << "-$10" << -16;
    QTest::newRow("leading zero decimal") << "007" << 7;
    QTest::newRow("stops at letter") << "12a" << 12;
    // The minus counts only if the whole text can be read: "-12a" gives 12, while "-7" gives -7.
    QTest::newRow("stops at letter drops sign") << "-12a" << 12;
    QTest::newRow("hex stops at non-digit") << "$1G" << 1;
    QTest::newRow("starts with letter") << "abc" << 0;
    QTest::newRow("sign alone") << "-" << 0;
    QTest::newRow("dollar alone") << "$" << 0;
    QTest::newRow("two signs") << "--5" << 0;
    QTest::newRow("decimal point") << "3.5" << 3;
    // 2147483648 does not fit an int, so the smallest int is written as a subtraction, which keeps
    // the value of the column's type.
    QTest::newRow("extremes") << "-2147483648" << -2147483647 - 1;
}

void TestCellTable::integerRead()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(IntCellRead(text.toStdString()), value);
}

void TestCellTable::integerWrite_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0 << "0";
    QTest::newRow("one digit") << 9 << "9";
    QTest::newRow("two digits") << 10 << "10";
    QTest::newRow("three digits") << 999 << "999";
    QTest::newRow("four digits") << 1000 << "1000";
    QTest::newRow("positive") << 1234567 << "1234567";
    QTest::newRow("negative") << -42 << "-42";
    QTest::newRow("minimum") << (-2147483647 - 1) << "-2147483648";
}

// Writes through the table and reads back both ways, so the text and the number of one cell have
// to agree, down to the smallest int, whose positive counterpart does not exist.
void TestCellTable::integerWrite()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    CellTable table(2, 2, 1, 1);
    table.SetCellInt(1, 1, value);
    QCOMPARE(QString::fromStdString(table.Cell(1, 1)), text);
    QCOMPARE(table.CellInt(1, 1), value);
}

void TestCellTable::countSetters_data()
{
    QTest::addColumn<int>("fixed");
    QTest::addColumn<QList<int>>("counts"); // set one after another
    QTest::addColumn<int>("count");         // resulting count
    QTest::addColumn<int>("fixedAfter");    // resulting fixed count
    // A count below 1 becomes 1, and the fixed count may be at most the count less one, here 0.
    QTest::newRow("zero becomes one") << 1 << QList<int>{0} << 1 << 0;
    QTest::newRow("negative becomes one") << 1 << QList<int>{-5} << 1 << 0;
    QTest::newRow("above fixed keeps fixed") << 1 << QList<int>{2} << 2 << 1;
    // The count of 1 pushes the fixed count to 0, and growing to 20 does not bring it back.
    QTest::newRow("fixed lost for good") << 1 << QList<int>{1, 20} << 20 << 0;
    // Setting 2 cuts the fixed count from 2 to 1; setting 5 leaves it at 1.
    QTest::newRow("two fixed drop to count-1") << 2 << QList<int>{2, 5} << 5 << 1;
    QTest::newRow("no fixed stays none") << 0 << QList<int>{3} << 3 << 0;
}

// Columns and rows get the same counts in turn, so both setters are held to one rule.
void TestCellTable::countSetters()
{
    QFETCH(int, fixed);
    QFETCH(QList<int>, counts);
    QFETCH(int, count);
    QFETCH(int, fixedAfter);
    CellTable table(5, 5, fixed, fixed);
    for (const int c : counts) {
        table.SetColCount(c);
        table.SetRowCount(c);
    }
    QCOMPARE(table.ColCount(), count);
    QCOMPARE(table.RowCount(), count);
    QCOMPARE(table.FixedCols(), fixedAfter);
    QCOMPARE(table.FixedRows(), fixedAfter);
}

// The counts only say what is visible. A write past them is stored without growing them, and
// shrinking hides cells without erasing them.
void TestCellTable::storageIsIndependentOfCounts()
{
    CellTable table(2, 2, 1, 1);
    table.SetCell(7, 9, "outside");
    QCOMPARE(table.Cell(7, 9), std::string("outside"));
    QCOMPARE(table.RowCount(), 2);

    table.SetCell(1, 1, "kept");
    // With counts of 1 only index 0 is visible, so cell (1, 1) is hidden until the counts grow to
    // 3.
    table.SetRowCount(1);
    table.SetColCount(1);
    table.SetRowCount(3);
    table.SetColCount(3);
    QCOMPARE(table.Cell(1, 1), std::string("kept"));
    // A cell not yet written, a negative index and a cell far outside the counts can all be read,
    // giving an empty text or 0.
    QCOMPARE(table.Cell(2, 2), std::string());
    QCOMPARE(table.Cell(-1, 0), std::string());
    QCOMPARE(table.CellInt(50, 50), 0);
}

void TestCellTable::alignmentFallsBackCellColumnRowLeft()
{
    CellTable table(3, 3, 1, 1);
    QCOMPARE(table.EffectiveAlign(1, 1), alLeft);
    table.SetAlignRow(1, alRight);
    QCOMPARE(table.EffectiveAlign(1, 1), alRight);
    table.SetAlignCol(1, alCenter);
    QCOMPARE(table.EffectiveAlign(1, 1), alCenter);
    // Column 2 has no alignment of its own, so this cell still takes the one of row 1.
    QCOMPARE(table.EffectiveAlign(2, 1), alRight);
    // An explicit left in the cell beats the centred column; alDefault below removes it, and the
    // column shows through again.
    table.SetAlignCell(1, 1, alLeft);
    QCOMPARE(table.EffectiveAlign(1, 1), alLeft);
    QCOMPARE(table.AlignCell(1, 1), alLeft);
    table.SetAlignCell(1, 1, alDefault);
    QCOMPARE(table.EffectiveAlign(1, 1), alCenter);
    QCOMPARE(table.AlignCell(2, 2), alDefault);
}

void TestCellTable::manyWritesSignalOneChange()
{
    CellTable table(10, 10, 1, 1);
    int signalled = 0;
    table.SetChangeHandler([&] { ++signalled; });
    // i % 10 is the column and i / 10 the row, so the hundred writes reach each cell of the table
    // once. The handler runs for the first change only, until MarkShown arms it again.
    for (int i = 0; i < 100; ++i)
        table.SetCellInt(i % 10, i / 10, i);
    QCOMPARE(signalled, 1);
    table.MarkShown();
    table.SetCell(0, 0, "x");
    QCOMPARE(signalled, 2);
}

// A view repaints only the cells that changed since it last showed the table: two rows and
// two columns of the distance table after an exchange, not the box around them.
void TestCellTable::changedCellsAreKnownOneByOne()
{
    CellTable table(6, 6, 1, 1);
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 6; ++col)
            table.SetCellInt(col, row, row * 10 + col);
    table.MarkShown();
    // The old texts in row 2 and column 2 are at most 52, so each value from 100 up is a real
    // change.
    for (int k = 0; k < 6; ++k) {
        table.SetCellInt(k, 2, 100 + k);
        table.SetCellInt(2, k, 100 + k); // (2, 2) twice
    }
    table.SetCellInt(4, 4, 44);                // the text it holds: no change
    table.SetAlignCell(5, 5, alRight);         // an alignment is a change
    table.SetCell(7, 9, "outside the counts"); // so is a cell the counts hide
    // Goes past the six visible rows and columns to take in the hidden cell (7, 9) and its
    // unchanged neighbours.
    for (int row = 0; row < 10; ++row) {
        for (int col = 0; col < 10; ++col) {
            const bool expected = (row == 2 && col < 6) || (col == 2 && row < 6) ||
                                  (col == 5 && row == 5) || (col == 7 && row == 9);
            QVERIFY2(table.CellChangedSinceShown(col, row) == expected,
                     qPrintable(QString("cell (%1, %2)").arg(col).arg(row)));
        }
    }
    table.MarkShown();
    QVERIFY(!table.CellChangedSinceShown(2, 2));
    QVERIFY(!table.CellChangedSinceShown(-1, 0));
}

QTEST_APPLESS_MAIN(TestCellTable)
#include "test_cell_table.moc"

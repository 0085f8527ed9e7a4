/*
 * Tests SameCities, which must treat two tables as collections of named positions where row order
 * does not count but the number of equal rows does. Data rows give pairs of short city lists,
 * which become tables and are compared both ways round, so an answer that depends on which table
 * comes first fails as well. A separate test covers tables whose row count has been lowered.
 */
#include "model/cell_table.h"
#include "search/same_cities.h"

#include <QTest>

namespace {

// A table laid out like the city table, a row "name x y" for each city, and a leg that never
// decides anything.
CellTable cityTable(const QStringList& rows)
{
    const int n = static_cast<int>(rows.size());
    CellTable table(4, n + 1, 1, 1);
    for (int r = 1; r <= n; ++r) {
        const QStringList cells = rows[r - 1].split(' ');
        for (int c = 0; c < 3; ++c)
            table.SetCell(c, r, cells[c].toStdString());
        // The leg depends on the row and not on the city. In "another order" C has 21 in one table
        // and 7 in the other, and the two must still match.
        table.SetCellInt(3, r, r * 7);
    }
    return table;
}

} // namespace

class TestSameCities : public QObject
{
    Q_OBJECT
private slots:
    void cities_data()
    {
        QTest::addColumn<QStringList>("a");
        QTest::addColumn<QStringList>("b");
        QTest::addColumn<bool>("same");

        const QStringList abc = {"A 10 20", "B 30 40", "C 50 60"};
        QTest::newRow("the same rows") << abc << abc << true;
        QTest::newRow("another order")
            << abc << QStringList{"C 50 60", "A 10 20", "B 30 40"} << true;
        QTest::newRow("a city moved")
            << abc << QStringList{"A 10 20", "B 30 41", "C 50 60"} << false;
        QTest::newRow("names exchanged, positions kept")
            << abc << QStringList{"B 10 20", "A 30 40", "C 50 60"} << false;
        QTest::newRow("a city more") << abc << (abc + QStringList{"D 70 80"}) << false;
        QTest::newRow("a city fewer") << abc << abc.first(2) << false;
        // Both sides have three rows and the same two distinct cities. Only the repeats differ, so
        // merely looking up each row in the other table would wrongly find them equal.
        QTest::newRow("one city twice for two")
            << QStringList{"A 10 20", "A 10 20", "B 30 40"}
            << QStringList{"A 10 20", "B 30 40", "B 30 40"} << false;
        QTest::newRow("no city on either side") << QStringList{} << QStringList{} << true;
    }
    void cities()
    {
        QFETCH(QStringList, a);
        QFETCH(QStringList, b);
        QFETCH(bool, same);

        QCOMPARE(SameCities(cityTable(a), cityTable(b)), same);
        QCOMPARE(SameCities(cityTable(b), cityTable(a)), same);
    }

    // Cells beyond the row count keep their text but are no city of the table.
    void rowsBeyondTheCountAreNoCities()
    {
        CellTable a = cityTable({"A 10 20", "B 30 40", "C 50 60"});
        CellTable b = cityTable({"A 10 20", "B 30 40", "X 1 1"});
        // Row 0 is no city, so a count of 3 leaves rows 1 and 2. C and X, the only difference,
        // fall outside.
        a.SetRowCount(3);
        b.SetRowCount(3);
        QVERIFY(SameCities(a, b));
    }
};

QTEST_APPLESS_MAIN(TestSameCities)
#include "test_same_cities.moc"

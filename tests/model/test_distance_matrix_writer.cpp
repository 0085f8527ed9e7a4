// A distance table kept up to date by rewriting only the cities that changed, against one
// rebuilt in full after every action: random sequences of exchanges, renamed and moved cities,
// counts that shrink and grow, and writes into the distance table by someone else. Every
// stored cell is compared, the hidden ones past the counts too, with its alignment.

#include "model/distance_matrix.h"
#include "model/distance_matrix_writer.h"
#include "model/table_copy.h"
#include "support/distance_matrix_rebuild.h"

#include <QTest>

#include <random>
#include <string>

namespace {

constexpr int maxCities = 30;

// What a view or a later count can ever show of a table, stored past its counts included.
bool sameStorage(const CellTable& a, const CellTable& b, QString& where)
{
    if (a.ColCount() != b.ColCount() || a.RowCount() != b.RowCount() ||
        a.FixedCols() != b.FixedCols() || a.FixedRows() != b.FixedRows()) {
        where = QStringLiteral("counts");
        return false;
    }
    for (int row = 0; row <= maxCities + 2; ++row) {
        for (int col = 0; col <= maxCities + 2; ++col) {
            if (a.Cell(col, row) != b.Cell(col, row) ||
                a.AlignCell(col, row) != b.AlignCell(col, row)) {
                where = QStringLiteral("cell %1, %2").arg(col).arg(row);
                return false;
            }
        }
    }
    return true;
}

} // namespace

class TestDistanceMatrixWriter : public QObject
{
    Q_OBJECT
private slots:
    void equalsFullRebuild_data();
    void equalsFullRebuild();
};

void TestDistanceMatrixWriter::equalsFullRebuild_data()
{
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<int>("cities");
    QTest::newRow("ten") << 1u << 10;
    QTest::newRow("thirty") << 2u << 30;
    QTest::newRow("few, crowded") << 3u << 4; // equal positions and names come up often
    QTest::newRow("thirty, another seed") << 4u << 30;
}

void TestDistanceMatrixWriter::equalsFullRebuild()
{
    QFETCH(unsigned, seed);
    QFETCH(int, cities);
    std::mt19937 random(seed);
    const auto below = [&random](int n) {
        return static_cast<int>(random() % static_cast<unsigned>(n));
    };
    const auto name = [&] { return std::string(1 + below(2), static_cast<char>('A' + below(6))); };

    CellTable table(4, cities + 1, 0, 1);
    for (int r = 1; r <= cities; ++r) {
        table.SetCell(0, r, name());
        table.SetCellInt(1, r, below(40));
        table.SetCellInt(2, r, below(40));
    }
    CellTable kept(20, 20, 1, 1);
    CellTable rebuilt(20, 20, 1, 1);
    DistanceMatrixWriter writer;
    int n = cities;
    for (int step = 0; step < 3000; ++step) {
        const int r = 1 + below(cities);
        switch (below(9)) {
        case 0:
        case 1:
        case 2: { // the search's exchanges, of neighbours mostly
            const int other = below(3) == 0 ? 1 + below(cities) : (r % cities) + 1;
            SwapRows(table, r, other);
            break;
        }
        case 3:
            table.SetCell(0, r, name());
            break;
        case 4:
            table.SetCellInt(1 + below(2), r, below(40));
            break;
        case 5: // the count control, also past the cities placed
            n = below(cities + 3);
            break;
        case 6: { // someone else writes into both distance tables alike
            const int col = below(cities + 2);
            const int row = below(cities + 2);
            const std::string text = below(2) == 0 ? "x" : kept.Cell(col, row);
            kept.SetCell(col, row, text);
            rebuilt.SetCell(col, row, text);
            if (below(2) == 0) {
                kept.SetAlignCell(col, row, alRight);
                rebuilt.SetAlignCell(col, row, alRight);
            }
            break;
        }
        default: // another rebuild with nothing changed
            break;
        }
        writer.Write(table, kept, n);
        WriteDistanceMatrix(table, rebuilt, n);
        QString where;
        QVERIFY2(sameStorage(kept, rebuilt, where),
                 qPrintable(QStringLiteral("step %1: %2").arg(step).arg(where)));
    }
}

QTEST_APPLESS_MAIN(TestDistanceMatrixWriter)
#include "test_distance_matrix_writer.moc"

#include "platform/grid/grid.h"
#include "platform/windows/form.h"
#include "platform/windows/form_window.h"

#include <QTest>

#include <memory>
#include <random>
#include <string>

namespace {

constexpr int cities = 100;

// Names as the city table gives them: A..Z, then AA..ZZ and so on.
std::string cityName(int index)
{
    return std::string(static_cast<std::size_t>(index / 26 + 1),
                       static_cast<char>('A' + index % 26));
}

// The distance table as the search leaves it: a bold italic corner, the names along both
// headers and a symmetric matrix of distances, every cell centred.
void fillDistanceTable(TStringAlignGrid& grid)
{
    grid.SetCell(0, 0, "Město");
    grid.SetAlignCell(0, 0, alCenter);
    grid.SetCellBoldItalic(0, 0);
    for (int i = 1; i <= cities; ++i) {
        grid.SetCell(0, i, cityName(i - 1));
        grid.SetAlignCell(0, i, alCenter);
        grid.SetCell(i, 0, cityName(i - 1));
        grid.SetAlignCell(i, 0, alCenter);
    }
    std::mt19937 random(2026);
    std::uniform_int_distribution<int> distance(1, 800);
    for (int i = 1; i <= cities; ++i) {
        grid.SetCellInt(i, i, 0);
        grid.SetAlignCell(i, i, alCenter);
        for (int j = i + 1; j <= cities; ++j) {
            const int d = distance(random);
            grid.SetCellInt(j, i, d);
            grid.SetAlignCell(j, i, alCenter);
            grid.SetCellInt(i, j, d);
            grid.SetAlignCell(i, j, alCenter);
        }
    }
}

} // namespace

// One immediate repaint of a shown 101 x 101 distance table, as the brute-force search
// causes once per step while the distance window is open: of the table as it stands, and after
// an exchange has rewritten two rows and two columns in view.
class BenchGridPaint : public QObject
{
    Q_OBJECT
private slots:
    void repaint_data();
    void repaint();
};

void BenchGridPaint::repaint_data()
{
    QTest::addColumn<QSize>("window"); // outer size; the grid fills the client area
    QTest::addColumn<bool>("exchanged");
    for (const QSize window : {QSize(438, 323), QSize(1000, 800)}) {
        for (const bool exchanged : {false, true})
            QTest::addRow("%d x %d%s", window.width(), window.height(),
                          exchanged ? ", two rows and columns rewritten" : "")
                << window << exchanged;
    }
}

void BenchGridPaint::repaint()
{
    QFETCH(QSize, window);
    QFETCH(bool, exchanged);
    TForm form("Vzdálenosti měst");
    TStringAlignGrid grid(form, cities + 1, cities + 1, 1, 1);
    grid.SetDefaultColWidth(50);
    grid.SetDefaultRowHeight(18);
    fillDistanceTable(grid);
    form.SetWidth(window.width());
    form.SetHeight(window.height());
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form.window()));
    grid.SetBounds(0, 0, form.ClientWidth(), form.ClientHeight());
    QCoreApplication::processEvents();
    grid.Refresh();
    // Rows and columns 2 and 3 change places, and back again at the next repaint.
    const auto exchange = [&grid] {
        for (int k = 0; k <= cities; ++k) {
            const std::string row2 = grid.Cell(k, 2);
            grid.SetCell(k, 2, grid.Cell(k, 3));
            grid.SetCell(k, 3, row2);
            const std::string col2 = grid.Cell(2, k);
            grid.SetCell(2, k, grid.Cell(3, k));
            grid.SetCell(3, k, col2);
        }
    };
    QBENCHMARK
    {
        if (exchanged)
            exchange();
        grid.Refresh();
    }
}

QTEST_MAIN(BenchGridPaint)
#include "bench_grid_paint.moc"

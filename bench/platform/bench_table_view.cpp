// The toolkit's own table view in place of the grid: the repaint that bench_grid_paint
// measures, made by a QTableView over a model of the same cell table with a light delegate,
// so that the two ways of showing a table can be weighed on one step of the brute-force
// search. The view here is the least it would take: one view, no frozen header row and
// column (those need a second and a third view laid over it), the fixed cells drawn as cells.
//
// Run from the build folder beside bench_grid_paint, in turns:
//   QT_QPA_PLATFORM=offscreen ./bench/bench_table_view
//   QT_QPA_PLATFORM=offscreen ./bench/bench_grid_paint

#include "model/cell_table.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>

#include <random>
#include <string>

namespace {

constexpr int cities = 100;

std::string cityName(int index)
{
    return std::string(static_cast<std::size_t>(index / 26 + 1),
                       static_cast<char>('A' + index % 26));
}

// The cell table as the view reads it: texts, per-cell alignment and the fixed cells.
class CellModel : public QAbstractTableModel
{
public:
    explicit CellModel(CellTable& table) : table_(table) {}

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : table_.RowCount();
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : table_.ColCount();
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        const int col = index.column();
        const int row = index.row();
        switch (role) {
        case Qt::DisplayRole:
            return QString::fromStdString(table_.Cell(col, row));
        case Qt::TextAlignmentRole: {
            const TMyAlign align = table_.EffectiveAlign(col, row);
            const Qt::Alignment horizontal = align == alRight    ? Qt::AlignRight
                                             : align == alCenter ? Qt::AlignHCenter
                                                                 : Qt::AlignLeft;
            return QVariant::fromValue(horizontal | Qt::AlignVCenter);
        }
        default:
            return {};
        }
    }
    // The grid's writes, told to the view as a model forwarding each would.
    void set(int col, int row, const std::string& text)
    {
        table_.SetCell(col, row, text);
        emit dataChanged(index(row, col), index(row, col), {Qt::DisplayRole});
    }
    // A whole step's writes told at once, as a model that gathers them would.
    void changedBox(int left, int top, int right, int bottom)
    {
        emit dataChanged(index(top, left), index(bottom, right), {Qt::DisplayRole});
    }

private:
    CellTable& table_;
};

// Fixed cells on the button face, the rest as the style draws an item, inset by 2 pixels.
class LightDelegate : public QStyledItemDelegate
{
public:
    explicit LightDelegate(const CellTable& table, QObject* parent)
        : QStyledItemDelegate(parent), table_(table)
    {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        if (index.row() < table_.FixedRows() || index.column() < table_.FixedCols())
            painter->fillRect(option.rect, option.palette.button());
        QStyleOptionViewItem inset = option;
        inset.rect.adjust(2, 0, -2, 0);
        QStyledItemDelegate::paint(painter, inset, index);
    }

private:
    const CellTable& table_;
};

void fillDistanceTable(CellTable& table)
{
    table.SetCell(0, 0, "Město");
    for (int i = 1; i <= cities; ++i) {
        table.SetCell(0, i, cityName(i - 1));
        table.SetCell(i, 0, cityName(i - 1));
    }
    std::mt19937 random(2026);
    std::uniform_int_distribution<int> distance(1, 800);
    for (int i = 1; i <= cities; ++i) {
        table.SetCellInt(i, i, 0);
        for (int j = i + 1; j <= cities; ++j) {
            const int d = distance(random);
            table.SetCellInt(j, i, d);
            table.SetCellInt(i, j, d);
        }
    }
    for (int i = 0; i <= cities; ++i) {
        for (int j = 0; j <= cities; ++j)
            table.SetAlignCell(j, i, alCenter);
    }
}

} // namespace

class BenchTableView : public QObject
{
    Q_OBJECT
private slots:
    void repaint_data();
    void repaint();
};

void BenchTableView::repaint_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<int>("exchange"); // 0 none, 1 each write told, 2 the step's box told once
    for (const QSize window : {QSize(438, 323), QSize(1000, 800)}) {
        for (const int exchange : {0, 1, 2})
            QTest::addRow("%d x %d%s", window.width(), window.height(),
                          exchange == 0   ? ""
                          : exchange == 1 ? ", two rows and columns rewritten, each write told"
                                          : ", two rows and columns rewritten, told at once")
                << window << exchange;
    }
}

// As bench_grid_paint: one immediate repaint of the shown 101 x 101 distance table, of the
// table as it stands or after rows and columns 2 and 3 change places.
void BenchTableView::repaint()
{
    QFETCH(QSize, window);
    QFETCH(int, exchange);
    CellTable table(cities + 1, cities + 1, 1, 1);
    fillDistanceTable(table);
    CellModel model(table);
    QTableView view;
    view.setModel(&model);
    view.setItemDelegate(new LightDelegate(table, &view));
    view.horizontalHeader()->hide();
    view.verticalHeader()->hide();
    view.horizontalHeader()->setDefaultSectionSize(51);
    view.verticalHeader()->setDefaultSectionSize(19);
    view.setEditTriggers(QAbstractItemView::NoEditTriggers);
    view.resize(window);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCoreApplication::processEvents();
    view.viewport()->repaint();
    const auto swap = [&](int c1, int r1, int c2, int r2) {
        const std::string first = table.Cell(c1, r1);
        const std::string second = table.Cell(c2, r2);
        if (exchange == 1) {
            model.set(c1, r1, second);
            model.set(c2, r2, first);
        } else {
            table.SetCell(c1, r1, second);
            table.SetCell(c2, r2, first);
        }
    };
    QBENCHMARK
    {
        if (exchange > 0) {
            for (int k = 0; k <= cities; ++k) {
                swap(k, 2, k, 3);
                swap(2, k, 3, k);
            }
            if (exchange == 2)
                model.changedBox(0, 0, cities, cities);
        }
        view.viewport()->repaint();
    }
}

QTEST_MAIN(BenchTableView)
#include "bench_table_view.moc"

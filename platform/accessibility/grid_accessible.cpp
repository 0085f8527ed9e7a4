/*
 * Presents a grid widget to Qt's accessibility as a table with one child interface for each cell.
 * Requests by index, by row and column, by screen position, by focus or by selection end in
 * GridTable::cell, which checks the counts, then finds or makes a GridCell and keeps its
 * registered id. A cell holds only its position and a pointer to the widget, and goes back to the
 * widget's table and selection for its text, role and state. It reaches its GridTable through the
 * interface Qt keeps for the widget, and the table deletes its cells when it goes.
 */
#include "platform/accessibility/grid_accessible.h"

#include "platform/grid/grid_announcements.h"
#include "platform/grid/grid_widget.h"
#include "platform/runtime/qt_text.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QScrollBar>

#include <unordered_map>

namespace {

class GridTable;

// One cell, read from the grid each time it is asked, so it never holds a stale text. It
// stays valid while its cell lies within the counts.
class GridCell : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    GridCell(GridWidget* widget, int col, int row) : widget_(widget), col_(col), row_(row) {}

    bool isValid() const override
    {
        // The pointer turns null once the widget is destroyed, and the counts can shrink below a
        // cell already handed out. The methods that read the table's text or the selection test
        // this first.
        return widget_ && CellWithinCounts(widget_->table(), col_, row_);
    }
    // A cell is no QObject, so Qt cannot find its interface through one; GridTable::cell registers
    // it to give it an id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        return widget_ ? widget_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override
    {
        return widget_ ? QAccessible::queryAccessibleInterface(widget_) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        // The text of the cell is its name; a request for a description, value or help text gets
        // an empty string.
        if (!isValid() || t != QAccessible::Name)
            return {};
        return toQString(widget_->table().Cell(col_, row_));
    }
    void setText(QAccessible::Text, const QString&) override {} // the program writes cells
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect cell = widget_->cellRect(col_, row_);
        // A cell without a visible area has no place on the screen, so it reports an empty
        // rectangle instead of mapping a meaningless corner.
        if (cell.isEmpty())
            return {};
        return {widget_->viewport()->mapToGlobal(cell.topLeft()), cell.size()};
    }
    QAccessible::Role role() const override
    {
        if (!widget_)
            return QAccessible::Cell;
        const CellTable& table = widget_->table();
        // Rows are tested first, so a corner cell counts as a column header. With one fixed row
        // and one fixed column, column 0 row 0 is a column header, column 0 row 3 a row header and
        // column 2 row 3 a plain cell.
        if (row_ < table.FixedRows())
            return QAccessible::ColumnHeader;
        return col_ < table.FixedCols() ? QAccessible::RowHeader : QAccessible::Cell;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        const CellTable& table = widget_->table();
        const GridSelection& selection = widget_->selection();
        const bool fixed = col_ < table.FixedCols() || row_ < table.FixedRows();
        // A cell that is scrolled away stays valid and readable; it is only marked as not being on
        // the screen.
        if (widget_->cellRect(col_, row_).isEmpty()) {
            s.invisible = true;
            s.offscreen = true;
        }
        if (!fixed) {
            s.focusable = true;
            s.selectable = true;
            // Only the one cell at the selection's col and row has the focus, however many are
            // selected, and only while the widget itself has it.
            s.focused = widget_->hasFocus() && selection.col == col_ && selection.row == row_;
        }
        s.selected = isSelected();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast comes before the pointer turns into void*, because the second base lies at
        // another address than the first and the caller casts straight back to the cell interface.
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override
    {
        return isValid() && widget_->selection().contains(col_, row_);
    }
    // A cell's headers are the cells of the fixed rows in its column (the fixed columns in
    // its row), a header cell among them too: the desktop's bridge asks a column's header of
    // the cell in row 0, which is the header itself.
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override { return col_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    QPointer<GridWidget> widget_;
    int col_;
    int row_;
};

// The grid itself: a table whose children are its cells, within the counts, row by row.
// The scroll bars are left out, as a desktop table leaves them out: the cells out of view are
// read as well as those in it.
class GridTable : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit GridTable(GridWidget* widget) : QAccessibleWidget(widget, QAccessible::Table) {}
    ~GridTable() override
    {
        // Qt's registry owns the cells, so they are deleted through their ids; otherwise they
        // would stay registered after the grid is gone.
        for (const auto& [key, id] : cells_)
            QAccessible::deleteAccessibleInterface(id);
    }

    // The cast holds because the constructor takes nothing but a GridWidget.
    GridWidget* grid() const { return static_cast<GridWidget*>(widget()); }
    const CellTable& cells() const { return grid()->table(); }

    // The cell's interface, made the first time it is asked for and kept while the grid lives.
    QAccessibleInterface* cell(int col, int row) const
    {
        // Tested before the lookup, so a cell made earlier is not handed out while the counts
        // exclude it. Its entry stays and serves again if the table grows back.
        if (!CellWithinCounts(cells(), col, row))
            return nullptr;
        // One number for each position, distinct as long as columns stay below IndexLimit.
        const int key = row * CellTable::IndexLimit + col;
        if (const auto found = cells_.find(key); found != cells_.end())
            return QAccessible::accessibleInterface(found->second);
        auto* made = new GridCell(grid(), col, row);
        // Registering hands the new cell over to Qt; the map keeps the id, not the pointer.
        cells_.emplace(key, QAccessible::registerAccessibleInterface(made));
        return made;
    }

    QString text(QAccessible::Text t) const override
    {
        // Named as its window is, unless given a name of its own.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return widget()->window()->windowTitle();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.extSelectable = true;
        return s;
    }
    int childCount() const override { return cells().ColCount() * cells().RowCount(); }
    QAccessibleInterface* child(int index) const override
    {
        const int cols = cells().ColCount();
        // Without columns the division below would be by zero. An index past the last cell needs
        // no test here: its row is out of range and cell() returns null.
        if (index < 0 || cols <= 0)
            return nullptr;
        // Children run row by row. With 3 columns, index 7 is column 7 % 3 = 1 in row 7 / 3 = 2.
        return cell(index % cols, index / cols);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // The const is cast away only because tableCellInterface() is not a const method; nothing
        // is changed.
        const QAccessibleTableCellInterface* c =
            child ? const_cast<QAccessibleInterface*>(child)->tableCellInterface() : nullptr;
        // Refuses null, interfaces that are no table cells, cells of another grid and cells that
        // the counts no longer include.
        if (!c || c->table() != this || !CellWithinCounts(cells(), c->columnIndex(), c->rowIndex()))
            return -1;
        return AccessibleChildIndex(cells(), c->columnIndex(), c->rowIndex());
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint at = grid()->viewport()->mapFromGlobal(QPoint(x, y));
        // A point on the scroll bars or the frame lies outside the viewport and belongs to no
        // cell.
        if (!grid()->viewport()->rect().contains(at))
            return nullptr;
        return cell(grid()->colAt(at.x()), grid()->rowAt(at.y()));
    }
    QAccessibleInterface* focusChild() const override
    {
        const GridSelection& s = grid()->selection();
        // cell() checks the counts here too, so a current cell outside the table gives null.
        return grid()->hasFocus() ? cell(s.col, s.row) : nullptr;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // Qt passes the row first, cell() takes the column first.
    QAccessibleInterface* cellAt(int row, int column) const override { return cell(column, row); }
    // Counted from the full list, so asking for the number also makes the interfaces of the
    // selected cells.
    int selectedCellCount() const override { return selectedCells().size(); }
    QList<QAccessibleInterface*> selectedCells() const override
    {
        const GridSelection& s = grid()->selection();
        QList<QAccessibleInterface*> selected;
        // The selection may reach beyond the table, so it is cut to the counts. Columns 1 to 9
        // selected in a table of 4 columns give columns 1 to 3, and no null enters the list.
        for (int row = std::max(s.top(), 0); row <= std::min(s.bottom(), cells().RowCount() - 1);
             ++row) {
            for (int col = std::max(s.left(), 0);
                 col <= std::min(s.right(), cells().ColCount() - 1); ++col)
                selected.append(cell(col, row));
        }
        return selected;
    }
    // A column (row) counts as selected when the selection covers all its scrolling cells.
    QString columnDescription(int column) const override { return headers(column, true); }
    QString rowDescription(int row) const override { return headers(row, false); }
    int selectedColumnCount() const override { return selectedColumns().size(); }
    int selectedRowCount() const override { return selectedRows().size(); }
    int columnCount() const override { return cells().ColCount(); }
    int rowCount() const override { return cells().RowCount(); }
    QList<int> selectedColumns() const override
    {
        QList<int> columns;
        for (int col = 0; col < cells().ColCount(); ++col) {
            if (isColumnSelected(col))
                columns.append(col);
        }
        return columns;
    }
    QList<int> selectedRows() const override
    {
        QList<int> rows;
        for (int row = 0; row < cells().RowCount(); ++row) {
            if (isRowSelected(row))
                rows.append(row);
        }
        return rows;
    }
    bool isColumnSelected(int column) const override
    {
        const GridSelection& s = grid()->selection();
        // The selection may start at or above the first scrolling row and must reach the last one.
        // With 5 rows, one of them fixed, rows 1 to 4 select the column, while rows 2 to 4 do not.
        return column >= s.left() && column <= s.right() && column < cells().ColCount() &&
               s.top() <= cells().FixedRows() && s.bottom() >= cells().RowCount() - 1;
    }
    bool isRowSelected(int row) const override
    {
        const GridSelection& s = grid()->selection();
        // The same test turned round: the selection must run from the first scrolling column, or
        // one before it, to the last column.
        return row >= s.top() && row <= s.bottom() && row < cells().RowCount() &&
               s.left() <= cells().FixedCols() && s.right() >= cells().ColCount() - 1;
    }
    // The user selects with the keyboard and the mouse; assistive technology reads.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Cells read the grid when asked, so there is nothing to bring up to date.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    // The texts of the fixed cells of a column (a row), joined by blanks.
    QString headers(int index, bool column) const
    {
        QStringList texts;
        const int fixed = column ? cells().FixedRows() : cells().FixedCols();
        for (int i = 0; i < fixed; ++i) {
            const std::string& text = column ? cells().Cell(index, i) : cells().Cell(i, index);
            // Empty fixed cells are skipped so that they leave no double blanks: "Load", "" and
            // "kN" become "Load kN".
            if (!text.empty())
                texts.append(toQString(text));
        }
        return texts.join(u' ');
    }

    // Filled by cell(), which is const because Qt's query methods are const; hence mutable.
    mutable std::unordered_map<int, QAccessible::Id> cells_;
};

// Null when there is no widget or when Qt holds another kind of interface for it, so callers must
// test the result.
GridTable* tableOf(GridWidget* widget)
{
    QAccessibleInterface* iface = widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
    return iface ? dynamic_cast<GridTable*>(iface) : nullptr;
}

QList<QAccessibleInterface*> GridCell::columnHeaderCells() const
{
    QList<QAccessibleInterface*> headers;
    // An invalid cell has no headers, and the list stays empty. The cells come from the table's
    // own store, so a header is the same interface as the one reached as a child.
    if (GridTable* table = isValid() ? tableOf(widget_) : nullptr) {
        for (int row = 0; row < widget_->table().FixedRows(); ++row)
            headers.append(table->cell(col_, row));
    }
    return headers;
}

QList<QAccessibleInterface*> GridCell::rowHeaderCells() const
{
    QList<QAccessibleInterface*> headers;
    // Goes along the cell's row through the fixed columns; the list is empty when there are none.
    if (GridTable* table = isValid() ? tableOf(widget_) : nullptr) {
        for (int col = 0; col < widget_->table().FixedCols(); ++col)
            headers.append(table->cell(col, row_));
    }
    return headers;
}

} // namespace

// Makes a new table at each call, with an empty cell store; the caller takes it over.
QAccessibleInterface* AccessibleGrid(GridWidget* widget)
{
    return new GridTable(widget);
}

/*
 * Joins a cell table to the widget that draws it. Impl holds the look, the selection and a guarded
 * pointer to the widget, which the form's client area owns as its parent. Setters change the
 * stored state first and then ask the widget to lay out or paint, so the state stays usable when
 * the window has already destroyed the widget.
 */
#include "platform/grid/grid.h"

#include "platform/grid/grid_widget.h"
#include "platform/windows/form.h"
#include "platform/windows/form_window.h"

#include <QPointer>

struct TStringAlignGrid::Impl
{
    GridLook look;
    GridSelection selection;
    // The window may take the widget down first; the grid then keeps its table and sizes.
    QPointer<GridWidget> widget;

    // Widths and heights change how far the grid can scroll, so the bars are updated along with
    // the picture.
    void relayout() const
    {
        if (widget) {
            widget->updateScrollBars();
            widget->viewport()->update();
        }
    }
};

TStringAlignGrid::TStringAlignGrid(TForm& owner, int colCount, int rowCount, int fixedCols,
                                   int fixedRows)
    : CellTable(colCount, rowCount, fixedCols, fixedRows), impl_(std::make_unique<Impl>())
{
    // Starts with a single cell, the first that is not fixed: with 1 fixed column and 2 fixed rows
    // that is {1, 2, 1, 2}.
    impl_->selection = {FixedCols(), FixedRows(), FixedCols(), FixedRows()};
    impl_->widget = new GridWidget(*this, impl_->look, impl_->selection, owner.window().client());
    impl_->widget->setGeometry(0, 0, 320, 120);
    impl_->widget->show();
    // A write only asks for a repaint; the table calls this once until the next paint.
    SetChangeHandler([impl = impl_.get()] {
        if (impl->widget)
            impl->widget->tableChanged();
    });
}

TStringAlignGrid::~TStringAlignGrid()
{
    // The handler holds a bare pointer to Impl, which is destroyed before the CellTable base, so
    // it is removed first.
    SetChangeHandler({});
    // The widget reads this table, so it must not outlive it even while its window lives on.
    delete impl_->widget.data();
}

void TStringAlignGrid::SetBounds(int left, int top, int width, int height)
{
    if (impl_->widget)
        impl_->widget->setGeometry(left, top, width, height);
}

int TStringAlignGrid::Width() const
{
    // Sizes read as 0 once the widget is gone.
    return impl_->widget ? impl_->widget->width() : 0;
}

int TStringAlignGrid::Height() const
{
    return impl_->widget ? impl_->widget->height() : 0;
}

void TStringAlignGrid::SetWidth(int width)
{
    if (impl_->widget)
        impl_->widget->resize(width, impl_->widget->height());
}

void TStringAlignGrid::SetHeight(int height)
{
    if (impl_->widget)
        impl_->widget->resize(impl_->widget->width(), height);
}

int TStringAlignGrid::WholeWidth() const
{
    return impl_->widget ? impl_->widget->wholeSize().width() : 0;
}

int TStringAlignGrid::WholeHeight() const
{
    return impl_->widget ? impl_->widget->wholeSize().height() : 0;
}

void TStringAlignGrid::SetDefaultColWidth(int width)
{
    impl_->look.defaultColWidth = std::max(width, 0);
    impl_->relayout();
}

void TStringAlignGrid::SetDefaultRowHeight(int height)
{
    // Rows of no height would leave nothing to scroll by.
    impl_->look.defaultRowHeight = std::max(height, 1);
    impl_->relayout();
}

void TStringAlignGrid::SetColWidth(int col, int width)
{
    if (!IndexInRange(col))
        return;
    auto& widths = impl_->look.colWidths;
    // Columns passed over get -1, which no set width can be, since widths are stored as 0 or more.
    // Setting column 3 to 50 first gives -1, -1, -1, 50.
    if (col >= static_cast<int>(widths.size()))
        widths.resize(col + 1, -1);
    widths[col] = std::max(width, 0);
    impl_->relayout();
}

int TStringAlignGrid::ColWidth(int col) const
{
    return impl_->look.colWidth(col);
}

int TStringAlignGrid::RowHeight(int) const
{
    // All rows share one height, so the row number is not used.
    return impl_->look.defaultRowHeight;
}

void TStringAlignGrid::SetRowBoldItalic(int row)
{
    if (!IndexInRange(row))
        return;
    auto& rows = impl_->look.boldRows;
    // Rows passed over stay plain: marking row 2 first gives false, false, true.
    if (row >= static_cast<int>(rows.size()))
        rows.resize(row + 1, false);
    rows[row] = true;
    impl_->relayout();
}

void TStringAlignGrid::SetCellBoldItalic(int col, int row)
{
    impl_->look.boldCells.insert({col, row});
    impl_->relayout();
}

bool TStringAlignGrid::BoldItalic(int col, int row) const
{
    return impl_->look.boldItalic(col, row);
}

void TStringAlignGrid::Select(int left, int top, int right, int bottom)
{
    // Stored as given, without cutting it to the counts; readers of the selection must do that.
    impl_->selection = {left, top, right, bottom};
    if (impl_->widget)
        impl_->widget->viewport()->update();
}

std::string TStringAlignGrid::SelectionText() const
{
    return SelectedText(*this, impl_->selection);
}

std::string TStringAlignGrid::CopiedText() const
{
    // The leading colons pick the free function; without them the member of the same name would
    // hide it.
    return ::CopiedText(*this, impl_->selection);
}

void TStringAlignGrid::CopySelection()
{
    PutOnClipboard(CopiedText());
}

void TStringAlignGrid::Refresh()
{
    if (impl_->widget) {
        // The bars come first so that the immediate repaint shows the right scroll range.
        impl_->widget->updateScrollBars();
        impl_->widget->viewport()->repaint();
    }
}

GridWidget* GridWidgetOf(const TStringAlignGrid& grid)
{
    // Null once the window has taken the widget down.
    return grid.impl_->widget;
}

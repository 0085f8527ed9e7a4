/*
 * Turns changes of a grid's cells and of its current cell into accessibility events. A move of the
 * current cell is announced at once, but changed cells pass through two steps: Gather merges what
 * each showing of the table changed, and Tell later sends at most one event for it and empties the
 * notice.
 */
#include "platform/grid/grid_announcements.h"

#include "model/cell_table.h"
#include "platform/runtime/assistive_listening.h"

#include <QAccessible>
#include <QWidget>

#include <algorithm>

bool CellWithinCounts(const CellTable& table, int col, int row)
{
    return col >= 0 && row >= 0 && col < table.ColCount() && row < table.RowCount();
}

// Cells are numbered row by row, as the table's children.
int AccessibleChildIndex(const CellTable& table, int col, int row)
{
    // With 5 columns, column 2 of row 3 is child 3 * 5 + 2 = 17.
    return row * table.ColCount() + col;
}

void AnnounceCurrentCell(QWidget& widget, const CellTable& table, int col, int row)
{
    if (!AssistiveTechnologyListens() || !widget.hasFocus())
        return;
    // The index alone can't reveal a column out of range: with 5 columns, (5, 0) would give 5, the
    // child of (0, 1).
    if (!CellWithinCounts(table, col, row))
        return;
    QAccessibleEvent event(&widget, QAccessible::Focus);
    event.setChild(AccessibleChildIndex(table, col, row));
    TellAssistiveTechnology(event);
}

void ChangedCellsNotice::Gather(const QWidget& widget, const CellTable& table, int col, int row)
{
    if (!table.ChangedSinceShown())
        return;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    if (!table.ChangedCells(left, top, right, bottom)) {
        // The box is left alone, since Tell doesn't read it once this is set.
        whole_ = true;
    } else if (!any_) {
        left_ = left;
        top_ = top;
        right_ = right;
        bottom_ = bottom;
    } else {
        // Columns 1 to 2 joined with 4 to 5 give 1 to 5, so unchanged cells may fall inside.
        left_ = std::min(left_, left);
        top_ = std::min(top_, top);
        right_ = std::max(right_, right);
        bottom_ = std::max(bottom_, bottom);
    }
    any_ = true;
    if (widget.hasFocus() && CellWithinCounts(table, col, row) &&
        table.CellChangedSinceShown(col, row))
        currentCell_ = true;
}

void ChangedCellsNotice::Tell(QWidget& widget, const CellTable& table, int col, int row)
{
    // Emptied before any return or event, so that every path starts anew.
    const ChangedCellsNotice gathered = *this;
    *this = {};
    if (!gathered.any_)
        return;
    if (gathered.whole_) {
        QAccessibleTableModelChangeEvent event(&widget,
                                               QAccessibleTableModelChangeEvent::ModelReset);
        TellAssistiveTechnology(event);
        return;
    }
    // The counts may have shrunk since gathering: a right edge of 7 in a table now 6 columns wide
    // becomes 5, and an empty table gives -1.
    const int right = std::min(gathered.right_, table.ColCount() - 1);
    const int bottom = std::min(gathered.bottom_, table.RowCount() - 1);
    if (gathered.left_ > right || gathered.top_ > bottom)
        return; // only cells outside the counts changed: nothing anyone can read
    // Focus is asked again because it may have left the grid since Gather.
    if (gathered.currentCell_ && widget.hasFocus() && CellWithinCounts(table, col, row)) {
        QAccessibleEvent event(&widget, QAccessible::NameChanged);
        event.setChild(AccessibleChildIndex(table, col, row));
        TellAssistiveTechnology(event);
        return;
    }
    QAccessibleTableModelChangeEvent event(&widget, QAccessibleTableModelChangeEvent::DataChanged);
    event.setFirstRow(gathered.top_);
    event.setFirstColumn(gathered.left_);
    event.setLastRow(bottom);
    event.setLastColumn(right);
    TellAssistiveTechnology(event);
}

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
    return row * table.ColCount() + col;
}

void AnnounceCurrentCell(QWidget& widget, const CellTable& table, int col, int row)
{
    if (!AssistiveTechnologyListens() || !widget.hasFocus())
        return;
    if (!CellWithinCounts(table, col, row))
        return;
    QAccessibleEvent event(&widget, QAccessible::Focus);
    event.setChild(AccessibleChildIndex(table, col, row));
    TellAssistiveTechnology(event);
}

void AnnounceChangedCells(QWidget& widget, const CellTable& table, int col, int row)
{
    if (!AssistiveTechnologyListens())
        return;
    if (!table.ChangedSinceShown())
        return;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    if (!table.ChangedCells(left, top, right, bottom)) {
        QAccessibleTableModelChangeEvent event(&widget,
                                               QAccessibleTableModelChangeEvent::ModelReset);
        TellAssistiveTechnology(event);
        return;
    }
    right = std::min(right, table.ColCount() - 1);
    bottom = std::min(bottom, table.RowCount() - 1);
    if (left > right || top > bottom)
        return; // only cells outside the counts changed: nothing anyone can read
    if (widget.hasFocus() && CellWithinCounts(table, col, row) &&
        table.CellChangedSinceShown(col, row)) {
        QAccessibleEvent event(&widget, QAccessible::NameChanged);
        event.setChild(AccessibleChildIndex(table, col, row));
        TellAssistiveTechnology(event);
        return;
    }
    QAccessibleTableModelChangeEvent event(&widget, QAccessibleTableModelChangeEvent::DataChanged);
    event.setFirstRow(top);
    event.setFirstColumn(left);
    event.setLastRow(bottom);
    event.setLastColumn(right);
    TellAssistiveTechnology(event);
}

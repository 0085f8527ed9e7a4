#pragma once

// Internal to the platform layer: what a grid tells assistive technology, through the one
// listening point, and only while one listens.

class CellTable;
class QWidget;

// Whether the cell lies within the table's counts, where assistive technology can read it.
bool CellWithinCounts(const CellTable& table, int col, int row);
// Cells are numbered row by row, as the accessible table's children.
int AccessibleChildIndex(const CellTable& table, int col, int row);

// The widget is the grid's, the table what it shows and (col, row) its current cell.

// The current cell, announced as the focus while the grid has the keyboard.
void AnnounceCurrentCell(QWidget& widget, const CellTable& table, int col, int row);

// The cells changed since assistive technology was last told, gathered each time the grid
// shows its table and told as one notice when the program next tells (assistive_notices.h):
// the current cell alone when it is among them and has the keyboard, else the box that holds
// them all, or the whole table after a count changed.
class ChangedCellsNotice
{
public:
    // Adds the cells changed since the table was last shown; before the table is marked shown.
    void Gather(const QWidget& widget, const CellTable& table, int col, int row);
    // Tells what was gathered, if anything, and starts anew.
    void Tell(QWidget& widget, const CellTable& table, int col, int row);

private:
    bool any_ = false;
    bool whole_ = false;       // a count, or a whole column or row, changed
    bool currentCell_ = false; // the current cell changed while the grid had the keyboard
    int left_ = 0;
    int top_ = 0;
    int right_ = 0;
    int bottom_ = 0;
};

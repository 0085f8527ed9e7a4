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
// The cells changed since the grid last showed its table, as one notice: the current cell
// alone when it is among them and has the keyboard, else the box that holds them all, or the
// whole table after a count changed. Called once for each time the table is marked shown, so
// a search step that repaints the grid sends one notice at most.
void AnnounceChangedCells(QWidget& widget, const CellTable& table, int col, int row);

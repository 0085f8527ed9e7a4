#pragma once

// Internal to the platform layer: a grid as assistive technology reads it.

class GridWidget;

// From now on every grid shows itself to assistive technology as a table: its counts, every
// cell's text as the cell's name, the fixed row's cells as column headers and the fixed
// column's as row headers, the current cell and the selection. Installed once, by the first
// grid; later calls do nothing.
void InstallGridAccessibility();

// What the grid tells assistive technology, and only while one listens. The current cell
// is announced as the focus while the grid has the keyboard.
void AnnounceCurrentCell(GridWidget& widget);
// The cells changed since the grid last showed its table, as one notice: the current cell
// alone when it is among them and has the keyboard, else the box that holds them all, or the
// whole table after a count changed. Called once for each time the table is marked shown, so
// a search step that repaints the grid sends one notice at most.
void AnnounceChangedCells(GridWidget& widget);

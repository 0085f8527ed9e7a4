#pragma once

// Internal to the platform layer: a grid as assistive technology reads it.

class GridWidget;
class QAccessibleInterface;

// The grid shown to assistive technology as a table: its counts, every cell's text as the
// cell's name, the fixed row's cells as column headers and the fixed column's as row headers,
// the current cell and the selection.
QAccessibleInterface* AccessibleGrid(GridWidget* widget);

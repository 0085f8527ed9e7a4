#pragma once

#include "model/cell_table.h"

#include <memory>
#include <string>

class GridWidget;
class TForm;

// A cell table shown in a scrolling widget. Fixed rows and columns stay in place while the
// rest scrolls and are drawn in the button-face colour; text sits on one line, inset by
// 2 pixels, aligned per cell. The user selects cells but cannot edit them; Ctrl+A selects every
// cell, and Ctrl+Insert and Ctrl+C copy the selection as tab-separated lines with its row names
// and column headers, as a spreadsheet pastes them. Cell writes only flag the grid for one
// later repaint; Refresh repaints at once.
class TStringAlignGrid : public CellTable
{
public:
    TStringAlignGrid(TForm& owner, int colCount, int rowCount, int fixedCols, int fixedRows);
    ~TStringAlignGrid();

    void SetBounds(int left, int top, int width, int height);
    int Width() const;
    int Height() const;
    void SetWidth(int width);
    void SetHeight(int height);
    // The size at which every cell shows without scrolling.
    int WholeWidth() const;
    int WholeHeight() const;

    void SetDefaultColWidth(int width);
    void SetDefaultRowHeight(int height);
    void SetColWidth(int col, int width);
    int ColWidth(int col) const;
    int RowHeight(int row) const;

    // Bold italic header font, for a whole row or for one cell.
    void SetRowBoldItalic(int row);
    void SetCellBoldItalic(int col, int row);
    bool BoldItalic(int col, int row) const;

    // Selection, inclusive on all sides, in (column, row) cells.
    void Select(int left, int top, int right, int bottom);
    // The selected cells as tab-separated lines.
    std::string SelectionText() const;
    // What the copy keys put on the clipboard: the selected cells with their row names and
    // column headers.
    std::string CopiedText() const;
    void CopySelection();

    void Refresh();

private:
    friend GridWidget* GridWidgetOf(const TStringAlignGrid& grid);
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

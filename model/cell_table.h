#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Horizontal alignment of a cell; the values are fixed by the tables' design.
enum TMyAlign : std::uint8_t
{
    alRight = 0,
    alLeft = 1,
    alCenter = 2,
    alDefault = 3
};

// A grid of text cells addressed (column, row). What is stored does not depend on the
// visible counts: a cell written outside them keeps its text and shows again when the
// counts grow. Writes are cheap (no allocation for short texts once a cell exists) and
// only flag the table as changed; a view repaints it later, once.
class CellTable
{
public:
    CellTable(int colCount, int rowCount, int fixedCols, int fixedRows);

    int ColCount() const { return colCount_; }
    int RowCount() const { return rowCount_; }
    int FixedCols() const { return fixedCols_; }
    int FixedRows() const { return fixedRows_; }
    void SetColCount(int count);
    void SetRowCount(int count);

    const std::string& Cell(int col, int row) const;
    void SetCell(int col, int row, std::string_view text);
    int CellInt(int col, int row) const;
    void SetCellInt(int col, int row, int value);

    TMyAlign AlignCell(int col, int row) const;
    void SetAlignCell(int col, int row, TMyAlign align);
    void SetAlignCol(int col, TMyAlign align);
    void SetAlignRow(int row, TMyAlign align);
    // The alignment a cell is drawn with: its own, else its column's, else its row's, else left.
    TMyAlign EffectiveAlign(int col, int row) const;

    // A view learns of changes through this, called when a clean table becomes changed.
    void SetChangeHandler(std::function<void()> handler) { onChange_ = std::move(handler); }
    // The view has shown the table as it stands.
    void MarkShown() { changed_ = false; }

private:
    struct Row
    {
        std::vector<std::string> text;
        std::vector<TMyAlign> align;
    };
    std::string* cellForWrite(int col, int row);
    void changed()
    {
        if (!changed_) {
            changed_ = true;
            if (onChange_)
                onChange_();
        }
    }

    int colCount_;
    int rowCount_;
    int fixedCols_;
    int fixedRows_;
    std::vector<Row> rows_;
    std::vector<TMyAlign> colAlign_;
    std::vector<TMyAlign> rowAlign_;
    bool changed_ = false;
    std::function<void()> onChange_;
};

#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Horizontal alignment of a cell. The values are part of the cell table's interface: callers
// may store and compare them as numbers.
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

    // Columns and rows are numbered from 0 to below this, far beyond any table's counts. A
    // cell, alignment, width or font past it is refused, so that a stray index cannot grow
    // storage without bound.
    static constexpr int IndexLimit = 4096;
    static bool IndexInRange(int index) { return index >= 0 && index < IndexLimit; }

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

    // Rises at every change of a cell's text or alignment, of a count or of an alignment of a
    // whole row or column.
    std::uint64_t Version() const { return version_; }

    // A view learns of changes through this, called when a clean table becomes changed.
    void SetChangeHandler(std::function<void()> handler) { onChange_ = std::move(handler); }
    // The view has shown the table as it stands.
    void MarkShown()
    {
        changed_ = false;
        wholeChanged_ = false;
        shownVersion_ = version_;
    }
    bool ChangedSinceShown() const { return changed_; }
    // The cells changed since the table was last shown lie in columns left to right and rows
    // top to bottom, all inclusive; false when a count or the alignment of a whole column or
    // row changed too.
    bool ChangedCells(int& left, int& top, int& right, int& bottom) const
    {
        left = changedLeft_;
        top = changedTop_;
        right = changedRight_;
        bottom = changedBottom_;
        return !wholeChanged_;
    }
    // Whether this cell's text or alignment changed since the table was last shown.
    bool CellChangedSinceShown(int col, int row) const
    {
        if (row < 0 || row >= static_cast<int>(rows_.size()))
            return false;
        const auto& stamps = rows_[row].stamp;
        return col >= 0 && col < static_cast<int>(stamps.size()) && stamps[col] > shownVersion_;
    }

private:
    struct Row
    {
        std::vector<std::string> text;
        std::vector<TMyAlign> align;
        // The version in which each cell last changed, 0 for never.
        std::vector<std::uint64_t> stamp;
    };
    template <typename T>
    static T* existing(std::vector<Row>& rows, std::vector<T> Row::*field, int col, int row)
    {
        if (row < 0 || row >= static_cast<int>(rows.size()))
            return nullptr;
        auto& values = rows[row].*field;
        return col >= 0 && col < static_cast<int>(values.size()) ? &values[col] : nullptr;
    }
    std::string* cellForWrite(int col, int row);
    void store(int col, int row, std::string& cell, std::string_view text);
    // Cell texts are a few characters long: a plain loop beats a call to memcmp.
    static bool sameText(const std::string& cell, std::string_view text)
    {
        if (cell.size() != text.size())
            return false;
        for (std::size_t i = 0; i < text.size(); ++i)
            if (cell[i] != text[i])
                return false;
        return true;
    }
    TMyAlign* alignForWrite(int col, int row);
    // Every change is flagged: the count only rises and the box of changed cells grows.
    void changed()
    {
        wholeChanged_ = true;
        flagged();
    }
    void changed(int col, int row)
    {
        auto& stamps = rows_[row].stamp;
        if (col >= static_cast<int>(stamps.size()))
            stamps.resize(col + 1, 0);
        stamps[col] = version_ + 1; // the version this change brings
        if (!changed_) {
            changedLeft_ = changedRight_ = col;
            changedTop_ = changedBottom_ = row;
        } else {
            changedLeft_ = std::min(changedLeft_, col);
            changedRight_ = std::max(changedRight_, col);
            changedTop_ = std::min(changedTop_, row);
            changedBottom_ = std::max(changedBottom_, row);
        }
        flagged();
    }
    void flagged()
    {
        ++version_;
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
    bool wholeChanged_ = false;
    int changedLeft_ = 0;
    int changedTop_ = 0;
    int changedRight_ = 0;
    int changedBottom_ = 0;
    std::uint64_t version_ = 0;
    std::uint64_t shownVersion_ = 0;
    std::function<void()> onChange_;
};

// The writes are defined here so that they inline: the distance table makes tens of thousands
// of them per rebuild, nearly all to cells that exist already.
inline void CellTable::SetCell(int col, int row, std::string_view text)
{
    std::string* cell = existing(rows_, &Row::text, col, row);
    if (!cell)
        cell = cellForWrite(col, row);
    // Rewriting a cell with the text it holds changes nothing a view would show.
    if (!cell || sameText(*cell, text))
        return;
    store(col, row, *cell, text);
}

inline void CellTable::SetAlignCell(int col, int row, TMyAlign align)
{
    TMyAlign* cell = existing(rows_, &Row::align, col, row);
    if (!cell)
        cell = alignForWrite(col, row);
    if (!cell || *cell == align)
        return;
    *cell = align;
    changed(col, row);
}

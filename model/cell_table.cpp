/*
 * Keeps the cells' texts and alignments in rows that grow only as far as they are written, apart
 * from the visible counts. Reads beyond the storage give an empty text or alDefault instead of
 * failing. The inline SetCell and SetAlignCell come here for storage only when a cell does not
 * exist yet. Changes end in changed(), which raises the version and may call the view's handler at
 * once, so the new state must be in place before it.
 */
#include "model/cell_table.h"

#include "model/integer_cell.h"

#include <array>

namespace {

// Cell returns a reference, so the text it falls back on has to outlive the call.
const std::string emptyText;

template <typename T> T valueAt(const std::vector<T>& values, int index, T fallback)
{
    return index >= 0 && index < static_cast<int>(values.size()) ? values[index] : fallback;
}

} // namespace

CellTable::CellTable(int colCount, int rowCount, int fixedCols, int fixedRows)
    : colCount_(colCount < 1 ? 1 : colCount), rowCount_(rowCount < 1 ? 1 : rowCount),
      fixedCols_(fixedCols), fixedRows_(fixedRows)
{}

void CellTable::SetColCount(int count)
{
    if (count < 1)
        count = 1;
    // At least one column stays unfixed where the count allows: with 2 fixed columns, a count of 2
    // leaves 1 fixed and a count of 1 leaves none.
    if (count <= fixedCols_)
        fixedCols_ = count - 1;
    if (count != colCount_) {
        colCount_ = count;
        changed();
    }
}

void CellTable::SetRowCount(int count)
{
    if (count < 1)
        count = 1;
    if (count <= fixedRows_)
        fixedRows_ = count - 1;
    if (count != rowCount_) {
        rowCount_ = count;
        changed();
    }
}

// The reference points into the storage, and a write that makes the row longer can invalidate it.
const std::string& CellTable::Cell(int col, int row) const
{
    if (row < 0 || row >= static_cast<int>(rows_.size()))
        return emptyText;
    const auto& text = rows_[row].text;
    return col >= 0 && col < static_cast<int>(text.size()) ? text[col] : emptyText;
}

// Growing the storage is rare; keeping it out of line leaves the write of an existing cell,
// which the distance table makes thousands of times per rebuild, a few instructions.
[[gnu::noinline]] std::string* CellTable::cellForWrite(int col, int row)
{
    // Null tells SetCell to drop the write, so an index of -1 or 4096 neither grows the storage
    // nor raises the version.
    if (!IndexInRange(col) || !IndexInRange(row))
        return nullptr;
    if (row >= static_cast<int>(rows_.size()))
        rows_.resize(row + 1);
    auto& text = rows_[row].text;
    if (col >= static_cast<int>(text.size()))
        text.resize(col + 1);
    return &text[col];
}

void CellTable::store(int col, int row, std::string& cell, std::string_view text)
{
    cell.assign(text);
    changed(col, row);
}

int CellTable::CellInt(int col, int row) const
{
    return IntCellRead(Cell(col, row));
}

void CellTable::SetCellInt(int col, int row, int value)
{
    // The longest value, -2147483648, takes 11 characters.
    std::array<char, 12> buf;
    SetCell(col, row, IntCellText(value, buf));
}

TMyAlign CellTable::AlignCell(int col, int row) const
{
    if (row < 0 || row >= static_cast<int>(rows_.size()))
        return alDefault;
    return valueAt(rows_[row].align, col, alDefault);
}

// Out of line, like the text's: growing is rare.
[[gnu::noinline]] TMyAlign* CellTable::alignForWrite(int col, int row)
{
    if (!IndexInRange(col) || !IndexInRange(row))
        return nullptr;
    if (row >= static_cast<int>(rows_.size()))
        rows_.resize(row + 1);
    // Alignments grow apart from the texts, so a cell can be aligned without having any text
    // stored.
    auto& aligns = rows_[row].align;
    if (col >= static_cast<int>(aligns.size()))
        aligns.resize(col + 1, alDefault);
    return &aligns[col];
}

void CellTable::SetAlignCol(int col, TMyAlign align)
{
    if (!IndexInRange(col))
        return;
    if (col >= static_cast<int>(colAlign_.size()))
        colAlign_.resize(col + 1, alDefault);
    colAlign_[col] = align;
    changed();
}

void CellTable::SetAlignRow(int row, TMyAlign align)
{
    if (!IndexInRange(row))
        return;
    if (row >= static_cast<int>(rowAlign_.size()))
        rowAlign_.resize(row + 1, alDefault);
    rowAlign_[row] = align;
    changed();
}

TMyAlign CellTable::EffectiveAlign(int col, int row) const
{
    for (const TMyAlign align : {AlignCell(col, row), valueAt(colAlign_, col, alDefault),
                                 valueAt(rowAlign_, row, alDefault)}) {
        // The test is against alDefault because alRight is 0 and counts as a real choice. A cell
        // without its own alignment, in a centred column and a right-aligned row, is centred.
        if (align != alDefault)
            return align;
    }
    return alLeft;
}

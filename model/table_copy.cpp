/*
 * Copies one table's texts into another and exchanges two rows, both cell by cell.
 */
#include "model/table_copy.h"

#include <string>

void CopyCells(CellTable& destination, const CellTable& source)
{
    // Sized first, so that the cells written below exist.
    destination.SetColCount(source.ColCount());
    destination.SetRowCount(source.RowCount());
    for (int row = 0; row < source.RowCount(); ++row)
        for (int col = 0; col < source.ColCount(); ++col)
            destination.SetCell(col, row, source.Cell(col, row));
}

void SwapRows(CellTable& table, int first, int second)
{
    for (int col = 0; col < table.ColCount(); ++col) {
        // Both texts are held as copies before either cell is written; the first write would
        // otherwise lose one.
        std::string a = table.Cell(col, first);
        std::string b = table.Cell(col, second);
        table.SetCell(col, first, b);
        table.SetCell(col, second, a);
    }
}

#pragma once

#include "model/cell_table.h"

#include <string>

// A city as the headers of a table name it: its name and, where several cities share that
// name, which of them it is, counted from the top (1 for the first). The link table's
// headers are the record of which city each of its rows and columns stands for.
struct CityKey
{
    std::string name;
    int occurrence = 1;

    bool operator==(const CityKey&) const = default;
};

// The city named in column 0 of `row`, counted among rows 1 to `row`.
CityKey RowKey(const CellTable& table, int row);
// The city named in row 0 of `col`, counted among columns 1 to `col`.
CityKey ColKey(const CellTable& table, int col);

// The row from 1 to `lastRow` (the column from 1 to `lastCol`) that names the city, or -1.
int FindRow(const CellTable& table, const CityKey& key, int lastRow);
int FindCol(const CellTable& table, const CityKey& key, int lastCol);

/*
 * Names a city by its header text and its place among equal names, so that it can be found again
 * in a table with another order. keyAt and find count occurrences the same way, from index 1, and
 * must stay in step.
 */
#include "model/city_key.h"

namespace {

template <typename NameAt> CityKey keyAt(int index, NameAt nameAt)
{
    // The count starts at 0 because the loop reaches the index itself: with headers A, B, A, index
    // 3 gives A with occurrence 2.
    CityKey key{nameAt(index), 0};
    for (int i = 1; i <= index; ++i)
        if (nameAt(i) == key.name)
            ++key.occurrence;
    return key;
}

template <typename NameAt> int find(const CityKey& key, int last, NameAt nameAt)
{
    int seen = 0;
    for (int i = 1; i <= last; ++i)
        if (nameAt(i) == key.name && ++seen == key.occurrence)
            return i;
    return -1;
}

} // namespace

CityKey RowKey(const CellTable& table, int row)
{
    return keyAt(row, [&table](int r) -> const std::string& { return table.Cell(0, r); });
}

CityKey ColKey(const CellTable& table, int col)
{
    return keyAt(col, [&table](int c) -> const std::string& { return table.Cell(c, 0); });
}

int FindRow(const CellTable& table, const CityKey& key, int lastRow)
{
    return find(key, lastRow, [&table](int r) -> const std::string& { return table.Cell(0, r); });
}

int FindCol(const CellTable& table, const CityKey& key, int lastCol)
{
    return find(key, lastCol, [&table](int c) -> const std::string& { return table.Cell(c, 0); });
}

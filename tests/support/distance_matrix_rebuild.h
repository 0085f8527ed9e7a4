#pragma once

#include "model/cell_table.h"
#include "model/distance_matrix.h"
#include "model/integer_cell.h"

#include <algorithm>
#include <array>
#include <string_view>

// Names, matrix and counts of the distance table for cities 1 to n, every written cell centred,
// rebuilt in full. The program runs DistanceMatrixWriter, which leaves the same table and
// rewrites only what changed; this plain rebuild is what its test holds it to.
inline void WriteDistanceMatrix(const CellTable& cities, CellTable& distances, int n)
{
    // N never exceeds the count control's upper bound of 100.
    n = std::min(n, 100);
    for (int r = 1; r <= n; ++r) {
        distances.SetCell(0, r, cities.Cell(0, r));
        distances.SetAlignCell(0, r, alCenter);
    }
    for (int c = 1; c <= n; ++c) {
        distances.SetCell(c, 0, cities.Cell(0, c));
        distances.SetAlignCell(c, 0, alCenter);
    }

    // The coordinates are read once per rebuild rather than once per cell: nothing can change
    // them while the matrix is written.
    std::array<std::array<int, 2>, 101> at;
    for (int r = 1; r <= n; ++r)
        at[r] = {cities.CellInt(1, r), cities.CellInt(2, r)};

    // Each pair is written from both sides, both cells on both visits; a rewrite with the same
    // text costs only the comparison.
    std::array<char, 12> buf;
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            if (i == j) {
                distances.SetCellInt(j, i, 0);
                distances.SetAlignCell(j, i, alCenter);
                continue;
            }
            const std::string_view d =
                IntCellText(RoundedDistance(at[i][0], at[i][1], at[j][0], at[j][1]), buf);
            distances.SetCell(j, i, d);
            distances.SetAlignCell(j, i, alCenter);
            distances.SetCell(i, j, d);
            distances.SetAlignCell(i, j, alCenter);
        }
    }
    distances.SetColCount(n + 1);
    distances.SetRowCount(n + 1);
}

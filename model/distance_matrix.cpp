#include "model/distance_matrix.h"

#include "model/integer_cell.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

int RoundedDistance(int x1, int y1, int x2, int y2)
{
    // In double rather than 32 bits, so that no pair of points can overflow: every sum of
    // squares of map coordinates is exact there. A root of a whole number is never halfway
    // between two integers, so adding a half and truncating rounds it to the nearest.
    const double dx = static_cast<double>(x1) - x2;
    const double dy = static_cast<double>(y1) - y2;
    const double rounded = std::sqrt(dx * dx + dy * dy) + 0.5;
    return static_cast<int>(std::min(rounded, 2147483647.0));
}

void WriteDistanceMatrix(const CellTable& cities, CellTable& distances, int n)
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

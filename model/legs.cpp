/*
 * Fills and sums the leg column of the city table, with coordinates read from columns 1 and 2.
 */
#include "model/legs.h"

#include "model/distance_matrix.h"

void WriteLegs(CellTable& cities, int n)
{
    const auto leg = [&cities](int from, int to) {
        return RoundedDistance(cities.CellInt(1, from), cities.CellInt(2, from),
                               cities.CellInt(1, to), cities.CellInt(2, to));
    };
    for (int r = 1; r < n; ++r)
        cities.SetCellInt(3, r, leg(r, r + 1));
    // With n = 1 the only leg runs from the city to itself; n = 0 writes nothing.
    if (n >= 1)
        cities.SetCellInt(3, n, leg(n, 1));
}

int SumLegs(const CellTable& table, int lastRow)
{
    unsigned sum = 0; // wraps like unchecked 32-bit addition, without undefined behaviour
    for (int r = 1; r <= lastRow; ++r)
        sum += static_cast<unsigned>(table.CellInt(3, r));
    return static_cast<int>(sum);
}

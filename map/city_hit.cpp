/*
 * Compares the point with columns 1 and 2 row by row, stopping at the first match.
 */
#include "map/city_hit.h"

#include "map/city_size.h"

#include <cstdlib>

int CityHitAt(const CellTable& cities, int x, int y)
{
    for (int r = 1; r <= cities.RowCount() - 1; ++r) {
        if (std::abs(cities.CellInt(1, r) - x) <= CityRadius &&
            std::abs(cities.CellInt(2, r) - y) <= CityRadius)
            return r;
    }
    return -1;
}

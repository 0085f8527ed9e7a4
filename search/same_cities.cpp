/*
 * Compares two tables regardless of row order by copying their city rows out and sorting both
 * copies.
 */
#include "search/same_cities.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

using City = std::array<std::string, 3>; // name, X and Y as the cells hold them

std::vector<City> sortedCities(const CellTable& table)
{
    std::vector<City> cities;
    for (int r = 1; r < table.RowCount(); ++r)
        cities.push_back({table.Cell(0, r), table.Cell(1, r), table.Cell(2, r)});
    // Duplicates are kept, so a city listed twice must be listed twice in the other table. Cells
    // compare as text, not as numbers.
    std::sort(cities.begin(), cities.end());
    return cities;
}

} // namespace

bool SameCities(const CellTable& a, const CellTable& b)
{
    return a.RowCount() == b.RowCount() && sortedCities(a) == sortedCities(b);
}

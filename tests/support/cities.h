#pragma once

#include "app/form1.h"
#include "model/form2.h"

#include <array>
#include <vector>

using Point = std::array<int, 2>;

// Writes cities A, B, … at the given points into rows 1 to N of the city table and sets N to
// their number, as a set-up would, leaving the row count, legs and derived tables alone.
inline void placeCities(const std::vector<Point>& points)
{
    Form1->_PocMest.SetPosition(static_cast<int>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        Form2->SG.SetCell(0, row, Form1->CityName(row - 1));
        Form2->SG.SetCellInt(1, row, points[i][0]);
        Form2->SG.SetCellInt(2, row, points[i][1]);
    }
}

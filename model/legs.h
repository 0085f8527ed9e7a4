#pragma once

#include "model/cell_table.h"

// Column 3 of rows 1 to n: the leg from each city to the next, the last one back to the first.
void WriteLegs(CellTable& cities, int n);

// The sum of column 3 over rows 1 to lastRow, wrapping like unchecked 32-bit arithmetic.
int SumLegs(const CellTable& table, int lastRow);

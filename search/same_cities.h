#pragma once

#include "model/cell_table.h"

// Whether the city rows of two tables laid out like the city table (rows 1 to RowCount - 1)
// hold the same cities, each a name at a position, in whatever order: one is then an
// arrangement of the other.
bool SameCities(const CellTable& a, const CellTable& b);

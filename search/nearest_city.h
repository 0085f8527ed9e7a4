#pragma once

#include "model/cell_table.h"

// The row, from `from` to the last row of the distance table, whose city lies nearest to the
// city of row 1 (the table's column 1); among equally near cities the lowest row.
int NearestToFirstCity(const CellTable& distances, int from);

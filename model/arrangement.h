#pragma once

#include "model/cell_table.h"

// The table work behind the windows' operations, on plain cell tables: what the city model
// does to an arrangement's cells, without drawing or windows. The window operations call
// these; the benchmarks time them alone.

// The rounded straight-line distance of two points.
int RoundedDistance(int x1, int y1, int x2, int y2);

// Names, matrix and counts of the distance table for cities 1 to n, every written cell centred.
void WriteDistanceMatrix(const CellTable& cities, CellTable& distances, int n);

// Column 3 of rows 1 to n: the leg from each city to the next, the last one back to the first.
void WriteLegs(CellTable& cities, int n);

// The sum of column 3 over rows 1 to lastRow, wrapping like unchecked 32-bit arithmetic.
int SumLegs(const CellTable& table, int lastRow);

// The source's counts and every cell's text; alignment stays the destination's own.
void CopyCells(CellTable& destination, const CellTable& source);

// Every column of two rows exchanged.
void SwapRows(CellTable& table, int first, int second);

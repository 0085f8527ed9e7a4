#pragma once

#include "model/cell_table.h"

// The rounded straight-line distance of two points.
int RoundedDistance(int x1, int y1, int x2, int y2);

// Names, matrix and counts of the distance table for cities 1 to n, every written cell centred,
// rebuilt in full. The program runs DistanceMatrixWriter, which leaves the same table and
// rewrites only what changed; this plain rebuild is what its test holds it to.
void WriteDistanceMatrix(const CellTable& cities, CellTable& distances, int n);

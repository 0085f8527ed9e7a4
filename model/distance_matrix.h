#pragma once

#include "model/cell_table.h"

// The rounded straight-line distance of two points.
int RoundedDistance(int x1, int y1, int x2, int y2);

#pragma once

#include "model/cell_table.h"

// The source's counts and every cell's text; alignment stays the destination's own.
void CopyCells(CellTable& destination, const CellTable& source);

// Every column of two rows exchanged.
void SwapRows(CellTable& table, int first, int second);

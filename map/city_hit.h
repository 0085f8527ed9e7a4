#pragma once

#include "model/cell_table.h"

// The row of the city table whose city is hit at (x, y): the point lies in the square that
// reaches CityRadius (map/city_size.h) from the city's centre, edges included. All rows of the
// table are looked at, not only the first N; where squares overlap the lowest row wins. -1 when no
// city is hit.
int CityHitAt(const CellTable& cities, int x, int y);

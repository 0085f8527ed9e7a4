#pragma once

#include "model/tsplib_data.h"

#include <string>
#include <string_view>

// The texts of the files the program saves in the field's format, with LF line ends, read
// back by ReadTsp and ReadTour as they were written.

// A `.tsp` instance: NAME (its control characters and outer blanks left out, no line when
// nothing is left), a COMMENT naming the program,
// TYPE TSP, DIMENSION, EDGE_WEIGHT_TYPE EUC_2D, one line `id x y` per city in the order
// given, FIXED_EDGES_SECTION with the fixed edges ended by -1 when there are any, and EOF.
// Whole coordinates are written without a fraction.
std::string WriteTsp(const TsplibInstance& instance, std::string_view name);

// A `.tour` round trip through the instance's cities in the order given: the same ids.
std::string WriteTour(const TsplibInstance& instance, std::string_view name);

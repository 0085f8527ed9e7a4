#pragma once

#include "model/tsplib_data.h"

#include <string>
#include <string_view>

// The texts of the files the program saves in the field's format, with LF line ends, read
// back by ReadTsp and ReadTour as they were written.
//
// Links drawn by hand are fixed edges: FIXED_EDGES_SECTION is the format's own place for
// edges that belong to the instance, every reader of the format knows it, and a pair in it
// may be written either way round, so each is written in the direction it was drawn, which
// shows on the map (a line leaves out its end pixel). What the map showed besides (the round
// trip or every link, which links were drawn, where the file's units lie on the map) has no
// keyword of its own; the program writes it as one COMMENT line of its own (map/map_note.h),
// since every reader skips comments while a keyword or a section it does not know makes the
// strict ones refuse the whole file.

// A `.tsp` instance: NAME (its control characters and outer blanks left out, no line when
// nothing is left), one COMMENT line per comment given, TYPE TSP, DIMENSION, EDGE_WEIGHT_TYPE
// EUC_2D, NODE_COORD_TYPE and DISPLAY_DATA_TYPE when the instance has them, one line `id x y`
// per city in the order given, FIXED_EDGES_SECTION with the fixed edges as given (each pair
// in its order) ended by -1 when there are any, and EOF. Whole coordinates are written
// without a fraction.
std::string WriteTsp(const TsplibInstance& instance, std::string_view name);

// A `.tour` round trip through the instance's cities in the order given: the same ids.
std::string WriteTour(const TsplibInstance& instance, std::string_view name);

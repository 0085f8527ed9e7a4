#pragma once

#include "model/tsplib_data.h"

#include <string_view>
#include <variant>

// The readers of the field's format (TSPLIB) over a file's bytes. Each gives either what the
// file holds, checked whole, or the first fault met, in line order; never a part.
//
// What they read: header lines `KEYWORD : value` (with or without blanks around the colon,
// keywords in capitals or not) in any order, COMMENT as often as wanted, blank lines
// anywhere, LF, CR LF or lone CR line ends, blanks and tabs between fields and at either end,
// a UTF-8 byte-order mark, and an optional EOF, after which nothing is read. Numbers are decimal,
// with an optional sign; ids are whole numbers (leading zeros allowed), coordinates real
// numbers. A COMMENT may hold any bytes: it is never shown. A NAME that is not readable UTF-8
// is dropped.

// A `.tsp` instance: NAME, TYPE (TSP, if given), COMMENT, DIMENSION (1 to 100, before the
// coordinates), EDGE_WEIGHT_TYPE (EUC_2D only), NODE_COORD_TYPE (TWOD_COORDS, if given),
// DISPLAY_DATA_TYPE (ignored), NODE_COORD_SECTION with one line `id x y` per city, ids 1 to
// DIMENSION in any order (a -1 after the last is allowed), and optionally FIXED_EDGES_SECTION
// with lines `a b` ended by -1 or by EOF.
// Every coordinate is finite and at most MaxCoordinate in size, and two cities or more do not
// all stand at one point (within MinExtent).
std::variant<TsplibInstance, TsplibError> ReadTsp(std::string_view file);

// A `.tour` round trip: NAME, TYPE (TOUR, if given), COMMENT, DIMENSION (1 to 100, before the
// ids), TOUR_SECTION with the ids in visiting order, several to a line or one a line, every id
// from 1 to DIMENSION once, ended by -1 (a second -1, which closes the list of tours, is
// allowed); a complete list may also end at EOF or at the end of the file, and may name its
// first city once more at its end. A file without DIMENSION is over `citiesShown` cities,
// when that is 1 to 100: the cities of the instance it is read for. A file of more than one
// tour is refused.
std::variant<TsplibTour, TsplibError> ReadTour(std::string_view file, int citiesShown = 0);

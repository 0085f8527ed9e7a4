#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// What the program reads from and writes to files in the field's common format (TSPLIB): an
// instance (a `.tsp` file) and a round trip over it (a `.tour` file).

// The file sizes the readers accept. A line of a real file is under a hundred bytes (a
// comment a few hundred at most), and an instance of 100 cities with every one of its 4,950
// possible fixed edges takes under 60 KiB. Anything larger is some other file; the platform
// reads at most MaxFileSize + 1 bytes, so that it knows such a file without reading it whole.
constexpr std::size_t MaxLineLength = 1024;
constexpr std::size_t MaxFileSize = 256 * 1024;

// The most cities an instance may have: the count control's upper bound.
constexpr int MaxCities = 100;

// The largest coordinate, in the file's units, that the scaling onto the map takes. The
// largest instances of the field count their units in millions; beyond this the difference
// of two coordinates is no longer a distance worth drawing, and the arithmetic of the scaling
// stays far inside what doubles hold.
constexpr double MaxCoordinate = 1e9;
// Cities whose coordinates span less than this, in both directions, stand at one point: the
// differences are rounding noise, and stretched onto the map they would overflow.
constexpr double MinExtent = 1e-6;

struct TsplibCity
{
    int id = 0; // 1 to the instance's number of cities
    double x = 0;
    double y = 0;
    bool operator==(const TsplibCity&) const = default;
};

struct TsplibInstance
{
    // The instance's NAME, empty when the file has none or one that is not readable text.
    std::string name;
    // In the file's line order; every id from 1 to cities.size() once.
    std::vector<TsplibCity> cities;
    // The fixed edges by the ids of their two cities, each once, never a city to itself, each
    // pair in the order the file gives it.
    std::vector<std::pair<int, int>> fixedEdges;
    // The texts of its COMMENT lines, in the file's order, as they stand after the colon.
    std::vector<std::string> comments;
    // The values of NODE_COORD_TYPE and DISPLAY_DATA_TYPE as the file gives them; empty when
    // it has none.
    std::string nodeCoordType;
    std::string displayDataType;
    // What the reader met in the file but the writer would not give back, in Czech (a NAME
    // that is no readable text, text after EOF); empty for a file saved whole again.
    std::vector<std::string> unkept;
};

struct TsplibTour
{
    std::string name;
    int dimension = 0;
    int dimensionLine = 0; // the line of DIMENSION, for a message that it does not fit
    // The ids in visiting order, every id from 1 to dimension once, and the line of each.
    std::vector<int> ids;
    std::vector<int> idLines;
};

// Why a file could not be read, in Czech, and the line it applies to, counted from 1; 0 when
// it applies to the file as a whole (its size, a keyword it lacks).
struct TsplibError
{
    int line = 0;
    std::string message;
};

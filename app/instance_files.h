#pragma once

#include "model/tsplib_data.h"

#include <string>
#include <variant>

// The instance in the program's tables meeting the files of the field's format: what a read
// instance or round trip does to the tables, and what the tables give to save.

// How a read instance was placed on the map.
struct InstancePlacement
{
    bool scaled = false; // the coordinates were scaled and moved to fit the map
    double factor = 1;   // map pixels per unit of the file
};

// Puts a read instance into the tables, whatever they held: its cities become rows 1 to N of
// the city table in the file's order, each named after its id (id n is CityName(n - 1)), N is
// set to their number, and the tables and the map stand as after "Generuj náhodné" on those
// cities, with the file's fixed edges as links drawn by hand: the distance table, the legs and
// the base table up to date, the link table prepared and holding the links with their lengths,
// the map showing the cities, the round trip and the links. The set-up buttons, the best table,
// the best length and the result labels stay as they were. Coordinates are placed by
// ScaleToMap, on the picture and into the area random cities use.
InstancePlacement LoadInstance(const TsplibInstance& instance);

// "Souřadnice … přepočteny …": what the program says once when it scaled an instance.
std::string ScalingNotice(double factor);

// Reorders the city table into the round trip read, as a search's result is shown (legs,
// distance table, the map with the cities and the round trip), and gives its length in map
// pixels. The tour must be over the N cities shown, named as a loaded instance names them;
// otherwise nothing changes and the fault comes back.
std::variant<int, TsplibError> ApplyTour(const TsplibTour& tour);

// The instance the tables hold now, to be saved: rows 1 to N of the city table in their order
// (the round trip), each city's id from its name, and each link of the link table between two
// of them once. A fault when there is no city, or a city's name is not one of the names
// CityName gives the first N cities (after N was raised by hand, for instance), each once.
std::variant<TsplibInstance, TsplibError> CurrentInstance();

#pragma once

#include "app/opened_file.h"
#include "map/instance_scaling.h"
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
    MapPlacement placement;
};

// Puts a read instance into the tables, whatever they held: its cities become rows 1 to N of
// the city table in the file's order, each named after its id (id n is CityName(n - 1)), N is
// set to their number, and the tables and the map stand as after "Generuj náhodné" on those
// cities, with the file's fixed edges as links drawn by hand: the distance table, the legs and
// the base table up to date, the link table prepared and holding the links with their lengths,
// the map showing the cities, the round trip and the links. A file the program saved says in
// its note (map/map_note.h) what the map showed, and so comes back as it was: the round trip,
// every link between two cities or neither, which links were drawn, whether the legs were
// shown. The set-up buttons, the best table, the best length and the result labels stay as
// they were. Coordinates are placed by ScaleToMap, with the placement the note gives, else
// into the area random cities use.
InstancePlacement LoadInstance(const TsplibInstance& instance);

// What is kept of an instance read from `path` and placed so.
OpenedFile KeptFromFile(const std::string& path, const TsplibInstance& instance,
                        const MapPlacement& placement);

// "Souřadnice … přepočteny …": what the program says once when it scaled an instance.
std::string ScalingNotice(double factor);

// Reorders the city table into the round trip read, as a search's result is shown (legs,
// distance table, the map with the cities and the round trip), and gives its length in map
// pixels. The tour must be over the N cities shown, named as a loaded instance names them;
// otherwise nothing changes and the fault comes back.
std::variant<int, TsplibError> ApplyTour(const TsplibTour& tour);

// The instance the tables hold now, to be saved: rows 1 to N of the city table in their order
// (the round trip), each city's id from its name, each link of the link table between two of
// them once (those drawn on the map first, in the order and the direction they were drawn),
// and the program's note of what the map shows. When the instance is the one `opened` holds,
// its comments and types are kept, and its cities have the file's coordinates: each city still
// where the file put it those of the file, any other (added on the map) the point of the file
// that lands on its pixel. Without it, coordinates are the map's pixels. A fault when there is
// nothing to save (no city, or none set up yet), or a city's name is not one of the names
// CityName gives the first N cities (after N was raised by hand, for instance), each once.
std::variant<TsplibInstance, TsplibError> CurrentInstance(const OpenedFile* opened = nullptr);

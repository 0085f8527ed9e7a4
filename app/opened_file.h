#pragma once

#include "map/instance_scaling.h"
#include "model/tsplib_data.h"

#include <string>

// What the program keeps of the instance file it opened last, while the instance it shows
// is that one (a tour applied to it or cities added on the map included): saving it gives
// back the file's own data, not the map's pixels.
struct OpenedFile
{
    std::string path;
    // The instance as the file holds it: its NAME, its comments (the program's own note left
    // out, a new one is written), its types, its cities in the file's units.
    TsplibInstance instance;
    // Where the file's units lie on the map, for cities that come from the map.
    MapPlacement placement;
};

#pragma once

#include <vector>

// Where an instance read from a file lands on the map.

struct MapPoint
{
    int x = 0;
    int y = 0;
    bool operator==(const MapPoint&) const = default;
};

struct RealPoint
{
    double x = 0;
    double y = 0;
};

// A rectangle of the map picture, every edge included.
struct MapArea
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The area random cities are placed in on a map window of this client size: 10 pixels from
// the left, top and right edges and 20 from the bottom, where the names need room.
MapArea RandomCityArea(int clientWidth, int clientHeight);

struct ScaledInstance
{
    std::vector<MapPoint> points; // in the order given
    bool scaled = false;          // false when the points were kept as they were
    double factor = 1;            // map pixels per unit of the file
};

// Points that are all whole numbers inside the picture (0 to width - 1, 0 to height - 1) are
// kept as they are, so that a file saved by the program comes back as it was. Any others are
// scaled by one factor and moved so that they fill `area` as far as their shape allows,
// centred in the other direction, and rounded to whole pixels; y still grows downwards. A
// single point goes to the area's middle.
ScaledInstance ScaleToMap(const std::vector<RealPoint>& points, int width, int height,
                          const MapArea& area);

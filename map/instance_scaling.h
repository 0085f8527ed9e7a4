#pragma once

#include <optional>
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
    bool operator==(const RealPoint&) const = default;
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

// How the file's units lie on the map: the file's point (fileLeft, fileTop) lands on the
// map's (mapLeft, mapTop), and one unit of the file is `factor` pixels in both directions;
// y grows downwards in both. The default places a unit on a pixel, as the program's own
// files have it.
struct MapPlacement
{
    double factor = 1;
    double fileLeft = 0;
    double fileTop = 0;
    double mapLeft = 0;
    double mapTop = 0;

    bool IsPixels() const { return *this == MapPlacement(); }
    // The nearest pixel of a point of the file.
    MapPoint ToMap(RealPoint file) const;
    // The point of the file that lands on a pixel, rounded to the fewest decimals that still
    // land on it (whole units when a unit is a pixel or more), so that a city placed on the
    // map is saved as plainly as the file's own.
    RealPoint ToFile(MapPoint map) const;
    bool operator==(const MapPlacement&) const = default;
};

struct ScaledInstance
{
    std::vector<MapPoint> points; // in the order given
    bool scaled = false;          // false when a unit of the file is a pixel
    double factor = 1;            // map pixels per unit of the file
    MapPlacement placement;
};

// Places the points on the map. A placement `kept` from the file itself (the program notes
// the one it used when it saves) is used as long as every point lands on the picture (0 to
// width - 1, 0 to height - 1), so that a file saved by the program comes back to the pixel.
// Otherwise the points' extent decides: they are scaled by one factor and moved so that they
// fill `area` as far as their shape allows, centred in the other direction, and rounded to
// whole pixels. A single point goes to the area's middle.
ScaledInstance ScaleToMap(const std::vector<RealPoint>& points, int width, int height,
                          const MapArea& area, const std::optional<MapPlacement>& kept);

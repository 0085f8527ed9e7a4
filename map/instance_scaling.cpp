#include "map/instance_scaling.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

bool allOnPicture(const std::vector<MapPoint>& points, int width, int height)
{
    return std::all_of(points.begin(), points.end(), [&](const MapPoint& p) {
        return p.x >= 0 && p.y >= 0 && p.x < width && p.y < height;
    });
}

// The value rounded to `decimals` places; dividing by a whole power of ten gives the double
// nearest to the decimal, which is then written as that decimal.
double roundedTo(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

} // namespace

MapPoint MapPlacement::ToMap(RealPoint file) const
{
    // Far-away points are clamped well outside the picture, inside what an int holds.
    const auto pixel = [](double value) {
        return static_cast<int>(std::lround(std::clamp(value, -1e6, 1e6)));
    };
    return {pixel(mapLeft + (file.x - fileLeft) * factor),
            pixel(mapTop + (file.y - fileTop) * factor)};
}

RealPoint MapPlacement::ToFile(MapPoint map) const
{
    const RealPoint exact{fileLeft + (map.x - mapLeft) / factor,
                          fileTop + (map.y - mapTop) / factor};
    // A pixel spans 1 / factor units; a tenth of that keeps the point on its pixel.
    const int least = std::max(0, static_cast<int>(std::ceil(std::log10(factor * 10))) - 1);
    for (int decimals = least; decimals <= 15; ++decimals) {
        const RealPoint rounded{roundedTo(exact.x, decimals), roundedTo(exact.y, decimals)};
        if (ToMap(rounded) == map)
            return rounded;
    }
    return exact;
}

MapArea RandomCityArea(int clientWidth, int clientHeight)
{
    // Random(W - 20) + 10 and Random(H - 30) + 10 give 10 to W - 11 and 10 to H - 21.
    return {10, 10, clientWidth - 11, clientHeight - 21};
}

ScaledInstance ScaleToMap(const std::vector<RealPoint>& points, int width, int height,
                          const MapArea& area, const std::optional<MapPlacement>& kept)
{
    ScaledInstance result;
    if (kept && std::isfinite(kept->factor) && kept->factor > 0) {
        for (const RealPoint& p : points)
            result.points.push_back(kept->ToMap(p));
        if (allOnPicture(result.points, width, height)) {
            result.placement = *kept;
            result.factor = kept->factor;
            result.scaled = !kept->IsPixels();
            return result;
        }
        result.points.clear();
    }
    result.scaled = true;
    double left = std::numeric_limits<double>::infinity();
    double top = left;
    double right = -left;
    double bottom = -left;
    for (const RealPoint& p : points) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    const double areaWidth = area.right - area.left;
    const double areaHeight = area.bottom - area.top;
    const double spanX = right - left;
    const double spanY = bottom - top;
    double factor = std::numeric_limits<double>::infinity();
    if (spanX > 0)
        factor = areaWidth / spanX;
    if (spanY > 0)
        factor = std::min(factor, areaHeight / spanY);
    if (!std::isfinite(factor))
        factor = 1; // one point, or all at one: nothing to stretch
    result.factor = factor;
    // What the shape leaves free of the area is shared equally on both sides.
    result.placement = {factor, left, top, area.left + (areaWidth - spanX * factor) / 2,
                        area.top + (areaHeight - spanY * factor) / 2};
    for (const RealPoint& p : points)
        result.points.push_back(result.placement.ToMap(p));
    return result;
}

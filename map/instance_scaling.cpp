#include "map/instance_scaling.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

bool keptAsTheyAre(const std::vector<RealPoint>& points, int width, int height)
{
    return std::all_of(points.begin(), points.end(), [&](const RealPoint& p) {
        return p.x == std::floor(p.x) && p.y == std::floor(p.y) && p.x >= 0 && p.y >= 0 &&
               p.x < width && p.y < height;
    });
}

} // namespace

MapArea RandomCityArea(int clientWidth, int clientHeight)
{
    // Random(W - 20) + 10 and Random(H - 30) + 10 give 10 to W - 11 and 10 to H - 21.
    return {10, 10, clientWidth - 11, clientHeight - 21};
}

ScaledInstance ScaleToMap(const std::vector<RealPoint>& points, int width, int height,
                          const MapArea& area)
{
    ScaledInstance result;
    if (keptAsTheyAre(points, width, height)) {
        for (const RealPoint& p : points)
            result.points.push_back({static_cast<int>(p.x), static_cast<int>(p.y)});
        return result;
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
    const double offsetX = area.left + (areaWidth - spanX * factor) / 2;
    const double offsetY = area.top + (areaHeight - spanY * factor) / 2;
    for (const RealPoint& p : points)
        result.points.push_back({static_cast<int>(std::lround(offsetX + (p.x - left) * factor)),
                                 static_cast<int>(std::lround(offsetY + (p.y - top) * factor))});
    return result;
}

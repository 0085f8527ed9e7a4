#include "model/distance_matrix.h"

#include <algorithm>
#include <cmath>

int RoundedDistance(int x1, int y1, int x2, int y2)
{
    // In double rather than 32 bits, so that no pair of points can overflow: every sum of
    // squares of map coordinates is exact there. A root of a whole number is never halfway
    // between two integers, so adding a half and truncating rounds it to the nearest.
    const double dx = static_cast<double>(x1) - x2;
    const double dy = static_cast<double>(y1) - y2;
    const double rounded = std::sqrt(dx * dx + dy * dy) + 0.5;
    return static_cast<int>(std::min(rounded, 2147483647.0));
}

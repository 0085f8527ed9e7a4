#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>

// A line seen along its longer (major) axis: its step i lies i pixels along that axis from the
// start and a rounding of i * minor / major across it. The canvas walks a line's pixels this
// way and the change tracking marks the tiles it crosses, so both see the same steps.
struct LineAxes
{
    // Steps first .. end-1 of a line.
    struct Steps
    {
        std::int64_t first;
        std::int64_t end;
    };

    LineAxes(int x0, int y0, int x1, int y1, int width, int height)
    {
        const std::int64_t dx = std::int64_t{x1} - x0;
        const std::int64_t dy = std::int64_t{y1} - y0;
        xMajor = std::llabs(dx) >= std::llabs(dy);
        major = std::max(std::llabs(dx), std::llabs(dy));
        minor = std::min(std::llabs(dx), std::llabs(dy));
        majorDir = (xMajor ? dx : dy) > 0 ? 1 : -1;
        minorDir = (xMajor ? dy : dx) >= 0 ? 1 : -1;
        majorStart = xMajor ? x0 : y0;
        minorStart = xMajor ? y0 : x0;
        majorLimit = xMajor ? width : height;
        minorLimit = xMajor ? height : width;
    }

    // Of the steps 0 .. steps-1, those whose major coordinate lies inside the picture.
    Steps inside(std::int64_t steps) const
    {
        if (majorDir > 0)
            return {std::max<std::int64_t>(0, -majorStart),
                    std::min<std::int64_t>(steps, majorLimit - majorStart)};
        return {std::max<std::int64_t>(0, majorStart - majorLimit + 1),
                std::min<std::int64_t>(steps, majorStart + 1)};
    }

    bool xMajor;
    std::int64_t major;
    std::int64_t minor;
    int majorDir;
    int minorDir;
    std::int64_t majorStart;
    std::int64_t minorStart;
    int majorLimit;
    int minorLimit;
};

#include "platform/raster/changed_tiles.h"

#include "platform/raster/line_axes.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Unchanged tiles between two changed ones in a row that are sent along rather than splitting
// the rectangle: each rectangle is a request of its own to the X server, and copying eight
// tiles more costs it and the program less than one more request.
constexpr int maxGap = 8;

int tilesFor(int pixels)
{
    return (std::max(pixels, 0) + ChangedTiles::tileSize - 1) / ChangedTiles::tileSize;
}

} // namespace

ChangedTiles::ChangedTiles(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), cols_(tilesFor(width)),
      rows_(tilesFor(height)), stamps_(static_cast<std::size_t>(cols_) * rows_, 0),
      rowStamps_(static_cast<std::size_t>(rows_), 0)
{}

void ChangedTiles::markAll()
{
    std::fill(stamps_.begin(), stamps_.end(), now_);
    std::fill(rowStamps_.begin(), rowStamps_.end(), now_);
}

void ChangedTiles::markBox(std::int64_t left, std::int64_t top, std::int64_t right,
                           std::int64_t bottom)
{
    left = std::max<std::int64_t>(left, 0);
    top = std::max<std::int64_t>(top, 0);
    right = std::min<std::int64_t>(right, width_);
    bottom = std::min<std::int64_t>(bottom, height_);
    if (right <= left || bottom <= top)
        return;
    const auto firstCol = static_cast<int>(left / tileSize);
    const auto lastCol = static_cast<int>((right - 1) / tileSize);
    for (auto row = static_cast<int>(top / tileSize); row <= (bottom - 1) / tileSize; ++row) {
        Generation* const line = stamps_.data() + static_cast<std::size_t>(row) * cols_;
        std::fill(line + firstCol, line + lastCol + 1, now_);
        rowStamps_[row] = now_;
    }
}

// Pixel i of a line lies i steps along its longer axis and round(i * minor / major) along the
// other; whatever the rounding, and from whichever end the line is walked, that is at most
// one more than the quotient rounded down. So the steps inside one column of tiles along the
// longer axis lie between the first one's quotient and the last one's plus one: one or two
// tiles. Only the steps inside the picture along the longer axis are looked at.
void ChangedTiles::markLine(int x0, int y0, int x1, int y1)
{
    const LineAxes axes(x0, y0, x1, y1, width_, height_);
    const auto [xMajor, major, minor, majorDir, minorDir, majorStart, minorStart, majorLimit,
                minorLimit] = axes;
    if (major == 0)
        return;
    // The end point too: a line may be walked from either end.
    const auto [first, end] = axes.inside(major + 1);
    // Lines within reach of the picture multiply in 64 bits; only far-away end points need more.
    const bool small = major < (std::int64_t{1} << 31);
    const auto across = [minor, major, small](std::int64_t step) {
        if (small)
            return step * minor / major;
        return static_cast<std::int64_t>(static_cast<unsigned __int128>(step) *
                                         static_cast<unsigned __int128>(minor) /
                                         static_cast<unsigned __int128>(major));
    };
    const std::size_t majorStride = xMajor ? 1 : static_cast<std::size_t>(cols_);
    const std::size_t minorStride = xMajor ? static_cast<std::size_t>(cols_) : 1;
    for (std::int64_t from = first; from < end;) {
        const std::int64_t along = majorStart + majorDir * from; // inside the picture
        const int tile = static_cast<int>(along / tileSize);
        // The last step in this column of tiles.
        const std::int64_t edge =
            majorDir > 0 ? std::int64_t{tile + 1} * tileSize - 1 : std::int64_t{tile} * tileSize;
        const std::int64_t to = std::min(from + (edge - along) * majorDir, end - 1);
        const auto [low, high] = std::minmax(
            {minorStart + minorDir * across(from), minorStart + minorDir * (across(to) + 1)});
        if (high >= 0 && low < minorLimit) {
            const auto firstTile = static_cast<int>(std::max<std::int64_t>(low, 0) / tileSize);
            const auto lastTile =
                static_cast<int>(std::min<std::int64_t>(high, minorLimit - 1) / tileSize);
            for (int t = firstTile; t <= lastTile; ++t) {
                stamps_[static_cast<std::size_t>(tile) * majorStride +
                        static_cast<std::size_t>(t) * minorStride] = now_;
                rowStamps_[xMajor ? t : tile] = now_;
            }
        }
        from = to + 1;
    }
}

void ChangedTiles::forEachRect(Generation since,
                               const std::function<void(int, int, int, int)>& each) const
{
    // Rows of tiles with the same runs make one band of taller rectangles.
    std::vector<std::pair<int, int>> band;
    std::vector<std::pair<int, int>> runs;
    int bandTop = 0;
    const auto flush = [&](int bottom) {
        for (const auto& [left, right] : band)
            each(left, bandTop, right, bottom);
    };
    for (int row = 0; row < rows_; ++row) {
        const Generation* const line = stamps_.data() + static_cast<std::size_t>(row) * cols_;
        runs.clear();
        for (int col = rowStamps_[row] < since ? cols_ : 0; col < cols_;) {
            if (line[col] < since) {
                ++col;
                continue;
            }
            int last = col;
            for (int next = col + 1; next < cols_ && next - last <= maxGap + 1; ++next)
                if (line[next] >= since)
                    last = next;
            runs.emplace_back(col * tileSize, std::min((last + 1) * tileSize, width_));
            col = last + 1;
        }
        if (runs != band) {
            flush(row * tileSize);
            band.swap(runs);
            bandTop = row * tileSize;
        }
    }
    flush(height_);
}

#pragma once

// Internal to the platform layer: where a picture changed, and when.

#include <cstdint>
#include <functional>
#include <vector>

// The picture cut into square tiles, each stamped with the generation in which something was
// last drawn on it. Stamping is conservative: a tile holding a pixel that changed is always
// stamped, a stamped tile may hold no change. What changed since some moment is then the
// tiles stamped since its generation. The map's picture changes along a few lines between two
// paints; showing and restoring only those tiles spares copying the whole picture each time.
class ChangedTiles
{
public:
    static constexpr int tileSize = 16;
    using Generation = std::uint64_t;

    ChangedTiles(int width, int height);

    // Starts a new generation and returns it: what is stamped from now on is stamped with it.
    Generation next() { return ++now_; }
    void markAll();
    // Right and bottom exclusive; the parts outside the picture are ignored.
    void markBox(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom);
    // Every pixel a line from (x0, y0) to (x1, y1) can paint, however it is rasterised.
    void markLine(int x0, int y0, int x1, int y1);
    // The tiles stamped in generation since or later, as rectangles within the picture (left,
    // top, right, bottom exclusive), row of tiles by row of tiles from the top, left to right,
    // none overlapping another. Runs of such tiles in a row with short gaps between them come
    // as one rectangle: each rectangle costs the screen a request of its own.
    void forEachRect(Generation since, const std::function<void(int, int, int, int)>& each) const;

private:
    int width_;
    int height_;
    int cols_;
    int rows_;
    Generation now_ = 1;
    std::vector<Generation> stamps_;
    // The latest stamp in each row of tiles: most rows hold no change since a given moment,
    // and are passed over without looking at their tiles.
    std::vector<Generation> rowStamps_;
};

#pragma once

// Internal to the platform layer: which parts of a picture may have changed.

#include <cstdint>
#include <functional>
#include <vector>

// The picture cut into square tiles, each marked or not. Marking is conservative: a tile
// holding a pixel that changed is always marked, a marked tile may hold no change. The map's
// picture changes along a few lines between two paints; sending the window only those tiles
// spares copying the whole picture to the screen each time.
class DirtyTiles
{
public:
    static constexpr int tileSize = 16;

    DirtyTiles(int width, int height);

    bool empty() const { return !any_; }
    void clear();
    void markAll();
    // Right and bottom exclusive; the parts outside the picture are ignored.
    void markBox(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom);
    // Every pixel a line from (x0, y0) to (x1, y1) can paint, however it is rasterised.
    void markLine(int x0, int y0, int x1, int y1);
    void add(const DirtyTiles& other);
    // The marked tiles as rectangles within the picture (left, top, right, bottom exclusive),
    // row of tiles by row of tiles from the top, left to right, none overlapping another.
    // Runs of marked tiles in a row with short gaps between them come as one rectangle:
    // each rectangle costs the screen a request of its own.
    void forEachRect(const std::function<void(int, int, int, int)>& each) const;

private:
    int width_;
    int height_;
    int cols_;
    int rows_;
    std::vector<std::uint8_t> marked_;
    bool any_ = false;
};

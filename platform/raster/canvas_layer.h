#pragma once

// Internal to the platform layer: a cleared picture with shapes drawn on it, kept as pixels.

#include "platform/raster/pen.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// One ellipse or text drawn on the cleared picture, with everything that decides its pixels.
struct LayerShape
{
    enum Kind : std::uint8_t
    {
        ellipse,
        text
    };
    Kind kind = ellipse;
    TPenMode mode = pmCopy;
    std::uint32_t pen = 0;
    std::uint32_t brush = 0;
    int x1 = 0; // the ellipse's box, or the text's top-left corner in x1, y1
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    std::string string;
    // What the shape can paint, clipped to the picture; right and bottom exclusive.
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool samePixels(const LayerShape& other) const
    {
        return kind == other.kind && mode == other.mode && pen == other.pen &&
               brush == other.brush && x1 == other.x1 && y1 == other.y1 && x2 == other.x2 &&
               y2 == other.y2 && string == other.string;
    }
    bool overlaps(const LayerShape& other) const
    {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};

// The map clears its picture and draws every city again at each exchange of a search, while
// the picture is seen far less often. This keeps the pixels of the last picture that was
// cleared and drawn in full, with the shapes drawn on it. The same shapes drawn again give the
// same pixels, also in another order as long as no two shapes whose boxes meet have changed
// places: only those two paint over each other.
class ClearedLayer
{
public:
    // Whether clearing to fill and drawing the shapes in this order gives the kept pixels.
    // On a match the shapes' order becomes the one kept, so the next comparison starts there.
    bool matches(std::uint32_t fill, const std::vector<LayerShape>& shapes);
    // Keeps these pixels as the result of clearing to fill and drawing the shapes.
    void keep(std::uint32_t fill, const std::vector<LayerShape>& shapes,
              const std::uint32_t* pixels, std::size_t count);
    const std::vector<std::uint32_t>& pixels() const { return pixels_; }

private:
    int positionAfterMove(int id) const;

    bool valid_ = false;
    std::uint32_t fill_ = 0;
    std::vector<LayerShape> shapes_;      // by id, in the order first kept
    std::vector<int> order_;              // ids in drawing order
    std::vector<int> position_;           // drawing position by id
    std::vector<std::vector<int>> meets_; // by id, the ids whose boxes meet its own
    std::vector<std::uint32_t> pixels_;
    // Scratch of one comparison: the positions whose shape moved, and the id now there.
    std::vector<std::pair<int, int>> moved_;
};

#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

// How much of each pixel a text's glyphs cover, 0 to 255: rows of width pixels, the text's
// advance width by its font's height.
struct TextCoverage
{
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

// Renders a text (UTF-8) in the picture's font. Fonts are the toolkit's, which this layer does
// not reach, so the renderer is handed in by the image that shows the picture.
using TextRenderer = std::function<TextCoverage(std::string_view)>;

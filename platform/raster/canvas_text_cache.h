#pragma once

// Internal to the platform layer: texts of the picture's font, rendered once each.

#include "platform/raster/text_renderer.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// A text as the picture shows it: its opaque box, every pixel already blended from the
// background to the text colour.
struct RenderedText
{
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels; // rows of width pixels, 0xFFRRGGBB
};

// The map writes the same few names at every redraw, thousands of times a second, so each
// distinct text goes through the toolkit's text renderer once; after that writing it is a
// copy of pixels. Without a renderer every text is empty.
class CanvasTextCache
{
public:
    explicit CanvasTextCache(TextRenderer renderer) : renderer_(std::move(renderer)) {}

    // Colours are 0x00RRGGBB.
    const RenderedText& Get(std::string_view text, std::uint32_t background,
                            std::uint32_t foreground);

private:
    struct Entry
    {
        std::vector<std::uint8_t> coverage; // how much of each pixel the glyphs cover, 0..255
        RenderedText colored;
        std::uint32_t background = 0;
        std::uint32_t foreground = 0;
    };

    struct Hash
    {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const
        {
            return std::hash<std::string_view>{}(text);
        }
    };

    Entry render(std::string_view text) const;
    static void colorize(Entry& entry, std::uint32_t background, std::uint32_t foreground);

    TextRenderer renderer_;
    std::unordered_map<std::string, Entry, Hash, std::equal_to<>> entries_;
};

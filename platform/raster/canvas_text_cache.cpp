/*
 * Finds a text's entry by its bytes, rendering coverage on a miss, then blends it with the two
 * colours if they differ from the entry's last pair. Coverage stays in the entry, so recolouring
 * needs no renderer. An entry holds one colouring: asking for other colours rewrites the pixels an
 * earlier reference shows.
 */
#include "platform/raster/canvas_text_cache.h"

#include <utility>

namespace {

// Far more than the hundred city names; only a program writing ever new texts reaches it,
// and then the cache starts over rather than grow without end.
constexpr std::size_t maxEntries = 4096;

std::uint32_t blend(std::uint32_t background, std::uint32_t foreground, std::uint32_t coverage)
{
    std::uint32_t result = 0xFF000000;
    for (int shift = 0; shift <= 16; shift += 8) {
        const std::uint32_t back = (background >> shift) & 0xFF;
        const std::uint32_t fore = (foreground >> shift) & 0xFF;
        // Adding 127 rounds to nearest and keeps both ends exact: coverage 0 gives back, 255 gives
        // fore. From 255 to 0 at coverage 128: (255 * 127 + 127) / 255 = 127.
        const std::uint32_t channel = (back * (255 - coverage) + fore * coverage + 127) / 255;
        result |= channel << shift;
    }
    return result;
}

} // namespace

const RenderedText& CanvasTextCache::Get(std::string_view text, std::uint32_t background,
                                         std::uint32_t foreground)
{
    auto found = entries_.find(text);
    if (found == entries_.end()) {
        // Clearing invalidates references returned earlier; done before the insertion, it spares
        // the new entry.
        if (entries_.size() >= maxEntries)
            entries_.clear();
        found = entries_.emplace(std::string(text), render(text)).first;
    }
    Entry& entry = found->second;
    if (entry.colored.pixels.empty() || entry.background != background ||
        entry.foreground != foreground)
        colorize(entry, background, foreground);
    return entry.colored;
}

CanvasTextCache::Entry CanvasTextCache::render(std::string_view text) const
{
    Entry entry;
    if (!renderer_)
        return entry;
    TextCoverage rendered = renderer_(text);
    // Get stores this empty entry too, so later lookups skip the renderer.
    if (rendered.width <= 0 || rendered.height <= 0)
        return entry;
    entry.colored.width = rendered.width;
    entry.colored.height = rendered.height;
    entry.coverage = std::move(rendered.coverage);
    return entry;
}

void CanvasTextCache::colorize(Entry& entry, std::uint32_t background, std::uint32_t foreground)
{
    entry.background = background;
    entry.foreground = foreground;
    entry.colored.pixels.clear();
    entry.colored.pixels.reserve(entry.coverage.size());
    for (const std::uint8_t coverage : entry.coverage)
        entry.colored.pixels.push_back(blend(background, foreground, coverage));
}

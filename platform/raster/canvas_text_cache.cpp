#include "platform/raster/canvas_text_cache.h"

#include "platform/runtime/design_font.h"
#include "platform/runtime/qt_text.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace {

// Far more than the hundred city names; only a program writing ever new texts reaches it,
// and then the cache starts over rather than grow without end.
constexpr std::size_t maxEntries = 4096;

// The program's font, as the picture writes it.
QFont pictureFont()
{
    QFont font = DesignFont();
    // Coverage is read from one channel, so the glyphs must be grey, not coloured fringes.
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

std::uint32_t blend(std::uint32_t background, std::uint32_t foreground, std::uint32_t coverage)
{
    std::uint32_t result = 0xFF000000;
    for (int shift = 0; shift <= 16; shift += 8) {
        const std::uint32_t back = (background >> shift) & 0xFF;
        const std::uint32_t fore = (foreground >> shift) & 0xFF;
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

CanvasTextCache::Entry CanvasTextCache::render(std::string_view text)
{
    const QFont font = pictureFont();
    const QFontMetrics metrics(font);
    const QString string = toQString(text);
    Entry entry;
    entry.colored.width = metrics.horizontalAdvance(string);
    entry.colored.height = metrics.height();
    if (entry.colored.width <= 0 || entry.colored.height <= 0) {
        entry.colored.width = 0;
        return entry;
    }

    QImage image(entry.colored.width, entry.colored.height, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(0, metrics.ascent(), string);
    }
    entry.coverage.reserve(static_cast<std::size_t>(image.width() * image.height()));
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            entry.coverage.push_back(static_cast<std::uint8_t>(255 - qGreen(row[x])));
    }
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

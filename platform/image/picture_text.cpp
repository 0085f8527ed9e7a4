/*
 * Turns a text into ink coverage, one byte a pixel, by drawing it black on white off screen and
 * reading how dark each pixel came out. TImage hands this to its canvas as the text renderer.
 */
#include "platform/image/picture_text.h"

#include "platform/runtime/design_font.h"
#include "platform/runtime/qt_text.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace {

// The program's font, as the picture writes it.
QFont pictureFont()
{
    QFont font = DesignFont();
    // Coverage is read from one channel, so the glyphs must be grey, not coloured fringes.
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

} // namespace

TextCoverage RenderPictureText(std::string_view text)
{
    const QFont font = pictureFont();
    const QFontMetrics metrics(font);
    const QString string = toQString(text);
    TextCoverage rendered;
    rendered.width = metrics.horizontalAdvance(string);
    rendered.height = metrics.height();
    // An empty text has no advance, and an image without width would be null and could not be
    // painted on.
    if (rendered.width <= 0 || rendered.height <= 0)
        return {};

    QImage image(rendered.width, rendered.height, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        // drawText takes the baseline, so the ascent puts the top of the font's line at row 0.
        painter.drawText(0, metrics.ascent(), string);
    }
    rendered.coverage.reserve(static_cast<std::size_t>(image.width() * image.height()));
    // White paper gives 0 and full ink 255; an edge pixel with green 155 gives 100.
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            rendered.coverage.push_back(static_cast<std::uint8_t>(255 - qGreen(row[x])));
    }
    return rendered;
}

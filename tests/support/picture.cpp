/*
 * Copies a canvas's pixels into a vector of their own, so a picture taken earlier stays as it was
 * while drawing goes on.
 */
#include "support/picture.h"

#include "map/form3.h"
#include "platform/raster/canvas.h"

#include <algorithm>

Picture pictureOf(const TCanvas& canvas)
{
    const std::uint32_t* bits = canvas.Bits();
    // Widened before multiplying, so the pixel count is not computed in int.
    Picture pixels(bits, bits + static_cast<std::ptrdiff_t>(canvas.Width()) * canvas.Height());
    for (std::uint32_t& pixel : pixels)
        pixel &= 0xFFFFFFu; // the canvas keeps its pixels opaque
    return pixels;
}

Picture mapPicture()
{
    return pictureOf(Form3->I1.Canvas());
}

bool allWhite(const Picture& picture)
{
    return std::all_of(picture.begin(), picture.end(),
                       [](std::uint32_t pixel) { return pixel == clWhite; });
}

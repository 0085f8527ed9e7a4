#pragma once

#include "platform/raster/pen.h"
#include "platform/raster/text_renderer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

// A raster picture with a drawing state that persists between operations. Lines are
// rasterised here, pixel by pixel, so their meaning is exact: LineTo leaves the end pixel
// unpainted and visits every other pixel once, so a pmNot line drawn twice restores the
// picture; in pmCopy a dotted line paints its gaps in the brush colour (the dots fall on
// every other pixel, counted from the line's start), while a dashed one leaves its gaps as
// they were. Everything outside the picture is
// clipped. Texts are written by the renderer the picture is made with; a picture made without
// one writes none.
class TCanvas
{
public:
    // A white picture.
    TCanvas(int width, int height, TextRenderer texts = {});
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TPen Pen;
    TBrush Brush;

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    // The ellipse inscribed in the box; right and bottom edges are outside it. Outline with
    // the pen (always solid), inside with the brush; in pmNot the outline and the inside are
    // both inverted instead, so the same ellipse drawn twice restores the picture.
    void Ellipse(int x1, int y1, int x2, int y2);
    // The text (UTF-8) with its top-left corner at (x, y), in the picture's font and the
    // window-text colour, on an opaque box of the brush colour: the text's advance width by
    // the font's height. The pen mode does not apply to text.
    void TextOut(int x, int y, std::string_view text);
    // Right and bottom edges exclusive; the pen is not used.
    void FillRect(int left, int top, int right, int bottom);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // 0x00RRGGBB; a point outside the picture reads as 0.
    std::uint32_t Pixel(int x, int y) const;
    const std::uint32_t* Bits() const; // rows of Width() pixels, 0xFFRRGGBB
    // Puts back a whole picture that Bits() gave: Width() times Height() pixels. A picture of
    // another size changes nothing.
    void PutBits(const std::vector<std::uint32_t>& pixels);

    // Told the bounding box of each change (left, top, right, bottom exclusive), already
    // clipped to the picture; an operation that paints nothing tells nothing.
    void SetChangeHandler(std::function<void(int, int, int, int)> handler);
    // For the image that shows the picture: the parts that may differ from what the last
    // call told, as rectangles that do not overlap (left, top, right, bottom exclusive).
    void TakeChanges(const std::function<void(int, int, int, int)>& each);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int width_;
    int height_;
};

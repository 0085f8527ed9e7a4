#include "platform/raster/canvas.h"

#include "platform/raster/canvas_layer.h"
#include "platform/raster/canvas_text_cache.h"
#include "platform/raster/changed_tiles.h"
#include "platform/raster/line_axes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

constexpr std::uint32_t opaque = 0xFF000000;
constexpr std::uint32_t rgbMask = 0x00FFFFFF;
// The picture's default font is drawn in the window-text colour.
constexpr std::uint32_t textColor = clBlack;

std::uint32_t pixelOf(TColor color)
{
    return opaque | (static_cast<std::uint32_t>(color) & rgbMask);
}

// A bounding box of changed pixels, right and bottom exclusive.
struct Box
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool empty() const { return right <= left || bottom <= top; }
    void add(int x, int y)
    {
        if (empty()) {
            *this = {x, y, x + 1, y + 1};
            return;
        }
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x + 1);
        bottom = std::max(bottom, y + 1);
    }
};

Box clipped(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom, int width,
            int height)
{
    const auto clamp = [](std::int64_t value, int limit) {
        return static_cast<int>(std::clamp<std::int64_t>(value, 0, limit));
    };
    return {clamp(left, width), clamp(top, height), clamp(right, width), clamp(bottom, height)};
}

// Visits the pixels of the line from (x0, y0) towards (x1, y1), end pixel excluded, each
// once, with its step number counted from the start and its index in the picture. Step i
// lies i pixels along the major axis and round(i * minor / major) along the other, a half
// rounded towards the end with the larger major coordinate: so a line covers the same
// pixels whichever way it is drawn, but for the end pixel left out, and a link dragged back
// the other way erases it. Only the steps inside the picture are walked, so far-away end
// points cost nothing. Returns the box of the pixels visited: the line is monotonic in both
// axes, so its first and last pixel span it.
template <typename Plot>
Box walkLine(int x0, int y0, int x1, int y1, int width, int height, Plot plot)
{
    const LineAxes axes(x0, y0, x1, y1, width, height);
    const auto [xMajor, major, minor, majorDir, minorDir, majorStart, minorStart, majorLimit,
                minorLimit] = axes;
    if (major == 0)
        return {};
    const LineAxes::Steps range = axes.inside(major);
    if (range.first >= range.end)
        return {};

    // offset = floor((2 * i * minor + bias) / (2 * major)), split so that no product
    // overflows; the remainder then advances by 2 * minor per step. A bias of major rounds
    // halves up, one less rounds them down: seen from the other end, that is up again.
    const auto product =
        static_cast<std::uint64_t>(range.first) * static_cast<std::uint64_t>(minor);
    const auto umajor = static_cast<std::uint64_t>(major);
    const std::uint64_t bias = majorDir > 0 ? umajor : umajor - 1;
    const std::uint64_t numerator = 2 * (product % umajor) + bias;
    const auto offset = static_cast<std::int64_t>(product / umajor + numerator / (2 * umajor));
    auto remainder = static_cast<std::int64_t>(numerator % (2 * umajor));

    // From here on only small numbers: the major coordinate stays inside the picture, and
    // the index is only used while the minor one is inside too.
    auto along = static_cast<std::ptrdiff_t>(majorStart + majorDir * range.first);
    std::int64_t across = minorStart + minorDir * offset;
    const std::ptrdiff_t majorStride = xMajor ? majorDir : std::ptrdiff_t{majorDir} * width;
    const std::ptrdiff_t minorStride = xMajor ? std::ptrdiff_t{minorDir} * width : minorDir;
    const std::int64_t twoMinor = 2 * minor;
    const std::int64_t twoMajor = 2 * major;
    const auto step = [&] {
        remainder += twoMinor;
        if (remainder >= twoMajor) {
            remainder -= twoMajor;
            across += minorDir;
            return true;
        }
        return false;
    };
    // Up to where the line comes in across its longer axis; it never comes back once out.
    std::int64_t i = range.first;
    for (; i < range.end && (across < 0 || across >= minorLimit); ++i) {
        along += majorDir;
        step();
    }
    if (i >= range.end)
        return {};
    const auto side = static_cast<std::ptrdiff_t>(across);
    std::ptrdiff_t index = xMajor ? side * width + along : along * width + side;
    const std::ptrdiff_t firstPixel = index;
    std::ptrdiff_t lastPixel = index;
    // The brute-force search draws a round trip at every step: this loop is its cost.
    const auto acrossLimit = static_cast<std::uint64_t>(minorLimit);
    for (; i < range.end && static_cast<std::uint64_t>(across) < acrossLimit; ++i) {
        plot(i, index);
        lastPixel = index;
        index += majorStride;
        if (step())
            index += minorStride;
    }
    Box box;
    box.add(static_cast<int>(firstPixel % width), static_cast<int>(firstPixel / width));
    box.add(static_cast<int>(lastPixel % width), static_cast<int>(lastPixel / width));
    return box;
}

// The pixels of one row of an ellipse, both ends included; empty when first > last.
struct Span
{
    std::int64_t first = 1;
    std::int64_t last = 0;

    bool empty() const { return first > last; }
};

// The pixels whose centres lie inside the ellipse inscribed in [x1, x2) x [y1, y2). In
// doubled coordinates, centred on the box, pixel (x, y) sits at X = 2x + 1 - (x1 + x2),
// Y = 2y + 1 - (y1 + y2), and lies inside when X²·B² + Y²·A² <= A²·B² (A, B the box's
// width and height). Exact in doubles for boxes up to 8192 pixels a side.
Span ellipseRow(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, std::int64_t y)
{
    if (y < y1 || y >= y2)
        return {};
    const double a = static_cast<double>(x2 - x1);
    const double b = static_cast<double>(y2 - y1);
    const double yy = static_cast<double>(2 * y + 1 - (y1 + y2));
    const double limit = a * a * (b * b - yy * yy); // X² · B² must not exceed it
    const auto inside = [&](std::int64_t xx) {
        const double d = static_cast<double>(xx);
        return d * d * b * b <= limit;
    };
    // X takes every other integer: those of the parity of A + 1.
    const std::int64_t parity = (x2 - x1 + 1) & 1;
    auto half = static_cast<std::int64_t>(std::sqrt(std::max(0.0, limit)) / b);
    if ((half & 1) != parity)
        --half;
    while (inside(half + 2))
        half += 2;
    while (half >= 0 && !inside(half))
        half -= 2;
    if (half < 0)
        return {};
    return {(x1 + x2 - 1 - half) / 2, (x1 + x2 - 1 + half) / 2};
}

// One row of an ellipse, relative to its box: the pixels inside it and, among them, those
// inside the outline, whose neighbours up, down, left and right are all in.
struct EllipseRow
{
    Span all;
    Span inner;
};

EllipseRow ellipseOutlineRow(std::int64_t width, std::int64_t height, std::int64_t y)
{
    const Span above = ellipseRow(0, 0, width, height, y - 1);
    const Span current = ellipseRow(0, 0, width, height, y);
    const Span below = ellipseRow(0, 0, width, height, y + 1);
    return {current,
            {std::max({above.first, below.first, current.first + 1}),
             std::min({above.last, below.last, current.last - 1})}};
}

// The rows of the last ellipse size drawn: the map draws circles of one size only.
struct EllipseShape
{
    static constexpr std::int64_t maxHeight = 1024;

    std::int64_t width = -1;
    std::int64_t height = -1;
    std::vector<EllipseRow> rows;

    EllipseRow row(std::int64_t boxWidth, std::int64_t boxHeight, std::int64_t y)
    {
        if (boxHeight > maxHeight)
            return ellipseOutlineRow(boxWidth, boxHeight, y);
        if (boxWidth != width || boxHeight != height) {
            width = boxWidth;
            height = boxHeight;
            rows.clear();
            for (std::int64_t r = 0; r < height; ++r)
                rows.push_back(ellipseOutlineRow(width, height, r));
        }
        return rows[static_cast<std::size_t>(y)];
    }
};

// A row of the picture, clipped to [left, right), painted in the coordinates of an
// ellipse's box that begins at origin.
struct BoxRow
{
    std::uint32_t* line;
    std::int64_t origin;
    int left;
    int right;

    template <typename Change> void paint(std::int64_t from, std::int64_t to, Change change) const
    {
        const auto first = static_cast<int>(std::max<std::int64_t>(from + origin, left));
        const auto last = static_cast<int>(std::min<std::int64_t>(to + origin, right - 1));
        for (int x = first; x <= last; ++x)
            line[x] = change(line[x]);
    }
};

void paintEllipseRow(const BoxRow& line, const EllipseRow& row, const TPen& pen,
                     const TBrush& brush)
{
    const auto with = [](TColor color) {
        return [pixel = pixelOf(color)](std::uint32_t) { return pixel; };
    };
    if (pen.Mode == pmNot) {
        line.paint(row.all.first, row.all.last,
                   [](std::uint32_t pixel) { return pixel ^ rgbMask; });
    } else if (row.inner.empty()) {
        line.paint(row.all.first, row.all.last, with(pen.Color));
    } else {
        line.paint(row.all.first, row.inner.first - 1, with(pen.Color));
        line.paint(row.inner.first, row.inner.last, with(brush.Color));
        line.paint(row.inner.last + 1, row.all.last, with(pen.Color));
    }
}

} // namespace

struct TCanvas::Impl
{
    Impl(int width, int height, TextRenderer renderer)
        : width(width), height(height),
          pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                 pixelOf(clWhite)),
          texts(std::move(renderer)), tiles(width, height)
    {
        tiles.markAll();
    }

    int width;
    int height;
    std::vector<std::uint32_t> pixels;
    int penX = 0;
    int penY = 0;
    std::function<void(int, int, int, int)> onChange;
    CanvasTextCache texts;
    EllipseShape ellipse;

    // A fill of the whole picture and the ellipses and texts drawn after it are only noted
    // until the pixels are wanted: a search clears the map and draws every city again at
    // each exchange, and mostly draws the same cities it drew before.
    bool deferred = false;
    std::uint32_t deferredFill = 0;
    std::vector<LayerShape> deferredShapes;
    ClearedLayer layer;
    // Where the pixels changed: since they were last the layer's (if they ever were), and
    // since the image last asked.
    ChangedTiles tiles;
    bool nearLayer = false;
    ChangedTiles::Generation layerSince = 0;
    ChangedTiles::Generation unshownSince = 0;

    void changed(const Box& box) const
    {
        if (onChange && !box.empty())
            onChange(box.left, box.top, box.right, box.bottom);
    }

    // Notes a shape drawn after a deferred fill, to be painted when the pixels are wanted;
    // box is what it can paint.
    void defer(LayerShape shape, const Box& box)
    {
        shape.left = box.left;
        shape.top = box.top;
        shape.right = box.right;
        shape.bottom = box.bottom;
        deferredShapes.push_back(std::move(shape));
        changed(box);
    }

    void realize()
    {
        if (!deferred)
            return;
        deferred = false;
        if (!layer.matches(deferredFill, deferredShapes)) {
            paintDeferred();
            layer.keep(deferredFill, deferredShapes, pixels.data(), pixels.size());
            tiles.markAll();
        } else if (nearLayer) {
            // Only what was drawn over the layer goes back to it.
            tiles.forEachRect(layerSince, [this](int left, int top, int right, int bottom) {
                for (int row = top; row < bottom; ++row) {
                    const std::size_t at = static_cast<std::size_t>(row) * width;
                    std::copy(layer.pixels().begin() + at + left,
                              layer.pixels().begin() + at + right, pixels.begin() + at + left);
                }
                tiles.markBox(left, top, right, bottom);
            });
        } else {
            std::copy(layer.pixels().begin(), layer.pixels().end(), pixels.begin());
            tiles.markAll();
        }
        nearLayer = true;
        layerSince = tiles.next();
    }

    void paintDeferred()
    {
        std::fill(pixels.begin(), pixels.end(), deferredFill);
        for (const LayerShape& shape : deferredShapes) {
            const Box box{shape.left, shape.top, shape.right, shape.bottom};
            if (shape.kind == LayerShape::ellipse)
                paintEllipse(shape.x1, shape.y1, shape.x2, shape.y2, box,
                             TPen{shape.mode, static_cast<TColor>(shape.pen)},
                             TBrush{static_cast<TColor>(shape.brush)});
            else
                paintText(shape.x1, shape.y1, texts.Get(shape.string, shape.brush, textColor), box);
        }
    }

    // The pixels in the box were drawn on.
    void drew(const Box& box)
    {
        tiles.markBox(box.left, box.top, box.right, box.bottom);
        changed(box);
    }

    void paintEllipse(int x1, int y1, int x2, int y2, const Box& box, const TPen& pen,
                      const TBrush& brush)
    {
        const std::int64_t boxWidth = std::int64_t{x2} - x1;
        const std::int64_t boxHeight = std::int64_t{y2} - y1;
        for (int y = box.top; y < box.bottom; ++y) {
            const EllipseRow row = ellipse.row(boxWidth, boxHeight, y - std::int64_t{y1});
            std::uint32_t* const line = pixels.data() + static_cast<std::size_t>(y) * width;
            paintEllipseRow({line, x1, box.left, box.right}, row, pen, brush);
        }
    }

    void paintText(int x, int y, const RenderedText& rendered, const Box& box)
    {
        for (int row = box.top; row < box.bottom; ++row) {
            const std::uint32_t* source = rendered.pixels.data() +
                                          static_cast<std::size_t>(row - y) * rendered.width +
                                          (box.left - x);
            std::copy(source, source + (box.right - box.left),
                      pixels.data() + static_cast<std::size_t>(row) * width + box.left);
        }
    }
};

TCanvas::TCanvas(int width, int height, TextRenderer texts)
    : impl_(std::make_unique<Impl>(std::max(0, width), std::max(0, height), std::move(texts))),
      width_(std::max(0, width)), height_(std::max(0, height))
{}

TCanvas::~TCanvas() = default;

void TCanvas::MoveTo(int x, int y)
{
    impl_->penX = x;
    impl_->penY = y;
}

void TCanvas::LineTo(int x, int y)
{
    const int fromX = impl_->penX;
    const int fromY = impl_->penY;
    impl_->penX = x;
    impl_->penY = y;

    impl_->realize();
    std::uint32_t* const bits = impl_->pixels.data();
    const std::uint32_t pen = pixelOf(Pen.Color);
    const std::uint32_t gap = Pen.Style == psDot ? pixelOf(Brush.Color) : pen;
    const Box box = Pen.Mode == pmNot
                        ? walkLine(fromX, fromY, x, y, width_, height_,
                                   [bits](std::int64_t, std::ptrdiff_t at) { bits[at] ^= rgbMask; })
                    : Pen.Style == psDash
                        ? walkLine(fromX, fromY, x, y, width_, height_,
                                   [bits, pen](std::int64_t step, std::ptrdiff_t at) {
                                       if (step % 9 < 6)
                                           bits[at] = pen;
                                   })
                        : walkLine(fromX, fromY, x, y, width_, height_,
                                   [bits, pen, gap](std::int64_t step, std::ptrdiff_t at) {
                                       bits[at] = (step & 1) == 0 ? pen : gap;
                                   });
    if (box.empty())
        return;
    impl_->tiles.markLine(fromX, fromY, x, y);
    impl_->changed(box);
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    const Box box = clipped(x1, y1, x2, y2, width_, height_);
    if (box.empty())
        return;
    if (impl_->deferred) {
        impl_->defer({.kind = LayerShape::ellipse,
                      .mode = Pen.Mode,
                      .pen = Pen.Color,
                      .brush = Brush.Color,
                      .x1 = x1,
                      .y1 = y1,
                      .x2 = x2,
                      .y2 = y2,
                      .string = {}},
                     box);
        return;
    }
    impl_->realize();
    impl_->paintEllipse(x1, y1, x2, y2, box, Pen, Brush);
    impl_->drew(box);
}

void TCanvas::TextOut(int x, int y, std::string_view text)
{
    const RenderedText& rendered = impl_->texts.Get(text, Brush.Color, textColor);
    const Box box = clipped(x, y, std::int64_t{x} + rendered.width,
                            std::int64_t{y} + rendered.height, width_, height_);
    if (box.empty())
        return;
    if (impl_->deferred) {
        impl_->defer({.kind = LayerShape::text,
                      .mode = pmCopy,
                      .pen = textColor,
                      .brush = Brush.Color,
                      .x1 = x,
                      .y1 = y,
                      .x2 = 0,
                      .y2 = 0,
                      .string = std::string(text)},
                     box);
        return;
    }
    impl_->realize();
    impl_->paintText(x, y, rendered, box);
    impl_->drew(box);
}

void TCanvas::FillRect(int left, int top, int right, int bottom)
{
    const Box box = clipped(left, top, right, bottom, width_, height_);
    if (box.empty())
        return;
    const std::uint32_t fill = pixelOf(Brush.Color);
    if (box.left == 0 && box.top == 0 && box.right == width_ && box.bottom == height_) {
        // Whatever was drawn before is covered: the fill starts a picture of its own.
        impl_->deferred = true;
        impl_->deferredFill = fill;
        impl_->deferredShapes.clear();
        impl_->changed(box);
        return;
    }
    impl_->realize();
    for (int row = box.top; row < box.bottom; ++row) {
        std::uint32_t* const line = impl_->pixels.data() + static_cast<std::size_t>(row) * width_;
        std::fill(line + box.left, line + box.right, fill);
    }
    impl_->drew(box);
}

std::uint32_t TCanvas::Pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return 0;
    impl_->realize();
    return impl_->pixels[static_cast<std::size_t>(y) * width_ + x] & rgbMask;
}

const std::uint32_t* TCanvas::Bits() const
{
    impl_->realize();
    return impl_->pixels.data();
}

void TCanvas::PutBits(const std::vector<std::uint32_t>& pixels)
{
    if (pixels.size() != impl_->pixels.size() || pixels.empty())
        return;
    impl_->realize();
    std::copy(pixels.begin(), pixels.end(), impl_->pixels.begin());
    impl_->drew({0, 0, width_, height_});
}

void TCanvas::TakeChanges(const std::function<void(int, int, int, int)>& each)
{
    impl_->realize();
    impl_->tiles.forEachRect(impl_->unshownSince, each);
    impl_->unshownSince = impl_->tiles.next();
}

void TCanvas::SetChangeHandler(std::function<void(int, int, int, int)> handler)
{
    impl_->onChange = std::move(handler);
}

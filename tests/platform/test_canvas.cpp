#include "platform/image/picture_text.h"
#include "platform/raster/canvas.h"
#include "support/picture.h"

#include <QTest>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <utility>

namespace {

constexpr std::uint32_t black = clBlack;
constexpr std::uint32_t white = clWhite;
// A background neither the pen nor the brush paints, so every pixel an operation touches
// shows.
constexpr auto grey = static_cast<TColor>(0x808080);

void fill(TCanvas& canvas, TColor color)
{
    const TColor brush = canvas.Brush.Color;
    canvas.Brush.Color = color;
    canvas.FillRect(0, 0, canvas.Width(), canvas.Height());
    canvas.Brush.Color = brush;
}

int count(const TCanvas& canvas, std::uint32_t color)
{
    int found = 0;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            found += canvas.Pixel(x, y) == color ? 1 : 0;
    return found;
}

// The smallest box holding every pixel that is not the background, right/bottom exclusive.
QRect extent(const TCanvas& canvas, std::uint32_t background)
{
    QRect box;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            if (canvas.Pixel(x, y) != background)
                box |= QRect(x, y, 1, 1);
    return box;
}

void line(TCanvas& canvas, QPoint from, QPoint to)
{
    canvas.MoveTo(from.x(), from.y());
    canvas.LineTo(to.x(), to.y());
}

// A picture with something on it, so restoring it means more than staying white.
void scribble(TCanvas& canvas)
{
    canvas.Ellipse(2, 2, 14, 12);
    line(canvas, {0, 19}, {19, 5});
    canvas.TextOut(6, 8, "BB");
}

} // namespace

class TestCanvas : public QObject
{
    Q_OBJECT
private slots:
    void lineCoversStartNotEnd_data();
    void lineCoversStartNotEnd();
    void lineToCurrentPositionPaintsNothing();
    void notLineTwiceRestoresPicture_data();
    void notLineTwiceRestoresPicture();
    void lineCoversSamePixelsEitherWay_data();
    void lineCoversSamePixelsEitherWay();
    void dottedCopyLinePaintsGapsWithBrush();
    void ellipseFillsItsBoxExactly_data();
    void ellipseFillsItsBoxExactly();
    void circleIsRound();
    void textStandsOnOpaqueBrushBox();
    void fillRectExcludesRightAndBottom();
    void clippingKeepsInsidePixels_data();
    void clippingKeepsInsidePixels();
    void farAwayEndPointsCrossThePicture_data();
    void farAwayEndPointsCrossThePicture();
    void changeHandlerCoversEveryChangedPixel_data();
    void changeHandlerCoversEveryChangedPixel();
};

void TestCanvas::lineCoversStartNotEnd_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::newRow("right") << QPoint(2, 5) << QPoint(12, 5);
    QTest::newRow("left") << QPoint(12, 5) << QPoint(2, 5);
    QTest::newRow("down") << QPoint(4, 1) << QPoint(4, 17);
    QTest::newRow("up") << QPoint(4, 17) << QPoint(4, 1);
    QTest::newRow("diagonal") << QPoint(1, 1) << QPoint(15, 15);
    QTest::newRow("shallow") << QPoint(1, 3) << QPoint(18, 9);
    QTest::newRow("steep back") << QPoint(14, 18) << QPoint(9, 2);
    QTest::newRow("one pixel") << QPoint(7, 7) << QPoint(8, 8);
}

// One pixel per step along the longer axis: the start is painted, the end is not.
void TestCanvas::lineCoversStartNotEnd()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    TCanvas canvas(20, 20, RenderPictureText);
    line(canvas, from, to);
    QCOMPARE(canvas.Pixel(from.x(), from.y()), black);
    QCOMPARE(canvas.Pixel(to.x(), to.y()), white);
    const int steps = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
    QCOMPARE(count(canvas, black), steps);

    // The position moved to the end: the next line starts there.
    canvas.LineTo(to.x(), 0);
    QCOMPARE(canvas.Pixel(to.x(), to.y()), to.y() == 0 ? white : black);
}

void TestCanvas::lineToCurrentPositionPaintsNothing()
{
    TCanvas canvas(20, 20, RenderPictureText);
    int changes = 0;
    canvas.SetChangeHandler([&](int, int, int, int) { ++changes; });
    line(canvas, {5, 5}, {5, 5});
    canvas.Pen.Mode = pmNot;
    canvas.LineTo(5, 5);
    QCOMPARE(count(canvas, white), 400);
    QCOMPARE(changes, 0);
}

void TestCanvas::notLineTwiceRestoresPicture_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    for (const auto& [name, style] : {std::pair{"solid", psSolid}, std::pair{"dotted", psDot}}) {
        QTest::addRow("%s shallow", name) << int(style) << QPoint(1, 2) << QPoint(18, 11);
        QTest::addRow("%s steep", name) << int(style) << QPoint(17, 0) << QPoint(3, 19);
        QTest::addRow("%s leaving the picture", name)
            << int(style) << QPoint(5, 5) << QPoint(40, -9);
    }
}

// The rubber band relies on it: every covered pixel, gap or dot, is inverted exactly once.
void TestCanvas::notLineTwiceRestoresPicture()
{
    QFETCH(int, style);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    TCanvas canvas(20, 20, RenderPictureText);
    scribble(canvas);
    const Picture before = pictureOf(canvas);
    canvas.Pen = {pmNot, clWhite, 1, static_cast<TPenStyle>(style)};

    line(canvas, from, to);
    QVERIFY(pictureOf(canvas) != before);
    line(canvas, from, to);
    QVERIFY(pictureOf(canvas) == before);

    // On white every covered pixel turns black, the dotted line's gaps too.
    TCanvas blank(20, 20, RenderPictureText);
    blank.Pen = canvas.Pen;
    line(blank, from, to);
    TCanvas solid(20, 20, RenderPictureText);
    line(solid, from, to);
    QCOMPARE(count(blank, black), count(solid, black));
}

void TestCanvas::lineCoversSamePixelsEitherWay_data()
{
    QTest::addColumn<QPoint>("a");
    QTest::addColumn<QPoint>("b");
    // Ties (a step exactly half-way between two pixels) come with an even major length.
    QTest::newRow("steep, ties every 4th step") << QPoint(100, 80) << QPoint(340, 400);
    QTest::newRow("shallow, ties every 2nd step") << QPoint(10, 10) << QPoint(50, 30);
    QTest::newRow("shallow rising, ties") << QPoint(5, 30) << QPoint(45, 10);
    QTest::newRow("steep leaning left, ties") << QPoint(30, 10) << QPoint(20, 50);
    QTest::newRow("odd length, no ties") << QPoint(3, 4) << QPoint(40, 17);
    QTest::newRow("two steps, one tie") << QPoint(8, 8) << QPoint(10, 9);
    QTest::newRow("one step") << QPoint(8, 8) << QPoint(9, 8);
    QTest::newRow("horizontal") << QPoint(5, 7) << QPoint(30, 7);
    QTest::newRow("vertical") << QPoint(7, 5) << QPoint(7, 30);
    QTest::newRow("diagonal") << QPoint(5, 5) << QPoint(30, 30);
    QTest::newRow("anti-diagonal") << QPoint(30, 5) << QPoint(5, 30);
    QTest::newRow("cut at the left, ties") << QPoint(-13, 2) << QPoint(11, 17);
    QTest::newRow("cut at both ends, ties") << QPoint(-30, 100) << QPoint(450, 340);
}

// A line is the same set of pixels drawn either way, less the end pixel it stops at; that
// set is the one walked from the end with the smaller major coordinate, halves rounded up.
// So an inverted line drawn back the other way leaves only its two end pixels changed.
void TestCanvas::lineCoversSamePixelsEitherWay()
{
    QFETCH(QPoint, a);
    QFETCH(QPoint, b);
    constexpr int size = 420;
    const QPoint d = b - a;
    const bool xMajor = std::abs(d.x()) >= std::abs(d.y());
    const QPoint from = (xMajor ? d.x() : d.y()) > 0 ? a : b;
    const QPoint to = from == a ? b : a;
    const int major = std::max(std::abs(d.x()), std::abs(d.y()));
    const int minor = std::min(std::abs(d.x()), std::abs(d.y()));
    const int across = (xMajor ? to.y() - from.y() : to.x() - from.x()) < 0 ? -1 : 1;
    std::set<std::pair<int, int>> whole;
    for (int k = 0; k <= major; ++k) {
        const int offset = across * ((2 * k * minor + major) / (2 * major));
        const QPoint p = from + (xMajor ? QPoint(k, offset) : QPoint(offset, k));
        if (p.x() >= 0 && p.y() >= 0 && p.x() < size && p.y() < size)
            whole.insert({p.x(), p.y()});
    }
    const auto covered = [](QPoint start, QPoint end) {
        TCanvas canvas(size, size, RenderPictureText);
        line(canvas, start, end);
        std::set<std::pair<int, int>> pixels;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                if (canvas.Pixel(x, y) == black)
                    pixels.insert({x, y});
        return pixels;
    };
    const auto without = [](std::set<std::pair<int, int>> pixels, QPoint p) {
        pixels.erase({p.x(), p.y()});
        return pixels;
    };
    QVERIFY(covered(a, b) == without(whole, b));
    QVERIFY(covered(b, a) == without(whole, a));

    for (const auto& [first, second] : {std::pair{a, b}, std::pair{b, a}}) {
        TCanvas canvas(size, size, RenderPictureText);
        scribble(canvas);
        const Picture before = pictureOf(canvas);
        canvas.Pen.Mode = pmNot;
        line(canvas, first, second);
        line(canvas, second, first);
        Picture expected = before;
        for (const QPoint end : {a, b})
            if (end.x() >= 0 && end.y() >= 0 && end.x() < size && end.y() < size)
                expected[static_cast<std::size_t>(end.y()) * size + end.x()] ^= 0xFFFFFF;
        QVERIFY(pictureOf(canvas) == expected);
    }
}

void TestCanvas::dottedCopyLinePaintsGapsWithBrush()
{
    TCanvas canvas(20, 20, RenderPictureText);
    fill(canvas, grey);
    canvas.Pen.Style = psDot;
    line(canvas, {2, 4}, {12, 4});
    for (int x = 2; x < 12; ++x)
        QCOMPARE(canvas.Pixel(x, 4), (x - 2) % 2 == 0 ? black : white);
    QCOMPARE(canvas.Pixel(12, 4), std::uint32_t{grey});
}

void TestCanvas::ellipseFillsItsBoxExactly_data()
{
    QTest::addColumn<QRect>("box"); // left, top, right (exclusive), bottom (exclusive)
    const auto box = [](int x1, int y1, int x2, int y2) {
        return QRect(QPoint(x1, y1), QPoint(x2, y2));
    };
    QTest::newRow("circle 10") << box(5, 5, 15, 15);
    QTest::newRow("circle 11") << box(4, 4, 15, 15);
    QTest::newRow("wide") << box(1, 6, 19, 13);
    QTest::newRow("tall") << box(8, 0, 13, 20);
    QTest::newRow("reversed corners") << box(15, 15, 5, 5);
}

// Pixels at x2 - 1 and y2 - 1 belong to the ellipse, x2 and y2 do not; the outline is the
// pen's, the inside the brush's, and the shape is mirror-symmetric in its box.
void TestCanvas::ellipseFillsItsBoxExactly()
{
    QFETCH(QRect, box);
    TCanvas canvas(20, 20, RenderPictureText);
    fill(canvas, grey);
    canvas.Ellipse(box.left(), box.top(), box.right(), box.bottom());
    const QRect inside(
        QPoint(std::min(box.left(), box.right()), std::min(box.top(), box.bottom())),
        QPoint(std::max(box.left(), box.right()) - 1, std::max(box.top(), box.bottom()) - 1));
    QCOMPARE(extent(canvas, grey), inside);

    const QPoint centre = inside.center();
    QCOMPARE(canvas.Pixel(centre.x(), centre.y()), white);
    QCOMPARE(canvas.Pixel(inside.left(), centre.y()), black);
    QCOMPARE(canvas.Pixel(centre.x(), inside.bottom()), black);
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const std::uint32_t pixel = canvas.Pixel(x, y);
            QCOMPARE(canvas.Pixel(inside.left() + inside.right() - x, y), pixel);
            QCOMPARE(canvas.Pixel(x, inside.top() + inside.bottom() - y), pixel);
        }
}

// A city's circle: Ellipse(X - 5, Y - 5, X + 5, Y + 5) is round, closed and 10 across.
void TestCanvas::circleIsRound()
{
    TCanvas canvas(20, 20, RenderPictureText);
    canvas.Ellipse(3, 3, 13, 13);
    for (int y = 3; y < 13; ++y)
        for (int x = 3; x < 13; ++x)
            QCOMPARE(canvas.Pixel(x, y), canvas.Pixel(y, x));
    int widest = 0;
    for (int y = 3; y < 13; ++y) {
        // Each row of the outline meets the circle's sides: black at both ends, white between.
        int first = 3;
        while (canvas.Pixel(first, y) != black)
            ++first;
        const int last = 3 + 13 - 1 - first;
        QCOMPARE(canvas.Pixel(last, y), black);
        widest = std::max(widest, last - first + 1);
    }
    QCOMPARE(widest, 10);
    // The corners of the box stay outside.
    QCOMPARE(canvas.Pixel(3, 3), white);
    QCOMPARE(canvas.Pixel(12, 12), white);
    QVERIFY(count(canvas, black) > 20);
    QCOMPARE(canvas.Pixel(8, 8), white);
}

void TestCanvas::textStandsOnOpaqueBrushBox()
{
    TCanvas canvas(60, 30, RenderPictureText);
    fill(canvas, grey);
    canvas.TextOut(3, 4, "VVVV");
    const QRect box = extent(canvas, grey);
    QCOMPARE(box.topLeft(), QPoint(3, 4));
    QVERIFY2(box.height() >= 11 && box.height() <= 16, "one line of the 11-pixel font");
    QCOMPARE(canvas.Pixel(box.right(), box.bottom()), white);
    int dark = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            QVERIFY(canvas.Pixel(x, y) != std::uint32_t{grey});
            dark += (canvas.Pixel(x, y) & 0xFF) < 0x80 ? 1 : 0;
        }
    QVERIFY2(dark > 10, "the letters are drawn");

    // A shorter text gives a narrower box of the same height; writing it again, from the
    // cache, gives the same pixels.
    TCanvas other(60, 30, RenderPictureText);
    fill(other, grey);
    other.TextOut(3, 4, "A");
    const QRect shorter = extent(other, grey);
    QCOMPARE(shorter.height(), box.height());
    QVERIFY(shorter.width() < box.width());
    const Picture once = pictureOf(other);
    other.TextOut(3, 4, "A");
    QVERIFY(pictureOf(other) == once);
}

void TestCanvas::fillRectExcludesRightAndBottom()
{
    TCanvas canvas(20, 20, RenderPictureText);
    canvas.Brush.Color = clBlack;
    canvas.FillRect(2, 3, 5, 7);
    QCOMPARE(extent(canvas, white), QRect(QPoint(2, 3), QPoint(4, 6)));
    QCOMPARE(count(canvas, black), 12);
    canvas.Pen.Color = clWhite; // the pen does not matter
    canvas.FillRect(-5, -5, 1, 2);
    QCOMPARE(count(canvas, black), 14);
}

void TestCanvas::clippingKeepsInsidePixels_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QRect>("coords"); // (x1, y1) to (x2, y2) as a rectangle's corners
    const auto c = [](int x1, int y1, int x2, int y2) {
        return QRect(QPoint(x1, y1), QPoint(x2, y2));
    };
    QTest::newRow("line in from the left") << "line" << c(-13, 2, 11, 17);
    QTest::newRow("line out at the bottom right") << "line" << c(6, 4, 31, 25);
    QTest::newRow("line across, steep") << "line" << c(3, -10, 15, 33);
    QTest::newRow("dotted line in from the top") << "dotted" << c(17, -9, 2, 14);
    QTest::newRow("dotted line across") << "dotted" << c(-7, 12, 27, 3);
    QTest::newRow("ellipse on the top left corner") << "ellipse" << c(-5, -5, 5, 5);
    QTest::newRow("ellipse over the right edge") << "ellipse" << c(12, 4, 28, 15);
    QTest::newRow("ellipse larger than the picture") << "ellipse" << c(-4, -6, 26, 23);
    QTest::newRow("text over the bottom right") << "text" << c(15, 12, 0, 0);
    QTest::newRow("text over the top left") << "text" << c(-4, -3, 0, 0);
}

// A shape cut by the picture's edges paints what the uncut shape paints inside them, pixel
// for pixel: compared with the same shape drawn whole on a larger picture.
void TestCanvas::clippingKeepsInsidePixels()
{
    QFETCH(QString, shape);
    QFETCH(QRect, coords);
    constexpr int margin = 20;
    const auto draw = [&](TCanvas& canvas, int shift) {
        const int x1 = coords.left() + shift, y1 = coords.top() + shift;
        const int x2 = coords.right() + shift, y2 = coords.bottom() + shift;
        canvas.Pen.Style = shape == "dotted" ? psDot : psSolid;
        canvas.Brush.Color = shape == "text" ? clWhite : clBlack;
        if (shape == "ellipse")
            canvas.Ellipse(x1, y1, x2, y2);
        else if (shape == "text")
            canvas.TextOut(x1, y1, "BB");
        else
            line(canvas, {x1, y1}, {x2, y2});
    };
    TCanvas cut(20, 20, RenderPictureText);
    fill(cut, grey);
    draw(cut, 0);
    TCanvas whole(20 + 2 * margin, 20 + 2 * margin, RenderPictureText);
    fill(whole, grey);
    draw(whole, margin);

    QVERIFY(count(cut, grey) < 400);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            QCOMPARE(cut.Pixel(x, y), whole.Pixel(x + margin, y + margin));
}

void TestCanvas::farAwayEndPointsCrossThePicture_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<int>("pixels");
    QTest::newRow("shallow, a million out") << QPoint(-1000000, 3) << QPoint(1000000, 17) << 20;
    QTest::newRow("steep, a million out") << QPoint(9, 1000000) << QPoint(4, -1000000) << 20;
    QTest::newRow("integer range diagonal")
        << QPoint(INT_MIN, INT_MIN) << QPoint(INT_MAX, INT_MAX) << 20;
    QTest::newRow("integer range, missing") << QPoint(INT_MIN, 0) << QPoint(INT_MAX, INT_MIN) << 0;
}

// Coordinates anywhere in the integer range: only the part inside the picture costs work,
// and a line across the picture still paints one pixel per column (or row).
void TestCanvas::farAwayEndPointsCrossThePicture()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(int, pixels);
    TCanvas canvas(20, 20, RenderPictureText);
    line(canvas, from, to);
    QCOMPARE(count(canvas, black), pixels);
    canvas.Ellipse(INT_MIN / 2, INT_MIN / 2, INT_MAX / 2, INT_MAX / 2);
    QCOMPARE(canvas.Pixel(10, 10), white);
}

void TestCanvas::changeHandlerCoversEveryChangedPixel_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("line") << "line";
    QTest::newRow("not line") << "not line";
    QTest::newRow("ellipse") << "ellipse";
    QTest::newRow("text") << "text";
    QTest::newRow("fill") << "fill";
}

// The image repaints only what it is told about, so nothing changed may lie outside it;
// what it is told lies inside the picture.
void TestCanvas::changeHandlerCoversEveryChangedPixel()
{
    QFETCH(QString, operation);
    TCanvas canvas(20, 20, RenderPictureText);
    scribble(canvas);
    QRect told;
    canvas.SetChangeHandler([&](int left, int top, int right, int bottom) {
        told |= QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
    });
    const Picture before = pictureOf(canvas);
    canvas.Brush.Color = clBlack;
    canvas.Pen.Mode = operation == "not line" ? pmNot : pmCopy;
    if (operation.endsWith("line"))
        line(canvas, {3, 17}, {25, 6});
    else if (operation == "ellipse")
        canvas.Ellipse(-3, 9, 8, 16);
    else if (operation == "text")
        canvas.TextOut(14, 2, "ZZ");
    else
        canvas.FillRect(4, -2, 9, 6);

    const Picture after = pictureOf(canvas);
    QRect changed;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            if (after[static_cast<std::size_t>(y) * 20 + x] !=
                before[static_cast<std::size_t>(y) * 20 + x])
                changed |= QRect(x, y, 1, 1);
    QVERIFY(!changed.isEmpty());
    QVERIFY2(told.contains(changed), qPrintable(QStringLiteral("told %1,%2 %3x%4")
                                                    .arg(told.x())
                                                    .arg(told.y())
                                                    .arg(told.width())
                                                    .arg(told.height())));
    QVERIFY(QRect(0, 0, 20, 20).contains(told));
}

QTEST_MAIN(TestCanvas)
#include "test_canvas.moc"

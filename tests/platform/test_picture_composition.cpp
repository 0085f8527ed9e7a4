// The canvas composes its picture lazily: a fill of the whole picture and the shapes drawn
// after it are realised from kept pixels when the same shapes come again, and the changes are
// told as tiles. Random drawing sequences, the map's own pattern (clear, cities in row order,
// a round trip, rows exchanged) above all, against a canvas drawn eagerly: its whole-picture
// fill is split in two, which nothing defers.

#include "map/city_size.h"
#include "platform/image/picture_text.h"
#include "platform/raster/canvas.h"

#include <QTest>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int width = 96;
constexpr int height = 72;

struct City
{
    int x;
    int y;
    std::string name;
};

// Draws the same on both canvases.
class Pair
{
public:
    TCanvas lazy{width, height, RenderPictureText};
    TCanvas eager{width, height, RenderPictureText};

    template <typename Draw> void both(Draw draw)
    {
        draw(lazy);
        draw(eager);
    }

    void clear(TColor color)
    {
        lazy.Brush.Color = color;
        lazy.FillRect(-3, -3, width + 5, height + 2);
        eager.Brush.Color = color;
        eager.FillRect(0, 0, width, height / 2);
        eager.FillRect(0, height / 2, width, height);
        lazy.Brush.Color = eager.Brush.Color = clWhite;
    }

    std::vector<std::uint32_t> pixels(const TCanvas& canvas) const
    {
        const std::uint32_t* bits = canvas.Bits();
        return {bits, bits + static_cast<std::size_t>(width) * height};
    }
};

void drawCity(TCanvas& canvas, const City& city, TPenMode mode)
{
    canvas.Pen.Mode = mode;
    canvas.Pen.Style = psSolid;
    canvas.Ellipse(city.x - CityRadius, city.y - CityRadius, city.x + CityRadius,
                   city.y + CityRadius);
    canvas.TextOut(city.x, city.y + 2, city.name);
}

void drawTour(TCanvas& canvas, const std::vector<City>& cities)
{
    canvas.Pen.Mode = pmCopy;
    canvas.Pen.Style = psDot;
    canvas.MoveTo(cities.front().x, cities.front().y);
    for (const City& city : cities)
        canvas.LineTo(city.x, city.y);
    canvas.LineTo(cities.front().x, cities.front().y);
}

} // namespace

class TestPictureComposition : public QObject
{
    Q_OBJECT
private slots:
    void sameAsDrawnEagerly_data();
    void sameAsDrawnEagerly();
};

void TestPictureComposition::sameAsDrawnEagerly_data()
{
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<int>("cityCount");
    // Few cities on a small picture overlap a lot, so exchanges often change what shows.
    QTest::newRow("crowded") << 1u << 12;
    QTest::newRow("sparse") << 2u << 4;
    QTest::newRow("one city") << 3u << 1;
    QTest::newRow("many, another seed") << 4u << 20;
}

// After every step the lazy canvas's pixels equal the eager one's, and the screen the image
// keeps, painted only where it is told, shows the same.
void TestPictureComposition::sameAsDrawnEagerly()
{
    QFETCH(unsigned, seed);
    QFETCH(int, cityCount);
    std::mt19937 random(seed);
    const auto below = [&random](int n) {
        return static_cast<int>(random() % static_cast<unsigned>(n));
    };
    std::vector<City> cities;
    for (int i = 0; i < cityCount; ++i)
        cities.push_back({below(width + 10) - 5, below(height + 10) - 5,
                          std::string(1 + below(2), static_cast<char>('A' + i))});

    Pair pair;
    std::vector<std::uint32_t> screen = pair.pixels(pair.lazy);
    for (int step = 0; step < 1500; ++step) {
        const int action = below(12);
        if (action < 5) { // the map's redraw, mostly after an exchange
            if (action < 3 && cityCount > 1) {
                const int a = below(cityCount);
                const int b = action == 0 ? below(cityCount) : (a + 1) % cityCount;
                std::swap(cities[a], cities[b]);
            }
            pair.clear(action == 4 && below(4) == 0 ? static_cast<TColor>(0x336699) : clWhite);
            for (const City& city : cities)
                pair.both([&](TCanvas& c) { drawCity(c, city, pmCopy); });
            if (below(2) == 0)
                pair.both([&](TCanvas& c) { drawTour(c, cities); });
        } else if (action == 5) { // a city moved
            cities[below(cityCount)].x += below(7) - 3;
        } else if (action == 6) { // an inverted one, as a rubber band over the picture
            const City& city = cities[below(cityCount)];
            pair.both([&](TCanvas& c) { drawCity(c, city, pmNot); });
        } else if (action == 7) {
            const int x0 = below(3 * width) - width;
            const int y0 = below(3 * height) - height;
            const int x1 = below(width);
            const int y1 = below(height);
            const TPenMode mode = below(2) == 0 ? pmNot : pmCopy;
            pair.both([&](TCanvas& c) {
                c.Pen.Mode = mode;
                c.MoveTo(x0, y0);
                c.LineTo(x1, y1);
            });
        } else if (action == 8) {
            const int left = below(width);
            const int top = below(height);
            pair.both([&](TCanvas& c) { c.FillRect(left, top, left + 9, top + 7); });
        } else if (action == 9) { // the cities alone, in the order kept
            pair.clear(clWhite);
            for (const City& city : cities)
                pair.both([&](TCanvas& c) { drawCity(c, city, pmCopy); });
        } else if (action == 10) {
            // The image paints what it is told: afterwards the screen shows the picture.
            pair.lazy.TakeChanges([&](int left, int top, int right, int bottom) {
                QVERIFY(left >= 0 && top >= 0 && right <= width && bottom <= height);
                for (int y = top; y < bottom; ++y)
                    for (int x = left; x < right; ++x)
                        screen[static_cast<std::size_t>(y) * width + x] =
                            pair.lazy.Bits()[static_cast<std::size_t>(y) * width + x];
            });
            QVERIFY2(screen == pair.pixels(pair.lazy), qPrintable(QString::number(step)));
        } else {
            const int x = below(width);
            const int y = below(height);
            QCOMPARE(pair.lazy.Pixel(x, y), pair.eager.Pixel(x, y));
        }
        if (step % 7 == 0)
            QVERIFY2(pair.pixels(pair.lazy) == pair.pixels(pair.eager),
                     qPrintable(QString::number(step)));
    }
}

QTEST_MAIN(TestPictureComposition)
#include "test_picture_composition.moc"

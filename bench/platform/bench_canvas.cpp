// A full redraw of the map picture as the searches repeat it at every step: the picture
// cleared, 100 cities drawn as circles with their names, and the closed round trip through
// them drawn dotted. Prints the time of one redraw.

#include "map/city_size.h"
#include "platform/image/picture_text.h"
#include "platform/raster/canvas.h"

#include <QGuiApplication>

#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int pictureWidth = 641;
constexpr int pictureHeight = 497;
constexpr int cityCount = 100;

struct City
{
    std::string name;
    int x;
    int y;
};

// The names the program gives: A to Z, then AA, BB, ..., up to VVVV.
std::vector<City> randomCities()
{
    std::mt19937 generator(20240601);
    std::uniform_int_distribution<int> xs(5, pictureWidth - 40);
    std::uniform_int_distribution<int> ys(5, pictureHeight - 20);
    std::vector<City> cities;
    for (int i = 0; i < cityCount; ++i)
        cities.push_back({std::string(static_cast<std::size_t>(i / 26 + 1), char('A' + i % 26)),
                          xs(generator), ys(generator)});
    return cities;
}

void redraw(TCanvas& canvas, const std::vector<City>& cities)
{
    canvas.Brush.Color = clWhite;
    canvas.FillRect(0, 0, pictureWidth, pictureHeight + 1);
    for (const City& city : cities) {
        canvas.Pen = {pmCopy, clBlack, 1, psSolid};
        canvas.Ellipse(city.x - CityRadius, city.y - CityRadius, city.x + CityRadius,
                       city.y + CityRadius);
        canvas.TextOut(city.x, city.y + 2, city.name);
    }
    canvas.Pen.Style = psDot;
    canvas.MoveTo(cities.front().x, cities.front().y);
    for (std::size_t i = 1; i < cities.size(); ++i)
        canvas.LineTo(cities[i].x, cities[i].y);
    canvas.LineTo(cities.front().x, cities.front().y);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    TCanvas canvas(pictureWidth, pictureHeight, RenderPictureText);
    // The image widget is told of every change; a handler that only gathers the boxes
    // stands in for it.
    int left = pictureWidth, top = pictureHeight, right = 0, bottom = 0;
    canvas.SetChangeHandler([&](int l, int t, int r, int b) {
        left = std::min(left, l);
        top = std::min(top, t);
        right = std::max(right, r);
        bottom = std::max(bottom, b);
    });
    const std::vector<City> cities = randomCities();
    for (int i = 0; i < 100; ++i) // warm-up: every name rendered into the cache
        redraw(canvas, cities);

    constexpr int rounds = 5000;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; ++i)
        redraw(canvas, cities);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    const double micros = std::chrono::duration<double, std::micro>(elapsed).count() / rounds;
    std::printf("full map redraw (%d cities, names, closed dotted trip, %dx%d): %.1f us\n",
                cityCount, pictureWidth, pictureHeight, micros);
    return right > left && bottom > top ? 0 : 1;
}

/*
 * Checks how city coordinates from a file land on the map picture: either a placement given with
 * them is kept, or their extent is fitted into the area where random cities fall. Both paths run
 * through one helper with a fixed window size, so expected pixels can be worked out by hand. The
 * returned points, placement and factor are also compared with one another, since they must
 * describe the same mapping. The way back, from a pixel to file units, is tested on placements
 * alone.
 */
#include "map/instance_scaling.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <optional>

// QTest columns and QFETCH carry values as QVariant, so these types are declared as metatypes
// before the first slot uses them.
Q_DECLARE_METATYPE(std::vector<RealPoint>)
Q_DECLARE_METATYPE(std::optional<MapPlacement>)
Q_DECLARE_METATYPE(MapPlacement)

namespace {

// The map window's client size; the picture is one pixel less high.
constexpr int clientWidth = 641;
constexpr int clientHeight = 498;
constexpr int pictureHeight = 497;

ScaledInstance onMap(const std::vector<RealPoint>& points,
                     const std::optional<MapPlacement>& kept = std::nullopt)
{
    // The bounds that decide whether a placement is kept use the picture height, 497, while the
    // area to fill is derived from the client height, 498. Swapping the two would shift the limits
    // by a pixel.
    return ScaleToMap(points, clientWidth, pictureHeight, RandomCityArea(clientWidth, clientHeight),
                      kept);
}

// A default placement maps each coordinate to itself apart from rounding, which marks the file's
// numbers as pixels.
const MapPlacement pixels;
// Units of a published instance: the file's (0, 0) on the map's (10, 25.5), 8.5 pixels a unit.
const MapPlacement published{8.5, 0, 0, 10, 25.5};

} // namespace

class TestInstanceScaling : public QObject
{
    Q_OBJECT
private slots:
    void randomArea();
    void keptAsTheyAre_data();
    void keptAsTheyAre();
    void mapPointsBackToTheFile_data();
    void mapPointsBackToTheFile();
    void largeInstanceFillsTheArea_data();
    void largeInstanceFillsTheArea();
    void onePointGoesToTheMiddle();
};

void TestInstanceScaling::randomArea()
{
    // Random(641 - 20) + 10 lies in 10 to 630, Random(498 - 30) + 10 in 10 to 477.
    const MapArea area = RandomCityArea(clientWidth, clientHeight);
    // The limits are inclusive, so the area spans 630 - 10 = 620 pixels across and 477 - 10 = 467
    // down; the factors expected further on rest on these two spans.
    QCOMPARE(area.left, 10);
    QCOMPARE(area.top, 10);
    QCOMPARE(area.right, 630);
    QCOMPARE(area.bottom, 477);
}

void TestInstanceScaling::keptAsTheyAre_data()
{
    using Points = std::vector<RealPoint>;
    QTest::addColumn<Points>("points");
    // The values streamed into a row must have exactly the column's type, which is why the rows
    // wrap the placement in std::optional and spell out the empty one.
    QTest::addColumn<std::optional<MapPlacement>>("given");
    QTest::addColumn<bool>("kept");
    QTest::newRow("pixels, inside") << Points{{60, 60}, {581, 80}} << std::optional(pixels) << true;
    QTest::newRow("pixels, the picture's corners")
        << Points{{0, 0}, {640, 496}} << std::optional(pixels) << true;
    QTest::newRow("pixels, a fraction rounds")
        << Points{{60.5, 60}, {581, 80}} << std::optional(pixels) << true;
    // The columns of the picture run from 0 to 640, so 641 is the first one outside. One such
    // point is enough to reject the placement for all of them.
    QTest::newRow("pixels, right of the picture")
        << Points{{641, 60}, {581, 80}} << std::optional(pixels) << false;
    QTest::newRow("pixels, below the picture")
        << Points{{60, 497}, {581, 80}} << std::optional(pixels) << false;
    QTest::newRow("pixels, negative")
        << Points{{60, -1}, {581, 80}} << std::optional(pixels) << false;
    // The far point lands on 10 + 70 * 8.5 = 605 and 25.5 + 55 * 8.5 = 493, inside 640 and 496.
    // With 76 in the next row x becomes 656, past the right edge.
    QTest::newRow("units placed, inside")
        << Points{{0, 0}, {70, 55}} << std::optional(published) << true;
    QTest::newRow("units placed, one off the picture")
        << Points{{0, 0}, {76, 55}} << std::optional(published) << false;
    // Whole numbers inside the picture are no pixels unless the file says so: a published
    // instance of 0 to 70 units fills the map.
    QTest::newRow("whole numbers, nothing given")
        << Points{{0, 0}, {70, 55}} << std::optional<MapPlacement>() << false;
}

void TestInstanceScaling::keptAsTheyAre()
{
    QFETCH(std::vector<RealPoint>, points);
    QFETCH(std::optional<MapPlacement>, given);
    QFETCH(bool, kept);
    const ScaledInstance result = onMap(points, given);
    QCOMPARE(result.placement == *given, kept);
    // A kept placement in units still counts as scaled, because its points are multiplied by a
    // factor; only kept pixels leave the flag false.
    QCOMPARE(result.scaled, !(kept && given->IsPixels()));
    for (std::size_t i = 0; i < points.size(); ++i)
        QCOMPARE(result.points[i], result.placement.ToMap(points[i]));
    if (kept && given->IsPixels()) {
        for (std::size_t i = 0; i < points.size(); ++i) {
            // Halves round away from zero, so 60.5 becomes 61.
            QCOMPARE(result.points[i].x, static_cast<int>(std::lround(points[i].x)));
            QCOMPARE(result.points[i].y, static_cast<int>(std::lround(points[i].y)));
        }
    }
    if (!kept) {
        // The extent decided: the points fill the area in one direction.
        const MapArea area = RandomCityArea(clientWidth, clientHeight);
        // The braces matter: this overload of minmax returns values, whereas the one taking two
        // arguments returns references, which would dangle on temporaries.
        const auto [left, right] = std::minmax({result.points[0].x, result.points[1].x});
        const auto [top, bottom] = std::minmax({result.points[0].y, result.points[1].y});
        QVERIFY(right - left == area.right - area.left || bottom - top == area.bottom - area.top);
    }
}

// A city placed on the map of a file in units is saved as the point of the file that lands
// on its pixel, with no more decimals than that needs.
void TestInstanceScaling::mapPointsBackToTheFile_data()
{
    QTest::addColumn<MapPlacement>("placement");
    QTest::addColumn<int>("decimals"); // the most a coordinate may have
    QTest::newRow("pixels") << pixels << 0;
    QTest::newRow("8.5 pixels a unit") << published << 2;
    QTest::newRow("a unit of 1/0.356 pixels, far from 0")
        << MapPlacement{0.356, -51234.5, 90210.25, 12.25, 40} << 0;
    // Neighbouring pixels lie only 0.001 units apart here, so decimals are needed. At a millionth
    // of a pixel a unit, one pixel spans a million units and whole numbers do.
    QTest::newRow("a unit of 1000 pixels") << MapPlacement{1000, 0.125, 0.5, 300, 200} << 4;
    QTest::newRow("a unit of a millionth pixel") << MapPlacement{1e-6, 1e9, -1e9, 10, 10} << 0;
}

void TestInstanceScaling::mapPointsBackToTheFile()
{
    QFETCH(MapPlacement, placement);
    QFETCH(int, decimals);
    const double scale = std::pow(10.0, decimals);
    for (const MapPoint pixel : {MapPoint{0, 0}, MapPoint{10, 10}, MapPoint{317, 244},
                                 MapPoint{640, 496}, MapPoint{123, 457}}) {
        const RealPoint file = placement.ToFile(pixel);
        // The shortened coordinates must still round to the very pixel they came from, otherwise a
        // city would move when saved and loaded.
        QCOMPARE(placement.ToMap(file), pixel);
        for (const double v : {file.x, file.y})
            QVERIFY2(std::abs(v * scale - std::round(v * scale)) <
                         1e-6 * std::max(1.0, std::abs(v * scale)),
                     qPrintable(QString::number(v, 'g', 17)));
    }
}

void TestInstanceScaling::largeInstanceFillsTheArea_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("originX");
    QTest::addColumn<double>("originY");
    // 1,740 × 1,175 units: the width decides the factor, 620 / 1740.
    QTest::newRow("1740 x 1175") << 1740.0 << 1175.0 << 0.0 << 0.0;
    QTest::newRow("1740 x 1175, far from 0") << 1740.0 << 1175.0 << -51234.5 << 90210.25;
    // The smaller of the two ratios wins: 467 / 1000 = 0.467 against 620 / 100 = 6.2, as the
    // larger would push the points out of the area.
    QTest::newRow("tall: the height decides") << 100.0 << 1000.0 << 5.0 << 5.0;
    QTest::newRow("small, fractions: grown") << 1.5 << 0.75 << 0.25 << 0.125;
    // With no height there is no vertical ratio to take, so the width alone gives 620 / 5000 =
    // 0.124.
    QTest::newRow("a line across") << 5000.0 << 0.0 << 0.0 << 7.0;
}

void TestInstanceScaling::largeInstanceFillsTheArea()
{
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(double, originX);
    QFETCH(double, originY);
    // The corners and a point inside, which must keep its place relative to them.
    const std::vector<RealPoint> points = {{originX, originY},
                                           {originX + width, originY + height},
                                           {originX + width * 0.3, originY + height * 0.8},
                                           {originX, originY + height}};
    const ScaledInstance result = onMap(points);
    QVERIFY(result.scaled);
    const MapArea area = RandomCityArea(clientWidth, clientHeight);
    for (const MapPoint& p : result.points) {
        QVERIFY(p.x >= area.left && p.x <= area.right);
        QVERIFY(p.y >= area.top && p.y <= area.bottom);
    }
    // It fills the area in the direction that decides, and is centred in the other.
    const int spanX = result.points[1].x - result.points[0].x;
    const int spanY = result.points[1].y - result.points[0].y;
    const int areaW = area.right - area.left;
    const int areaH = area.bottom - area.top;
    QVERIFY(spanX == areaW || spanY == areaH);
    // The margins on opposite sides may differ by one pixel, because an odd remainder cannot be
    // halved evenly.
    QVERIFY(std::abs((result.points[0].x - area.left) - (area.right - result.points[1].x)) <= 1);
    QVERIFY(std::abs((result.points[0].y - area.top) - (area.bottom - result.points[1].y)) <= 1);
    // One factor both ways: the shape kept to within rounding.
    const double factor = result.factor;
    // Each end is rounded by up to half a pixel on its own, so a distance between two points can
    // be off by one.
    QVERIFY(std::abs(spanX - width * factor) <= 1);
    QVERIFY(std::abs(spanY - height * factor) <= 1);
    QVERIFY(std::abs(result.points[2].x - result.points[0].x - width * 0.3 * factor) <= 1);
    QVERIFY(std::abs(result.points[2].y - result.points[0].y - height * 0.8 * factor) <= 1);
    if (width == 1740.0)
        QCOMPARE(factor, 620.0 / 1740.0);
}

void TestInstanceScaling::onePointGoesToTheMiddle()
{
    const ScaledInstance result = onMap({{5000, -7}});
    QVERIFY(result.scaled);
    QCOMPARE(result.factor, 1.0);
    // A single point has no extent to derive a factor from, so the factor stays 1 and the point
    // goes to the centre: (10 + 630) / 2 = 320 and (10 + 477) / 2 = 243.5, rounded to 244.
    QCOMPARE(result.points[0], (MapPoint{320, 244}));
}

QTEST_APPLESS_MAIN(TestInstanceScaling)
#include "test_instance_scaling.moc"

#include "map/instance_scaling.h"

#include <QTest>

#include <cmath>

Q_DECLARE_METATYPE(std::vector<RealPoint>)

namespace {

// The map window's client size; the picture is one pixel less high.
constexpr int clientWidth = 641;
constexpr int clientHeight = 498;
constexpr int pictureHeight = 497;

ScaledInstance onMap(const std::vector<RealPoint>& points)
{
    return ScaleToMap(points, clientWidth, pictureHeight,
                      RandomCityArea(clientWidth, clientHeight));
}

} // namespace

class TestInstanceScaling : public QObject
{
    Q_OBJECT
private slots:
    void randomArea();
    void keptAsTheyAre_data();
    void keptAsTheyAre();
    void largeInstanceFillsTheArea_data();
    void largeInstanceFillsTheArea();
    void onePointGoesToTheMiddle();
};

void TestInstanceScaling::randomArea()
{
    // Random(641 - 20) + 10 lies in 10 to 630, Random(498 - 30) + 10 in 10 to 477.
    const MapArea area = RandomCityArea(clientWidth, clientHeight);
    QCOMPARE(area.left, 10);
    QCOMPARE(area.top, 10);
    QCOMPARE(area.right, 630);
    QCOMPARE(area.bottom, 477);
}

void TestInstanceScaling::keptAsTheyAre_data()
{
    QTest::addColumn<std::vector<RealPoint>>("points");
    QTest::addColumn<bool>("kept");
    QTest::newRow("whole, inside") << std::vector<RealPoint>{{60, 60}, {581, 80}} << true;
    QTest::newRow("the picture's corners") << std::vector<RealPoint>{{0, 0}, {640, 496}} << true;
    QTest::newRow("whole, written with a fraction")
        << std::vector<RealPoint>{{60.0, 60.0}, {581, 80}} << true;
    QTest::newRow("a fraction") << std::vector<RealPoint>{{60.5, 60}, {581, 80}} << false;
    QTest::newRow("right of the picture") << std::vector<RealPoint>{{641, 60}, {581, 80}} << false;
    QTest::newRow("below the picture") << std::vector<RealPoint>{{60, 497}, {581, 80}} << false;
    QTest::newRow("negative") << std::vector<RealPoint>{{60, -1}, {581, 80}} << false;
}

void TestInstanceScaling::keptAsTheyAre()
{
    QFETCH(std::vector<RealPoint>, points);
    QFETCH(bool, kept);
    const ScaledInstance result = onMap(points);
    QCOMPARE(result.scaled, !kept);
    if (kept) {
        for (std::size_t i = 0; i < points.size(); ++i) {
            QCOMPARE(result.points[i].x, static_cast<int>(points[i].x));
            QCOMPARE(result.points[i].y, static_cast<int>(points[i].y));
        }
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
    QTest::newRow("tall: the height decides") << 100.0 << 1000.0 << 5.0 << 5.0;
    QTest::newRow("small, fractions: grown") << 1.5 << 0.75 << 0.25 << 0.125;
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
    QVERIFY(std::abs((result.points[0].x - area.left) - (area.right - result.points[1].x)) <= 1);
    QVERIFY(std::abs((result.points[0].y - area.top) - (area.bottom - result.points[1].y)) <= 1);
    // One factor both ways: the shape kept to within rounding.
    const double factor = result.factor;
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
    QCOMPARE(result.points[0], (MapPoint{320, 244}));
}

QTEST_APPLESS_MAIN(TestInstanceScaling)
#include "test_instance_scaling.moc"

/*
 * Checks FindOptimum against answers reached without it. Small sets are compared with a dynamic
 * programme over subsets, larger ones with layouts whose shortest trip follows from geometry, and
 * a third test ends the proof early through the stop flag or the limit on open nodes. Each data
 * function builds its cities as rows, and the test slot of the same name runs the solver on them.
 * Every result goes through one shared check of the tour, which measures the legs again from the
 * coordinates.
 */
#include "search/exact_optimum.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <random>

using Cities = std::vector<CityPoint>;
Q_DECLARE_METATYPE(Cities)
Q_DECLARE_METATYPE(OptimumOutcome)

namespace {

// Rounded as the program rounds its legs, written out anew so the check does not lean on
// the solver's own table.
long long Leg(const CityPoint& a, const CityPoint& b)
{
    const double dx = a.x - b.x, dy = a.y - b.y;
    // Halves go up: (0,0) to (1,2) is 2.236 and gives 2, (0,0) to (2,2) is 2.828 and gives 3.
    return static_cast<long long>(std::floor(std::sqrt(dx * dx + dy * dy) + 0.5));
}

long long RoundTrip(const Cities& cities, const std::vector<int>& order)
{
    long long total = 0;
    // The modulo closes the trip from the last city to the first. A single city gets a leg to
    // itself, 0, and an empty order never reaches the modulo by zero.
    for (std::size_t i = 0; i < order.size(); ++i)
        total += Leg(cities[order[i]], cities[order[(i + 1) % order.size()]]);
    return total;
}

// The shortest round trip by dynamic programming over the subsets of cities: the shortest
// path from city 0 through each subset ending at each city, then closed.
long long ShortestBySubsets(const Cities& cities)
{
    const int n = static_cast<int>(cities.size());
    if (n <= 1)
        return 0;
    // Marks a state not reached yet. A quarter of the maximum leaves room to add legs without
    // overflow.
    const long long none = std::numeric_limits<long long>::max() / 4;
    // City 0 is the fixed start, as a closed trip may begin anywhere, so bit c-1 stands for city
    // c. With n = 4 the set of cities 1 and 3 is 5, and its path ending at city 3 is entry 5 * 4 +
    // 3 = 23. Time and memory double with each city, which keeps this to small sets.
    const int subsets = 1 << (n - 1); // over cities 1 .. n-1
    std::vector<long long> path(static_cast<std::size_t>(subsets) * n, none);
    for (int c = 1; c < n; ++c)
        path[(1u << (c - 1)) * n + c] = Leg(cities[0], cities[c]);
    // Adding a city always gives a larger set number, so going upwards each path is final before
    // it is extended.
    for (int set = 1; set < subsets; ++set)
        for (int last = 1; last < n; ++last) {
            const long long here = path[static_cast<std::size_t>(set) * n + last];
            if (!(set & (1 << (last - 1))) || here >= none)
                continue;
            for (int next = 1; next < n; ++next) {
                if (set & (1 << (next - 1)))
                    continue;
                long long& there =
                    path[static_cast<std::size_t>(set | (1 << (next - 1))) * n + next];
                there = std::min(there, here + Leg(cities[last], cities[next]));
            }
        }
    long long best = none;
    for (int last = 1; last < n; ++last)
        best = std::min(best, path[static_cast<std::size_t>(subsets - 1) * n + last] +
                                  Leg(cities[last], cities[0]));
    return best;
}

Cities Scattered(int n, unsigned seed, int width = 621, int height = 468)
{
    // The standard fixes the output of mt19937 for a seed, so a row has the same cities on every
    // run. With the default size x is 10 to 630 and y 10 to 477.
    std::mt19937 random(seed);
    Cities cities(n);
    for (CityPoint& c : cities)
        c = {10 + static_cast<int>(random() % width), 10 + static_cast<int>(random() % height)};
    return cities;
}

Cities OnEllipse(int n, double rx, double ry)
{
    Cities cities;
    // The stride of 7 reaches each angle once only while n is no multiple of 7; 12, 30 and 40
    // qualify.
    for (int i = 0; i < n; ++i) {
        // A fixed stride through the angles, so that the table's order is not the hull's.
        const double angle = 2 * M_PI * ((i * 7) % n) / n;
        cities.push_back({320 + static_cast<int>(std::lround(rx * std::cos(angle))),
                          240 + static_cast<int>(std::lround(ry * std::sin(angle)))});
    }
    return cities;
}

// The cities of a convex polygon in the order of the hull, found by their angle about the
// centre: for cities in convex position, spaced well beyond the rounding, the shortest trip.
long long HullOrderLength(const Cities& cities)
{
    double cx = 0, cy = 0;
    for (const CityPoint& c : cities) {
        cx += c.x;
        cy += c.y;
    }
    // Needs at least one city. The mean of the corners lies inside a convex polygon, so sorting by
    // angle about it walks the hull.
    cx /= static_cast<double>(cities.size());
    cy /= static_cast<double>(cities.size());
    std::vector<int> order(cities.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        return std::atan2(cities[a].y - cy, cities[a].x - cx) <
               std::atan2(cities[b].y - cy, cities[b].x - cx);
    });
    return RoundTrip(cities, order);
}

void CheckRoundTrip(const Cities& cities, const OptimumResult& result)
{
    // Sorted, the tour must be exactly 0 to n-1: no city left out, none visited twice.
    std::vector<int> sorted = result.tour;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> all(cities.size());
    std::iota(all.begin(), all.end(), 0);
    QCOMPARE(sorted, all);
    QCOMPARE(RoundTrip(cities, result.tour), result.length);
}

} // namespace

class TestExactOptimum : public QObject
{
    Q_OBJECT
private slots:
    void matchesSubsets_data();
    void matchesSubsets();
    void evidentOptimum_data();
    void evidentOptimum();
    void unproven_data();
    void unproven();
};

void TestExactOptimum::matchesSubsets_data()
{
    QTest::addColumn<Cities>("cities");
    // Gives 7 to 12 cities, few enough for the table of subsets.
    for (unsigned seed = 1; seed <= 6; ++seed)
        QTest::addRow("random %u", seed) << Scattered(6 + static_cast<int>(seed), seed);
    QTest::newRow("circle") << OnEllipse(12, 150, 150);
    Cities grid;
    // As 4 and 3 share no factor, and 5 shares none with either, the twelve values of i hit each
    // grid point once: i = 1 gives (110,170), i = 2 gives (170,110).
    for (int i = 0; i < 12; ++i)
        grid.push_back({50 + 60 * ((i * 5) % 4), 50 + 60 * ((i * 5) % 3)});
    QTest::newRow("grid of 4 by 3, every leg a tie") << grid;
    // Neighbours are 22.36 apart and round to 22, so two short legs make 44 while the direct leg
    // of 44.72 rounds to 45. Rounded legs need not keep the triangle inequality.
    QTest::newRow("collinear, slanted")
        << Cities{{10, 10}, {70, 40}, {30, 20}, {110, 60}, {50, 30}, {90, 50}, {130, 70}};
    QTest::newRow("duplicates") << Cities{{100, 100}, {200, 50},  {100, 100}, {300, 200},
                                          {200, 50},  {100, 100}, {50, 300}};
    Cities clusters = Scattered(6, 7, 30, 30);
    for (CityPoint c : Scattered(6, 8, 30, 30))
        clusters.push_back({c.x + 500, c.y + 350});
    QTest::newRow("two clusters") << clusters;
    QTest::newRow("all at one point") << Cities(9, CityPoint{40, 40});
    // The table's order crosses itself and measures 14 + 10 + 14 + 10 = 48; the way round the
    // square is 40.
    QTest::newRow("four cities") << Cities{{0, 0}, {10, 10}, {10, 0}, {0, 10}};
    QTest::newRow("close together, rounding decides")
        << Cities{{0, 0}, {1, 2}, {2, 1}, {3, 3}, {1, 0}, {0, 3}, {2, 3}, {3, 0}, {1, 1}};
}

void TestExactOptimum::matchesSubsets()
{
    QFETCH(Cities, cities);
    const long long shortest = ShortestBySubsets(cities);
    // Unimproved, the nearest neighbour's trip leaves the finding to the branch and bound.
    for (bool improveStart : {true, false}) {
        std::atomic<bool> stop{false};
        OptimumOptions options;
        options.improveStart = improveStart;
        const OptimumResult result = FindOptimum(cities, options, stop);
        QCOMPARE(result.outcome, OptimumOutcome::Proven);
        CheckRoundTrip(cities, result);
        QCOMPARE(result.length, shortest);
        QCOMPARE(result.lowerBound, result.length);
    }
}

void TestExactOptimum::evidentOptimum_data()
{
    QTest::addColumn<Cities>("cities");
    QTest::addColumn<long long>("length");

    // Below two cities the length is 0 without a hull, which also keeps the empty set from a
    // division by zero. The pair gives 5 + 5 = 10, the triangle 3 + 4 + 5 = 12.
    for (const Cities& few :
         {Cities{}, Cities{{5, 5}}, Cities{{5, 5}, {8, 9}}, Cities{{0, 0}, {3, 4}, {3, 0}}})
        QTest::addRow("%d cities", static_cast<int>(few.size()))
            << few << (few.size() < 2 ? 0 : HullOrderLength(few));
    for (const auto& [n, rx, ry] : {std::tuple{40, 200.0, 200.0}, std::tuple{30, 280.0, 150.0}})
        QTest::addRow("%d cities on an ellipse", n)
            << OnEllipse(n, rx, ry) << HullOrderLength(OnEllipse(n, rx, ry));

    // On a line every round trip goes out and back: twice the span, whatever the order.
    Cities line;
    // 37 and 100 share no factor, so each of the 100 places, 6 apart, is taken once and the span
    // is 99 * 6 = 594.
    for (int i = 0; i < 100; ++i)
        line.push_back({10 + (i * 37) % 100 * 6, 200});
    QTest::newRow("100 cities on a line") << line << 2LL * 99 * 6;
    Cities column;
    // i and i + 50 land on the same place, so 50 places 9 apart hold two cities each and the span
    // is 49 * 9 = 441.
    for (int i = 0; i < 100; ++i)
        column.push_back({300, 10 + (i * 41) % 50 * 9});
    QTest::newRow("100 cities on a line, two at each place") << column << 2LL * 49 * 9;
    QTest::newRow("100 cities at one point") << Cities(100, CityPoint{320, 240}) << 0LL;
}

void TestExactOptimum::evidentOptimum()
{
    QFETCH(Cities, cities);
    QFETCH(long long, length);
    std::atomic<bool> stop{false};
    const OptimumResult result = FindOptimum(cities, OptimumOptions{}, stop);
    QCOMPARE(result.outcome, OptimumOutcome::Proven);
    CheckRoundTrip(cities, result);
    QCOMPARE(result.length, length);
    QCOMPARE(result.lowerBound, length);
}

void TestExactOptimum::unproven_data()
{
    QTest::addColumn<int>("stopAtReport"); // 0 before the start, -1 never
    QTest::addColumn<long long>("openNodeLimit");
    QTest::addColumn<OptimumOutcome>("outcome");
    QTest::newRow("stopped before the start") << 0 << 100000LL << OptimumOutcome::Stopped;
    QTest::newRow("stopped during the proof") << 3 << 100000LL << OptimumOutcome::Stopped;
    QTest::newRow("no room to branch") << -1 << 1LL << OptimumOutcome::OutOfLimits;
}

// A proof that ends early gives the best trip it has and a bound, never an optimum.
void TestExactOptimum::unproven()
{
    QFETCH(int, stopAtReport);
    QFETCH(long long, openNodeLimit);
    QFETCH(OptimumOutcome, outcome);
    // The rows depend on this set being hard enough: a proof finished before the third report, or
    // without branching, would come out as Proven.
    const Cities cities = Scattered(100, 99);
    std::atomic<bool> stop{stopAtReport == 0};
    OptimumOptions options;
    options.openNodeLimit = openNodeLimit;
    int reports = 0;
    long long lastBound = 0;
    bool boundsRise = true;
    options.progress = [&](const OptimumProgress& p) {
        // The reported bound may stay or rise but never fall, nor pass the best trip known. One
        // breach keeps the flag false for the rest of the run.
        boundsRise = boundsRise && p.lowerBound >= lastBound && p.lowerBound <= p.best;
        lastBound = p.lowerBound;
        // The count is 1 at the first report, so neither 0 nor -1 ever matches here.
        if (++reports == stopAtReport)
            stop = true;
    };
    const OptimumResult result = FindOptimum(cities, options, stop);
    QCOMPARE(result.outcome, outcome);
    // Even a run stopped before its start must return a complete tour with its true length.
    CheckRoundTrip(cities, result);
    QVERIFY(result.lowerBound <= result.length);
    QVERIFY(boundsRise);
}

QTEST_APPLESS_MAIN(TestExactOptimum)
#include "test_exact_optimum.moc"

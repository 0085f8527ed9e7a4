// The proven optimum from start to proof, without the windows: 20 random instances each
// (seeds fixed) at N = 10, 30, 60 and 100, scattered over the map as "Generuj náhodné" does.
// One line per N:
//   optimum N=100 median_s=0.512 max_s=3.100 peak_mb=41.2
// peak_mb is the process's peak resident memory so far. Standard error names the linear
// programming library and, per instance, its time, length and branches.
// Run from the build folder: ./bench/bench_optimum [N ...]

#include "platform/random/random.h"
#include "search/exact_optimum.h"
#include "search/tour_lp.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// The map's picture, whose client area the cities are scattered over.
constexpr int MapWidth = 641;
constexpr int MapHeight = 498;

std::vector<CityPoint> RandomCities(int n, std::uint32_t seed)
{
    SetRandSeed(seed);
    std::vector<CityPoint> cities(n);
    for (CityPoint& c : cities) {
        c.x = Random(MapWidth - 20) + 10;
        c.y = Random(MapHeight - 30) + 10;
    }
    return cities;
}

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<int> sizes{10, 30, 60, 100};
    if (argc > 1) {
        sizes.clear();
        for (int i = 1; i < argc; ++i)
            sizes.push_back(std::atoi(argv[i]));
    }
    std::fprintf(stderr, "library %s\n", TourLpLibrary().c_str());
    bool allProven = true;
    for (int n : sizes) {
        std::vector<double> seconds;
        for (std::uint32_t instance = 0; instance < 20; ++instance) {
            const std::vector<CityPoint> cities = RandomCities(n, 1000 * n + instance);
            std::atomic<bool> stop{false};
            const auto start = std::chrono::steady_clock::now();
            const OptimumResult result = FindOptimum(cities, OptimumOptions{}, stop);
            const double s =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            seconds.push_back(s);
            const bool proven = result.outcome == OptimumOutcome::Proven;
            allProven = allProven && proven;
            std::fprintf(stderr, "  N=%d instance=%u s=%.3f length=%lld bound=%lld nodes=%lld%s\n",
                         n, instance, s, result.length, result.lowerBound, result.nodes,
                         proven ? "" : " NOT PROVEN");
        }
        std::sort(seconds.begin(), seconds.end());
        const double median = (seconds[9] + seconds[10]) / 2;
        std::printf("optimum N=%d median_s=%.3f max_s=%.3f peak_mb=%.1f\n", n, median,
                    seconds.back(), PeakMegabytes());
        std::fflush(stdout);
    }
    return allProven ? 0 : 1;
}

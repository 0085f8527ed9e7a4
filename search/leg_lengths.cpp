/*
 * Measures each pair of cities once and writes it both ways into a flat square table, so that a
 * search looks legs up instead of computing them.
 */
#include "search/leg_lengths.h"

#include "model/distance_matrix.h"

LegLengths::LegLengths(const std::vector<CityPoint>& cities)
    : count(static_cast<int>(cities.size())), lengths(static_cast<std::size_t>(count) * count, 0)
{
    for (int a = 0; a < count; ++a)
        for (int b = a + 1; b < count; ++b) {
            const int d = RoundedDistance(cities[a].x, cities[a].y, cities[b].x, cities[b].y);
            lengths[static_cast<std::size_t>(a) * count + b] = d;
            lengths[static_cast<std::size_t>(b) * count + a] = d;
        }
}

long long LegLengths::RoundTrip(const std::vector<int>& order) const
{
    long long total = 0;
    const std::size_t n = order.size();
    // The remainder closes the trip: with three cities, i = 2 adds the leg from order[2] back to
    // order[0]. An empty order gives 0.
    for (std::size_t i = 0; i < n; ++i)
        total += (*this)(order[i], order[(i + 1) % n]);
    return total;
}

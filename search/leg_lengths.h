#pragma once

#include <vector>

// A city's place on the map, in the program's whole-number coordinates.
struct CityPoint
{
    int x = 0;
    int y = 0;
};

// The lengths of the legs between every two cities, rounded as the legs and the distance table
// round them, so that a round trip's length here equals, to the unit, the one the program shows.
class LegLengths
{
public:
    explicit LegLengths(const std::vector<CityPoint>& cities);

    int Count() const { return count; }
    int operator()(int a, int b) const { return lengths[static_cast<std::size_t>(a) * count + b]; }
    // The length of the closed round trip visiting the cities in this order.
    long long RoundTrip(const std::vector<int>& order) const;

private:
    int count;
    std::vector<int> lengths;
};

#pragma once

#include "model/cell_table.h"
#include "search/exact_optimum.h"
#include "search/leg_lengths.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// A round trip as the cities it visits in order, each as the city table writes it (name, X
// and Y): it stays the same trip whatever order the table's rows are put in later, and it
// belongs to the cities only while they are the same ones.
using TripCity = std::array<std::string, 3>;
using Trip = std::vector<TripCity>;

// The first `count` cities of a table laid out like the city table (rows 1 to count).
Trip TripOf(const CellTable& table, int count);
// Whether two trips go through the same cities, in whatever order.
bool SameCities(const Trip& a, const Trip& b);
// The cities' places, in the trip's order.
std::vector<CityPoint> PointsOf(const Trip& trip);
// The trip's length by the program's own rounded lengths.
long long TripLength(const Trip& trip);
// How many legs the two trips share (each leg between the same two cities, either way).
int SharedLegs(const Trip& a, const Trip& b);
// The trip through the table's cities in the order given by indices into it.
Trip Reordered(const Trip& cities, const std::vector<int>& order);
// The trip `order` as indices into `cities`, when it goes through exactly those cities.
std::optional<std::vector<int>> IndicesIn(const Trip& cities, const Trip& order);

// A share in per cent with two decimals and a Czech decimal comma: "0,37 %".
std::string PercentText(double percent);
// How much longer a trip is than the optimum, in per cent of the optimum: "0,37 %".
std::string ExcessText(long long length, long long optimum);
// The running proof's state in one line: "1,2 s, nejlepší 1 234, dolní mez 1 200, mezera 2,83 %".
std::string OptimumProgressText(const OptimumProgress& progress);
// What a proof that ended without proving says: why the optimum is unknown, and the best trip
// and the bound it reached.
std::string UnprovenNotice(const OptimumResult& result);

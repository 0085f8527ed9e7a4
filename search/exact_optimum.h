#pragma once

#include "search/leg_lengths.h"

#include <atomic>
#include <functional>
#include <vector>

// How far a proof has come: the time so far, the shortest round trip known, and the length
// below which no round trip can be (the lower bound). The optimum lies between the two.
struct OptimumProgress
{
    double seconds = 0;
    long long best = 0;
    long long lowerBound = 0;
    long long nodes = 0;
};

enum class OptimumOutcome
{
    Proven,        // the round trip is the shortest there is
    Stopped,       // the stop flag was set first
    OutOfLimits,   // the search tree grew past its limit
    LibraryFailed, // the linear programming library gave no answer
};

// What a proof ends with. Unless the outcome is Proven, the round trip is only the best found
// and the lower bound is only a bound: the optimum is unknown.
struct OptimumResult
{
    OptimumOutcome outcome = OptimumOutcome::Proven;
    std::vector<int> tour; // the cities' indices in visiting order
    long long length = 0;
    long long lowerBound = 0;
    long long nodes = 0;
};

struct OptimumOptions
{
    // A round trip to start from (the best the searches found); empty, or not a round trip
    // through all the cities, for the nearest neighbour's.
    std::vector<int> start;
    // Whether the starting round trip is first improved by 2-opt and Or-opt moves and kicks.
    // Without it, the branch and bound alone has to find the shortest round trip.
    bool improveStart = true;
    // The most branches of the search tree kept open at once.
    long long openNodeLimit = 100000;
    // Called after each step of the proof, on the thread that proves.
    std::function<void(const OptimumProgress&)> progress;
};

// The shortest closed round trip through the cities by the program's own rounded lengths,
// with its proof: an integer programme over the legs with degree two at every city, subtour
// and blossom constraints added as the fractional solutions break them, and branch and bound
// on the legs, pruned by the whole-number ceiling of each linear bound. Returns soon after
// `stop` is set.
OptimumResult FindOptimum(const std::vector<CityPoint>& cities, const OptimumOptions& options,
                          const std::atomic<bool>& stop);

#pragma once

#include "search/leg_lengths.h"

#include <atomic>
#include <cstdint>
#include <vector>

// The round trip that always goes on to the nearest city not yet visited, from the first city.
std::vector<int> NearestNeighbourTour(const LegLengths& lengths);

// Improves a round trip in place until no 2-opt exchange (two legs replaced by two, one part
// reversed) and no Or-opt move (one to three consecutive cities moved elsewhere, either way
// round) shortens it.
void ImproveLocally(const LegLengths& lengths, std::vector<int>& order);

// Improves the round trip by repeated kicks (a double bridge: the trip cut in four parts and
// two of them swapped) each followed by the local improvement above, keeping the shortest trip
// seen. The generator is seeded, so the same cities give the same result. Returns early when
// `stop` is set.
void ImproveByKicks(const LegLengths& lengths, std::vector<int>& order, int kicks,
                    std::uint32_t seed, const std::atomic<bool>& stop);

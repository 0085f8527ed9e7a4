/*
 * One 32-bit state drives every draw, so setting a saved seed again replays the same numbers.
 */
#include "platform/random/random.h"

#include <chrono>

namespace {
std::uint32_t state = 0;
}

void Randomize()
{
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    state = static_cast<std::uint32_t>(ticks);
}

int Random(int n)
{
    // Steps before the range check, so a call with n <= 0 uses up a draw too.
    state = state * 134775813u + 1u;
    if (n <= 0)
        return 0;
    return static_cast<int>((static_cast<std::uint64_t>(n) * state) >> 32);
}

std::uint32_t RandSeed()
{
    return state;
}

void SetRandSeed(std::uint32_t seed)
{
    state = seed;
}

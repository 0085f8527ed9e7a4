#pragma once

#include <cstdint>

// The program's one pseudo-random generator: state := state * 134775813 + 1 (mod 2^32);
// Random(n) is the high 32 bits of n times the new state.
void Randomize();
int Random(int n);
std::uint32_t RandSeed();
void SetRandSeed(std::uint32_t seed);

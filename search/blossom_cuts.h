#pragma once

#include "search/support_graph.h"

#include <utility>
#include <vector>

// A comb of the simplest kind: a handle of cities and an odd number of teeth, each a single leg
// with one end in the handle. No round trip uses more than |handle| + (teeth - 1) / 2 of the
// legs inside the handle and of the teeth together.
struct Blossom
{
    std::vector<int> handle;
    std::vector<std::pair<int, int>> teeth;
};

// Blossoms that a solution with degree two everywhere breaks, found the quick way: each
// connected part of the legs it uses only in part is a handle, and the legs it uses wholly
// that leave the handle are the teeth. When their number is odd the solution uses half a leg
// too many. Two teeth that meet outside the handle take their common city into it.
std::vector<Blossom> ViolatedBlossoms(int count, const std::vector<SupportEdge>& edges,
                                      double tolerance);

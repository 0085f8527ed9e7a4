#pragma once

#include "search/support_graph.h"

#include <vector>

// The sets S of cities across whose border a solution of `count` cities with degree two
// everywhere uses less than two legs (by more than `tolerance`): each a round trip through
// S must leave and re-enter, so the legs inside S number at most |S| - 1. Found as the
// connected parts of the legs used, or, when they are connected, as the cuts of a minimum
// cut computation (every phase's cut that is short enough, not only the least). Each set is
// the smaller side of its cut, sorted; no set is given twice.
std::vector<std::vector<int>> ViolatedSubtours(int count, const std::vector<SupportEdge>& edges,
                                               double tolerance);

/*
 * Looks for sets of cities that the weighted edges tie too weakly to the rest: a round trip
 * crosses the border of such a set at least twice, so a total below two is a violation.
 * ViolatedSubtours first splits the graph into connected parts, and only when it is all one part
 * turns to the costlier ShortCuts. The sets from either are then filtered, reduced to one side and
 * freed of duplicates. Vertices run from 0 to count - 1 and index the arrays unchecked.
 */
#include "search/subtour_cuts.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace {

// Finds the representative of v's part, pointing vertices on the way at their grandparents so that
// later walks are shorter.
int Root(std::vector<int>& parent, int v)
{
    while (parent[v] != v)
        v = parent[v] = parent[parent[v]];
    return v;
}

// The smaller side of the cut around `set`, sorted.
std::vector<int> SmallerSide(int count, std::vector<int> set)
{
    // Both sides describe the same cut, so the larger gives way to its complement: of six
    // vertices, {0, 1, 2, 3} becomes {4, 5}. A set of exactly half stays.
    if (2 * static_cast<int>(set.size()) > count) {
        std::vector<char> inside(count, 0);
        for (int v : set)
            inside[v] = 1;
        set.clear();
        for (int v = 0; v < count; ++v)
            if (!inside[v])
                set.push_back(v);
    }
    std::sort(set.begin(), set.end());
    return set;
}

std::vector<std::vector<int>> Components(int count, const std::vector<SupportEdge>& edges,
                                         double tolerance)
{
    std::vector<int> parent(count);
    std::iota(parent.begin(), parent.end(), 0);
    // Edges no heavier than the tolerance count as absent, so rounding noise cannot join two
    // parts.
    for (const SupportEdge& e : edges)
        if (e.value > tolerance)
            parent[Root(parent, e.a)] = Root(parent, e.b);
    std::vector<std::vector<int>> byRoot(count);
    for (int v = 0; v < count; ++v)
        byRoot[Root(parent, v)].push_back(v);
    std::vector<std::vector<int>> parts;
    for (auto& part : byRoot)
        if (!part.empty())
            parts.push_back(std::move(part));
    return parts;
}

// Stoer and Wagner's minimum cut: each phase orders the merged vertices by how strongly they
// are tied to those before, and the last one's side is a cut; the least over the phases is the
// minimum. Every phase's cut below two is kept.
std::vector<std::vector<int>> ShortCuts(int count, const std::vector<SupportEdge>& edges,
                                        double limit)
{
    std::vector<double> w(static_cast<std::size_t>(count) * count, 0.0);
    auto at = [&](int a, int b) -> double& { return w[static_cast<std::size_t>(a) * count + b]; };
    for (const SupportEdge& e : edges) {
        // Added rather than assigned, so parallel edges between the same two vertices sum up.
        at(e.a, e.b) += e.value;
        at(e.b, e.a) += e.value;
    }
    std::vector<std::vector<int>> members(count);
    for (int v = 0; v < count; ++v)
        members[v] = {v};
    std::vector<char> merged(count, 0), added(count, 0);
    std::vector<double> key(count);
    std::vector<std::vector<int>> cuts;
    for (int phase = 0; phase + 1 < count; ++phase) {
        std::fill(key.begin(), key.end(), 0.0);
        std::fill(added.begin(), added.end(), 0);
        int previous = -1;
        const int active = count - phase;
        for (int step = 0; step < active; ++step) {
            int chosen = -1;
            // key[v] holds v's total weight to the vertices already added in this phase; on a tie
            // the lowest index wins.
            for (int v = 0; v < count; ++v)
                if (!merged[v] && !added[v] && (chosen < 0 || key[v] > key[chosen]))
                    chosen = v;
            added[chosen] = 1;
            if (step + 1 < active) {
                previous = chosen;
                for (int v = 0; v < count; ++v)
                    if (!merged[v] && !added[v])
                        key[v] += at(chosen, v);
                continue;
            }
            // All other active vertices have been added by now, so this key is the whole weight
            // leaving the chosen vertex and those merged into it.
            if (key[chosen] < limit)
                cuts.push_back(members[chosen]);
            // No cut parting the phase's last two vertices is lighter than the one just weighed,
            // so merging them cannot hide a lesser one.
            members[previous].insert(members[previous].end(), members[chosen].begin(),
                                     members[chosen].end());
            for (int v = 0; v < count; ++v) {
                at(previous, v) += at(chosen, v);
                at(v, previous) = at(previous, v);
            }
            at(previous, previous) = 0;
            merged[chosen] = 1;
        }
    }
    return cuts;
}

} // namespace

std::vector<std::vector<int>> ViolatedSubtours(int count, const std::vector<SupportEdge>& edges,
                                               double tolerance)
{
    // Two cities on each side of a cut take at least four.
    if (count < 4)
        return {};
    std::vector<std::vector<int>> found = Components(count, edges, tolerance);
    // In a graph of several parts each part is already a cut of about zero. The limit stays below
    // two by the tolerance, so that a cut of two, slightly off by rounding, is not reported.
    if (found.size() == 1)
        found = ShortCuts(count, edges, 2.0 - tolerance);
    std::set<std::vector<int>> distinct;
    std::vector<std::vector<int>> result;
    for (auto& set : found) {
        // A single city on either side forms no subtour.
        if (set.size() < 2 || static_cast<int>(set.size()) > count - 2)
            continue;
        std::vector<int> side = SmallerSide(count, std::move(set));
        if (distinct.insert(side).second)
            result.push_back(std::move(side));
    }
    return result;
}

/*
 * Legs are split by value: fractional ones join their cities in a union-find, whose sets become
 * handles, and whole ones are candidate teeth. Each handle of three or more cities then grows
 * until no two teeth share an outside city. One flag array serves every handle, so its flags are
 * cleared before the next begins.
 */
#include "search/blossom_cuts.h"

#include <algorithm>
#include <numeric>

namespace {

int Root(std::vector<int>& parent, int v)
{
    // Each step hangs v on its grandparent, so later lookups climb shorter paths.
    while (parent[v] != v)
        v = parent[v] = parent[parent[v]];
    return v;
}

} // namespace

std::vector<Blossom> ViolatedBlossoms(int count, const std::vector<SupportEdge>& edges,
                                      double tolerance)
{
    std::vector<int> parent(count);
    std::iota(parent.begin(), parent.end(), 0);
    std::vector<char> touched(count, 0);
    std::vector<const SupportEdge*> whole;
    for (const SupportEdge& e : edges) {
        if (e.value >= 1.0 - tolerance) {
            whole.push_back(&e);
        } else if (e.value > tolerance) {
            parent[Root(parent, e.a)] = Root(parent, e.b);
            touched[e.a] = touched[e.b] = 1;
        }
    }
    std::vector<std::vector<int>> parts(count);
    for (int v = 0; v < count; ++v)
        if (touched[v])
            parts[Root(parent, v)].push_back(v);

    std::vector<Blossom> result;
    std::vector<char> inHandle(count, 0);
    for (auto& part : parts) {
        if (part.size() < 3)
            continue;
        for (int v : part)
            inHandle[v] = 1;
        std::vector<std::pair<int, int>> teeth;
        bool grew = true;
        while (grew) {
            grew = false;
            teeth.clear();
            for (const SupportEdge* e : whole)
                if (inHandle[e->a] != inHandle[e->b])
                    teeth.emplace_back(inHandle[e->a] ? e->a : e->b, inHandle[e->a] ? e->b : e->a);
            // Two teeth ending at the same city outside: that city joins the handle.
            std::sort(teeth.begin(), teeth.end(),
                      [](const auto& l, const auto& r) { return l.second < r.second; });
            for (std::size_t i = 0; i + 1 < teeth.size(); ++i)
                if (teeth[i].second == teeth[i + 1].second) {
                    inHandle[teeth[i].second] = 1;
                    // Listed as well as flagged, so the city reaches the finished handle and its
                    // flag is cleared afterwards.
                    part.push_back(teeth[i].second);
                    grew = true;
                    // The teeth are stale now that both legs lie inside the handle, so they are
                    // gathered again.
                    break;
                }
        }
        const int handleSize = static_cast<int>(part.size());
        // Three cities joined by half legs, with three whole teeth, use 1.5 + 3 = 4.5 against a
        // limit of 3 + 1 = 4.
        if (teeth.size() % 2 == 1 && handleSize <= count - 2) {
            Blossom b;
            b.handle = part;
            std::sort(b.handle.begin(), b.handle.end());
            b.teeth = teeth;
            result.push_back(std::move(b));
        }
        for (int v : part)
            inHandle[v] = 0;
    }
    return result;
}

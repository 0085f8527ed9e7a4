/*
 * Builds a round trip and shortens it by local search. The search holds the trip as an array of
 * cities with the inverse array of positions, which must match again after each change before
 * neighbours are asked for. A queue drives it: a city is taken out, and the first move found that
 * shortens the trip is applied and queues the cities at its cuts. A kick disturbs a copy, runs a
 * fresh search on it and keeps it when it is no longer than the best.
 */
#include "search/tour_improvement.h"

#include <algorithm>
#include <deque>
#include <random>

namespace {

// 2-opt and Or-opt moves tried from the cities whose neighbourhood changed, each against every
// other city: after a kick only the few cities at its cuts are looked at again, not the whole
// round trip.
class LocalSearch
{
public:
    // Works on the caller's vector by reference. It must hold each number from 0 to n - 1 once,
    // since cities index pos and queued, and must not be changed elsewhere during the search.
    LocalSearch(const LegLengths& lengths, std::vector<int>& order)
        : len(lengths), t(order), n(static_cast<int>(order.size())), pos(order.size()),
          queued(order.size(), 0)
    {
        Reindex();
    }

    void Activate(int city)
    {
        if (!queued[city]) {
            queued[city] = 1;
            queue.push_back(city);
        }
    }

    void Run()
    {
        while (!queue.empty()) {
            const int a = queue.front();
            queue.pop_front();
            queued[a] = 0;
            if (TwoOpt(a) || OrOpt(a))
                Activate(a);
        }
    }

private:
    int Next(int c) const { return t[(pos[c] + 1) % n]; }
    int Previous(int c) const { return t[(pos[c] + n - 1) % n]; }

    void Reindex()
    {
        for (int i = 0; i < n; ++i)
            pos[t[i]] = i;
    }

    // Reverses the cities from position i forward to position j, or the rest of the round trip
    // instead when that is shorter: the same round trip either way.
    void Reverse(int i, int j)
    {
        int count = (j - i + n) % n + 1;
        // With 10 cities, positions 2 to 8 are 7 cities, more than half; the rest, positions 9 to
        // 1, are 3, so one swap does instead of three.
        if (2 * count > n) {
            std::swap(i, j);
            i = (i + 1) % n;
            j = (j + n - 1) % n;
            count = n - count;
        }
        for (int k = 0; k < count / 2; ++k) {
            const int x = (i + k) % n, y = (j - k + n) % n;
            std::swap(t[x], t[y]);
            pos[t[x]] = x;
            pos[t[y]] = y;
        }
    }

    bool TwoOpt(int a)
    {
        for (int forward = 0; forward < 2; ++forward) {
            const int b = forward ? Next(a) : Previous(a);
            const int ab = len(a, b);
            for (int c = 0; c < n; ++c) {
                // An exchange can gain only when ac < ab or bd < cd. The second case turns up when
                // d is tried, so a c no nearer than b is passed over.
                if (c == a || c == b || len(a, c) >= ab)
                    continue;
                const int d = forward ? Next(c) : Previous(c);
                if (d == a)
                    continue;
                if (len(a, c) + len(b, d) < ab + len(c, d)) {
                    if (forward)
                        Reverse(pos[b], pos[c]);
                    else
                        Reverse(pos[c], pos[b]);
                    for (int city : {a, b, c, d})
                        Activate(city);
                    return true;
                }
            }
        }
        return false;
    }

    bool OrOpt(int a)
    {
        // At least three cities must stay outside the segment, so that p and q differ and another
        // gap exists.
        for (int size = 1; size <= 3 && n >= size + 3; ++size) {
            const int last = t[(pos[a] + size - 1) % n];
            const int p = Previous(a), q = Next(last);
            const int removed = len(p, a) + len(last, q) - len(p, q);
            // The gaps run from the one starting at q to the one ending at p; the gap p-q that the
            // segment leaves is not tried.
            for (int k = 0; k + 1 < n - size; ++k) {
                const int uPos = (pos[a] + size + k) % n;
                const int u = t[uPos], v = t[(uPos + 1) % n];
                const int forward = len(u, a) + len(last, v) - len(u, v);
                const int backward = len(u, last) + len(a, v) - len(u, v);
                if (std::min(forward, backward) >= removed)
                    continue;
                MoveSegment(t, pos[a], size, uPos, backward < forward);
                Reindex();
                for (int city : {a, last, p, q, u, v})
                    Activate(city);
                return true;
            }
        }
        return false;
    }

    // Moves the `size` cities from position `from` (cyclically) to lie between the cities at
    // positions `after` and `after + 1`, reversed if asked.
    static void MoveSegment(std::vector<int>& t, int from, int size, int after, bool reversed)
    {
        const int n = static_cast<int>(t.size());
        std::vector<int> segment, result;
        for (int k = 0; k < size; ++k)
            segment.push_back(t[(from + k) % n]);
        if (reversed)
            std::reverse(segment.begin(), segment.end());
        result.reserve(n);
        // For cities 0 1 2 3 4 5, from 1, size 2, after 4 and reversed, this gives 3 4 2 1 5 0.
        // The array now starts at another city, so positions are stale until Reindex. An `after`
        // inside the segment would lose the segment.
        for (int k = 0; k < n - size; ++k) {
            const int position = (from + size + k) % n;
            result.push_back(t[position]);
            if (position == after)
                result.insert(result.end(), segment.begin(), segment.end());
        }
        t.swap(result);
    }

    const LegLengths& len;
    std::vector<int>& t;
    int n;
    std::vector<int> pos;
    std::vector<char> queued;
    std::deque<int> queue;
};

} // namespace

std::vector<int> NearestNeighbourTour(const LegLengths& lengths)
{
    const int n = lengths.Count();
    std::vector<int> order;
    std::vector<char> visited(n, 0);
    if (n == 0)
        return order;
    order.push_back(0);
    visited[0] = 1;
    for (int step = 1; step < n; ++step) {
        const int from = order.back();
        int next = -1;
        for (int c = 0; c < n; ++c)
            if (!visited[c] && (next < 0 || lengths(from, c) < lengths(from, next)))
                next = c;
        order.push_back(next);
        visited[next] = 1;
    }
    return order;
}

void ImproveLocally(const LegLengths& lengths, std::vector<int>& order)
{
    // Up to three cities have only one round trip.
    if (order.size() < 4)
        return;
    // Each applied move shortens the trip by at least one, so this ends.
    LocalSearch search(lengths, order);
    for (int city : order)
        search.Activate(city);
    search.Run();
}

void ImproveByKicks(const LegLengths& lengths, std::vector<int>& order, int kicks,
                    std::uint32_t seed, const std::atomic<bool>& stop)
{
    ImproveLocally(lengths, order);
    const int n = static_cast<int>(order.size());
    if (n < 8)
        return;
    std::mt19937 random(seed);
    long long best = lengths.RoundTrip(order);
    std::vector<int> trial;
    for (int k = 0; k < kicks && !stop.load(std::memory_order_relaxed); ++k) {
        int cut[3];
        // Cuts from 1 to n - 1 leave the first and the last part non-empty. The raw output of
        // mt19937 is fixed by the standard, unlike that of the library's distributions, so a seed
        // gives the same cuts everywhere.
        for (int& c : cut)
            c = 1 + static_cast<int>(random() % static_cast<std::uint32_t>(n - 1));
        std::sort(cut, cut + 3);
        if (cut[0] == cut[1] || cut[1] == cut[2])
            continue;
        trial.clear();
        trial.insert(trial.end(), order.begin(), order.begin() + cut[0]);
        trial.insert(trial.end(), order.begin() + cut[1], order.begin() + cut[2]);
        trial.insert(trial.end(), order.begin() + cut[0], order.begin() + cut[1]);
        trial.insert(trial.end(), order.begin() + cut[2], order.end());
        LocalSearch search(lengths, trial);
        // With 12 cities and cuts 2, 5, 9 the parts become 0-1, 5-8, 2-4, 9-11, and the second
        // starts at 2 + 9 - 5 = 6.
        const int middle = cut[0] + cut[2] - cut[1]; // where the second part now starts
        for (int at : {0, cut[0] - 1, cut[0], middle - 1, middle, cut[2] - 1, cut[2], n - 1})
            search.Activate(trial[at]);
        search.Run();
        const long long length = lengths.RoundTrip(trial);
        // An equally long trip is taken too, which lets the search wander among equals; a longer
        // one is dropped and order stays as it was.
        if (length <= best) {
            best = length;
            order.swap(trial);
        }
    }
}

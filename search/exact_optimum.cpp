// The proof of the shortest round trip. Its linear programmes are solved by GLPK, chosen over
// COIN-OR's CLP by measurement on the benchmark (20 random instances per size, the two run in
// turns): at 100 cities GLPK's median proof took 0.47 to 0.50 s against CLP's 0.64 to 0.82 s,
// and its longest 10 to 12 s against 22 to 34 s, the wait a user feels most; at 30 cities and
// below the two are alike. GLPK is also one plain C library with nothing beneath it, so the
// Windows build can cross-build it as it does Qt. tour_lp_clp.cpp keeps the other library one
// build option away (TRASIMO_LP_LIBRARY=CLP) for measuring again.
#include "search/exact_optimum.h"

#include "search/blossom_cuts.h"
#include "search/subtour_cuts.h"
#include "search/tour_improvement.h"
#include "search/tour_lp.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <numeric>
#include <queue>

namespace {

// Values this close to a whole number count as whole; cuts broken by less are left alone.
constexpr double Integral = 1e-6;
constexpr double Violation = 1e-5;
// Rounds of cuts at one branch before it is branched on regardless.
constexpr int MaxCutRounds = 300;

// A branch of the search tree: the legs fixed on the way to it and the linear bound of its
// parent, which no round trip in it can beat.
struct Node
{
    std::vector<std::pair<int, char>> fixed; // leg, 0 or 1
    double bound = 0;
};

struct LaterNode
{
    bool operator()(const Node& a, const Node& b) const
    {
        if (a.bound != b.bound)
            return a.bound > b.bound;
        return a.fixed.size() < b.fixed.size(); // deeper first among equals
    }
};

long long Ceiling(double bound)
{
    return static_cast<long long>(std::ceil(bound - Integral));
}

bool IsWhole(const std::vector<double>& values)
{
    return std::all_of(values.begin(), values.end(),
                       [](double v) { return v < Integral || v > 1 - Integral; });
}

bool IsRoundTrip(const std::vector<int>& order, int count)
{
    if (static_cast<int>(order.size()) != count)
        return false;
    std::vector<char> seen(count, 0);
    for (int c : order) {
        if (c < 0 || c >= count || seen[c])
            return false;
        seen[c] = 1;
    }
    return true;
}

class Proof
{
public:
    Proof(const std::vector<CityPoint>& cities, const OptimumOptions& options,
          const std::atomic<bool>& stop)
        : lengths(cities), options(options), stop(stop), n(lengths.Count()),
          started(std::chrono::steady_clock::now())
    {}

    OptimumResult Run();

private:
    enum class Step
    {
        Pruned,
        Branched,
        Stopped,
        Failed
    };

    void Report(long long lowerBound);
    void BuildProgramme();
    void ApplyBounds(const Node& node);
    Step Solve(const Node& node, double& bound, int& branchLeg);
    bool AddCuts();
    bool TakeIfShorter(const std::vector<double>& x);
    void FixByReducedCosts();
    int LegOf(int a, int b) const
    {
        if (a > b)
            std::swap(a, b);
        return a * n - a * (a + 1) / 2 + (b - a - 1);
    }

    LegLengths lengths;
    const OptimumOptions& options;
    const std::atomic<bool>& stop;
    int n;
    std::chrono::steady_clock::time_point started;

    std::vector<int> bestTour;
    long long best = 0;
    long long nodes = 0;

    std::unique_ptr<TourLp> lp;
    std::vector<std::pair<int, int>> legEnds;
    std::vector<double> baseLower, baseUpper, lower, upper;
    std::vector<double> x, reduced;
    std::vector<SupportEdge> support;
    // The root's bound and reduced costs: a leg whose reduced cost lifts the bound to the best
    // length known cannot be in any shorter round trip.
    bool haveRoot = false;
    double rootBound = 0;
    std::vector<double> rootReduced, rootValues;
};

void Proof::Report(long long lowerBound)
{
    if (!options.progress)
        return;
    OptimumProgress p;
    p.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    p.best = best;
    p.lowerBound = std::min(lowerBound, best);
    p.nodes = nodes;
    options.progress(p);
}

void Proof::BuildProgramme()
{
    lp = MakeTourLp();
    std::vector<double> costs;
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b) {
            legEnds.emplace_back(a, b);
            costs.push_back(lengths(a, b));
        }
    lp->AddColumns(costs);
    const std::size_t legs = legEnds.size();
    baseLower.assign(legs, 0.0);
    baseUpper.assign(legs, 1.0);
    lower = baseLower;
    upper = baseUpper;
    std::vector<int> columns;
    std::vector<double> ones(static_cast<std::size_t>(n - 1), 1.0);
    for (int c = 0; c < n; ++c) {
        columns.clear();
        for (int o = 0; o < n; ++o)
            if (o != c)
                columns.push_back(LegOf(c, o));
        lp->AddRow(columns, ones, 2.0, 2.0);
    }
}

void Proof::ApplyBounds(const Node& node)
{
    std::vector<double> wantLower = baseLower, wantUpper = baseUpper;
    for (const auto& [leg, value] : node.fixed)
        wantLower[leg] = wantUpper[leg] = value;
    for (std::size_t e = 0; e < legEnds.size(); ++e)
        if (wantLower[e] != lower[e] || wantUpper[e] != upper[e]) {
            lower[e] = wantLower[e];
            upper[e] = wantUpper[e];
            lp->SetBounds(static_cast<int>(e), lower[e], upper[e]);
        }
}

bool Proof::AddCuts()
{
    support.clear();
    for (std::size_t e = 0; e < x.size(); ++e)
        if (x[e] > Integral)
            support.push_back({legEnds[e].first, legEnds[e].second, x[e]});
    bool added = false;
    std::vector<int> columns;
    std::vector<double> ones;
    for (const std::vector<int>& set : ViolatedSubtours(n, support, Violation)) {
        columns.clear();
        double inside = 0;
        for (std::size_t i = 0; i < set.size(); ++i)
            for (std::size_t j = i + 1; j < set.size(); ++j) {
                const int leg = LegOf(set[i], set[j]);
                columns.push_back(leg);
                inside += x[leg];
            }
        const double limit = static_cast<double>(set.size()) - 1.0;
        if (inside <= limit + Violation)
            continue;
        ones.assign(columns.size(), 1.0);
        lp->AddRow(columns, ones, -INFINITY, limit);
        added = true;
    }
    for (const Blossom& blossom : ViolatedBlossoms(n, support, Violation)) {
        columns.clear();
        double used = 0;
        const auto& h = blossom.handle;
        for (std::size_t i = 0; i < h.size(); ++i)
            for (std::size_t j = i + 1; j < h.size(); ++j)
                columns.push_back(LegOf(h[i], h[j]));
        for (const auto& [a, b] : blossom.teeth)
            columns.push_back(LegOf(a, b));
        for (int leg : columns)
            used += x[leg];
        const double limit =
            static_cast<double>(h.size()) + static_cast<double>((blossom.teeth.size() - 1) / 2);
        if (used <= limit + Violation)
            continue;
        ones.assign(columns.size(), 1.0);
        lp->AddRow(columns, ones, -INFINITY, limit);
        added = true;
    }
    return added;
}

bool Proof::TakeIfShorter(const std::vector<double>& values)
{
    std::vector<std::vector<int>> next(n);
    for (std::size_t e = 0; e < values.size(); ++e)
        if (values[e] > 0.5) {
            next[legEnds[e].first].push_back(legEnds[e].second);
            next[legEnds[e].second].push_back(legEnds[e].first);
        }
    std::vector<int> order{0};
    int previous = -1, at = 0;
    while (static_cast<int>(order.size()) < n) {
        if (next[at].size() != 2)
            return false;
        const int to = next[at][0] != previous ? next[at][0] : next[at][1];
        if (to == 0)
            return false; // closes before every city is in
        previous = at;
        at = to;
        order.push_back(at);
    }
    if (!IsRoundTrip(order, n))
        return false;
    const long long length = lengths.RoundTrip(order);
    if (length < best) {
        best = length;
        bestTour = order;
        FixByReducedCosts();
    }
    return true;
}

void Proof::FixByReducedCosts()
{
    if (!haveRoot)
        return;
    const double worthwhile = static_cast<double>(best) - 1.0 + Integral;
    for (std::size_t e = 0; e < rootReduced.size(); ++e) {
        if (baseLower[e] == baseUpper[e])
            continue;
        if (rootValues[e] < Integral && rootReduced[e] > 0 &&
            rootBound + rootReduced[e] > worthwhile)
            baseUpper[e] = 0.0;
        else if (rootValues[e] > 1 - Integral && rootReduced[e] < 0 &&
                 rootBound - rootReduced[e] > worthwhile)
            baseLower[e] = 1.0;
    }
}

Proof::Step Proof::Solve(const Node& node, double& bound, int& branchLeg)
{
    ApplyBounds(node);
    for (int round = 0;; ++round) {
        if (stop.load(std::memory_order_relaxed))
            return Step::Stopped;
        const TourLp::Outcome outcome = lp->Solve();
        if (outcome == TourLp::Outcome::Infeasible)
            return Step::Pruned;
        if (outcome == TourLp::Outcome::Failed)
            return Step::Failed;
        bound = lp->Objective();
        if (Ceiling(bound) >= best)
            return Step::Pruned;
        lp->Values(x);
        // A whole solution with subtours is cut until it is none, however long that takes.
        if (AddCuts() && (round < MaxCutRounds || IsWhole(x)))
            continue;
        break;
    }
    if (node.fixed.empty() && !haveRoot) {
        haveRoot = true;
        rootBound = bound;
        rootValues = x;
        lp->ReducedCosts(rootReduced);
        FixByReducedCosts();
    }
    // The leg used nearest to half, the longer among equals: either way the bound moves most.
    branchLeg = -1;
    double closest = 2;
    for (std::size_t e = 0; e < x.size(); ++e) {
        if (x[e] < Integral || x[e] > 1 - Integral)
            continue;
        const double distance = std::abs(x[e] - 0.5);
        if (distance < closest - 1e-9 ||
            (distance < closest + 1e-9 && branchLeg >= 0 &&
             lengths(legEnds[e].first, legEnds[e].second) >
                 lengths(legEnds[branchLeg].first, legEnds[branchLeg].second))) {
            closest = std::min(closest, distance);
            branchLeg = static_cast<int>(e);
        }
    }
    if (branchLeg < 0) {
        // Whole and without subtours: a round trip, the best this branch holds.
        return TakeIfShorter(x) ? Step::Pruned : Step::Failed;
    }
    return Step::Branched;
}

OptimumResult Proof::Run()
{
    OptimumResult result;
    if (IsRoundTrip(options.start, n)) {
        bestTour = options.start;
    } else {
        bestTour = NearestNeighbourTour(lengths);
    }
    if (n <= 3) {
        std::sort(bestTour.begin(), bestTour.end());
        result.tour = bestTour;
        result.length = result.lowerBound = lengths.RoundTrip(bestTour);
        return result;
    }
    if (options.improveStart)
        ImproveByKicks(lengths, bestTour, 10 * n, 12345u, stop);
    best = lengths.RoundTrip(bestTour);
    Report(0);

    BuildProgramme();
    std::priority_queue<Node, std::vector<Node>, LaterNode> open;
    open.push(Node{});
    long long lowerBound = 0;
    OptimumOutcome outcome = OptimumOutcome::Proven;
    while (!open.empty()) {
        Node node = open.top();
        open.pop();
        lowerBound = std::max(lowerBound, std::min(Ceiling(node.bound), best));
        if (Ceiling(node.bound) >= best)
            continue;
        ++nodes;
        double bound = node.bound;
        int leg = -1;
        const Step step = Solve(node, bound, leg);
        if (step == Step::Stopped || step == Step::Failed) {
            outcome =
                step == Step::Stopped ? OptimumOutcome::Stopped : OptimumOutcome::LibraryFailed;
            open.push(std::move(node));
            break;
        }
        if (step == Step::Branched) {
            if (static_cast<long long>(open.size()) + 2 > options.openNodeLimit) {
                outcome = OptimumOutcome::OutOfLimits;
                open.push(std::move(node));
                break;
            }
            Node one = node;
            one.bound = bound;
            one.fixed.emplace_back(leg, 1);
            node.bound = bound;
            node.fixed.emplace_back(leg, 0);
            open.push(std::move(one));
            open.push(std::move(node));
        }
        Report(open.empty() ? best : std::min(Ceiling(open.top().bound), best));
    }
    result.outcome = outcome;
    result.tour = bestTour;
    result.length = best;
    result.nodes = nodes;
    if (outcome == OptimumOutcome::Proven) {
        result.lowerBound = best;
    } else {
        long long least = best;
        while (!open.empty()) {
            least = std::min(least, Ceiling(open.top().bound));
            open.pop();
        }
        result.lowerBound = std::max(lowerBound, least);
    }
    Report(result.lowerBound);
    return result;
}

} // namespace

OptimumResult FindOptimum(const std::vector<CityPoint>& cities, const OptimumOptions& options,
                          const std::atomic<bool>& stop)
{
    Proof proof(cities, options, stop);
    return proof.Run();
}

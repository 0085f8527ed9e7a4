/*
 * Runs FindOptimum on a thread of its own, which shares one Shared block with the object that
 * started it. The atomics carry the stop request and the running state, while the mutex guards
 * progress and result. The member `cities` stays on the caller's side, as the thread works on its
 * own copy.
 */
#include "search/optimum_worker.h"

namespace {

bool SameCities(const std::vector<CityPoint>& a, const std::vector<CityPoint>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].x != b[i].x || a[i].y != b[i].y)
            return false;
    return true;
}

} // namespace

OptimumWorker::~OptimumWorker()
{
    Join();
}

void OptimumWorker::Join()
{
    // Asked before the join, which would otherwise last until the proof ends by itself.
    if (shared)
        shared->stop = true;
    if (thread.joinable())
        thread.join();
}

void OptimumWorker::Start(const std::vector<CityPoint>& newCities, std::vector<int> startTour)
{
    Join();
    cities = newCities;
    // Each proof has its own shared state, so nothing a stopped one leaves can reach the next.
    shared = std::make_shared<Shared>();
    // Set before the thread exists, so that Running() is not false merely because the thread has
    // yet to begin.
    shared->running = true;
    OptimumOptions options;
    options.start = std::move(startTour);
    thread = std::thread([state = shared, copy = cities, options]() mutable {
        options.progress = [&state](const OptimumProgress& p) {
            const std::lock_guard lock(state->mutex);
            state->progress = p;
        };
        OptimumResult result = FindOptimum(copy, options, state->stop);
        {
            const std::lock_guard lock(state->mutex);
            state->result = std::move(result);
        }
        // Cleared last: whoever sees it false finds the result already stored.
        state->running = false;
    });
}

void OptimumWorker::Stop()
{
    if (shared)
        shared->stop = true;
}

bool OptimumWorker::Running() const
{
    return shared && shared->running;
}

OptimumProgress OptimumWorker::Progress() const
{
    if (!shared)
        return {};
    const std::lock_guard lock(shared->mutex);
    return shared->progress;
}

std::optional<OptimumResult> OptimumWorker::ResultFor(const std::vector<CityPoint>& now) const
{
    // The order counts too: the same cities listed differently get no result.
    if (!shared || !SameCities(cities, now))
        return std::nullopt;
    const std::lock_guard lock(shared->mutex);
    return shared->result;
}

void OptimumWorker::Clear()
{
    Join();
    shared.reset();
    cities.clear();
}

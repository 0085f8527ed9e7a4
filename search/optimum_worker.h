#pragma once

#include "search/exact_optimum.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// Proves the optimum beside the thread of the windows, on a copy of the cities: the windows
// start it, read its progress a few times a second and take its result when it is done. A
// result is handed out only for the cities it was proved for, so a proof whose cities have
// changed since it started is never shown for the new ones.
class OptimumWorker
{
public:
    OptimumWorker() = default;
    ~OptimumWorker(); // stops a running proof and waits for it
    OptimumWorker(const OptimumWorker&) = delete;
    OptimumWorker& operator=(const OptimumWorker&) = delete;

    // Starts a proof for these cities, stopping (and waiting out) a running one first.
    void Start(const std::vector<CityPoint>& cities, std::vector<int> startTour = {});
    // Asks a running proof to stop; it ends with the best round trip and bound it has.
    void Stop();
    bool Running() const;
    // The latest progress of the running or finished proof.
    OptimumProgress Progress() const;
    // The finished proof's result, when it was proved for exactly these cities.
    std::optional<OptimumResult> ResultFor(const std::vector<CityPoint>& cities) const;
    // Forgets a finished result (stopping a running proof first).
    void Clear();

private:
    void Join();

    struct Shared
    {
        std::atomic<bool> stop{false};
        std::atomic<bool> running{false};
        mutable std::mutex mutex;
        OptimumProgress progress;
        std::optional<OptimumResult> result;
    };

    std::vector<CityPoint> cities;
    std::shared_ptr<Shared> shared;
    std::thread thread;
};

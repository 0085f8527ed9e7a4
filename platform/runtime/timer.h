#pragma once

#include <chrono>
#include <functional>
#include <memory>

// A repeating timer of the event loop: its handler runs between events, as the handlers of
// the windows do, also in the event pump of a running search. Nothing runs once it is stopped
// or destroyed.
class TTimer
{
public:
    TTimer();
    ~TTimer();
    TTimer(const TTimer&) = delete;
    TTimer& operator=(const TTimer&) = delete;

    // Runs the handler every `interval` from now on, in place of what was started before.
    void Start(std::chrono::milliseconds interval, std::function<void()> onTimer);
    void Stop();
    bool Active() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

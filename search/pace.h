#pragma once

#include <chrono>
#include <optional>

// How fast the searches show their arrangements, chosen in the menu for the run of the
// program: at full speed, slowly enough to follow, or one arrangement per request.
enum class Pace
{
    Full,
    Slow,
    Stepped
};

// How long an arrangement stays on screen at the slow pace. A third of a second is about the
// time the eye needs to find the two cities that changed places and read the length, while
// a whole brute-force run over six cities (150 arrangements) is still over within a minute.
inline constexpr std::chrono::milliseconds SlowPaceShowing{330};

// How long a search waits where it shows an arrangement: not at all at the full pace, for the
// time above at the slow pace, and with no time limit (until the next step is asked for) in
// step mode.
struct PaceWait
{
    bool waits = false;
    std::optional<std::chrono::milliseconds> timeout;
};

constexpr PaceWait WaitFor(Pace pace)
{
    switch (pace) {
    case Pace::Slow:
        return {true, SlowPaceShowing};
    case Pace::Stepped:
        return {true, std::nullopt};
    case Pace::Full:
        break;
    }
    return {};
}

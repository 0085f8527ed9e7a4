#pragma once

// Internal to the platform layer.

#include <functional>

// Runs an event handler of our own code. An exception raised underneath it is shown in the
// standard error box and the event loop goes on with the next event; this is the one place
// that catches.
void Dispatch(const std::function<void()>& handler);

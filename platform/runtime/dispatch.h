#pragma once

// Internal to the platform layer.

#include <functional>
#include <string_view>

// Runs an event handler of our own code. An exception raised underneath it goes to the error
// handler and the event loop goes on with the next event; this is the one place that catches.
void Dispatch(const std::function<void()>& handler);

// Where Dispatch reports an error: the program installs the standard error box once at
// start-up. Until then (and after an empty one) the error is written to stderr.
void SetErrorHandler(std::function<void(std::string_view)> handler);
